// mk-comandos: the program's commands without a window. Reads one call per line on standard
// input, {"id":N,"cmd":"conferir","args":{...}}, runs it through the real dispatcher and async
// runtime, and writes one line per reply as it comes: {"id":N,"ok":<reply>} or
// {"id":N,"erro":<error value>}. Exits when the input has ended and every reply is out. The
// language, configuration folder and domain-age service come from the program's own settings.
// A line nested deeper than the web view's bridge lets a message be is answered with an error,
// as the page would get one; a call carrying a string longer than any command takes is refused
// with the pasted text's refusal, as the window refuses it, without the string being copied. Input
// that cannot be read and replies that cannot be written (standard output closed, full, or a pipe
// nobody reads) end the driver with a message and a failure status.
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "comandos.hpp"
#include "json.hpp"
#include "motor/idioma.hpp"
#include "partida.hpp"

namespace {

using nlohmann::json;

// The replies on standard output. Once one could not be written the rest would be lost too: they
// are dropped, and the error is kept for the end.
class Saida {
 public:
  void escrever(std::string_view id, bool ok, std::string_view valor) {
    std::string linha = R"({"id":)";
    linha.append(id).append(ok ? R"(,"ok":)" : R"(,"erro":)").append(valor).append("}\n");
    const std::lock_guard trava(trava_);
    if (erro_ != 0) return;
    errno = 0;
    if (std::fwrite(linha.data(), 1, linha.size(), stdout) != linha.size() ||
        std::fflush(stdout) != 0) {
      erro_ = errno != 0 ? errno : EIO;
    }
  }

  // The error of the first reply that could not be written, or 0.
  int erro() {
    const std::lock_guard trava(trava_);
    return erro_;
  }

 private:
  std::mutex trava_;
  int erro_ = 0;
};

std::system_error erro_de_escrita(int erro) {
  return std::system_error(erro, std::generic_category(), "writing standard output");
}

std::string texto_json(std::string_view texto) {
  std::string saida;
  app::escrever_texto(saida, texto);
  return saida;
}

// Standard input one line at a time, in one buffer that is kept and grown in place: a call may
// carry a text of megabytes.
class Linhas {
 public:
  Linhas() = default;
  Linhas(const Linhas&) = delete;
  Linhas& operator=(const Linhas&) = delete;
  ~Linhas() { std::free(dados_); }

  // The next line without its line feed, or nothing at the end of the input. A failure to read
  // (no memory for the line, say) is thrown rather than taken for the end.
  std::optional<std::string_view> proxima() {
    errno = 0;
    const ssize_t n = ::getline(&dados_, &capacidade_, stdin);
    if (n < 0) {
      if (std::ferror(stdin) || errno == ENOMEM) {
        throw std::system_error(errno, std::generic_category(), "reading standard input");
      }
      return std::nullopt;
    }
    std::string_view linha(dados_, static_cast<std::size_t>(n));
    if (linha.ends_with('\n')) linha.remove_suffix(1);
    return linha;
  }

 private:
  char* dados_ = nullptr;
  std::size_t capacidade_ = 0;
};

// The member `chave`, taken out of `objeto` (never copied: a value may be nested very deep).
json tirar(json& objeto, const char* chave, json padrao) {
  const auto it = objeto.find(chave);
  return it == objeto.end() ? std::move(padrao) : std::move(*it);
}

int rodar() {
  motor::mudar_idioma(motor::escolher_idioma(app::idioma_preferido()));
  const app::Estado estado{app::pasta_de_configuracao()};
  Saida saida;

  Linhas linhas;
  // No call is run once its reply would be lost.
  while (saida.erro() == 0) {
    const auto linha = linhas.proxima();
    if (!linha) break;
    if (linha->find_first_not_of(" \t\r") == std::string_view::npos) continue;
    // A string longer than any command takes is not copied: the call is refused with the
    // pasted text's refusal, as the window's bridge refuses it.
    auto lida =
        app::ler_json_limitado(*linha, app::profundidade_maxima, app::maior_texto_de_chamada);
    if (auto* falha = std::get_if<app::FalhaDeLeitura>(&lida)) {
      saida.escrever("null", false, texto_json("invalid call: " + falha->texto));
      continue;
    }
    json& chamada_json = std::get<casca::JsonLido>(lida).valor;
    if (!chamada_json.is_object() || !chamada_json.contains("cmd") ||
        !chamada_json["cmd"].is_string()) {
      const json id = chamada_json.is_object() ? tirar(chamada_json, "id", json()) : json();
      saida.escrever(id.dump(), false,
                     texto_json("invalid call: expected {\"id\",\"cmd\",\"args\"}"));
      continue;
    }
    const std::string id = tirar(chamada_json, "id", json()).dump();
    const std::string nome = chamada_json["cmd"].get<std::string>();
    casca::Chamada chamada(
        nome, tirar(chamada_json, "args", json::object()), "main",
        [&saida, id](bool ok, const std::string& valor) { saida.escrever(id, ok, valor); }, {},
        std::get<casca::JsonLido>(lida).textos_cortados);
    if (!app::despachar_comando(chamada, estado)) {
      chamada.recusar_texto("Command " + nome + " not found");
    }
  }
  app::execucao_do_programa().esperar();
  if (const int erro = saida.erro()) throw erro_de_escrita(erro);
  return 0;
}

// An id is echoed as given, and writing one nested as deep as a call may be takes far more
// stack than a main thread has: the calls are read on a thread with room for it.
constexpr std::size_t pilha_do_leitor = std::size_t{512} << 20;

void* rodar_protegido(void* resultado) {
  try {
    *static_cast<int*>(resultado) = rodar();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mk-comandos: %s\n", e.what());
  }
  return nullptr;
}

// A write to a pipe nobody reads fails with EPIPE instead of ending the process without a word.
// A handler rather than SIG_IGN, so that the programs the commands start get the default back.
void sem_sigpipe(int) {}

}  // namespace

int main() {
  // With standard output closed, the next file opened (the history) would take its place and
  // receive the replies.
  if (::fcntl(STDOUT_FILENO, F_GETFD) == -1) {
    std::fprintf(stderr, "mk-comandos: %s\n", erro_de_escrita(errno).what());
    return 1;
  }
  struct sigaction acao {};
  acao.sa_handler = sem_sigpipe;
  sigemptyset(&acao.sa_mask);
  acao.sa_flags = SA_RESTART;
  ::sigaction(SIGPIPE, &acao, nullptr);

  int resultado = 1;
  pthread_attr_t atributos;
  pthread_attr_init(&atributos);
  pthread_attr_setstacksize(&atributos, pilha_do_leitor);
  pthread_t leitor;
  const bool criado = pthread_create(&leitor, &atributos, rodar_protegido, &resultado) == 0;
  pthread_attr_destroy(&atributos);
  if (!criado) {
    std::fprintf(stderr, "mk-comandos: no thread to read the calls\n");
    return 1;
  }
  pthread_join(leitor, nullptr);
  return resultado;
}
