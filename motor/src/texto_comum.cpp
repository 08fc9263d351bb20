// The shared text helpers that need the Unicode tables.
#include "motor/texto_comum.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "motor/utf8.hpp"
#include "unicode.hpp"

namespace motor {

namespace {

// ASCII White_Space: a byte that is a whole character.
constexpr bool espaco_ascii(char c) noexcept { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Whether any of the eight bytes at `p` is below 0x21 or may start a White_Space character
// outside ASCII (0xC2, 0xE1 to 0xE3; 0xE0 passes too, and the byte loop then looks).
static_assert(std::endian::native == std::endian::little);
bool pode_ter_espaco(const char* p) noexcept {
  constexpr std::uint64_t uns = 0x0101010101010101ULL;
  constexpr std::uint64_t altos = 0x8080808080808080ULL;
  const auto zeros = [](std::uint64_t v) { return (v - uns) & ~v & altos; };
  std::uint64_t x;
  std::memcpy(&x, p, 8);
  const std::uint64_t abaixo_de_0x21 = (x - uns * 0x21) & ~x & altos;
  return (abaixo_de_0x21 | zeros(x ^ (uns * 0xC2)) | zeros((x & (uns * 0xFC)) ^ (uns * 0xE0))) != 0;
}

}  // namespace

std::string_view aparar(std::string_view texto) {
  std::size_t inicio = 0;
  while (inicio < texto.size()) {
    // Blank ASCII a byte at a time: a text may open or end with megabytes of line breaks.
    if (espaco_ascii(texto[inicio])) {
      ++inicio;
      continue;
    }
    const auto d = utf8::decodificar(texto, inicio);
    if (!unicode::e_espaco_branco(d.cp)) break;
    inicio += d.bytes;
  }
  std::size_t fim = texto.size();
  while (fim > inicio) {
    if (espaco_ascii(texto[fim - 1])) {
      --fim;
      continue;
    }
    std::size_t antes = fim - 1;
    while (antes > inicio && !utf8::e_inicio(texto, antes)) --antes;
    const auto d = utf8::decodificar(texto, antes);
    if (antes + d.bytes != fim || !unicode::e_espaco_branco(d.cp)) break;
    fim = antes;
  }
  return texto.substr(inicio, fim - inicio);
}

bool tem_espaco_branco(std::string_view texto) noexcept {
  // Outside ASCII every White_Space character starts with one of four bytes (U+0085 and U+00A0;
  // U+1680; U+2000 to U+205F; U+3000): only there is a character decoded. A byte that starts a
  // sequence never lies inside another, so it is where the decoder would be too. Eight bytes that
  // hold none of those and nothing below 0x21 are crossed at once: a file of bytes that are not
  // text is one word of up to 150 MB once each byte reads as U+FFFD.
  for (std::size_t pos = 0; pos < texto.size();) {
    if (texto.size() - pos >= 8 && !pode_ter_espaco(texto.data() + pos)) {
      pos += 8;
      continue;
    }
    for (const std::size_t fim = std::min(texto.size(), pos + 8); pos < fim; ++pos) {
      const auto b = static_cast<unsigned char>(texto[pos]);
      if (b < 0x80) {
        if (espaco_ascii(texto[pos])) return true;
      } else if (b == 0xC2 || (b >= 0xE1 && b <= 0xE3)) {
        if (unicode::e_espaco_branco(utf8::decodificar(texto, pos).cp)) return true;
      }
    }
  }
  return false;
}

}  // namespace motor
