// The shell's stop on a fault it cannot go on from: one line on standard error, then exit
// status 101. The shell depends on nothing of the program's, so it keeps this small copy of the
// program's own stop instead of reaching for it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace casca {

[[noreturn]] inline void parar(std::string_view mensagem) noexcept {
  flockfile(stderr);
  std::fwrite(mensagem.data(), 1, mensagem.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
  funlockfile(stderr);
  std::exit(101);
}

}  // namespace casca
