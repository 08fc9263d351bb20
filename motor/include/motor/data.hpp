// Day numbers: whole days since 1970-01-01 in the proleptic Gregorian calendar.
#pragma once

#include <cstdint>

namespace motor {

// The day number of the civil date ano-mes-dia; a day past the end of its month runs on into
// the next month. The caller passes a month from 1 to 12 and a day from 1 to 31.
[[nodiscard]] constexpr std::int64_t dias_desde_1970(std::int64_t ano, std::uint32_t mes,
                                                     std::uint32_t dia) noexcept {
  const std::int64_t y = mes < 3 ? ano - 1 : ano;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t mp = mes < 3 ? mes + 9 : mes - 3;
  const std::int64_t doy = (153 * mp + 2) / 5 + dia;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719469;
}

// Today in UTC from the system clock; 0 when the clock is before 1970.
[[nodiscard]] std::int64_t hoje() noexcept;

// The system clock in Unix seconds; 0 when it is before 1970.
[[nodiscard]] std::int64_t agora_em_segundos() noexcept;

}  // namespace motor
