// mk-pdf-texto: reads a PDF on standard input and writes the text of its first pages on standard
// output in the form `decodificar_textos` reads; exits with 1 when the bytes are no readable PDF.
// It runs untrusted input, so it first limits itself: CPU time, core dumps and, except under
// AddressSanitizer (whose shadow memory reserves terabytes of address space), its address space.
// The caller also kills it past a wall-clock limit.
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <string>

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

bool limitar(int recurso, rlim_t valor) {
  const rlimit limite{valor, valor};
  return ::setrlimit(recurso, &limite) == 0;
}

}  // namespace

int main() {
  namespace pdf = motor::pdf;
  if (!limitar(RLIMIT_CORE, 0) || !limitar(RLIMIT_CPU, pdf::segundos_de_cpu_do_pdf)) return 2;
#ifndef MK_COM_ASAN
  if (!limitar(RLIMIT_AS, pdf::memoria_maxima_do_pdf)) return 2;
#endif

  std::string bytes;
  char bloco[65536];
  for (;;) {
    const ssize_t n = ::read(0, bloco, sizeof bloco);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return 2;
    if (n == 0) break;
    bytes.append(bloco, static_cast<std::size_t>(n));
    if (bytes.size() > motor::tamanho_maximo_de_arquivo) return 1;
  }

  const auto documento = pdf::Documento::abrir(bytes);
  if (!documento) return 1;
  auto paginas = documento->paginas();
  if (paginas.size() > motor::paginas_lidas_do_pdf) paginas.resize(motor::paginas_lidas_do_pdf);
  const std::string resposta = pdf::codificar_textos(documento->textos(paginas));
  for (std::string_view resto = resposta; !resto.empty();) {
    const ssize_t n = ::write(1, resto.data(), resto.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) _exit(2);
    resto.remove_prefix(static_cast<std::size_t>(n));
  }
  // No exit handlers: the leak checker of the test build has nothing to say about a process that
  // ends here.
  _exit(0);
}
