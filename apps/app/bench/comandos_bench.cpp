// A check's round trip through the dispatcher, and the history update it ends with.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <future>

#include "comandos.hpp"
#include "historico.hpp"

namespace app {
namespace {

// `mkdtemp` writes the chosen name over the X's in place, so it needs a mutable buffer, and
// `modelo` holds the real path afterwards. A bench without its folder cannot go on, hence the
// abort.
std::filesystem::path pasta_nova() {
  std::string modelo = (std::filesystem::temp_directory_path() / "mk-bench-XXXXXX").string();
  if (!::mkdtemp(modelo.data())) std::abort();
  return modelo;
}

motor::Analise analise_tipica() {
  motor::Analise a;
  a.tipo = motor::Tipo::mensagem;
  a.risco = motor::Risco::alto;
  a.pontos = 70;
  a.resumo = "Sinais fortes de golpe. Não clique, não pague e não passe códigos ou senhas.";
  for (int i = 0; i < 3; ++i) {
    a.sinais.push_back({"pede_dinheiro", motor::Gravidade::atencao,
                        "Pede pagamento ou transferência",
                        "A mensagem pede PIX, transferência, boleto ou criptomoeda. Antes de "
                        "pagar, confirme com quem pediu por outro caminho.",
                        std::string("oi mae, troquei de numero. faz um pix?")});
  }
  a.conselhos = {"Ligue para a pessoa no número que você já tinha.", "Na dúvida, não responda."};
  a.entrada = "Oi mãe, troquei de número. Faz um pix?";
  return a;
}

// Each round waits for its reply, so one call is in flight at a time. `responder_conferencia`
// writes the history before it replies, which puts that write inside the measured time.
void conferir_ida_e_volta(benchmark::State& estado) {
  const Estado config{pasta_nova()};
  Execucao execucao(2, 2);
  const Comandos comandos(execucao, Ligacoes::do_programa());
  const nlohmann::json args = {
      {"pedido", {{"tipo", "texto"}, {"texto", "Oi mãe, troquei de número. Faz um pix?"}}}};
  for (auto _ : estado) {
    // A promise takes a value only once, so each round needs its own.
    std::promise<std::string> resposta;
    casca::Chamada chamada("conferir", args, "main",
                           [&](bool, std::string json) { resposta.set_value(std::move(json)); });
    comandos.despachar(chamada, config);
    benchmark::DoNotOptimize(resposta.get_future().get());
  }
  execucao.esperar();
  std::filesystem::remove_all(config.pasta);
}
// The work runs on the threads of `execucao` while this one waits. Its CPU time would leave most
// of that out, so wall-clock time is what counts.
BENCHMARK(conferir_ida_e_volta)->Unit(benchmark::kMicrosecond)->UseRealTime();

void gravar_historico_com_50(benchmark::State& estado) {
  const auto pasta = pasta_nova();
  // Fills the history before timing starts, so that the timed writes meet a populated file and not
  // an empty one.
  for (int i = 0; i < 50; ++i) gravar_historico(pasta, analise_tipica(), i);
  const motor::Analise nova = analise_tipica();
  for (auto _ : estado) gravar_historico(pasta, nova, 0);
  // The file's size is taken once, after the loop, and multiplied by the rounds: the throughput is
  // based on the final file.
  estado.SetBytesProcessed(
      estado.iterations() *
      static_cast<std::int64_t>(std::filesystem::file_size(arquivo_do_historico(pasta))));
  std::filesystem::remove_all(pasta);
}
BENCHMARK(gravar_historico_com_50)->Unit(benchmark::kMicrosecond);

void ler_historico_com_50(benchmark::State& estado) {
  // The JSON text is built once outside the loop, so only the reading is timed.
  std::vector<Item> itens(50, Item{1, analise_tipica()});
  const std::string texto = historico_para_json(itens);
  for (auto _ : estado) benchmark::DoNotOptimize(historico_de_json(texto));
  estado.SetBytesProcessed(estado.iterations() * static_cast<std::int64_t>(texto.size()));
}
BENCHMARK(ler_historico_com_50)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace app
