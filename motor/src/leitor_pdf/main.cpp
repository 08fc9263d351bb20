// mk-pdf-texto: reads a PDF on standard input and writes the text of its first pages on standard
// output in the form `decodificar_textos` reads; exits with 1 when the bytes are no readable PDF,
// with `status_pesado` when reading them passed its memory or text limit.
// It runs untrusted input, so it first limits itself: CPU time, core dumps and, except under
// AddressSanitizer (whose shadow memory reserves terabytes of address space), its address space.
// The caller also kills it past a wall-clock limit.
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <new>
#include <string>
#include <string_view>

#include "motor/arquivo.hpp"
#include "pdf.hpp"

#if defined(__SANITIZE_ADDRESS__)
#define MK_COM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MK_COM_ASAN 1
#endif
#endif

namespace {

namespace pdf = motor::pdf;

bool limitar(int recurso, rlim_t valor, rlim_t maximo) {
  const rlimit limite{valor, maximo};
  return ::setrlimit(recurso, &limite) == 0;
}
bool limitar(int recurso, rlim_t valor) { return limitar(recurso, valor, valor); }

// CPU time counted to the millisecond: the profiling timer's signal ends the process. The
// resource limit, in whole seconds, stays behind it in case that signal is blocked: its soft
// signal first, then SIGKILL a second later.
bool limitar_cpu() {
  const auto ms = pdf::cpu_maxima_do_pdf.count();
  itimerval timer{};
  timer.it_value.tv_sec = ms / 1000;
  timer.it_value.tv_usec = (ms % 1000) * 1000;
  const auto segundos = static_cast<rlim_t>(ms / 1000 + 1);
  return ::setitimer(ITIMER_PROF, &timer, nullptr) == 0 &&
         limitar(RLIMIT_CPU, segundos, segundos + 1);
}

// Memory that runs out is the PDF's weight, not damage: `new` failing, or poppler's allocator,
// which aborts when malloc fails (and malloc leaves ENOMEM in errno).
[[noreturn]] void sem_memoria() { _exit(pdf::status_pesado); }

void ao_abortar(int) {
  if (errno == ENOMEM) _exit(pdf::status_pesado);
  ::signal(SIGABRT, SIG_DFL);
  ::raise(SIGABRT);
}

bool escrever_tudo(std::string_view resto) {
  while (!resto.empty()) {
    const ssize_t n = ::write(1, resto.data(), resto.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    resto.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

int main() {
  if (!limitar(RLIMIT_CORE, 0) || !limitar_cpu()) return 2;
#ifndef MK_COM_ASAN
  if (!limitar(RLIMIT_AS, pdf::memoria_maxima_do_pdf)) return 2;
#endif
  std::set_new_handler(sem_memoria);
  ::signal(SIGABRT, ao_abortar);

  // The caller hands over a memory file: mapped, its bytes are read in place, not copied.
  std::string copia;
  std::string_view bytes;
  struct stat estado {};
  if (::fstat(0, &estado) == 0 && S_ISREG(estado.st_mode) && estado.st_size > 0) {
    const auto tamanho = static_cast<std::size_t>(estado.st_size);
    if (tamanho > motor::tamanho_maximo_de_arquivo) return 1;
    void* mapa = ::mmap(nullptr, tamanho, PROT_READ, MAP_PRIVATE, 0, 0);
    if (mapa == MAP_FAILED) return errno == ENOMEM ? pdf::status_pesado : 2;
    bytes = std::string_view(static_cast<const char*>(mapa), tamanho);
  } else {
    char bloco[65536];
    for (;;) {
      const ssize_t n = ::read(0, bloco, sizeof bloco);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return 2;
      if (n == 0) break;
      copia.append(bloco, static_cast<std::size_t>(n));
      if (copia.size() > motor::tamanho_maximo_de_arquivo) return 1;
    }
    bytes = copia;
  }

  const auto documento = pdf::Documento::abrir(bytes);
  if (!documento) return 1;
  // Page by page, so that text past the limit stops the reading at the page that passes it.
  pdf::Textos textos;
  std::size_t total = 0;
  for (const int pagina : documento->paginas(motor::paginas_lidas_do_pdf)) {
    auto texto = std::move(documento->textos({&pagina, 1}).front());
    if (texto) total += texto->size();
    if (total > pdf::texto_maximo_do_pdf) _exit(pdf::status_pesado);
    textos.push_back(std::move(texto));
  }
  if (!escrever_tudo(pdf::codificar_textos(textos))) _exit(2);
  // No exit handlers: the leak checker of the test build has nothing to say about a process that
  // ends here.
  _exit(0);
}
