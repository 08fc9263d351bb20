// Start-up's two first steps: the raw language text (the environment variable, else the user's
// first preferred language from the locale variables) and the configuration folder. Neither
// reads a file, creates a folder or can fail. Also the name under which one instance runs.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace app {

// MARLOWEN_KORVANE_IDIOMA when it is valid UTF-8 and not blank (untrimmed); else the first
// entry of LANGUAGE, else LC_ALL, LC_MESSAGES or LANG, without ".codeset" and "@modifier";
// "C" and "POSIX" name no language. The empty text when there is none.
[[nodiscard]] std::string idioma_preferido();

// The first of APPDATA, XDG_CONFIG_HOME and HOME (+ ".config") that is set, even empty, else
// "."; then "Marlowen System/Marlowen Korvane". Taken as it is: not made absolute or checked.
[[nodiscard]] std::filesystem::path pasta_de_configuracao();

// The name that lets one instance run per configuration folder: `identificador`, ".p" and 16
// hexadecimal digits of a hash of the folder made absolute. Launches with other folders (a
// test's own home, another account) run side by side.
[[nodiscard]] std::string nome_da_instancia(std::string_view identificador,
                                            const std::filesystem::path& pasta);

}  // namespace app
