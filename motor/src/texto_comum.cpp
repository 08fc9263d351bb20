// The shared text helpers that need the Unicode tables.
#include "motor/texto_comum.hpp"

#include "motor/utf8.hpp"
#include "unicode.hpp"

namespace motor {

namespace {

// ASCII White_Space: a byte that is a whole character.
constexpr bool espaco_ascii(char c) noexcept { return c == ' ' || (c >= '\t' && c <= '\r'); }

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
  // sequence never lies inside another, so it is where the decoder would be too.
  for (std::size_t pos = 0; pos < texto.size(); ++pos) {
    const auto b = static_cast<unsigned char>(texto[pos]);
    if (b < 0x80) {
      if (b == ' ' || (b >= 0x09 && b <= 0x0D)) return true;
    } else if (b == 0xC2 || (b >= 0xE1 && b <= 0xE3)) {
      if (unicode::e_espaco_branco(utf8::decodificar(texto, pos).cp)) return true;
    }
  }
  return false;
}

}  // namespace motor
