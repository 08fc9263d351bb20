// The link check: reads a link with our URL parser and turns its scheme, user part, host, port
// and path into findings, data rows and advice. Holds the shortener list and the tables of
// suspicious endings and of program and archive extensions.
#include "motor/link.hpp"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "motor/analise.hpp"
#include "motor/dominio.hpp"
#include "motor/idioma.hpp"
#include "motor/texto_comum.hpp"
#include "url.hpp"

namespace motor {

namespace {

using namespace std::string_view_literals;

// Link-shortening, redirect and link-in-bio services, by registrable domain.
constexpr std::string_view encurtadores[] = {
    "bit.ly",
    "bitly.com",
    "tinyurl.com",
    "goo.gl",
    "g.co",
    "t.co",
    "linktr.ee",
    "encurtador.com.br",
    "encurtalink.com.br",
    "ow.ly",
    "is.gd",
    "v.gd",
    "buff.ly",
    "rebrand.ly",
    "cutt.ly",
    "shorturl.at",
    "rb.gy",
    "t.ly",
    "tiny.cc",
    "bl.ink",
    "s.id",
    "lnkd.in",
    "fb.me",
    "dlvr.it",
    "trib.al",
    "adf.ly",
    "shorte.st",
    "tiny.one",
    "surl.li",
    "short.gy",
    "abre.ai",
    "migre.me",
    "qrco.de",
    "beacons.ai",
    "bio.link",
    "lnk.bio",
    "taplink.cc",
};
static_assert(std::size(encurtadores) == 37);

// Endings that cost little and carry much abuse.
constexpr std::string_view terminacoes_suspeitas[] = {
    "top",   "xyz",     "icu",     "click", "link",    "buzz", "cfd",    "sbs",  "rest", "monster",
    "quest", "cyou",    "bond",    "lol",   "mom",     "shop", "online", "site", "live", "store",
    "fun",   "space",   "website", "pw",    "tk",      "ml",   "ga",     "cf",   "gq",   "zip",
    "mov",   "country", "kim",     "work",  "support", "help", "loan",   "win",  "vip",  "cam"};
static_assert(std::size(terminacoes_suspeitas) == 40);

constexpr std::string_view extensoes_de_programa[] = {
    "apk", "exe", "msi", "scr", "bat", "cmd", "com", "pif", "jse", "vbs",  "vbe",  "wsf",
    "hta", "jar", "ps1", "lnk", "dmg", "pkg", "iso", "img", "js",  "xapk", "appx", "msix"};
static_assert(std::size(extensoes_de_programa) == 24);

constexpr std::string_view extensoes_compactadas[] = {"zip", "rar", "tgz", "cab", "7z", "gz"};
static_assert(std::size(extensoes_compactadas) == 6);

// Schemes a link keeps as written; anything else is read as an http link.
constexpr std::string_view prefixos_mantidos[] = {
    "http://", "https://", "javascript:", "data:", "file:", "ftp://"};

template <std::size_t N>
bool esta_em(const std::string_view (&tabela)[N], std::string_view texto) {
  return std::find(std::begin(tabela), std::end(tabela), texto) != std::end(tabela);
}

constexpr bool e_envolvente(char c) {
  return c == '"' || c == '\'' || c == '(' || c == ')' || c == '<' || c == '>' || c == '[' ||
         c == ']';
}

// The extension of the last path segment, lower-cased; empty when there is none.
std::string extensao(std::string_view caminho) {
  const std::string_view segmento = caminho.substr(caminho.rfind('/') + 1);
  const std::size_t ponto = segmento.rfind('.');
  if (ponto == std::string_view::npos) {
    return {};
  }
  return minusculas_ascii(segmento.substr(ponto + 1));
}

// Collects the findings, rows and advice of one link.
class Coleta {
 public:
  void sinal(CodigoDeSinal codigo, std::string_view trecho,
             std::initializer_list<Argumento> args = {}) {
    sinal_com_mensagem(codigo, codigo.texto(), trecho, args);
  }
  void sinal_com_mensagem(CodigoDeSinal codigo, std::string_view mensagem, std::string_view trecho,
                          std::initializer_list<Argumento> args = {}) {
    r_.sinais.push_back(com_trecho(novo_sinal(codigo, mensagem, args), trecho));
  }
  void dado(std::string_view rotulo, std::string valor) {
    r_.dados.push_back(Dado{traduzir_atual(rotulo), std::move(valor)});
  }
  void conselho(std::string_view id, std::initializer_list<Argumento> args = {}) {
    r_.conselhos.push_back(traduzir_atual(id, args));
  }
  LinkConferido terminar() { return std::move(r_); }
  LinkConferido terminar(std::string dominio) {
    r_.dominio = std::move(dominio);
    return std::move(r_);
  }

 private:
  LinkConferido r_;
};

}  // namespace

std::optional<url::Url> url_do_link(std::string_view texto) {
  std::string_view s = aparar(texto);
  while (!s.empty() && e_envolvente(s.front())) {
    s.remove_prefix(1);
  }
  while (!s.empty() && e_envolvente(s.back())) {
    s.remove_suffix(1);
  }
  // Only what the check reads is made: a host DNS could never hold is refused below whatever it
  // converts to, of the path only its last extension counts (which no percent-encoding can make
  // one of the tables'), and of the user part only as much as an excerpt shows and one character
  // more, so that it is cut as the whole would be (four bytes hold any character).
  constexpr url::Opcoes opcoes{.so_converte_o_que_cabe_no_dns = true,
                               .caminho_como_escrito = true,
                               .sem_consulta_nem_fragmento = true,
                               .usuario_e_senha_ate = 4 * (tamanho_de_trecho + 1)};
  for (std::string_view prefixo : prefixos_mantidos) {
    if (comeca_sem_caixa(s, prefixo)) {
      return url::analisar(s, opcoes);
    }
  }
  std::string com_esquema = "http://";
  com_esquema += s;
  return url::analisar(com_esquema, opcoes);
}

LinkConferido conferir_link(std::string_view texto) {
  Coleta c;

  const auto url = url_do_link(texto);
  if (!url) {
    c.sinal("link_ilegivel", texto);
    return c.terminar();
  }
  if (url->esquema == "javascript" || url->esquema == "data" || url->esquema == "file") {
    c.sinal("esquema_perigoso", texto);
    return c.terminar();
  }

  // The parser writes hosts in lower case already; a copy is made only should one not be.
  std::string host_minusculo;
  std::string_view host = url->host;
  if (std::any_of(host.begin(), host.end(), [](char x) { return minuscula_ascii(x) != x; })) {
    host_minusculo = minusculas_ascii(host);
    host = host_minusculo;
  }
  if (!url->usuario.empty() || !url->senha.empty()) {
    // Both are shown inside the finding's texts, cut as an excerpt is: cut here, before a user
    // part of megabytes is copied into an argument.
    c.sinal("arroba_no_link", texto,
            {{"host", cortar(host, tamanho_de_trecho)},
             {"usuario", cortar(url->usuario, tamanho_de_trecho)}});
  }
  // The parser writes every numeric host form back as dotted decimal or bracketed IPv6.
  if (url->tipo_de_host == url::TipoDeHost::ipv4 || url->tipo_de_host == url::TipoDeHost::ipv6) {
    c.sinal("ip_no_lugar_do_nome", host);
    c.dado("dado-leva-para", std::string(host));
    return c.terminar();
  }

  const auto d = analisar_dominio(host);
  if (!d) {
    c.sinal_com_mensagem("link_ilegivel", "link_sem_destino", texto);
    return c.terminar();
  }
  c.dado("dado-site-de-verdade", d->registravel);
  const bool punycode = tem_punycode(d->host);
  if (punycode) {
    c.dado("dado-escrito-com-as-letras", d->unicode);
  }

  bool oficial = false, parecido = false;
  if (const auto decisao = comparar_com_marcas(*d)) {
    using namespace marca_no_dominio;
    if (const auto* o = std::get_if<Oficial>(&*decisao)) {
      oficial = true;
      c.sinal("dominio_oficial", d->registravel, {{"marca", std::string(o->marca->nome)}});
    } else if (const auto* a = std::get_if<MarcaEmDominioAlheio>(&*decisao)) {
      c.sinal("marca_em_dominio_alheio", host,
              {{"marca", std::string(a->marca->nome)},
               {"termo", std::string(a->termo)},
               {"dominio", d->registravel}});
      c.conselho("conselho-endereco-oficial", {{"marca", std::string(a->marca->nome)},
                                               {"oficial", std::string(a->marca->oficiais[0])}});
    } else if (const auto* p = std::get_if<Parecido>(&*decisao)) {
      parecido = true;
      c.sinal("dominio_parecido", host,
              {{"marca", std::string(p->marca->nome)},
               {"endereco", d->unicode},
               {"oficial", std::string(p->oficial)}});
      c.conselho("conselho-endereco-verdadeiro",
                 {{"marca", std::string(p->marca->nome)}, {"oficial", std::string(p->oficial)}});
    } else if (const auto* t = std::get_if<OutraTerminacao>(&*decisao)) {
      c.sinal("outra_terminacao", host,
              {{"marca", std::string(t->marca->nome)},
               {"oficial", std::string(t->oficial)},
               {"dominio", d->registravel}});
    }
  }

  if (punycode && !parecido) {
    c.sinal("letras_de_outro_alfabeto", host, {{"endereco", d->unicode}});
  }
  if (esta_em(encurtadores, d->registravel) || esta_em(encurtadores, host)) {
    c.sinal("encurtador", host);
  }
  if (d->hospedagem && !oficial) {
    c.sinal("hospedagem_gratis", host, {{"servico", std::string(*d->hospedagem)}});
  }
  const std::string_view fim = std::string_view(d->sufixo).substr(d->sufixo.rfind('.') + 1);
  if (!oficial && esta_em(terminacoes_suspeitas, fim)) {
    c.sinal("terminacao_suspeita", host, {{"tld", std::string(fim)}});
  }
  if (!oficial && d->subdominios.size() >= 3) {
    std::string comeco;
    for (const std::string& s : d->subdominios) {
      if (!comeco.empty()) {
        comeco.push_back('.');
      }
      comeco += s;
    }
    c.sinal("muitos_subdominios", host,
            {{"comeco", std::move(comeco)}, {"dominio", d->registravel}});
  }
  if (!oficial && url->esquema == "http" && comeca_sem_caixa(aparar(texto), "http://")) {
    c.sinal("sem_https", texto);
  }
  if (url->porta && *url->porta != 80 && *url->porta != 443) {
    c.sinal("porta_estranha", texto, {{"porta", static_cast<double>(*url->porta)}});
  }
  if (!url->caminho_opaco) {
    const std::string ext = extensao(url->caminho);
    if (!ext.empty() && esta_em(extensoes_de_programa, ext)) {
      c.sinal("baixa_programa", texto, {{"ext", ext}});
      c.conselho("conselho-nao-instale");
    } else if (!ext.empty() && esta_em(extensoes_compactadas, ext)) {
      c.sinal("baixa_compactado", texto, {{"ext", ext}});
    }
  }

  if (oficial || e_governo(*d)) {
    return c.terminar();
  }
  return c.terminar(d->registravel);
}

}  // namespace motor
