// Fuzzes the EMV field reader and the whole PIX code check: no input may crash, hang or leak,
// and every field read must lie inside the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "motor/pix.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const std::string_view texto(reinterpret_cast<const char*>(dados), tamanho);
  if (const auto campos = motor::campos_emv(texto)) {
    for (const auto& c : *campos) {
      if (c.id.data() < texto.data() || c.valor.data() + c.valor.size() > texto.data() + tamanho) {
        std::abort();
      }
      (void)motor::campos_emv(c.valor);
    }
  }
  (void)motor::conferir_pix(texto);
  (void)motor::conferir_chave_pix(texto);
  return 0;
}
