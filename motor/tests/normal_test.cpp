// Normalisation of texts (whole and piece by piece) and whole-word search of table terms.
#include "motor/normal.hpp"

#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "motor/utf8.hpp"
#include "normalizador.hpp"

namespace motor {
namespace {

TEST(Normalizar, TabelaDeCasos) {
  // Two rows depend on how literals are written. The one with a NUL gives its length, as the text
  // would otherwise end there. "\xFF" is kept apart from the "A" after it, which would be read as
  // another hex digit.
  struct Caso {
    std::string_view entrada;
    std::string_view esperado;
  } casos[] = {
      {"", ""},
      {"  A\u00C7\u00C3O\u00A0\u00A0Urgente!\t\n", " acao urgente! "},
      {"\u201COl\u00E1\u201D \u2013 \u2018teste\u2019 \u00B4x `y", "\"ola\" - 'teste' 'x 'y"},
      {"\u2014\u2012\u2015\u201A\u201B\u201E\u201F", "-\u2012\u2015\u201A\u201B\u201E\u201F"},
      {"\u00C6r\u00F8 \u00FF", "\u00E6r\u00F8 \u00FF"},
      {"\u00D8\u00DD\u0178\u0152\u00D0\u00DF", "\u00F8\u00FD\u00FF\u0153\u00F0\u00DF"},
      {"e\u0301", "e\u0301"},
      {"\u0130", "i\u0307"},
      {"\u03A3\u039F\u03A3", "\u03C3\u03BF\u03C3"},
      {"\u00C0\u00C1\u00C2\u00C3\u00C4\u00C5\u00C7\u00C8\u00C9\u00CA\u00CB", "aaaaaaceeee"},
      {"\u00CC\u00CD\u00CE\u00CF\u00D1\u00D2\u00D3\u00D4\u00D5\u00D6\u00D9\u00DA\u00DB\u00DC",
       "iiiinooooouuuu"},
      {"\u00E0\u00E1\u00E2\u00E3\u00E4\u00E5\u00E7\u00F1\u00FC", "aaaaaacnu"},
      {"a\u0085\u1680\u2000\u200A\u2028\u2029\u202F\u205F\u3000b", "a b"},
      {"a\u200Bb", "a\u200Bb"},  // zero width space is not White_Space
      {"\r\n\v\f", " "},
      {"\u0420\u0423\u0421\u0421\u041A\u0418\u0419", "\u0440\u0443\u0441\u0441\u043A\u0438\u0439"},
      {"\U0001F600 OK", "\U0001F600 ok"},
      {"\U00010400", "\U00010428"},  // Deseret: a mapping outside the two-byte table
      {"\xFF"
       "A\xC3",
       "\uFFFD"
       "a\uFFFD"},
      {"\xE2\x80", "\uFFFD\uFFFD"},
      {std::string_view("A\0B", 3), std::string_view("a\0b", 3)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.entrada);
    EXPECT_EQ(normalizar(c.entrada), c.esperado);
  }
}

// Every character against the plain definition: ICU's full lower-case mapping of the character
// alone, the folding table, and White_Space as one space.
TEST(Normalizar, CadaCaractereComoODaDefinicao) {
  // Receives characters already in lower case, so it lists no capitals: U+00C7 arrives as U+00E7
  // and gives "c". The gaps between the ranges are deliberate cases too, such as U+00E6 and
  // U+00F8, which stay as they are.
  auto dobrar = [](UChar32 c) -> UChar32 {
    if (c >= 0xE0 && c <= 0xE5) return 'a';
    if (c == 0xE7) return 'c';
    if (c >= 0xE8 && c <= 0xEB) return 'e';
    if (c >= 0xEC && c <= 0xEF) return 'i';
    if (c == 0xF1) return 'n';
    if (c >= 0xF2 && c <= 0xF6) return 'o';
    if (c >= 0xF9 && c <= 0xFC) return 'u';
    if (c == 0x2013 || c == 0x2014) return '-';
    if (c == 0x2018 || c == 0x2019 || c == 0x60 || c == 0xB4) return '\'';
    if (c == 0x201C || c == 0x201D) return '"';
    return c;
  };
  for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
    // Surrogates are not characters and have no valid UTF-8 form.
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    UChar origem[2];
    int32_t n = 0;
    // The macro checks no bounds. Two units are enough, as no code point needs more than a
    // surrogate pair.
    U16_APPEND_UNSAFE(origem, n, c);
    UChar baixas[8];
    UErrorCode erro = U_ZERO_ERROR;
    // The empty locale selects ICU's root rules, so the result does not depend on the machine's
    // language; under Turkish rules "I" would lose its dot. A mapping too long for the buffer
    // would set an error and fail the assertion below.
    const int32_t m = u_strToLower(baixas, 8, origem, n, "", &erro);
    ASSERT_TRUE(U_SUCCESS(erro));
    std::string esperado;
    // `U16_NEXT` advances `i` itself, by one or two units. The loop is needed because one
    // character can become several: U+0130 gives "i" and U+0307.
    for (int32_t i = 0; i < m;) {
      UChar32 b;
      U16_NEXT(baixas, i, m, b);
      if (u_hasBinaryProperty(b, UCHAR_WHITE_SPACE)) {
        if (esperado.empty() || esperado.back() != ' ') esperado += ' ';
        continue;
      }
      // Folding comes after lower-casing, since the table knows only small letters.
      b = dobrar(b);
      char bytes[4];
      int32_t k = 0;
      U8_APPEND_UNSAFE(bytes, k, b);
      esperado.append(bytes, static_cast<std::size_t>(k));
    }
    std::string entrada;
    {
      char bytes[4];
      int32_t k = 0;
      U8_APPEND_UNSAFE(bytes, k, c);
      entrada.assign(bytes, static_cast<std::size_t>(k));
    }
    // An assertion, so that a general mistake stops at the first character, shown in hexadecimal,
    // instead of reporting over a million failures.
    ASSERT_EQ(normalizar(entrada), esperado) << std::hex << c;
  }
}

// Texts that grow while normalised (invalid bytes become three-byte U+FFFD) and long runs.
TEST(Normalizar, TextosQueCrescem) {
  // Each invalid byte becomes three, so 1000 bytes give 3000 and an output sized from the input
  // would be too small. The second check adds plain text after the growth, to see that it still
  // lands in the right place.
  const std::string invalidos(1000, '\xFF');
  std::string esperado;
  for (int i = 0; i < 1000; ++i) esperado += "\uFFFD";
  EXPECT_EQ(normalizar(invalidos), esperado);
  EXPECT_EQ(normalizar(invalidos + "ABC  D"), esperado + "abc d");
  // Each pair grows from three bytes to four: U+0130 goes from two to three, and "A" stays at one.
  std::string i_com_ponto;
  for (int i = 0; i < 500; ++i) i_com_ponto += "\u0130A";
  std::string i_esperado;
  for (int i = 0; i < 500; ++i) i_esperado += "i\u0307a";
  EXPECT_EQ(normalizar(i_com_ponto), i_esperado);
  EXPECT_EQ(normalizar(std::string(100000, 'X') + "\t\t"), std::string(100000, 'x') + " ");
}

// Normalised a piece at a time, cut where `corte_entre_caracteres` says, a text gives what it
// gives whole: white-space runs, characters and invalid bytes across the cuts included.
TEST(Normalizador, AosPedacosComoInteiro) {
  // The broken sequences matter most beside their neighbours: "\xc3" followed by "\x80" forms a
  // valid letter that folds to "a", while either alone is an invalid byte. U+023A is here because
  // its small form takes three bytes instead of two.
  const std::string_view pecas[] = {" ",      "  ",         "\t",         "\u00a0",   "\u3000",
                                    "a",      "B",          "\u00c9",     "\u0130",   "\u023a",
                                    "\u1c90", "\uff21",     "\x80",       "\xe2\x82", "\xf0\x9f",
                                    "\xff",   "\U0001F600", "\U00010400", "\xc3",     "xyz"};
  // The fixed seed repeats the same texts on every run with the same library, so a failure can be
  // reproduced.
  std::mt19937 gerador(7);
  std::uniform_int_distribution<std::size_t> qual(0, std::size(pecas) - 1);
  std::uniform_int_distribution<int> quantas(0, 60);
  for (int n = 0; n < 3000; ++n) {
    std::string texto;
    for (int i = quantas(gerador); i > 0; --i) texto += pecas[qual(gerador)];
    SCOPED_TRACE(texto);
    std::uniform_int_distribution<std::size_t> passo(1, 9);
    std::string aos_pedacos;
    // A new object for each text, given all its pieces in order, so that nothing passes from one
    // text to the next.
    Normalizador normalizador;
    for (std::size_t pos = 0; pos < texto.size();) {
      std::size_t fim = corte_entre_caracteres(texto, pos + passo(gerador));
      // A step that ends inside the next character is moved back to `pos`: one byte into U+3000,
      // for example. The loop would then never advance, so the rest of the text goes in as one
      // piece.
      if (fim <= pos) fim = texto.size();
      ASSERT_LE(fim, texto.size());
      normalizador.acrescentar(std::string_view(texto).substr(pos, fim - pos), aos_pedacos);
      pos = fim;
    }
    ASSERT_EQ(aos_pedacos, normalizar(texto));
  }
}

TEST(Normalizador, CorteEntreCaracteres) {
  // Decoding from the start passes through every cut it gives.
  const std::string texto =
      "a\u00e9\xe2\x82\x80\x80\x80\x80\x80\xf0\x9f\x98\x80"
      "b\xe2\x82\xac";
  // The valid cuts: the start, and the end of each character or invalid sequence as the decoder
  // takes them, which includes the end of the text.
  std::vector<std::size_t> fronteiras{0};
  for (std::size_t pos = 0; pos < texto.size();) {
    pos += utf8::decodificar(texto, pos).bytes;
    fronteiras.push_back(pos);
  }
  // Goes two positions past the end, where the cut must be limited to the size of the text.
  for (std::size_t pos = 0; pos <= texto.size() + 2; ++pos) {
    SCOPED_TRACE(pos);
    const std::size_t corte = corte_entre_caracteres(texto, pos);
    EXPECT_LE(corte, std::min(pos, texto.size()));
    EXPECT_NE(std::find(fronteiras.begin(), fronteiras.end(), corte), fronteiras.end());
    // The cut may move back at most four bytes, the longest UTF-8 character. It is written as a
    // sum because subtracting 4 from a small unsigned position would wrap around.
    EXPECT_GE(corte + 4, std::min(pos, texto.size()));
  }
}

TEST(ContemTermo, TabelaDeCasos) {
  struct Caso {
    std::string_view texto;
    // A final "*" lets the word continue after the term, but its start must still be at a word
    // boundary: "transferencia*" is not found in "retransferencias". An empty term or a lone "*"
    // finds nothing.
    std::string_view termo;
    bool achou;
    std::size_t posicao;
  } casos[] = {
      {"pague agora", "pague", true, 0},
      {"pagueagora", "pague", false, 0},
      {"repague agora", "pague", false, 0},
      {"agora pague", "pague", true, 6},
      {"transferencias", "transferencia", false, 0},
      {"transferencias", "transferencia*", true, 0},
      {"retransferencias", "transferencia*", false, 0},
      {"apix pix", "pix", true, 5},
      {"sera bloqueado hoje", "sera bloquead*", true, 0},
      {"sera bloqueado hoje", "*", false, 0},
      {"sera bloqueado hoje", "", false, 0},
      {"", "pix", false, 0},
      {"pix\u00E9", "pix", false, 0},
      {"\u00E9pix", "pix", false, 0},
      {"\u00E9pix pix", "pix", true, 6},
      {"salario de r$1.500", "salario de r$", false, 0},
      {"salario de r$ 1.500", "salario de r$", true, 0},
      {"salario de r$", "salario de r$", true, 0},
      {"pix2 pix", "pix", true, 5},
      {"pix\u00B2", "pix", false, 0},  // superscript two is numeric
      {"\u0661pix", "pix", false, 0},  // Arabic-Indic digit
      {"\u2167pix", "pix", false, 0},  // Roman numeral: Nl
      {"pix-pix", "pix", true, 0},
      {"x/pix/", "pix", true, 2},
      {"$pix$", "pix", true, 1},
      {"@pix", "pix", true, 1},
      {"'pix'", "pix", true, 1},
      {"\U0001F600pix\U0001F600", "pix", true, 4},
      {"\xFFpix", "pix", true, 1},  // an invalid byte is no letter
      {"aaa", "aa", false, 0},
      {"aaa aa", "aa", true, 4},
      {"pix pix", "pix*", true, 0},
      {"xpixel pixel", "pix*", true, 7},
      {"n\u00E3o conte", "o conte", false, 0},  // the "o" after a two-byte letter
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.texto) + " / " + std::string(c.termo));
    const Achado a = contem_termo(c.texto, c.termo);
    EXPECT_EQ(a.achou, c.achou);
    if (c.achou) {
      EXPECT_EQ(a.posicao, c.posicao);
    }
  }
}

TEST(ContemTermo, SobreTextoNormalizado) {
  const std::string texto = normalizar("Seu CPF será BLOQUEADO em até 24h!");
  // The position refers to the normalised text: "seu cpf sera bloqueado " has 23 bytes, one fewer
  // than in the original, where the accented "a" takes two.
  EXPECT_EQ(contem_termo(texto, "em ate 24h"), (Achado{true, 23}));
  EXPECT_TRUE(contem_termo(texto, "sera bloquead*"));
  // Without the "*", the "o" that follows "bloquead" keeps it from being a whole word.
  EXPECT_FALSE(contem_termo(texto, "bloquead"));
}

}  // namespace
}  // namespace motor
