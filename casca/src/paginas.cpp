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

  // The decoder writes into its own window and hands it over chunk by chunk: several times
  // faster here than decoding into a buffer that is grown and decoded into again.
  std::vector<std::uint8_t> saida;
  const std::uint8_t* entrada = arquivo->dados_comprimidos.data();
  std::size_t resta_entrada = arquivo->dados_comprimidos.size();
  for (;;) {
    std::size_t sem_saida = 0;
    const BrotliDecoderResult r = BrotliDecoderDecompressStream(
        estado.get(), &resta_entrada, &entrada, &sem_saida, nullptr, nullptr);
    bool entregou = false;
    while (BrotliDecoderHasMoreOutput(estado.get())) {
      std::size_t n = 0;
      const std::uint8_t* pedaco = BrotliDecoderTakeOutput(estado.get(), &n);
      saida.insert(saida.end(), pedaco, pedaco + n);
      entregou = entregou || n > 0;
    }
    if (r == BROTLI_DECODER_RESULT_SUCCESS) {
      // Bytes after the end of the stream mean a damaged entry.
      if (resta_entrada != 0) return std::nullopt;
      return saida;
    }
    // An error, the stream ending before its last block, or (never seen) a decoder asking for
    // room while handing nothing over, which would otherwise loop for ever.
    if (r != BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT || !entregou) return std::nullopt;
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
