// Any bytes: normalisation, term search and the tactics must neither crash nor disagree.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "motor/normal.hpp"
#include "motor/texto.hpp"
#include "motor/utf8.hpp"
#include "normalizador.hpp"
#include "taticas_em_pedacos.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const std::string_view texto(reinterpret_cast<const char*>(dados), tamanho);
  const std::string normal = motor::normalizar(texto);
  // Normalising twice changes nothing more.
  if (motor::normalizar(normal) != normal) std::abort();
  const motor::Taticas r = motor::taticas(texto);
  for (const auto& s : r.sinais) {
    if (s.trecho && motor::utf8::contar(*s.trecho) > 160) std::abort();
  }
  // Read in small pieces, cut where the reader may cut: the same normal form, the same tactics.
  const std::size_t pedaco = 1 + tamanho % 13;
  std::string aos_pedacos;
  motor::Normalizador normalizador;
  for (std::size_t pos = 0; pos < tamanho;) {
    std::size_t fim = motor::corte_entre_caracteres(texto, pos + pedaco);
    if (fim <= pos) fim = pos + motor::utf8::decodificar(texto, pos).bytes;
    normalizador.acrescentar(texto.substr(pos, fim - pos), aos_pedacos);
    pos = fim;
  }
  if (aos_pedacos != normal) std::abort();
  const motor::Taticas p = motor::taticas_em_pedacos(texto, pedaco);
  if (p.sinais != r.sinais || p.conselhos != r.conselhos) std::abort();
  // The first bytes as a term, searched in the rest.
  const std::size_t corte = tamanho < 8 ? tamanho / 2 : 8;
  const motor::Achado a = motor::contem_termo(normal.substr(std::min(corte, normal.size())),
                                              normal.substr(0, std::min(corte, normal.size())));
  (void)a;
  return 0;
}
