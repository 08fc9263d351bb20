// The Unicode properties the engine asks for, where it answers some without ICU.
#include "unicode.hpp"

#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include <cstdint>

namespace motor {
namespace {

TEST(Unicode, EspacoBrancoComoOIcu) {
  for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
    ASSERT_EQ(unicode::e_espaco_branco(static_cast<char32_t>(c)),
              u_hasBinaryProperty(c, UCHAR_WHITE_SPACE) != 0)
        << std::hex << c;
  }
}

TEST(Unicode, PontuacaoSemOsConectores) {
  struct Caso {
    char32_t cp;
    bool pontuacao;
  } casos[] = {
      {U'-', true},       {U'.', true},       {U'(', true},       {U'_', false},
      {U'a', false},      {U'+', false},      {U'\u2014', true},  {U'\u2026', true},
      {U'\u201E', true},  {U'\u00BB', true},  {U'\u300C', true},  {U'\u3002', true},
      {U'\u060C', true},  {U'\u00B7', true},  {U'\uFF3F', false}, {U'\u203F', false},
      {U'\u30FC', false}, {U'\u2192', false}, {U'\u3000', false}, {U'\U0001F600', false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(static_cast<std::uint32_t>(c.cp));
    EXPECT_EQ(unicode::e_pontuacao(c.cp), c.pontuacao);
  }
}

TEST(Unicode, Escritas) {
  struct Caso {
    char32_t cp;
    bool hebraico;
    bool kana_ou_han;
  } casos[] = {
      {U'a', false, false},         {U'\u05D0', true, false},  {U'\u05BC', true, false},
      {U'\u05F3', true, false},     {U'\u3042', false, true},  {U'\u30A2', false, true},
      {U'\u6771', false, true},     {U'\u30FC', false, true},  {U'\u30FB', false, true},
      {U'\uFF71', false, true},     {U'\uAC00', false, false}, {U'\u00B7', false, false},
      {U'\U00020000', false, true}, {0, false, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(static_cast<std::uint32_t>(c.cp));
    EXPECT_EQ(unicode::e_hebraico(c.cp), c.hebraico);
    EXPECT_EQ(unicode::e_kana_ou_han(c.cp), c.kana_ou_han);
  }
}

}  // namespace
}  // namespace motor
