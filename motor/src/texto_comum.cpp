// The shared text helpers that need the Unicode tables.
#include "motor/texto_comum.hpp"

#include "motor/utf8.hpp"
#include "unicode.hpp"

namespace motor {

std::string_view aparar(std::string_view texto) {
  std::size_t inicio = 0;
  while (inicio < texto.size()) {
    const auto d = utf8::decodificar(texto, inicio);
    if (!unicode::e_espaco_branco(d.cp)) break;
    inicio += d.bytes;
  }
  std::size_t fim = texto.size();
  while (fim > inicio) {
    std::size_t antes = fim - 1;
    while (antes > inicio && !utf8::e_inicio(texto, antes)) --antes;
    const auto d = utf8::decodificar(texto, antes);
    if (antes + d.bytes != fim || !unicode::e_espaco_branco(d.cp)) break;
    fim = antes;
  }
  return texto.substr(inicio, fim - inicio);
}

}  // namespace motor
