// Outside bytes made into text: every ill-formed UTF-8 sequence becomes one U+FFFD, replacing the
// maximal subpart of a sequence the way the Unicode standard recommends (and browsers do), so a
// truncated three-byte character gives one replacement character, not two.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "paginas_grandes.hpp"

namespace motor {

// What a lead byte announces: the length of its sequence (0 for a byte that starts none) and the
// range its second byte must fall in (RFC 3629: no overlong forms, surrogates or values past
// U+10FFFF); the bytes after the second are 0x80 to 0xBF.
struct SequenciaUtf8 {
  std::size_t n = 0;
  unsigned char baixo = 0x80, alto = 0xBF;
};

[[nodiscard]] constexpr SequenciaUtf8 sequencia_utf8(unsigned char b0) {
  if (b0 >= 0xC2 && b0 <= 0xDF) return {2};
  if (b0 == 0xE0) return {3, 0xA0};
  if (b0 == 0xED) return {3, 0x80, 0x9F};
  if (b0 >= 0xE1 && b0 <= 0xEF) return {3};
  if (b0 == 0xF0) return {4, 0x90};
  if (b0 == 0xF4) return {4, 0x80, 0x8F};
  if (b0 >= 0xF1 && b0 <= 0xF3) return {4};
  return {};
}

// Calls `invalido(inicio, tamanho)` for each ill-formed subpart, in order; stops early when it
// returns false.
template <typename F>
void percorrer_utf8(std::string_view bytes, F&& invalido) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  std::size_t i = 0;
  while (i < bytes.size()) {
    // ASCII runs, eight bytes at a time.
    while (i + 8 <= bytes.size()) {
      std::uint64_t oito;
      std::memcpy(&oito, bytes.data() + i, 8);
      if ((oito & 0x8080808080808080ULL) != 0) break;
      i += 8;
    }
    if (i >= bytes.size()) break;
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) {
      ++i;
      continue;
    }
    const auto [n, baixo, alto] = sequencia_utf8(b0);
    std::size_t aceitos = 1;
    for (; n > 0 && aceitos < n && i + aceitos < bytes.size(); ++aceitos) {
      const unsigned char b = byte(i + aceitos);
      const unsigned char min = aceitos == 1 ? baixo : 0x80;
      const unsigned char max = aceitos == 1 ? alto : 0xBF;
      if (b < min || b > max) break;
    }
    if (n == 0 || aceitos < n) {
      if constexpr (std::is_same_v<std::invoke_result_t<F&, std::size_t, std::size_t>, bool>) {
        if (!invalido(i, aceitos)) return;
      } else {
        invalido(i, aceitos);
      }
    }
    i += aceitos;
  }
}

[[nodiscard]] inline bool e_utf8_valido(std::string_view bytes) {
  bool valido = true;
  percorrer_utf8(bytes, [&](std::size_t, std::size_t) { return valido = false; });
  return valido;
}

[[nodiscard]] inline std::string utf8_valido(std::string_view bytes) {
  // The room is counted first: each ill-formed subpart becomes three bytes, so a text of invalid
  // bytes grows threefold, and growing by doubling would hold two copies at once.
  std::size_t tamanho = bytes.size();
  bool valido = true;
  percorrer_utf8(bytes, [&](std::size_t, std::size_t n) {
    tamanho = tamanho + 3 - n;
    valido = false;
  });
  std::string saida;
  saida.reserve(tamanho);
  pedir_paginas_grandes(saida.data(), tamanho);
  if (valido) return saida.append(bytes);
  // Written through a pointer into the room counted: one append per replacement would cost
  // more than the scan.
  saida.resize(tamanho);
  char* escrita = saida.data();
  std::size_t valido_desde = 0;  // well-formed bytes are copied in runs
  percorrer_utf8(bytes, [&](std::size_t inicio, std::size_t tamanho) {
    escrita = std::copy(bytes.data() + valido_desde, bytes.data() + inicio, escrita);
    escrita = std::copy_n("\xEF\xBF\xBD", 3, escrita);
    valido_desde = inicio + tamanho;
  });
  std::copy(bytes.data() + valido_desde, bytes.data() + bytes.size(), escrita);
  return saida;
}

}  // namespace motor
