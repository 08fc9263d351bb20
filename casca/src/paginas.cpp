// Lookup and brotli decoding of the compiled-in page files.
#include "casca/paginas.hpp"

#include <brotli/decode.h>

#include <algorithm>
#include <memory>

namespace casca {
namespace {

template <typename T>
const T* procurar(std::span<const T> entradas, std::string_view rota) {
  auto it = std::lower_bound(entradas.begin(), entradas.end(), rota,
                             [](const T& e, std::string_view r) { return e.rota < r; });
  return it != entradas.end() && it->rota == rota ? &*it : nullptr;
}

struct LiberarDecodificador {
  void operator()(BrotliDecoderState* s) const noexcept { BrotliDecoderDestroyInstance(s); }
};

}  // namespace

std::optional<std::vector<std::uint8_t>> obter_arquivo(const TabelaDaPagina& tabela,
                                                       std::string_view rota) {
  const ArquivoDaPagina* arquivo = procurar(tabela.arquivos, rota);
  if (arquivo == nullptr) return std::nullopt;
  std::unique_ptr<BrotliDecoderState, LiberarDecodificador> estado(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
  if (!estado) return std::nullopt;

  std::vector<std::uint8_t> saida(std::max<std::size_t>(arquivo->dados_comprimidos.size(), 64));
  const std::uint8_t* entrada = arquivo->dados_comprimidos.data();
  std::size_t resta_entrada = arquivo->dados_comprimidos.size();
  std::size_t escrito = 0;
  for (;;) {
    std::uint8_t* destino = saida.data() + escrito;
    std::size_t resta_saida = saida.size() - escrito;
    const BrotliDecoderResult r = BrotliDecoderDecompressStream(
        estado.get(), &resta_entrada, &entrada, &resta_saida, &destino, nullptr);
    escrito = saida.size() - resta_saida;
    if (r == BROTLI_DECODER_RESULT_SUCCESS) {
      // Bytes after the end of the stream mean a damaged entry.
      if (resta_entrada != 0) return std::nullopt;
      saida.resize(escrito);
      return saida;
    }
    if (r == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
      saida.resize(saida.size() * 2);
      continue;
    }
    return std::nullopt;  // error, or the stream ended before its last block
  }
}

std::vector<HashCsp> hashes_do_documento(const TabelaDaPagina& tabela, std::string_view rota) {
  std::vector<HashCsp> hashes(tabela.hashes_globais.begin(), tabela.hashes_globais.end());
  if (const DocumentoDaPagina* doc = procurar(tabela.hashes_por_documento, rota)) {
    hashes.insert(hashes.end(), doc->hashes.begin(), doc->hashes.end());
  }
  return hashes;
}

}  // namespace casca
