// A strict JSON reader for calls from the page: RFC 8259 text, read into the same value
// nlohmann's parser gives (a leading UTF-8 byte-order mark is skipped, a repeated key keeps its
// last value; the \u escape of a surrogate that is not half of a pair, which nlohmann refuses,
// reads as U+FFFD, since a page's text cut inside an emoji carries one), but without recursion and
// with each string copied once, in one piece, so that a call carrying a text of many megabytes
// costs little more than a copy of it. Arrays and objects nested deeper than a limit are refused
// before a value that deep is built; a string longer than a limit is checked but not copied, and
// the reading says so, so that a call carrying a text longer than any command takes costs no more
// than the call's own text.
#pragma once

#include <cstddef>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>
#include <variant>

namespace casca {

enum class FalhaDoJson {
  sintaxe,       // not JSON text
  profundidade,  // arrays and objects nested deeper than the limit
};

struct LimitesDoJson {
  // How deep arrays and objects may nest (0: none at all).
  std::size_t profundidade = std::numeric_limits<std::size_t>::max();
  // The longest string kept, in bytes of UTF-8 once its escapes are decoded.
  std::size_t texto = std::numeric_limits<std::size_t>::max();
};

struct JsonLido {
  nlohmann::json valor;
  // The strings, keys or values, longer than the limit: each is left empty in `valor`.
  std::size_t textos_cortados = 0;
};

// Reads `texto` within `limites`. The failure is the first met, in the order of the text; a string
// past the limit is not a failure, and is still checked as any other.
[[nodiscard]] std::variant<JsonLido, FalhaDoJson> ler_json(std::string_view texto,
                                                           const LimitesDoJson& limites = {});

}  // namespace casca
