// The bound of a stored entry: texts cut on character boundaries to their room as written, lists
// kept while they fit, findings of other codes kept beside a thousand of one, the worst entry
// within its bound, ordinary results untouched, and a second cut changing nothing.
#include "corte_do_historico.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "json.hpp"
#include "motor/arquivo.hpp"

namespace app {
namespace {

using motor::Analise;
using motor::Gravidade;
namespace e = espaco_guardado;

std::size_t escrito(std::string_view texto) {
  std::string s;
  escrever_texto(s, texto);
  return s.size() - 2;
}

std::string vezes(std::string_view pedaco, std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s += pedaco;
  return s;
}

TEST(CortarTexto, CabeInteiroOuTerminaEmReticencias) {
  struct Caso {
    std::string nome, texto;
    std::size_t espaco;
    std::string esperado;
  } casos[] = {
      {"vazio", "", 10, ""},
      {"cabe justo", "abcdefghij", 10, "abcdefghij"},
      {"um a mais", "abcdefghijk", 10, "abcdefg\u2026"},
      {"aspas contam dois", "\"\"\"\"\"", 10, "\"\"\"\"\""},
      {"aspas a mais", "\"\"\"\"\"\"", 10, "\"\"\"\u2026"},
      {"controles contam seis", "\x01\x01", 12, "\x01\x01"},
      {"controles a mais", "\x01\x01\x01", 12, "\x01\u2026"},
      {"acento nao se parte", "a\u00e9\u00e9\u00e9\u00e9\u00e9", 8, "a\u00e9\u00e9\u2026"},
      {"ideograma nao se parte", "\u65e5\u65e5\u65e5\u65e5", 8, "\u65e5\u2026"},
      {"emoji nao se parte", "\U0001F600\U0001F600\U0001F600", 8, "\U0001F600\u2026"},
      // A byte that is not UTF-8 is written as U+FFFD: three bytes.
      {"byte invalido conta tres", "ab\xff\xff\xff", 8, "ab\xff\u2026"},
      {"reticencias ja cortadas", "abcdefg\u2026", 10, "abcdefg\u2026"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    std::string texto = caso.texto;
    cortar_texto(texto, caso.espaco);
    EXPECT_EQ(texto, caso.esperado);
    EXPECT_LE(escrito(texto), caso.espaco);
    std::string de_novo = texto;
    cortar_texto(de_novo, caso.espaco);
    EXPECT_EQ(de_novo, texto);
  }
}

// The engine's excerpts, 160 characters of any script, fit their room whole.
TEST(CortarTexto, TrechoDoMotorCabeInteiro) {
  for (const std::string_view letra : {"a", "\u00e7", "\u65e5", "\U0001F600"}) {
    SCOPED_TRACE(letra);
    const std::string trecho = motor::cortar(vezes(letra, 500), 160);
    std::string guardado = trecho;
    cortar_texto(guardado, e::trecho);
    EXPECT_EQ(guardado, trecho);
  }
}

TEST(Cota, GuardaEmOrdemAteNaoCaber) {
  Cota cota(10);
  EXPECT_TRUE(cota.aceitar(4));   // 4
  EXPECT_TRUE(cota.aceitar(4));   // 4 + 1 + 4 = 9
  EXPECT_FALSE(cota.aceitar(1));  // 11
  EXPECT_FALSE(cota.aberta());
  EXPECT_FALSE(cota.aceitar(0));  // nothing after the first that did not fit
}

motor::Sinal sinal(std::string codigo, std::size_t tamanho_da_explicacao, int n = 0) {
  return {std::move(codigo), Gravidade::grave, "T", std::string(tamanho_da_explicacao, 'x'),
          std::to_string(n)};
}

std::size_t tamanho_do_sinal(const motor::Sinal& s) {
  std::string saida;
  escrever_sinal(saida, s);
  return saida.size();
}

std::size_t tamanho_da_lista(const std::vector<std::size_t>& tamanhos) {
  std::size_t total = 0;
  for (const auto t : tamanhos) total += t;
  return tamanhos.empty() ? 0 : total + tamanhos.size() - 1;  // and the commas
}

// A thousand findings of one code leave room for those of other codes after them.
TEST(CortarParaOHistorico, SinaisDeOutrosCodigosNaoSomem) {
  Analise a;
  for (int i = 0; i < 1000; ++i) a.sinais.push_back(sinal("anexo_perigoso", 500, i));
  a.sinais.push_back(sinal("link_disfarcado", 500));
  a.sinais.push_back(sinal("sem_https", 500));
  cortar_para_o_historico(a);

  ASSERT_GE(a.sinais.size(), 3u);
  EXPECT_EQ(a.sinais[a.sinais.size() - 2].codigo, "link_disfarcado");
  EXPECT_EQ(a.sinais.back().codigo, "sem_https");
  std::vector<std::size_t> todos;
  std::vector<std::size_t> do_primeiro_codigo;
  for (std::size_t i = 0; i < a.sinais.size(); ++i) {
    todos.push_back(tamanho_do_sinal(a.sinais[i]));
    if (i + 2 < a.sinais.size()) {
      EXPECT_EQ(a.sinais[i].codigo, "anexo_perigoso");
      EXPECT_EQ(a.sinais[i].trecho, std::to_string(i));  // the first ones, in order
      do_primeiro_codigo.push_back(todos.back());
    }
  }
  EXPECT_LE(tamanho_da_lista(todos), e::sinais);
  EXPECT_LE(tamanho_da_lista(do_primeiro_codigo), e::sinais - e::reserva_para_codigos_novos);
  do_primeiro_codigo.push_back(do_primeiro_codigo.back());
  EXPECT_GT(tamanho_da_lista(do_primeiro_codigo), e::sinais - e::reserva_para_codigos_novos);
}

std::size_t escrito_entre_aspas(std::string_view texto) { return escrito(texto) + 2; }

std::size_t escrito_dado(const motor::Dado& d) {
  std::string saida;
  escrever_dado(saida, d);
  return saida.size();
}

// Each list keeps its first elements, as many as fit its room, and no more.
TEST(CortarParaOHistorico, ListasGuardamOComecoQueCabe) {
  Analise a;
  for (int i = 0; i < 100; ++i) {
    a.dados.push_back({"rotulo " + std::to_string(i), std::string(300, 'v')});
    a.conselhos.push_back("conselho " + std::to_string(i) + std::string(300, 'c'));
    a.dominios.push_back(std::string(60, 'd') + std::to_string(i) + ".exemplo.com.br");
  }
  const Analise inteira = a;
  cortar_para_o_historico(a);
  const auto conferir = [](const auto& guardada, const auto& original, std::size_t espaco,
                           auto tamanho) {
    ASSERT_GT(guardada.size(), 0u);
    ASSERT_LT(guardada.size(), original.size());
    std::vector<std::size_t> tamanhos;
    for (std::size_t i = 0; i < guardada.size(); ++i) {
      EXPECT_EQ(guardada[i], original[i]);
      tamanhos.push_back(tamanho(guardada[i]));
    }
    EXPECT_LE(tamanho_da_lista(tamanhos), espaco);
    tamanhos.push_back(tamanho(original[guardada.size()]));
    EXPECT_GT(tamanho_da_lista(tamanhos), espaco);
  };
  {
    SCOPED_TRACE("dados");
    conferir(a.dados, inteira.dados, e::dados, escrito_dado);
  }
  {
    SCOPED_TRACE("conselhos");
    conferir(a.conselhos, inteira.conselhos, e::conselhos, escrito_entre_aspas);
  }
  {
    SCOPED_TRACE("dominios");
    conferir(a.dominios, inteira.dominios, e::dominios, escrito_entre_aspas);
  }
}

// Every text and list past its room, in the costliest characters: the entry stays within its
// bound, and fifty of them within a few megabytes.
TEST(CortarParaOHistorico, PiorEntradaDentroDoLimite) {
  const std::string controles(2000, '\x01');
  Analise a;
  a.tipo = motor::Tipo::chave_pix;
  a.risco = motor::Risco::sem_sinais;
  a.pontos = 4294967295u;
  a.resumo = controles;
  for (int i = 0; i < 200; ++i) {
    // Codes that differ in their first bytes, so the room kept for new codes is used too.
    a.sinais.push_back({std::to_string(i) + controles, Gravidade::atencao, controles, controles,
                        std::to_string(i) + controles});
    a.dados.push_back({controles, controles});
    a.conselhos.push_back(controles);
    a.dominios.push_back(controles);
  }
  a.entrada = controles;
  cortar_para_o_historico(a);
  const Item item{INT64_MIN, a};
  const std::size_t tamanho = historico_para_json({item}).size() - 2;
  EXPECT_LE(tamanho, maior_item_guardado);
  EXPECT_GT(tamanho, maior_item_guardado * 9 / 10);  // the bound is not loose
  EXPECT_LE(historico_para_json(std::vector<Item>(50, item)).size(),
            std::size_t{50} * (maior_item_guardado + 1) + 1);
  EXPECT_LE(std::size_t{50} * (maior_item_guardado + 1) + 1, std::size_t{3300} << 10);

  Analise de_novo = a;
  cortar_para_o_historico(de_novo);
  EXPECT_EQ(de_novo, a);
}

// Results of the real engine for ordinary inputs are stored as they were shown.
TEST(CortarParaOHistorico, ResultadosComunsFicamInteiros) {
  const std::string_view textos[] = {
      "Oi mãe, troquei de número. Faz um pix de R$ 1.500 pra essa chave: fulano@gmail.com",
      "Seu CPF foi bloqueado. Regularize em https://receita-federal.regulariza-cpf.top/login "
      "ou https://bit.ly/3xYz e http://gov-br.com.br/cpf?id=1",
      "https://www.itau.com.br",
      "00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-4266554400005204000053039865802BR"
      "5913Fulano de Tal6008BRASILIA62070503***63041D3D",
      "お母さん、電話番号を変えました。至急 https://example-bank.xyz/login で確認してください。",
  };
  for (const auto texto : textos) {
    SCOPED_TRACE(texto);
    const auto r = motor::conferir_pedido(motor::pedido::Texto{std::string(texto)});
    ASSERT_TRUE(std::holds_alternative<Analise>(r));
    Analise guardada = std::get<Analise>(r);
    cortar_para_o_historico(guardada);
    EXPECT_EQ(guardada, std::get<Analise>(r));
  }
}

}  // namespace
}  // namespace app
