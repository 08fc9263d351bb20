// The HTML report of a result with 20 findings.
#include <benchmark/benchmark.h>

#include "motor/relatorio.hpp"

namespace {

void BM_RelatorioCom20Sinais(benchmark::State& estado) {
  std::vector<motor::Sinal> sinais;
  for (int i = 0; i < 20; ++i) {
    motor::Sinal s;
    // Each finding has its own code, so none repeats another's when the result is assembled.
    s.codigo = "codigo_" + std::to_string(i);
    s.gravidade = static_cast<motor::Gravidade>(i % 4);
    // Holds `<`, `>`, `&` and a quote, the characters that HTML treats specially.
    s.titulo = "Um título de sinal com <marcas> & aspas \"";
    s.explicacao = std::string(300, 'x');
    s.trecho = "um trecho da mensagem original";
    sinais.push_back(std::move(s));
  }
  // Assembled once, outside the loop, so only the writing of the report is timed.
  const auto a = motor::montar_analise(motor::Tipo::mensagem, std::string(4000, 'm'),
                                       std::move(sinais), {{"Tipo", "Mensagem"}}, {}, {});
  std::size_t bytes = 0;
  for (auto _ : estado) {
    const auto h = motor::relatorio_html(a, 20000);
    // Throughput counts the HTML produced, not the size of the message.
    bytes += h.size();
    benchmark::DoNotOptimize(h.data());
  }
  estado.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_RelatorioCom20Sinais);

}  // namespace
