// The shared text helpers: ASCII case and classes, case-insensitive comparison, trimming and
// HTML escaping.
#include "motor/texto_comum.hpp"

#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "motor/utf8.hpp"

namespace motor {
namespace {

// Usable where the hot loops need them: in constant expressions.
static_assert(minuscula_ascii('Q') == 'q');
static_assert(comeca_sem_caixa("HTTPS://x", "https://"));
static_assert(!igual_sem_caixa("com", "co"));

TEST(TextoComum, ClassesECaixaDeUmByte) {
  struct Caso {
    char c;
    char minuscula;
    bool letra, digito;
  } casos[] = {
      {'A', 'a', true, false},        {'Z', 'z', true, false},    {'a', 'a', true, false},
      {'z', 'z', true, false},        {'m', 'm', true, false},    {'@', '@', false, false},
      {'[', '[', false, false},       {'`', '`', false, false},   {'{', '{', false, false},
      {'0', '0', false, true},        {'9', '9', false, true},    {'/', '/', false, false},
      {':', ':', false, false},       {'\0', '\0', false, false}, {'\x7F', '\x7F', false, false},
      {'\xC3', '\xC3', false, false},  // a lead byte of "Ç": bytes outside ASCII stay
      {'\x87', '\x87', false, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c.c)));
    EXPECT_EQ(minuscula_ascii(c.c), c.minuscula);
    EXPECT_EQ(e_letra_ascii(c.c), c.letra);
    EXPECT_EQ(e_digito_ascii(c.c), c.digito);
    EXPECT_EQ(e_alfanumerico_ascii(c.c), c.letra || c.digito);
  }
}

TEST(TextoComum, CodigosDePontoEFimDeLeitura) {
  struct Caso {
    char32_t cp;
    char32_t minuscula;
    bool letra;
  } casos[] = {
      {U'A', U'a', true},      {U'z', U'z', true},
      {0x00C7, 0x00C7, false},  // "Ç": only ASCII changes here
      {0x0130, 0x0130, false},  // "İ"
      {0xFF21, 0xFF21, false},  // fullwidth "Ａ"
      {0x141, 0x141, false},    // 'A' + 256 is no letter
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(static_cast<std::uint32_t>(c.cp));
    EXPECT_EQ(minuscula_ascii(c.cp), c.minuscula);
    EXPECT_EQ(e_letra_ascii(c.cp), c.letra);
  }
  // A reader's end of input (-1) is neither a letter nor a digit and stays as it is.
  EXPECT_EQ(minuscula_ascii(-1), -1);
  EXPECT_FALSE(e_alfanumerico_ascii(-1));
  EXPECT_TRUE(e_digito_ascii(static_cast<int>('7')));
}

TEST(TextoComum, MinusculasAscii) {
  struct Caso {
    std::string_view entrada, esperado;
  } casos[] = {
      {"", ""},
      {"HTTP://Exemplo.COM.br/Caminho", "http://exemplo.com.br/caminho"},
      {"ÇÃO Ação", "ÇÃo ação"},  // only A-Z: the bytes of other letters are untouched
      {"İSTANBUL", "İstanbul"},
      {std::string_view("A\0B", 3), std::string_view("a\0b", 3)},
      {"\xFF\xC0Z", "\xFF\xC0z"},  // invalid UTF-8 passes through
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.entrada);
    EXPECT_EQ(minusculas_ascii(c.entrada), c.esperado);
    std::string no_lugar(c.entrada);
    abaixar_ascii(no_lugar);
    EXPECT_EQ(no_lugar, c.esperado);
  }
}

TEST(TextoComum, ComparacaoSemCaixa) {
  struct Caso {
    std::string_view texto, minusculo;
    bool comeca, igual;
  } casos[] = {
      {"", "", true, true},
      {"abc", "", true, false},
      {"", "a", false, false},
      {"WWW.exemplo.com", "www.", true, false},
      {"Https://x", "https://", true, false},
      {"http:/", "http://", false, false},  // shorter than the prefix
      {"COM", "com", true, true},
      {"COM", "co", true, false},
      {"co", "com", false, false},
      {"xN--abc", "xn--", true, false},
      {"[N", "{n", false, false},  // 0x5B is not a capital: no match by bit tricks
      {"@", "`", false, false},
      {"ÇA", "Ça", true, true},  // bytes outside ASCII must match exactly
      {"ça", "Ça", false, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.texto) + " / " + std::string(c.minusculo));
    EXPECT_EQ(comeca_sem_caixa(c.texto, c.minusculo), c.comeca);
    EXPECT_EQ(igual_sem_caixa(c.texto, c.minusculo), c.igual);
  }
}

TEST(TextoComum, Aparar) {
  struct Caso {
    std::string_view entrada, esperado;
  } casos[] = {
      {"", ""},
      {" \t\r\n\v\f", ""},
      {"  a b  ", "a b"},
      {"\u00A0\u3000texto\u2029\u0085", "texto"},
      {"\u200Bx\u200B", "\u200Bx\u200B"},  // zero width space is not White_Space
      {"\u1680\u205F\u202F", ""},
      {"a", "a"},
      {"\xC2", "\xC2"},                   // a lone lead byte is not white space
      {" \xC2\xA0\xE3\x80", "\xE3\x80"},  // a cut character at the end stays
      {"\xE3\x80\x80\xE3", "\xE3"},
      {"\x80\xC2\xA0", "\x80"},  // a stray continuation byte before a white space
      {"\xC2\xA0\x80 ", "\x80"},
      {"\xC0\xA0", "\xC0\xA0"},  // an overlong space is not a space
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.entrada);
    EXPECT_EQ(aparar(c.entrada), c.esperado);
  }
}

// Finding white space by its first bytes agrees with decoding every character.
TEST(TextoComum, TemEspacoBranco) {
  const auto decodificando = [](std::string_view t) {
    for (std::size_t pos = 0; pos < t.size();) {
      const auto d = utf8::decodificar(t, pos);
      if (u_hasBinaryProperty(static_cast<UChar32>(d.cp), UCHAR_WHITE_SPACE)) return true;
      pos += d.bytes;
    }
    return false;
  };
  const std::string_view pecas[] = {
      "a", "\u00e9", "\x80", "\xc2", "\xe2\x80", "\xe2", "\u2000", "\u2028", "\u3000", "\u00a0",
      "\u0085", "\u1680", "\u1c90", "\uffff", " ", "\t", "\x0b", "\x1c", "\u200b", "\u180e",
      "\xf0\x9f", "\U0001F600",
      // Runs long enough to be crossed eight bytes at a time, and the leads that stop that.
      "\ufffd\ufffd\ufffd", "abcdefghijk", "\u0800", "\u00a9", "\u2014"};
  std::mt19937 gerador(11);
  std::uniform_int_distribution<std::size_t> qual(0, std::size(pecas) - 1);
  std::uniform_int_distribution<int> quantas(0, 12);
  for (int n = 0; n < 20000; ++n) {
    std::string texto;
    for (int i = quantas(gerador); i > 0; --i) texto += pecas[qual(gerador)];
    SCOPED_TRACE(texto);
    ASSERT_EQ(tem_espaco_branco(texto), decodificando(texto));
  }
}

TEST(TextoComum, EscaparHtml) {
  struct Caso {
    std::string_view entrada, esperado;
  } casos[] = {
      {"", ""},
      {"texto simples", "texto simples"},
      {"<b>&lt;\"'", "&lt;b&gt;&amp;lt;&quot;'"},
      {"&&", "&amp;&amp;"},
      {"a\"b'c", "a&quot;b'c"},  // the apostrophe stays
      {"ação <ç>", "ação &lt;ç&gt;"},
      {std::string_view("\0<", 2), std::string_view("\0&lt;", 5)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.entrada);
    EXPECT_EQ(escapar_html(c.entrada), c.esperado);
    std::string acrescido = "antes:";
    escapar_html_em(acrescido, c.entrada);
    EXPECT_EQ(acrescido, "antes:" + std::string(c.esperado));
  }
}

}  // namespace
}  // namespace motor
