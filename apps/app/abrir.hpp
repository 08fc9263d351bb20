// Handing a saved report or the product's web page to the desktop: the checks that decide what
// may be opened, and the launch through the desktop's default handler (no shell, one URI, no
// waiting).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app {

// True when `caminho` names an existing regular file whose extension is "html" in any ASCII
// letter case (a name that is only ".html" has none).
[[nodiscard]] bool e_relatorio(std::string_view caminho);

// True when `url` parses as an absolute URL whose origin (scheme, host, port with the scheme's
// default) equals that of `produto`.
[[nodiscard]] bool mesma_origem(std::string_view url, std::string_view produto);

// The file:// URI of a path, made absolute against the current folder; nullopt when none.
[[nodiscard]] std::optional<std::string> uri_de_arquivo(std::string_view caminho);

// Starts the desktop's default handler for `uri` and returns at once: nullopt when it started,
// else the system's text of the failure.
[[nodiscard]] std::optional<std::string> abrir_com_o_sistema(const std::string& uri);

}  // namespace app
