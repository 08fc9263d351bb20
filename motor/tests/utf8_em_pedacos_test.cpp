// Outside bytes made into text a piece at a time: the same text as made whole.
#include "utf8_em_pedacos.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "utf8_valido.hpp"

namespace motor {
namespace {

// Read in pieces, a text is the same whatever the cuts: a character split between two pieces stays
// one character, and only a sequence cut at the very end becomes U+FFFD. The text ends at a NUL
// byte, and at the limit, at a character's start.
TEST(Utf8ValidoEmPedacos, ComoInteiro) {
  const std::string_view casos[] = {
      "abc",
      "\xF0\x9F\x98\x80 \xC3\xA7",
      "a\xE2\x82",
      "\xE2\x82z",
      "\xF0\x80\x80",
      "\xED\xA0\x80",
      "\xC0\xAF",
      "\xF4\x90\x80\x80",
      "\xFF",
      "\xF0\x9F\x98",
      "x\xE0\xA0\x80y",
      "\xE0\x80\xE1\x80\x80\xC3",
  };
  const auto em_pedacos = [](std::string_view bytes, std::size_t i, std::size_t j,
                             std::size_t limite) {
    Utf8ValidoEmPedacos texto(limite);
    if (texto.acrescentar(bytes.substr(0, i)) && texto.acrescentar(bytes.substr(i, j - i))) {
      (void)texto.acrescentar(bytes.substr(j));
    }
    return std::move(texto).terminar();
  };
  for (const std::string_view c : casos) {
    SCOPED_TRACE(testing::PrintToString(std::string(c)));
    for (std::size_t i = 0; i <= c.size(); ++i) {
      for (std::size_t j = i; j <= c.size(); ++j) {
        EXPECT_EQ(em_pedacos(c, i, j, SIZE_MAX), utf8_valido(c)) << i << " " << j;
      }
    }
  }

  using namespace std::string_literals;
  const std::string com_nulo =
      "ab\xC3\0\xA7"
      "cd"s;
  for (std::size_t i = 0; i <= com_nulo.size(); ++i) {
    EXPECT_EQ(em_pedacos(com_nulo, i, i, SIZE_MAX), "ab\uFFFD") << i;
  }

  const std::string_view quatro = "a\xC3\xA7\xE2\x82\xAC\xF0\x9F\x98\x80";  // 1, 2, 3 and 4 bytes
  const std::string_view ate[] = {
      "", "a", "a", "a\xC3\xA7", "a\xC3\xA7", "a\xC3\xA7", "a\xC3\xA7\xE2\x82\xAC"};
  for (std::size_t limite = 0; limite < std::size(ate); ++limite) {
    for (std::size_t i = 0; i <= quatro.size(); ++i) {
      EXPECT_EQ(em_pedacos(quatro, i, i, limite), ate[limite]) << limite << " " << i;
    }
  }
  EXPECT_EQ(em_pedacos(quatro, 3, 5, 10), quatro);
  EXPECT_EQ(em_pedacos(quatro, 3, 5, 9), "a\xC3\xA7\xE2\x82\xAC");
}

}  // namespace
}  // namespace motor
