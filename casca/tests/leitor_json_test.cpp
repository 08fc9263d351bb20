// The call reader against nlohmann's own parser: the same values, the same texts refused, and
// the nesting limit met in the order of the text; strings past their limit checked, left empty
// and counted.
#include "casca/leitor_json.hpp"

#include <gtest/gtest.h>

#include <string>

namespace casca {
namespace {

using nlohmann::json;
using namespace std::literals;

// What nlohmann's parser makes of `texto`, as compact text (which keeps integers, unsigned
// integers and floating-point numbers apart), or "" when it refuses it.
std::string referencia(std::string_view texto) {
  const json valor = json::parse(texto, nullptr, false);
  return valor.is_discarded() ? "" : valor.dump();
}

std::string lido(std::string_view texto, std::size_t limite = 1000) {
  const auto r = ler_json(texto, {.profundidade = limite});
  if (const auto* l = std::get_if<JsonLido>(&r)) return l->valor.dump();
  return std::get<FalhaDoJson>(r) == FalhaDoJson::sintaxe ? "" : "(profundidade)";
}

TEST(LeitorJson, ComoONlohmann) {
  const std::string_view casos[] = {
      // literals, whitespace, what may follow the value
      "true",
      "false",
      "null",
      " \t\r\n null \n",
      "nul",
      "nulll",
      "True",
      "",
      " ",
      "1 2",
      "[1,]",
      "{,}",
      "[1 2]",
      "{\"a\" 1}",
      "{\"a\":}",
      "{\"a\":1,}",
      "{1:2}",
      "[",
      "]",
      "{",
      "\0"sv,
      "[1\0]"sv,
      "\"a\0\""sv,
      "/* */1",
      "[1]//",
      // numbers
      "0",
      "-0",
      "-0.0",
      "0.0",
      "1.5",
      "-2.5e1",
      "1E2",
      "1e+2",
      "1e-2",
      "01",
      "-01",
      "1.",
      ".5",
      "+1",
      "-",
      "1e",
      "1e+",
      "0x10",
      "NaN",
      "Infinity",
      "1e400",
      "-1e400",
      "1e-400",
      "4.9e-324",
      "18446744073709551615",
      "18446744073709551616",
      "9223372036854775807",
      "-9223372036854775808",
      "-9223372036854775809",
      "123456789012345678901234567890",
      "[-0,0,-1,1,1.0,2e0]",
      // strings
      R"("")",
      R"("abc")",
      R"("a\"b\\c\/d\be\ff\ng\rh\ti")",
      R"("\u0041\u00e9\u20AC\uFFFF")",
      R"("\u0000")",
      R"("\ud83d\ude00")",
      R"("\uD83D\uDE00x")",
      R"("\u12")",
      R"("\u12g4")",
      R"("\x")",
      R"("\)",
      R"("\")",
      R"("abc)",
      "\"a\tb\"",
      "\"a\nb\"",
      "\"a\x1f\"",
      "\"a\x7f\"",
      "\"\xc3\xa9\"",
      "\"\xc3\"",
      "\"\xc3\x28\"",
      "\"\xc0\x80\"",
      "\"\xc1\xbf\"",
      "\"\xe0\x80\x80\"",
      "\"\xe0\xa0\x80\"",
      "\"\xed\x9f\xbf\"",
      "\"\xed\xa0\x80\"",
      "\"\xef\xbf\xbf\"",
      "\"\xf0\x8f\xbf\xbf\"",
      "\"\xf0\x90\x80\x80\"",
      "\"\xf4\x8f\xbf\xbf\"",
      "\"\xf4\x90\x80\x80\"",
      "\"\xf5\x80\x80\x80\"",
      "\"\xff\"",
      "\"\x80\"",
      "\"\xe2\x82\"",
      "\"\\\xc3\xa9\"",
      "\xc3\xa9",
      // arrays, objects, repeated keys
      "[]",
      "{}",
      "[[]]",
      "[{}]",
      " [ 1 , [ 2 , { } ] ] ",
      R"({"a":1,"b":[true,null]})",
      R"({"a":1,"a":2})",
      R"({"a":[1,2],"a":"x"})",
      R"({"a":{"b":1},"a":{"c":2}})",
      R"({"":0})",
      R"({"\u00e9":1,"é":2})",
      R"({"a":1}})",
      R"([1]])",
      // byte-order mark
      "\xef\xbb\xbf\x31",
      "\xef\xbb\xbf",
      "\xef\xbb\x31",
      "\xef\x31",
      " \xef\xbb\xbf\x31",
      "\xef\xbb\xbf\xef\xbb\xbf\x31",
  };
  for (std::string_view texto : casos) {
    SCOPED_TRACE(testing::PrintToString(std::string(texto)));
    EXPECT_EQ(lido(texto), referencia(texto));
  }
}

// A surrogate that is not half of a pair, as a text cut inside an emoji leaves it in a JavaScript
// string, reads as U+FFFD (nlohmann refuses the whole text); a pair stays one character.
TEST(LeitorJson, SurrogateSozinhoViraSubstituto) {
  struct Caso {
    const char* nome;
    std::string_view texto;
    std::string esperado;  // the value as compact JSON, or "" for not JSON
  } casos[] = {
      {"alto sozinho", R"("Oi \ud83d me faz um pix")", "\"Oi \uFFFD me faz um pix\""},
      {"alto no fim", R"("\ud83d")", "\"\uFFFD\""},
      {"alto antes de letra", R"("\ud83dx")", "\"\uFFFDx\""},
      {"baixo sozinho", R"("\ude00")", "\"\uFFFD\""},
      {"baixo antes do alto", R"("\ude00\ud83d")", "\"\uFFFD\uFFFD\""},
      {"alto seguido de outro escape", R"("\ud83d\u0041")", "\"\uFFFDA\""},
      {"alto seguido de alto e baixo", R"("\ud83d\ud83d\ude00")", "\"\uFFFD\U0001F600\""},
      {"alto seguido de barra n", R"("\udbff\n")", "\"\uFFFD\\n\""},
      {"par fica", R"("\ud83d\ude00")", "\"\U0001F600\""},
      {"na chave", R"({"\udc00":1})", "{\"\uFFFD\":1}"},
      {"barra escapada antes de u", R"("\\ud800")", R"("\\ud800")"},
      {"alto seguido de escape cortado", R"("\ud83d\u12")", ""},
      {"alto seguido de escape invalido", R"("\ud83d\u12g4")", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(lido(c.texto), c.esperado);
  }
}

// nlohmann takes a NUL byte where a token may start as the end of the text, so that "1" followed
// by a NUL and anything at all passes as 1; here it is a byte like any other that JSON does not
// allow there.
TEST(LeitorJson, NulDepoisDoValorRecusado) {
  for (std::string_view texto : {"1\0"sv, "null\0x"sv, "[1] \0{"sv, "\"a\"\0\0"sv}) {
    SCOPED_TRACE(testing::PrintToString(std::string(texto)));
    EXPECT_NE(referencia(texto), "");
    EXPECT_EQ(lido(texto), "");
  }
}

// The eight-bytes-at-a-time scan must stop on a special byte wherever it falls in a block, and
// at a string's end however near the end of the text that is.
TEST(LeitorJson, TextosLongosEmCadaPosicao) {
  const std::string_view especiais[] = {
      "\\\"", "\\\\", "\\n",  "\\u00e9",      "\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x98\x80",
      "\x7f", "\x1f", "\xc3", "\xed\xa0\x80", "\""};
  for (std::string_view especial : especiais) {
    for (std::size_t antes = 0; antes < 20; ++antes) {
      for (std::size_t depois : {0, 1, 7, 8, 9}) {
        const std::string texto = "[\"" + std::string(antes, 'a') + std::string(especial) +
                                  std::string(depois, 'b') + "\"]";
        SCOPED_TRACE(testing::PrintToString(texto));
        EXPECT_EQ(lido(texto), referencia(texto));
      }
    }
  }
}

TEST(LeitorJson, TextoGrandeInteiro) {
  std::string corpo;
  for (int i = 0; corpo.size() < (std::size_t{1} << 20); ++i) {
    corpo += "Olá, está tudo bem? Veja: https://exemplo.com.br/a?b=" + std::to_string(i);
    corpo += i % 3 ? "\n" : "\t\"\\";
  }
  const std::string texto = json{{"texto", corpo}}.dump();
  const auto r = ler_json(texto);
  ASSERT_TRUE(std::holds_alternative<JsonLido>(r));
  EXPECT_EQ(std::get<JsonLido>(r).valor["texto"], corpo);
  EXPECT_EQ(std::get<JsonLido>(r).textos_cortados, 0u);
}

// A string is measured in bytes once decoded: one of exactly the limit is kept, one byte more is
// left empty and counted, a key as a value; a string past the limit is checked all the same,
// and the faults around it are still met in the order of the text.
TEST(LeitorJson, LimiteDeTexto) {
  struct Caso {
    const char* nome;
    std::string texto;
    std::size_t maior;
    std::string esperado;  // the value as compact JSON, or "" for not JSON
    std::size_t cortados;
  } casos[] = {
      {"no limite", R"(["abcd"])", 4, R"(["abcd"])", 0},
      {"um byte a mais", R"(["abcde"])", 4, R"([""])", 1},
      {"limite zero", R"(["","a"])", 0, R"(["",""])", 1},
      {"escapes contam decodificados", R"(["\n\t\"\\"])", 4, R"(["\n\t\"\\"])", 0},
      {"escapes decodificados acima", R"(["\n\t\"\\\/"])", 4, R"([""])", 1},
      {"u decodificado no limite", R"(["\u00e9\u00e9"])", 4, "[\"\u00e9\u00e9\"]", 0},
      {"par de surrogates: quatro bytes", R"(["\ud83d\ude00a"])", 4, R"([""])", 1},
      {"utf-8 conta bytes", "[\"\u00e9\u00e9\u00e9\"]", 5, R"([""])", 1},
      {"chave longa", R"({"abcde":1,"b":"abcde"})", 4, R"({"":1,"b":""})", 2},
      {"numeros e literais intactos", R"({"a":123456789,"b":true})", 0, R"({"":true})", 2},
      {"varios", R"({"t":["xxxxx","y","zzzzzz"],"u":"ok"})", 4, R"({"t":["","y",""],"u":"ok"})", 2},
      {"escape invalido num texto longo", R"(["abcde\x"])", 4, "", 0},
      {"escape invalido numa serie", R"(["abcde\n\n\q"])", 4, "", 0},
      {"utf-8 invalido num texto longo", "[\"abcde\xc3\x28\"]", 4, "", 0},
      {"controle num texto longo", "[\"abcde\x01\"]", 4, "", 0},
      {"texto longo sem fim", R"(["abcdef)", 4, "", 0},
      {"erro depois do texto longo", R"(["abcdef",])", 4, "", 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto r = ler_json(c.texto, {.texto = c.maior});
    if (c.esperado.empty()) {
      ASSERT_TRUE(std::holds_alternative<FalhaDoJson>(r));
      EXPECT_EQ(std::get<FalhaDoJson>(r), FalhaDoJson::sintaxe);
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<JsonLido>(r));
    EXPECT_EQ(std::get<JsonLido>(r).valor.dump(), c.esperado);
    EXPECT_EQ(std::get<JsonLido>(r).textos_cortados, c.cortados);
  }
  // The depth is still met in the order of the text.
  const auto fundo = ler_json(R"(["abcdef",[[1]]])", {.profundidade = 2, .texto = 4});
  ASSERT_TRUE(std::holds_alternative<FalhaDoJson>(fundo));
  EXPECT_EQ(std::get<FalhaDoJson>(fundo), FalhaDoJson::profundidade);
}

TEST(LeitorJson, Profundidade) {
  const auto aninhado = [](std::size_t n, std::string_view meio = "1") {
    std::string texto;
    for (std::size_t i = 0; i < n; ++i) texto += i % 2 ? "[" : R"({"a":)";
    texto += meio;
    for (std::size_t i = n; i > 0; --i) texto += (i - 1) % 2 ? "]" : "}";
    return texto;
  };
  struct Caso {
    std::string texto;
    std::size_t limite;
    std::string esperado;  // "(profundidade)", "" for not JSON, or the value
  } casos[] = {
      {"1", 0, "1"},
      {"[]", 0, "(profundidade)"},
      {"{}", 0, "(profundidade)"},
      {"[]", 1, "[]"},
      {"[[]]", 1, "(profundidade)"},
      {"[1,{}]", 1, "(profundidade)"},
      {aninhado(3), 3, aninhado(3)},
      {aninhado(4), 3, "(profundidade)"},
      {R"("[[[[")", 0, R"("[[[[")"},
      // the first fault in the text is the one reported
      {"[[", 1, "(profundidade)"},
      {"[x,[[]]]", 1, ""},
      {"[[[]]]x", 1, "(profundidade)"},
      {aninhado(4, "x"), 3, "(profundidade)"},
      {aninhado(3, "x"), 3, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto.substr(0, 40) + " / " + std::to_string(c.limite));
    EXPECT_EQ(lido(c.texto, c.limite), c.esperado);
  }
}

// Without a limit, nesting far deeper than any stack allows is read and freed without recursion.
TEST(LeitorJson, SemLimiteSemRecursao) {
  const std::size_t n = 300'000;
  const std::string texto = std::string(n, '[') + std::string(n, ']');
  const auto r = ler_json(texto);
  ASSERT_TRUE(std::holds_alternative<JsonLido>(r));
  EXPECT_TRUE(std::get<JsonLido>(r).valor.is_array());
  const auto aberto = ler_json(std::string(n, '[') + std::string(n - 1, ']'));
  ASSERT_TRUE(std::holds_alternative<FalhaDoJson>(aberto));
  EXPECT_EQ(std::get<FalhaDoJson>(aberto), FalhaDoJson::sintaxe);
}

}  // namespace
}  // namespace casca
