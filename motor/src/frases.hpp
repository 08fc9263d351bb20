// The phrase tables of the scam tactics, shared by the tactic check and its tests.
#pragma once

#include <span>
#include <string_view>

#include "motor/analise.hpp"

namespace motor::frases {

// One tactic: finding code (also its message name; the table of codes gives its gravity) and
// phrases in the order tried.
struct Tatica {
  CodigoDeSinal codigo;
  std::span<const std::string_view> frases;
};

// The eleven tactics in the order their findings are made.
[[nodiscard]] std::span<const Tatica> taticas() noexcept;

// Phrases that tell the reader not to pass a code on.
[[nodiscard]] std::span<const std::string_view> nao_compartilhe() noexcept;

}  // namespace motor::frases
