// One-pass search of a fixed list of table terms in a normalised text. A long text file would
// take hundreds of substring searches with `contem_termo`; this automaton (Aho-Corasick over a
// compressed byte alphabet, built once per list) reads the text once and gives, for every term,
// the same answer `contem_termo` gives: its leftmost accepted occurrence.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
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

  // Where the search stands in a text read piece by piece.
  struct Leitura {
    std::uint32_t linha = 0;
  };

  // Reads `pedaco`, which stands at byte `posicao` of the whole text, after what `leitura` has
  // read, and calls `ocorrencia(termo, inicio)` for each occurrence of a term that ends in it, in
  // the order of their ends, with `inicio` a byte offset into the whole text. Word boundaries are
  // not tested here (`aceita`): they need the characters around, which may lie in the next piece.
  // Stops, returning false, as soon as `ocorrencia` returns false.
  template <typename Ocorrencia>
  bool ler(std::string_view pedaco, std::size_t posicao, Leitura& leitura,
           Ocorrencia&& ocorrencia) const {
    std::uint32_t linha = leitura.linha;
    for (std::size_t i = 0; i < pedaco.size(); ++i) {
      // At the root, a byte no term holds leaves the search at the root: a text of other
      // scripts (or of U+FFFD) is crossed eight bytes at a time.
      if (static_cast<unsigned char>(pedaco[i]) >= 0x80 && linha == 0 && altos_fora_dos_termos_) {
        i = depois_dos_altos(pedaco, i);
        if (i == pedaco.size()) break;
      }
      linha = transicao_[linha + classe_[static_cast<unsigned char>(pedaco[i])]];
      if (linha < primeira_linha_com_saida_) continue;
      const std::uint32_t estado = linha / classes_;
      for (std::uint32_t k = inicio_saida_[estado]; k < inicio_saida_[estado + 1]; ++k) {
        const std::uint32_t t = saidas_[k];
        if (!ocorrencia(t, posicao + i + 1 - termos_[t].tamanho)) {
          leitura.linha = linha;
          return false;
        }
      }
    }
    leitura.linha = linha;
    return true;
  }

  // Whether the occurrence of term number `termo` at byte `p` of `texto` is accepted, as
  // `contem_termo` decides; `texto` must hold the characters just around it.
  [[nodiscard]] bool aceita(std::string_view texto, std::size_t p, std::uint32_t termo) const;

  // How many terms can be found at all (an empty term or "*" alone never is).
  [[nodiscard]] std::uint32_t pesquisaveis() const noexcept { return pesquisaveis_; }

 private:
  struct Termo {
    std::uint32_t tamanho;  // bytes matched, without the "*"
    bool prefixo;
  };
  // Where the run of bytes from 0x80 up that starts at `i` ends, eight bytes at a time.
  static std::size_t depois_dos_altos(std::string_view pedaco, std::size_t i) {
    while (i + 8 <= pedaco.size()) {
      std::uint64_t oito;
      std::memcpy(&oito, pedaco.data() + i, 8);
      if ((oito & 0x8080808080808080ULL) != 0x8080808080808080ULL) break;
      i += 8;
    }
    while (i < pedaco.size() && static_cast<unsigned char>(pedaco[i]) >= 0x80) ++i;
    return i;
  }

  std::vector<Termo> termos_;
  bool altos_fora_dos_termos_ = true;  // no term holds a byte from 0x80 up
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
