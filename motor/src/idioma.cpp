// Placeholder until the message bundles land: every lookup answers its id.
#include "motor/idioma.hpp"

namespace motor {

std::string traduzir(std::string_view, std::string_view id, Argumentos) { return std::string(id); }
std::string traduzir_atual(std::string_view id, Argumentos args) {
  return traduzir(idioma_atual(), id, args);
}
std::string_view idioma_atual() { return codigos_de_idioma[0]; }
std::string_view escolher_idioma(std::string_view) { return codigos_de_idioma[0]; }
std::string_view mudar_idioma(std::string_view etiqueta) { return escolher_idioma(etiqueta); }
std::string formatar_valor(std::string_view, double) { return "R$ 0,00"; }
std::string formatar_data(std::string_view, std::int64_t) { return {}; }

}  // namespace motor
