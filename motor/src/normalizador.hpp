// `normalizar` for a text read piece by piece: a check that needs only to search the normal form
// keeps a small window of it instead of a copy as large as the text (three times as large for a
// text of invalid bytes, each of which becomes U+FFFD).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace motor {

class Normalizador {
 public:
  // Appends the normal form of `pedaco` to `saida`. The pieces, one after another, give what
  // `normalizar` gives for the whole: a run of white space across two pieces is still one space.
  // Each piece must end between characters (`corte_entre_caracteres`).
  void acrescentar(std::string_view pedaco, std::string& saida);

 private:
  bool em_espaco_ = false;  // the last character written was the space of a white-space run
};

// The last place at or before `pos` where `texto` may be cut so that each side decodes as it does
// within the whole (invalid bytes included); `texto.size()` when `pos` is past the end.
[[nodiscard]] std::size_t corte_entre_caracteres(std::string_view texto, std::size_t pos) noexcept;

}  // namespace motor
