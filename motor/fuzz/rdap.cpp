// RDAP replies from the network: any bytes through the JSON reader and the date readers.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "motor/idade.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const std::string_view texto(reinterpret_cast<const char*>(dados), tamanho);
  (void)motor::ler_data_rdap(texto);
  const auto json = nlohmann::json::parse(texto, nullptr, false);
  if (!json.is_discarded()) (void)motor::data_de_registro(json);
  return 0;
}
