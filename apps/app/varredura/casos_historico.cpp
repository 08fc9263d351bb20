// Sweep cases of the history: the size of one entry, a full file, listing and updating it.
#include <string>

#include "caso.hpp"

namespace varredura {

std::vector<Caso> casos_de_historico() {
  return {
      {"histórico: listagem", "listar um histórico vazio",
       [](const std::filesystem::path&, double) {
         return std::vector{chamada("historico", "{}")};
       }},
  };
}

}  // namespace varredura
