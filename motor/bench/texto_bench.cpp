// Speed of normalisation, of the tactic search and of the whole pasted-text check on ordinary
// Portuguese chat.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <string_view>

#include "motor/normal.hpp"
#include "motor/texto.hpp"

namespace {

// An exported chat: dated lines of everyday words, accents, emoji, now and then a payment word.
std::string conversa(std::size_t bytes) {
  static constexpr std::string_view nomes[] = {"Maria", "João", "Ana Paula", "Zé", "Mãe"};
  static constexpr std::string_view palavras[] = {
      "oi",          "tudo",    "bem",     "você",     "amanhã",  "almoço",  "então",   "né",
      "vamos",       "não",     "sim",     "obrigado", "beijo",   "até",     "já",      "casa",
      "trabalho",    "reunião", "às",      "horas",    "mercado", "comprei", "pão",     "café",
      "criança",     "escola",  "chegou",  "saí",      "ônibus",  "chuva",   "frio",    "calor",
      "kkkk",        "👍",       "😂",       "ok",       "pix",     "boleto",  "conta",   "luz",
      "aniversário", "festa",   "domingo", "sábado",   "médico",  "remédio", "ligação", "depois"};
  // The fixed seed gives the same text on every run with the same standard library, so timings can
  // be compared.
  std::mt19937 gerador(7);
  std::uniform_int_distribution<std::size_t> nome(0, std::size(nomes) - 1);
  std::uniform_int_distribution<std::size_t> palavra(0, std::size(palavras) - 1);
  std::uniform_int_distribution<int> tamanho(3, 14);
  std::string texto;
  // The last line may run past `bytes`. The longest possible line is under 256 bytes, so the text
  // never has to be reallocated.
  texto.reserve(bytes + 256);
  for (int linha = 0; texto.size() < bytes; ++linha) {
    texto += "[12/03/24 ";
    texto += std::to_string(10 + linha % 12) + ":" + std::to_string(10 + linha % 50) + "] ";
    texto += nomes[nome(gerador)];
    texto += ": ";
    // Counts down, so the comma falls after the words where `i` is 10 or 5: in a line of seven
    // words, after the third.
    for (int i = tamanho(gerador); i > 0; --i) {
      texto += palavras[palavra(gerador)];
      texto += i % 5 == 0 ? ", " : " ";
    }
    texto += linha % 3 == 0 ? "?\n" : "\n";
  }
  // This cut is by bytes and may split a UTF-8 character, so the steps below remove the last
  // character if it is not ASCII. A thumbs-up cut to F0 9F 91 loses 91 and 9F in the loop, then F0
  // as the lead byte. A complete "ã" at the end goes too, so the text can be up to four bytes
  // shorter than asked.
  texto.resize(bytes);
  while (!texto.empty() && (static_cast<unsigned char>(texto.back()) & 0xC0) == 0x80) {
    texto.pop_back();
  }
  if (!texto.empty() && static_cast<unsigned char>(texto.back()) >= 0xC0) texto.pop_back();
  return texto;
}

void BM_Normalizar(benchmark::State& estado) {
  const std::string texto = conversa(static_cast<std::size_t>(estado.range(0)));
  for (auto _ : estado) benchmark::DoNotOptimize(motor::normalizar(texto));
  // Uses the real size of the text, which may be slightly under the argument.
  estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * texto.size()));
}
// The sizes are bytes: one short message, 64 KiB and 8 MiB.
BENCHMARK(BM_Normalizar)->Arg(200)->Arg(64 << 10)->Arg(8 << 20);

void BM_Taticas(benchmark::State& estado) {
  const std::string texto = conversa(static_cast<std::size_t>(estado.range(0)));
  for (auto _ : estado) benchmark::DoNotOptimize(motor::taticas(texto));
  estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * texto.size()));
}
BENCHMARK(BM_Taticas)->Arg(200)->Arg(64 << 10)->Arg(8 << 20);

// One dense message with a changed number, urgency, a payment request and a plea for secrecy,
// where `conversa` only strings random words together.
void BM_TaticasGolpe(benchmark::State& estado) {
  const std::string texto =
      "Oi mãe, troquei de número! Esse é meu novo número, salva aí. Preciso pagar um boleto "
      "urgente hoje, faz um pix de R$ 1.500 pra mim? Não conta pro pai, depois te explico.";
  for (auto _ : estado) benchmark::DoNotOptimize(motor::taticas(texto));
  estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * texto.size()));
}
BENCHMARK(BM_TaticasGolpe);

// The generated chat holds no web address, so this times a search that has to go through 8 MiB of
// ordinary words.
void BM_AcharLinks(benchmark::State& estado) {
  const std::string texto = conversa(static_cast<std::size_t>(estado.range(0)));
  for (auto _ : estado) benchmark::DoNotOptimize(motor::achar_links_no_texto(texto));
  estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * texto.size()));
}
BENCHMARK(BM_AcharLinks)->Arg(8 << 20);

// Has what `conversa` lacks: a full link, a short one without a scheme and a foreign phone number.
void BM_ConferirTextoMensagem(benchmark::State& estado) {
  const std::string texto =
      "Oi! Sua encomenda está retida. Pague a taxa de liberação em "
      "https://correios-taxa.xyz/pagar ou fale com +1 (415) 555-2671. Rastreio: bit.ly/abc123";
  for (auto _ : estado) benchmark::DoNotOptimize(motor::conferir_texto(texto, 20'000));
  estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * texto.size()));
}
BENCHMARK(BM_ConferirTextoMensagem)->Unit(benchmark::kMicrosecond);

void BM_ConferirTextoConversa(benchmark::State& estado) {
  const std::string texto = conversa(static_cast<std::size_t>(estado.range(0)));
  for (auto _ : estado) benchmark::DoNotOptimize(motor::conferir_texto(texto, 20'000));
  estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * texto.size()));
}
// These two sizes are also used for `BM_Normalizar` and `BM_Taticas`, so the whole check can be
// set beside those steps on identical text.
BENCHMARK(BM_ConferirTextoConversa)->Arg(64 << 10)->Arg(8 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
