// The async runtime: one thread pool runs command tasks, another runs blocking engine jobs, so
// a long file check or network lookup never holds a task thread. A job's outcome goes back to
// a task thread; a job that throws, or that the runtime drops before it runs, gives a
// description of the failure instead of a value. Each pool starts its threads with its first
// piece of work, so a program that has not checked anything yet runs none of them.
#pragma once

#include <asio/executor_work_guard.hpp>
#include <asio/post.hpp>
#include <asio/thread_pool.hpp>
#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace app {

// A job that did not complete; `descricao` names its task number and says what happened.
struct FalhaDaTarefa {
  std::string descricao;
};

template <class T>
using Desfecho = std::variant<T, FalhaDaTarefa>;

class Execucao {
 public:
  Execucao(std::size_t tarefas, std::size_t bloqueantes)
      : fios_de_tarefas_(tarefas), fios_de_bloqueio_(bloqueantes) {}
  Execucao(const Execucao&) = delete;
  Execucao& operator=(const Execucao&) = delete;
  ~Execucao() { esperar(); }

  // Runs `tarefa` on a task thread; what it throws ends it quietly (tasks answer their own
  // failures).
  template <class Tarefa>
  void tarefa(Tarefa tarefa) {
    asio::post(pool(tarefas_, fios_de_tarefas_), [tarefa = std::move(tarefa)]() mutable {
      try {
        tarefa();
      } catch (...) {
      }
    });
  }

  // Runs `trabalho()` on a blocking thread, then `depois(Desfecho<R>)` on a task thread.
  template <class Trabalho, class Depois>
  void bloquear(Trabalho trabalho, Depois depois) {
    using R = std::invoke_result_t<Trabalho&>;
    auto job = std::make_unique<Job<R, Trabalho, Depois>>(++numero_, std::move(trabalho),
                                                          std::move(depois), *this);
    asio::post(pool(bloqueio_, fios_de_bloqueio_),
               [job = std::move(job)]() mutable { job->executar(); });
  }

  // Waits until every task and job has ended. The runtime takes no work afterwards.
  void esperar() {
    // Tasks may still start the blocking pool while the task pool drains, and every pending
    // job holds the task pool open, so the task pool is joined first.
    if (asio::thread_pool* p = iniciado(tarefas_)) p->join();
    if (asio::thread_pool* p = iniciado(bloqueio_)) p->join();
    const std::lock_guard trava(trava_);
    encerrada_ = true;
  }

  // Blocking jobs that have not started yet will not run; each reports that it was cancelled.
  void cancelar_trabalhos() { cancelado_ = true; }

 private:
  template <class R, class Trabalho, class Depois>
  class Job {
   public:
    Job(std::uint64_t numero, Trabalho trabalho, Depois depois, Execucao& execucao)
        : numero_(numero),
          trabalho_(std::move(trabalho)),
          depois_(std::move(depois)),
          execucao_(execucao),
          guarda_(
              asio::make_work_guard(execucao.pool(execucao.tarefas_, execucao.fios_de_tarefas_))) {}
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    // A job dropped before it ran (its pool shut down) was cancelled too.
    ~Job() {
      if (!entregue_) entregar(cancelou());
    }

    void executar() {
      if (execucao_.cancelado_) return entregar(cancelou());
      try {
        entregar(trabalho_());
      } catch (const std::exception& e) {
        entregar(falhou(e.what()));
      } catch (...) {
        entregar(falhou(nullptr));
      }
    }

   private:
    FalhaDaTarefa cancelou() const {
      return {"task " + std::to_string(numero_) + " was cancelled"};
    }

    FalhaDaTarefa falhou(const char* mensagem) const {
      std::string descricao = "task " + std::to_string(numero_) + " failed";
      if (mensagem) descricao.append(" with message \"").append(mensagem).append("\"");
      return {std::move(descricao)};
    }

    void entregar(Desfecho<R> desfecho) {
      entregue_ = true;
      execucao_.tarefa([depois = std::move(depois_), desfecho = std::move(desfecho)]() mutable {
        depois(std::move(desfecho));
      });
    }

    std::uint64_t numero_;
    Trabalho trabalho_;
    Depois depois_;
    Execucao& execucao_;
    // Keeps the task pool alive while the job is pending, so its outcome always has a thread.
    asio::executor_work_guard<asio::thread_pool::executor_type> guarda_;
    bool entregue_ = false;
  };

  // The pool, started on first use with `fios` threads; after esperar() with none, so what is
  // posted then never runs.
  asio::thread_pool& pool(std::optional<asio::thread_pool>& p, std::size_t fios) {
    const std::lock_guard trava(trava_);
    if (!p) p.emplace(encerrada_ ? 0 : fios);
    return *p;
  }

  asio::thread_pool* iniciado(std::optional<asio::thread_pool>& p) {
    const std::lock_guard trava(trava_);
    return p ? &*p : nullptr;
  }

  std::size_t fios_de_tarefas_;
  std::size_t fios_de_bloqueio_;
  std::mutex trava_;
  bool encerrada_ = false;
  // Declared after the lock they are created under; the task pool outlives the blocking one,
  // whose dropped jobs still report to it while it shuts down.
  std::optional<asio::thread_pool> tarefas_;
  std::optional<asio::thread_pool> bloqueio_;
  std::atomic<std::uint64_t> numero_{0};
  std::atomic<bool> cancelado_{false};
};

}  // namespace app
