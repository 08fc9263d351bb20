// The engine job of one check request, and the file intake behind it: a pasted text (at most
// 50 MiB) or a boleto line goes straight to its check; a file is examined, read (at most 50 MiB)
// and sent to the check that fits its extension and content: a saved e-mail, a boleto PDF, or
// anything else as text.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "motor/analise.hpp"

namespace motor {

// What the page asks to check, tagged by kind.
namespace pedido {
struct Texto {
  std::string texto;
  friend bool operator==(const Texto&, const Texto&) = default;
};
struct Arquivo {
  std::string caminho;  // the path the user chose
  friend bool operator==(const Arquivo&, const Arquivo&) = default;
};
struct Boleto {
  std::string linha;
  std::optional<double> valor;  // the amount the user expects, in reais
  friend bool operator==(const Boleto&, const Boleto&) = default;
};
}  // namespace pedido
using Pedido = std::variant<pedido::Texto, pedido::Arquivo, pedido::Boleto>;

// Files above this size are refused without being read; one of exactly this size is accepted.
inline constexpr std::uintmax_t tamanho_maximo_de_arquivo = 52'428'800;

// A pasted text is held to the same bound, in bytes of UTF-8: a longer one is refused before
// anything reads it, and one of exactly this size is checked.
inline constexpr std::size_t tamanho_maximo_de_texto = tamanho_maximo_de_arquivo;

// The refusal of a pasted text above that bound: `formato` without a path, its message saying how
// long a text may be.
[[nodiscard]] Erro texto_grande_demais();

// Only the first pages of a PDF are read.
inline constexpr std::size_t paginas_lidas_do_pdf = 10;

// Runs one request on the calling thread: reads today once, then the check the request asks for.
// A pasted text above `tamanho_maximo_de_texto` is refused unread.
[[nodiscard]] Resultado conferir_pedido(const Pedido& pedido);

// Examines, reads and checks one file. The first failure ends it: `nao_existe` (missing, not a
// plain file, a name with a NUL byte), `leitura` (size or contents unreadable: the system's
// text; a PDF when the program's PDF reader is missing), `formato` (too large, Outlook .msg,
// .eml without a message or with too many parts, unusable PDF), `vazio` (a text file with only
// blanks).
[[nodiscard]] Resultado conferir_arquivo(const std::filesystem::path& caminho, std::int64_t hoje);

// How the bytes of a file read as text are written. A byte-order mark at the start names UTF-8,
// UTF-16 or UTF-32, little- or big-endian (UTF-32's mark is checked first: it begins with
// UTF-16 LE's); `marca` is its length in bytes, and it is not part of the text. Without one,
// `marca` is 0 and the bytes are UTF-8, as ever.
enum class Codificacao { utf8, utf16le, utf16be, utf32le, utf32be };
struct CodificacaoDoTexto {
  Codificacao codificacao = Codificacao::utf8;
  std::size_t marca = 0;
  friend bool operator==(const CodificacaoDoTexto&, const CodificacaoDoTexto&) = default;
};
[[nodiscard]] CodificacaoDoTexto codificacao_do_texto(std::string_view bytes);

// Bytes written in `codificacao` (the mark already taken off) as UTF-8 text. Every invalid
// sequence becomes U+FFFD: a lone surrogate, a value past U+10FFFF, the odd bytes at the end.
[[nodiscard]] std::string decodificar_texto(std::string_view bytes, Codificacao codificacao);

// The PDF reader that comes with the program is missing or cannot be started: the fault is the
// program's, not the file's. `mensagem` says so in the current language.
struct LeitorDePdfAusente {
  std::string mensagem;
};

// Finds the boleto line in the text of a PDF's first pages and checks it, adding the grave
// tactics of the text. On failure, the reason in the current language.
[[nodiscard]] std::variant<Analise, std::string, LeitorDePdfAusente> conferir_boleto_pdf(
    std::string_view bytes, std::int64_t hoje);

}  // namespace motor
