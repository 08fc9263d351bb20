// Unicode character properties, from ICU. The rest of the engine works on UTF-8 and asks here.
#pragma once

#include <cstddef>
#include <span>

namespace motor::unicode {

// The Unicode White_Space property outside ASCII: from a table of the Basic Multilingual Plane
// that ICU fills once, and from ICU itself beyond.
[[nodiscard]] bool e_espaco_branco_fora_do_ascii(char32_t cp) noexcept;

// The Unicode White_Space property. ASCII, most of any text, is answered in place.
[[nodiscard]] inline bool e_espaco_branco(char32_t cp) noexcept {
  if (cp < 0x80) return cp == U' ' || (cp >= 0x09 && cp <= 0x0D);
  return e_espaco_branco_fora_do_ascii(cp);
}

// Punctuation (general category P) other than the connectors (Pc: "_" and its kin, which join
// words): dashes, opening and closing marks, initial and final quotes and the other marks.
[[nodiscard]] bool e_pontuacao(char32_t cp) noexcept;

// Whether a character is written in Hebrew; in Hiragana, Katakana or Han (Script_Extensions, so
// the prolonged sound mark and the katakana middle dot count as kana).
[[nodiscard]] bool e_hebraico(char32_t cp) noexcept;
[[nodiscard]] bool e_kana_ou_han(char32_t cp) noexcept;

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
