// A check call carrying an 8 MiB text, from its JSON text to the request the engine gets: as the
// page's message through the shell's bridge, and as a line of mk-comandos. Beside them, in the
// same run, two anchors over the same bytes: one copy of them into a new string (the least any
// reading must do) and nlohmann's own parse of the call. With `memoria_nova:1` the freed memory
// goes back to the system before each round, so that every page written is a fresh one, as in a
// process that has just started: on some machines that costs more than the reading itself.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "casca/ponte.hpp"
#include "json.hpp"
#include "pedido.hpp"

namespace app {
namespace {

using nlohmann::json;

constexpr std::string_view chave =
    "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

// Pasted chat messages: accented Portuguese, links, a line break every few sentences (escaped in
// the JSON text, as the web view's JSON.stringify writes it).
const std::string& texto_grande() {
  static const std::string texto = [] {
    constexpr std::string_view frases[] = {
        "Oi mãe, troquei de número. Faz um pix de R$ 1.500,00 urgente?",
        "Seu pedido está retido na alfândega: pague a taxa em "
        "https://correios-taxa.example.com/rastreio",
        "Olá! Você foi selecionado para receber o benefício. Confirme seus dados: CPF, senha.",
        "Não compartilhe este código com ninguém: 483920.",
    };
    std::string t;
    t.reserve(std::size_t{8} << 20);
    for (std::size_t i = 0; t.size() < (std::size_t{8} << 20); ++i) {
      t.append(frases[i % std::size(frases)]).append(i % 3 == 0 ? "\n" : " ");
    }
    return t;
  }();
  return texto;
}

json pedido_grande() { return {{"tipo", "texto"}, {"texto", texto_grande()}}; }

const std::string& mensagem_da_pagina() {
  static const std::string m =
      json{{"chave", chave}, {"cmd", "conferir"}, {"args", {{"pedido", pedido_grande()}}}}.dump();
  return m;
}

const std::string& linha_do_driver() {
  static const std::string l =
      json{{"id", 1}, {"cmd", "conferir"}, {"args", {{"pedido", pedido_grande()}}}}.dump();
  return l;
}

void por_byte(benchmark::State& estado, const std::string& entrada) {
  estado.SetBytesProcessed(estado.iterations() * static_cast<std::int64_t>(entrada.size()));
}

void memoria_nova(benchmark::State& estado) {
  if (estado.range(0) == 0) return;
  estado.PauseTiming();
  malloc_trim(0);
  estado.ResumeTiming();
}

void conferir_pedido_lido(benchmark::State& estado, const Lido<motor::Pedido>& lido) {
  const auto* pedido = std::get_if<motor::Pedido>(&lido);
  const auto* texto = pedido ? std::get_if<motor::pedido::Texto>(pedido) : nullptr;
  if (!texto || texto->texto != texto_grande())
    estado.SkipWithError("the text did not come through");
}

void ancora_uma_copia(benchmark::State& estado) {
  const std::string& m = mensagem_da_pagina();
  for (auto _ : estado) {
    memoria_nova(estado);
    std::string copia(m);
    benchmark::DoNotOptimize(copia.data());
  }
  por_byte(estado, m);
}
BENCHMARK(ancora_uma_copia)->ArgName("memoria_nova")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void ancora_nlohmann(benchmark::State& estado) {
  const std::string& m = mensagem_da_pagina();
  for (auto _ : estado) {
    memoria_nova(estado);
    benchmark::DoNotOptimize(json::parse(m));
  }
  por_byte(estado, m);
}
BENCHMARK(ancora_nlohmann)->ArgName("memoria_nova")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void chamada_grande_pela_ponte(benchmark::State& estado) {
  const std::string& m = mensagem_da_pagina();
  for (auto _ : estado) {
    memoria_nova(estado);
    auto lida = casca::ler_mensagem(m, chave);
    auto& args = std::get<casca::PedidoDaPagina>(lida).argumentos;
    const auto pedido = ler_pedido(std::move(args["pedido"]));
    estado.PauseTiming();
    conferir_pedido_lido(estado, pedido);
    estado.ResumeTiming();
  }
  por_byte(estado, m);
}
BENCHMARK(chamada_grande_pela_ponte)
    ->ArgName("memoria_nova")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

void chamada_grande_pelo_driver(benchmark::State& estado) {
  const std::string& l = linha_do_driver();
  for (auto _ : estado) {
    memoria_nova(estado);
    auto lida = ler_json_limitado(l, profundidade_maxima);
    auto& args = std::get<casca::JsonLido>(lida).valor["args"];
    const auto pedido = ler_pedido(std::move(args["pedido"]));
    estado.PauseTiming();
    conferir_pedido_lido(estado, pedido);
    estado.ResumeTiming();
  }
  por_byte(estado, l);
}
BENCHMARK(chamada_grande_pelo_driver)
    ->ArgName("memoria_nova")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace app
