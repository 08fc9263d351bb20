// A POSIX file descriptor owned by one scope: closed however the scope ends. And the one way
// to open for reading a path that came from outside: without blocking, keeping it only when
// the opened descriptor is a regular file.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <utility>

namespace motor {

class Descritor {
 public:
  explicit Descritor(int fd = -1) noexcept : fd_(fd) {}
  Descritor(const Descritor&) = delete;
  Descritor& operator=(const Descritor&) = delete;
  Descritor(Descritor&& outro) noexcept : fd_(std::exchange(outro.fd_, -1)) {}
  Descritor& operator=(Descritor&& outro) noexcept {
    if (this != &outro) {
      if (fd_ >= 0) ::close(fd_);
      fd_ = std::exchange(outro.fd_, -1);
    }
    return *this;
  }
  ~Descritor() {
    if (fd_ >= 0) ::close(fd_);
  }

  [[nodiscard]] int get() const noexcept { return fd_; }

  // Closes now and reports whether the close succeeded (a write can fail only at close).
  bool fechar() noexcept {
    const int fd = std::exchange(fd_, -1);
    return fd >= 0 && ::close(fd) == 0;
  }

 private:
  int fd_;
};

// A path opened for reading. `fd` is open only when the path led to a regular file.
struct Aberto {
  Descritor fd;
  int erro = 0;                // errno of a failed open or fstat
  bool comum = false;          // the opened descriptor is a regular file
  std::uintmax_t tamanho = 0;  // its size when it was opened
};

// Opens `caminho` without blocking, so that a named pipe or a device put in a file's place
// between a check and the open answers at once; what the descriptor turns out to be decides,
// not what the path was a moment before.
[[nodiscard]] inline Aberto abrir_para_leitura(const char* caminho) noexcept {
  Aberto a;
  a.fd = Descritor(::open(caminho, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (a.fd.get() < 0) {
    a.erro = errno;
    return a;
  }
  struct stat info {};
  if (::fstat(a.fd.get(), &info) != 0) {
    a.erro = errno;
    a.fd.fechar();
    return a;
  }
  if (!S_ISREG(info.st_mode)) {
    a.fd.fechar();
    return a;
  }
  a.comum = true;
  a.tamanho = static_cast<std::uintmax_t>(info.st_size);
  return a;
}

}  // namespace motor
