// The HTML report: one self-contained, printable document of a result in the current language
// (inline stylesheet; no script, image, link or web font).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "motor/analise.hpp"
#include "motor/texto_comum.hpp"

namespace motor {

// The document for `analise`, dated `dia` (a day number).
[[nodiscard]] std::string relatorio_html(const Analise& analise, std::int64_t dia);

}  // namespace motor
