// The history store over the file system (POSIX calls, so that the flush and the rename are
// exactly the ones we ask for).
#include "historico.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <mutex>
#include <system_error>
#include <utility>
#include <variant>

#include "motor/data.hpp"
#include "motor/descritor.hpp"

namespace app {
namespace {

// Held by every update from its read to its rename, and by the clearing.
std::mutex trava_do_historico;

std::string texto_do_sistema(int erro) { return std::system_category().message(erro); }

using motor::Descritor;

struct Ausente {};
struct Ilegivel {};
using Conteudo = std::variant<std::string, Ausente, Ilegivel>;

Conteudo ler_arquivo(const std::filesystem::path& caminho) {
  // Non-blocking, so a named pipe in the file's place cannot hold the caller.
  Descritor fd(::open(caminho.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) {
    if (errno == ENOENT) return Ausente{};
    return Ilegivel{};
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return Ilegivel{};
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  char bloco[16384];
  for (;;) {
    const ssize_t n = ::read(fd.get(), bloco, sizeof bloco);
    if (n > 0) {
      bytes.append(bloco, static_cast<std::size_t>(n));
    } else if (n == 0) {
      return bytes;
    } else if (errno != EINTR) {
      return Ilegivel{};
    }
  }
}

bool escrever_tudo(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      return false;
    }
  }
  return true;
}

// Writes the temporary file and flushes it to disk; only then may it replace the history.
bool escrever_temporario(const std::filesystem::path& caminho, std::string_view bytes) {
  Descritor fd(
      ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0600));
  if (fd.get() < 0) return false;
  if (!escrever_tudo(fd.get(), bytes)) return false;
  while (::fsync(fd.get()) != 0) {
    if (errno != EINTR) return false;
  }
  return fd.fechar();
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
    auto temporario = arquivo;
    temporario += ".tmp";

    const std::lock_guard trava(trava_do_historico);
    Conteudo atual = ler_arquivo(arquivo);
    // Replacing a file we could not read now would lose its entries.
    if (std::holds_alternative<Ilegivel>(atual)) return;
    std::vector<Item> itens = itens_de(std::move(atual));
    itens.insert(itens.begin(), Item{quando, std::move(analise)});
    if (itens.size() > limite_do_historico) itens.resize(limite_do_historico);

    std::error_code ignorado;
    std::filesystem::create_directories(pasta, ignorado);
    if (!escrever_temporario(temporario, historico_para_json(itens))) return;
    (void)::rename(temporario.c_str(), arquivo.c_str());
  } catch (...) {
    // Out of memory while recording: the check's reply matters more than its history entry.
  }
}

std::optional<std::string> limpar_historico(const std::filesystem::path& pasta) {
  const auto arquivo = arquivo_do_historico(pasta);
  const std::lock_guard trava(trava_do_historico);
  if (::unlink(arquivo.c_str()) == 0 || errno == ENOENT) return std::nullopt;
  return texto_do_sistema(errno);
}

}  // namespace app
