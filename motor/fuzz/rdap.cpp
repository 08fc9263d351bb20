// RDAP replies from the network: any bytes through the JSON readers and the date readers. The
// reader that keeps only what it needs must decide as the whole tree would.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

#include "motor/idade.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const std::string_view texto(reinterpret_cast<const char*>(dados), tamanho);
  (void)motor::ler_data_rdap(texto);
  const auto lido = motor::registro_da_resposta(texto);
  const auto json = nlohmann::json::parse(texto, nullptr, false);
  if (json.is_discarded()) return 0;
  const auto* registro = std::get_if<std::optional<std::int64_t>>(&lido);
  // Only the nesting limit may refuse what the whole-tree reader accepts.
  if (registro == nullptr) {
    const auto* rede = std::get_if<motor::erro::Rede>(&std::get<motor::Erro>(lido));
    if (rede == nullptr || rede->mensagem.find("nested") == std::string::npos) std::abort();
    return 0;
  }
  if (*registro != motor::data_de_registro(json)) std::abort();
  return 0;
}
