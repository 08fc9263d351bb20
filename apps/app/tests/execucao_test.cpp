// The async runtime: outcomes on the task pool, failures and cancellations as descriptions.
#include "execucao.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <iterator>
#include <latch>
#include <stdexcept>
#include <thread>

namespace app {
namespace {

// Linux lists one entry per live thread in this folder, the calling one included, so the tests
// compare differences from a starting count and not absolute numbers.
std::ptrdiff_t fios_do_processo() {
  return std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                       std::filesystem::directory_iterator());
}

TEST(Execucao, PoolsComecamNoPrimeiroUso) {
  const auto antes = fios_do_processo();
  Execucao execucao(3, 5);
  EXPECT_EQ(fios_do_processo(), antes);
  std::promise<void> feito;
  execucao.tarefa([&] { feito.set_value(); });
  feito.get_future().get();
  // The first task starts its whole pool of 3 at once, not one thread per task. The blocking pool
  // stays at zero until `bloquear` is first called, which brings the total to 3 + 5 = 8 more.
  EXPECT_EQ(fios_do_processo(), antes + 3);
  std::promise<Desfecho<int>> promessa;
  execucao.bloquear([] { return 1; }, [&](Desfecho<int> d) { promessa.set_value(std::move(d)); });
  EXPECT_EQ(std::get<int>(promessa.get_future().get()), 1);
  EXPECT_EQ(fios_do_processo(), antes + 8);
}

TEST(Execucao, SemUsoEsperarNaoComecaNadaNemAceitaTrabalho) {
  const auto antes = fios_do_processo();
  // Declared outside the block so that it outlives the runtime: the last check runs after the
  // destructor, when no late task could still set it.
  std::atomic<bool> rodou{false};
  {
    Execucao execucao(2, 2);
    execucao.esperar();
    execucao.tarefa([&] { rodou = true; });
    execucao.bloquear([&] { return rodou = true; }, [](const Desfecho<bool>&) {});
    EXPECT_EQ(fios_do_processo(), antes);
  }
  EXPECT_FALSE(rodou);
}

TEST(Execucao, ValorVoltaNumaTarefa) {
  Execucao execucao(2, 2);
  std::promise<Desfecho<int>> promessa;
  auto futuro = promessa.get_future();
  std::thread::id fio_do_trabalho;
  execucao.bloquear(
      [&] {
        fio_do_trabalho = std::this_thread::get_id();
        return 42;
      },
      [&](Desfecho<int> d) {
        // The outcome is delivered on a thread other than the one that did the blocking work.
        EXPECT_NE(std::this_thread::get_id(), fio_do_trabalho);
        promessa.set_value(std::move(d));
      });
  EXPECT_EQ(std::get<int>(futuro.get()), 42);
}

TEST(Execucao, TrabalhoQueLancaViraFalha) {
  Execucao execucao(1, 1);
  std::promise<Desfecho<int>> p1, p2;
  auto f1 = p1.get_future(), f2 = p2.get_future();
  execucao.bloquear([]() -> int { throw std::runtime_error("quebrou"); },
                    [&](Desfecho<int> d) { p1.set_value(std::move(d)); });
  execucao.bloquear([]() -> int { throw 7; }, [&](Desfecho<int> d) { p2.set_value(std::move(d)); });
  // Calls to `bloquear` are numbered from 1 in the order they are made. A thrown `std::exception`
  // adds its message; a thrown int has none, so the description ends at "failed".
  EXPECT_EQ(std::get<FalhaDaTarefa>(f1.get()).descricao, "task 1 failed with message \"quebrou\"");
  EXPECT_EQ(std::get<FalhaDaTarefa>(f2.get()).descricao, "task 2 failed");
}

TEST(Execucao, TrabalhoCanceladoAntesDeComecar) {
  // With a single blocking thread, the second job has to queue while the first holds it.
  Execucao execucao(1, 1);
  std::latch ocupado(1), soltar(1);
  std::promise<Desfecho<int>> p1, p2;
  auto f1 = p1.get_future(), f2 = p2.get_future();
  execucao.bloquear(
      [&] {
        ocupado.count_down();
        soltar.wait();
        return 1;
      },
      [&](Desfecho<int> d) { p1.set_value(std::move(d)); });
  execucao.bloquear([] { return 2; }, [&](Desfecho<int> d) { p2.set_value(std::move(d)); });
  // Cancelling before the first job has begun could cancel that one too. Releasing it before
  // cancelling could let the second start, so the order of these three calls matters.
  ocupado.wait();
  execucao.cancelar_trabalhos();
  soltar.count_down();
  execucao.esperar();
  EXPECT_EQ(std::get<int>(f1.get()), 1);
  EXPECT_EQ(std::get<FalhaDaTarefa>(f2.get()).descricao, "task 2 was cancelled");
}

TEST(Execucao, EsperarAguardaTudo) {
  Execucao execucao(2, 4);
  std::atomic<int> feitos{0};
  for (int i = 0; i < 100; ++i) {
    // Each task submits more work while `esperar` may already be waiting, so the wait must cover
    // that work and its callback too. `i` is captured by copy because the loop moves on before the
    // task runs.
    execucao.tarefa(
        [&, i] { execucao.bloquear([i] { return i; }, [&](const Desfecho<int>&) { ++feitos; }); });
  }
  execucao.esperar();
  EXPECT_EQ(feitos.load(), 100);
}

}  // namespace
}  // namespace app
