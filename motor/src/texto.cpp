// The scam tactics of a free text (the phrase tables, the one-pass search over them, the
// excerpts and the combinations that make up known scam scripts) and the link-like words of a
// text.
#include "motor/texto.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>
#include <unordered_set>
#include <utility>

#include "frases.hpp"
#include "motor/normal.hpp"
#include "motor/texto_comum.hpp"
#include "motor/utf8.hpp"
#include "normalizador.hpp"
#include "taticas_em_pedacos.hpp"
#include "termos.hpp"
#include "unicode.hpp"

namespace motor {
namespace frases {
namespace {

constexpr std::string_view urgencia[] = {"urgente",
                                         "urgencia",
                                         "imediatamente",
                                         "ultima chance",
                                         "ultimo aviso",
                                         "aviso final",
                                         "ainda hoje",
                                         "hoje ainda",
                                         "em ate 24 horas",
                                         "em ate 24h",
                                         "nas proximas horas",
                                         "sera bloquead*",
                                         "sera cancelad*",
                                         "sera suspens*",
                                         "sera desativad*",
                                         "sera encerrad*",
                                         "foi bloquead*",
                                         "foi suspens*",
                                         "evite o bloqueio",
                                         "evitar o bloqueio",
                                         "prazo final",
                                         "expira hoje",
                                         "vence hoje",
                                         "nao perca",
                                         "corre que",
                                         "so hoje",
                                         "antes que seja tarde",
                                         "urgent",
                                         "immediately",
                                         "within 24 hours",
                                         "final notice",
                                         "last chance",
                                         "will be suspended",
                                         "will be locked",
                                         "will be closed",
                                         "has been suspended",
                                         "act now",
                                         "inmediatamente",
                                         "ultima oportunidad",
                                         "sera bloquead*",
                                         "sera suspendid*",
                                         "en las proximas 24 horas",
                                         "aviso final"};
static_assert(std::size(urgencia) == 43);

constexpr std::string_view pede_codigo[] = {"codigo de verificacao",
                                            "codigo de seguranca",
                                            "codigo de confirmacao",
                                            "codigo de 6 digitos",
                                            "codigo de seis digitos",
                                            "codigo que chegou",
                                            "codigo que voce recebeu",
                                            "codigo que te enviaram",
                                            "codigo que foi enviado",
                                            "me passa o codigo",
                                            "me manda o codigo",
                                            "envie o codigo",
                                            "informe o codigo",
                                            "repasse o codigo",
                                            "passar o codigo",
                                            "digite sua senha",
                                            "digite a sua senha",
                                            "informe sua senha",
                                            "informe a sua senha",
                                            "confirme sua senha",
                                            "confirme a sua senha",
                                            "sua senha do cartao",
                                            "senha de 4 digitos",
                                            "senha de 6 digitos",
                                            "token",
                                            "itoken",
                                            "codigo do token",
                                            "cvv",
                                            "codigo de seguranca do cartao",
                                            "verification code",
                                            "security code",
                                            "one-time code",
                                            "one time code",
                                            "send me the code",
                                            "share the code",
                                            "your password",
                                            "confirm your password",
                                            "6-digit code",
                                            "codigo de verificacion",
                                            "codigo de seguridad",
                                            "tu contrasena",
                                            "su contrasena",
                                            "enviame el codigo",
                                            "pasame el codigo"};
static_assert(std::size(pede_codigo) == 44);

constexpr std::string_view pede_dinheiro[] = {"pix",
                                              "faz um pix",
                                              "faca um pix",
                                              "manda um pix",
                                              "chave pix",
                                              "transferencia",
                                              "transfere",
                                              "deposito",
                                              "deposite",
                                              "pague",
                                              "pagar",
                                              "pagamento",
                                              "boleto",
                                              "taxa",
                                              "cartao presente",
                                              "cartao-presente",
                                              "gift card",
                                              "giftcard",
                                              "bitcoin",
                                              "cripto",
                                              "criptomoeda",
                                              "usdt",
                                              "recarga",
                                              "wire transfer",
                                              "send money",
                                              "payment",
                                              "pay now",
                                              "pagar ahora",
                                              "haz el pago",
                                              "realiza el pago",
                                              "paga la",
                                              "tasa",
                                              "tarjeta de regalo"};
static_assert(std::size(pede_dinheiro) == 33);

constexpr std::string_view numero_novo[] = {"troquei de numero",      "troquei o numero",
                                            "meu numero novo",        "meu novo numero",
                                            "esse e meu novo numero", "este e meu novo numero",
                                            "salva esse numero",      "salve esse numero",
                                            "salva meu numero",       "mudei de numero",
                                            "mudei o numero",         "perdi meu celular",
                                            "perdi o celular",        "meu celular quebrou",
                                            "celular caiu na agua",   "to com numero novo",
                                            "estou com numero novo",  "novo numero",
                                            "numero provisorio",      "new number",
                                            "my new number",          "changed my number",
                                            "lost my phone",          "cambie de numero",
                                            "mi nuevo numero",        "este es mi nuevo numero",
                                            "perdi mi celular"};
static_assert(std::size(numero_novo) == 27);

constexpr std::string_view premio[] = {"voce ganhou",
                                       "voce foi sorteado",
                                       "foi sorteado",
                                       "foi contemplado",
                                       "premio",
                                       "resgate seu",
                                       "resgatar seu",
                                       "resgate agora",
                                       "lucro garantido",
                                       "rendimento garantido",
                                       "retorno garantido",
                                       "renda extra",
                                       "trabalhe de casa",
                                       "ganhe dinheiro",
                                       "dinheiro facil",
                                       "investimento garantido",
                                       "dobrar seu dinheiro",
                                       "sem risco",
                                       "valores a receber",
                                       "dinheiro esquecido",
                                       "restituicao",
                                       "indenizacao",
                                       "cashback de",
                                       "brinde",
                                       "you won",
                                       "you have won",
                                       "congratulations",
                                       "claim your",
                                       "guaranteed profit",
                                       "easy money",
                                       "ganaste",
                                       "has ganado",
                                       "felicidades",
                                       "reclama tu premio"};
static_assert(std::size(premio) == 34);

constexpr std::string_view falsa_central[] = {"central de seguranca",
                                              "central de atendimento",
                                              "setor de fraude",
                                              "setor de seguranca",
                                              "departamento de fraude",
                                              "compra suspeita",
                                              "compra nao reconhecida",
                                              "transacao suspeita",
                                              "movimentacao suspeita",
                                              "acesso suspeito",
                                              "tentativa de acesso",
                                              "seu cartao foi clonado",
                                              "cartao clonado",
                                              "atualize seus dados",
                                              "atualizar seus dados",
                                              "atualizacao cadastral",
                                              "recadastramento",
                                              "regularize",
                                              "regularizar",
                                              "confirme seus dados",
                                              "valide seus dados",
                                              "validar sua conta",
                                              "verificar sua conta",
                                              "suspicious activity",
                                              "unusual activity",
                                              "verify your account",
                                              "update your information",
                                              "confirm your identity",
                                              "actividad sospechosa",
                                              "verifica tu cuenta",
                                              "actualiza tus datos"};
static_assert(std::size(falsa_central) == 31);

constexpr std::string_view falsa_entrega[] = {
    "encomenda retida",    "pacote retido",       "objeto retido",         "encomenda esta retida",
    "taxa de importacao",  "taxa alfandegaria",   "imposto de importacao", "tributo de importacao",
    "entrega pendente",    "reagendar a entrega", "reagendar entrega",     "tentativa de entrega",
    "endereco incompleto", "taxa de envio",       "taxa de liberacao",     "package is on hold",
    "customs fee",         "delivery attempt",    "reschedule delivery",   "paquete retenido",
    "tasa de aduana",      "entrega pendiente"};
static_assert(std::size(falsa_entrega) == 22);

constexpr std::string_view ameaca_oficial[] = {"cpf irregular",
                                               "cpf sera cancelado",
                                               "cpf cancelado",
                                               "cpf bloqueado",
                                               "pendencia na receita",
                                               "pendencia no seu cpf",
                                               "malha fina",
                                               "multa",
                                               "divida",
                                               "nome sujo",
                                               "nome negativado",
                                               "protesto",
                                               "processo judicial",
                                               "intimacao",
                                               "mandado",
                                               "oficial de justica",
                                               "acao judicial",
                                               "bloqueio judicial",
                                               "titulo de eleitor cancelado",
                                               "cnh suspensa",
                                               "cnh sera suspensa",
                                               "tax refund",
                                               "legal action",
                                               "arrest warrant",
                                               "multa de transito",
                                               "deuda pendiente"};
static_assert(std::size(ameaca_oficial) == 26);

constexpr std::string_view acesso_remoto[] = {"anydesk",
                                              "teamviewer",
                                              "rustdesk",
                                              "quicksupport",
                                              "acesso remoto",
                                              "compartilhar a tela",
                                              "compartilhe a tela",
                                              "compartilhamento de tela",
                                              "instale o aplicativo",
                                              "instalar o aplicativo",
                                              "baixe o aplicativo",
                                              "baixar o aplicativo",
                                              "aplicativo de seguranca",
                                              "modulo de seguranca",
                                              "atualizar o aplicativo do banco",
                                              "remote access",
                                              "share your screen",
                                              "install the app",
                                              "acceso remoto",
                                              "comparte tu pantalla",
                                              "instala la aplicacion"};
static_assert(std::size(acesso_remoto) == 21);

constexpr std::string_view segredo[] = {"nao conte",
                                        "nao fala para ninguem",
                                        "nao fale para ninguem",
                                        "nao comente com",
                                        "segredo",
                                        "sigilo",
                                        "sigiloso",
                                        "so entre nos",
                                        "nao avise",
                                        "keep this confidential",
                                        "keep it secret",
                                        "don't tell anyone",
                                        "no le digas",
                                        "no se lo cuentes",
                                        "confidencial"};
static_assert(std::size(segredo) == 15);

constexpr std::string_view emprego_facil[] = {"curtir videos",
                                              "curtir posts",
                                              "avaliar produtos",
                                              "avaliar hoteis",
                                              "tarefas pagas",
                                              "tarefa paga",
                                              "ganhe por curtida",
                                              "ganhe por tarefa",
                                              "vaga de meio periodo",
                                              "trabalho de meio periodo",
                                              "comissao por tarefa",
                                              "recrutadora",
                                              "recrutador da",
                                              "salario de r$",
                                              "like videos",
                                              "rate products",
                                              "part-time job",
                                              "daily tasks",
                                              "dar like",
                                              "trabajo desde casa"};
static_assert(std::size(emprego_facil) == 20);

constexpr std::array<Tatica, 11> tabela{{
    {"urgencia", urgencia},
    {"pede_codigo", pede_codigo},
    {"pede_dinheiro", pede_dinheiro},
    {"numero_novo", numero_novo},
    {"premio", premio},
    {"falsa_central", falsa_central},
    {"falsa_entrega", falsa_entrega},
    {"ameaca_oficial", ameaca_oficial},
    {"acesso_remoto", acesso_remoto},
    {"segredo", segredo},
    {"emprego_facil", emprego_facil},
}};

constexpr std::string_view nao_compartilhar[] = {
    "nao compartilhe",  "nunca compartilhe", "nao passe para", "nao informe a ninguem",
    "nao informe para", "nunca pedimos",     "nunca pede",     "do not share",
    "don't share",      "never share",       "no compartas",   "no lo compartas",
    "nunca compartas"};
static_assert(std::size(nao_compartilhar) == 13);

constexpr std::size_t total_de_frases = [] {
  std::size_t n = std::size(nao_compartilhar);
  for (const auto& t : tabela) n += t.frases.size();
  return n;
}();
static_assert(total_de_frases == 329);

}  // namespace

std::span<const Tatica> taticas() noexcept { return tabela; }
std::span<const std::string_view> nao_compartilhe() noexcept { return nao_compartilhar; }

}  // namespace frases

namespace {

// Row positions the combination rules refer to.
enum Linha : std::size_t {
  urgencia,
  pede_codigo,
  pede_dinheiro,
  numero_novo,
  premio,
  falsa_central,
  falsa_entrega,
  ameaca_oficial,
  acesso_remoto,
  segredo,
  emprego_facil,
};
static_assert(emprego_facil + 1 == std::size(frases::tabela));

// Every phrase of the tactics, row after row, then the don't-share list: one automaton for all.
struct Busca {
  std::vector<std::string_view> termos;
  std::array<std::size_t, 11> inicio_da_linha{};
  std::size_t inicio_nao_compartilhe = 0;
  BuscaDeTermos automato;

  static std::vector<std::string_view> todos() {
    std::vector<std::string_view> v;
    for (const auto& t : frases::tabela) v.insert(v.end(), t.frases.begin(), t.frases.end());
    v.insert(v.end(), std::begin(frases::nao_compartilhar), std::end(frases::nao_compartilhar));
    return v;
  }

  Busca() : termos(todos()), automato(termos) {
    std::size_t inicio = 0;
    for (std::size_t i = 0; i < frases::tabela.size(); ++i) {
      inicio_da_linha[i] = inicio;
      inicio += frases::tabela[i].frases.size();
    }
    inicio_nao_compartilhe = inicio;
  }
};

const Busca& busca() {
  static const Busca b;
  return b;
}

constexpr std::string_view reticencias = "\u2026";

// The excerpt around an occurrence at `p` of a phrase stored with `tamanho` bytes: 31 characters
// back, 40 bytes past the phrase (moved to the end of a character), trimmed, "…" where cut.
// `janela` is the part of the normal text that begins at byte `base`; it holds those characters,
// and ends the text when `fim_do_texto`.
std::string trecho_em_volta(std::string_view janela, std::size_t base, std::size_t p,
                            std::size_t tamanho, bool fim_do_texto) {
  p -= base;
  std::size_t inicio = p;
  for (int i = 0; i < 31 && inicio > 0; ++i) {
    do {
      --inicio;
    } while (inicio > 0 && !utf8::e_inicio(janela, inicio));
  }
  std::size_t fim = std::min(p + tamanho + 40, janela.size());
  while (fim < janela.size() && !utf8::e_inicio(janela, fim)) ++fim;
  std::string trecho;
  if (base + inicio != 0) trecho.append(reticencias);
  trecho.append(aparar(janela.substr(inicio, fim - inicio)));
  if (fim < janela.size() || !fim_do_texto) trecho.append(reticencias);
  return trecho;
}

// Per phrase of the search: where it was first accepted, and the excerpt there.
struct Frases {
  std::vector<Achado> achados;
  std::vector<std::string> trechos;
};

// The text is normalised a piece at a time and only a window of its normal form is kept: a text
// of 50 MiB (or its normal form, three times that for invalid bytes) is never copied whole.
constexpr std::size_t pedaco_de_leitura = std::size_t{256} << 10;
// Normal text kept behind the newest piece: an excerpt reaches 31 characters back.
constexpr std::size_t historia = 4096;
// What an occurrence needs read past its stored length before it is judged: the character after
// it and the 40 bytes of its excerpt, to the end of a character.
constexpr std::size_t contexto_depois = 40 + 4;

Frases procurar_frases(std::string_view texto, std::size_t pedaco) {
  const Busca& b = busca();
  Frases r{std::vector<Achado>(b.termos.size()), std::vector<std::string>(b.termos.size())};
  std::uint32_t faltam = b.automato.pesquisaveis();
  if (faltam == 0) return r;

  Normalizador normalizador;
  BuscaDeTermos::Leitura leitura;
  std::string janela;
  std::size_t base = 0;  // where the window begins in the normal text
  struct Ocorrencia {
    std::uint32_t termo;
    std::size_t inicio;
  };
  std::vector<Ocorrencia> pendentes;  // read, in the order of their ends, not yet judged

  // Judges the occurrences whose surroundings have been read; false once every phrase is found.
  const auto julgar = [&](bool fim_do_texto) {
    std::size_t julgadas = 0;
    for (; julgadas < pendentes.size(); ++julgadas) {
      const auto [t, inicio] = pendentes[julgadas];
      const std::size_t tamanho = b.termos[t].size();
      if (!fim_do_texto && inicio + tamanho + contexto_depois >= base + janela.size()) break;
      if (r.achados[t].achou || !b.automato.aceita(janela, inicio - base, t)) continue;
      r.achados[t] = {true, inicio};
      r.trechos[t] = trecho_em_volta(janela, base, inicio, tamanho, fim_do_texto);
      if (--faltam == 0) return false;
    }
    pendentes.erase(pendentes.begin(), pendentes.begin() + static_cast<std::ptrdiff_t>(julgadas));
    return true;
  };

  for (std::size_t pos = 0; pos < texto.size();) {
    std::size_t fim = corte_entre_caracteres(texto, pos + pedaco);
    if (fim <= pos) fim = pos + utf8::decodificar(texto, pos).bytes;  // a piece within a character
    const std::size_t antes = janela.size();
    normalizador.acrescentar(texto.substr(pos, fim - pos), janela);
    pos = fim;
    b.automato.ler(std::string_view(janela).substr(antes), base + antes, leitura,
                   [&](std::uint32_t t, std::size_t inicio) {
                     if (!r.achados[t].achou) pendentes.push_back({t, inicio});
                     return true;
                   });
    if (!julgar(pos == texto.size())) break;
    // What is left to judge lies within the last few bytes; the window keeps the history behind.
    if (janela.size() > 2 * historia) {
      std::size_t corte = janela.size() - historia;
      while (corte > 0 && !utf8::e_inicio(janela, corte)) --corte;
      janela.erase(0, corte);
      base += corte;
    }
  }
  return r;
}

}  // namespace

Taticas taticas(std::string_view texto) { return taticas_em_pedacos(texto, pedaco_de_leitura); }

Taticas taticas_em_pedacos(std::string_view texto, std::size_t pedaco) {
  const Busca& b = busca();
  const auto [achados, trechos] = procurar_frases(texto, std::max<std::size_t>(pedaco, 1));

  Taticas r;
  std::array<bool, 11> achou{};
  for (std::size_t linha = 0; linha < frases::tabela.size(); ++linha) {
    const auto& tatica = frases::tabela[linha];
    for (std::size_t i = 0; i < tatica.frases.size(); ++i) {
      const std::size_t termo = b.inicio_da_linha[linha] + i;
      if (!achados[termo].achou) continue;
      r.sinais.push_back(
          com_trecho(novo_sinal(tatica.codigo, tatica.codigo.texto()), trechos[termo]));
      achou[linha] = true;
      break;
    }
  }

  auto sinal = [&r](CodigoDeSinal codigo) {
    r.sinais.push_back(novo_sinal(codigo, codigo.texto()));
  };
  auto conselho = [&r](std::string_view id) { r.conselhos.push_back(traduzir_atual(id)); };

  // A code message that itself warns not to share the code is what a bank or app sends.
  if (achou[pede_codigo]) {
    const bool avisa = std::any_of(achados.begin() + b.inicio_nao_compartilhe, achados.end(),
                                   [](const Achado& a) { return a.achou; });
    if (avisa) {
      std::erase_if(r.sinais, [](const Sinal& s) { return s.codigo == "pede_codigo"; });
      achou[pede_codigo] = false;
      sinal("sms_de_codigo");
    }
  }
  if (achou[numero_novo] && achou[pede_dinheiro]) {
    sinal("golpe_numero_novo");
    conselho("conselho-ligar-numero-antigo");
  }
  if (achou[pede_dinheiro] && (achou[urgencia] || achou[segredo])) {
    sinal("dinheiro_com_pressa");
  }
  if (achou[premio] && achou[pede_dinheiro]) sinal("taxa_para_receber");
  if (achou[emprego_facil] && achou[pede_dinheiro]) sinal("golpe_da_tarefa");
  if (achou[falsa_central] &&
      (achou[pede_codigo] || achou[acesso_remoto] || achou[pede_dinheiro])) {
    conselho("conselho-falsa-central");
  }
  if (achou[pede_codigo]) conselho("conselho-codigo");
  if (achou[falsa_entrega]) conselho("conselho-encomenda");
  return r;
}

namespace {

// Endings a bare host may have to count as a link.
constexpr std::string_view terminacoes_de_link[] = {
    "com",   "br",      "net", "org",   "info", "biz",  "io",     "co",   "me",    "app",  "dev",
    "xyz",   "top",     "icu", "click", "link", "site", "online", "shop", "store", "live", "pt",
    "es",    "mx",      "ar",  "cl",    "pe",   "uk",   "us",     "fr",   "de",    "it",   "jp",
    "ly",    "gl",      "gd",  "to",    "cc",   "tk",   "ml",     "ga",   "cf",    "gq",   "pw",
    "ru",    "cn",      "vip", "fun",   "buzz", "cfd",  "sbs",    "rest", "bond",  "lol",  "mom",
    "space", "website", "ai",  "tv",    "ws",   "su",   "in"};
static_assert(std::size(terminacoes_de_link) == 62);

constexpr std::string_view esquemas_perigosos[] = {"javascript:", "data:", "file:"};

// Every ending is 2 to 7 small ASCII letters.
constexpr std::size_t maior_terminacao = 7;
static_assert(std::all_of(std::begin(terminacoes_de_link), std::end(terminacoes_de_link),
                          [](std::string_view t) {
                            return t.size() >= 2 && t.size() <= maior_terminacao &&
                                   std::all_of(t.begin(), t.end(),
                                               [](char c) { return c >= 'a' && c <= 'z'; });
                          }));

bool e_terminacao_de_link(std::string_view rotulo) noexcept {
  // A label that cannot be one is refused before the list is read: a text may hold millions.
  if (rotulo.size() < 2 || rotulo.size() > maior_terminacao) return false;
  char minusculo[maior_terminacao];
  for (std::size_t i = 0; i < rotulo.size(); ++i) {
    if (!e_letra_ascii(rotulo[i])) return false;
    minusculo[i] = minuscula_ascii(rotulo[i]);
  }
  const std::string_view r(minusculo, rotulo.size());
  return std::find(std::begin(terminacoes_de_link), std::end(terminacoes_de_link), r) !=
         std::end(terminacoes_de_link);
}

// ASCII bytes that end a word: whitespace and the quotes and brackets around a link.
constexpr std::array<bool, 128> separa_ascii = [] {
  std::array<bool, 128> t{};
  for (char c : std::string_view("\t\n\v\f\r \"'()<>[]{|}"))
    t[static_cast<unsigned char>(c)] = true;
  return t;
}();

// Punctuation outside ASCII that a link may hold, so it never ends a word: the full-width and
// small forms UTS 46 maps to ASCII characters that go on inside a word ("-", "#", "%", "&", "*",
// "/", "@", "\\"), and the Tibetan tsheg, a letter of a label for IDNA 2008, with the mark UTS 46
// maps to it.
constexpr char32_t pontuacao_de_link[] = {U'\uFF0D', U'\uFE63', U'\uFF03', U'\uFE5F', U'\uFF05',
                                          U'\uFE6A', U'\uFF06', U'\uFE60', U'\uFF0A', U'\uFE61',
                                          U'\uFF0F', U'\uFF20', U'\uFE6B', U'\uFF3C', U'\uFE68',
                                          U'\u0F0B', U'\u0F0C'};
static_assert(std::size(pontuacao_de_link) == 17);

// Where a mark that a host holds only beside certain characters stays in a word. Elsewhere it ends
// the word as other punctuation does: a middle dot glued after a host is no part of its last
// label.
enum class Vizinhos {
  ela_geminada,        // between two "l", the only place IDNA 2008 allows the middle dot
  depois_de_hebraico,  // geresh and gershayim, after a Hebrew character
  entre_kana_ou_han,   // the katakana middle dot, between kana or Han on both sides
  entre_ascii,         // the full stops UTS 46 reads as ".", between ASCII letters or digits
};

struct MarcaDeContexto {
  char32_t cp;
  Vizinhos vizinhos;
};

// U+0387 and U+FF65 are what UTS 46 maps to the middle dots. The ideographic full stops join the
// labels of a host written in ASCII ("amazon。co。jp"); beside anything else they close a
// sentence of a script written without spaces, which is far more often what they do.
constexpr MarcaDeContexto marcas_de_contexto[] = {
    {U'\u00B7', Vizinhos::ela_geminada},       {U'\u0387', Vizinhos::ela_geminada},
    {U'\u05F3', Vizinhos::depois_de_hebraico}, {U'\u05F4', Vizinhos::depois_de_hebraico},
    {U'\u30FB', Vizinhos::entre_kana_ou_han},  {U'\uFF65', Vizinhos::entre_kana_ou_han},
    {U'\u3002', Vizinhos::entre_ascii},        {U'\uFF0E', Vizinhos::entre_ascii},
    {U'\uFF61', Vizinhos::entre_ascii}};
static_assert(std::size(marcas_de_contexto) == 9);

// Past U+1FFFF no character is white space or punctuation (ideographs, tags, private use).
constexpr char32_t fim_das_tabelas = 0x20000;

// What ends a word outside ASCII, by code point, and the lead bytes of those characters: a
// character whose lead byte is none of them is not decoded.
struct SeparadoresForaDoAscii {
  std::bitset<fim_das_tabelas> sempre;   // white space, and punctuation no host holds
  std::bitset<fim_das_tabelas> depende;  // the marks of `marcas_de_contexto`
  std::bitset<fim_das_tabelas> espaco;   // white space alone
  std::array<bool, 256> primeiro_byte{};
};

const SeparadoresForaDoAscii& separadores() noexcept {
  static const SeparadoresForaDoAscii tabela = [] {
    SeparadoresForaDoAscii t;
    for (char32_t cp = 0x80; cp < fim_das_tabelas; ++cp) {
      if (cp >= 0xD800 && cp <= 0xDFFF) continue;
      t.espaco[cp] = unicode::e_espaco_branco(cp);
      t.sempre[cp] = t.espaco[cp] || unicode::e_pontuacao(cp);
    }
    for (const char32_t cp : pontuacao_de_link) t.sempre[cp] = false;
    for (const auto& marca : marcas_de_contexto) {
      t.sempre[marca.cp] = false;
      t.depende[marca.cp] = true;
    }
    for (char32_t cp = 0x80; cp < fim_das_tabelas; ++cp) {
      if (!t.sempre[cp] && !t.depende[cp]) continue;
      const char32_t primeiro = cp < 0x800     ? 0xC0 | cp >> 6
                                : cp < 0x10000 ? 0xE0 | cp >> 12
                                               : 0xF0 | cp >> 18;
      t.primeiro_byte[primeiro] = true;
    }
    return t;
  }();
  return tabela;
}

// The character that ends right before `fim` (U+FFFD when no whole one does), or 0 at the start.
char32_t anterior(std::string_view texto, std::size_t fim) noexcept {
  if (fim == 0) return 0;
  std::size_t inicio = fim - 1;
  for (int i = 0; i < 3 && inicio > 0 && !utf8::e_inicio(texto, inicio); ++i) --inicio;
  const auto d = utf8::decodificar(texto, inicio);
  return inicio + d.bytes == fim ? d.cp : utf8::substituto;
}

// Whether the mark `d` at `pos` has beside it what lets a host hold it. An ASCII byte is always a
// whole character, so the ASCII neighbours are read as bytes.
bool fica_na_palavra(std::string_view texto, std::size_t pos, utf8::Decodificado d) noexcept {
  const auto* marca = std::find_if(std::begin(marcas_de_contexto), std::end(marcas_de_contexto),
                                   [&](const MarcaDeContexto& m) { return m.cp == d.cp; });
  if (marca == std::end(marcas_de_contexto)) return true;
  const std::size_t seguinte = pos + d.bytes;
  const char antes = pos > 0 ? texto[pos - 1] : '\0';
  const char depois = seguinte < texto.size() ? texto[seguinte] : '\0';
  const auto ele = [](char c) { return c == 'l' || c == 'L'; };
  const auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
  switch (marca->vizinhos) {
    case Vizinhos::ela_geminada:
      return ele(antes) && ele(depois);
    case Vizinhos::entre_ascii:
      return e_alfanumerico_ascii(antes) && e_alfanumerico_ascii(depois);
    // No ASCII character is Hebrew, kana or Han.
    case Vizinhos::depois_de_hebraico:
      return !ascii(antes) && unicode::e_hebraico(anterior(texto, pos));
    case Vizinhos::entre_kana_ou_han:
      return !ascii(antes) && !ascii(depois) && unicode::e_kana_ou_han(anterior(texto, pos)) &&
             unicode::e_kana_ou_han(utf8::decodificar(texto, seguinte).cp);
  }
  return true;
}

// `separador_em` for a character that starts with a byte outside ASCII.
std::size_t separador_fora_do_ascii(std::string_view texto, std::size_t pos) noexcept {
  const SeparadoresForaDoAscii& t = separadores();
  if (!t.primeiro_byte[static_cast<unsigned char>(texto[pos])]) return 0;
  const auto d = utf8::decodificar(texto, pos);
  if (d.cp >= fim_das_tabelas) return 0;
  if (t.sempre[d.cp]) return d.bytes;
  return t.depende[d.cp] && !fica_na_palavra(texto, pos, d) ? d.bytes : 0;
}

// The byte length of the word separator at `pos`, or 0 when none starts there. Asked of every
// byte of a word: ASCII and the bytes inside a character are answered in place.
inline std::size_t separador_em(std::string_view texto, std::size_t pos) noexcept {
  const auto b = static_cast<unsigned char>(texto[pos]);
  if (b < 0x80) return separa_ascii[b] ? 1 : 0;
  if ((b & 0xC0) == 0x80) return 0;
  return separador_fora_do_ascii(texto, pos);
}

// Whether the character at `pos` is white space outside ASCII.
bool espaco_fora_do_ascii(std::string_view texto, std::size_t pos) noexcept {
  const char32_t cp = utf8::decodificar(texto, pos).cp;
  return cp < fim_das_tabelas && separadores().espaco[cp];
}

// The byte length of the punctuation outside ASCII at `pos` that ends a word, or 0.
std::size_t pontuacao_que_separa_em(std::string_view texto, std::size_t pos) noexcept {
  if (static_cast<unsigned char>(texto[pos]) < 0x80) return 0;
  const std::size_t n = separador_em(texto, pos);
  return n != 0 && !espaco_fora_do_ascii(texto, pos) ? n : 0;
}

// Whether a word ending at `fim` is followed by white space or by nothing: what closes a sentence,
// not a quote or a bracket around the word.
bool fim_de_frase(std::string_view texto, std::size_t fim) noexcept {
  if (fim >= texto.size()) return true;
  const auto b = static_cast<unsigned char>(texto[fim]);
  if (b < 0x80) return b == ' ' || (b >= '\t' && b <= '\r');
  return espaco_fora_do_ascii(texto, fim);
}

// Where the word holding byte `k` starts: just after the separator that ends before it.
std::size_t inicio_da_palavra(std::string_view texto, std::size_t k) noexcept {
  std::size_t j = k;
  while (j > 0) {
    const auto b = static_cast<unsigned char>(texto[j - 1]);
    if (b < 0x80) {
      if (separa_ascii[b]) break;
    } else if ((b & 0xC0) == 0x80) {
      // A continuation byte may close a multi-byte space or mark; its lead is at most 3 bytes
      // back.
      std::size_t lead = j - 1;
      for (int i = 0; i < 3 && lead > 0 && !utf8::e_inicio(texto, lead); ++i) --lead;
      const std::size_t n = separador_em(texto, lead);
      if (n == j - lead) break;
      // None ends between a lead that starts none and here: the character is passed at once.
      if (n == 0 && utf8::e_inicio(texto, lead)) {
        j = lead;
        continue;
      }
    }
    --j;
  }
  return j;
}

// Where the word holding byte `k` ends: at the next separator or the end of the text.
std::size_t fim_da_palavra(std::string_view texto, std::size_t k) noexcept {
  std::size_t j = k;
  while (j < texto.size() && separador_em(texto, j) == 0) ++j;
  return j;
}

// Top-level media types; a data address names one of them, or none, before its data.
constexpr std::string_view tipos_de_midia[] = {"application", "audio", "example", "font",
                                               "haptics",     "image", "message", "model",
                                               "multipart",   "text",  "video"};

// The characters of a media type's subtype (a token of HTTP).
bool e_caractere_de_token(char c) noexcept {
  return e_alfanumerico_ascii(c) ||
         std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// "text/html", "image/svg+xml": a known top-level type, "/" and a subtype. Days ("seg/sex"),
// dates ("25/12") and words ("hoje/amanhã") are not media types.
bool e_tipo_de_midia(std::string_view tipo) noexcept {
  const std::size_t barra = tipo.find('/');
  if (barra == std::string_view::npos) return false;
  const std::string_view principal = tipo.substr(0, barra);
  const std::string_view subtipo = tipo.substr(barra + 1);
  return std::any_of(std::begin(tipos_de_midia), std::end(tipos_de_midia),
                     [&](std::string_view t) { return igual_sem_caixa(principal, t); }) &&
         !subtipo.empty() && std::all_of(subtipo.begin(), subtipo.end(), e_caractere_de_token);
}

// The head of a data address, from what follows "data:": an optional media type, its ";"
// parameters and the "," that opens the data (without it no browser opens the address).
struct CabecaDeDados {
  std::size_t tamanho;    // up to and with the ","
  std::string_view tipo;  // the media type, without parameters; empty when none is named
  bool com_parametro;     // a ";" before the ",": ";base64", ";charset=..."
};

std::optional<CabecaDeDados> cabeca_de_dados(std::string_view resto) noexcept {
  const std::size_t virgula = resto.find(',');
  if (virgula == std::string_view::npos) return std::nullopt;
  const std::string_view antes = resto.substr(0, virgula);
  const std::size_t ponto_e_virgula = antes.find(';');
  const std::string_view tipo = antes.substr(0, std::min(ponto_e_virgula, antes.size()));
  if (!tipo.empty() && !e_tipo_de_midia(tipo)) return std::nullopt;
  return CabecaDeDados{virgula + 1, tipo, ponto_e_virgula != std::string_view::npos};
}

// Media types a browser shows as a page or runs as script: HTML, XHTML, SVG and the JavaScript
// types. Their data is the attack even when a text cut it off after the ",".
constexpr std::string_view tipos_que_rodam[] = {
    "text/html",          "application/xhtml+xml",  "image/svg+xml",
    "text/javascript",    "application/javascript", "application/x-javascript",
    "text/ecmascript",    "application/ecmascript", "application/x-ecmascript",
    "text/x-javascript",  "text/x-ecmascript",      "text/jscript",
    "text/livescript",    "text/javascript1.0",     "text/javascript1.1",
    "text/javascript1.2", "text/javascript1.3",     "text/javascript1.4",
    "text/javascript1.5"};
static_assert(std::size(tipos_que_rodam) == 19);

bool tipo_que_roda(std::string_view tipo) noexcept {
  return std::any_of(std::begin(tipos_que_rodam), std::end(tipos_que_rodam),
                     [&](std::string_view t) { return igual_sem_caixa(tipo, t); });
}

// How many bytes at a word's start no trailing sentence mark may take: the head of a data address
// that names its media type. A word is cut at "<" or a quote, so "data:text/html,<script>..." in
// a text leaves "data:text/html,", and that "," is the address's, not the sentence's. After a bare
// "data:" the "," stays a sentence mark: without a media type the data is plain text. So it is
// when the "," ends the word before white space or the end of the text ("Data:video/chamada, 14h"),
// unless the type is one that runs: "data:text/html, <b>" still opens a page. Nor when the type
// carries a parameter: no sentence says "application/pdf;base64,", and a browser skips the white
// space in base64, so the data on the next line is still delivered.
std::size_t inicio_fixo(std::string_view p, bool antes_de_espaco) noexcept {
  constexpr std::string_view dados = "data:";
  if (!comeca_sem_caixa(p, dados)) return 0;
  const auto cabeca = cabeca_de_dados(p.substr(dados.size()));
  if (!cabeca || cabeca->tipo.empty()) return 0;
  const std::size_t fixo = dados.size() + cabeca->tamanho;
  if (antes_de_espaco && fixo == p.size() && !cabeca->com_parametro &&
      !tipo_que_roda(cabeca->tipo)) {
    return 0;
  }
  return fixo;
}

// The sentence and emphasis marks a word's end sheds, looked up in place: a text may hold
// millions of words.
constexpr std::array<bool, 256> marca_final = [] {
  std::array<bool, 256> t{};
  for (char c : std::string_view(",.!?:;*_")) t[static_cast<unsigned char>(c)] = true;
  return t;
}();

// A word stripped of trailing sentence marks and of the emphasis marks of chat messages;
// `antes_de_espaco` when white space or the end of the text follows it.
std::string_view limpar_palavra(std::string_view p, bool antes_de_espaco) noexcept {
  while (!p.empty() && (p.front() == '_' || p.front() == '*')) p.remove_prefix(1);
  const std::size_t fixo = inicio_fixo(p, antes_de_espaco);
  while (p.size() > fixo && marca_final[static_cast<unsigned char>(p.back())]) {
    p.remove_suffix(1);
  }
  return p;
}

// The first "." or ":" at or after `k`, or the text's size; eight bytes at a time.
static_assert(std::endian::native == std::endian::little);
std::size_t proximo_ponto_ou_dois_pontos(std::string_view texto, std::size_t k) noexcept {
  constexpr std::uint64_t uns = 0x0101010101010101ULL;
  constexpr std::uint64_t altos = 0x8080808080808080ULL;
  // The lowest flagged byte is exact: a false flag can only sit above a true one.
  const auto zeros = [](std::uint64_t v) { return (v - uns) & ~v & altos; };
  for (; k + 8 <= texto.size(); k += 8) {
    std::uint64_t x;
    std::memcpy(&x, texto.data() + k, 8);
    const std::uint64_t achados = zeros(x ^ (uns * '.')) | zeros(x ^ (uns * ':'));
    if (achados != 0) return k + static_cast<std::size_t>(std::countr_zero(achados)) / 8;
  }
  while (k < texto.size() && texto[k] != '.' && texto[k] != ':') ++k;
  return k;
}

// A "/" or "\" (which a URL reads as "/"), written or percent-encoded, at the start of `s`.
bool comeca_com_barra(std::string_view s) noexcept {
  return s.starts_with('/') || s.starts_with('\\') || comeca_sem_caixa(s, "%2f") ||
         comeca_sem_caixa(s, "%5c");
}

// What follows "file:" in a file address: a path, starting with a slash, or with a drive letter
// ("C:", "c|"), ".", ".." or "~" before one; a browser reads "file:C:/x" as "file:///C:/x".
// "file:contrato.docx" is a file's name, not an address.
bool parece_arquivo(std::string_view resto) noexcept {
  if (comeca_com_barra(resto)) return true;
  if (resto.size() >= 2 && e_letra_ascii(resto[0]) && (resto[1] == ':' || resto[1] == '|')) {
    return comeca_com_barra(resto.substr(2));
  }
  constexpr std::string_view pastas[] = {".", "..", "~"};
  return std::any_of(std::begin(pastas), std::end(pastas), [&](std::string_view pasta) {
    return resto.starts_with(pasta) && comeca_com_barra(resto.substr(pasta.size()));
  });
}

// Whether the ":" at `k` closes the name of a scheme that runs code or opens a file.
bool depois_de_esquema_perigoso(std::string_view texto, std::size_t k) noexcept {
  return std::any_of(std::begin(esquemas_perigosos), std::end(esquemas_perigosos),
                     [&](std::string_view esquema) {
                       return k + 1 >= esquema.size() &&
                              comeca_sem_caixa(texto.substr(k + 1 - esquema.size()), esquema);
                     });
}

// `parece_link` of a word already trimmed and rid of its trailing sentence marks.
bool parece_link_limpo(std::string_view p) {
  if (comeca_sem_caixa(p, "http://") || comeca_sem_caixa(p, "https://") ||
      comeca_sem_caixa(p, "www.")) {
    return p.size() >= 9;
  }
  // Schemes that run code or open a file: the link check has a finding for them.
  for (const std::string_view esquema : esquemas_perigosos) {
    if (!comeca_sem_caixa(p, esquema)) continue;
    const std::string_view resto = p.substr(esquema.size());
    if (esquema == "data:") return cabeca_de_dados(resto).has_value();
    if (esquema == "file:") return parece_arquivo(resto);
    return !resto.empty();
  }
  if (p.find('@') != std::string_view::npos && p.find('/') == std::string_view::npos) return false;
  // A host without a dot is no link; a memchr answers that for a word of any length before the
  // host's end is looked for byte by byte.
  if (p.find('.') == std::string_view::npos) return false;

  const auto fim_do_host = [](char c) { return c == '/' || c == '?' || c == '#'; };
  std::string_view host = p.substr(
      0, static_cast<std::size_t>(std::find_if(p.begin(), p.end(), fim_do_host) - p.begin()));
  host = host.substr(0, std::min(host.find(':'), host.size()));

  // The ending first: a long word with no known ending after its last dot is refused without
  // going through its labels.
  const std::size_t ultimo_ponto = host.rfind('.');
  if (ultimo_ponto == std::string_view::npos ||
      !e_terminacao_de_link(host.substr(ultimo_ponto + 1))) {
    return false;
  }

  std::size_t rotulos = 0;
  std::string_view ultimo;
  bool primeiro_tem_letra = false;
  for (std::size_t inicio = 0;;) {
    const std::size_t ponto = std::min(host.find('.', inicio), host.size());
    const std::string_view rotulo = host.substr(inicio, ponto - inicio);
    if (rotulo.empty()) return false;
    for (char c : rotulo) {
      if (!e_alfanumerico_ascii(c) && c != '-') return false;
    }
    if (rotulos == 0)
      primeiro_tem_letra = std::any_of(rotulo.begin(), rotulo.end(), e_letra_ascii<char>);
    ++rotulos;
    ultimo = rotulo;
    if (ponto == host.size()) break;
    inicio = ponto + 1;
  }
  return rotulos >= 2 && primeiro_tem_letra && e_terminacao_de_link(ultimo);
}

}  // namespace

bool parece_link(std::string_view palavra) {
  // Words cut out of a text have no whitespace around them; only ask for trimming when needed.
  const auto ascii_sem_espaco = [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b > 0x20 && b < 0x80;
  };
  std::string_view p = palavra;
  if (!p.empty() && !(ascii_sem_espaco(p.front()) && ascii_sem_espaco(p.back()))) {
    p = aparar(p);
  }
  // The word stands alone: nothing follows its end.
  const std::size_t fixo = inicio_fixo(p, true);
  while (p.size() > fixo && std::string_view(",.!):;?").find(p.back()) != std::string_view::npos) {
    p.remove_suffix(1);
  }
  return parece_link_limpo(p);
}

std::string_view palavra_mostrada(std::string_view texto) {
  std::size_t inicio = 0;
  for (std::size_t n; inicio < texto.size() && (n = pontuacao_que_separa_em(texto, inicio)) != 0;) {
    inicio += n;
  }
  std::size_t fim = inicio;
  while (fim < texto.size() && pontuacao_que_separa_em(texto, fim) == 0) ++fim;
  // An anchor that ends a sentence ("www.kabum.com.br!") sheds its marks as a word of running text
  // does; nothing follows it.
  return aparar(limpar_palavra(aparar(texto.substr(inicio, fim - inicio)), true));
}

std::vector<std::string> achar_links_no_texto(std::string_view texto) {
  return achar_links_no_texto(texto, std::numeric_limits<std::size_t>::max());
}

std::vector<std::string> achar_links_no_texto(std::string_view texto, std::size_t limite) {
  std::vector<std::string> links;
  if (limite == 0) return links;
  std::unordered_set<std::string_view> vistos;
  // Every link has a "." (a host, "www."), a "://" (an http address without a dot) or the ":" of
  // a scheme that runs code or opens a file: only the words around those are looked at, so a
  // long text is crossed a byte at a time, not a word.
  for (std::size_t k = 0; k < texto.size(); ++k) {
    k = proximo_ponto_ou_dois_pontos(texto, k);
    if (k == texto.size()) break;
    const char c = texto[k];
    if (c == ':' && texto.substr(k + 1, 2) != "//" && !depois_de_esquema_perigoso(texto, k)) {
      continue;
    }
    const std::size_t inicio = inicio_da_palavra(texto, k);
    const std::size_t fim = fim_da_palavra(texto, k);
    const std::string_view palavra =
        limpar_palavra(texto.substr(inicio, fim - inicio), fim_de_frase(texto, fim));
    // Without a "." or ":" left after the cleaning (a sentence's last word) it is no link. The
    // cleaning took every mark `parece_link` would take (a ")" ends a word), and no more.
    const bool candidata =
        std::any_of(palavra.begin(), palavra.end(), [](char c) { return c == '.' || c == ':'; });
    if (candidata && parece_link_limpo(palavra) && vistos.insert(palavra).second) {
      links.emplace_back(palavra);
      // Links past those the caller checks are neither kept nor looked for.
      if (links.size() == limite) break;
    }
    k = fim;
  }
  return links;
}

}  // namespace motor
