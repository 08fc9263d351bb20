// Text normalisation and term matching: the one form in which texts meet the engine's tables.
#include "motor/normal.hpp"

#include <array>
#include <cstdint>

#include "motor/utf8.hpp"
#include "unicode.hpp"

namespace motor {
namespace {

// The folding applied to each character after lower-casing.
constexpr char32_t dobrar(char32_t cp) noexcept {
  if (cp >= 0xE0 && cp <= 0xE5) return U'a';
  if (cp == 0xE7) return U'c';
  if (cp >= 0xE8 && cp <= 0xEB) return U'e';
  if (cp >= 0xEC && cp <= 0xEF) return U'i';
  if (cp == 0xF1) return U'n';
  if (cp >= 0xF2 && cp <= 0xF6) return U'o';
  if (cp >= 0xF9 && cp <= 0xFC) return U'u';
  if (cp == 0x2013 || cp == 0x2014) return U'-';
  if (cp == 0x2018 || cp == 0x2019 || cp == 0x60 || cp == 0xB4) return U'\'';
  if (cp == 0x201C || cp == 0x201D) return U'"';
  return cp;
}

// What one input character becomes: its folded lower-case form, or a whitespace mark.
struct Forma {
  std::array<char, 7> bytes{};
  std::uint8_t tamanho = 0;
  bool espaco = false;
};

Forma calcular_forma(char32_t cp) {
  Forma f;
  if (unicode::e_espaco_branco(cp)) {
    f.espaco = true;
    return f;
  }
  std::array<char32_t, 3> baixas;
  const std::size_t n = unicode::minusculas(cp, baixas);
  std::string saida;
  for (std::size_t i = 0; i < n; ++i) {
    // A lower-case mapping never yields whitespace, but stay exact if it ever did.
    if (unicode::e_espaco_branco(baixas[i])) {
      saida.push_back(' ');
    } else {
      utf8::acrescentar(saida, dobrar(baixas[i]));
    }
  }
  if (saida.size() > f.bytes.size()) {
    saida.clear();
    utf8::acrescentar(saida, cp);
  }
  for (std::size_t i = 0; i < saida.size(); ++i) f.bytes[i] = saida[i];
  f.tamanho = static_cast<std::uint8_t>(saida.size());
  return f;
}

// The two-byte range covers Latin-1, Latin Extended, Greek, Cyrillic and Hebrew: worth a table.
constexpr char32_t limite_da_tabela = 0x800;

const std::array<Forma, limite_da_tabela>& formas() {
  static const auto tabela = [] {
    std::array<Forma, limite_da_tabela> t{};
    for (char32_t cp = 0; cp < limite_da_tabela; ++cp) t[cp] = calcular_forma(cp);
    return t;
  }();
  return tabela;
}

constexpr bool e_espaco_ascii(unsigned char b) noexcept {
  return b == ' ' || (b >= 0x09 && b <= 0x0D);
}

// The character that ends at byte `p` (p > 0); U+FFFD when the bytes there are not one.
char32_t anterior(std::string_view s, std::size_t p) noexcept {
  std::size_t inicio = p - 1;
  for (int k = 0; k < 3 && inicio > 0 && !utf8::e_inicio(s, inicio); ++k) --inicio;
  const auto d = utf8::decodificar(s, inicio);
  return inicio + d.bytes == p ? d.cp : utf8::substituto;
}

bool alfanumerico(char32_t cp) noexcept {
  if (cp < 0x80) {
    return (cp >= U'a' && cp <= U'z') || (cp >= U'A' && cp <= U'Z') || (cp >= U'0' && cp <= U'9');
  }
  return unicode::e_alfanumerico(cp);
}

}  // namespace

std::string normalizar(std::string_view texto) {
  const auto& tabela = formas();
  std::string saida;
  saida.reserve(texto.size() + 8);
  bool em_espaco = false;
  auto espaco = [&] {
    if (!em_espaco) saida.push_back(' ');
    em_espaco = true;
  };
  for (std::size_t pos = 0; pos < texto.size();) {
    const auto b = static_cast<unsigned char>(texto[pos]);
    if (b < 0x80) {
      ++pos;
      if (e_espaco_ascii(b)) {
        espaco();
        continue;
      }
      em_espaco = false;
      if (b >= 'A' && b <= 'Z') {
        saida.push_back(static_cast<char>(b + 32));
      } else {
        saida.push_back(b == '`' ? '\'' : static_cast<char>(b));
      }
      continue;
    }
    const auto d = utf8::decodificar(texto, pos);
    pos += d.bytes;
    if (d.cp < limite_da_tabela) {
      const Forma& f = tabela[d.cp];
      if (f.espaco) {
        espaco();
      } else {
        em_espaco = false;
        saida.append(f.bytes.data(), f.tamanho);
      }
      continue;
    }
    if (unicode::e_espaco_branco(d.cp)) {
      espaco();
      continue;
    }
    std::array<char32_t, 3> baixas;
    const std::size_t n = unicode::minusculas(d.cp, baixas);
    for (std::size_t i = 0; i < n; ++i) {
      if (unicode::e_espaco_branco(baixas[i])) {
        espaco();
      } else {
        em_espaco = false;
        utf8::acrescentar(saida, dobrar(baixas[i]));
      }
    }
  }
  return saida;
}

Achado contem_termo(std::string_view texto, std::string_view termo) noexcept {
  const bool prefixo = !termo.empty() && termo.back() == '*';
  if (prefixo) termo.remove_suffix(1);
  if (termo.empty()) return {};
  for (std::size_t inicio = 0;;) {
    const std::size_t p = texto.find(termo, inicio);
    if (p == std::string_view::npos) return {};
    const bool comeco_livre = p == 0 || !alfanumerico(anterior(texto, p));
    const std::size_t fim = p + termo.size();
    const bool fim_livre =
        prefixo || fim == texto.size() || !alfanumerico(utf8::decodificar(texto, fim).cp);
    if (comeco_livre && fim_livre) return {true, p};
    inicio = p + utf8::decodificar(texto, p).bytes;
  }
}

}  // namespace motor
