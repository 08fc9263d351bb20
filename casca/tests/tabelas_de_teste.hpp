// The page-file tables generated at build time for the tests: the small test page, and an empty
// folder.
#pragma once

#include "casca/paginas.hpp"

namespace casca_teste {
casca::TabelaDaPagina tabela();
casca::TabelaDaPagina tabela_vazia();
}  // namespace casca_teste
