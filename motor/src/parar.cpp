// The one fatal stop.
#include "motor/parar.hpp"

#include <cstdio>
#include <cstdlib>

namespace motor {

void relatar(std::string_view linha) noexcept {
  // One locked stream, so a line from another thread cannot land inside this one.
  flockfile(stderr);
  std::fwrite(linha.data(), 1, linha.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
  funlockfile(stderr);
}

void parar(std::string_view mensagem) noexcept {
  relatar(mensagem);
  std::exit(status_de_parada);
}

}  // namespace motor
