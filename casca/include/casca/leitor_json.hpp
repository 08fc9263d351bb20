// A strict JSON reader for calls from the page: RFC 8259 text, read into the same value
// nlohmann's parser gives (a leading UTF-8 byte-order mark is skipped, a repeated key keeps its
// last value; the \u escape of a surrogate that is not half of a pair, which nlohmann refuses,
// reads as U+FFFD, since a page's text cut inside an emoji carries one), but without recursion and
// with each string copied once, in one piece, so that a call carrying a text of many megabytes
// costs little more than a copy of it. Arrays and objects nested deeper than a limit are refused
// before a value that deep is built.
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

// Reads `texto`, whose arrays and objects may nest `profundidade` deep (0: none at all). The
// failure is the first met, in the order of the text.
[[nodiscard]] std::variant<nlohmann::json, FalhaDoJson> ler_json(
    std::string_view texto, std::size_t profundidade = std::numeric_limits<std::size_t>::max());

}  // namespace casca
