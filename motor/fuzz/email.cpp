// Any bytes as a saved e-mail: the MIME reader, the raw header fields, the HTML scans and every
// check the message reaches.
#include "motor/email.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const std::string_view bytes(reinterpret_cast<const char*>(dados), tamanho);
  (void)motor::conferir_email(bytes);
  (void)motor::achar_ancoras(bytes);
  (void)motor::html_para_texto(bytes);
  return 0;
}
