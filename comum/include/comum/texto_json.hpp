// What both JSON readers (the shell's reader of the page's calls and the history's reader in
// pieces) need to cross a string fast and exactly: the bytes a string cannot take as they stand,
// eight at a time; the length of a well-formed UTF-8 character; the value of a hexadecimal digit.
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

}  // namespace comum::json
