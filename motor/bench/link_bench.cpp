// The URL parser and the whole link check over a list of real-looking links (short, long, with
// internationalised hosts). motor/bench/url_node.mjs measures Node's URL class on the same list.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "motor/link.hpp"
#include "url.hpp"

namespace {

// links.txt sits beside this file; the parser gets each link as `url_do_link` would.
const std::vector<std::string>& links() {
  static const std::vector<std::string> lista = [] {
    std::vector<std::string> l;
    std::ifstream arquivo(std::filesystem::path(__FILE__).parent_path() / "links.txt");
    for (std::string linha; std::getline(arquivo, linha);) {
      if (!linha.empty()) {
        l.push_back(linha);
      }
    }
    if (l.empty()) {
      l.push_back("https://www.exemplo.com.br/caminho?consulta=1#fragmento");
    }
    return l;
  }();
  return lista;
}

std::string com_esquema(const std::string& link) {
  return link.find("://") == std::string::npos ? "http://" + link : link;
}

void BM_UrlParser(benchmark::State& estado) {
  std::vector<std::string> entradas;
  std::int64_t bytes = 0;
  for (const std::string& l : links()) {
    entradas.push_back(com_esquema(l));
    bytes += static_cast<std::int64_t>(entradas.back().size());
  }
  for (auto _ : estado) {
    for (const std::string& e : entradas) {
      auto url = motor::url::analisar(e);
      benchmark::DoNotOptimize(url);
      if (url) {
        benchmark::DoNotOptimize(motor::url::serializar(*url));
      }
    }
  }
  estado.SetItemsProcessed(estado.iterations() * static_cast<std::int64_t>(entradas.size()));
  estado.SetBytesProcessed(estado.iterations() * bytes);
}
BENCHMARK(BM_UrlParser);

void BM_ConferirLink(benchmark::State& estado) {
  for (auto _ : estado) {
    for (const std::string& l : links()) {
      benchmark::DoNotOptimize(motor::conferir_link(l));
    }
  }
  estado.SetItemsProcessed(estado.iterations() * static_cast<std::int64_t>(links().size()));
}
BENCHMARK(BM_ConferirLink);

}  // namespace
