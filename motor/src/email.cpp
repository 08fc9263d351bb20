// The e-mail check in its order: the sender and its tricks, the receiving server's authentication
// verdict, then the body's tactics, links and attachments. The header-field helpers live in
// email_cabecalho.cpp, the body helpers in email_corpo.cpp.
#include "motor/email.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <iterator>
#include <string>
#include <string_view>

#include "codigos_pix.hpp"
#include "mime.hpp"
#include "motor/dominio.hpp"
#include "motor/link.hpp"
#include "motor/normal.hpp"
#include "motor/pix.hpp"
#include "motor/texto.hpp"
#include "motor/texto_comum.hpp"
#include "url.hpp"

namespace motor {
namespace {

// The first mailbox of an address field: the first of a plain list, or the first member of the
// first group that has one.
const mime::Endereco* primeiro_endereco(const std::optional<mime::Enderecos>& campo) {
  if (!campo) return nullptr;
  for (const auto& item : *campo) {
    if (const auto* e = std::get_if<mime::Endereco>(&item)) return e;
    const auto& grupo = std::get<mime::Grupo>(item);
    if (!grupo.membros.empty()) return &grupo.membros.front();
  }
  return nullptr;
}

template <typename T>
void juntar(std::vector<T>& destino, std::vector<T>&& mais) {
  std::move(mais.begin(), mais.end(), std::back_inserter(destino));
}

bool falhou(const std::optional<std::string>& palavra) {
  return palavra && (*palavra == "fail" || *palavra == "softfail" || *palavra == "permerror");
}

std::string palavra_ou_traco(const std::optional<std::string>& palavra) {
  return palavra ? *palavra : std::string("\u2014");
}

std::int64_t numero_do_dia(const mime::DiaEscrito& d) {
  using namespace std::chrono;
  const year_month_day dia{year{d.ano}, month{static_cast<unsigned>(d.mes)},
                           day{static_cast<unsigned>(d.dia)}};
  return sys_days(dia).time_since_epoch().count();
}

// The sender codes a link check of the sender's domain may contribute.
constexpr std::array<std::string_view, 4> codigos_do_remetente{
    "dominio_parecido", "outra_terminacao", "letras_de_outro_alfabeto", "marca_em_dominio_alheio"};
static_assert(codigos_do_remetente.size() == 4);

// What the sender's domain is: analysed or not, and the brand it officially belongs to.
struct Remetente {
  std::string endereco;  // ASCII lower-cased
  std::string nome;      // display name as decoded
  std::string dominio;   // "" when the address has no "@"
  std::optional<Dominio> analisado;
  const Marca* marca_oficial = nullptr;
};

void conferir_dominio_do_remetente(Remetente& r, ListasDoEmail& listas) {
  r.analisado = analisar_dominio(r.dominio);
  if (!r.analisado) return;
  const auto relacao = comparar_com_marcas(*r.analisado);
  if (!relacao) {
    if (!e_governo(*r.analisado)) listas.dominios.push_back(r.analisado->registravel);
    return;
  }
  if (const auto* oficial = std::get_if<marca_no_dominio::Oficial>(&*relacao)) {
    r.marca_oficial = oficial->marca;
    return;
  }
  auto link = conferir_link(r.dominio);
  for (auto& sinal : link.sinais) {
    if (std::find(codigos_do_remetente.begin(), codigos_do_remetente.end(), sinal.codigo) !=
        codigos_do_remetente.end()) {
      listas.sinais.push_back(std::move(sinal));
    }
  }
  if (link.dominio) listas.dominios.push_back(std::move(*link.dominio));
}

void conferir_nome_de_marca(const Remetente& r, ListasDoEmail& listas) {
  const Marca* marca = achar_marca_no_texto(normalizar(r.nome));
  if (marca == nullptr) return;
  if (r.marca_oficial != nullptr && r.marca_oficial->nome == marca->nome) return;
  if (r.analisado && e_governo(*r.analisado) &&
      std::find(marca->oficiais.begin(), marca->oficiais.end(), "gov.br") !=
          marca->oficiais.end()) {
    return;
  }
  listas.sinais.push_back(com_trecho(
      novo_sinal("nome_de_marca_remetente_alheio", "nome_de_marca_remetente_alheio",
                 {{"marca", std::string(marca->nome)}, {"nome", r.nome}, {"endereco", r.endereco}}),
      r.nome + " <" + r.endereco + ">"));
}

void conferir_responder_para(const Remetente& r, const mime::Mensagem& m, ListasDoEmail& listas) {
  const mime::Endereco* resposta = primeiro_endereco(m.responder_para);
  if (resposta == nullptr || !resposta->endereco) return;
  const auto dominio = dominio_do_endereco(*resposta->endereco);
  if (!dominio || dominio->empty()) return;
  if (achar_dominio_registravel(*dominio) == achar_dominio_registravel(r.dominio)) return;
  std::string endereco = *resposta->endereco;
  abaixar_ascii(endereco);
  listas.dados.push_back({traduzir_atual("dado-respostas-vao-para"), std::move(endereco)});
  listas.sinais.push_back(com_trecho(novo_sinal("responder_para_outro", "responder_para_outro",
                                                {{"remetente", r.dominio}, {"resposta", *dominio}}),
                                     std::string_view(*resposta->endereco)));
}

void conferir_autenticacao(const Remetente& r, std::string_view bytes, ListasDoEmail& listas) {
  const auto campo = primeiro_campo_bruto(bytes, "authentication-results");
  if (!campo) {
    listas.sinais.push_back(novo_sinal("sem_verificacao", "sem_verificacao"));
    return;
  }
  const auto spf = resultado_autenticacao(campo->valor, "spf");
  const auto dkim = resultado_autenticacao(campo->valor, "dkim");
  const auto dmarc = resultado_autenticacao(campo->valor, "dmarc");
  listas.dados.push_back({traduzir_atual("dado-verificacao"),
                          "SPF " + palavra_ou_traco(spf) + " \u00B7 DKIM " +
                              palavra_ou_traco(dkim) + " \u00B7 DMARC " + palavra_ou_traco(dmarc)});
  if (falhou(dmarc)) {
    listas.sinais.push_back(
        com_trecho(novo_sinal("dmarc_falhou", "dmarc_falhou", {{"dominio", r.dominio}}),
                   std::string_view(campo->valor)));
  } else if (falhou(spf) || falhou(dkim)) {
    listas.sinais.push_back(com_trecho(novo_sinal("spf_dkim_falhou", "spf_dkim_falhou"),
                                       std::string_view(campo->valor)));
  } else if (dmarc == "pass" && r.marca_oficial != nullptr && !e_email_gratis(r.dominio)) {
    // A free mailbox passes dmarc for whoever holds it: that proves nothing about the brand.
    listas.sinais.push_back(
        novo_sinal("remetente_aprovado", "remetente_aprovado", {{"dominio", r.dominio}}));
  }
}

// The registrable domain of a link's host, when the link reads as a URL with an analysable host.
std::optional<std::string> registravel_do_link(std::string_view link) {
  const auto url = url_do_link(link);
  if (!url || !url->tem_host() || url->host.empty()) return std::nullopt;
  auto dominio = analisar_dominio(url->host);
  if (!dominio) return std::nullopt;
  return std::move(dominio->registravel);
}

// An anchor whose text shows a link on another registrable domain than the one it leads to.
std::optional<Sinal> link_disfarcado(const Ancora& ancora) {
  std::string_view mostrado = palavra_mostrada(ancora.texto);
  while (mostrado.ends_with('/')) mostrado.remove_suffix(1);
  if (!parece_link(mostrado)) return std::nullopt;
  const auto destino = registravel_do_link(ancora.destino);
  const auto aparente = registravel_do_link(mostrado);
  if (!destino || !aparente || *destino == *aparente) return std::nullopt;
  return com_trecho(novo_sinal("link_disfarcado", "link_disfarcado",
                               {{"mostrado", *aparente}, {"destino", *destino}}),
                    mostrado);
}

// The links of the HTML anchors (each first tested for a disguise), then those of the plain-text
// body. An anchor's shown text, which may hold megabytes, is let go once it is tested; the links
// themselves stay, as the list of links checked views them.
void conferir_links(std::vector<Ancora> ancoras, const std::vector<std::string>& links_do_texto,
                    ListasDoEmail& listas) {
  const std::string rotulo = traduzir_atual("dado-links-levam-para");
  std::vector<std::string_view> conferidos;
  for (auto& ancora : ancoras) {
    const std::string_view destino = ancora.destino;
    const bool qualifica =
        (destino.size() >= 4 && (destino.starts_with("http") || destino.starts_with("www."))) ||
        destino.starts_with("javascript:") || destino.starts_with("data:");
    if (qualifica) {
      if (auto disfarce = link_disfarcado(ancora)) listas.sinais.push_back(std::move(*disfarce));
      conferir_links_do_email(conferidos, rotulo, destino, listas);
    }
    std::string().swap(ancora.texto);
  }
  for (const auto& link : links_do_texto) {
    conferir_links_do_email(conferidos, rotulo, link, listas);
  }
}

std::string montar_entrada(const Remetente& r, const std::optional<std::string>& assunto,
                           std::string_view corpo) {
  std::string entrada = traduzir_atual("email-de");
  entrada += ": " + r.nome + " <" + r.endereco + ">\n";
  entrada += traduzir_atual("dado-assunto");
  entrada += ": " + assunto.value_or("") + "\n\n";
  entrada += cortar(aparar(corpo), 1500);
  return entrada;
}

}  // namespace

std::optional<Analise> conferir_email(std::string_view bytes) {
  auto mensagem = mime::ler_mensagem(bytes);
  if (!mensagem) return std::nullopt;
  mime::Mensagem& m = *mensagem;
  const mime::Endereco* de = primeiro_endereco(m.de);
  if (de == nullptr || !de->endereco) return std::nullopt;

  Remetente r;
  r.endereco = *de->endereco;
  abaixar_ascii(r.endereco);
  r.nome = de->nome;
  r.dominio = dominio_do_endereco(r.endereco).value_or("");

  ListasDoEmail listas;
  listas.dados.push_back({traduzir_atual("dado-remetente"), r.endereco});
  if (!r.nome.empty()) listas.dados.push_back({traduzir_atual("dado-nome-que-aparece"), r.nome});
  if (m.assunto) listas.dados.push_back({traduzir_atual("dado-assunto"), cortar(*m.assunto, 120)});

  conferir_dominio_do_remetente(r, listas);
  conferir_nome_de_marca(r, listas);
  if (auto outro = achar_endereco_no_nome(r.nome); outro && *outro != r.endereco) {
    listas.sinais.push_back(novo_sinal("endereco_falso_no_nome", "endereco_falso_no_nome",
                                       {{"outro", *outro}, {"endereco", r.endereco}}));
  }
  conferir_responder_para(r, m, listas);
  conferir_autenticacao(r, bytes, listas);

  // A body may hold 50 MiB, so each copy alive at once counts: the anchors are found first, the
  // body text is made where the body stands (an HTML body made text over itself) behind the
  // subject, as the tactics read it; the links of the plain-text body are taken from it, and it
  // is let go before any link is checked.
  std::vector<Ancora> ancoras = m.html ? achar_ancoras(*m.html) : std::vector<Ancora>();
  // Where the body text is the plain-text body: when it holds more than white space, or when the
  // message offers no HTML body (written as HTML, a blank text stays the same blank text).
  const bool tem_texto = m.texto.has_value();
  const bool corpo_e_o_texto = tem_texto && (!m.html || !so_espaco_branco(*m.texto));
  std::string lido;
  if (corpo_e_o_texto) {
    lido = std::move(*m.texto);
  } else if (m.html) {
    lido = std::move(*m.html);
    html_para_texto_no_lugar(lido);
  }
  m.texto.reset();
  m.html.reset();
  const std::string inicio = m.assunto.value_or("") + "\n";
  lido.insert(0, inicio);
  // An HTML body that was mostly markup leaves its text in far more room than it needs.
  if (lido.size() < lido.capacity() / 2) lido.shrink_to_fit();
  const std::string_view corpo = std::string_view(lido).substr(inicio.size());
  // The plain-text body's links: none in a blank text; the HTML body made text stands for a
  // plain-text body that the message does not have.
  const bool links_no_corpo = corpo_e_o_texto || !tem_texto;

  auto [sinais, conselhos] = taticas(lido);
  juntar(listas.sinais, std::move(sinais));
  juntar(listas.conselhos, std::move(conselhos));
  // Each distinct link of the text is either one already checked or a new one, so its first 31
  // hold every link that can still be checked (a text never gives a mailto:, tel: or "#" link).
  // A PIX code in the body is no link: a dynamic code's location is glued to its fields, so the
  // links are looked for around the codes. With them and the checked text taken, the body is let
  // go before the links are checked.
  const std::vector<std::string> links_do_texto =
      links_no_corpo ? links_das_partes(fora_dos_codigos(corpo, codigos_pix_no_texto(corpo)),
                                        max_links_do_email)
                     : std::vector<std::string>();
  std::string entrada = montar_entrada(r, m.assunto, corpo);
  std::string().swap(lido);
  conferir_links(std::move(ancoras), links_do_texto, listas);
  conferir_anexos(m.anexos, listas);

  if (m.data) {
    listas.dados.push_back(
        {traduzir_atual("dado-enviado-em"), formatar_data(idioma_atual(), numero_do_dia(*m.data))});
  }

  return montar_analise(Tipo::email, entrada, std::move(listas.sinais), std::move(listas.dados),
                        std::move(listas.conselhos), std::move(listas.dominios));
}

void conferir_links_do_email(std::vector<std::string_view>& conferidos,
                             std::string_view rotulo_links, std::string_view link,
                             ListasDoEmail& listas) {
  if (link.starts_with("mailto:") || link.starts_with('#') || link.starts_with("tel:")) return;
  if (conferidos.size() >= max_links_do_email ||
      std::find(conferidos.begin(), conferidos.end(), link) != conferidos.end()) {
    return;
  }
  conferidos.emplace_back(link);
  auto conferido = conferir_link(link);
  for (auto& sinal : conferido.sinais) {
    if (sinal.codigo != "dominio_oficial") listas.sinais.push_back(std::move(sinal));
  }
  std::move(conferido.conselhos.begin(), conferido.conselhos.end(),
            std::back_inserter(listas.conselhos));
  if (!conferido.dominio) return;
  const std::string& dominio = *conferido.dominio;
  const bool ja_mostrado =
      std::any_of(listas.dados.begin(), listas.dados.end(), [&](const Dado& d) {
        return d.rotulo == rotulo_links && d.valor.find(dominio) != std::string::npos;
      });
  if (!ja_mostrado) listas.dados.push_back({std::string(rotulo_links), dominio});
  listas.dominios.push_back(dominio);
}

std::string achar_dominio_registravel(std::string_view host) {
  auto dominio = analisar_dominio(host);
  return dominio ? std::move(dominio->registravel) : std::string();
}

}  // namespace motor
