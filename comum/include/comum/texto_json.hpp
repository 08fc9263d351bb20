// What both JSON readers (the shell's reader of the page's calls and the history's reader in
// pieces) need to cross a string fast and exactly: the bytes a string cannot take as they stand,
// eight at a time; the length of a well-formed UTF-8 character; the value of a hexadecimal digit;
// the character a \u escape stands for.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace comum::json {

inline constexpr std::uint64_t um_por_byte = 0x0101010101010101ull;
inline constexpr std::uint64_t alto_por_byte = 0x8080808080808080ull;

// The high bit of every byte of `bloco` that a string cannot take as it stands: a control
// character, a quotation mark, a backslash or a byte of a multi-byte character. Only the lowest
// flagged byte is exact (a borrow may flag bytes above it), which is the one a scan wants.
[[nodiscard]] constexpr std::uint64_t bytes_especiais(std::uint64_t bloco) {
  const auto zero = [](std::uint64_t v) { return (v - um_por_byte) & ~v; };
  const std::uint64_t controle = (bloco - um_por_byte * 0x20) & ~bloco;
  return (controle | zero(bloco ^ (um_por_byte * '"')) | zero(bloco ^ (um_por_byte * '\\')) |
          bloco) &
         alto_por_byte;
}

// The length of the well-formed UTF-8 character (RFC 3629) that starts at `p`, a byte of 0x80
// or above, and ends before `fim`; 0 when there is none.
[[nodiscard]] constexpr std::size_t caractere_utf8(const unsigned char* p,
                                                   const unsigned char* fim) {
  const auto segue = [&](std::size_t i, unsigned menor = 0x80, unsigned maior = 0xBF) {
    return static_cast<std::size_t>(fim - p) > i && p[i] >= menor && p[i] <= maior;
  };
  const unsigned b = p[0];
  if (b >= 0xC2 && b <= 0xDF) return segue(1) ? 2 : 0;
  if (b == 0xE0) return segue(1, 0xA0) && segue(2) ? 3 : 0;
  if ((b >= 0xE1 && b <= 0xEC) || b == 0xEE || b == 0xEF) return segue(1) && segue(2) ? 3 : 0;
  if (b == 0xED) return segue(1, 0x80, 0x9F) && segue(2) ? 3 : 0;
  if (b == 0xF0) return segue(1, 0x90) && segue(2) && segue(3) ? 4 : 0;
  if (b >= 0xF1 && b <= 0xF3) return segue(1) && segue(2) && segue(3) ? 4 : 0;
  if (b == 0xF4) return segue(1, 0x80, 0x8F) && segue(2) && segue(3) ? 4 : 0;
  return 0;
}

// The value of each hexadecimal digit; -1 for any other byte.
inline constexpr auto valores_hexa = [] {
  std::array<signed char, 256> v{};
  v.fill(-1);
  for (int c = 0; c < 10; ++c) v['0' + c] = static_cast<signed char>(c);
  for (int c = 0; c < 6; ++c) {
    v['a' + c] = static_cast<signed char>(10 + c);
    v['A' + c] = static_cast<signed char>(10 + c);
  }
  return v;
}();

// The UTF-16 unit written as four hexadecimal digits at `p`, or -1.
[[nodiscard]] constexpr long unidade_utf16(const unsigned char* p) {
  const int a = valores_hexa[p[0]], b = valores_hexa[p[1]], c = valores_hexa[p[2]],
            d = valores_hexa[p[3]];
  if ((a | b | c | d) < 0) return -1;
  return (a << 12) | (b << 8) | (c << 4) | d;
}

// What a \u escape stands for, and how many bytes of the text it takes.
struct EscapeU {
  char32_t cp = 0;
  std::size_t bytes = 0;  // 0: fewer than four hexadecimal digits follow the "\u"
};

// The \u escape whose backslash is at `p`, with `resta` bytes from `p` to the end of what may be
// read. A high surrogate followed by the escape of a low one is one character (12 bytes). A
// surrogate that is not half of a pair, as a text cut inside an emoji leaves it, stands for
// U+FFFD (6 bytes); an escape after a lone high surrogate is read on its own.
[[nodiscard]] constexpr EscapeU escape_u(const unsigned char* p, std::size_t resta) {
  if (resta < 6) return {};
  const long alta = unidade_utf16(p + 2);
  if (alta < 0) return {};
  if (alta < 0xD800 || alta > 0xDFFF) return {static_cast<char32_t>(alta), 6};
  if (alta <= 0xDBFF && resta >= 12 && p[6] == '\\' && p[7] == 'u') {
    const long baixa = unidade_utf16(p + 8);
    if (baixa >= 0xDC00 && baixa <= 0xDFFF) {
      return {0x10000 + ((static_cast<char32_t>(alta) - 0xD800) << 10) +
                  (static_cast<char32_t>(baixa) - 0xDC00),
              12};
    }
  }
  return {0xFFFD, 6};
}

}  // namespace comum::json
