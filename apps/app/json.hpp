// The JSON form of results and of the history: our own writers (compact, keys in declared
// order, every key written, a fixed escaping table) and two strict readers, one from a parsed
// value (a command's argument) and one straight from the history file's text, which leaves out
// an entry that breaks the rules alone and says so, so that the store keeps the others, and for
// an update hands over each element of the list as it stands, so that what another version wrote
// is written again unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "casca/leitor_json.hpp"
#include "motor/analise.hpp"

namespace app {

// One history entry: when the check ran (Unix seconds) and its result.
struct Item {
  std::int64_t quando = 0;
  motor::Analise analise;

  friend bool operator==(const Item&, const Item&) = default;
};

// One element of the history's list as an update carries it: its bytes as they stand in the file,
// or, for an entry too large to carry so, the entry as the history keeps it.
using ElementoCarregado = std::variant<std::string, Item>;

// Why a reader refused its input; names the key or value at fault.
struct FalhaDeLeitura {
  std::string texto;
};

template <class T>
using Lido = std::variant<T, FalhaDeLeitura>;

// Appends `texto` to `saida` as a JSON string: quotation marks around it, the two-character
// escapes for " \ \b \t \n \f \r, "\u00xx" for the other control characters, everything else
// as its UTF-8 bytes. A byte that is not part of valid UTF-8 is written as U+FFFD, so that
// whatever is written reads back.
void escrever_texto(std::string& saida, std::string_view texto);

// The bytes that `escrever_texto` writes for the character `cp` (between the quotation marks).
[[nodiscard]] constexpr std::size_t tamanho_escrito(char32_t cp) {
  switch (cp) {
    case '"':
    case '\\':
    case '\b':
    case '\t':
    case '\n':
    case '\f':
    case '\r':
      return 2;
    default:
      break;
  }
  if (cp < 0x20) return 6;
  if (cp < 0x80) return 1;
  if (cp < 0x800) return 2;
  if (cp < 0x10000) return 3;
  return 4;
}

// One finding and one data row, appended as `analise_para_json` writes them inside a result.
void escrever_sinal(std::string& saida, const motor::Sinal& sinal);
void escrever_dado(std::string& saida, const motor::Dado& dado);

// The bytes that `escrever_texto` (quotation marks included), `escrever_sinal` and
// `escrever_dado` write, counted without writing them.
[[nodiscard]] std::size_t tamanho_em_json(std::string_view texto);
[[nodiscard]] std::size_t tamanho_em_json(const motor::Sinal& sinal);
[[nodiscard]] std::size_t tamanho_em_json(const motor::Dado& dado);

[[nodiscard]] std::string analise_para_json(const motor::Analise& analise);
[[nodiscard]] std::string historico_para_json(const std::vector<Item>& itens);
// The history an update writes: `novo` first, then the elements carried, each as it stood or as
// the history keeps it.
[[nodiscard]] std::string historico_para_json(const Item& novo,
                                              const std::vector<ElementoCarregado>& elementos);

// Reads an `Analise` from an already parsed value (the argument of a command).
[[nodiscard]] Lido<motor::Analise> analise_de_json(const nlohmann::json& valor);

// The deepest nesting of arrays and objects that a call may have: what the web view refuses to
// pass over its bridge (a message nested deeper never reaches the program).
inline constexpr std::size_t profundidade_maxima = 40'000;

// Parses one line of JSON text, refusing it when its arrays and objects nest deeper than
// `profundidade`, before a value that deep is built. A string longer than `maior_texto` bytes is
// checked, left empty and counted (`casca::ler_json`).
[[nodiscard]] Lido<casca::JsonLido> ler_json_limitado(std::string_view texto,
                                                      std::size_t profundidade,
                                                      std::size_t maior_texto = SIZE_MAX);

class FonteDeJson;

// The values a history file is crossed for at most. Each value costs the reader some
// nanoseconds, so a file of hundreds of megabytes of tiny values (`[1,1,1,...]`) would cost
// seconds. No file the program wrote comes near it: every value takes a byte at least, and fifty
// stored entries take 3.3 MB at most; the largest files of versions that kept results whole
// (50 e-mails of 950 attachments, a finding of 12 values for each) hold some 600,000.
inline constexpr std::size_t valores_do_historico_no_maximo = 20'000'000;

// How the history's text is read.
struct ComoLerOHistorico {
  // Each entry as the history keeps it (`cortar_para_o_historico`), cut while it is read, so
  // that an old file of oversized entries costs little memory.
  bool cortar = false;
  // Entries (with `carregar`, elements of the list) after this many are checked, then dropped.
  std::size_t maximo_de_itens = SIZE_MAX;
  // Values (each array and object opened and closed, key, string, number and literal) crossed
  // before the reading stops as at a fault; see `valores_do_historico_no_maximo`.
  std::size_t maximo_de_valores = valores_do_historico_no_maximo;
  // For an update: the elements of the list go into `HistoricoLido::elementos` instead of `itens`,
  // whatever they hold, and what an update would leave out is told (`HistoricoLido::perda`).
  bool carregar = false;
};

// The history's text as far as it can be taken. Each entry that is one whole `Item` by the
// strict rules is taken; one that breaks them (a kind or risk of another version, a score with a
// fraction, a repeated key, an element that is no object) is left out alone, and so is whatever
// keeps the text from being one history: a byte-order mark before the array, anything after
// it, the text cut short or broken inside the array, or holding more values than the reading
// crosses (the entries before that point are taken).
// A text whose value is not an array gives no entries.
struct HistoricoLido {
  std::vector<Item> itens;
  // The first thing left out; none when the text is one history, taken whole.
  std::optional<FalhaDeLeitura> falha;
  // With `carregar`: each element of well-formed JSON of `maior_item_guardado` bytes at most as it
  // stands, so that an entry of another version, or one with keys this version does not have, is
  // written again as it was; a larger one as the entry it holds, cut, or not at all.
  std::vector<ElementoCarregado> elementos;
  // With `carregar`: writing the elements would leave out more than the elements past the
  // maximum: the text is not one list (a fault, a cut, NULs, a byte-order mark, more values than
  // are crossed) or an element was too large to carry as it stands.
  bool perda = false;
};

// Reads the history's text without building a tree, RFC 8259 strict (no comments, nothing but
// whitespace after the array). An escape of a lone surrogate is read as U+FFFD, and a number of
// any size is a number, so that no well-formed text is taken for a damaged one.
[[nodiscard]] HistoricoLido ler_historico_de_json(std::string_view texto,
                                                  const ComoLerOHistorico& como);
[[nodiscard]] HistoricoLido ler_historico_de_json(FonteDeJson& fonte,
                                                  const ComoLerOHistorico& como);

// The whole list, nothing cut; a failure unless the text is one history, taken whole.
[[nodiscard]] Lido<std::vector<Item>> historico_de_json(std::string_view texto);

}  // namespace app
