// Unicode character properties, from ICU. The rest of the engine works on UTF-8 and asks here.
#pragma once

#include <cstddef>
#include <span>

namespace motor::unicode {

// The Unicode White_Space property, from ICU.
[[nodiscard]] bool e_espaco_branco_fora_do_ascii(char32_t cp) noexcept;

// The Unicode White_Space property. Outside U+1680 to U+3000, where most of any text lies, its
// few characters are known by heart and ICU is not asked (a test holds this to ICU).
[[nodiscard]] inline bool e_espaco_branco(char32_t cp) noexcept {
  if (cp < 0x1680) return cp == U' ' || (cp >= 0x09 && cp <= 0x0D) || cp == 0x85 || cp == 0xA0;
  if (cp > 0x3000) return false;
  return e_espaco_branco_fora_do_ascii(cp);
}

// Alphabetic, or numeric (general category Nd, Nl or No): a character that continues a word.
[[nodiscard]] bool e_alfanumerico(char32_t cp) noexcept;

// The Default_Ignorable_Code_Point property: characters shown as nothing (soft hyphen, zero-width
// characters, variation selectors).
[[nodiscard]] bool e_ignoravel(char32_t cp) noexcept;

// Whether the lower-case mapping of `cp` differs from `cp` (cheap: no mapping is built).
[[nodiscard]] bool muda_em_minusculas(char32_t cp) noexcept;

// The full lower-case mapping of `cp` on its own, without context or locale rules (root locale):
// writes the resulting characters to `saida` and returns how many (1 to 3; `cp` itself when it
// has no mapping).
[[nodiscard]] std::size_t minusculas(char32_t cp, std::span<char32_t, 3> saida) noexcept;

}  // namespace motor::unicode

#include <optional>
#include <string>
#include <string_view>

namespace motor::unicode {

// UTS 46 to-ASCII as the URL Standard's "domain to ASCII" asks: non-transitional, CheckBidi and
// CheckJoiners on, CheckHyphens and VerifyDnsLength off, STD3 rules off. Nullopt on an error.
[[nodiscard]] std::optional<std::string> dominio_para_ascii(std::string_view dominio);

// UTS 46 to-Unicode (punycode labels decoded); always gives a text, errors are ignored. An ASCII
// label that begins with "xn--" but does not decode stays as written, lower-cased.
[[nodiscard]] std::string dominio_para_unicode(std::string_view dominio);

}  // namespace motor::unicode
