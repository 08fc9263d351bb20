// Unicode character properties, from ICU.
#include "unicode.hpp"

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

namespace motor::unicode {

bool e_espaco_branco(char32_t cp) noexcept {
  return u_hasBinaryProperty(static_cast<UChar32>(cp), UCHAR_WHITE_SPACE) != 0;
}

bool e_alfanumerico(char32_t cp) noexcept {
  const auto c = static_cast<UChar32>(cp);
  if (u_hasBinaryProperty(c, UCHAR_ALPHABETIC) != 0) return true;
  const auto tipo = u_charType(c);
  return tipo == U_DECIMAL_DIGIT_NUMBER || tipo == U_LETTER_NUMBER || tipo == U_OTHER_NUMBER;
}

std::size_t minusculas(char32_t cp, std::span<char32_t, 3> saida) noexcept {
  saida[0] = cp;
  const auto c = static_cast<UChar32>(cp);
  if (c < 0 || c > 0x10FFFF || U_IS_SURROGATE(c)) return 1;
  UChar origem[2];
  int32_t n_origem = 0;
  UBool erro_de_escrita = false;
  U16_APPEND(origem, n_origem, 2, c, erro_de_escrita);
  if (erro_de_escrita) return 1;
  // One character alone gives no context; "" asks for the root locale's rules.
  UChar destino[8];
  UErrorCode estado = U_ZERO_ERROR;
  const int32_t n = u_strToLower(destino, 8, origem, n_origem, "", &estado);
  if (U_FAILURE(estado) || n <= 0 || n > 8) return 1;
  std::size_t quantos = 0;
  for (int32_t i = 0; i < n && quantos < saida.size();) {
    UChar32 r;
    U16_NEXT(destino, i, n, r);
    saida[quantos++] = static_cast<char32_t>(r);
  }
  return quantos == 0 ? 1 : quantos;
}

}  // namespace motor::unicode
