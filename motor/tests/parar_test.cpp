// The fatal stop: exactly the message and one line break on standard error, then status 101.
#include "motor/parar.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace motor {
namespace {

struct Caso {
  const char* nome;
  std::string mensagem;
} casos[] = {
    {"linha simples", "erro ao iniciar: cannot open display"},
    {"vazia", ""},
    {"utf-8", "não há catálogo: ações"},
    {"longa", std::string(70000, 'x')},
};

TEST(Parar, UmaLinhaEStatus101) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    EXPECT_EXIT(parar(caso.mensagem), ::testing::ExitedWithCode(status_de_parada),
                ::testing::Eq(caso.mensagem + "\n"));
  }
  EXPECT_EQ(status_de_parada, 101);
}

// A report alone does not end the process.
[[noreturn]] void relatar_e_seguir(const std::string& linha) {
  relatar(linha);
  relatar(linha);
  std::exit(0);
}

TEST(Relatar, EscreveESegue) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(relatar_e_seguir("primeira"), ::testing::ExitedWithCode(0),
              ::testing::Eq(std::string("primeira\nprimeira\n")));
}

}  // namespace
}  // namespace motor
