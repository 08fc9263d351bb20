// Sweep cases of e-mail headers: bytes per kind of field, address groups, parts.
#include <string>

#include "caso.hpp"

namespace varredura {

std::vector<Caso> casos_de_cabecalhos() { return {}; }

}  // namespace varredura
