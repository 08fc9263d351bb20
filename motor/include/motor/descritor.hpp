// A POSIX file descriptor owned by one scope: closed however the scope ends.
#pragma once

#include <unistd.h>

#include <utility>

namespace motor {

class Descritor {
 public:
  explicit Descritor(int fd) noexcept : fd_(fd) {}
  Descritor(const Descritor&) = delete;
  Descritor& operator=(const Descritor&) = delete;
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

}  // namespace motor
