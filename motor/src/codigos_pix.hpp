// The PIX copy-and-paste codes quoted in a text: where each one stands, so that a message's check
// and an e-mail body's reading take each code as one item and read no link, phone number or
// boleto line inside it.
//
// A whole code is a span from a "000201" whose fields read and whose CRC field matches. Any other
// code reads as one all the same: the format field, at most a few short fields, then a merchant
// account template (identifiers 26 to 51) whose first sub-field is the PIX domain
// "br.gov.bcb.pix" in any case. One changed by hand ends at the CRC field its fields lead to or,
// when the edit broke their lengths, at the first "6304" and four hexadecimal digits that close a
// word. One cut short ends where the walk of its fields stops: at the end of the text, at a line
// break, or before a character the field being read cannot hold. A code never runs on into the
// next one, nor over a line break unless its lines make a whole code or end at a CRC field that
// closes a word. Other numbers holding "000201" and "6304" (orders, boleto lines, phones) are no
// code.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace motor {

// The codes of `texto` in text order, none overlapping: the whole ones first, then the others in
// what lies between them. Each views `texto`.
[[nodiscard]] std::vector<std::string_view> codigos_pix_no_texto(std::string_view texto);

// Where the code that `texto` starts with ends (whole, changed or cut short), or none when no
// code starts there.
[[nodiscard]] std::optional<std::size_t> fim_do_codigo_no_inicio(std::string_view texto);

// The text before, between and after `codigos` (views of `texto`, in order).
[[nodiscard]] std::vector<std::string_view> fora_dos_codigos(
    std::string_view texto, const std::vector<std::string_view>& codigos);

// The first `limite` distinct links of `partes`, in order, as `achar_links_no_texto` finds them in
// each.
[[nodiscard]] std::vector<std::string> links_das_partes(const std::vector<std::string_view>& partes,
                                                        std::size_t limite);

}  // namespace motor
