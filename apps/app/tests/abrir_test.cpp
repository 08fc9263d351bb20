// What may be opened: report files by name and kind, links by origin.
#include "abrir.hpp"

#include <gtest/gtest.h>

#include "pasta_temporaria.hpp"

namespace app {
namespace {

// The extension counts in either case of letters, but it needs a stem before it and must come
// last; a folder or a missing file is refused whatever its name.
TEST(ERelatorio, PeloTipoEPeloNome) {
  teste::PastaTemporaria tmp;
  const auto em = [&](std::string_view nome) { return (tmp.caminho() / nome).string(); };
  // The names to be refused are created too, so that their refusal comes from the name and not
  // from a missing file.
  for (const auto* nome :
       {"a.html", "b.HTML", "c.HtMl", "d.htm", "e", ".html", "f.html.txt", "g.xhtml"}) {
    teste::escrever(em(nome), "x");
  }
  std::filesystem::create_directories(em("pasta.html"));
  struct Caso {
    std::string caminho;
    bool esperado;
  } casos[] = {
      {em("a.html"), true},
      {em("b.HTML"), true},
      {em("c.HtMl"), true},
      {em("d.htm"), false},
      {em("e"), false},
      {em(".html"), false},
      {em("f.html.txt"), false},
      {em("g.xhtml"), false},
      {em("pasta.html"), false},
      {em("nao-existe.html"), false},
      {"", false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caminho);
    EXPECT_EQ(e_relatorio(caso.caminho), caso.esperado);
  }
}

TEST(MesmaOrigem, SoOSiteDoProduto) {
  // Scheme, host and port must match; user, path, query and fragment may differ. Port 443 is the
  // default of https and so the same origin, while 8443 is another.
  constexpr std::string_view produto = "https://marlowen.com.br";
  struct Caso {
    std::string_view url;
    bool esperado;
  } casos[] = {
      {"https://marlowen.com.br", true},
      {"https://marlowen.com.br/", true},
      {"https://marlowen.com.br/ajuda/golpes?x=1&y=2#topo", true},
      {"HTTPS://Marlowen.COM.br/a", true},
      {"https://marlowen.com.br:443/a", true},
      {"https://visitante@marlowen.com.br/", true},
      {"http://marlowen.com.br/", false},
      {"https://marlowen.com.br:8443/", false},
      {"https://marlowen.com.brx/", false},
      {"https://marlowen.com.br.golpe.com/", false},
      {"https://golpe.marlowen.com.br/", false},
      {"https://marlowen.com.br@golpe.com/", false},
      {"https://marlowen.com.br\\@golpe.com/", false},
      {"https://marlowen.com.br /", false},
      {"//marlowen.com.br/", false},
      {"marlowen.com.br", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"isto não é um endereço", false},
      {"", false},
      {std::string_view("https://marlowen.com.br\0.golpe.com", 34), false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.url);
    EXPECT_EQ(mesma_origem(caso.url, produto), caso.esperado);
  }
}

TEST(UriDeArquivo, CaminhoAbsolutoOuRelativo) {
  EXPECT_EQ(uri_de_arquivo("/tmp/a b.html"), "file:///tmp/a%20b.html");
  // A relative path is completed to an absolute one. The folder in between depends on where the
  // test runs, so just the two ends are compared.
  const auto relativo = uri_de_arquivo("r.html");
  ASSERT_TRUE(relativo.has_value());
  EXPECT_TRUE(relativo->starts_with("file:///"));
  EXPECT_TRUE(relativo->ends_with("/r.html"));
  EXPECT_EQ(uri_de_arquivo(""), std::nullopt);
}

}  // namespace
}  // namespace app
