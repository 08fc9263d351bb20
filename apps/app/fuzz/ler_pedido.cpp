// The argument readers on any JSON value: a check request and a result sent back by the page.
// The request reader that takes the texts out of the value reads what the copying one reads.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <variant>

#include "json.hpp"
#include "pedido.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const auto valor = nlohmann::json::parse(dados, dados + tamanho, nullptr, false);
  if (valor.is_discarded()) return 0;
  const auto copiado = app::ler_pedido(valor);
  const auto tomado = app::ler_pedido(nlohmann::json(valor));
  if (copiado.index() != tomado.index()) std::abort();
  if (const auto* pedido = std::get_if<motor::Pedido>(&copiado)) {
    if (*pedido != std::get<motor::Pedido>(tomado)) std::abort();
  } else if (std::get<app::FalhaDeLeitura>(copiado).texto !=
             std::get<app::FalhaDeLeitura>(tomado).texto) {
    std::abort();
  }
  if (valor.is_object()) {
    for (const auto& [chave, membro] : valor.items()) (void)app::ler_pedido(membro);
  }
  (void)app::analise_de_json(valor);
  return 0;
}
