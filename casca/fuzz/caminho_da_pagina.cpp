// A page-file request path from the web view: any bytes must give a file, the document or 404.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "casca/servidor.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  static const std::uint8_t vazio[] = {0x06};  // an empty brotli stream
  static const casca::HashCsp hashes[] = {{casca::Alvo::script, "'sha256-A='"}};
  static const casca::ArquivoDaPagina arquivos[] = {{"/a b.js", vazio}, {"/index.html", vazio}};
  static const casca::TabelaDaPagina tabela{arquivos, hashes, {}};
  const std::string_view caminho(reinterpret_cast<const char*>(dados), tamanho);
  const casca::Resposta r = casca::servir(tabela, caminho, "default-src 'self'", true);
  if (r.status != 200 && r.status != 404) __builtin_trap();
  return 0;
}
