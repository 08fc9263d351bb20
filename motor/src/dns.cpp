// How much DNS a host needs at the least, measured on the host as written.
#include "dns.hpp"

#include <algorithm>

#include "motor/utf8.hpp"
#include "unicode.hpp"

namespace motor {
namespace {

// The characters UTS 46 turns into a label dot.
constexpr bool e_ponto(char32_t cp) noexcept {
  return cp == U'.' || cp == 0x3002 || cp == 0xFF0E || cp == 0xFF61;
}

// The most characters a character composed by NFC stands for (its canonical decomposition).
constexpr std::size_t maior_decomposicao = 4;

// The fewest bytes a label takes in ASCII form. Each ASCII character keeps a byte of its own
// (composed with a following mark, it still becomes one character of the label). Every character
// but those UTS 46 drops (all default-ignorable) gives at least one character, and NFC joins at
// most four into one; every character of the result takes at least a byte.
std::size_t menor_rotulo(std::size_t ascii, std::size_t outros) noexcept {
  return std::max(ascii, (ascii + outros + maior_decomposicao - 1) / maior_decomposicao);
}

}  // namespace

bool cabe_no_dns(std::string_view host) noexcept {
  // Trailing dots go, as the host's analysis drops them.
  std::size_t fim = host.size();
  while (fim > 0) {
    std::size_t inicio = fim - 1;
    while (inicio > 0 && !utf8::e_inicio(host, inicio) && fim - inicio < 4) --inicio;
    const auto d = utf8::decodificar(host, inicio);
    if (inicio + d.bytes != fim || !e_ponto(d.cp)) break;
    fim = inicio;
  }
  host = host.substr(0, fim);

  std::size_t rotulos = 1, no_host = 0, ascii = 0, outros = 0;
  for (std::size_t pos = 0; pos < host.size();) {
    const auto b = static_cast<unsigned char>(host[pos]);
    const auto d = b < 0x80 ? utf8::Decodificado{b, 1} : utf8::decodificar(host, pos);
    pos += d.bytes;
    if (e_ponto(d.cp)) {
      no_host += menor_rotulo(ascii, outros) + 1;
      if (++rotulos > mais_rotulos_no_dns || no_host > maior_nome_no_dns) return false;
      ascii = outros = 0;
      continue;
    }
    if (d.cp < 0x80) {
      ++ascii;
    } else if (!unicode::e_ignoravel(d.cp)) {
      ++outros;
    }
    if (menor_rotulo(ascii, outros) > maior_rotulo_no_dns) return false;
  }
  return no_host + menor_rotulo(ascii, outros) <= maior_nome_no_dns;
}

}  // namespace motor
