// The history store over the file system (POSIX calls, so that the lock, the flush and the rename
// are exactly the ones we ask for).
#include "historico.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <system_error>
#include <utility>
#include <variant>

#include "gravacao.hpp"
#include "motor/data.hpp"
#include "motor/descritor.hpp"

namespace app {
namespace {

// Held by every update from its read to its rename, and by the clearing: serialises the threads
// of this process, while the lock file does the same between processes.
std::mutex trava_do_historico;

std::string texto_do_sistema(int erro) { return std::system_category().message(erro); }

using motor::Descritor;

// An exclusive lock on "historico.json.lock" beside the history, released when the scope ends
// (or when the process dies, however it dies). The file itself is never removed: a lock on a
// file that another process has just unlinked would lock nothing. Where the lock cannot be had
// (an unwritable folder, a file system without locks) the work goes on unlocked, as it would
// have without this lock.
class TravaEntreProcessos {
 public:
  explicit TravaEntreProcessos(const std::filesystem::path& pasta) {
    const auto caminho = pasta / "historico.json.lock";
    fd_ = Descritor(
        ::open(caminho.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600));
    struct stat info {};
    if (fd_.get() < 0 || ::fstat(fd_.get(), &info) != 0 || !S_ISREG(info.st_mode)) return;
    while (::flock(fd_.get(), LOCK_EX) != 0 && errno == EINTR) {
    }
  }

 private:
  Descritor fd_;
};

struct Ausente {};
struct Ilegivel {};
using Conteudo = std::variant<std::string, Ausente, Ilegivel>;

Conteudo ler_arquivo(const std::filesystem::path& caminho) {
  const auto aberto = motor::abrir_para_leitura(caminho.c_str());
  if (!aberto.comum) {
    if (aberto.erro == ENOENT) return Ausente{};
    return Ilegivel{};
  }
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(aberto.tamanho));
  char bloco[16384];
  for (;;) {
    const ssize_t n = ::read(aberto.fd.get(), bloco, sizeof bloco);
    if (n > 0) {
      bytes.append(bloco, static_cast<std::size_t>(n));
    } else if (n == 0) {
      return bytes;
    } else if (errno != EINTR) {
      return Ilegivel{};
    }
  }
}

std::vector<Item> itens_de(Conteudo conteudo) {
  auto* bytes = std::get_if<std::string>(&conteudo);
  if (!bytes) return {};
  auto lido = historico_de_json(*bytes);
  if (auto* itens = std::get_if<std::vector<Item>>(&lido)) return std::move(*itens);
  return {};
}

}  // namespace

std::filesystem::path arquivo_do_historico(const std::filesystem::path& pasta) {
  return pasta / "historico.json";
}

std::vector<Item> ler_historico(const std::filesystem::path& pasta) {
  return itens_de(ler_arquivo(arquivo_do_historico(pasta)));
}

void gravar_historico(const std::filesystem::path& pasta, motor::Analise analise) {
  gravar_historico(pasta, std::move(analise), motor::agora_em_segundos());
}

void gravar_historico(const std::filesystem::path& pasta, motor::Analise analise,
                      std::int64_t quando) {
  try {
    const auto arquivo = arquivo_do_historico(pasta);
    // The folder comes first: the lock file lives in it.
    std::error_code ignorado;
    std::filesystem::create_directories(pasta, ignorado);

    const std::lock_guard trava(trava_do_historico);
    const TravaEntreProcessos trava_entre_processos(pasta);
    Conteudo atual = ler_arquivo(arquivo);
    // Replacing a file we could not read now would lose its entries.
    if (std::holds_alternative<Ilegivel>(atual)) return;
    std::vector<Item> itens = itens_de(std::move(atual));
    itens.insert(itens.begin(), Item{quando, std::move(analise)});
    if (itens.size() > limite_do_historico) itens.resize(limite_do_historico);

    // Whatever a writer killed midway left behind: no other writer is at work while we hold
    // the lock.
    remover_temporarios(arquivo);
    (void)substituir(arquivo, historico_para_json(itens));
  } catch (...) {
    // Out of memory while recording: the check's reply matters more than its history entry.
  }
}

std::optional<std::string> limpar_historico(const std::filesystem::path& pasta) {
  const auto arquivo = arquivo_do_historico(pasta);
  const std::lock_guard trava(trava_do_historico);
  const TravaEntreProcessos trava_entre_processos(pasta);
  if (::unlink(arquivo.c_str()) == 0 || errno == ENOENT) return std::nullopt;
  return texto_do_sistema(errno);
}

}  // namespace app
