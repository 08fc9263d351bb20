// The history store over the file system (POSIX calls, so that the lock, the flush and the rename
// are exactly the ones we ask for).
#include "historico.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <utility>
#include <variant>

#include "copias_do_historico.hpp"
#include "corte_do_historico.hpp"
#include "gravacao.hpp"
#include "json_em_partes.hpp"
#include "motor/data.hpp"
#include "motor/descritor.hpp"
#include "motor/idioma.hpp"

namespace app {
namespace {

using Relogio = std::chrono::steady_clock;

// Held by every update from its read to its rename, and by the clearing: serialises the threads
// of this process, while the lock file does the same between processes.
std::timed_mutex trava_do_historico;

std::string texto_do_sistema(int erro) { return std::system_category().message(erro); }

using motor::Descritor;

// Both locks, the process's and the exclusive lock on "historico.json.lock" beside the history,
// taken by the deadline or not at all, and released when the scope ends (the file lock also
// when the process dies, however it dies). The lock file itself is never removed: a lock on a
// file that another process has just unlinked would lock nothing. Where the file lock cannot be
// had at all (an unwritable folder, a file system without locks) the work goes on unlocked, as
// it would have without it.
class TravaDoHistorico {
 public:
  TravaDoHistorico(const std::filesystem::path& pasta, std::chrono::milliseconds espera)
      : prazo_(Relogio::now() + espera), processo_(trava_do_historico, prazo_) {
    if (!processo_.owns_lock()) {
      falha_ = EWOULDBLOCK;
      return;
    }
    const auto caminho = pasta / "historico.json.lock";
    fd_ = Descritor(
        ::open(caminho.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600));
    struct stat info {};
    if (fd_.get() < 0 || ::fstat(fd_.get(), &info) != 0 || !S_ISREG(info.st_mode)) return;
    // flock cannot wait with a deadline: ask without waiting until the deadline passes.
    for (;;) {
      if (::flock(fd_.get(), LOCK_EX | LOCK_NB) == 0) return;
      if (errno == EINTR) continue;
      if (errno != EWOULDBLOCK) return;
      const auto agora = Relogio::now();
      if (agora >= prazo_) {
        falha_ = EWOULDBLOCK;
        return;
      }
      std::this_thread::sleep_for(std::min<Relogio::duration>(pausa, prazo_ - agora));
    }
  }

  // The errno of a lock still held by another at the deadline; 0 when the work may go on.
  [[nodiscard]] int falha() const { return falha_; }

 private:
  static constexpr std::chrono::milliseconds pausa{10};

  Relogio::time_point prazo_;
  std::unique_lock<std::timed_mutex> processo_;
  Descritor fd_;
  int falha_ = 0;
};

// The history file's bytes as the reader asks for them; a failed read ends the text and is kept.
class FonteDoArquivo final : public FonteDeJson {
 public:
  explicit FonteDoArquivo(int fd) : fd_(fd) {}

  std::size_t ler(char* destino, std::size_t n) override {
    for (;;) {
      const ssize_t lidos = ::read(fd_, destino, n);
      if (lidos > 0) algum_ = true;
      if (lidos >= 0) return static_cast<std::size_t>(lidos);
      if (errno != EINTR) {
        erro_ = errno;
        return 0;
      }
    }
  }

  [[nodiscard]] int erro() const { return erro_; }
  [[nodiscard]] bool vazia() const { return !algum_; }

 private:
  int fd_;
  int erro_ = 0;
  bool algum_ = false;
};

struct Ausente {};
struct Ilegivel {
  int erro;
};
struct ArquivoLido {
  HistoricoLido historico;
  bool vazio = false;  // the file holds no byte at all
};
using Conteudo = std::variant<ArquivoLido, Ausente, Ilegivel>;

// The file read in pieces, each entry cut as the history keeps it: an old file of oversized
// entries costs the time to read it, never its size in memory.
Conteudo ler_arquivo(const std::filesystem::path& caminho, const ComoLerOHistorico& como) {
  const auto aberto = motor::abrir_para_leitura(caminho.c_str());
  if (!aberto.comum) {
    if (aberto.erro == ENOENT) return Ausente{};
    return Ilegivel{aberto.erro != 0 ? aberto.erro : EINVAL};
  }
  FonteDoArquivo fonte(aberto.fd.get());
  HistoricoLido lido = ler_historico_de_json(fonte, como);
  if (fonte.erro() != 0) return Ilegivel{fonte.erro()};
  return ArquivoLido{std::move(lido), fonte.vazia()};
}

}  // namespace

std::filesystem::path arquivo_do_historico(const std::filesystem::path& pasta) {
  return pasta / "historico.json";
}

std::vector<Item> ler_historico(const std::filesystem::path& pasta) {
  auto conteudo = ler_arquivo(arquivo_do_historico(pasta), {.cortar = true});
  if (auto* lido = std::get_if<ArquivoLido>(&conteudo)) return std::move(lido->historico.itens);
  return {};
}

void gravar_historico(const std::filesystem::path& pasta, motor::Analise analise) {
  (void)gravar_historico(pasta, std::move(analise), motor::agora_em_segundos());
}

int gravar_historico(const std::filesystem::path& pasta, motor::Analise analise,
                     std::int64_t quando, std::chrono::milliseconds espera) {
  try {
    const auto arquivo = arquivo_do_historico(pasta);
    // The folder comes first: the lock file lives in it.
    std::error_code ignorado;
    std::filesystem::create_directories(pasta, ignorado);

    cortar_para_o_historico(analise);  // before the lock: others may be waiting for it
    const TravaDoHistorico trava(pasta, espera);
    if (trava.falha() != 0) return trava.falha();
    Conteudo atual = ler_arquivo(
        arquivo, {.cortar = true, .maximo_de_itens = limite_do_historico - 1, .carregar = true});
    // Replacing a file we could not read now would lose its entries.
    if (const auto* ilegivel = std::get_if<Ilegivel>(&atual)) return ilegivel->erro;

    // Whatever a writer killed midway left behind: no other writer is at work while we hold
    // the lock.
    remover_temporarios(arquivo);
    remover_temporarios(copia_do_historico(pasta));

    std::vector<ElementoCarregado> elementos;
    if (auto* lido = std::get_if<ArquivoLido>(&atual)) {
      // What this update would leave out stays in a copy; with no copy, nothing is left out.
      if (lido->historico.perda && !lido->vazio) {
        if (const int erro = guardar_em_copia(pasta, arquivo); erro != 0) return erro;
      }
      elementos = std::move(lido->historico.elementos);
    }
    return substituir(arquivo, historico_para_json(Item{quando, std::move(analise)}, elementos));
  } catch (const std::bad_alloc&) {
    // Out of memory while recording: the check's reply matters more than its history entry.
    return ENOMEM;
  } catch (...) {
    return EIO;
  }
}

std::optional<std::string> limpar_historico(const std::filesystem::path& pasta,
                                            std::chrono::milliseconds espera) {
  const auto arquivo = arquivo_do_historico(pasta);
  const TravaDoHistorico trava(pasta, espera);
  // Held past the wait: another window of the program is at work on the history, which the
  // person can do something about (the system's "Resource temporarily unavailable" says nothing).
  if (trava.falha() != 0) return motor::traduzir_atual("msg-historico-em-uso");
  if (::unlink(arquivo.c_str()) != 0 && errno != ENOENT) return texto_do_sistema(errno);
  // The copies hold entries of the history too.
  if (const int erro = remover_copias(pasta); erro != 0) return texto_do_sistema(erro);
  return std::nullopt;
}

}  // namespace app
