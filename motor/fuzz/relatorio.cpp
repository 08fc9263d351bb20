// Any texts in a result: the report is a whole document, its isolates are balanced, and no
// embedding or override of what was checked is left to act on it.
#include "motor/relatorio.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::size_t contar(std::string_view texto, std::string_view parte) {
  std::size_t n = 0;
  for (auto i = texto.find(parte); i != std::string_view::npos; i = texto.find(parte, i + 1)) ++n;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  if (tamanho == 0) return 0;
  // The first byte picks the kind and the excerpt's signal; the rest, cut at NUL, fills the texts.
  const std::uint8_t escolha = dados[0];
  std::vector<std::string> textos;
  std::string atual;
  for (std::size_t i = 1; i < tamanho; ++i) {
    if (dados[i] == 0) {
      textos.push_back(std::move(atual));
      atual.clear();
    } else {
      atual += static_cast<char>(dados[i]);
    }
  }
  textos.push_back(std::move(atual));
  textos.resize(6);

  motor::Analise a;
  a.tipo = (escolha & 1) != 0 ? motor::Tipo::email : motor::Tipo::mensagem;
  a.risco = static_cast<motor::Risco>((escolha >> 1) % 3);
  a.entrada = textos[0];
  a.dados = {{textos[1], textos[2]}};
  motor::Sinal s;
  s.codigo = (escolha & 8) != 0 ? "nome_de_marca_remetente_alheio" : "urgencia";
  s.titulo = textos[3];
  s.explicacao = textos[4];
  s.trecho = textos[5];
  a.sinais = {s};
  a.resumo = textos[4];
  a.conselhos = {textos[3]};

  const std::string h = motor::relatorio_html(a, 20000);
  if (!h.ends_with("</body></html>")) std::abort();
  if (contar(h, "<bdi") != contar(h, "</bdi>")) std::abort();
  for (const std::string_view embutimento : {"\u202A", "\u202B", "\u202C", "\u202D", "\u202E"}) {
    if (h.find(embutimento) != std::string::npos) std::abort();
  }
  return 0;
}
