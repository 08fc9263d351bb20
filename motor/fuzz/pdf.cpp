// Any bytes as a boleto PDF: poppler's loader and text extraction behind our reader, then the
// line search and the checks of what it finds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "motor/arquivo.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const std::string_view bytes(reinterpret_cast<const char*>(dados), tamanho);
  (void)motor::conferir_boleto_pdf(bytes, 20'000);
  return 0;
}
