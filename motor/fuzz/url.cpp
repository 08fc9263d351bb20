// Fuzzes the URL parser: no crash on any bytes, and what it writes parses back to itself.
#include "url.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const std::string_view entrada(reinterpret_cast<const char*>(dados), tamanho);
  const auto url = motor::url::analisar(entrada);
  if (!url) return 0;
  const auto de_novo = motor::url::analisar(motor::url::serializar(*url));
  if (!de_novo || *de_novo != *url) std::abort();
  return 0;
}
