// Message lookup in the current language, and the cost of building the nine bundles.
#include <benchmark/benchmark.h>

#include <string>

#include "fluent.hpp"
#include "motor/idioma.hpp"

namespace motor::detalhe {
std::string_view catalogo_embutido(std::string_view codigo);
}

namespace {

void BM_TraduzirAtualDoisArgumentos(benchmark::State& state) {
  motor::mudar_idioma("pt-BR");
  const std::string dominio = "gmail.com";
  const std::string marca = "Banco do Brasil";
  for (auto _ : state) {
    benchmark::DoNotOptimize(motor::traduzir_atual("sinal-marca-em-email-gratis-explicacao",
                                                   {{"dominio", dominio}, {"marca", marca}}));
  }
}
BENCHMARK(BM_TraduzirAtualDoisArgumentos);

// What the first lookup pays: parsing the nine embedded catalogues into bundles.
void BM_NovePacotes(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto codigo : motor::codigos_de_idioma)
      benchmark::DoNotOptimize(
          motor::fluent::montar_pacote(codigo, motor::detalhe::catalogo_embutido(codigo)));
  }
}
BENCHMARK(BM_NovePacotes)->Unit(benchmark::kMillisecond);

}  // namespace
