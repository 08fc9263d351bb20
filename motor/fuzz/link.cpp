// Fuzzes the link check: no crash on any bytes, a finding for every unreadable link, every
// finding with an excerpt of at most 160 characters, and no U+FFFD shown for an ASCII link.
#include "motor/link.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "motor/utf8.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const std::string_view entrada(reinterpret_cast<const char*>(dados), tamanho);
  const motor::LinkConferido r = motor::conferir_link(entrada);
  if (!r.dominio && r.sinais.empty() && r.dados.empty()) std::abort();
  for (const motor::Sinal& s : r.sinais) {
    if (!s.trecho || motor::utf8::contar(*s.trecho) > 160) std::abort();
  }
  const bool ascii = std::all_of(entrada.begin(), entrada.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  constexpr std::string_view substituto = "\uFFFD";
  if (ascii) {
    for (const motor::Dado& d : r.dados) {
      if (d.valor.find(substituto) != std::string::npos) std::abort();
    }
    for (const motor::Sinal& s : r.sinais) {
      if (s.titulo.find(substituto) != std::string::npos ||
          s.explicacao.find(substituto) != std::string::npos)
        std::abort();
    }
  }
  return 0;
}
