// The program's settings fixed when it is built: the product's web address and the version.
// (The domain-age service's address is the engine's own setting, MARLOWEN_KORVANE_RDAP.)
#pragma once

#include <string_view>

namespace app {

// The product's site: an "https://" address without a path.
[[nodiscard]] std::string_view url_do_produto();

[[nodiscard]] std::string_view versao();

}  // namespace app
