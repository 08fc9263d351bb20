// How the program ends on a fault it cannot go on from (a broken built-in table, a failed
// start-up): one line on standard error, then exit status 101. Written once here, at the lowest
// layer, so the engine and the program stop alike. Running out of memory is not one of these:
// that ends the process at once.
#pragma once

#include <string_view>

namespace motor {

inline constexpr int status_de_parada = 101;

// Writes `linha` and a line break to standard error, whole: for a report that comes before a
// stop made elsewhere.
void relatar(std::string_view linha) noexcept;

// relatar(mensagem), then exit with status_de_parada. Whoever has no standard error stream
// loses the line and stops all the same.
[[noreturn]] void parar(std::string_view mensagem) noexcept;

}  // namespace motor
