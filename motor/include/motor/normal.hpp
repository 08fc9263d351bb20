// Text normalisation and term matching. Every phrase and keyword table of the engine is written
// lower-case and without accents; a text is brought to that form by `normalizar` and a table entry
// is looked for in it by `contem_termo`.
//
// `normalizar`: full lower-case mapping of each character on its own (no context rules, so a
// capital sigma is always U+03C3 and U+0130 gives "i" U+0307), then the Latin-1 accents of
// Portuguese and Spanish folded ("à".."å" -> "a", "ç" -> "c", ...), en/em dashes to "-", curly
// single quotes, "`" and "´" to "'", curly double quotes to '"', and every run of White_Space to
// one space (not trimmed). No composition or decomposition: a combining accent stays. Invalid
// UTF-8 bytes each become U+FFFD, so the result is always valid UTF-8.
//
// `contem_termo`: exact, case-sensitive search of a term in an already normalised text, accepted
// only as a whole word, or, for a term ending in "*", as the start of a word. Word boundaries are
// decided by the text's characters (Alphabetic or numeric is a word character), not by the term's:
// "salario de r$" is not found in "salario de r$1.500". An empty term and "*" are never found.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace motor {

// The normalised form of `texto`; an empty input gives an empty output.
[[nodiscard]] std::string normalizar(std::string_view texto);

// Where a term was accepted: `posicao` is a byte offset into the text, meaningless unless `achou`.
struct Achado {
  bool achou = false;
  std::size_t posicao = 0;

  explicit operator bool() const noexcept { return achou; }
  friend bool operator==(const Achado&, const Achado&) = default;
};

// The leftmost accepted occurrence of `termo` in `texto` (see above). Allocates nothing.
[[nodiscard]] Achado contem_termo(std::string_view texto, std::string_view termo) noexcept;

}  // namespace motor
