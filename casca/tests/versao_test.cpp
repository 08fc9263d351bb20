// Semantic version parsing.
#include "casca/versao.hpp"

#include <gtest/gtest.h>

namespace casca {
namespace {

// Runs `ler_versao` over tables of texts and checks which side of the returned variant it fills: a
// `Versao` compared whole, or an `ErroDeVersao` whose text names the part that failed. Numeric
// parts go up to the largest 64-bit value, and one more is refused.
TEST(Versao, LeAsPartes) {
  struct Caso {
    std::string_view texto;
    Versao esperada;
  } casos[] = {
      {"0.1.1", {0, 1, 1, {}, {}}},
      {"10.20.30", {10, 20, 30, {}, {}}},
      {"1.0.0-alpha.1", {1, 0, 0, {"alpha", "1"}, {}}},
      {"1.0.0+build.5", {1, 0, 0, {}, {"build", "5"}}},
      {"1.0.0-rc-1+001", {1, 0, 0, {"rc-1"}, {"001"}}},
      {"18446744073709551615.0.0", {UINT64_MAX, 0, 0, {}, {}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    auto v = ler_versao(c.texto);
    // The streamed `std::get` runs only when the assertion fails; on a `Versao` it would throw.
    ASSERT_TRUE(std::holds_alternative<Versao>(v)) << std::get<ErroDeVersao>(v).texto;
    EXPECT_EQ(std::get<Versao>(v), c.esperada);
  }
}

TEST(Versao, RecusaOQueNaoEVersao) {
  struct Caso {
    std::string_view texto, parte;
  } casos[] = {
      {"", "major"},
      {"1", "major"},
      {"1.2", "minor"},
      {"01.1.1", "major"},
      {"1.1.1-", "pre-release"},
      {"1.1.1-01", "pre-release"},
      {"1.1.1+", "build"},
      {"1.1.1 ", "patch"},
      {"18446744073709551616.0.0", "major"},
      {"1.x.1", "minor"},
      {"1.1.1-a..b", "pre-release"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    auto v = ler_versao(c.texto);
    ASSERT_TRUE(std::holds_alternative<ErroDeVersao>(v));
    // Only the part's name is looked for, so the rest of the message may change: "1.2" must
    // mention "minor", where the missing second dot is noticed.
    EXPECT_NE(std::get<ErroDeVersao>(v).texto.find(c.parte), std::string::npos)
        << std::get<ErroDeVersao>(v).texto;
  }
}

}  // namespace
}  // namespace casca
