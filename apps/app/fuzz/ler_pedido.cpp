// The argument readers on any JSON value: a check request and a result sent back by the page.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "json.hpp"
#include "pedido.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const auto valor = nlohmann::json::parse(dados, dados + tamanho, nullptr, false);
  if (valor.is_discarded()) return 0;
  (void)app::ler_pedido(valor);
  if (valor.is_object()) {
    for (const auto& [chave, membro] : valor.items()) (void)app::ler_pedido(membro);
  }
  (void)app::analise_de_json(valor);
  return 0;
}
