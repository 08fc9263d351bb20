#include "motor/documento.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace motor {
namespace {

TEST(SoAlfanumericos, KeepsAsciiLettersAndDigitsUpperCased) {
  EXPECT_EQ(so_alfanumericos("12.abc.345/01De-35"), "12ABC34501DE35");
  EXPECT_EQ(so_alfanumericos(""), "");
  // Accented letters and other Unicode digits are not ASCII alphanumerics.
  EXPECT_EQ(so_alfanumericos("é١2 ç"), "2");
}

TEST(Cpf, CheckDigits) {
  struct Caso {
    std::string_view chave;
    bool confere;
  } casos[] = {
      {"529.982.247-25", true},
      {"52998224725", true},
      {"111.444.777-35", true},
      {"123.456.789-09", true},
      {"529.982.247-24", false},  // second digit wrong
      {"529.982.247-35", false},  // first digit wrong
      {"111.111.111-11", false},  // equal digits, though their check digits compute
      {"00000000000", false},
      {"5299822472", false},      // 10 digits
      {"529982247250", false},    // 12 digits
      {"529.982.247-2A", false},  // a letter among the 11
      {"", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.chave);
    EXPECT_EQ(cpf_confere(c.chave), c.confere);
  }
}

TEST(Cnpj, CheckDigits) {
  struct Caso {
    std::string_view chave;
    bool confere;
  } casos[] = {
      {"11.222.333/0001-81", true},
      {"11222333000181", true},
      {"00.000.000/0001-91", true},
      {"12.ABC.345/01DE-35", true},  // alphanumeric: letters count as code minus 48
      {"12.abc.345/01de-35", true},  // lower case is made upper case first
      {"12ABC34501DE35", true},
      {"11.222.333/0001-82", false},
      {"11.222.333/0001-71", false},
      {"12.ABC.345/01DE-36", false},
      {"12.ABC.345/01DE-3A", false},  // check digits are always digits
      {"11.111.111/1111-11", false},  // equal characters
      {"AAAAAAAAAAAAAA", false},
      {"11.222.333/0001-8", false},  // 13 characters
      {"", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.chave);
    EXPECT_EQ(cnpj_confere(c.chave), c.confere);
  }
}

TEST(Cnpj, DvOverCharacterValues) {
  // "12ABC34501DE": A is 17, B 18, C 19, D 20, E 21.
  const std::array<int, 13> v{1, 2, 17, 18, 19, 3, 4, 5, 0, 1, 20, 21, 3};
  EXPECT_EQ(dv_cnpj(v, 12), 3);
  EXPECT_EQ(dv_cnpj(v, 13), 5);
  // Out of range requests answer a value no digit equals instead of reading past the end.
  EXPECT_EQ(dv_cnpj(v, 14), -1);
  EXPECT_EQ(dv_cnpj(std::span<const int>(v).first(5), 12), -1);
}

}  // namespace
}  // namespace motor
