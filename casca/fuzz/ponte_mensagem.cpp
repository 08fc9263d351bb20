// A message posted by the page: any bytes must give a request or a refusal text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "casca/ponte.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const std::string_view texto(reinterpret_cast<const char*>(dados), tamanho);
  auto lida = casca::ler_mensagem(texto, "0123456789abcdef0123456789abcdef");
  if (auto* pedido = std::get_if<casca::PedidoDaPagina>(&lida)) {
    if (!pedido->argumentos.is_object()) __builtin_trap();
    (void)casca::rota_do_plugin(pedido->comando);
  }
  return 0;
}
