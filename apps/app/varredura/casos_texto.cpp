// Sweep cases of pasted text: its length, its links and hosts, PIX keys and codes, and the size of
// the result it gives.
#include <string>

#include "caso.hpp"

namespace varredura {
namespace {

// Ordinary chat messages repeated to `tamanho` bytes: the anchor the hostile texts are read beside.
std::string conversa(std::size_t tamanho) {
  constexpr std::string_view frases[] = {
      "Oi mãe, troquei de número. Faz um pix de R$ 1.500,00 urgente?\n",
      "Seu pedido está retido na alfândega: pague a taxa em https://correios-taxa.example.com/r ",
      "Olá! Você foi selecionado para receber o benefício. Confirme seus dados: CPF, senha.\n",
  };
  std::string t;
  t.reserve(tamanho + 128);
  for (std::size_t i = 0; t.size() < tamanho; ++i) t.append(frases[i % std::size(frases)]);
  t.resize(tamanho);
  return t;
}

}  // namespace

std::vector<Caso> casos_de_texto() {
  return {
      {"texto: tamanho (âncora)", "conversa comum de 8 MiB colada",
       [](const std::filesystem::path&, double escala) {
         return std::vector{chamada_conferir_texto(conversa(medida(std::size_t{8} << 20, escala)))};
       }},
      {"texto: tamanho", "conversa comum de 50 MiB num .txt",
       [](const std::filesystem::path& pasta, double escala) {
         const auto arquivo =
             gravar(pasta / "conversa.txt", conversa(medida(limite_de_arquivo, escala)));
         return std::vector{chamada_conferir_arquivo(arquivo)};
       }},
  };
}

}  // namespace varredura
