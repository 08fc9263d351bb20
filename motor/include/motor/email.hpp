// The saved e-mail check: who really sent a message and under which name, the receiving server's
// authentication verdict, the body's tactics, disguised and suspicious links, and dangerous
// attachments. Works offline on the raw bytes of an .eml file. A PIX code in the body is no link:
// the body's links are looked for around the codes, which the e-mail check does not judge.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "motor/analise.hpp"

namespace motor {

// The whole check. None when the bytes hold no message or the message has no usable From address.
[[nodiscard]] std::optional<Analise> conferir_email(std::string_view bytes);

// The parser builds every part and header field of a message before anything is read, and decodes
// the addresses, dates, parameters and encoded words of the fields it knows as it goes: a 50 MiB
// message of tiny parts or of one long address field would cost gigabytes. It reads a list of
// addresses again from each comma when a name holds no "<" or "@" (so a field of bare words costs
// the square of its length), and it reads a group of addresses inside another by recursion (so a
// field of a hundred thousand nested groups overflows the stack). A message is refused before
// parsing when it holds more than these: lines that open a part (a boundary that a Content-Type of
// the message declares; the closing line opens none), header fields (in the message's header and in
// each part's header block), header fields that would take the parser and the check about half a
// second in all (estimated from each field's bytes, its kind and the pieces GMime would make of it:
// about 5 MB of fields kept as text, 800 KB of one-letter words in a Subject, 200 KB of Date or
// Content-Type, 15,000 named recipients in To), or groups of addresses in one From, Sender,
// To, Cc, Bcc or Reply-To field (a ":" outside quoted strings and comments), or ":" of any kind in
// one such field (GMime may take one inside quotes for a group after a broken address). It also
// compares every line that begins with "--" against each boundary open around it, so 50 MiB of
// short "--" lines nested 990 parts deep take it a minute: a message is refused when its lines that
// begin with "--", each weighed by the boundaries open around it, pass about half a second of such
// comparisons (some 11 ns each, measured).
inline constexpr std::size_t max_partes_do_email = 1'000;
inline constexpr std::size_t max_campos_do_email = 10'000;
inline constexpr std::uint64_t max_custo_de_cabecalho_do_email = 500'000'000;  // nanoseconds
inline constexpr std::size_t max_grupos_de_enderecos_do_email = 10'000;
inline constexpr std::size_t max_dois_pontos_de_enderecos_do_email = 20'000;
inline constexpr std::uint64_t max_linhas_de_fronteira_do_email = 50'000'000;  // lines x boundaries

// Why a message is refused before parsing.
enum class RecusaDoEmail {
  partes_demais,            // more parts than `max_partes_do_email`
  cabecalho_grande_demais,  // more header fields, or a costlier header, than allowed
  grupos_demais,            // more groups (or ":") in one address field than allowed
  fronteiras_demais,  // more "--" lines, each times the boundaries open around it, than allowed
};

// The limit the bytes exceed, if any; `conferir_email` then finds no message in them.
[[nodiscard]] std::optional<RecusaDoEmail> recusa_do_email(std::string_view bytes);

// ---- Sender and header fields -------------------------------------------------------------------

// The text after the last "@", trimmed of white space, trailing ">" removed, ASCII lower-cased;
// none without an "@".
[[nodiscard]] std::optional<std::string> dominio_do_endereco(std::string_view endereco);

// The registrable domain of a host, or "" when the host cannot be analysed.
[[nodiscard]] std::string achar_dominio_registravel(std::string_view host);

// The first address-like word of a display name (one holding "@" and "."), cleaned of punctuation
// at its ends and ASCII lower-cased; none when the name has no such word.
[[nodiscard]] std::optional<std::string> achar_endereco_no_nome(std::string_view nome);

// One header field read straight from the raw message: lower-cased name, unfolded value.
struct CampoBruto {
  std::string nome;
  std::string valor;

  friend bool operator==(const CampoBruto&, const CampoBruto&) = default;
};

// The header fields of the raw message, in order, independent of the MIME parser (so a field the
// parser would merge or drop is still seen as written). Invalid UTF-8 reads as U+FFFD.
[[nodiscard]] std::vector<CampoBruto> campos_brutos(std::string_view mensagem);

// The first of `campos_brutos` named `nome` (lower-case), without building the others: a message
// may hold millions of lines before its first empty line.
[[nodiscard]] std::optional<CampoBruto> primeiro_campo_bruto(std::string_view mensagem,
                                                             std::string_view nome);

// The result word of `mecanismo` ("spf", "dkim", "dmarc") in an Authentication-Results value:
// the ASCII letters after "<mecanismo>=", possibly empty; none when the mechanism is absent.
[[nodiscard]] std::optional<std::string> resultado_autenticacao(std::string_view valor,
                                                                std::string_view mecanismo);

// ---- Body, links and attachments ----------------------------------------------------------------

// The four lists an e-mail check fills, in the order findings and rows are made.
struct ListasDoEmail {
  std::vector<Sinal> sinais;
  std::vector<Dado> dados;
  std::vector<std::string> conselhos;
  std::vector<std::string> dominios;
};

// The text the tactics read: the plain-text body when it holds more than white space, otherwise
// the HTML body made text.
[[nodiscard]] std::string corpo_do_email(std::string_view texto, std::string_view html);

// Whether the text holds only white space (Unicode White_Space), or nothing.
[[nodiscard]] bool so_espaco_branco(std::string_view texto);

// `html_para_texto` of an HTML text, written over it: the text is not longer than its HTML but
// for a few references ("&nGt;"), so a body of 50 MiB is held once.
void html_para_texto_no_lugar(std::string& html);

// Tags dropped (each written as one space), style and script blocks removed, character references
// decoded (`decodificar_entidades`). Nothing else: no line breaks, no white-space merging. An
// unclosed tag or block ends the text.
[[nodiscard]] std::string html_para_texto(std::string_view html);

// Where in HTML a text stands: a page's text, or an attribute's value (an href).
enum class OndeNoHtml { texto, atributo };

// The character references of HTML decoded as browsers read them: every named one ("&eacute;",
// "&ccedil;", and the names a page may write without ";", "&eacute"), and the numeric ones
// ("&#233;", "&#xE9;", ";" optional), where 0, a surrogate or a number past U+10FFFF give U+FFFD
// and 0x80 to 0x9F the characters windows-1252 puts there. In an attribute, a name written
// without ";" before a letter, a digit or "=" stays as written ("?a=1&copy=2"). Two old readings
// hold: "&nbsp;" is a plain space, and "&amp;" followed by "quot;", "#39;", "lt;", "gt;" or
// "nbsp;" is decoded twice ("&amp;lt;" is "<"). Anything else after "&" is text.
[[nodiscard]] std::string decodificar_entidades(std::string_view texto,
                                                OndeNoHtml onde = OndeNoHtml::texto);

// One link of an HTML body: its href (entities decoded) and its text (as plain text, trimmed).
struct Ancora {
  std::string destino;
  std::string texto;

  friend bool operator==(const Ancora&, const Ancora&) = default;
};

// At most this many anchors are taken from one body.
inline constexpr std::size_t max_ancoras = 201;

// The anchors of an HTML body in document order; tags without href are skipped.
[[nodiscard]] std::vector<Ancora> achar_ancoras(std::string_view html);

// At most this many distinct links are checked in one message.
inline constexpr std::size_t max_links_do_email = 31;

// Checks one link of a message unless it is a mailto:, tel: or "#" link, was already checked, or
// the message's link budget is spent. Its findings (but never `dominio_oficial`) and advice are
// appended; its domain is listed and gets a row under `rotulo_links` unless an earlier link row
// already shows it. `conferidos` views the links checked so far, whose texts must outlive it: a
// link may hold megabytes.
void conferir_links_do_email(std::vector<std::string_view>& conferidos,
                             std::string_view rotulo_links, std::string_view link,
                             ListasDoEmail& listas);

// Judges the attachment names (none for an attachment without a name): double extensions,
// programs, archives and macro documents; then lists the names and adds the attachment advice.
void conferir_anexos(const std::vector<std::optional<std::string>>& nomes, ListasDoEmail& listas);

}  // namespace motor
