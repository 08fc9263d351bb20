// Domains and brands: how a host is taken apart (`analisar_dominio`), the government and punycode
// tests, the look-alike skeleton, and the brand decision for a host or a free text.
//
// Everything here is a pure function over read-only static tables: safe on any thread, no
// allocation beyond the returned values, no failure other than an empty answer.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace motor {

// One analysed host. `host` is trimmed, without trailing dots, ASCII letters lower-cased;
// `unicode` its UTS 46 to-Unicode form; `sufixo` the ending treated as public (one label, two
// labels or a free-hosting suffix); `nome` the label left of it (empty when there is none);
// `registravel` is `nome.sufixo`, or the whole host when no label stands left of the suffix.
struct Dominio {
  std::string host;
  std::string unicode;
  std::string registravel;
  std::string sufixo;
  std::string nome;
  std::vector<std::string> subdominios;
  std::optional<std::string_view> hospedagem;  // an entry of the free-hosting table

  friend bool operator==(const Dominio&, const Dominio&) = default;
};

// One row of the brand table. `palavras` are lower case without accents; `oficiais` holds at
// least one domain, the first being the one quoted to the user.
struct Marca {
  std::string_view nome;
  std::span<const std::string_view> palavras;
  std::span<const std::string_view> oficiais;
  bool so_exata = false;  // keywords match whole tokens or equal skeletons only; no fuzzy rules
};

// The brand table, in its fixed order (the order breaks every tie).
[[nodiscard]] std::span<const Marca> marcas();

// The brand decision for a host.
namespace marca_no_dominio {
// The host is one of the brand's official domains or lies under one.
struct Oficial {
  const Marca* marca;
};
// A brand keyword stands in a host that is not the brand's.
struct MarcaEmDominioAlheio {
  const Marca* marca;
  std::string_view termo;
};
// The host's name imitates the name of an official domain.
struct Parecido {
  const Marca* marca;
  std::string_view oficial;
};
// The host has an official domain's name under another ending.
struct OutraTerminacao {
  const Marca* marca;
  std::string_view oficial;
};
}  // namespace marca_no_dominio
using MarcaNoDominio =
    std::variant<marca_no_dominio::Oficial, marca_no_dominio::MarcaEmDominioAlheio,
                 marca_no_dominio::Parecido, marca_no_dominio::OutraTerminacao>;

// Takes a host apart. None for an empty text, an empty label (two dots in a row, a leading dot),
// a text holding white space, "/" or "@", or a host DNS could never hold (its ASCII form would
// have a label over 63 bytes, more than 253 bytes in all, or more than 127 labels).
[[nodiscard]] std::optional<Dominio> analisar_dominio(std::string_view host);

// True when a dot-separated label begins with "xn--" (lower case only).
[[nodiscard]] bool tem_punycode(std::string_view host);

// True for a government host: ending gov or mil, a suffix under gov., gob., gouv., jus., mp.,
// leg. or mil., or the domain gov.br itself.
[[nodiscard]] bool e_governo(const Dominio& dominio);

// The look-alike skeleton: lower case, dashes and underscores dropped, look-alike letters and
// digits folded ("0" and Cyrillic "о" to "o", "1", "i" and "l" to "l"), then "rn" to "m" and
// "vv" to "w".
[[nodiscard]] std::string esqueleto(std::string_view texto);

// Restricted edit distance (optimal string alignment) in characters.
[[nodiscard]] std::size_t distancia(std::string_view a, std::string_view b);

// Official domain, look-alike, other ending or brand word, in that order of phases; none when
// nothing matches or the host is a government host outside every official domain.
[[nodiscard]] std::optional<MarcaNoDominio> comparar_com_marcas(const Dominio& dominio);

// The first brand named in a text already normalised with `normalizar` (whole words; names and
// keywords of at most 3 bytes without a space are never looked for).
[[nodiscard]] const Marca* achar_marca_no_texto(std::string_view texto);

}  // namespace motor
