// The history file's reader on arbitrary bytes: never crashes, whatever it accepts is written
// back to a text that reads as the same list, and is a JSON array to the test that keeps a list
// of unknown entries from being replaced.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "json.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const std::string_view texto(reinterpret_cast<const char*>(dados), tamanho);
  const auto lido = app::historico_de_json(texto);
  const bool array = app::e_array_json(texto);
  if (const auto* itens = std::get_if<std::vector<app::Item>>(&lido)) {
    if (!array) std::abort();
    const auto relido = app::historico_de_json(app::historico_para_json(*itens));
    const auto* de_novo = std::get_if<std::vector<app::Item>>(&relido);
    if (!de_novo || *de_novo != *itens) std::abort();
  }
  return 0;
}
