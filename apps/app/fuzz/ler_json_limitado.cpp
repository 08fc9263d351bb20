// A line of the command driver on arbitrary bytes: refused or parsed, never deeper than the
// limit it was given, and holding no string, key or value, longer than the limit of a string.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "json.hpp"

namespace {

struct Medida {
  std::size_t profundidade = 0;
  std::size_t maior_texto = 0;
};

// The deepest nesting of a parsed value and its longest string, counted without recursion.
Medida medir(const nlohmann::json& valor) {
  Medida m;
  std::vector<std::pair<const nlohmann::json*, std::size_t>> pilha{{&valor, 0}};
  while (!pilha.empty()) {
    const auto [v, nivel] = pilha.back();
    pilha.pop_back();
    if (v->is_string()) {
      m.maior_texto = std::max(m.maior_texto, v->get_ref<const std::string&>().size());
    }
    if (!v->is_structured()) continue;
    m.profundidade = std::max(m.profundidade, nivel + 1);
    if (v->is_object()) {
      for (const auto& [chave, membro] : v->items()) {
        m.maior_texto = std::max(m.maior_texto, chave.size());
        pilha.emplace_back(&membro, nivel + 1);
      }
    } else {
      for (const auto& membro : *v) pilha.emplace_back(&membro, nivel + 1);
    }
  }
  return m;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  if (tamanho == 0) return 0;
  // The first byte picks small limits, so that the fuzzer reaches them.
  const std::size_t limite = dados[0] % 16;
  const std::size_t maior_texto = dados[0] / 16;
  const std::string_view texto(reinterpret_cast<const char*>(dados) + 1, tamanho - 1);
  const auto lido = app::ler_json_limitado(texto, limite, maior_texto);
  if (const auto* l = std::get_if<casca::JsonLido>(&lido)) {
    const Medida m = medir(l->valor);
    if (m.profundidade > limite || m.maior_texto > maior_texto) std::abort();
  }
  return 0;
}
