// The Fluent parser and formatter on arbitrary bytes: every message and attribute is formatted
// with a text, a number and a missing argument. The same bytes also go through the language-tag
// choice and, read as numbers, through the money and date formats.
#include "fluent.hpp"

#include <cstddef>
#include <cstdint>
#include <cstring>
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
  (void)motor::escolher_idioma(fonte);
  if (tamanho >= 16) {
    double reais = 0;
    std::int64_t dia = 0;
    std::memcpy(&reais, dados, sizeof reais);
    std::memcpy(&dia, dados + 8, sizeof dia);
    for (const auto codigo : motor::codigos_de_idioma) {
      (void)motor::formatar_valor(codigo, reais);
      (void)motor::formatar_data(codigo, dia);
    }
  }
  return 0;
}
