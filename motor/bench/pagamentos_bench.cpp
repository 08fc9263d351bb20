// The payment checks on one PIX code and one boleto line, and the search for a line in a long text.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "motor/boleto.hpp"
#include "motor/pix.hpp"

namespace {

constexpr std::string_view codigo_pix =
    "00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-4266554400005204000053039865802BR59"
    "13Fulano de Tal6008BRASILIA62070503***63041D3D";
constexpr std::string_view linha = "34191.09008 00015.710296 30132.800001 9 43950000002980";
constexpr std::int64_t hoje = 20'438;  // 2025-12-16

void conferir_pix(benchmark::State& estado) {
  for (auto _ : estado) benchmark::DoNotOptimize(motor::conferir_pix(codigo_pix));
  estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * codigo_pix.size()));
}
BENCHMARK(conferir_pix);

void campos_emv(benchmark::State& estado) {
  for (auto _ : estado) benchmark::DoNotOptimize(motor::campos_emv(codigo_pix));
  estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * codigo_pix.size()));
}
BENCHMARK(campos_emv);

void conferir_boleto(benchmark::State& estado) {
  for (auto _ : estado) benchmark::DoNotOptimize(motor::conferir_boleto(linha, 29.80, hoje));
}
BENCHMARK(conferir_boleto);

// A chat export of about 1 MiB with the line at its end.
void achar_linha_digitavel(benchmark::State& estado) {
  std::string texto;
  while (texto.size() < (1 << 20))
    texto += "Oi, tudo bem? Pague 150,00 ate 12/03 - ligue 11 98765-4321. ";
  texto += linha;
  for (auto _ : estado) benchmark::DoNotOptimize(motor::achar_linha_digitavel(texto));
  estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * texto.size()));
}
BENCHMARK(achar_linha_digitavel);

}  // namespace
