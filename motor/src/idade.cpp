// Online domain age over RDAP, with libcurl.
#include "motor/idade.hpp"

#include <curl/curl.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>

#include "motor/data.hpp"

namespace motor {
namespace {

constexpr std::size_t maior_resposta = 10'485'760;
constexpr std::string_view servico_padrao = "https://rdap.org";

struct LiberaCurl {
  void operator()(CURL* c) const noexcept { curl_easy_cleanup(c); }
};
struct LiberaLista {
  void operator()(curl_slist* l) const noexcept { curl_slist_free_all(l); }
};
using Curl = std::unique_ptr<CURL, LiberaCurl>;
using ListaCurl = std::unique_ptr<curl_slist, LiberaLista>;

void iniciar_curl() {
  static std::once_flag uma_vez;
  std::call_once(uma_vez, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The request name: trimmed, trailing dots removed, ASCII capitals lowered; none when it is
// not a plain ASCII host name with at least one dot.
std::optional<std::string> nome_da_consulta(std::string_view recebido) {
  std::string_view v = aparar(recebido);
  while (!v.empty() && v.back() == '.') v.remove_suffix(1);
  std::string nome;
  nome.reserve(v.size());
  bool tem_ponto = false;
  for (char c : v) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const bool valido = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
    if (!valido) return std::nullopt;
    tem_ponto = tem_ponto || c == '.';
    nome.push_back(c);
  }
  if (!tem_ponto) return std::nullopt;
  return nome;
}

struct Recepcao {
  std::string corpo;
  bool grande_demais = false;
};

std::size_t receber(char* dados, std::size_t, std::size_t n, void* contexto) {
  auto* r = static_cast<Recepcao*>(contexto);
  if (r->corpo.size() + n > maior_resposta) {
    r->grande_demais = true;
    return 0;  // aborts the transfer
  }
  r->corpo.append(dados, n);
  return n;
}

Erro falha_de_rede(std::string mensagem) { return erro::Rede{std::move(mensagem)}; }

// Plain http is allowed only when the configured service itself is plain http (a test server on
// this machine); a real service and every redirect from it stay on https.
bool servico_sem_tls(std::string_view servico) { return servico.starts_with("http://"); }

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

std::string servico_rdap() {
  const char* env = std::getenv("MARLOWEN_KORVANE_RDAP");
  if (env != nullptr && *env != '\0') return env;
  return std::string(servico_padrao);
}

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
    if (data == evento.end() || !data->is_string()) return std::nullopt;
    return ler_data_rdap(data->get_ref<const std::string&>());
  }
  return std::nullopt;
}

Resultado consultar_idade_do_dominio(Analise analise, std::string_view dominio) {
  return consultar_idade_do_dominio(
      std::move(analise), dominio,
      ConsultaRdap{servico_rdap(), std::chrono::milliseconds(15000), std::nullopt});
}

Resultado consultar_idade_do_dominio(Analise analise, std::string_view dominio,
                                     const ConsultaRdap& consulta) {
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
  Recepcao recepcao;
  char erro_curl[CURL_ERROR_SIZE] = {};
  const char* protocolos = servico_sem_tls(consulta.servico) ? "http,https" : "https";
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, endereco.c_str());
  curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabecalhos.get());
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, protocolos);
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, protocolos);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(consulta.limite.count()));
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maior_resposta));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, receber);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &recepcao);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erro_curl);

  const CURLcode resultado = curl_easy_perform(c);
  if (recepcao.grande_demais) return falha_de_rede(curl_easy_strerror(CURLE_FILESIZE_EXCEEDED));
  if (resultado != CURLE_OK) {
    return falha_de_rede(erro_curl[0] != '\0' ? erro_curl : curl_easy_strerror(resultado));
  }

  long status = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  std::optional<std::int64_t> registro;
  if (status != 404) {
    if (status >= 400) {
      return falha_de_rede(traduzir(idioma_atual(), "rede-servico-respondeu",
                                    {{"status", static_cast<double>(status)}}));
    }
    nlohmann::json documento;
    try {
      documento = nlohmann::json::parse(recepcao.corpo);
    } catch (const nlohmann::json::exception& e) {
      return falha_de_rede(e.what());
    }
    registro = data_de_registro(documento);
  }

  const std::int64_t dia_de_hoje = consulta.hoje.value_or(hoje());
  std::vector<Sinal> sinais;
  std::vector<Dado> dados;
  if (!registro) {
    sinais.push_back(novo_sinal("idade_desconhecida", Gravidade::info, "idade_desconhecida",
                                {{"dominio", recebido}}));
  } else {
    const std::string data = formatar_data(idioma_atual(), *registro);
    dados.push_back({traduzir(idioma_atual(), "dado-existe-desde", {{"dominio", recebido}}), data});
    const std::int64_t idade = dia_de_hoje - *registro;
    if (idade < 30) {
      sinais.push_back(novo_sinal(
          "dominio_novo", Gravidade::grave, "dominio_novo",
          {{"dominio", recebido}, {"dias", static_cast<double>(idade > 0 ? idade : 0)}}));
    } else if (idade < 180) {
      sinais.push_back(novo_sinal("dominio_recente", Gravidade::atencao, "dominio_recente",
                                  {{"dominio", recebido}, {"data", data}}));
    } else {
      sinais.push_back(novo_sinal("dominio_antigo", Gravidade::info, "dominio_antigo",
                                  {{"dominio", recebido}, {"data", data}}));
    }
  }
  return acrescentar(std::move(analise), std::move(sinais), std::move(dados));
}

}  // namespace motor
