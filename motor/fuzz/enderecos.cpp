// One address field as the header scan weighs it and as GMime reads it: the scan may never count
// fewer groups than GMime builds, whatever shapes the addresses take. The e-mail target holds the
// same rule over whole messages; one field at a time reaches the odd shapes far sooner.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "mime.hpp"

// GMime 3.2 leaks a GString on some broken addresses; see the e-mail target.
extern "C" const char* __lsan_default_suppressions() { return "leak:g_realloc\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const std::string_view valor(reinterpret_cast<const char*>(dados), tamanho);
  // One unfolded line; past a few KB GMime's own reading is what slows the run, not the shapes.
  if (tamanho > 4096 || valor.find_first_of(std::string_view("\r\n\0", 3)) != valor.npos) {
    return 0;
  }
  const auto custo = motor::mime::custo_do_campo("To", valor);
  const auto construida =
      motor::mime::estrutura_construida("From: x@y.z\r\nTo: " + std::string(valor) + "\r\n\r\nx");
  if (construida.grupos > custo.grupos) __builtin_trap();
  return 0;
}
