// Path rules, content types and the policy of served documents.
#include "casca/servidor.hpp"

#include <gtest/gtest.h>

#include "tabelas_de_teste.hpp"

namespace casca {
namespace {

// Checks how `servir` turns a path and a table of files into a `Resposta`: status, type, body and
// policy. The tests that call it pass this base policy, which has no script-src, so the directive
// seen in the answers was added on the way. The last test calls `politica_do_documento` directly
// with hand-made hashes, so its expected strings do not depend on the generated page.
constexpr std::string_view politica =
    "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; font-src "
    "'self' data:";

std::string texto(const Resposta& r) { return std::string(r.corpo.begin(), r.corpo.end()); }

TEST(Servidor, RegrasDoCaminho) {
  const TabelaDaPagina t = casca_teste::tabela();
  const std::string index = texto(servir(t, "/index.html", politica, true));
  // The cases below compare against this body, so it must first be a real document; an empty one
  // would make them prove nothing.
  ASSERT_EQ(index.rfind("<!DOCTYPE html>", 0), 0u);
  const std::string sub = texto(servir(t, "/sub.html", politica, true));
  struct Caso {
    std::string_view caminho;
    // Refers to `index` or `sub` above, which must outlive the table.
    const std::string& corpo;
    std::string_view tipo;
  } casos[] = {
      {"", index, "text/html; charset=utf-8"},
      {"/", index, "text/html; charset=utf-8"},
      {"/index.html", index, "text/html; charset=utf-8"},
      {"/index.html/", index, "text/html; charset=utf-8"},
      {"/sub", sub, "text/html; charset=utf-8"},  // ".html" appended
      {"/sub/", sub, "text/html; charset=utf-8"},
      {"/s%75b.html", sub, "text/html; charset=utf-8"},  // percent-decoded
      {"sub.html", sub, "text/html; charset=utf-8"},
      {"/SUB.HTML", index, "text/html; charset=utf-8"},  // no such file: the document
      {"/assets/nada.js", index, "text/html; charset=utf-8"},
      {"/assets/", index, "text/html; charset=utf-8"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caminho);
    const Resposta r = servir(t, c.caminho, politica, true);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.tipo, c.tipo);
    EXPECT_EQ(texto(r), c.corpo);
  }
  const Resposta css = servir(t, "/assets/estilo-Teste123.css", politica, true);
  EXPECT_EQ(css.tipo, "text/css; charset=utf-8");
  // A stylesheet gets no policy, although one was passed in.
  EXPECT_TRUE(css.politica.empty());
  EXPECT_EQ(servir(t, "/assets/principal-Teste123.js", politica, true).tipo,
            "text/javascript; charset=utf-8");
  EXPECT_EQ(servir(t, "/assets/logo-Teste123.png", politica, true).tipo, "image/png");
}

TEST(Servidor, CaminhosQuebradosETabelaVaziaDao404) {
  const TabelaDaPagina t = casca_teste::tabela();
  // A bare percent sign, one digit, digits that are not hexadecimal, and an escape for a NUL byte:
  // these give 404, not the document that an unknown name gets.
  for (std::string_view c : {"/%", "/%2", "/%zz.html", "/index%00.html"}) {
    SCOPED_TRACE(c);
    EXPECT_EQ(servir(t, c, politica, true).status, 404);
  }
  EXPECT_EQ(servir(casca_teste::tabela_vazia(), "/index.html", politica, true).status, 404);
}

TEST(Servidor, PoliticaDosDocumentos) {
  const TabelaDaPagina t = casca_teste::tabela();
  const Resposta r = servir(t, "/index.html", politica, true);
  std::string esperada(politica);
  esperada += "; script-src 'self'";
  // The whole string is compared, so the hashes must follow the table's order, one space before
  // each.
  for (const HashCsp& h : t.hashes_globais) esperada.append(" ").append(h.expressao);
  EXPECT_EQ(r.politica, esperada);
  // Never a hash in style-src: the inline style hash of inline.html is left out.
  const Resposta inline_ = servir(t, "/inline.html", politica, true);
  EXPECT_NE(inline_.politica.find("'sha256-Wp1Vff/vmyW/fMO5QKacBcJ2selU9UlLGWsWrger2do='"),
            std::string::npos);
  // The "; font-src" right after 'unsafe-inline' pins the end of style-src: a hash there would
  // break the match, and would make browsers ignore 'unsafe-inline'.
  EXPECT_NE(inline_.politica.find("style-src 'self' 'unsafe-inline'; font-src"), std::string::npos);
  // Kept intact when asked, absent without a policy.
  EXPECT_EQ(servir(t, "/index.html", politica, false).politica, politica);
  EXPECT_TRUE(servir(t, "/index.html", "", true).politica.empty());
}

TEST(Servidor, PoliticaComScriptSrcPropria) {
  const std::vector<HashCsp> h = {{Alvo::script, "'sha256-A='"}, {Alvo::estilo, "'sha256-B='"}};
  // The hash joins the existing script-src, the trailing "; " goes, and the `Alvo::estilo` hash is
  // left out.
  EXPECT_EQ(politica_do_documento("default-src 'none'; script-src 'self'; ", h),
            "default-src 'none'; script-src 'self' 'sha256-A='");
  // With neither script-src nor default-src in the base, the new directive holds the hash alone,
  // without 'self'.
  EXPECT_EQ(politica_do_documento("img-src data:", h), "img-src data:; script-src 'sha256-A='");
  EXPECT_EQ(politica_do_documento("img-src data:", {}), "img-src data:");
}

}  // namespace
}  // namespace casca
