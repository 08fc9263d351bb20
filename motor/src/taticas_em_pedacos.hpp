// The tactics of a text read `pedaco` bytes at a time: `taticas` reads 256 KiB at a time, and the
// tests and the fuzzer read with small pieces to see that the joins between pieces change nothing.
#pragma once

#include <cstddef>
#include <string_view>

#include "motor/texto.hpp"

namespace motor {

[[nodiscard]] Taticas taticas_em_pedacos(std::string_view texto, std::size_t pedaco);

}  // namespace motor
