// The command dispatcher and the commands.
#include "comandos.hpp"

#include <algorithm>
#include <array>
#include <exception>
#include <thread>
#include <utility>

#include "abrir.hpp"
#include "ajustes.hpp"
#include "historico.hpp"
#include "json.hpp"
#include "motor/data.hpp"
#include "motor/idade.hpp"
#include "motor/idioma.hpp"
#include "motor/relatorio.hpp"
#include "pedido.hpp"
#include "salvar.hpp"

namespace app {

// The nine commands.
enum class Comando : std::uint8_t {
  // The order carries no meaning: names are matched through `nomes_dos_comandos` and `executar`
  // switches on the value. A new command needs an entry in that table and a case in that switch.
  sobre,
  conferir,
  idade_do_dominio,
  historico,
  limpar_historico,
  salvar_relatorio,
  abrir_relatorio,
  abrir_link,
  definir_idioma,
};

namespace {

using nlohmann::json;

struct NomeDoComando {
  std::string_view nome;
  Comando comando;
};

// The array's size must equal the number of entries. A slot left over would hold an empty name and
// the value 0, which is `sobre`, and a call with an empty name would then run it.
constexpr std::array<NomeDoComando, 9> nomes_dos_comandos{{
    {"sobre", Comando::sobre},
    {"conferir", Comando::conferir},
    {"idade_do_dominio", Comando::idade_do_dominio},
    {"historico", Comando::historico},
    {"limpar_historico", Comando::limpar_historico},
    {"salvar_relatorio", Comando::salvar_relatorio},
    {"abrir_relatorio", Comando::abrir_relatorio},
    {"abrir_link", Comando::abrir_link},
    {"definir_idioma", Comando::definir_idioma},
}};

// Compares exact bytes, without folding case or trimming: "Sobre" and "sobre " are both unknown,
// and `despachar` then returns false.
std::optional<Comando> reconhecer(std::string_view nome) {
  for (const auto& [candidato, comando] : nomes_dos_comandos) {
    if (candidato.size() == nome.size() && candidato == nome) return comando;
  }
  return std::nullopt;
}

// Turns plain text into a complete JSON string, for the commands whose whole reply is one string.
std::string texto_json(std::string_view texto) {
  std::string saida;
  escrever_texto(saida, texto);
  return saida;
}

// The argument `nome`, or nullptr after refusing the call for its absence.
const json* argumento(const casca::Chamada& chamada, const char* nome) {
  const json& argumentos = chamada.argumentos();
  // Arguments that are not an object are refused just as an object without the key is. The pointer
  // returned below leads into the call's own JSON, so it holds only until the call is moved or its
  // arguments change.
  if (argumentos.is_object()) {
    if (const auto it = argumentos.find(nome); it != argumentos.end()) return &*it;
  }
  chamada.recusar_argumento(nome, std::string("missing required key ") + nome);
  return nullptr;
}

// An empty result means that the call has already been refused. The caller must simply return,
// since another answer would be a second one. The other argument readers here keep the same rule.
std::optional<std::string> argumento_texto(const casca::Chamada& chamada, const char* nome) {
  const json* valor = argumento(chamada, nome);
  if (!valor) return std::nullopt;
  if (!valor->is_string()) {
    chamada.recusar_argumento(nome, "expected a string");
    return std::nullopt;
  }
  return valor->get<std::string>();
}

// Joins the lookup and the typed reading: `ler` gives either a T or a `FalhaDeLeitura`, whose text
// becomes the refusal for this argument. The value is read in place and stays in the call.
template <class T>
std::optional<T> argumento_lido(const casca::Chamada& chamada, const char* nome,
                                Lido<T> (*ler)(const json&)) {
  const json* valor = argumento(chamada, nome);
  if (!valor) return std::nullopt;
  auto lido = ler(*valor);
  if (auto* falha = std::get_if<FalhaDeLeitura>(&lido)) {
    chamada.recusar_argumento(nome, falha->texto);
    return std::nullopt;
  }
  return std::move(std::get<T>(lido));
}

// The check's request, taken out of the call rather than copied (its text may be megabytes),
// or nothing after refusing the call.
std::optional<motor::Pedido> pedido_da_chamada(casca::Chamada& chamada) {
  // Must come before the `[]` below, which on a mutable object would insert a null for a missing
  // key, and on most other JSON values would throw.
  if (!argumento(chamada, "pedido")) return std::nullopt;
  // From here on the call's "pedido" is moved from, so later steps must use the returned request
  // and not read the argument again.
  auto lido = ler_pedido(std::move(chamada.argumentos()["pedido"]));
  if (auto* falha = std::get_if<FalhaDeLeitura>(&lido)) {
    chamada.recusar_argumento("pedido", falha->texto);
    return std::nullopt;
  }
  return std::move(std::get<motor::Pedido>(lido));
}

// A text too long to check, and a blank one, are answered at once: the engine never sees them.
// The length comes first, as a file's size does: a text of megabytes is not scanned for blanks.
bool grande_demais(const motor::Pedido& pedido) {
  const auto* texto = std::get_if<motor::pedido::Texto>(&pedido);
  // A text of exactly the maximum passes; one byte more is refused. Requests of other kinds hold
  // no `Texto` and give false.
  return texto && texto->texto.size() > motor::tamanho_maximo_de_texto;
}

bool em_branco(const motor::Pedido& pedido) {
  const auto* texto = std::get_if<motor::pedido::Texto>(&pedido);
  return texto && motor::aparar(texto->texto).empty();
}

// Runs `corpo`; a failure of our own code (out of memory, say) still answers the call rather
// than leaving the page waiting or escaping into the shell.
template <class Corpo>
void protegido(const casca::Chamada& chamada, Corpo&& corpo) {
  try {
    corpo();
  } catch (const std::exception& e) {
    chamada.recusar_texto(e.what());
  } catch (...) {
    chamada.recusar_texto("unexpected failure");
  }
}

// Settles a check in one of three ways: the job itself failed, the engine returned an error, or
// there is an analysis. Only the last one reaches the history. A failed job is reported as a
// reading error with an empty first field, so the page gets the same JSON form as for the engine's
// own errors.
void responder_conferencia(const casca::Chamada& chamada, const std::filesystem::path& pasta,
                           const Desfecho<motor::Resultado>& desfecho) {
  if (const auto* falha = std::get_if<FalhaDaTarefa>(&desfecho)) {
    return chamada.recusar(erro_para_json(motor::erro::Leitura{"", falha->descricao}));
  }
  const auto& resultado = std::get<motor::Resultado>(desfecho);
  if (const auto* erro = std::get_if<motor::Erro>(&resultado)) {
    return chamada.recusar(erro_para_json(*erro));
  }
  const auto& analise = std::get<motor::Analise>(resultado);
  // Recorded before the reply, so a history asked for afterwards lists it.
  gravar_historico(pasta, analise);
  chamada.responder(analise_para_json(analise));
}

// Two levels of failure: the job may have broken down, or it ended and its optional holds the text
// of what went wrong. An empty optional is success, answered with JSON null.
void responder_limpeza(const casca::Chamada& chamada,
                       const Desfecho<std::optional<std::string>>& desfecho) {
  if (const auto* falha = std::get_if<FalhaDaTarefa>(&desfecho)) {
    return chamada.recusar_texto(falha->descricao);
  }
  if (const auto& texto = std::get<std::optional<std::string>>(desfecho)) {
    return chamada.recusar_texto(*texto);
  }
  chamada.responder("null");
}

// Works like `responder_conferencia`, with two differences: a failed job is reported as a network
// error, and the result is not recorded in the history.
void responder_idade(const casca::Chamada& chamada, const Desfecho<motor::Resultado>& desfecho) {
  if (const auto* falha = std::get_if<FalhaDaTarefa>(&desfecho)) {
    return chamada.recusar(erro_para_json(motor::erro::Rede{falha->descricao}));
  }
  const auto& resultado = std::get<motor::Resultado>(desfecho);
  if (const auto* erro = std::get_if<motor::Erro>(&resultado)) {
    return chamada.recusar(erro_para_json(*erro));
  }
  chamada.responder(analise_para_json(std::get<motor::Analise>(resultado)));
}

}  // namespace

// Binds each hook to the real engine or launcher. `Comandos` reaches these jobs only through the
// hooks, so replacing a hook changes what a command runs without touching the dispatcher.
Ligacoes Ligacoes::do_programa() {
  return {
      .conferir_pedido = [](const motor::Pedido& p) { return motor::conferir_pedido(p); },
      .consultar_idade =
          [](motor::Analise a, std::string_view d) {
            return motor::consultar_idade_do_dominio(std::move(a), d);
          },
      .relatorio_html = [](const motor::Analise& a,
                           std::int64_t dia) { return motor::relatorio_html(a, dia); },
      .abrir_uri = abrir_com_o_sistema,
      .url_do_produto = std::string(app::url_do_produto()),
  };
}

Comandos::Comandos(Execucao& execucao, Ligacoes ligacoes)
    : execucao_(execucao), ligacoes_(std::move(ligacoes)) {}

bool Comandos::despachar(casca::Chamada& chamada, const Estado& estado) const {
  const auto comando = reconhecer(chamada.comando());
  // Returns before anything touches the call, so the caller can still offer it to another handler.
  // Past this point the result is true even when the command is refused or fails.
  if (!comando) return false;
  protegido(chamada, [&] {
    // Whatever the string was, a text this long could only have been refused.
    if (chamada.textos_cortados() > 0) {
      return chamada.recusar(erro_para_json(motor::texto_grande_demais()));
    }
    executar(*comando, chamada, estado);
  });
  return true;
}

// Runs the short commands to their end on the calling thread and hands the rest to `execucao_`.
// Those tasks capture `this`, so this object, like the runtime, must outlive them.
void Comandos::executar(Comando comando, casca::Chamada& chamada, const Estado& estado) const {
  switch (comando) {
    case Comando::conferir:
      // The task may run after `despachar` has returned, so it owns the call and a copy of the
      // folder instead of referring to the caller's. `mutable` lets `conferir` move the call on
      // into its reply.
      execucao_.tarefa([this, chamada = std::move(chamada), pasta = estado.pasta]() mutable {
        // The `protegido` in `despachar` covers only the start of the task. What is thrown while
        // the task runs has to be caught here for the call to be answered.
        protegido(chamada, [&] { conferir(chamada, pasta); });
      });
      break;
    case Comando::idade_do_dominio:
      execucao_.tarefa([this, chamada = std::move(chamada)]() mutable {
        protegido(chamada, [&] { idade_do_dominio(chamada); });
      });
      break;
    case Comando::sobre: {
      // Builds {"url":"...","versao":"..."} by hand; `escrever_texto` adds the quotes and escapes
      // of both values.
      std::string sobre = R"({"url":)";
      escrever_texto(sobre, ligacoes_.url_do_produto);
      sobre += R"(,"versao":)";
      escrever_texto(sobre, versao());
      sobre += '}';
      chamada.responder(std::move(sobre));
      break;
    }
    case Comando::historico:
      chamada.responder(historico_para_json(ler_historico(estado.pasta)));
      break;
    case Comando::limpar_historico:
      // Waits for the history's lock, which another copy of the program may hold: on the
      // blocking pool, so the window never waits with it.
      execucao_.bloquear(
          [pasta = estado.pasta] { return limpar_historico(pasta); },
          [chamada = std::move(chamada)](Desfecho<std::optional<std::string>> desfecho) {
            protegido(chamada, [&] { responder_limpeza(chamada, desfecho); });
          });
      break;
    case Comando::definir_idioma:
      if (const auto codigo = argumento_texto(chamada, "codigo")) {
        // Replies with the text `mudar_idioma` returns, not with the code that was asked for.
        chamada.responder(texto_json(motor::mudar_idioma(*codigo)));
      }
      break;
    case Comando::salvar_relatorio:
      salvar_relatorio(chamada);
      break;
    case Comando::abrir_relatorio:
      abrir_relatorio(chamada);
      break;
    case Comando::abrir_link:
      abrir_link(chamada);
      break;
  }
}

// The refusals come first because they need the call, which then moves into the reply step. The
// first function given to `bloquear` is the engine's job and owns the request; the second receives
// its outcome and owns the call.
void Comandos::conferir(casca::Chamada& chamada, const std::filesystem::path& pasta) const {
  auto pedido = pedido_da_chamada(chamada);
  if (!pedido) return;
  if (grande_demais(*pedido)) return chamada.recusar(erro_para_json(motor::texto_grande_demais()));
  if (em_branco(*pedido)) return chamada.recusar(erro_para_json(motor::erro::Vazio{}));
  execucao_.bloquear(
      [this, pedido = std::move(*pedido)] { return ligacoes_.conferir_pedido(pedido); },
      [chamada = std::move(chamada), pasta](Desfecho<motor::Resultado> desfecho) {
        protegido(chamada, [&] { responder_conferencia(chamada, pasta, desfecho); });
      });
}

void Comandos::idade_do_dominio(casca::Chamada& chamada) const {
  auto analise = argumento_lido<motor::Analise>(chamada, "analise", analise_de_json);
  if (!analise) return;
  // Read after the analysis, so a call that lacks both is refused for "analise" alone.
  auto dominio = argumento_texto(chamada, "dominio");
  if (!dominio) return;
  execucao_.bloquear(
      [this, analise = std::move(*analise), dominio = std::move(*dominio)]() mutable {
        // Moves the captured analysis out, so this job can run only once.
        return ligacoes_.consultar_idade(std::move(analise), dominio);
      },
      [chamada = std::move(chamada)](Desfecho<motor::Resultado> desfecho) {
        protegido(chamada, [&] { responder_idade(chamada, desfecho); });
      });
}

// Builds and writes the report on the calling thread. Both arguments are read before the HTML is
// made, so a bad call costs no rendering and leaves the disk alone.
void Comandos::salvar_relatorio(const casca::Chamada& chamada) const {
  const auto analise = argumento_lido<motor::Analise>(chamada, "analise", analise_de_json);
  if (!analise) return;
  const auto destino = argumento_texto(chamada, "destino");
  if (!destino) return;
  const std::string html = ligacoes_.relatorio_html(*analise, motor::hoje());
  auto gravado = gravar_relatorio(*destino, html);
  if (auto* erro = std::get_if<motor::Erro>(&gravado))
    return chamada.recusar(erro_para_json(*erro));
  // The reply is the text `gravar_relatorio` returned, which is not assumed to equal `destino`.
  chamada.responder(texto_json(std::get<std::string>(gravado)));
}

void Comandos::abrir_relatorio(const casca::Chamada& chamada) const {
  const auto caminho = argumento_texto(chamada, "caminho");
  if (!caminho) return;
  // The path is checked before a URI is made from it. A path that fails the check and one that
  // gives no URI end in the same refusal below.
  const auto uri = e_relatorio(*caminho) ? uri_de_arquivo(*caminho) : std::nullopt;
  if (!uri) {
    return chamada.recusar_texto(
        motor::traduzir_atual("msg-nao-e-relatorio", {{"caminho", *caminho}}));
  }
  // The hook's optional is filled on failure: a text means that the launch failed, an empty one
  // that it started.
  if (const auto falha = ligacoes_.abrir_uri(*uri)) return chamada.recusar_texto(*falha);
  chamada.responder("null");
}

void Comandos::abrir_link(const casca::Chamada& chamada) const {
  const auto url = argumento_texto(chamada, "url");
  if (!url) return;
  if (!mesma_origem(*url, ligacoes_.url_do_produto)) {
    return chamada.recusar_texto(motor::traduzir_atual("msg-endereco-nao-permitido"));
  }
  if (const auto falha = ligacoes_.abrir_uri(*url)) return chamada.recusar_texto(*falha);
  chamada.responder("null");
}

// `hardware_concurrency` may return 0 when the count is unknown, so `max` keeps the first argument
// at 2 or more: 0 gives 2, and 8 stays 8.
Execucao& execucao_do_programa() {
  // Never destroyed: joining it at exit would wait for a lookup that may take 15 seconds.
  static Execucao* const execucao =
      new Execucao(std::max(2u, std::thread::hardware_concurrency()), 16);
  return *execucao;
}

bool despachar_comando(casca::Chamada& chamada, const Estado& estado) {
  // Never deleted, like the runtime it refers to: tasks still running at exit hold a pointer to
  // this object.
  static const Comandos* const comandos =
      new Comandos(execucao_do_programa(), Ligacoes::do_programa());
  return comandos->despachar(chamada, estado);
}

}  // namespace app
