// The HTML report: sections by verdict, escaping, direction, languages.
#include "motor/relatorio.hpp"

#include <gtest/gtest.h>

namespace motor {
namespace {

Sinal sinal(Gravidade g, std::string titulo, std::optional<std::string> trecho = std::nullopt) {
  Sinal s;
  s.codigo = "c" + titulo;
  s.gravidade = g;
  s.titulo = std::move(titulo);
  s.explicacao = "explica";
  s.trecho = std::move(trecho);
  return s;
}

bool contem(const std::string& h, std::string_view parte) {
  return h.find(parte) != std::string::npos;
}

class Relatorio : public ::testing::Test {
 protected:
  void TearDown() override { mudar_idioma("pt-BR"); }
};

TEST_F(Relatorio, SemSinaisSoTemOEssencial) {
  const auto a = montar_analise(Tipo::mensagem, "oi", {}, {}, {}, {});
  const auto h = relatorio_html(a, 19797);
  EXPECT_TRUE(h.starts_with(
      "<!doctype html><html lang=\"pt-BR\" dir=\"ltr\"><head><meta charset=\"utf-8\">"));
  EXPECT_TRUE(h.ends_with("</small></p></body></html>"));
  EXPECT_TRUE(
      contem(h, "<div class=\"v\" style=\"border-color:#15803d\"><b style=\"color:#15803d\">"));
  EXPECT_FALSE(contem(h, "<table>"));
  EXPECT_FALSE(contem(h, "<b class="));
  EXPECT_FALSE(contem(h, escapar_html(traduzir_atual("ja-cai-1-titulo"))));
  EXPECT_TRUE(contem(h, "<pre dir=\"auto\">oi</pre>\n<p><small>"));
  EXPECT_EQ(std::count(h.begin(), h.end(), '\n'), 1);
  EXPECT_TRUE(contem(h, "<style>body{font:15px/1.5 system-ui,Segoe UI,Arial,sans-serif;"));
  EXPECT_TRUE(contem(h, "small{color:#666}</style></head><body><h1>"));
}

TEST_F(Relatorio, ComRiscoTrazSinaisDadosEGuia) {
  const auto a =
      montar_analise(Tipo::boleto, "linha",
                     {sinal(Gravidade::info, "I"), sinal(Gravidade::grave, "G", "trecho <x>"),
                      sinal(Gravidade::bom, "B"), sinal(Gravidade::atencao, "A")},
                     {{"Banco", "001 \"BB\""}}, {"faça isso"}, {});
  const auto h = relatorio_html(a, 0);
  EXPECT_TRUE(contem(h, "border-color:#b91c1c"));
  EXPECT_TRUE(contem(h, "<table><tr><td>Banco</td><td>001 &quot;BB&quot;</td></tr></table>"));
  const auto g = h.find("<li><b class=\"g\">");
  const auto at = h.find("<li><b class=\"a\">");
  const auto i = h.find("<li><b class=\"i\">");
  const auto b = h.find("<li><b class=\"b\">");
  ASSERT_NE(g, std::string::npos);
  EXPECT_LT(g, at);
  EXPECT_LT(at, i);
  EXPECT_LT(i, b);
  EXPECT_TRUE(contem(h, "<br><small>" +
                            escapar_html(traduzir_atual("relatorio-trecho",
                                                        {{"trecho", std::string("trecho <x>")}})) +
                            "</small></li>"));
  std::size_t pos = 0;
  for (int n = 1; n <= 7; ++n) {
    const auto titulo = "<li><b>" +
                        escapar_html(traduzir_atual("ja-cai-" + std::to_string(n) + "-titulo")) +
                        "</b>: ";
    const auto achado = h.find(titulo, pos);
    ASSERT_NE(achado, std::string::npos) << n;
    pos = achado;
  }
  EXPECT_TRUE(contem(h, "<li>faça isso</li>"));
}

TEST_F(Relatorio, EscapaAEntrada) {
  EXPECT_EQ(escapar_html("<b>&lt;\"'"), "&lt;b&gt;&amp;lt;&quot;'");
  const auto a = montar_analise(Tipo::mensagem, "<b>&lt; it's \"x\"", {}, {}, {}, {});
  EXPECT_TRUE(contem(relatorio_html(a, 0), ">&lt;b&gt;&amp;lt; it's &quot;x&quot;</pre>"));
}

TEST_F(Relatorio, DirecaoEIdioma) {
  const auto a = montar_analise(Tipo::link, "x", {sinal(Gravidade::grave, "T")}, {}, {}, {});
  mudar_idioma("ar");
  const auto arabe = relatorio_html(a, 19797);
  EXPECT_TRUE(arabe.starts_with("<!doctype html><html lang=\"ar\" dir=\"rtl\">"));
  mudar_idioma("de");
  const auto alemao = relatorio_html(a, 19797);
  EXPECT_TRUE(alemao.starts_with("<!doctype html><html lang=\"de\" dir=\"ltr\">"));
  EXPECT_TRUE(contem(alemao, formatar_data("de", 19797)));
  // The result's own texts keep the language they were made in.
  EXPECT_TRUE(contem(alemao, escapar_html(a.resumo)));
  EXPECT_TRUE(contem(arabe, escapar_html(a.resumo)));
}

}  // namespace
}  // namespace motor
