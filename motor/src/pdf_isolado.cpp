// The boleto PDF read in a child process: the bytes go to the helper through an anonymous memory
// file, the page texts come back through a pipe, and the helper is killed when it takes too long
// or says too much. A parser fault or a decompression bomb then costs only the child.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "motor/arquivo.hpp"
#include "motor/descritor.hpp"
#include "pdf.hpp"

extern char** environ;

namespace motor::pdf {
namespace {

using Relogio = std::chrono::steady_clock;

bool escrever_tudo(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// How the helper ended: with status 0, with the status of a program the system could not load
// (the helper itself never exits with it), stopped at one of its limits, or otherwise.
enum class Fim : std::uint8_t { bem, nao_carregou, pesado, mal };
constexpr int status_sem_carregar = 127;

// The signals that end a reader at its CPU limit: the profiling timer's, and the resource limit's
// behind it.
bool parado_no_limite(int sinal) { return sinal == SIGPROF || sinal == SIGXCPU; }

// The helper's process: killed and reaped however the read ends.
class Filho {
 public:
  explicit Filho(pid_t pid) noexcept : pid_(pid) {}
  Filho(const Filho&) = delete;
  Filho& operator=(const Filho&) = delete;
  ~Filho() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      esperar(0);
    }
  }

  // Waits until the deadline for the child to end, and tells how it ended.
  Fim terminar(Relogio::time_point prazo) {
    for (;;) {
      int estado = 0;
      const pid_t r = esperar(WNOHANG, &estado);
      if (r == pid_) {
        pid_ = -1;
        if (WIFSIGNALED(estado)) return parado_no_limite(WTERMSIG(estado)) ? Fim::pesado : Fim::mal;
        if (!WIFEXITED(estado)) return Fim::mal;
        switch (WEXITSTATUS(estado)) {
          case 0:
            return Fim::bem;
          case status_sem_carregar:
            return Fim::nao_carregou;
          case status_pesado:
            return Fim::pesado;
          default:
            return Fim::mal;
        }
      }
      if (r < 0) return Fim::mal;
      if (Relogio::now() >= prazo) return Fim::pesado;
      const timespec pausa{0, 1'000'000};
      ::nanosleep(&pausa, nullptr);
    }
  }

 private:
  pid_t esperar(int opcoes, int* estado = nullptr) {
    int e = 0;
    pid_t r;
    do {
      r = ::waitpid(pid_, &e, opcoes);
    } while (r < 0 && errno == EINTR);
    if (estado != nullptr) *estado = e;
    if (r == pid_ && opcoes == 0) pid_ = -1;
    return r;
  }

  pid_t pid_;
};

// Starts the helper with `entrada` as its standard input and `saida` as its standard output;
// standard error goes nowhere and no other descriptor is inherited. Signals start at their
// defaults, whatever the calling thread blocks.
pid_t iniciar(const std::string& caminho, int entrada, int saida) {
  posix_spawn_file_actions_t acoes;
  posix_spawnattr_t atributos;
  if (posix_spawn_file_actions_init(&acoes) != 0) return -1;
  if (posix_spawnattr_init(&atributos) != 0) {
    posix_spawn_file_actions_destroy(&acoes);
    return -1;
  }
  sigset_t nenhum, todos;
  sigemptyset(&nenhum);
  sigfillset(&todos);
  pid_t pid = -1;
  const bool pronto =
      posix_spawn_file_actions_adddup2(&acoes, entrada, 0) == 0 &&
      posix_spawn_file_actions_adddup2(&acoes, saida, 1) == 0 &&
      posix_spawn_file_actions_addopen(&acoes, 2, "/dev/null", O_WRONLY, 0) == 0 &&
      posix_spawn_file_actions_addclosefrom_np(&acoes, 3) == 0 &&
      posix_spawnattr_setsigmask(&atributos, &nenhum) == 0 &&
      posix_spawnattr_setsigdefault(&atributos, &todos) == 0 &&
      posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF) == 0;
  char* argv[] = {const_cast<char*>("mk-pdf-texto"), nullptr};
  if (pronto && posix_spawn(&pid, caminho.c_str(), &acoes, &atributos, argv, environ) != 0) {
    pid = -1;
  }
  posix_spawnattr_destroy(&atributos);
  posix_spawn_file_actions_destroy(&acoes);
  return pid;
}

// The reply's largest well-formed size: every page's text at most, plus five bytes of framing each.
constexpr std::size_t resposta_maxima = texto_maximo_do_pdf + 5 * paginas_lidas_do_pdf;

}  // namespace

std::string caminho_do_leitor() {
  std::error_code ec;
  const auto proprio = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || !proprio.has_parent_path()) return {};
  return (proprio.parent_path() / "mk-pdf-texto").string();
}

std::string codificar_textos(const Textos& textos) {
  std::string saida;
  for (const auto& texto : textos) {
    if (!texto) {
      saida += 'N';
      continue;
    }
    const auto n = static_cast<std::uint32_t>(texto->size());
    saida += 'T';
    for (int i = 0; i < 4; ++i) saida += static_cast<char>((n >> (8 * i)) & 0xFF);
    saida += *texto;
  }
  return saida;
}

std::optional<Textos> decodificar_textos(std::string_view resposta, std::size_t paginas) {
  Textos textos;
  while (!resposta.empty()) {
    if (textos.size() == paginas) return std::nullopt;
    const char marca = resposta.front();
    resposta.remove_prefix(1);
    if (marca == 'N') {
      textos.emplace_back();
      continue;
    }
    if (marca != 'T' || resposta.size() < 4) return std::nullopt;
    std::uint32_t n = 0;
    for (int i = 0; i < 4; ++i)
      n |= std::uint32_t{static_cast<unsigned char>(resposta[i])} << (8 * i);
    resposta.remove_prefix(4);
    if (resposta.size() < n) return std::nullopt;
    textos.emplace_back(std::string(resposta.substr(0, n)));
    resposta.remove_prefix(n);
  }
  return textos;
}

LeituraDoPdf textos_do_pdf(std::string_view bytes) {
  return textos_do_pdf(bytes, caminho_do_leitor());
}

LeituraDoPdf textos_do_pdf(std::string_view bytes, const std::string& leitor) {
  const auto prazo = Relogio::now() + tempo_maximo_do_pdf;
  if (leitor.empty()) return FalhaDoPdf::sem_leitor;

  const Descritor entrada(::memfd_create("mk-pdf", MFD_CLOEXEC));
  if (entrada.get() < 0 || !escrever_tudo(entrada.get(), bytes) ||
      ::lseek(entrada.get(), 0, SEEK_SET) != 0) {
    return FalhaDoPdf::ilegivel;
  }
  int tubo[2];
  if (::pipe2(tubo, O_CLOEXEC) != 0) return FalhaDoPdf::ilegivel;
  Descritor leitura(tubo[0]);
  Descritor escrita(tubo[1]);

  const pid_t pid = iniciar(leitor, entrada.get(), escrita.get());
  if (pid <= 0) return FalhaDoPdf::sem_leitor;
  Filho filho(pid);
  escrita.fechar();  // the child holds the only write end now: its exit ends the reply

  std::string resposta;
  char bloco[65536];
  for (;;) {
    const auto resta =
        std::chrono::duration_cast<std::chrono::milliseconds>(prazo - Relogio::now()).count();
    if (resta <= 0) return FalhaDoPdf::pesado;
    pollfd p{leitura.get(), POLLIN, 0};
    const int pronto = ::poll(&p, 1, static_cast<int>(resta));
    if (pronto < 0 && errno == EINTR) continue;
    if (pronto == 0) return FalhaDoPdf::pesado;
    if (pronto < 0) return FalhaDoPdf::ilegivel;
    const ssize_t n = ::read(leitura.get(), bloco, sizeof bloco);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return FalhaDoPdf::ilegivel;
    if (n == 0) break;
    resposta.append(bloco, static_cast<std::size_t>(n));
    if (resposta.size() > resposta_maxima) return FalhaDoPdf::pesado;
  }
  switch (filho.terminar(prazo)) {
    case Fim::bem:
      break;
    case Fim::nao_carregou:
      return FalhaDoPdf::sem_leitor;
    case Fim::pesado:
      return FalhaDoPdf::pesado;
    case Fim::mal:
      return FalhaDoPdf::ilegivel;
  }
  auto textos = decodificar_textos(resposta, paginas_lidas_do_pdf);
  if (!textos) return FalhaDoPdf::ilegivel;
  return std::move(*textos);
}

}  // namespace motor::pdf
