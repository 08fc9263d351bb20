// Any bytes as a boleto PDF, through both halves of the reader: poppler's loader and text
// extraction as the helper process runs them, and the caller's reading of the helper's reply
// (which must refuse a malformed or oversized one). The checks of the text are fuzzed with the
// pasted text and the boleto line.
#include "pdf.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "motor/arquivo.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const std::string_view bytes(reinterpret_cast<const char*>(dados), tamanho);
  if (const auto documento = motor::pdf::Documento::abrir(bytes)) {
    (void)documento->textos(documento->paginas(motor::paginas_lidas_do_pdf));
  }
  (void)motor::pdf::decodificar_textos(bytes, motor::paginas_lidas_do_pdf);
  return 0;
}
