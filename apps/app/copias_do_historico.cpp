// The history's copies over POSIX calls: lstat and O_NOFOLLOW so that no link is followed, and
// link(2), which never replaces a name, so that no copy is ever made over anything.
#include "copias_do_historico.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "gravacao.hpp"
#include "motor/descritor.hpp"

namespace app {
namespace {

using motor::Descritor;

constexpr std::string_view prefixo = "historico-copia";
constexpr std::string_view extensao = ".json";

struct FecharPasta {
  void operator()(DIR* d) const noexcept { ::closedir(d); }
};
using Pasta = std::unique_ptr<DIR, FecharPasta>;

// Whether `nome` is a copy's name: "historico-copia.json" or "historico-copia-N.json", N from 2
// written without leading zeros.
bool nome_de_copia(std::string_view nome) {
  if (!nome.starts_with(prefixo) || !nome.ends_with(extensao)) return false;
  nome.remove_prefix(prefixo.size());
  nome.remove_suffix(extensao.size());
  if (nome.empty()) return true;
  if (nome.size() < 2 || nome[0] != '-' || nome[1] == '0') return false;
  std::size_t n = 0;
  const auto [fim, erro] = std::from_chars(nome.data() + 1, nome.data() + nome.size(), n);
  return erro == std::errc() && fim == nome.data() + nome.size() && n >= 2;
}

bool mesmo_arquivo(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool mais_recente(const struct stat& a, const struct stat& b) {
  if (a.st_ctim.tv_sec != b.st_ctim.tv_sec) return a.st_ctim.tv_sec > b.st_ctim.tv_sec;
  return a.st_ctim.tv_nsec >= b.st_ctim.tv_nsec;  // a tie goes to the later name
}

// Reads up to `n` bytes at `posicao`, retrying interrupted and short reads; -1 on failure.
ssize_t ler_em(int fd, char* destino, std::size_t n, off_t posicao) {
  std::size_t lidos = 0;
  while (lidos < n) {
    const ssize_t r = ::pread(fd, destino + lidos, n - lidos, posicao + static_cast<off_t>(lidos));
    if (r == 0) break;
    if (r < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    lidos += static_cast<std::size_t>(r);
  }
  return static_cast<ssize_t>(lidos);
}

// Whether the copy `caminho` (the file `info` describes) holds the bytes of `fd`, of the same size.
bool mesmos_bytes(int fd, const std::filesystem::path& caminho, const struct stat& info) {
  const Descritor copia(
      ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW));
  struct stat aberta {};
  if (copia.get() < 0 || ::fstat(copia.get(), &aberta) != 0 || !mesmo_arquivo(aberta, info)) {
    return false;
  }
  constexpr std::size_t pedaco = std::size_t{256} << 10;
  const auto a = std::make_unique_for_overwrite<char[]>(pedaco);
  const auto b = std::make_unique_for_overwrite<char[]>(pedaco);
  for (off_t posicao = 0;; posicao += static_cast<off_t>(pedaco)) {
    const ssize_t na = ler_em(fd, a.get(), pedaco, posicao);
    const ssize_t nb = ler_em(copia.get(), b.get(), pedaco, posicao);
    if (na < 0 || na != nb || std::memcmp(a.get(), b.get(), static_cast<std::size_t>(na)) != 0) {
      return false;
    }
    if (static_cast<std::size_t>(na) < pedaco) return true;
  }
}

}  // namespace

std::filesystem::path copia_do_historico(const std::filesystem::path& pasta, std::size_t n) {
  if (n <= 1) return pasta / "historico-copia.json";
  return pasta / ("historico-copia-" + std::to_string(n) + ".json");
}

bool copia_nossa(const struct stat& info) {
  return S_ISREG(info.st_mode) && info.st_size > 0 && info.st_uid == ::geteuid() &&
         (info.st_mode & 077) == 0;
}

int guardar_em_copia(const std::filesystem::path& pasta, const std::filesystem::path& arquivo) {
  const auto aberto = motor::abrir_para_leitura(arquivo.c_str());
  if (!aberto.comum) return aberto.erro != 0 ? aberto.erro : EINVAL;
  const int fd = aberto.fd.get();
  struct stat original {};
  if (::fstat(fd, &original) != 0) return errno;

  // Already kept: the same file under a copy's name, or the latest copy of its size, byte for byte.
  std::size_t ultima = 0;
  struct stat da_ultima {};
  for (std::size_t n = 1; n <= copias_no_maximo; ++n) {
    struct stat info {};
    if (::lstat(copia_do_historico(pasta, n).c_str(), &info) != 0 || !copia_nossa(info) ||
        info.st_size != original.st_size) {
      continue;
    }
    if (mesmo_arquivo(info, original)) return 0;
    if (ultima == 0 || mais_recente(info, da_ultima)) {
      ultima = n;
      da_ultima = info;
    }
  }
  if (ultima != 0 && mesmos_bytes(fd, copia_do_historico(pasta, ultima), da_ultima)) return 0;

  // A second name for the file when it is one the program made itself (a second name for another
  // file would be no copy of ours), else its bytes copied once and given the first free name.
  struct stat no_lugar {};
  bool segundo_nome = ::lstat(arquivo.c_str(), &no_lugar) == 0 &&
                      mesmo_arquivo(no_lugar, original) && copia_nossa(no_lugar);
  std::string temporario;
  int erro = EEXIST;  // every name taken
  for (std::size_t n = 1; n <= copias_no_maximo; ++n) {
    const auto nome = copia_do_historico(pasta, n);
    if (segundo_nome) {
      if (::link(arquivo.c_str(), nome.c_str()) == 0) return 0;
      if (errno == EEXIST) continue;
      segundo_nome = false;  // a file system without second names: the bytes are copied
    }
    if (temporario.empty()) {
      erro = copiar_para_temporario(fd, copia_do_historico(pasta), temporario);
      if (erro != 0) return erro;
      erro = EEXIST;
    }
    if (::link(temporario.c_str(), nome.c_str()) == 0) {
      erro = 0;
      break;
    }
    if (errno != EEXIST) {
      erro = errno;
      break;
    }
  }
  if (!temporario.empty()) ::unlink(temporario.c_str());
  return erro;
}

int remover_copias(const std::filesystem::path& pasta) {
  const Pasta dir(::opendir(pasta.c_str()));
  if (!dir) return errno == ENOENT ? 0 : errno;
  int erro = 0;
  while (const dirent* entrada = ::readdir(dir.get())) {
    if (!nome_de_copia(entrada->d_name)) continue;
    struct stat info {};
    if (::fstatat(::dirfd(dir.get()), entrada->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        !copia_nossa(info)) {
      continue;
    }
    if (::unlinkat(::dirfd(dir.get()), entrada->d_name, 0) != 0 && errno != ENOENT && erro == 0) {
      erro = errno;
    }
  }
  return erro;
}

}  // namespace app
