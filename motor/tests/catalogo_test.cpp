// The nine engine catalogues: form of the files, the same ids and variables everywhere, the
// Arabic isolation marks, and the selector of the new-domain title in every language.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fluent.hpp"
#include "motor/idioma.hpp"

namespace motor {
namespace {

constexpr std::string_view kLri = "\u2066";
constexpr std::string_view kFsi = "\u2068";
constexpr std::string_view kPdi = "\u2069";

std::string ler(std::string_view codigo) {
  std::ifstream f(std::string(MK_MOTOR_DIR) + "/locales/" + std::string(codigo) + ".ftl",
                  std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

std::size_t contar(std::string_view texto, std::string_view agulha) {
  std::size_t n = 0;
  for (auto pos = texto.find(agulha); pos != std::string_view::npos;
       pos = texto.find(agulha, pos + 1))
    ++n;
  return n;
}

void variaveis(const fluent::Padrao& padrao, std::set<std::string>& saida);
void variaveis(const fluent::Expressao& e, std::set<std::string>& saida) {
  if (e.tipo == fluent::Expressao::Tipo::variavel) saida.insert(e.nome);
  if (e.interna) variaveis(*e.interna, saida);
  for (const auto& v : e.variantes) variaveis(v.valor, saida);
}
void variaveis(const fluent::Padrao& padrao, std::set<std::string>& saida) {
  for (const auto& el : padrao)
    if (el.expressao) variaveis(*el.expressao, saida);
}

// Every variable placeable stands between FSI and PDI; returns how many it found.
std::size_t conferir_marcas(const fluent::Padrao& padrao, const std::string& id) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < padrao.size(); ++i) {
    const auto* e = padrao[i].expressao.get();
    if (!e) continue;
    if (e->tipo == fluent::Expressao::Tipo::selecao) {
      for (const auto& v : e->variantes) n += conferir_marcas(v.valor, id);
      continue;
    }
    ++n;
    const bool antes = i > 0 && !padrao[i - 1].expressao && padrao[i - 1].texto.ends_with(kFsi);
    const bool depois =
        i + 1 < padrao.size() && !padrao[i + 1].expressao && padrao[i + 1].texto.starts_with(kPdi);
    EXPECT_TRUE(antes && depois) << id << ": { $" << e->nome << " }";
  }
  return n;
}

struct Catalogo {
  std::string codigo, bytes;
  fluent::Recurso recurso;
};

const std::vector<Catalogo>& catalogos() {
  static const std::vector<Catalogo> todos = [] {
    std::vector<Catalogo> v;
    for (const auto codigo : codigos_de_idioma) {
      Catalogo c{std::string(codigo), ler(codigo), {}};
      c.recurso = fluent::analisar(c.bytes);
      v.push_back(std::move(c));
    }
    return v;
  }();
  return todos;
}

TEST(Catalogo, FormaDosArquivos) {
  for (const auto& c : catalogos()) {
    SCOPED_TRACE(c.codigo);
    ASSERT_FALSE(c.bytes.empty());
    EXPECT_FALSE(c.bytes.starts_with("\xEF\xBB\xBF"));
    EXPECT_EQ(c.bytes.find('\t'), std::string::npos);
    EXPECT_TRUE(c.bytes.ends_with("\r\n"));
    EXPECT_EQ(contar(c.bytes, "\n"), contar(c.bytes, "\r\n"));
    EXPECT_EQ(contar(c.bytes, "\r"), contar(c.bytes, "\r\n"));
    EXPECT_TRUE(c.recurso.erros.empty());

    // A header of three or four "# " lines, then fourteen group comments between blank lines.
    std::vector<std::string> linhas;
    std::istringstream in(c.bytes);
    for (std::string l; std::getline(in, l);) linhas.push_back(l.substr(0, l.size() - 1));
    std::size_t cabecalho = 0;
    while (cabecalho < linhas.size() && linhas[cabecalho].starts_with("# ")) ++cabecalho;
    EXPECT_GE(cabecalho, 3u);
    EXPECT_LE(cabecalho, 4u);
    EXPECT_NE(c.bytes.find("Marlowen Korvane"), std::string::npos);
    std::size_t secoes = 0;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
      if (!linhas[i].starts_with("## ")) continue;
      ++secoes;
      EXPECT_TRUE(linhas[i - 1].empty() && linhas[i + 1].empty()) << linhas[i];
    }
    EXPECT_EQ(secoes, 14u);
  }
}

TEST(Catalogo, MesmosIdsNaMesmaOrdemEMesmasVariaveis) {
  const auto& referencia = catalogos()[0].recurso.entradas;
  EXPECT_EQ(referencia.size(), 243u);
  for (const auto& c : catalogos()) {
    SCOPED_TRACE(c.codigo);
    const auto& entradas = c.recurso.entradas;
    ASSERT_EQ(entradas.size(), referencia.size());
    for (std::size_t i = 0; i < entradas.size(); ++i) {
      const auto& e = entradas[i];
      ASSERT_EQ(e.id, referencia[i].id);
      EXPECT_FALSE(e.termo);
      EXPECT_TRUE(e.tem_valor) << e.id;
      EXPECT_TRUE(e.atributos.empty()) << e.id;
      std::set<std::string> a, b;
      variaveis(e.valor, a);
      variaveis(referencia[i].valor, b);
      EXPECT_EQ(a, b) << e.id;
    }
  }
}

TEST(Catalogo, MarcasDeIsolamentoSoNoArabe) {
  for (const auto& c : catalogos()) {
    SCOPED_TRACE(c.codigo);
    if (c.codigo != "ar") {
      EXPECT_EQ(contar(c.bytes, kLri), 0u);
      EXPECT_EQ(contar(c.bytes, kFsi), 0u);
      EXPECT_EQ(contar(c.bytes, kPdi), 0u);
      continue;
    }
    std::size_t placeables = 0;
    for (const auto& e : c.recurso.entradas) placeables += conferir_marcas(e.valor, e.id);
    EXPECT_EQ(contar(c.bytes, kFsi), placeables);
    // PDI also closes the LRI around left-to-right runs of fixed text.
    EXPECT_EQ(contar(c.bytes, kPdi), placeables + contar(c.bytes, kLri));
  }
}

TEST(Catalogo, VariantesDoDominioNovo) {
  const std::map<std::string, std::vector<std::string>> esperadas = {
      {"pt-BR", {"0", "1", "*other"}},
      {"pt-PT", {"0", "1", "*other"}},
      {"fr", {"0", "1", "*other"}},
      {"en", {"0", "one", "*other"}},
      {"es", {"0", "one", "*other"}},
      {"de", {"0", "one", "*other"}},
      {"it", {"0", "one", "*other"}},
      {"ja", {"0", "*other"}},
      {"ar", {"0", "one", "two", "few", "*other"}},
  };
  for (const auto& c : catalogos()) {
    SCOPED_TRACE(c.codigo);
    std::vector<std::string> chaves;
    for (const auto& e : c.recurso.entradas) {
      if (e.id != "sinal-dominio-novo-titulo") continue;
      ASSERT_EQ(e.valor.size(), 1u);
      const auto& sel = *e.valor[0].expressao;
      ASSERT_EQ(sel.tipo, fluent::Expressao::Tipo::selecao);
      EXPECT_EQ(sel.interna->nome, "dias");
      for (std::size_t i = 0; i < sel.variantes.size(); ++i)
        chaves.push_back((i == sel.padrao ? "*" : "") + sel.variantes[i].chave);
    }
    EXPECT_EQ(chaves, esperadas.at(c.codigo));
  }
}

// Which variant `dias` picks, told by formatting the chosen variant on its own.
TEST(Catalogo, DiasEmTodosOsIdiomas) {
  const std::map<std::string, std::vector<std::string>> escolhas = {
      // dias:      0     1       2        3        11
      {"pt-BR", {"0", "1", "other", "other", "other"}},
      {"pt-PT", {"0", "1", "other", "other", "other"}},
      {"fr", {"0", "1", "other", "other", "other"}},
      {"en", {"0", "one", "other", "other", "other"}},
      {"es", {"0", "one", "other", "other", "other"}},
      {"de", {"0", "one", "other", "other", "other"}},
      {"it", {"0", "one", "other", "other", "other"}},
      {"ja", {"0", "other", "other", "other", "other"}},
      {"ar", {"0", "one", "two", "few", "other"}},
  };
  const double dias[] = {0, 1, 2, 3, 11};
  for (const auto& c : catalogos()) {
    fluent::Pacote pacote(c.codigo);
    for (const auto& e : c.recurso.entradas) {
      if (e.id != "sinal-dominio-novo-titulo") continue;
      const auto& sel = *e.valor[0].expressao;
      for (std::size_t i = 0; i < std::size(dias); ++i) {
        SCOPED_TRACE(c.codigo + " " + std::to_string(dias[i]));
        const std::vector<Argumento> args = {{"dias", dias[i]},
                                             {"dominio", std::string("golpe.com")}};
        std::string esperado;
        for (const auto& v : sel.variantes)
          if (v.chave == escolhas.at(c.codigo)[i]) pacote.formatar(v.valor, args, esperado);
        ASSERT_FALSE(esperado.empty());
        EXPECT_EQ(traduzir(c.codigo, "sinal-dominio-novo-titulo", args), esperado);
        EXPECT_NE(esperado.find("golpe.com"), std::string::npos);
      }
    }
  }
}

TEST(Catalogo, TextosDeReferencia) {
  struct Caso {
    std::string_view id;
    std::vector<Argumento> args;
    std::string_view texto;
  } casos[] = {
      {"resumo-alto",
       {},
       "Sinais fortes de golpe. Não clique, não pague e não passe códigos ou senhas."},
      {"sinal-dominio-novo-titulo",
       {{"dias", 1.0}, {"dominio", std::string("x.com")}},
       "x.com foi criado há 1 dia"},
      {"sinal-dominio-novo-titulo",
       {{"dias", 0.0}, {"dominio", std::string("x.com")}},
       "x.com foi criado hoje"},
      {"relatorio-trecho", {{"trecho", std::string("pix")}}, "Trecho: “pix”"},
      {"sinal-numero-novo-titulo", {}, "\"Troquei de número\""},
      {"dado-existe-desde", {{"dominio", std::string("a.com")}}, "a.com existe desde"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.id));
    EXPECT_EQ(traduzir("pt-BR", c.id, c.args), c.texto);
  }
}

}  // namespace
}  // namespace motor
