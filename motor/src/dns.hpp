// What DNS can carry: a name of at most 253 bytes written with dots, in labels of at most 63. A
// host beyond that names nothing, so nothing is worth learning from it; it is measured before
// anything costly (a conversion, a split into labels) is done with it.
#pragma once

#include <cstddef>
#include <string_view>

namespace motor {

inline constexpr std::size_t maior_nome_no_dns = 253;
inline constexpr std::size_t maior_rotulo_no_dns = 63;
inline constexpr std::size_t mais_rotulos_no_dns = (maior_nome_no_dns + 1) / 2;

// Whether DNS could hold the host, as written or already in its ASCII form (UTS 46, punycode).
// What is counted can only be less than its ASCII form takes, so a host refused here is refused
// whatever it converts to; an ASCII host is measured exactly. Trailing dots are not counted.
[[nodiscard]] bool cabe_no_dns(std::string_view host) noexcept;

}  // namespace motor
