// The byte-wise and word-wise scans of large texts against plain character-by-character versions
// of the same rules, over generated texts that mix ASCII, runs of whitespace, digits and
// separators, accented letters, emoji, non-ASCII spaces and invalid bytes.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "motor/boleto.hpp"
#include "motor/normal.hpp"
#include "motor/texto.hpp"
#include "motor/utf8.hpp"

namespace motor {
namespace {

std::string texto_gerado(std::mt19937& gerador) {
  static constexpr std::string_view pedacos[] = {
      "a",          "Z",           "q",       "M",      " ",      "  ",       "\t",
      "\n",         "\r\n",        "\v\f",    "`",      "'",      "0",        "1",
      "9",          "12345",       "-",       ".",      ". ",     "- .",      "\u00C7",
      "\u00E3",     "\u00C9",      "\u00A0",  "\u2003", "\u0085", "\u0130",   "\u03A3",
      "\U0001F44D", "\u2013",      "\u201C",  "\xFF",   "\xC3",   "\xE2\x80", "\xED\xA0\x80",
      "www.",       "site.com.br", "http://", ":",      "@",
  };
  std::uniform_int_distribution<std::size_t> qual(0, std::size(pedacos) - 1);
  std::uniform_int_distribution<int> quantos(0, 120);
  std::string texto;
  for (int i = quantos(gerador); i > 0; --i) texto += pedacos[qual(gerador)];
  return texto;
}

// A run of 47 or 48 digits, separators as the line rule allows, at a random place.
std::string com_linha(std::mt19937& gerador, std::string texto) {
  std::uniform_int_distribution<int> digitos(46, 49);
  std::uniform_int_distribution<int> sorteio(0, 9);
  std::string linha;
  for (int i = digitos(gerador); i > 0; --i) {
    linha.push_back(static_cast<char>('0' + sorteio(gerador)));
    if (sorteio(gerador) == 0) linha += sorteio(gerador) < 5 ? " " : ". ";
  }
  std::uniform_int_distribution<std::size_t> onde(0, texto.size());
  return texto.insert(onde(gerador), linha);
}

// Character by character, each character decoded: the rule as it reads.
std::optional<std::string> linha_por_caracteres(std::string_view texto) {
  std::string run;
  std::size_t digitos = 0;
  int separadores = 0;
  for (std::size_t pos = 0; pos <= texto.size();) {
    char32_t cp = U'\0';
    if (pos < texto.size()) {
      const auto d = utf8::decodificar(texto, pos);
      cp = d.cp;
      pos += d.bytes;
    } else {
      ++pos;
    }
    if (cp >= U'0' && cp <= U'9') {
      if (++digitos <= 48) run.push_back(static_cast<char>(cp));
      separadores = 0;
    } else if ((cp == U' ' || cp == U'-' || cp == U'.') && digitos > 0 && separadores < 2) {
      ++separadores;
    } else {
      if (digitos == 47 || digitos == 48) return run;
      run.clear();
      digitos = 0;
      separadores = 0;
    }
  }
  return std::nullopt;
}

// One character at a time: ASCII by the rule, any other character through `normalizar` on its
// own (too short for any word-at-a-time path), whitespace runs collapsed here.
std::string normal_por_caracteres(std::string_view texto) {
  std::string saida;
  bool em_espaco = false;
  for (std::size_t pos = 0; pos < texto.size();) {
    const auto d = utf8::decodificar(texto, pos);
    std::string forma;
    if (d.cp < 0x80) {
      const char c = static_cast<char>(d.cp);
      const bool branco = c == ' ' || (c >= 0x09 && c <= 0x0D);
      forma = branco ? " " : c == '`' ? "'" : std::string(1, c >= 'A' && c <= 'Z' ? c + 32 : c);
    } else {
      forma = normalizar(texto.substr(pos, d.bytes));
    }
    pos += d.bytes;
    if (forma == " ") {
      if (!em_espaco) saida += ' ';
      em_espaco = true;
    } else {
      saida += forma;
      em_espaco = false;
    }
  }
  return saida;
}

TEST(CaminhosRapidos, LinhaDigitavelConcordaComALeituraPorCaracteres) {
  std::mt19937 gerador(11);
  int achadas = 0;
  for (int i = 0; i < 4000; ++i) {
    std::string texto = texto_gerado(gerador);
    if (i % 2 == 0) texto = com_linha(gerador, std::move(texto));
    SCOPED_TRACE(texto);
    const auto esperada = linha_por_caracteres(texto);
    achadas += esperada.has_value();
    ASSERT_EQ(achar_linha_digitavel(texto), esperada);
  }
  EXPECT_GT(achadas, 100);  // the generator does make lines
}

TEST(CaminhosRapidos, NormalizarConcordaComALeituraPorCaracteres) {
  std::mt19937 gerador(13);
  for (int i = 0; i < 4000; ++i) {
    const std::string texto = texto_gerado(gerador);
    SCOPED_TRACE(texto);
    ASSERT_EQ(normalizar(texto), normal_por_caracteres(texto));
  }
}

TEST(CaminhosRapidos, NormalizarEmTodoAlinhamento) {
  // Every ASCII byte, at each of the eight places of a word, after and before plain letters.
  for (int b = 0; b < 0x80; ++b) {
    for (std::size_t antes = 0; antes < 8; ++antes) {
      for (const bool espaco_antes : {false, true}) {
        std::string texto(antes, 'x');
        if (espaco_antes && antes > 0) texto.back() = ' ';
        texto.push_back(static_cast<char>(b));
        texto.append(" yY `\t\t z");
        SCOPED_TRACE(testing::Message() << b << " at " << antes);
        ASSERT_EQ(normalizar(texto), normal_por_caracteres(texto));
      }
    }
  }
}

TEST(CaminhosRapidos, LinksEmTodoAlinhamento) {
  for (std::size_t antes = 0; antes < 20; ++antes) {
    const std::string texto =
        std::string(antes, 'x') + " veja site.com.br e http://exemplo e a:b c.d fim";
    SCOPED_TRACE(antes);
    EXPECT_EQ(achar_links_no_texto(texto),
              (std::vector<std::string>{"site.com.br", "http://exemplo"}));
  }
}

}  // namespace
}  // namespace motor
