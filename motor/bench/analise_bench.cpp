// Assembling a result from 20 findings: dedup, order, score, advice.
#include <benchmark/benchmark.h>

#include "motor/analise.hpp"

namespace {

void BM_MontarAnaliseCom20Sinais(benchmark::State& estado) {
  std::vector<motor::Sinal> modelo;
  for (int i = 0; i < 20; ++i) {
    motor::Sinal s;
    // Twelve codes for 20 findings: 0 to 7 come twice, 8 to 11 once. Findings 0 and 12 share
    // `codigo_0` and the same severity but differ in `trecho`.
    s.codigo = "codigo_" + std::to_string(i % 12);
    s.gravidade = static_cast<motor::Gravidade>(i % 4);
    s.titulo = "Título";
    s.explicacao = std::string(200, 'x');
    s.trecho = "trecho " + std::to_string(i);
    modelo.push_back(std::move(s));
  }
  const std::string entrada(2000, 'm');
  for (auto _ : estado) {
    // `modelo` is not moved from, so each iteration starts with the same 20 findings.
    auto a = motor::montar_analise(motor::Tipo::mensagem, entrada, modelo, {{"r", "v"}},
                                   {"um conselho", "outro"}, {"a.com", "b.com"});
    benchmark::DoNotOptimize(a.pontos);
  }
}
BENCHMARK(BM_MontarAnaliseCom20Sinais);

}  // namespace
