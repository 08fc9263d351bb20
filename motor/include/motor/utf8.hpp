// UTF-8 helpers shared by the whole engine: characters are Unicode scalar values, and every
// count or cut of text goes through here so that a character's bytes are never split.
// Invalid bytes each count as one character (U+FFFD), so no input can make a loop stall.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace motor::utf8 {

inline constexpr char32_t substituto = 0xFFFD;

struct Decodificado {
  char32_t cp;        // the scalar value, or U+FFFD for an invalid sequence
  std::size_t bytes;  // bytes consumed, at least 1
};

// Decodes the character starting at byte `pos` (pos < s.size()).
[[nodiscard]] constexpr Decodificado decodificar(std::string_view s, std::size_t pos) noexcept {
  const auto b0 = static_cast<unsigned char>(s[pos]);
  if (b0 < 0x80) return {b0, 1};
  std::size_t n = 0;
  char32_t cp = 0;
  char32_t minimo = 0;
  if ((b0 & 0xE0) == 0xC0) {
    n = 2, cp = b0 & 0x1F, minimo = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    n = 3, cp = b0 & 0x0F, minimo = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    n = 4, cp = b0 & 0x07, minimo = 0x10000;
  } else {
    return {substituto, 1};
  }
  if (pos + n > s.size()) return {substituto, 1};
  for (std::size_t i = 1; i < n; ++i) {
    const auto b = static_cast<unsigned char>(s[pos + i]);
    if ((b & 0xC0) != 0x80) return {substituto, 1};
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < minimo || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {substituto, 1};
  return {cp, n};
}

inline void acrescentar(std::string& saida, char32_t cp) {
  if (cp < 0x80) {
    saida.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    saida.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    saida.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    saida.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    saida.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    saida.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    saida.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    saida.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    saida.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    saida.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Number of characters in `s`.
[[nodiscard]] constexpr std::size_t contar(std::string_view s) noexcept {
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < s.size(); pos += decodificar(s, pos).bytes) ++n;
  return n;
}

// Byte length of the first `n` characters of `s` (all of it when shorter).
[[nodiscard]] constexpr std::size_t bytes_dos_primeiros(std::string_view s,
                                                        std::size_t n) noexcept {
  std::size_t pos = 0;
  for (; pos < s.size() && n > 0; --n) pos += decodificar(s, pos).bytes;
  return pos;
}

// True when `pos` is a character boundary: not inside a well-formed multi-byte sequence.
[[nodiscard]] constexpr bool e_inicio(std::string_view s, std::size_t pos) noexcept {
  return pos >= s.size() || (static_cast<unsigned char>(s[pos]) & 0xC0) != 0x80;
}

}  // namespace motor::utf8
