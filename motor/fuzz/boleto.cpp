// Fuzzes the boleto line check and the search for a line in a text: no input may crash or hang,
// and a line found is always 47 or 48 digits.
#include "motor/boleto.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  // The first eight bytes choose today, so the due-date comparison is fuzzed too.
  std::int64_t hoje = 20'000;
  if (tamanho >= sizeof hoje) {
    std::memcpy(&hoje, dados, sizeof hoje);
    dados += sizeof hoje;
    tamanho -= sizeof hoje;
  }
  const std::string_view texto(reinterpret_cast<const char*>(dados), tamanho);
  (void)motor::conferir_boleto(texto, 100.0, hoje);
  (void)motor::ler_boleto_bancario(texto, hoje);
  (void)motor::ler_boleto_arrecadacao(texto);
  if (const auto linha = motor::achar_linha_digitavel(texto)) {
    if (linha->size() != 47 && linha->size() != 48) std::abort();
    (void)motor::conferir_boleto(*linha, std::nullopt, hoje);
  }
  return 0;
}
