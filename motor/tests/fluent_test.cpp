// The Fluent layer: junk and recovery, repeated ids, patterns, selects and fallbacks.
#include "fluent.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace motor::fluent {
namespace {

// Feeds small Fluent sources through the parser, the package and the formatter, and compares what
// each stage gives. `analisar` returns the entries it could read beside a list of coded errors,
// `Pacote` takes those entries and refuses repeated ids, and formatting looks a message up there
// and resolves its references. Broken input is expected to cost only the entry it is in.
// `montar_pacote` joins the stages and gives either a package or an error text.
std::vector<std::string> ids(const Recurso& r) {
  std::vector<std::string> v;
  for (const auto& e : r.entradas) v.push_back((e.termo ? "-" : "") + e.id);
  return v;
}

TEST(Analisar, LixoERecuperacao) {
  // Each row lists the ids that survive and the error codes that the rest produce. In "a =\nb =
  // c\n", `a` has no value and is dropped with E0005, while `b` on the next line is still read.
  struct Caso {
    std::string_view nome, fonte;
    std::vector<std::string> ids;
    std::vector<std::string_view> erros;  // codes, in order
  } casos[] = {
      {"simples", "a = b\n", {"a"}, {}},
      {"crlf", "a = b\r\nc = d\r\n", {"a", "c"}, {}},
      {"sem fim de linha", "a = b", {"a"}, {}},
      {"espacos antes do fim", "a = b\n   ", {"a"}, {}},
      {"comentarios", "# x\n## Grupo\n### R\n#\na = b\n", {"a"}, {}},
      {"comentario no fim", "a = b\n#", {"a"}, {}},
      {"comentario sem espaco", "#x\na = b\n", {"a"}, {"E0003"}},
      {"quatro cerquilhas", "#### x\na = b\n", {"a"}, {"E0003"}},
      {"sem valor", "a =\nb = c\n", {"b"}, {"E0005"}},
      {"sem igual", "a b\nc = d\n", {"c"}, {"E0003"}},
      {"recuo no inicio", "  a = b\nc = d\n", {"c"}, {"E0002"}},
      {"lixo de varias linhas", "a = {\n  b\nc = d\n", {"c"}, {"E0003"}},
      {"chave solta", "a = }\nb = c\n", {"b"}, {"E0027"}},
      {"termo sem valor", "-t =\na = b\n", {"a"}, {"E0006"}},
      {"termo e atributo", "-t = T\n    .g = m\na = { -t }\n", {"-t", "a"}, {}},
      {"atributo de termo no texto", "-t = T\n    .g = m\na = { -t.g }\n", {"-t"}, {"E0019"}},
      {"so atributos", "a =\n    .x = y\n", {"a"}, {}},
      {"sem variante padrao", "a = { $n ->\n    [one] x\n}\n", {}, {"E0010"}},
      {"duas variantes padrao", "a = { $n ->\n   *[one] x\n   *[other] y\n}\n", {}, {"E0015"}},
      {"sem variantes", "a = { $n ->\n}\n", {}, {"E0011"}},
      {"mensagem como seletor", "a = { b ->\n   *[x] y\n}\n", {}, {"E0016"}},
      {"variante sem valor", "a = { $n ->\n   *[x]\n}\n", {}, {"E0012"}},
      {"funcao minuscula", "a = { num($n) }\n", {}, {"E0008"}},
      {"texto literal aberto", "a = { \"x }\nb = c\n", {"b"}, {"E0020"}},
      {"escape ruim", "a = { \"\\q\" }\n", {}, {"E0025"}},
      {"unicode ruim", "a = { \"\\u12\" }\n", {}, {"E0026"}},
      {"argumento repetido", "a = { F(x: 1, x: 2) }\n", {}, {"E0022"}},
      {"posicional depois de nomeado", "a = { F(x: 1, $y) }\n", {}, {"E0021"}},
      {"dois lixos", "!\na = b\n?\n", {"a"}, {"E0002", "E0002"}},
      {"bytes invalidos", "a = \xFF\xFE\nb\x80 = c\n", {"a"}, {"E0003"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.nome));
    const Recurso r = analisar(c.fonte);
    EXPECT_EQ(ids(r), c.ids);
    // The sizes must agree before the loop, which indexes both lists with the same `i`.
    ASSERT_EQ(r.erros.size(), c.erros.size());
    for (std::size_t i = 0; i < c.erros.size(); ++i) EXPECT_EQ(r.erros[i].codigo, c.erros[i]);
  }
}

TEST(Analisar, AninhamentoProfundoViraLixo) {
  // Three ways to nest: a placeable, the arguments of a term and the arguments of a function. A
  // parser that recursed once for each of the 100000 openings could exhaust the stack; here the
  // whole entry must become one error, and `b` after it must survive.
  for (const std::string miolo : {"{", "-t(", "F("}) {
    std::string fonte = "a = { ";
    for (int i = 0; i < 100000; ++i) fonte += miolo;
    fonte += "\nb = c\n";
    const Recurso r = analisar(fonte);
    EXPECT_EQ(ids(r), std::vector<std::string>{"b"});
    EXPECT_EQ(r.erros.size(), 1u);
  }
}

// Formats message `id` of `fonte` in locale `idioma`.
std::string formatar(std::string_view fonte, std::string_view id, Argumentos args = {},
                     std::vector<std::string>* erros = nullptr, std::string_view idioma = "en") {
  Pacote p(idioma);
  // The returned list names refused ids, so the sources given to this helper must not repeat one.
  EXPECT_TRUE(p.acrescentar(analisar(fonte)).empty());
  const Entrada* m = p.mensagem(id);
  // A marker stands in for a message that was not found, so the comparison fails with a readable
  // text instead of a null dereference.
  if (!m) return "<sem mensagem>";
  std::string saida;
  p.formatar(m->valor, args, saida, erros);
  return saida;
}

TEST(Formatar, Padroes) {
  const std::vector<Argumento> args = {{"s", std::string("texto")}, {"n", 8080.0}};
  // Two rows need care. A number literal keeps its written decimals but loses leading zeros:
  // `-1.50` stays -1.50 and `007` becomes 7. A term sees only the arguments passed to it, so
  // `-t(x: "Y")` gives "Banco Y" and a plain `-t` gives "Banco {$x}".
  struct Caso {
    std::string_view nome, fonte, saida;
  } casos[] = {
      {"texto", "a = Olá, mundo", "Olá, mundo"},
      {"espacos no fim", "a = x   \n", "x"},
      {"variaveis", "a = { $s } e { $n }", "texto e 8080"},
      {"varias linhas", "a =\n    um\n      dois\n\n    tres\n", "um\n  dois\n\ntres"},
      {"continuacao", "a = um\n  dois\n", "um\ndois"},
      {"crlf", "a =\r\n    um\r\n    dois\r\n", "um\ndois"},
      {"literais", "a = { \"x\\\"\\u00E9\\U01F600\" } { -1.50 } { 007 }", "x\"é😀 -1.50 7"},
      {"surrogate vira substituto", "a = { \"\\uD800\" }", "\uFFFD"},
      {"termo", "-t = Banco { $x }\na = { -t(x: \"Y\") } { -t }", "Banco Y Banco {$x}"},
      {"referencia", "b = B\n    .at = Atr\na = { b } { b.at } { c } { b.nada }",
       "B Atr {c} {b.nada}"},
      {"ciclo", "a = { b }\nb = { a }", "{???}"},
      {"funcao", "a = { NUMBER($n) }", "{NUMBER()}"},
      {"sem isolamento", "a = { $s }{ $s }", "textotexto"},
      {"seletor texto", "a = { $s ->\n [texto] T\n*[other] O\n}", "T"},
      {"seletor literal", "a = { 1 ->\n [one] U\n*[other] O\n}", "U"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.nome));
    EXPECT_EQ(formatar(c.fonte, "a", args), c.saida);
  }
}

TEST(Formatar, ArgumentoAusenteEhRelatado) {
  std::vector<std::string> erros;
  EXPECT_EQ(formatar("a = de { $nome } para { $outro }", "a", {}, &erros),
            "de {$nome} para {$outro}");
  // One error for each absent argument, although the text is still produced with the names in
  // place.
  EXPECT_EQ(erros.size(), 2u);
}

TEST(Formatar, ReferenciasQueMultiplicamParam) {
  std::string fonte = "m0 = x\n";
  // Each message repeats the one before it twice, so the length doubles at each step: m1 is "xx",
  // m2 is "xxxx", and m39 would be 2^39 letters, over 500 thousand million, from a source of 40
  // short lines.
  for (int i = 1; i < 40; ++i) {
    const std::string anterior = std::to_string(i - 1);
    fonte.append("m").append(std::to_string(i)).append(" = { m").append(anterior);
    fonte.append(" }{ m").append(anterior).append(" }\n");
  }
  std::vector<std::string> erros;
  const std::string saida = formatar(fonte, "m39", {}, &erros);
  // The formatter has to give up early and say so; a small output with no error would hide the
  // cut.
  EXPECT_LT(saida.size(), 1000u);
  EXPECT_FALSE(erros.empty());
}

TEST(Formatar, NumerosEmFormaDecimal) {
  // Exponents are always written out: 1e21 becomes a 1 with 21 zeros and 1e-7 becomes 0.0000001.
  struct Caso {
    double n;
    std::string_view texto;
  } casos[] = {{8080, "8080"}, {1234567.5, "1234567.5"},         {0.1, "0.1"},
               {-3, "-3"},     {1e21, "1000000000000000000000"}, {1e-7, "0.0000001"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(numero_em_texto(c.n), c.texto);
  }
  // The second argument asks for a minimum of decimals, so 2 is padded to 2.00 and 2.5 to 2.50.
  EXPECT_EQ(numero_em_texto(2, 2), "2.00");
  EXPECT_EQ(numero_em_texto(2.5, 2), "2.50");
}

TEST(Formatar, SelecaoNumericaPluralEPadrao) {
  constexpr std::string_view fonte =
      "a = { $n ->\n    [0] zero\n    [1] exato\n    [one] um\n    [few] poucos\n"
      "   *[other] outros\n}\n";
  // The number 1 takes the exact key `[1]` even where its plural category is `one`. Other numbers
  // go by the category of the locale: 1.5 is `one` in French but `other` in English, and 0.5 is
  // `one` in pt-BR but `other` in pt-PT. Arabic 11 has a category with no key here, so it takes
  // the default.
  struct Caso {
    std::string_view idioma;
    double n;
    std::string_view saida;
  } casos[] = {
      {"en", 0, "zero"},        {"en", 1, "exato"}, {"en", 2, "outros"}, {"en", 1.5, "outros"},
      {"fr", 0, "zero"},        {"fr", 1, "exato"}, {"fr", 1.5, "um"},   {"ar", 3, "poucos"},
      {"ar", 11, "outros"},     {"ja", 1, "exato"}, {"ja", 5, "outros"}, {"pt-BR", 0.5, "um"},
      {"pt-PT", 0.5, "outros"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.idioma) + " " + std::to_string(c.n));
    const std::vector<Argumento> args = {{"n", c.n}};
    EXPECT_EQ(formatar(fonte, "a", args, nullptr, c.idioma), c.saida);
  }
  // A text never matches a numeric key; a missing selector takes the default and is reported.
  const std::vector<Argumento> texto = {{"n", std::string("1")}};
  EXPECT_EQ(formatar(fonte, "a", texto), "outros");
  std::vector<std::string> erros;
  EXPECT_EQ(formatar(fonte, "a", {}, &erros), "outros");
  EXPECT_EQ(erros.size(), 1u);
}

TEST(Pacote, RecusaIdRepetido) {
  Pacote p("pt-BR");
  const auto erros = p.acrescentar(analisar("a = primeiro\n-a = termo\nb = x\na = segundo\n"));
  // Only the second `a` is refused. The term `-a` does not clash with the message `a`, since the
  // two kinds are looked up separately.
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_NE(erros[0].find("a"), std::string::npos);
  std::string saida;
  p.formatar(p.mensagem("a")->valor, {}, saida);
  // The first definition wins; the later one does not replace it.
  EXPECT_EQ(saida, "primeiro");
  EXPECT_EQ(p.mensagem("-a"), nullptr);  // terms are not messages
  // Repeats are also caught across calls: `b` came in with the first resource.
  EXPECT_EQ(p.acrescentar(analisar("b = de novo\n")).size(), 1u);
}

TEST(Pacote, FormatarMensagemSoComValor) {
  Pacote p("pt-BR");
  (void)p.acrescentar(analisar("a = { $x }\nb =\n    .attr = so atributo\n-c = termo\n"));
  const std::vector<Argumento> args = {{"x", std::string("X")}};
  EXPECT_EQ(p.formatar_mensagem("a", args), "X");
  EXPECT_EQ(p.formatar_mensagem("a", {}), "{$x}");  // a missing argument is not a failure
  // `b` exists but has only an attribute, so there is no value to format and the caller gets no
  // text at all, unlike the missing argument above.
  EXPECT_EQ(p.formatar_mensagem("b", args), std::nullopt);
  // A term cannot be reached as a message, with or without its hyphen.
  EXPECT_EQ(p.formatar_mensagem("c", args), std::nullopt);
  EXPECT_EQ(p.formatar_mensagem("-c", args), std::nullopt);
  EXPECT_EQ(p.formatar_mensagem("z", args), std::nullopt);
}

TEST(MontarPacote, ParadasDeCatalogoQuebrado) {
  // `comeco` is the start of the expected error text; a row that leaves it empty expects a package
  // instead.
  struct Caso {
    std::string_view codigo, fonte, comeco;
  } casos[] = {
      {"pt-BR", "a = b\n", ""},
      {"", "a = b\n", "código de idioma válido: "},
      {"pt-BR", "a = b\n!!\n", "erro em locales/pt-BR: [E0002"},
      {"ja", "a = b\na = c\n", "frases repetidas no .ftl: ["},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.fonte));
    auto r = montar_pacote(c.codigo, c.fonte);
    if (c.comeco.empty()) {
      EXPECT_TRUE(std::holds_alternative<Pacote>(r));
    } else {
      ASSERT_TRUE(std::holds_alternative<std::string>(r));
      // `rfind` from position 0 can match only at the start, so this checks the prefix and leaves
      // the rest of the message, such as the details after the bracket, free to change.
      EXPECT_EQ(std::get<std::string>(r).rfind(c.comeco, 0), 0u) << std::get<std::string>(r);
    }
  }
}

}  // namespace
}  // namespace motor::fluent
