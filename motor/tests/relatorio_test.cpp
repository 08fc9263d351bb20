// The HTML report: sections by verdict, escaping, direction, languages, the isolation of every
// text of the result and the direction controls of what was checked shown by name.
#include "motor/relatorio.hpp"

#include <gtest/gtest.h>

namespace motor {
namespace {

// Builds results with montar_analise, renders them with relatorio_html and searches the returned
// string for exact HTML fragments. Tests either pass their texts to montar_analise or overwrite
// fields of the finished result, so that one kind of text at a time reaches the page. The current
// language is state shared by the whole process: relatorio_html and traduzir_atual both depend on
// it, so expected texts must be looked up under the language the page was rendered in. The fixture
// puts pt-BR back after each test.
Sinal sinal(Gravidade g, std::string titulo, std::optional<std::string> trecho = std::nullopt) {
  Sinal s;
  // The code is taken from the title before the title is moved out below; "G" gives "cG". Tests
  // that need a real code overwrite it.
  s.codigo = "c" + titulo;
  s.gravidade = g;
  s.titulo = std::move(titulo);
  s.explicacao = "explica";
  s.trecho = std::move(trecho);
  return s;
}

// A plain substring search: a match also proves that nothing stands between the pieces of the
// fragment, which is how the tests check adjacency.
bool contem(const std::string& h, std::string_view parte) {
  return h.find(parte) != std::string::npos;
}

class Relatorio : public ::testing::Test {
 protected:
  // Runs even when an ASSERT leaves the test early, so a language switch can't leak into the next
  // test, which expects pt-BR without setting it.
  void TearDown() override { mudar_idioma("pt-BR"); }
};

TEST_F(Relatorio, SemSinaisSoTemOEssencial) {
  const auto a = montar_analise(Tipo::mensagem, "oi", {}, {}, {}, {});
  const auto h = relatorio_html(a, 19797);
  EXPECT_TRUE(h.starts_with(
      "<!doctype html><html lang=\"pt-BR\" dir=\"ltr\"><head><meta charset=\"utf-8\">"));
  EXPECT_TRUE(h.ends_with("</small></p></body></html>"));
  // With no findings the verdict takes the green colour; a single grave finding, in the next test,
  // turns it red.
  EXPECT_TRUE(
      contem(h, "<div class=\"v\" style=\"border-color:#15803d\"><b style=\"color:#15803d\">"));
  EXPECT_FALSE(contem(h, "<table>"));
  // Items of the findings list open with a class on the b element, while the verdict's own b
  // carries a style, so this matches findings only.
  EXPECT_FALSE(contem(h, "<b class="));
  EXPECT_FALSE(contem(h, escapar_html(traduzir_atual("ja-cai-1-titulo"))));
  // The footer follows the checked text directly, which proves that no section was written between
  // them.
  EXPECT_TRUE(contem(h, "<pre dir=\"auto\">oi</pre>\n<p><small>"));
  // The input holds no line break, so the one counted here is the one before the footer.
  EXPECT_EQ(std::count(h.begin(), h.end(), '\n'), 1);
  EXPECT_TRUE(contem(h, "<style>body{font:15px/1.5 system-ui,Segoe UI,Arial,sans-serif;"));
  EXPECT_TRUE(contem(h, "small{color:#666}</style></head><body><h1>"));
}

TEST_F(Relatorio, ComRiscoTrazSinaisDadosEGuia) {
  // The findings are passed as info, grave, bom, atencao, out of order on purpose, so that the
  // position checks below prove the report's order and not the caller's.
  const auto a =
      montar_analise(Tipo::boleto, "linha",
                     {sinal(Gravidade::info, "I"), sinal(Gravidade::grave, "G", "trecho <x>"),
                      sinal(Gravidade::bom, "B"), sinal(Gravidade::atencao, "A")},
                     {{"Banco", "001 \"BB\""}}, {"faça isso"}, {});
  const auto h = relatorio_html(a, 0);
  EXPECT_TRUE(contem(h, "border-color:#b91c1c"));
  EXPECT_TRUE(contem(
      h,
      "<table><tr><td><bdi>Banco</bdi></td><td><bdi>001 &quot;BB&quot;</bdi></td></tr></table>"));
  // Each gravity has its own class letter; the positions must rise as g, a, i, b, from the worst
  // finding to the best.
  const auto g = h.find("<li><b class=\"g\">");
  const auto at = h.find("<li><b class=\"a\">");
  const auto i = h.find("<li><b class=\"i\">");
  const auto b = h.find("<li><b class=\"b\">");
  ASSERT_NE(g, std::string::npos);
  EXPECT_LT(g, at);
  EXPECT_LT(at, i);
  EXPECT_LT(i, b);
  // The quotation marks stay outside the bdi and the excerpt is escaped inside it.
  EXPECT_TRUE(contem(h, "<br><small>Trecho: \u201C<bdi>trecho &lt;x&gt;</bdi>\u201D</small></li>"));
  // Each guide title is searched from where the previous one was found, so the seven must appear
  // in numeric order, not merely be present.
  std::size_t pos = 0;
  for (int n = 1; n <= 7; ++n) {
    const auto titulo = "<li><b>" +
                        escapar_html(traduzir_atual("ja-cai-" + std::to_string(n) + "-titulo")) +
                        "</b>: ";
    const auto achado = h.find(titulo, pos);
    // Stops at the first missing title, since npos would be no use as the start of the next
    // search.
    ASSERT_NE(achado, std::string::npos) << n;
    pos = achado;
  }
  EXPECT_TRUE(contem(h, "<li><bdi>faça isso</bdi></li>"));
}

TEST_F(Relatorio, EscapaAEntrada) {
  // An ampersand is escaped even when it already begins an entity: "&lt;" becomes "&amp;lt;", so
  // the page shows what was typed. The apostrophe is left alone.
  EXPECT_EQ(escapar_html("<b>&lt;\"'"), "&lt;b&gt;&amp;lt;&quot;'");
  const auto a = montar_analise(Tipo::mensagem, "<b>&lt; it's \"x\"", {}, {}, {}, {});
  // The leading ">" closes the pre tag, so the match covers the input from its first character to
  // its last.
  EXPECT_TRUE(contem(relatorio_html(a, 0), ">&lt;b&gt;&amp;lt; it's &quot;x&quot;</pre>"));
}

// Where each kind of text of a result lands, and which of its direction controls show by name:
// what was checked shows them all; the result's own texts show embeddings and overrides, and keep
// the isolates the Arabic catalogues put around their arguments.
TEST_F(Relatorio, ControlesDeDirecaoAparecemPeloNome) {
  const std::string rlo = "\u202E";
  // The name is isolated left to right so that it reads the same inside right-to-left text, and
  // its angle brackets are escaped like any others.
  const std::string nome_rlo = "<bdi dir=\"ltr\">&lt;U+202E&gt;</bdi>";
  struct Caso {
    std::string_view nome;
    // A plain function pointer is enough because the lambdas capture nothing; each writes the
    // case's text into one field of the result.
    void (*por)(Analise&, const std::string&);
    std::string texto;
    std::string esperado;
  } casos[] = {
      {"entrada", [](Analise& a, const std::string& t) { a.entrada = t; }, rlo + "gnp.exe",
       "<pre dir=\"auto\">" + nome_rlo + "gnp.exe</pre>"},
      {"entrada, all nine", [](Analise& a, const std::string& t) { a.entrada = t; },
       "\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u2069",
       "<pre dir=\"auto\"><bdi dir=\"ltr\">&lt;U+202A&gt;</bdi><bdi "
       "dir=\"ltr\">&lt;U+202B&gt;</bdi>"
       "<bdi dir=\"ltr\">&lt;U+202C&gt;</bdi><bdi dir=\"ltr\">&lt;U+202D&gt;</bdi>"
       "<bdi dir=\"ltr\">&lt;U+202E&gt;</bdi><bdi dir=\"ltr\">&lt;U+2066&gt;</bdi>"
       "<bdi dir=\"ltr\">&lt;U+2067&gt;</bdi><bdi dir=\"ltr\">&lt;U+2068&gt;</bdi>"
       "<bdi dir=\"ltr\">&lt;U+2069&gt;</bdi></pre>"},
      // Marks reorder no letters; characters beside the ranges and cut sequences stay as they are.
      {"entrada, marks", [](Analise& a, const std::string& t) { a.entrada = t; },
       "a\u200E\u200F\u061C\u2029\u202F\u2065\u206A<",
       "<pre dir=\"auto\">a\u200E\u200F\u061C\u2029\u202F\u2065\u206A&lt;</pre>"},
      {"entrada, cut", [](Analise& a, const std::string& t) { a.entrada = t; }, "x\xE2\x80\xE2\x80",
       "<pre dir=\"auto\">x\xE2\x80\xE2\x80</pre>"},
      {"entrada, after a stray lead byte", [](Analise& a, const std::string& t) { a.entrada = t; },
       "\xE2\u202E", "<pre dir=\"auto\">\xE2" + nome_rlo + "</pre>"},
      {"value",
       [](Analise& a, const std::string& t) {
         // A value holds checked text, so the isolate U+2067 is named along with the override.
         a.dados = {{"Anexos", t}};
       },
       rlo + "gnp.zip, \u2067a",
       "<td><bdi>" + nome_rlo + "gnp.zip, <bdi dir=\"ltr\">&lt;U+2067&gt;</bdi>a</bdi></td>"},
      {"label",
       [](Analise& a, const std::string& t) {
         // A label is the result's own text: its pair U+2068 and U+2069 passes through raw and
         // only the override is named.
         a.dados = {{t, "v"}};
       },
       "\u2068x.top\u2069 desde" + rlo,
       "<td><bdi>\u2068x.top\u2069 desde" + nome_rlo + "</bdi></td>"},
      {"excerpt",
       [](Analise& a, const std::string& t) { a.sinais = {sinal(Gravidade::grave, "T", t)}; },
       rlo + "gnp.exe \u2068",
       "\u201C<bdi>" + nome_rlo + "gnp.exe <bdi dir=\"ltr\">&lt;U+2068&gt;</bdi></bdi>\u201D"},
      {"title", [](Analise& a, const std::string& t) { a.sinais = {sinal(Gravidade::grave, t)}; },
       "Anexo " + rlo + "gnp.exe", ": <bdi>Anexo " + nome_rlo + "gnp.exe</bdi></b>"},
      {"explanation",
       [](Analise& a, const std::string& t) {
         // The helper gives every finding the same explanation, so it is replaced after the
         // finding is built.
         a.sinais = {sinal(Gravidade::grave, "T")};
         a.sinais[0].explicacao = t;
       },
       "\u2068" + rlo + "n\u2069", "<br><bdi>\u2068" + nome_rlo + "n\u2069</bdi></li>"},
      {"summary", [](Analise& a, const std::string& t) { a.resumo = t; }, "R" + rlo,
       "</b><br><bdi>R" + nome_rlo + "</bdi></div>"},
      {"advice", [](Analise& a, const std::string& t) { a.conselhos = {t}; }, rlo + "c",
       "<li><bdi>" + nome_rlo + "c</bdi></li>"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    auto a = montar_analise(Tipo::mensagem, "x", {}, {}, {}, {});
    // The field is set after the result is built, so the text reaches the report exactly as
    // written in the case.
    caso.por(a, caso.texto);
    const auto h = relatorio_html(a, 0);
    EXPECT_TRUE(contem(h, caso.esperado)) << h;
    // Looks through the whole page, not just the expected fragment, for raw embeddings and
    // overrides. Isolates are left out of the list because the result's own texts may keep them.
    for (const std::string_view embutimento : {"\u202A", "\u202B", "\u202C", "\u202D", "\u202E"}) {
      EXPECT_FALSE(contem(h, embutimento));
    }
  }
}

// An e-mail's copy opens with "label: name <address>" and "label: subject" in the language of
// the check: each line is an isolate of its label's direction, its value isolated within it and
// the address within the sender, so the copy takes its direction from the body.
TEST_F(Relatorio, CabecalhoDoEmailIsolaRotuloEValor) {
  // The type is part of the case because the same "De:" line is split into isolates for an e-mail
  // and only escaped for a message.
  struct Caso {
    std::string_view nome;
    Tipo tipo;
    std::string entrada;
    std::string esperado;
  } casos[] = {
      {"Arabic", Tipo::email,
       "من: Microsoft account team <no-reply@microsoft.com>\nالموضوع: Olá\n\nCorpo <b>: x",
       "<pre dir=\"auto\"><bdi>من: <bdi>Microsoft account team "
       "<bdi>&lt;no-reply@microsoft.com&gt;</bdi></bdi></bdi>\n<bdi>الموضوع: <bdi>Olá</bdi></bdi>"
       "\n\nCorpo &lt;b&gt;: x</pre>"},
      {"no name, no subject, no body", Tipo::email, "De:  <a@b.c>\nAssunto: \n\n",
       "<pre dir=\"auto\"><bdi>De: <bdi> <bdi>&lt;a@b.c&gt;</bdi></bdi></bdi>\nAssunto:</pre>"},
      {"controls", Tipo::email, "De: \u202EAna <a@b.c\u2069>\nAssunto: \u2067s",
       "<pre dir=\"auto\"><bdi>De: <bdi><bdi dir=\"ltr\">&lt;U+202E&gt;</bdi>Ana "
       "<bdi>&lt;a@b.c<bdi dir=\"ltr\">&lt;U+2069&gt;</bdi>&gt;</bdi></bdi></bdi>\n"
       "<bdi>Assunto: <bdi><bdi dir=\"ltr\">&lt;U+2067&gt;</bdi>s</bdi></bdi></pre>"},
      {"one line without a sender", Tipo::email, "De: Ana",
       "<pre dir=\"auto\"><bdi>De: <bdi>Ana</bdi></bdi></pre>"},
      {"no label", Tipo::email, "sem rótulo\nnem aqui\ncorpo",
       "<pre dir=\"auto\">sem rótulo\nnem aqui\ncorpo</pre>"},
      {"not an e-mail", Tipo::mensagem, "De: Ana <a@b.c>\nx",
       "<pre dir=\"auto\">De: Ana &lt;a@b.c&gt;\nx</pre>"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const auto a = montar_analise(caso.tipo, caso.entrada, {}, {}, {}, {});
    const auto h = relatorio_html(a, 0);
    EXPECT_TRUE(contem(h, caso.esperado)) << h;
  }
}

// The excerpt that joins a sender's name and address is written as the e-mail's sender line is;
// any other excerpt, or one cut short, is isolated whole.
TEST_F(Relatorio, TrechoDoRemetente) {
  // Two things decide the markup: the finding's code and a closing ">" on the excerpt. Each of the
  // last two cases lacks one of them and gets a single isolate.
  struct Caso {
    std::string codigo;
    std::string trecho;
    std::string esperado;
  } casos[] = {
      {"nome_de_marca_remetente_alheio", "مايكروسوفت <no-reply@x.top>",
       "\u201C<bdi>مايكروسوفت <bdi>&lt;no-reply@x.top&gt;</bdi></bdi>\u201D"},
      {"nome_de_marca_remetente_alheio", "Banco <a@b.c", "\u201C<bdi>Banco &lt;a@b.c</bdi>\u201D"},
      {"responder_para_outro", "Banco <a@b.c>", "\u201C<bdi>Banco &lt;a@b.c&gt;</bdi>\u201D"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.trecho);
    auto s = sinal(Gravidade::grave, "T", caso.trecho);
    // Must be set before the finding goes into the result, since the braced list below copies it.
    s.codigo = caso.codigo;
    const auto a = montar_analise(Tipo::email, "x", {s}, {}, {}, {});
    EXPECT_TRUE(contem(relatorio_html(a, 0), caso.esperado));
  }
}

TEST_F(Relatorio, DirecaoEIdioma) {
  // Built once, before any language switch, so its summary is in pt-BR while the two pages below
  // are framed in Arabic and German.
  const auto a = montar_analise(Tipo::link, "x", {sinal(Gravidade::grave, "T")}, {}, {}, {});
  mudar_idioma("ar");
  const auto arabe = relatorio_html(a, 19797);
  EXPECT_TRUE(arabe.starts_with("<!doctype html><html lang=\"ar\" dir=\"rtl\">"));
  mudar_idioma("de");
  const auto alemao = relatorio_html(a, 19797);
  EXPECT_TRUE(alemao.starts_with("<!doctype html><html lang=\"de\" dir=\"ltr\">"));
  // The number given to the report comes out as formatar_data writes it for the page's language.
  EXPECT_TRUE(contem(alemao, formatar_data("de", 19797)));
  // The result's own texts keep the language they were made in.
  EXPECT_TRUE(contem(alemao, escapar_html(a.resumo)));
  EXPECT_TRUE(contem(arabe, escapar_html(a.resumo)));
  // The catalogue's own isolates stay around the gravity and the isolated title.
  EXPECT_TRUE(contem(arabe, "\u2068" + escapar_html(traduzir("ar", "gravidade-grave")) +
                                "\u2069: \u2068<bdi>T</bdi>\u2069</b>"));
}

}  // namespace
}  // namespace motor
