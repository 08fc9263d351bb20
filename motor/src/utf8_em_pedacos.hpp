// Outside bytes made into text a piece at a time, as a stream gives them: the text of
// `utf8_valido` over all the pieces, whatever the cuts between them, held once and never longer
// than its reader wants.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "paginas_grandes.hpp"
#include "utf8_valido.hpp"

namespace motor {

// Where a sequence that the end of `bytes` cuts short starts (a lead byte and the continuation
// bytes it allows so far), or the size when the bytes end on a whole character.
[[nodiscard]] inline std::size_t inicio_do_corte_utf8(std::string_view bytes) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  for (std::size_t k = 1; k <= std::min<std::size_t>(3, bytes.size()); ++k) {
    const std::size_t j = bytes.size() - k;
    const unsigned char b0 = byte(j);
    const auto [n, baixo, alto] = sequencia_utf8(b0);
    if (n <= k) continue;
    bool aceito = true;
    for (std::size_t i = 1; i < k && aceito; ++i) {
      const unsigned char b = byte(j + i);
      aceito = b >= (i == 1 ? baixo : 0x80) && b <= (i == 1 ? alto : 0xBF);
    }
    if (aceito) return j;
  }
  return bytes.size();
}

// `utf8_valido` of bytes that come in pieces, as a stream gives them, up to the first NUL byte and
// to at most `limite` bytes of text, cut at a character's start: a text read from a stream is held
// once, and no more of it than is wanted.
class Utf8ValidoEmPedacos {
 public:
  explicit Utf8ValidoEmPedacos(std::size_t limite)
      : limite_(limite), teto_(limite > SIZE_MAX - folga_ ? SIZE_MAX : limite + folga_) {}

  // Room for the text expected (never more than the limit); what is not written costs nothing.
  void reservar(std::size_t bytes) {
    saida_.reserve(std::min(bytes, teto_));
    pedir_paginas_grandes(saida_.data(), saida_.capacity());
  }

  // Ends the text at its first ill-formed sequence, for a reader that only wants a valid text.
  void so_valido() { so_valido_ = true; }

  // Takes the next piece; false once nothing more is taken (a NUL byte met, the limit reached, or
  // an ill-formed sequence met when only a valid text is wanted).
  bool acrescentar(std::string_view pedaco) {
    if (fim_) return false;
    if (const auto nulo = pedaco.find('\0'); nulo != std::string_view::npos) {
      pedaco = pedaco.substr(0, nulo);
      fim_ = true;
    }
    if (pendentes_ == 0) {
      validar(pedaco, fim_);
    } else {
      // A character cut between two pieces: joined in a small copy, not in the text.
      std::string juntos(pendente_.data(), pendentes_);
      juntos.append(pedaco);
      pendentes_ = 0;
      validar(juntos, fim_);
    }
    if (so_valido_ && substituiu_) fim_ = true;
    return !fim_;
  }

  // Ends the text: a sequence left cut at the end becomes U+FFFD.
  void fechar() {
    if (!fim_ && pendentes_ > 0) {
      const std::string resto(pendente_.data(), pendentes_);
      pendentes_ = 0;
      validar(resto, true);
    }
    fim_ = true;
  }

  // The text, ended.
  [[nodiscard]] std::string terminar() && {
    fechar();
    return std::move(saida_);
  }

  // Whether an ill-formed sequence was replaced so far (a cut one at the end only once ended).
  [[nodiscard]] bool substituiu() const { return substituiu_; }

 private:
  void validar(std::string_view bytes, bool final) {
    const std::size_t corte = final ? bytes.size() : inicio_do_corte_utf8(bytes);
    const std::string_view inteiros = bytes.substr(0, corte);
    std::size_t valido_desde = 0;
    percorrer_utf8(inteiros, [&](std::size_t inicio, std::size_t tamanho) {
      escrever(inteiros.substr(valido_desde, inicio - valido_desde));
      escrever("\xEF\xBF\xBD");
      valido_desde = inicio + tamanho;
      substituiu_ = true;
    });
    escrever(inteiros.substr(valido_desde));
    pendentes_ = bytes.size() - corte;
    std::copy(bytes.begin() + static_cast<std::ptrdiff_t>(corte), bytes.end(), pendente_.begin());
    if (saida_.size() < limite_) return;
    std::size_t fim = limite_;
    while (fim > 0 && fim < saida_.size() &&
           (static_cast<unsigned char>(saida_[fim]) & 0xC0) == 0x80) {
      --fim;
    }
    saida_.resize(fim);
    fim_ = true;
  }

  // Bytes written past the limit, so that the cut finds where the character there begins.
  static constexpr std::size_t folga_ = 4;

  // Writes no further than a little past the limit: the room reserved is never outgrown.
  void escrever(std::string_view pedaco) {
    saida_.append(pedaco.substr(0, teto_ - std::min(teto_, saida_.size())));
  }

  std::string saida_;
  std::array<char, 3> pendente_{};
  std::size_t pendentes_ = 0;
  std::size_t limite_;
  std::size_t teto_;
  bool fim_ = false;
  bool so_valido_ = false;
  bool substituiu_ = false;
};

}  // namespace motor
