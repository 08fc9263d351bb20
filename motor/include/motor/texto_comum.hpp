// The small text helpers the whole engine shares; use these instead of writing a local copy.
// - ASCII case and classes, byte by byte: what schemes, hosts, header fields and file endings
//   need. Only A-Z change case; every other byte, including each byte of a character outside
//   ASCII, stays as it is, so the helpers are safe on any bytes and never change a length.
//   Case-insensitive comparisons take the expected text already in lower case.
// - Trimming the Unicode White_Space characters at both ends (`aparar`), and finding one
//   anywhere (`tem_espaco_branco`).
// - Escaping text for HTML (`escapar_html`), for the report and the e-mail reader alike.
// The byte helpers are constexpr and inline: some run in the hot loops of the text and URL
// readers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace motor {

// The byte and character helpers take `char`, a code point (`char32_t`) or a reader's `int`
// (where -1 marks the end) alike; pass one as a predicate with its type: `e_letra_ascii<char>`.

// `c` with A-Z lowered.
template <typename Caractere>
[[nodiscard]] constexpr Caractere minuscula_ascii(Caractere c) noexcept {
  return c >= Caractere('A') && c <= Caractere('Z') ? static_cast<Caractere>(c + ('a' - 'A')) : c;
}

template <typename Caractere>
[[nodiscard]] constexpr bool e_letra_ascii(Caractere c) noexcept {
  return (c >= Caractere('a') && c <= Caractere('z')) ||
         (c >= Caractere('A') && c <= Caractere('Z'));
}

template <typename Caractere>
[[nodiscard]] constexpr bool e_digito_ascii(Caractere c) noexcept {
  return c >= Caractere('0') && c <= Caractere('9');
}

template <typename Caractere>
[[nodiscard]] constexpr bool e_alfanumerico_ascii(Caractere c) noexcept {
  return e_letra_ascii(c) || e_digito_ascii(c);
}

// Lowers A-Z in place.
inline void abaixar_ascii(std::string& texto) noexcept {
  for (char& c : texto) c = minuscula_ascii(c);
}

// A copy of `texto` with A-Z lowered.
[[nodiscard]] inline std::string minusculas_ascii(std::string_view texto) {
  std::string saida(texto);
  abaixar_ascii(saida);
  return saida;
}

// Whether `texto` begins with `minusculo`, A-Z in `texto` read as a-z. Looks at the text in
// place, without a lower-case copy.
[[nodiscard]] constexpr bool comeca_sem_caixa(std::string_view texto,
                                              std::string_view minusculo) noexcept {
  if (texto.size() < minusculo.size()) return false;
  for (std::size_t i = 0; i < minusculo.size(); ++i) {
    if (minuscula_ascii(texto[i]) != minusculo[i]) return false;
  }
  return true;
}

// Whether `texto` is `minusculo`, A-Z in `texto` read as a-z.
[[nodiscard]] constexpr bool igual_sem_caixa(std::string_view texto,
                                             std::string_view minusculo) noexcept {
  return texto.size() == minusculo.size() && comeca_sem_caixa(texto, minusculo);
}

// Trims the Unicode White_Space characters at both ends. Invalid bytes are not white space.
[[nodiscard]] std::string_view aparar(std::string_view texto);

// Whether the text holds a Unicode White_Space character anywhere. Invalid bytes are not white
// space.
[[nodiscard]] bool tem_espaco_branco(std::string_view texto) noexcept;

// Appends `texto` to `saida` with "&", "<", ">" and the quotation mark escaped; the apostrophe
// stays (attributes are written between quotation marks).
inline void escapar_html_em(std::string& saida, std::string_view texto) {
  // Runs without a special character are copied at once: an e-mail body escaped here can hold
  // 50 MiB.
  for (std::size_t pos = 0; pos < texto.size();) {
    std::size_t especial = pos;
    while (especial < texto.size() && texto[especial] != '&' && texto[especial] != '<' &&
           texto[especial] != '>' && texto[especial] != '"') {
      ++especial;
    }
    saida.append(texto.substr(pos, especial - pos));
    if (especial == texto.size()) break;
    switch (texto[especial]) {
      case '&':
        saida += "&amp;";
        break;
      case '<':
        saida += "&lt;";
        break;
      case '>':
        saida += "&gt;";
        break;
      default:
        saida += "&quot;";
    }
    pos = especial + 1;
  }
}

// Escapes "&", "<", ">" and the quotation mark; the apostrophe stays.
[[nodiscard]] inline std::string escapar_html(std::string_view texto) {
  std::string saida;
  saida.reserve(texto.size());
  escapar_html_em(saida, texto);
  return saida;
}

}  // namespace motor
