// Resolution of grants into command keys, and the per-call access decision.
#include "casca/autoridade.hpp"

#include <set>

#include "comum/gobjeto.hpp"

namespace casca {

// Turns a program's grants into command keys, and decides for each call whether its command may
// run from that window, web view and origin. resolver_concessoes walks the grants through the
// manifests' permissions and nested sets by way of expandir. At call time origem_da_pagina classes
// the page's URL as local or remote, and admitir hands that to decidir_acesso, which looks at
// denials before permissions. Labels and remote URLs are matched by PadraoGlob, whose pattern is
// compiled once, at construction.
PadraoGlob::PadraoGlob(std::string texto)
    : texto_(std::move(texto)),
      compilado_(g_pattern_spec_new(texto_.c_str()), glib::Soltar<g_pattern_spec_free>{}) {}

// GLib needs a NUL-terminated string, which a string_view does not promise, hence the copy. The
// pattern must cover the whole label: "main*" matches "main-2" but not "my-main".
bool PadraoGlob::casa(std::string_view rotulo) const {
  const std::string r(rotulo);
  return g_pattern_spec_match_string(compilado_.get(), r.c_str());
}

namespace {

// "core:window" → "window"; other manifests keep their name.
std::string_view grupo_do_manifesto(std::string_view manifesto) {
  constexpr std::string_view prefixo = "core:";
  return manifesto.substr(0, prefixo.size()) == prefixo ? manifesto.substr(prefixo.size())
                                                        : manifesto;
}

// Adds to `chaves` the keys behind one id: "close" permitted in "core:window" becomes
// "plugin:window|close". On false the set may already hold keys of earlier members, so the caller
// must drop it.
bool expandir(const std::map<std::string, Manifesto, std::less<>>& catalogo,
              std::string_view manifesto, std::string_view id, std::set<std::string>& chaves,
              int profundidade) {
  if (profundidade > 16) return false;  // a cycle in the sets
  auto m = catalogo.find(manifesto);
  if (m == catalogo.end()) return false;
  const std::string prefixo =
      std::string("plugin:").append(grupo_do_manifesto(manifesto)).append("|");
  if (auto p = m->second.permissoes.find(id); p != m->second.permissoes.end()) {
    for (const std::string& c : p->second.permite) chaves.insert(prefixo + c);
    return true;
  }
  const ConjuntoDePermissoes* conjunto = nullptr;
  // A set listed under the name "default" takes precedence over `padrao`.
  if (id == "default" && m->second.padrao) conjunto = &*m->second.padrao;
  if (auto c = m->second.conjuntos.find(id); c != m->second.conjuntos.end()) {
    conjunto = &c->second;
  }
  if (conjunto == nullptr) return false;
  for (const std::string& membro : conjunto->membros) {
    // Split at the last colon, since a manifest's name may hold one: "core:window:x" is id "x" of
    // "core:window". Without a colon the member belongs to the same manifest.
    const std::size_t dois_pontos = membro.rfind(':');
    const bool ok =
        dois_pontos == std::string::npos
            ? expandir(catalogo, manifesto, membro, chaves, profundidade + 1)
            : expandir(catalogo, std::string_view(membro).substr(0, dois_pontos),
                       std::string_view(membro).substr(dois_pontos + 1), chaves, profundidade + 1);
    if (!ok) return false;
  }
  return true;
}

bool origem_casa(const Origem& origem, const OrigemDaChamada& chamador) {
  if (origem.tipo != chamador.tipo) return false;
  if (origem.tipo == Origem::Tipo::local) return true;
  // A remote entry without a URL pattern matches no page.
  return origem.padrao_de_url && origem.padrao_de_url->casa(chamador.url);
}

}  // namespace

// All or nothing: one unknown id voids the whole list. No grants at all give an empty vector, not
// nullopt. The set leaves the keys sorted and without duplicates.
std::optional<std::vector<std::string>> resolver_concessoes(
    const std::map<std::string, Manifesto, std::less<>>& catalogo,
    const std::vector<std::string>& concessoes) {
  std::set<std::string> chaves;
  for (const std::string& concessao : concessoes) {
    const std::size_t dois_pontos = concessao.rfind(':');
    if (dois_pontos == std::string::npos) return std::nullopt;
    if (!expandir(catalogo, std::string_view(concessao).substr(0, dois_pontos),
                  std::string_view(concessao).substr(dois_pontos + 1), chaves, 0)) {
      return std::nullopt;
    }
  }
  return std::vector<std::string>(chaves.begin(), chaves.end());
}

OrigemDaChamada origem_da_pagina(std::string_view url, std::string_view esquema,
                                 std::string_view host) {
  // Remote until proven local, so an empty or malformed URL gains nothing.
  OrigemDaChamada o{Origem::Tipo::remota, std::string(url)};
  const std::size_t fim_esquema = url.find("://");
  if (fim_esquema == std::string_view::npos || url.substr(0, fim_esquema) != esquema) return o;
  std::string_view resto = url.substr(fim_esquema + 3);
  // Up to the path, query or fragment; no user info or port is ours.
  const std::string_view autoridade = resto.substr(0, resto.find_first_of("/?#"));
  const std::string localhost = std::string(esquema) + ".localhost";
  // Exact comparison: for host "h", "h/a?b" is cut to "h" and is local, while "h:80" stays remote.
  if (autoridade == host || autoridade == localhost) o.tipo = Origem::Tipo::local;
  return o;
}

std::optional<std::vector<const ComandoPermitido*>> decidir_acesso(const Autoridade& autoridade,
                                                                   std::string_view comando,
                                                                   std::string_view janela,
                                                                   std::string_view webview,
                                                                   const OrigemDaChamada& origem) {
  // A denial counts by origin alone; its windows and web views are not looked at.
  if (auto n = autoridade.negados.find(comando); n != autoridade.negados.end()) {
    for (const ComandoPermitido& negado : n->second) {
      if (origem_casa(negado.origem, origem)) return std::nullopt;
    }
  }
  auto p = autoridade.permitidos.find(comando);
  if (p == autoridade.permitidos.end()) return std::nullopt;
  // These point into `autoridade`, so they hold only while its entries stay in place.
  std::vector<const ComandoPermitido*> casados;
  for (const ComandoPermitido& entrada : p->second) {
    if (!origem_casa(entrada.origem, origem)) continue;
    bool casa = false;
    // One match in either list is enough; an entry with both lists empty matches nothing.
    for (const PadraoGlob& w : entrada.webviews) casa = casa || w.casa(webview);
    for (const PadraoGlob& j : entrada.janelas) casa = casa || j.casa(janela);
    if (casa) casados.push_back(&entrada);
  }
  if (casados.empty()) return std::nullopt;
  return casados;
}

bool admitir(const Autoridade& autoridade, std::string_view comando, std::string_view janela,
             std::string_view webview, const OrigemDaChamada& origem) {
  const bool permitido = decidir_acesso(autoridade, comando, janela, webview, origem).has_value();
  if (permitido) return true;
  // Without a matching permission a plug-in command is refused even from a local page.
  if (comando.substr(0, 7) == "plugin:") return false;
  return origem.tipo == Origem::Tipo::local && !autoridade.checar_comandos_do_app;
}

std::string texto_nao_permitido(std::string_view comando) {
  return std::string("Command ").append(comando).append(" not allowed by ACL");
}

}  // namespace casca
