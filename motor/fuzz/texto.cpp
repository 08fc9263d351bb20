// Any pasted bytes: the check answers a result or "empty", never crashes, and finds links that
// each look like links.
#include "motor/texto.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "motor/utf8.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const std::string_view texto(reinterpret_cast<const char*>(dados), tamanho);
  const motor::Resultado r = motor::conferir_texto(texto, 20'000);
  if (const auto* a = std::get_if<motor::Analise>(&r)) {
    if (motor::utf8::contar(a->entrada) > 4000) std::abort();
  } else if (!motor::aparar(texto).empty()) {
    std::abort();  // only a blank text may be refused
  }
  for (const auto& link : motor::achar_links_no_texto(texto)) {
    if (!motor::parece_link(link)) std::abort();
  }
  return 0;
}
