// The program's settings: the product's web address and version (fixed when it is built) and
// the address of the domain-age service (MARLOWEN_KORVANE_RDAP, so tests can point it at a
// local server).
#pragma once

#include <string>
#include <string_view>

namespace app {

// The product's site: an "https://" address without a path.
[[nodiscard]] std::string_view url_do_produto();

[[nodiscard]] std::string_view versao();

// MARLOWEN_KORVANE_RDAP when set and not empty, else "https://rdap.org".
[[nodiscard]] std::string endereco_rdap();

}  // namespace app
