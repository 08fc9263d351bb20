// A line of the command driver on arbitrary bytes: refused or parsed, never deeper than the
// limit it was given.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "json.hpp"

namespace {

// The deepest nesting of a parsed value, counted without recursion.
std::size_t profundidade(const nlohmann::json& valor) {
  std::size_t maior = 0;
  std::vector<std::pair<const nlohmann::json*, std::size_t>> pilha{{&valor, 0}};
  while (!pilha.empty()) {
    const auto [v, nivel] = pilha.back();
    pilha.pop_back();
    if (!v->is_structured()) continue;
    maior = std::max(maior, nivel + 1);
    for (const auto& membro : *v) pilha.emplace_back(&membro, nivel + 1);
  }
  return maior;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  if (tamanho == 0) return 0;
  // The first byte picks a small limit, so that the fuzzer reaches it.
  const std::size_t limite = dados[0] % 16;
  const std::string_view texto(reinterpret_cast<const char*>(dados) + 1, tamanho - 1);
  const auto lido = app::ler_json_limitado(texto, limite);
  if (const auto* valor = std::get_if<nlohmann::json>(&lido)) {
    if (profundidade(*valor) > limite) std::abort();
  }
  return 0;
}
