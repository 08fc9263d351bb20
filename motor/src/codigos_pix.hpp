// The PIX copy-and-paste codes quoted in a text: where each one stands, so that a message's check
// and an e-mail body's reading take each code as one item and read no link, phone number or
// boleto line inside it.
//
// A whole code is a span from a "000201" whose fields read and whose CRC field matches. An altered
// one is a span that reads as a code all the same: the format field, at most a few short fields,
// then a merchant account template (identifiers 26 to 51) whose first sub-field is the PIX domain
// "br.gov.bcb.pix" in any case; it ends at the CRC field its fields lead to or, when a hand edit
// broke their lengths, at the first "6304" and four hexadecimal digits that close a word. Other
// numbers holding "000201" and "6304" (orders, boleto lines, phones) are no code.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace motor {

// The codes of `texto` in text order, none overlapping: the whole ones first, then the altered
// ones in what lies between them. Each views `texto`.
[[nodiscard]] std::vector<std::string_view> codigos_pix_no_texto(std::string_view texto);

// Where the code that `texto` starts with ends (whole, or reading as a code), or none when no
// such code starts there.
[[nodiscard]] std::optional<std::size_t> fim_do_codigo_no_inicio(std::string_view texto);

// The text before, between and after `codigos` (views of `texto`, in order).
[[nodiscard]] std::vector<std::string_view> fora_dos_codigos(
    std::string_view texto, const std::vector<std::string_view>& codigos);

// The first `limite` distinct links of `partes`, in order, as `achar_links_no_texto` finds them in
// each.
[[nodiscard]] std::vector<std::string> links_das_partes(const std::vector<std::string_view>& partes,
                                                        std::size_t limite);

}  // namespace motor
