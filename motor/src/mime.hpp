// What the e-mail check reads from a message, and nothing more: the sender and reply fields of the
// root part, the subject and the written date, the plain-text and HTML bodies, and the attachment
// names (mime.cpp); and, before that, what parsing the message would cost (mime_estrutura.cpp, with
// the cost of one header field in custo_de_cabecalho.cpp). GMime does the parsing; mime.cpp and
// mime_estrutura.cpp are the only files that talk to it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "motor/email.hpp"

namespace motor::mime {

// One mailbox: the display name as decoded (empty when there is none) and the address part
// (none when the mailbox has no address).
struct Endereco {
  std::string nome;
  std::optional<std::string> endereco;
};

struct Grupo {
  std::string nome;
  std::vector<Endereco> membros;
};

// An address field: plain mailboxes and groups, in the order written.
using Enderecos = std::vector<std::variant<Endereco, Grupo>>;

// Year, month and day as written in the Date field, before any time-zone shift.
struct DiaEscrito {
  int ano = 1970, mes = 1, dia = 1;
};

struct Mensagem {
  std::optional<Enderecos> de;              // the last From field
  std::optional<Enderecos> responder_para;  // the last Reply-To field
  std::optional<std::string> assunto;       // the last Subject field, decoded
  std::optional<DiaEscrito> data;           // the last Date field, when it parses
  // The first plain-text body; none when the message offers only an HTML body, whose text then
  // stands for it (`html_para_texto`).
  std::optional<std::string> texto;
  // The first HTML body; none when the message offers only a plain-text body, which written as
  // HTML (every "<" escaped) would hold no tag.
  std::optional<std::string> html;
  std::vector<std::optional<std::string>> anexos;  // attachment names, in order
};

// A body's text is read up to this many bytes, cut at a character's start. Decoded as it is
// written, a body is never longer than its file; only a conversion from another character set
// (three bytes for each byte of a Thai text) or bytes that are not UTF-8 (each becoming U+FFFD)
// make it longer, and then the rest is not read.
inline constexpr std::size_t max_bytes_do_corpo = std::size_t{50} << 20;

// Nested messages are followed this many levels below the root.
inline constexpr int niveis_aninhados = 3;

// Parses a message from raw bytes; none when GMime finds no message in them, or when they hold
// too much to be parsed at all (`recusa_do_email`). A first line "From " is taken as a mailbox
// separator. Every text is valid UTF-8; a body's text ends at its first NUL byte, as the parser's
// own text does.
[[nodiscard]] std::optional<Mensagem> ler_mensagem(std::string_view bytes);

// What reading one header field costs GMime and the check, estimated from its name and value: the
// nanoseconds, and for an address field its groups (a ":" outside quoted strings and comments, or
// any ":" where GMime may be reading out of step) and all its ":".
struct CustoDoCampo {
  std::uint64_t nanossegundos = 0;
  std::size_t grupos = 0;
  std::size_t dois_pontos = 0;
};

// `valor` runs from after the ":" to the end of the field. The bytes of the field's lines are
// charged apart (`custo_por_byte_de_cabecalho`), as are the fields themselves.
[[nodiscard]] CustoDoCampo custo_do_campo(std::string_view nome, std::string_view valor);

inline constexpr std::uint64_t custo_por_byte_de_cabecalho = 100;
inline constexpr std::uint64_t custo_por_campo = 8'000;

// What parsing a message costs: the parts opened by a boundary, the header fields, the bytes of the
// header blocks and their estimated cost, the most groups and ":" in one address field (GMime
// reads a group inside a group by recursion), and the "--" lines weighed by the open boundaries.
struct Estrutura {
  std::size_t partes = 0;
  std::size_t campos = 0;
  std::size_t bytes_de_cabecalho = 0;
  std::uint64_t custo_de_cabecalho = 0;
  std::size_t grupos = 0;
  std::size_t dois_pontos = 0;
  // The lines that begin with "--", each counted once for every boundary open around it: GMime
  // compares each such line with every one. Only the scan counts them.
  std::uint64_t linhas_de_fronteira = 0;
};

inline constexpr Estrutura sem_limites{SIZE_MAX, SIZE_MAX, SIZE_MAX,  UINT64_MAX,
                                       SIZE_MAX, SIZE_MAX, UINT64_MAX};

// The first limit in `limites` that `e` passes, if any (the bytes are measured, not limited).
[[nodiscard]] std::optional<RecusaDoEmail> excede(const Estrutura& e, const Estrutura& limites);

// The counts of a scan of the bytes, never below what GMime builds from them; the scan stops as
// soon as a count passes its limit in `limites`.
[[nodiscard]] Estrutura estrutura_declarada(std::string_view bytes, const Estrutura& limites);

// What GMime builds from the bytes: the parts inside multiparts, the header fields of every part
// and message, the bytes of their names and raw values and their cost, and the most groups GMime
// builds from one address field and the most ":" in one.
[[nodiscard]] Estrutura estrutura_construida(std::string_view bytes);

// Each text part of a message (nested messages included) read twice: as the reader takes its text
// and as GMime's own text of the part gives it, made valid UTF-8 and cut the same way. The two
// must be equal; the tests and the fuzz target hold the reader to it.
struct DuasLeituras {
  std::string lida;
  std::string pelo_gmime;
};
[[nodiscard]] std::vector<DuasLeituras> textos_das_partes(std::string_view bytes);

}  // namespace motor::mime
