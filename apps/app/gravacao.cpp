// Whole-file writing over POSIX calls, so that the flush and the rename are exactly the ones we
// ask for.
#include "gravacao.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "motor/descritor.hpp"

namespace app {

using motor::Descritor;

namespace {
struct FecharPasta {
  void operator()(DIR* d) const noexcept { ::closedir(d); }
};
using Pasta = std::unique_ptr<DIR, FecharPasta>;

int escrever_tudo(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (n == 0) {
      return EIO;
    } else if (errno != EINTR) {
      return errno;
    }
  }
  return 0;
}

// The bytes of `origem` from its start appended to `destino`: copied by the kernel where it can
// (no pass through our memory; some file systems share the blocks), else read and written here.
int copiar_tudo(int origem, int destino) {
  loff_t posicao = 0;
  for (;;) {
    const ssize_t n =
        ::copy_file_range(origem, &posicao, destino, nullptr, std::size_t{1} << 30, 0);
    if (n == 0) return 0;
    if (n > 0) continue;
    if (errno == EINTR) continue;
    if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP) return errno;
    break;  // not between these files: by hand, from where it stopped
  }
  constexpr std::size_t pedaco = std::size_t{256} << 10;
  const auto buffer = std::make_unique_for_overwrite<char[]>(pedaco);
  for (;;) {
    const ssize_t lidos = ::pread(origem, buffer.get(), pedaco, posicao);
    if (lidos == 0) return 0;
    if (lidos < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    posicao += lidos;
    if (const int erro = escrever_tudo(destino, {buffer.get(), static_cast<std::size_t>(lidos)});
        erro != 0) {
      return erro;
    }
  }
}

// A new temporary file beside `destino`, of a name no other writer shares.
Descritor temporario_para(const std::filesystem::path& destino, std::string& nome) {
  nome = destino.string() + ".tmp.XXXXXX";
  return Descritor(::mkostemp(nome.data(), O_CLOEXEC));
}

}  // namespace

int escrever_e_sincronizar(int fd, std::string_view bytes) {
  if (const int erro = escrever_tudo(fd, bytes); erro != 0) return erro;
  while (::fsync(fd) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

int gravar_novo(const std::string& caminho, std::string_view bytes) {
  Descritor fd(::open(caminho.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (fd.get() < 0) return errno;
  const int erro = escrever_e_sincronizar(fd.get(), bytes);
  if (!fd.fechar() && erro == 0) return errno;
  return erro;
}

int substituir(const std::filesystem::path& destino, std::string_view bytes) {
  std::string temporario;
  Descritor fd = temporario_para(destino, temporario);
  if (fd.get() < 0) return errno;
  int erro = escrever_e_sincronizar(fd.get(), bytes);
  if (!fd.fechar() && erro == 0) erro = errno;
  if (erro != 0) {
    ::unlink(temporario.c_str());  // a part of a file is of no use to anyone
    return erro;
  }
  if (::rename(temporario.c_str(), destino.c_str()) != 0) return errno;
  return 0;
}

int copiar_para_temporario(int origem, const std::filesystem::path& destino,
                           std::string& temporario) {
  Descritor fd = temporario_para(destino, temporario);
  if (fd.get() < 0) return errno;
  int erro = copiar_tudo(origem, fd.get());
  if (erro == 0) erro = escrever_e_sincronizar(fd.get(), {});
  if (!fd.fechar() && erro == 0) erro = errno;
  if (erro != 0) {
    ::unlink(temporario.c_str());  // a part of a file is of no use to anyone
    temporario.clear();
  }
  return erro;
}

void remover_temporarios(const std::filesystem::path& destino) {
  const std::string pasta = destino.has_parent_path() ? destino.parent_path().string() : ".";
  const std::string prefixo = destino.filename().string() + ".tmp";
  const Pasta dir(::opendir(pasta.c_str()));
  if (!dir) return;
  while (const dirent* entrada = ::readdir(dir.get())) {
    const std::string_view nome = entrada->d_name;
    if (nome == prefixo || (nome.starts_with(prefixo) && nome[prefixo.size()] == '.')) {
      ::unlinkat(::dirfd(dir.get()), entrada->d_name, 0);  // a folder of that name stays
    }
  }
}

}  // namespace app
