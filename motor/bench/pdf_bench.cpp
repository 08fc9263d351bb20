// A boleto PDF that is a decompression bomb (a content stream of 1 GiB of zeros, under 1 MiB
// compressed, drawn on ten pages): the reader's limits answer it in bounded time.
#include <benchmark/benchmark.h>

#include "../tests/pdf_bomba.hpp"
#include "motor/arquivo.hpp"

namespace {

void BM_PdfBomba(benchmark::State& state) {
  const std::string pdf = motor::teste::pdf_bomba(std::size_t{1} << 30, 10);
  for (auto _ : state) benchmark::DoNotOptimize(motor::conferir_boleto_pdf(pdf, 20'000));
  state.counters["bytes"] = static_cast<double>(pdf.size());
}
BENCHMARK(BM_PdfBomba)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
