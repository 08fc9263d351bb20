// The access decision and the resolution of grants through a catalogue.
#include "casca/autoridade.hpp"

#include <gtest/gtest.h>

namespace casca {
namespace {

// Checks which calls the access rules admit, how a page address is classed as local or remote, and
// how granted permission names turn into commands. grant builds an entry for one window pattern,
// for the local origin unless told otherwise; the decision tests file such entries under command
// names and then ask as a local or a remote caller. Each test fills its own rules or catalogue and
// shares only the two constant origins, so the tests can run in any order.
ComandoPermitido grant(std::string janela, Origem::Tipo tipo = Origem::Tipo::local,
                       std::string url = {}) {
  ComandoPermitido c;
  c.origem.tipo = tipo;
  // An empty url leaves the pattern unset instead of storing an empty one.
  if (!url.empty()) c.origem.padrao_de_url.emplace(std::move(url));
  c.janelas.emplace_back(std::move(janela));
  return c;
}

const OrigemDaChamada local{Origem::Tipo::local, "mk://app/index.html"};
const OrigemDaChamada remota{Origem::Tipo::remota, "https://exemplo.com/"};

TEST(Autoridade, Decisao) {
  Autoridade a;
  a.permitidos["plugin:window|close"].push_back(grant("main"));
  // Two entries under one command: a local call from "mais" passes by the pattern "ma*", and a
  // remote one passes only by the second entry, from an address that its URL pattern covers.
  a.permitidos["plugin:window|minimize"].push_back(grant("ma*"));
  a.permitidos["plugin:window|minimize"].push_back(
      grant("main", Origem::Tipo::remota, "https://confiavel.com/*"));
  a.permitidos["plugin:window|hide"].push_back(grant("main"));
  a.negados["plugin:window|hide"].push_back(grant("outra"));  // a denial ignores windows
  // Each refused row differs from an admitted call in a single respect, such as window, origin,
  // letter case or a trailing space, except those for commands with no grant and for the denied
  // one.
  struct Caso {
    std::string_view comando, janela;
    OrigemDaChamada origem;
    bool admitida;
  } casos[] = {
      {"plugin:window|close", "main", local, true},
      {"plugin:window|close", "outra", local, false},
      {"plugin:window|close", "main", remota, false},
      {"plugin:window|Close", "main", local, false},
      {"plugin:window|close ", "main", local, false},
      {"plugin:window|closE", "main", local, false},
      {"plugin:nada|close", "main", local, false},
      {"plugin:window|maximize", "main", local, false},
      {"plugin:window|minimize", "mais", local, true},
      {"plugin:window|minimize", "main", {Origem::Tipo::remota, "https://confiavel.com/x"}, true},
      {"plugin:window|minimize", "main", {Origem::Tipo::remota, "https://outro.com/x"}, false},
      {"plugin:window|hide", "main", local, false},
      // The program's own commands pass from the local page only.
      {"conferir", "main", local, true},
      {"conferir", "outra", local, true},
      {"conferir", "main", remota, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.comando) + " " + std::string(c.janela) + " " + c.origem.url);
    EXPECT_EQ(admitir(a, c.comando, c.janela, "", c.origem), c.admitida);
  }
  // With this set, the program's own commands need an entry too. There is none for "conferir", so
  // the local call admitted above is now refused.
  a.checar_comandos_do_app = true;
  EXPECT_FALSE(admitir(a, "conferir", "main", "", local));
}

TEST(Autoridade, DecisaoDevolveAsEntradasQueCasam) {
  Autoridade a;
  a.permitidos["plugin:x|y"].push_back(grant("main"));
  a.permitidos["plugin:x|y"].push_back(grant("*"));
  a.permitidos["plugin:x|y"].push_back(grant("outra"));
  auto r = decidir_acesso(a, "plugin:x|y", "main", "", local);
  // Fatal on failure, because the next line reads through the result.
  ASSERT_TRUE(r.has_value());
  // "main" and "*" match the window and "outra" does not, so two of the three entries come back.
  EXPECT_EQ(r->size(), 2u);
  // A web-view pattern alone also admits.
  ComandoPermitido so_vista;
  // This entry has no window pattern, so the view name alone decides: "vista" passes and "outra"
  // does not, from the same window.
  so_vista.webviews.emplace_back("vista");
  a.permitidos["plugin:x|z"].push_back(std::move(so_vista));
  EXPECT_TRUE(decidir_acesso(a, "plugin:x|z", "qualquer", "vista", local).has_value());
  EXPECT_FALSE(decidir_acesso(a, "plugin:x|z", "qualquer", "outra", local).has_value());
}

TEST(Autoridade, Texto) {
  EXPECT_EQ(texto_nao_permitido("plugin:window|maximize"),
            "Command plugin:window|maximize not allowed by ACL");
}

// Local means the scheme "mk" with exactly the host "app" or "mk.localhost"; a path, query or
// fragment may follow or be missing. A longer host, a port, a user part or another scheme makes
// the address remote, as does an empty one.
TEST(Autoridade, OrigemDaPagina) {
  struct Caso {
    std::string_view url;
    Origem::Tipo tipo;
  } casos[] = {
      {"mk://app/index.html", Origem::Tipo::local},
      {"mk://app", Origem::Tipo::local},
      {"mk://app?x#y", Origem::Tipo::local},
      {"mk://mk.localhost/index.html", Origem::Tipo::local},
      {"mk://app.evil/index.html", Origem::Tipo::remota},
      {"mk://app:8080/", Origem::Tipo::remota},
      {"mk://user@app/", Origem::Tipo::remota},
      {"https://app/index.html", Origem::Tipo::remota},
      {"mkx://app/", Origem::Tipo::remota},
      {"about:blank", Origem::Tipo::remota},
      {"", Origem::Tipo::remota},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.url);
    const OrigemDaChamada o = origem_da_pagina(c.url, "mk", "app");
    EXPECT_EQ(o.tipo, c.tipo);
    // The address is kept unchanged whichever way it is classed.
    EXPECT_EQ(o.url, c.url);
  }
}

TEST(Autoridade, ResolverConcessoes) {
  // std::map keeps references to its elements valid while others are inserted, so the manifests
  // below can be filled through references.
  std::map<std::string, Manifesto, std::less<>> catalogo;
  Manifesto& core = catalogo["core"];
  core.padrao = ConjuntoDePermissoes{"default", "", {"core:window:default", "core:app:default"}};
  Manifesto& janela = catalogo["core:window"];
  // The first list names the commands allowed, the second those denied.
  janela.permissoes["allow-close"] = {{"close"}, {}};
  janela.permissoes["deny-close"] = {{}, {"close"}};
  janela.permissoes["allow-title"] = {{"title"}, {}};
  janela.padrao = ConjuntoDePermissoes{"default", "", {"allow-title"}};
  Manifesto& app = catalogo["core:app"];
  app.permissoes["allow-name"] = {{"name"}, {}};
  app.padrao = ConjuntoDePermissoes{"default", "", {"allow-name"}};
  Manifesto& dialogo = catalogo["dialog"];
  dialogo.permissoes["allow-open"] = {{"open"}, {}};

  // "core:default" leads through the defaults of core:window and core:app to "title" and "name".
  // "title" is also granted directly yet appears once. The result is sorted, not in the order
  // asked, and a plugin's name loses its "core:" part.
  auto r = resolver_concessoes(catalogo, {"core:default", "core:window:allow-close",
                                          "dialog:allow-open", "core:window:allow-title"});
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(*r, (std::vector<std::string>{"plugin:app|name", "plugin:dialog|open",
                                          "plugin:window|close", "plugin:window|title"}));
  // One unresolvable name fails the whole request: here an unknown permission, then an unknown
  // manifest, a manifest without a default set, and a name without a colon.
  EXPECT_FALSE(resolver_concessoes(catalogo, {"core:window:allow-nada"}).has_value());
  EXPECT_FALSE(resolver_concessoes(catalogo, {"nada:default"}).has_value());
  EXPECT_FALSE(resolver_concessoes(catalogo, {"dialog:default"}).has_value());
  EXPECT_FALSE(resolver_concessoes(catalogo, {"semdoispontos"}).has_value());
}

}  // namespace
}  // namespace casca
