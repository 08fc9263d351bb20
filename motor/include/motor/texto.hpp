// Free text: the scam tactics of a text and the check of whatever the user pasted.
//
// `taticas` reads a text for the phrases of eleven scam tactics, gives one finding per tactic
// (with an excerpt of the normalised text around the phrase that counted), adds the findings of
// the known scam scripts and collects their advice in the current language.
//
// `conferir_texto` guesses what was pasted (PIX code, boleto line, PIX key, link, or a message)
// and runs the matching check; a message gets its tactics, its first 20 links, foreign phone
// numbers, the PIX codes it quotes (the first ten checked, each on its own) and a boleto line
// inside it. A code followed by more than white space is a message that quotes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "motor/analise.hpp"

namespace motor {

// Findings in the order they were made and advice texts (already translated) in the order added.
struct Taticas {
  std::vector<Sinal> sinais;
  std::vector<std::string> conselhos;
};

// The tactics of `texto` as the caller has it (not normalised). Never fails.
[[nodiscard]] Taticas taticas(std::string_view texto);

// The check of a pasted text; `hoje` is today as a day number. `erro::Vazio` for a blank text.
[[nodiscard]] Resultado conferir_texto(std::string_view texto, std::int64_t hoje);

// The link-like words of `texto`, stripped of surrounding punctuation, in order of first
// appearance, without repeats. Words end at white space, at ASCII quotes and brackets, and at
// punctuation outside ASCII that no host holds: the dashes but "-", the quotes and brackets of
// every script („ “ » 「 」 （ ）), the ellipsis, the full-width and ideographic sentence marks
// (、 ， ！ ？ ：) and the like. The marks a host holds go on in a word: the full-width forms of
// "-", "/", "@" and the like; the middle dot between two "l", the katakana middle dot between kana
// or Han, the Hebrew geresh and gershayim after a Hebrew letter, and the ideographic full stops
// (。 ． ｡), which UTS 46 reads as ".", between two ASCII letters or digits.
[[nodiscard]] std::vector<std::string> achar_links_no_texto(std::string_view texto);

// The first `limite` of those links: the text is read no further than the last of them.
[[nodiscard]] std::vector<std::string> achar_links_no_texto(std::string_view texto,
                                                            std::size_t limite);

// The word of an anchor's shown text that is held against its target: the text cut as a message's
// words are at punctuation outside ASCII (leading marks skipped, then up to the next one), trimmed,
// and rid of the marks a word of running text sheds at its ends: the sentence marks at its end and
// the emphasis marks of chat messages at both. "www.itau.com.br»" and "¡www.itau.com.br!" give
// "www.itau.com.br". White space and the other ASCII marks are left to `parece_link`.
[[nodiscard]] std::string_view palavra_mostrada(std::string_view texto);

// Whether one word looks like a link: an http(s):// or www. address, a javascript: address with
// something after the scheme, a data: address with a media type or none and the "," that opens
// its data (after a media type the data may have been cut off; not so when that "," ends the word
// and the type is no page or script and carries no parameter, "Data:video/chamada,": there it
// closes a clause), a file: address whose path starts right after the colon (a slash, "%2F" or
// "%5C", or a drive letter, ".", ".." or "~" before one), or a bare host whose ending is a known
// one.
[[nodiscard]] bool parece_link(std::string_view palavra);

}  // namespace motor
