// One-pass search of a fixed list of table terms in a normalised text. A long text file would
// take hundreds of substring searches with `contem_termo`; this automaton (Aho-Corasick over a
// compressed byte alphabet, built once per list) reads the text once and gives, for every term,
// the same answer `contem_termo` gives: its leftmost accepted occurrence.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "motor/normal.hpp"

namespace motor {

class BuscaDeTermos {
 public:
  // The terms as `contem_termo` takes them ("*" at the end for a word prefix). The views must
  // outlive the search (table data).
  explicit BuscaDeTermos(std::span<const std::string_view> termos);

  // One entry per term, in the order given: where `contem_termo(texto, termo)` accepts it.
  [[nodiscard]] std::vector<Achado> primeiros(std::string_view texto) const;

 private:
  struct Termo {
    std::uint32_t tamanho;  // bytes matched, without the "*"
    bool prefixo;
  };
  std::vector<Termo> termos_;
  std::array<std::uint16_t, 256> classe_{};  // byte -> letter of the compressed alphabet
  std::uint32_t classes_ = 1;                // class 0: bytes that occur in no term
  // Row offset (state * classes_) + class -> the next state's row offset.
  std::vector<std::uint32_t> transicao_;
  std::uint32_t primeira_linha_com_saida_ = 0;  // states from here on are where terms end
  std::vector<std::uint32_t> inicio_saida_;     // per state, its range in saidas_ (one extra entry)
  std::vector<std::uint32_t> saidas_;           // indices of the terms that end in each state
  std::uint32_t pesquisaveis_ = 0;              // terms that can be found at all
};

}  // namespace motor
