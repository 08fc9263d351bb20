// Settings fixed by the build, and the one read from the environment.
#include "ajustes.hpp"

#include <cstdlib>

namespace app {

std::string_view url_do_produto() { return MK_URL_DO_PRODUTO; }

std::string_view versao() { return MK_VERSAO; }

std::string endereco_rdap() {
  const char* valor = std::getenv("MARLOWEN_KORVANE_RDAP");
  if (valor && *valor) return valor;
  return "https://rdap.org";
}

}  // namespace app
