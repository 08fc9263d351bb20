// The result model: finding construction (the table of codes is in the header, where calls are
// checked against it), excerpts and the one routine that scores and assembles every result.
// Whatever a result carries from the input (an excerpt, a text argument of a message, a data row's
// value, a domain) is cut here, so that no result grows with what was checked.
#include "motor/analise.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include "motor/utf8.hpp"

namespace motor {
namespace {

using enum Gravidade;

constexpr std::size_t contar_gravidade(Gravidade g) {
  return static_cast<std::size_t>(std::count_if(codigos_de_sinal.begin(), codigos_de_sinal.end(),
                                                [g](const auto& c) { return c.gravidade == g; }));
}
static_assert(contar_gravidade(grave) == 22);
static_assert(contar_gravidade(atencao) == 31);
static_assert(contar_gravidade(info) == 10);
static_assert(contar_gravidade(bom) == 4);

constexpr std::uint32_t peso(Gravidade g) {
  switch (g) {
    case grave:
      return 40;
    case atencao:
      return 15;
    default:
      return 0;
  }
}

bool cabe_no_trecho(std::string_view texto) noexcept {
  return utf8::bytes_dos_primeiros(texto, tamanho_de_trecho) >= texto.size();
}

std::string id_da_mensagem(std::string_view nome, std::string_view fim) {
  std::string id = "sinal-";
  for (char c : nome) id.push_back(c == '_' ? '-' : c);
  id.append(fim);
  return id;
}

}  // namespace

Sinal novo_sinal(CodigoDeSinal codigo, std::string_view nome_da_mensagem, Argumentos args) {
  // A text argument comes from the input (a host, a user name) and is shown inside the texts:
  // cut as an excerpt is. Copied only when one is too long.
  std::vector<Argumento> cortados;
  const bool longo = std::any_of(args.begin(), args.end(), [](const Argumento& a) {
    const auto* texto = std::get_if<std::string>(&a.valor);
    return texto != nullptr && !cabe_no_trecho(*texto);
  });
  if (longo) {
    cortados.reserve(args.size());
    for (const Argumento& a : args) {
      const auto* texto = std::get_if<std::string>(&a.valor);
      if (texto != nullptr) {
        cortados.push_back({a.nome, cortar(*texto, tamanho_de_trecho)});
      } else {
        cortados.push_back(a);
      }
    }
    args = cortados;
  }
  Sinal s;
  s.codigo = codigo.texto();
  s.gravidade = codigo.gravidade();
  s.titulo = traduzir_atual(id_da_mensagem(nome_da_mensagem, "-titulo"), args);
  s.explicacao = traduzir_atual(id_da_mensagem(nome_da_mensagem, "-explicacao"), args);
  return s;
}

std::string cortar(std::string_view texto, std::size_t n) {
  if (n == 0) n = 1;
  const std::size_t ate = utf8::bytes_dos_primeiros(texto, n);
  if (ate >= texto.size()) return std::string(texto);
  std::string saida(texto.substr(0, utf8::bytes_dos_primeiros(texto, n - 1)));
  saida.append("\u2026");
  return saida;
}

Sinal com_trecho(Sinal sinal, std::string_view trecho) {
  sinal.trecho = cortar(trecho, tamanho_de_trecho);
  return sinal;
}

Sinal com_trecho(Sinal sinal, std::string&& trecho) {
  if (cabe_no_trecho(trecho)) {
    sinal.trecho = std::move(trecho);
  } else {
    sinal.trecho = cortar(trecho, tamanho_de_trecho);
  }
  return sinal;
}

Analise montar_analise(Tipo tipo, std::string_view entrada, std::vector<Sinal> sinais,
                       std::vector<Dado> dados, std::vector<std::string> conselhos,
                       std::vector<std::string> dominios) {
  Analise a;
  a.tipo = tipo;

  // 1. Repeated findings: same code and same excerpt, the first one stays.
  a.sinais.reserve(sinais.size());
  for (auto& s : sinais) {
    const bool repetido = std::any_of(a.sinais.begin(), a.sinais.end(), [&](const Sinal& k) {
      return k.codigo == s.codigo && k.trecho == s.trecho;
    });
    if (!repetido) a.sinais.push_back(std::move(s));
  }

  // 2. Gravest first, equal gravities in the order the checks made them.
  std::stable_sort(a.sinais.begin(), a.sinais.end(),
                   [](const Sinal& x, const Sinal& y) { return x.gravidade > y.gravidade; });

  // 3. Score: each distinct code counts once, with its gravest finding.
  std::unordered_set<std::string_view> contados;
  for (const auto& s : a.sinais) {
    if (contados.insert(s.codigo).second) a.pontos += peso(s.gravidade);
  }

  // 4. Verdict and summary.
  if (a.pontos < 15) {
    a.risco = Risco::sem_sinais;
    a.resumo = traduzir_atual("resumo-sem-sinais");
  } else if (a.pontos < 40) {
    a.risco = Risco::atencao;
    a.resumo = traduzir_atual("resumo-atencao");
  } else {
    a.risco = Risco::alto;
    a.resumo = traduzir_atual("resumo-alto");
  }

  // 5. Advice, the general advice last, each text once.
  conselhos.push_back(traduzir_atual("conselho-geral"));
  for (auto& c : conselhos) {
    if (std::find(a.conselhos.begin(), a.conselhos.end(), c) == a.conselhos.end()) {
      a.conselhos.push_back(std::move(c));
    }
  }

  // 6. Domains, each once, in their order; cut as excerpts are.
  for (auto& d : dominios) {
    if (!cabe_no_trecho(d)) d = cortar(d, tamanho_de_trecho);
    if (std::find(a.dominios.begin(), a.dominios.end(), d) == a.dominios.end()) {
      a.dominios.push_back(std::move(d));
    }
  }

  // 7. The input, trimmed and cut.
  a.entrada = cortar(aparar(entrada), 4000);

  // 8. The rows as given; a value cut as an excerpt is.
  a.dados = std::move(dados);
  for (Dado& d : a.dados) {
    if (!cabe_no_trecho(d.valor)) d.valor = cortar(d.valor, tamanho_de_trecho);
  }
  return a;
}

Analise acrescentar(Analise analise, std::vector<Sinal> sinais, std::vector<Dado> dados) {
  if (!analise.conselhos.empty()) analise.conselhos.pop_back();
  std::vector<Sinal> todos = std::move(analise.sinais);
  todos.insert(todos.end(), std::make_move_iterator(sinais.begin()),
               std::make_move_iterator(sinais.end()));
  std::vector<Dado> linhas = std::move(analise.dados);
  linhas.insert(linhas.end(), std::make_move_iterator(dados.begin()),
                std::make_move_iterator(dados.end()));
  return montar_analise(analise.tipo, analise.entrada, std::move(todos), std::move(linhas),
                        std::move(analise.conselhos), std::move(analise.dominios));
}

std::string_view nome(Gravidade g) {
  constexpr std::string_view nomes[] = {"bom", "info", "atencao", "grave"};
  return nomes[static_cast<std::size_t>(g)];
}

std::string_view nome(Risco r) {
  constexpr std::string_view nomes[] = {"sem_sinais", "atencao", "alto"};
  return nomes[static_cast<std::size_t>(r)];
}

std::string_view nome(Tipo t) {
  constexpr std::string_view nomes[] = {"mensagem", "link",      "email",  "boleto",
                                        "pix",      "chave_pix", "dominio"};
  return nomes[static_cast<std::size_t>(t)];
}

}  // namespace motor
