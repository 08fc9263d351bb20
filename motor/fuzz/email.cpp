// Any bytes as a saved e-mail: the MIME reader, the raw header fields, the HTML scans and every
// check the message reaches. The scan that guards the parser must never count fewer parts, header
// fields, header bytes, header cost, address groups or ":" than the parser then builds; and the
// reader, which takes a body's text in pieces, must read every text part as GMime's own text gives
// it.
#include "motor/email.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "mime.hpp"

// GMime 3.2 leaks a GString while reading an address whose domain is a literal followed by an
// unclosed comment (`Cc: a@[x](`). GLib is built without frame pointers, so such a leak's stack
// ends at `g_realloc`; only buffers GLib grows are passed over, and what this code allocates is
// still checked.
extern "C" const char* __lsan_default_suppressions() { return "leak:g_realloc\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const std::string_view bytes(reinterpret_cast<const char*>(dados), tamanho);
  (void)motor::conferir_email(bytes);
  (void)motor::achar_ancoras(bytes);
  (void)motor::html_para_texto(bytes);

  const auto declarada = motor::mime::estrutura_declarada(bytes, motor::mime::sem_limites);
  const auto construida = motor::mime::estrutura_construida(bytes);
  if (construida.partes > declarada.partes || construida.campos > declarada.campos ||
      construida.bytes_de_cabecalho > declarada.bytes_de_cabecalho ||
      construida.custo_de_cabecalho > declarada.custo_de_cabecalho ||
      construida.grupos > declarada.grupos || construida.dois_pontos > declarada.dois_pontos) {
    __builtin_trap();
  }
  for (const auto& leituras : motor::mime::textos_das_partes(bytes)) {
    if (leituras.lida != leituras.pelo_gmime) __builtin_trap();
  }
  return 0;
}
