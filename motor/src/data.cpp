// The system clock as day numbers and Unix seconds.
#include "motor/data.hpp"

#include <chrono>

namespace motor {

std::int64_t agora_em_segundos() noexcept {
  const auto s = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
  return s < 0 ? 0 : static_cast<std::int64_t>(s);
}

std::int64_t hoje() noexcept { return agora_em_segundos() / 86400; }

}  // namespace motor
