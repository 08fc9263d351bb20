// The program's shell configuration: identity, the window and its background, the policy, the package, the access
// list with its decisions, and the compiled-in page files of ui/dist.
#include "contexto.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace app {
// Checks the assembled program configuration value by value against literals, and the compiled-in
// page files against the built folder on disk. One context is assembled from the page table on
// first use and shared read-only, so most tests look at different parts of the same object and may
// run in any order. The access list is checked twice, first as data and then through the decisions
// it leads to. The last test assembles a second context through the threaded route and compares
// the size of its access list. Two tests skip themselves when the page or the icon was not there
// at build time.
casca::TabelaDaPagina tabela_da_pagina();

namespace {

// The static local is built on the first call and kept until the process ends. Tests get a const
// reference, so none can change what the next one sees.
const casca::Contexto& contexto() {
  static const casca::Contexto c = montar_contexto(tabela_da_pagina());
  return c;
}

TEST(Contexto, Identidade) {
  const casca::Configuracao& c = contexto().configuracao;
  EXPECT_EQ(c.nome_do_produto, "Marlowen Korvane");
  EXPECT_EQ(c.versao, "0.1.1");
  EXPECT_EQ(c.identificador, "br.com.marlowensystem.korvane");
  EXPECT_EQ(c.pasta_da_pagina, "ui/dist");
  EXPECT_EQ(c.icones, (std::vector<std::string>{"icons/32x32.png", "icons/128x128.png",
                                                "icons/128x128@2x.png", "icons/icon.ico"}));
  EXPECT_TRUE(c.configuracao_dos_plugins.empty());
  const casca::Pacote& p = contexto().pacote;
  EXPECT_EQ(p.nome, "Marlowen Korvane");
  // The version is held twice, as text in the configuration and as numbers here, so a new release
  // changes both expectations.
  EXPECT_EQ(p.versao, (casca::Versao{0, 1, 1, {}, {}}));
  EXPECT_EQ(p.autores, "");
  EXPECT_EQ(p.descricao, "Marlowen Korvane: o app com telas");
  EXPECT_EQ(p.nome_do_pacote, "marlowen-korvane-app");
  EXPECT_FALSE(contexto().scripts_globais.has_value());
}

TEST(Contexto, JanelaMain) {
  // Must be an ASSERT: the next line indexes the first window, which an empty list would not have.
  ASSERT_EQ(contexto().configuracao.janelas.size(), 1u);
  const casca::Janela& j = contexto().configuracao.janelas[0];
  EXPECT_EQ(j.rotulo, "main");
  EXPECT_EQ(j.pagina, "index.html");
  EXPECT_EQ(j.titulo, "Marlowen Korvane");
  EXPECT_EQ(j.largura, 1280);
  EXPECT_EQ(j.altura, 800);
  EXPECT_EQ(j.largura_minima, 1024);
  EXPECT_EQ(j.altura_minima, 560);
  EXPECT_FALSE(j.largura_maxima || j.altura_maxima || j.x || j.y);
  EXPECT_TRUE(j.centralizada);
  EXPECT_TRUE(j.redimensionavel);
  EXPECT_FALSE(j.moldura);
  EXPECT_FALSE(j.soltar_arquivos);
  EXPECT_TRUE(j.criar_ao_iniciar && j.visivel && j.focar);
  EXPECT_FALSE(j.maximizada || j.tela_cheia || j.transparente);
}

// The --bg token of the rule that starts with `seletor` in the page's stylesheet.
std::optional<casca::Cor> fundo_do_estilo(const std::string& css, const std::string& seletor) {
  // The newline before and the " {" after make this match a whole selector at the start of a line,
  // so ":root" does not stop at ":root.dark {". A rule on the very first line of the stylesheet
  // would not be found.
  const auto regra = css.find("\n" + seletor + " {");
  if (regra == std::string::npos) return std::nullopt;
  const auto token = css.find("--bg:", regra);
  // A token beyond the rule's first closing brace belongs to a later rule, so it counts as absent
  // here.
  if (token == std::string::npos || token > css.find('}', regra)) return std::nullopt;
  int r = -1, g = -1, b = -1;
  // The token must be three decimal numbers split by spaces: "--bg: 10 20 30;" gives Cor{10, 20,
  // 30}. A hex colour converts fewer than three and yields nullopt.
  if (std::sscanf(css.c_str() + token, "--bg: %d %d %d;", &r, &g, &b) != 3) return std::nullopt;
  return casca::Cor{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                    static_cast<std::uint8_t>(b)};
}

// Until the page paints, the window shows the page's own background, in either theme.
TEST(Contexto, FundoDaJanelaEODaPagina) {
  std::ifstream f(MK_ESTILO_DA_PAGINA);
  ASSERT_TRUE(f) << MK_ESTILO_DA_PAGINA;
  const std::string css{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  const casca::Janela& j = contexto().configuracao.janelas.at(0);
  const auto claro = fundo_do_estilo(css, ":root");
  const auto escuro = fundo_do_estilo(css, ":root.dark");
  // Both rules must be found first, so that a renamed selector or token fails here as a stylesheet
  // problem and not below as a wrong window colour.
  ASSERT_TRUE(claro && escuro);
  EXPECT_EQ(j.cor_de_fundo, claro);
  EXPECT_EQ(j.cor_de_fundo_escura, escuro);
}

TEST(Contexto, Politica) {
  const casca::Seguranca& s = contexto().configuracao.seguranca;
  ASSERT_TRUE(s.politica.has_value());
  EXPECT_EQ(*s.politica,
            "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; "
            "font-src 'self' data:");
  // The four directives with their separators add up to 20 + 22 + 34 + 21 = 97 characters, so an
  // edit to the policy has to update this number too.
  EXPECT_EQ(s.politica->size(), 97u);
  EXPECT_FALSE(s.manter_politica_intacta);
  EXPECT_FALSE(s.politica_de_desenvolvimento.has_value());
}

TEST(Contexto, Catalogo) {
  const casca::Autoridade& a = contexto().autoridade;
  std::vector<std::string> nomes;
  std::size_t permissoes = 0;
  // The names are compared as a sequence, so this relies on the catalogue iterating in sorted
  // order. The permissions are summed over all groups.
  for (const auto& [nome, m] : a.catalogo) {
    nomes.push_back(nome);
    permissoes += m.permissoes.size();
    EXPECT_TRUE(m.conjuntos.empty());
  }
  EXPECT_EQ(nomes, (std::vector<std::string>{
                       "core", "core:app", "core:event", "core:image", "core:menu", "core:path",
                       "core:resources", "core:tray", "core:webview", "core:window", "dialog"}));
  EXPECT_EQ(permissoes, 340u);
  EXPECT_EQ(a.catalogo.at("core:window").padrao->membros.size(), 28u);
  // A permission's name need not be the command it grants: "allow-confirm" permits "message".
  // Being in the catalogue does not put it in force, and DecisoesDaPagina expects
  // "plugin:dialog|message" to be refused.
  EXPECT_EQ(a.catalogo.at("dialog").permissoes.at("allow-confirm").permite,
            std::vector<std::string>{"message"});
}

TEST(Contexto, ListaDeAcesso) {
  const casca::Autoridade& a = contexto().autoridade;
  ASSERT_EQ(a.permitidos.size(), 98u);
  // The first and last keys in sorted order pin both ends of the list.
  EXPECT_EQ(a.permitidos.begin()->first, "plugin:app|bundle_type");
  EXPECT_EQ(a.permitidos.rbegin()->first, "plugin:window|toggle_maximize");
  std::map<std::string, int> por_grupo;
  for (const auto& [chave, lista] : a.permitidos) {
    SCOPED_TRACE(chave);
    // Skips the 7 characters of "plugin:" and stops at the bar: in "plugin:app|bundle_type" the
    // bar is at 10, so 3 characters are taken, "app". The group counts below add up to the 98
    // entries above.
    ++por_grupo[chave.substr(7, chave.find('|') - 7)];
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].origem.tipo, casca::Origem::Tipo::local);
    ASSERT_EQ(lista[0].janelas.size(), 1u);
    EXPECT_EQ(lista[0].janelas[0].texto(), "main");
    EXPECT_TRUE(lista[0].webviews.empty());
    EXPECT_FALSE(lista[0].escopo.has_value());
  }
  EXPECT_EQ(por_grupo, (std::map<std::string, int>{{"app", 8},
                                                   {"dialog", 2},
                                                   {"event", 4},
                                                   {"image", 5},
                                                   {"menu", 22},
                                                   {"path", 8},
                                                   {"resources", 1},
                                                   {"tray", 12},
                                                   {"webview", 4},
                                                   {"window", 32}}));
  EXPECT_TRUE(a.negados.empty());
  EXPECT_TRUE(a.escopos_de_comando.empty());
  EXPECT_TRUE(a.escopos_globais.empty());
  // The program's own commands, such as "conferir", have no entry in this list, yet
  // DecisoesDaPagina expects them to be admitted from the local page.
  EXPECT_FALSE(a.checar_comandos_do_app);
}

TEST(Contexto, DecisoesDaPagina) {
  const casca::Autoridade& a = contexto().autoridade;
  const casca::OrigemDaChamada local = casca::origem_da_pagina("mk://app/index.html", "mk", "app");
  const casca::OrigemDaChamada remota = casca::origem_da_pagina("https://x.com/", "mk", "app");
  // Each case holds its origin by reference, so the two origins above must outlive the table.
  // Names must match exactly: a capital or a trailing space is refused, and "toggle_maximize" does
  // not bring "maximize" with it. The remote origin is refused even for commands the local page
  // may call.
  struct Caso {
    std::string_view comando, janela;
    const casca::OrigemDaChamada& origem;
    bool admitida;
  } casos[] = {
      {"plugin:window|close", "main", local, true},
      {"plugin:window|minimize", "main", local, true},
      {"plugin:window|toggle_maximize", "main", local, true},
      {"plugin:window|start_dragging", "main", local, true},
      {"plugin:window|internal_toggle_maximize", "main", local, true},
      {"plugin:dialog|open", "main", local, true},
      {"plugin:dialog|save", "main", local, true},
      {"plugin:app|versao_da_casca", "main", local, true},
      {"plugin:window|maximize", "main", local, false},
      {"plugin:window|set_title", "main", local, false},
      {"plugin:dialog|message", "main", local, false},
      {"plugin:nada|close", "main", local, false},  // unknown group: the access text first
      {"plugin:window|Close", "main", local, false},
      {"plugin:window|close ", "main", local, false},
      {"PLUGIN:window|close", "main", local, true},  // not a shell name: an own command
      {"plugin:window|close", "outra", local, false},
      {"plugin:window|close", "main", remota, false},
      {"conferir", "main", local, true},
      {"historico", "main", local, true},
      {"conferir", "main", remota, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.comando) + " " + std::string(c.janela) + " " + c.origem.url);
    // The label is passed twice, so no case covers a third and fourth argument that differ.
    EXPECT_EQ(casca::admitir(a, c.comando, c.janela, c.janela, c.origem), c.admitida);
  }
}

TEST(Contexto, ArquivosDaPagina) {
  const casca::TabelaDaPagina& t = contexto().tabela_da_pagina;
  // With no built page the table must be empty, which is still checked before skipping. The table
  // is fixed at build time while the folder is read now, so rebuilding the page alone can make the
  // two disagree.
  if (!std::filesystem::exists(MK_UI_DIST)) {
    EXPECT_TRUE(casca::listar_arquivos(t).empty());
    GTEST_SKIP() << "ui/dist has not been built";
  }
  std::size_t scripts = 0, arquivos = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(MK_UI_DIST)) {
    if (!e.is_regular_file()) continue;
    ++arquivos;
    // Routes are the path below the folder with forward slashes and a leading one, as in
    // "/assets/a.js".
    const std::string rota =
        std::string("/").append(std::filesystem::relative(e.path(), MK_UI_DIST).generic_string());
    SCOPED_TRACE(rota);
    std::ifstream f(e.path(), std::ios::binary);
    const std::vector<std::uint8_t> original{std::istreambuf_iterator<char>(f), {}};
    EXPECT_EQ(casca::obter_arquivo(t, rota), original);
    scripts += rota.ends_with(".js");
  }
  // The loop proves that each file on disk is in the table; the equal count proves that the table
  // holds nothing more.
  EXPECT_EQ(casca::listar_arquivos(t).size(), arquivos);
  EXPECT_EQ(t.hashes_globais.size(), scripts);
  const auto index = casca::obter_arquivo(t, "/index.html");
  ASSERT_TRUE(index.has_value());
  EXPECT_EQ(std::string(index->begin(), index->begin() + 15), "<!DOCTYPE html>");
  EXPECT_EQ(casca::hashes_do_documento(t, "/index.html").size(), scripts);
  // Lookup is by exact route: the leading slash and the case matter, and "/" is not turned into
  // "/index.html".
  for (const char* nada : {"index.html", "/INDEX.HTML", "/", "/assets/"}) {
    EXPECT_FALSE(casca::obter_arquivo(t, nada).has_value()) << nada;
  }
}

TEST(Contexto, IconeDaJanela) {
  const auto& icone = contexto().icone_da_janela;
  if (!icone) GTEST_SKIP() << "no icon compiled in";
  EXPECT_GT(icone->largura, 0u);
  // Four bytes per pixel with no row padding: a 32 by 32 icon takes 4096 bytes.
  EXPECT_EQ(icone->rgba.size(), 4ull * icone->largura * icone->altura);
}

TEST(Contexto, ThreadDoContexto) {
  ResultadoDoContexto r = criar_contexto_em_thread(tabela_da_pagina());
  // Must be an ASSERT, since std::get throws when the variant holds another alternative. The 98
  // below repeats ListaDeAcesso's count and changes with it.
  ASSERT_TRUE(std::holds_alternative<casca::Contexto>(r));
  EXPECT_EQ(std::get<casca::Contexto>(r).autoridade.permitidos.size(), 98u);
}

}  // namespace
}  // namespace app
