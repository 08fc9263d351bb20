// Settings fixed by the build.
#include "ajustes.hpp"

#include "motor/produto.hpp"

namespace app {

std::string_view url_do_produto() { return MK_URL_DO_PRODUTO; }

std::string_view versao() { return motor::versao_do_produto; }

}  // namespace app
