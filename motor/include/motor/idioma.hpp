// Messages and languages: the nine message bundles, the process's current language, the lookup
// with its fallback (locale, then pt-BR, then the id itself) and the two language-dependent
// formats, money and dates.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace motor {

// The nine locale codes, pt-BR first: the reference and the fallback of every lookup.
inline constexpr std::string_view codigos_de_idioma[] = {"pt-BR", "pt-PT", "en", "es", "fr",
                                                         "de",    "it",    "ja", "ar"};

// A named message argument: a text or a number (numbers drive the plural selector).
struct Argumento {
  std::string_view nome;
  std::variant<std::string, double> valor;
};
using Argumentos = std::span<const Argumento>;

// Text of message `id` in locale `codigo`, formatted with `args`. Never fails.
[[nodiscard]] std::string traduzir(std::string_view codigo, std::string_view id,
                                   Argumentos args = {});
[[nodiscard]] inline std::string traduzir(std::string_view codigo, std::string_view id,
                                          std::initializer_list<Argumento> args) {
  return traduzir(codigo, id, Argumentos(args.begin(), args.size()));
}

// `traduzir` in the current language, read anew for each call.
[[nodiscard]] std::string traduzir_atual(std::string_view id, Argumentos args = {});
[[nodiscard]] inline std::string traduzir_atual(std::string_view id,
                                                std::initializer_list<Argumento> args) {
  return traduzir_atual(id, Argumentos(args.begin(), args.size()));
}

// The current locale code: always one of `codigos_de_idioma`.
[[nodiscard]] std::string_view idioma_atual();

// Maps any language tag (system, environment, page) to one of the nine codes.
[[nodiscard]] std::string_view escolher_idioma(std::string_view etiqueta);

// Chooses with `escolher_idioma`, stores the result as the current language and returns it.
std::string_view mudar_idioma(std::string_view etiqueta);

// "R$ " and the amount with the locale's separators, rounded to cents.
[[nodiscard]] std::string formatar_valor(std::string_view codigo, double reais);

// A day number (days since 1970-01-01) as a date in the locale's order.
[[nodiscard]] std::string formatar_data(std::string_view codigo, std::int64_t dia);

}  // namespace motor
