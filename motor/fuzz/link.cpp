// Fuzzes the link check: no crash on any bytes, a finding for every unreadable link, and every
// finding with an excerpt of at most 160 characters.
#include "motor/link.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "motor/utf8.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const std::string_view entrada(reinterpret_cast<const char*>(dados), tamanho);
  const motor::LinkConferido r = motor::conferir_link(entrada);
  if (!r.dominio && r.sinais.empty() && r.dados.empty()) std::abort();
  for (const motor::Sinal& s : r.sinais) {
    if (!s.trecho || motor::utf8::contar(*s.trecho) > 160) std::abort();
  }
  return 0;
}
