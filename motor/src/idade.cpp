// Online domain age over RDAP, with libcurl.
#include "motor/idade.hpp"

#include <curl/curl.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <variant>
#include <vector>

#include "motor/data.hpp"
#include "motor/texto_comum.hpp"

namespace motor {
namespace {

// Asks an RDAP service when a domain was registered and turns the answer into a finding on the
// analysis. The name is normalised and checked first, so a bad one fails before libcurl is
// touched. The reply is then collected into a capped buffer, reduced by a streaming JSON reader to
// a small summary, and the date in that summary is compared with today. `LeitorRdap` and
// `data_de_registro` must agree on which event decides, since one reads what the other builds.
// Failed transfers, error statuses other than 404 and unreadable JSON become network errors; a 404
// or a missing date becomes a finding.
constexpr std::size_t maior_resposta = 10'485'760;
// Far above any real reply's nesting; a deeper one is refused before it costs anything.
constexpr std::size_t profundidade_maxima = 512;
constexpr std::string_view servico_padrao = "https://rdap.org";

struct LiberaCurl {
  void operator()(CURL* c) const noexcept { curl_easy_cleanup(c); }
};
struct LiberaLista {
  void operator()(curl_slist* l) const noexcept { curl_slist_free_all(l); }
};
using Curl = std::unique_ptr<CURL, LiberaCurl>;
using ListaCurl = std::unique_ptr<curl_slist, LiberaLista>;

// Global initialisation has to finish before any easy handle is made; `call_once` makes concurrent
// first lookups wait for it and later ones skip it.
void iniciar_curl() {
  static std::once_flag uma_vez;
  std::call_once(uma_vez, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The request name: trimmed, trailing dots removed, ASCII capitals lowered; none when it is
// not a plain ASCII host name with at least one dot.
std::optional<std::string> nome_da_consulta(std::string_view recebido) {
  // " Example.COM. " becomes "example.com". Dots go before the dot test, so "com." is refused just
  // like "com". What passes holds no slash, percent or question mark and can be joined to the URL
  // path unescaped.
  std::string_view v = aparar(recebido);
  while (!v.empty() && v.back() == '.') v.remove_suffix(1);
  std::string nome;
  nome.reserve(v.size());
  bool tem_ponto = false;
  for (char c : v) {
    c = minuscula_ascii(c);
    const bool valido = e_alfanumerico_ascii(c) || c == '-' || c == '.';
    if (!valido) return std::nullopt;
    tem_ponto = tem_ponto || c == '.';
    nome.push_back(c);
  }
  if (!tem_ponto) return std::nullopt;
  return nome;
}

// What the write callback needs and reports. libcurl holds its address, so it must stay in place
// until the transfer ends.
struct Recepcao {
  CURL* curl;
  std::string corpo;
  bool grande_demais = false;
  bool status_de_erro = false;  // an error status came: its body is not wanted
};

// Write callback, run once per chunk. Returning fewer bytes than `n` makes libcurl stop with a
// generic write error, so the two flags record the real reason for the caller to read after
// `curl_easy_perform`.
std::size_t receber(char* dados, std::size_t, std::size_t n, void* contexto) {
  auto* r = static_cast<Recepcao*>(contexto);
  long status = 0;
  curl_easy_getinfo(r->curl, CURLINFO_RESPONSE_CODE, &status);
  if (status >= 400) {
    r->status_de_erro = true;
    return 0;  // aborts the transfer; the status alone decides
  }
  // Counts what really arrives, which also covers a reply that announced no length. A body of
  // exactly the limit is still accepted.
  if (r->corpo.size() + n > maior_resposta) {
    r->grande_demais = true;
    return 0;
  }
  r->corpo.append(dados, n);
  return n;
}

// Reads an RDAP reply straight from the parser's events, keeping only what `data_de_registro`
// looks at: whether the reply is an object, its last "events" member, and in that array the
// first event whose last "eventAction" is the string "registration", with its last "eventDate".
// Everything else is passed over without being stored.
class LeitorRdap final : public nlohmann::json_sax<nlohmann::json> {
 public:
  std::string falha;

  // A value that `data_de_registro` reads as it would read the whole reply.
  [[nodiscard]] nlohmann::json resumo() const {
    // A null summary makes `data_de_registro` answer none, as it does for a reply that is an array
    // or a scalar.
    if (!raiz_objeto_) return nullptr;
    nlohmann::json resumo = nlohmann::json::object();
    if (eventos_ == Eventos::outro_valor) resumo["events"] = nullptr;
    if (eventos_ == Eventos::lista) {
      resumo["events"] = nlohmann::json::array();
      if (registro_) {
        nlohmann::json evento = {{"eventAction", "registration"}};
        // The date is left out when the event had none; the deciding event must still appear,
        // because its presence is what ends the search.
        if (registro_->data) evento["eventDate"] = *registro_->data;
        resumo["events"].push_back(std::move(evento));
      }
    }
    return resumo;
  }

  // Scalars other than strings are all reduced to null: where an action or date is expected, it is
  // enough to know that the value is not a string.
  bool null() override { return escalar(nullptr); }
  bool boolean(bool) override { return escalar(nullptr); }
  bool number_integer(number_integer_t) override { return escalar(nullptr); }
  bool number_unsigned(number_unsigned_t) override { return escalar(nullptr); }
  bool number_float(number_float_t, const string_t&) override { return escalar(nullptr); }
  bool binary(binary_t&) override { return escalar(nullptr); }
  bool string(string_t& s) override {
    // Only strings that can decide the result are kept; the parser's buffer is moved from, not
    // copied.
    if (destino_ == Destino::acao || destino_ == Destino::data) return escalar(std::move(s));
    return escalar(nullptr);
  }

  bool start_object(std::size_t) override { return abrir(true); }
  bool start_array(std::size_t) override { return abrir(false); }
  bool end_object() override { return fechar(); }
  bool end_array() override { return fechar(); }

  // Sets where the next value goes. The role of the enclosing container counts, so an
  // "eventAction" in an object nested inside an event is ignored.
  bool key(string_t& chave) override {
    const Papel papel = pilha_.back();
    destino_ = Destino::nenhum;
    if (papel == Papel::raiz && chave == "events") destino_ = Destino::eventos;
    if (papel == Papel::evento && chave == "eventAction") destino_ = Destino::acao;
    if (papel == Papel::evento && chave == "eventDate") destino_ = Destino::data;
    return true;
  }

  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::detail::exception& erro) override {
    // Keeps a reason already recorded; returning false stops the parse.
    if (falha.empty()) falha = erro.what();
    return false;
  }

 private:
  // The role of each open container: the top-level object, its "events" array, an object directly
  // inside that array, or anything else.
  enum class Papel : std::uint8_t { raiz, eventos, evento, outro };
  enum class Destino : std::uint8_t { nenhum, eventos, acao, data };
  enum class Eventos : std::uint8_t { ausente, lista, outro_valor };
  struct Evento {
    std::optional<nlohmann::json> acao, data;
  };

  // A scalar value, or a string kept as itself when it is an event's action or date.
  bool escalar(nlohmann::json valor) {
    if (pilha_.empty()) return true;  // a reply that is not an object
    guardar(std::move(valor));
    return true;
  }

  // Stores the value for the pending key, overwriting an earlier one, so the last of duplicate
  // keys wins. A scalar "events" also drops a registration found in an earlier list. The
  // destination is cleared so that it serves one value only.
  void guardar(nlohmann::json valor) {
    switch (destino_) {
      case Destino::eventos:
        eventos_ = Eventos::outro_valor;
        registro_.reset();
        break;
      case Destino::acao:
        atual_.acao = std::move(valor);
        break;
      case Destino::data:
        atual_.data = std::move(valor);
        break;
      case Destino::nenhum:
        break;
    }
    destino_ = Destino::nenhum;
  }

  bool abrir(bool objeto) {
    // The stack holds the containers already open, so level 512 is accepted and level 513 refused.
    if (pilha_.size() >= profundidade_maxima) {
      falha = "JSON nested more than " + std::to_string(profundidade_maxima) + " levels deep";
      return false;
    }
    Papel papel = Papel::outro;
    if (pilha_.empty()) {
      raiz_objeto_ = objeto;
      if (objeto) papel = Papel::raiz;
    } else if (destino_ == Destino::eventos && !objeto) {
      eventos_ = Eventos::lista;  // a later "events" replaces an earlier one
      registro_.reset();
      papel = Papel::eventos;
      // Cleared here because this branch skips `guardar`; otherwise the first element of the array
      // would be taken for the value of "events" itself.
      destino_ = Destino::nenhum;
    } else if (destino_ != Destino::nenhum) {
      // Also reached when "events" is an object. The container is still pushed, with role `outro`,
      // so its contents are passed over and its end is matched.
      guardar(nullptr);  // an object or array where a string was wanted
    } else if (pilha_.back() == Papel::eventos && objeto) {
      // Without this reset, an event lacking a date would inherit the previous event's.
      atual_ = {};
      papel = Papel::evento;
    }
    pilha_.push_back(papel);
    return true;
  }

  // An event is judged when it closes, because its date may come before its action and either key
  // may be repeated. `!registro_` lets the first registration stand, even one without a date.
  bool fechar() {
    const Papel papel = pilha_.back();
    pilha_.pop_back();
    destino_ = Destino::nenhum;
    if (papel == Papel::evento && !registro_ && atual_.acao && atual_.acao->is_string() &&
        atual_.acao->get_ref<const std::string&>() == "registration") {
      registro_ = Evento{std::nullopt, std::move(atual_.data)};
    }
    return true;
  }

  // One role per open container, outermost last in line to be popped; empty before the root opens
  // and after it closes.
  std::vector<Papel> pilha_;
  Destino destino_ = Destino::nenhum;
  bool raiz_objeto_ = false;
  Eventos eventos_ = Eventos::ausente;
  Evento atual_;
  std::optional<Evento> registro_;  // the deciding event of the current "events" list
};

Erro falha_de_rede(std::string mensagem) { return erro::Rede{std::move(mensagem)}; }

// Plain http is allowed only when the configured service itself is plain http (a test server on
// this machine); a real service and every redirect from it stay on https.
bool servico_sem_tls(std::string_view servico) { return servico.starts_with("http://"); }

// Reads a short decimal field into `saida`, which is untouched on failure. `t` must not be empty,
// since `front` is read at once, and there is no overflow check: callers pass at most four
// characters. With the minus allowed, "-044" gives -44.
bool ler_numero(std::string_view t, bool com_sinal_de_menos, std::int64_t& saida) {
  bool negativo = false;
  if (t.front() == '+' || (com_sinal_de_menos && t.front() == '-')) {
    negativo = t.front() == '-';
    t.remove_prefix(1);
  }
  std::int64_t v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  saida = negativo ? -v : v;
  return true;
}

}  // namespace

// A variable set to the empty string counts as unset.
std::string servico_rdap() {
  const char* env = std::getenv("MARLOWEN_KORVANE_RDAP");
  if (env != nullptr && *env != '\0') return env;
  return std::string(servico_padrao);
}

// Takes the date from the first ten bytes and ignores the rest: "2001-02-03T04:05:06Z" is read as
// 2001, 2, 3. The separators are not compared with '-', so "2001/02/03" gives the same day.
std::optional<std::int64_t> ler_data_rdap(std::string_view texto) {
  const std::string_view t = aparar(texto);
  if (t.size() < 10) return std::nullopt;
  // Positions 4 and 7 are separators: any single-byte character.
  if (static_cast<unsigned char>(t[4]) >= 0x80 || static_cast<unsigned char>(t[7]) >= 0x80) {
    return std::nullopt;
  }
  std::int64_t ano = 0, mes = 0, dia = 0;
  if (!ler_numero(t.substr(0, 4), true, ano) || !ler_numero(t.substr(5, 2), false, mes) ||
      !ler_numero(t.substr(8, 2), false, dia)) {
    return std::nullopt;
  }
  if (mes < 1 || mes > 12 || dia < 1 || dia > 31) return std::nullopt;
  return dias_desde_1970(ano, static_cast<std::uint32_t>(mes), static_cast<std::uint32_t>(dia));
}

std::optional<std::int64_t> data_de_registro(const nlohmann::json& resposta) {
  if (!resposta.is_object()) return std::nullopt;
  const auto eventos = resposta.find("events");
  if (eventos == resposta.end() || !eventos->is_array()) return std::nullopt;
  for (const auto& evento : *eventos) {
    if (!evento.is_object()) continue;
    const auto acao = evento.find("eventAction");
    if (acao == evento.end() || !acao->is_string() ||
        acao->get_ref<const std::string&>() != "registration") {
      continue;
    }
    const auto data = evento.find("eventDate");
    // The first registration event decides alone: when its date is missing or not a string, later
    // events are not tried.
    if (data == evento.end() || !data->is_string()) return std::nullopt;
    return ler_data_rdap(data->get_ref<const std::string&>());
  }
  return std::nullopt;
}

// An `Erro` means the body was not acceptable JSON; an empty optional means it was, but gave no
// registration date. The parse is strict: text after the JSON value is an error, and comments are
// not accepted.
std::variant<std::optional<std::int64_t>, Erro> registro_da_resposta(std::string_view corpo) {
  LeitorRdap leitor;
  if (!nlohmann::json::sax_parse(corpo.begin(), corpo.end(), &leitor,
                                 nlohmann::json::input_format_t::json, true, false)) {
    if (leitor.falha.empty()) leitor.falha = "the reply could not be read as JSON";
    return falha_de_rede(std::move(leitor.falha));
  }
  return data_de_registro(leitor.resumo());
}

// Uses the configured service, a 15-second limit and the current day.
Resultado consultar_idade_do_dominio(Analise analise, std::string_view dominio) {
  return consultar_idade_do_dominio(
      std::move(analise), dominio,
      ConsultaRdap{servico_rdap(), std::chrono::milliseconds(15000), std::nullopt});
}

Resultado consultar_idade_do_dominio(Analise analise, std::string_view dominio,
                                     const ConsultaRdap& consulta) {
  // Messages show the domain as it was received, while the request uses the normalised name.
  const std::string recebido(dominio);
  const auto nome = nome_da_consulta(dominio);
  if (!nome) {
    return falha_de_rede(
        traduzir(idioma_atual(), "rede-dominio-invalido", {{"dominio", recebido}}));
  }

  iniciar_curl();
  Curl curl(curl_easy_init());
  if (!curl) return falha_de_rede(curl_easy_strerror(CURLE_FAILED_INIT));

  std::string endereco = consulta.servico;
  while (!endereco.empty() && endereco.back() == '/') endereco.pop_back();
  endereco += "/domain/";
  endereco += *nome;

  ListaCurl cabecalhos(
      curl_slist_append(nullptr, "Accept: application/rdap+json, application/json"));
  // libcurl sends no User-Agent of its own; registries may refuse a request without one.
  const std::string agente = std::string("libcurl/") + curl_version_info(CURLVERSION_NOW)->version;
  // libcurl keeps pointers to the header list, `recepcao` and `erro_curl` rather than copies, so
  // all three must outlive the transfer. Option values travel through C varargs, hence the `L`
  // suffixes and casts to the exact types libcurl reads.
  CURL* c = curl.get();
  Recepcao recepcao{c, {}};
  char erro_curl[CURL_ERROR_SIZE] = {};
  const char* protocolos = servico_sem_tls(consulta.servico) ? "http,https" : "https";
  curl_easy_setopt(c, CURLOPT_URL, endereco.c_str());
  curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabecalhos.get());
  curl_easy_setopt(c, CURLOPT_USERAGENT, agente.c_str());
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, protocolos);
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, protocolos);
  // Limits the whole transfer, redirects included; zero would mean no limit.
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(consulta.limite.count()));
  // Keeps libcurl from using signals for timeouts, which would disturb a program with several
  // threads.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  // Stops early when the announced length is over the limit; `receber` handles lengths that were
  // not announced.
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maior_resposta));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, receber);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &recepcao);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erro_curl);

  const CURLcode resultado = curl_easy_perform(c);
  long status = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  // An error status is judged before the body: its body is not read, and one announced as too
  // large does not hide the status.
  const bool pelo_status = status >= 400 && (resultado == CURLE_OK || recepcao.status_de_erro ||
                                             resultado == CURLE_FILESIZE_EXCEEDED);
  // A 404 with a body makes `receber` return 0 and the transfer fail, yet `status_de_erro` brings
  // it past this block to the status tests. A timeout after a 200 is still reported as a network
  // failure.
  if (!pelo_status) {
    // The abort reaches us as a write error, so the message for an oversized file is put in its
    // place.
    if (recepcao.grande_demais) return falha_de_rede(curl_easy_strerror(CURLE_FILESIZE_EXCEEDED));
    if (resultado != CURLE_OK) {
      return falha_de_rede(erro_curl[0] != '\0' ? erro_curl : curl_easy_strerror(resultado));
    }
  }

  std::optional<std::int64_t> registro;
  // 404 means the service has no record of the name: the body is not parsed and `registro` stays
  // empty, which gives the unknown-age finding instead of an error.
  if (status != 404) {
    if (status >= 400) {
      return falha_de_rede(traduzir(idioma_atual(), "rede-servico-respondeu",
                                    {{"status", static_cast<double>(status)}}));
    }
    auto lido = registro_da_resposta(recepcao.corpo);
    if (auto* falha = std::get_if<Erro>(&lido)) return std::move(*falha);
    registro = std::get<std::optional<std::int64_t>>(lido);
  }

  const std::int64_t dia_de_hoje = consulta.hoje.value_or(hoje());
  std::vector<Sinal> sinais;
  std::vector<Dado> dados;
  if (!registro) {
    sinais.push_back(
        novo_sinal("idade_desconhecida", "idade_desconhecida", {{"dominio", recebido}}));
  } else {
    const std::string data = formatar_data(idioma_atual(), *registro);
    dados.push_back({traduzir(idioma_atual(), "dado-existe-desde", {{"dominio", recebido}}), data});
    // Whole days: 0 to 29 is new, 30 to 179 recent, 180 and up old. A registration dated after
    // today gives a negative age, which counts as new and is shown as 0 days.
    const std::int64_t idade = dia_de_hoje - *registro;
    if (idade < 30) {
      sinais.push_back(novo_sinal(
          "dominio_novo", "dominio_novo",
          {{"dominio", recebido}, {"dias", static_cast<double>(idade > 0 ? idade : 0)}}));
    } else if (idade < 180) {
      sinais.push_back(novo_sinal("dominio_recente", "dominio_recente",
                                  {{"dominio", recebido}, {"data", data}}));
    } else {
      sinais.push_back(
          novo_sinal("dominio_antigo", "dominio_antigo", {{"dominio", recebido}, {"data", data}}));
    }
  }
  return acrescentar(std::move(analise), std::move(sinais), std::move(dados));
}

}  // namespace motor
