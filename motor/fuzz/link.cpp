// Fuzzes the link check: no crash on any bytes, a finding for every unreadable link, every
// finding with an excerpt of at most 160 characters, and no U+FFFD shown for an ASCII link. A word
// that the link finder takes for a javascript:, data: or file: address is stopped at its scheme
// (or, when it cannot be read, as unreadable).
#include "motor/link.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "motor/texto.hpp"
#include "motor/texto_comum.hpp"
#include "motor/utf8.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const std::string_view entrada(reinterpret_cast<const char*>(dados), tamanho);
  const motor::LinkConferido r = motor::conferir_link(entrada);
  if (!r.dominio && r.sinais.empty() && r.dados.empty()) std::abort();
  for (const motor::Sinal& s : r.sinais) {
    if (!s.trecho || motor::utf8::contar(*s.trecho) > 160) std::abort();
    // A text argument shown inside a finding's texts is cut as an excerpt is.
    if (s.titulo.size() + s.explicacao.size() > 4000) std::abort();
  }
  // A host DNS could never hold reaches no row and no domain.
  if (r.dominio && r.dominio->size() > 253) std::abort();
  const std::string_view aparado = motor::aparar(entrada);
  const bool esquema_perigoso = motor::comeca_sem_caixa(aparado, "javascript:") ||
                                motor::comeca_sem_caixa(aparado, "data:") ||
                                motor::comeca_sem_caixa(aparado, "file:");
  if (esquema_perigoso && motor::parece_link(entrada)) {
    if (r.sinais.size() != 1 ||
        (r.sinais[0].codigo != "esquema_perigoso" && r.sinais[0].codigo != "link_ilegivel")) {
      std::abort();
    }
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
