// The saved e-mail check: who really sent a message and under which name, the receiving server's
// authentication verdict, the body's tactics, disguised and suspicious links, and dangerous
// attachments. Works offline on the raw bytes of an .eml file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "motor/analise.hpp"

namespace motor {

// The whole check. None when the bytes hold no message or the message has no usable From address.
[[nodiscard]] std::optional<Analise> conferir_email(std::string_view bytes);

// The parser builds every part and header field of a message before anything is read, at about a
// kilobyte each, and decodes the addresses, dates and parameters of every header field at about a
// hundred bytes per byte, so a 50 MiB message of tiny parts or of one long header field would cost
// gigabytes; and it reads a group of addresses inside another by recursion, so a field of a hundred
// thousand groups overflows the stack. A message is refused before parsing when it holds more than
// these: lines that open a part (a boundary that a Content-Type of the message declares), header
// fields (in the message's header and in each part's header block), bytes in those header blocks in
// all, or ":" (which may open a group) in one From, Sender, To, Cc, Bcc or Reply-To field.
inline constexpr std::size_t max_partes_do_email = 1'000;
inline constexpr std::size_t max_campos_do_email = 10'000;
inline constexpr std::size_t max_bytes_de_cabecalho_do_email = 512 * 1024;
inline constexpr std::size_t max_grupos_de_enderecos_do_email = 1'000;

// Whether the bytes exceed one of the limits above; `conferir_email` finds no message in them.
[[nodiscard]] bool email_com_partes_demais(std::string_view bytes);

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

// `html_para_texto` of an HTML text, written over it: the text is never longer than its HTML, so
// a body of 50 MiB is held once.
void html_para_texto_no_lugar(std::string& html);

// Tags dropped (each written as one space), style and script blocks removed, six entities decoded.
// Nothing else: no line breaks, no white-space merging. An unclosed tag or block ends the text.
[[nodiscard]] std::string html_para_texto(std::string_view html);

// Replaces &amp; &quot; &#39; &lt; &gt; &nbsp; in that order, each pass over the previous result.
[[nodiscard]] std::string decodificar_entidades(std::string_view texto);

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
