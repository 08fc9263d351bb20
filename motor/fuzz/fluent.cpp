// The Fluent parser and formatter on arbitrary bytes: every message and attribute is formatted
// with a text, a number and a missing argument.
#include "fluent.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const std::string_view fonte(reinterpret_cast<const char*>(dados), tamanho);
  motor::fluent::Pacote pacote(tamanho % 2 ? "ar" : "fr");
  std::vector<std::string> nomes;
  {
    auto recurso = motor::fluent::analisar(fonte);
    for (const auto& e : recurso.entradas) nomes.push_back(e.id);
    (void)pacote.acrescentar(std::move(recurso));
  }
  const std::vector<motor::Argumento> args = {{"n", 1.0}, {"dias", 3.0}, {"s", std::string("x")}};
  std::vector<std::string> erros;
  for (const auto& id : nomes) {
    const auto* m = pacote.mensagem(id);
    if (!m) continue;
    std::string saida;
    if (m->tem_valor) pacote.formatar(m->valor, args, saida, &erros);
    for (const auto& a : m->atributos) pacote.formatar(a.valor, args, saida, &erros);
    erros.clear();
  }
  return 0;
}
