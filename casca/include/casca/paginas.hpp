// The page files compiled into the executable: each file one brotli stream under its exact path
// ("/index.html", "/assets/<name>"), the CSP hashes of the scripts that every document gets, and
// the hashes of each document's inline scripts and styles. A table only refers to read-only
// data; nothing in it is decoded until a file is asked for, and then anew every time.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace casca {

// The policy directive a hash belongs to.
enum class Alvo { script, estilo };

struct HashCsp {
  Alvo alvo = Alvo::script;
  std::string_view expressao;  // "'sha256-<base64>'"
};

struct ArquivoDaPagina {
  std::string_view rota;  // compared byte for byte: case matters, nothing is normalised
  std::span<const std::uint8_t> dados_comprimidos;
};

struct DocumentoDaPagina {
  std::string_view rota;
  std::span<const HashCsp> hashes;
};

// Entries of `arquivos` and `hashes_por_documento` are sorted byte-wise by path: the index is a
// binary search, computed at build time by the order itself.
struct TabelaDaPagina {
  std::span<const ArquivoDaPagina> arquivos;
  std::span<const HashCsp> hashes_globais;
  std::span<const DocumentoDaPagina> hashes_por_documento;
};

// The provider's set-up hook; there is nothing to prepare.
inline void preparar(const TabelaDaPagina&) noexcept {}

// The decoded bytes of the file at `rota`; nothing when no file has that exact path or its
// stream does not decode to its end.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> obter_arquivo(const TabelaDaPagina& tabela,
                                                                     std::string_view rota);

// Every entry once, with its stored (compressed) bytes.
[[nodiscard]] inline std::span<const ArquivoDaPagina> listar_arquivos(
    const TabelaDaPagina& tabela) noexcept {
  return tabela.arquivos;
}

// The global hashes, then those of the document at `rota` when the table has it.
[[nodiscard]] std::vector<HashCsp> hashes_do_documento(const TabelaDaPagina& tabela,
                                                       std::string_view rota);

}  // namespace casca
