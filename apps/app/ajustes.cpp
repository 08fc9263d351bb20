// Settings fixed by the build.
#include "ajustes.hpp"

namespace app {

std::string_view url_do_produto() { return MK_URL_DO_PRODUTO; }

std::string_view versao() { return MK_VERSAO; }

}  // namespace app
