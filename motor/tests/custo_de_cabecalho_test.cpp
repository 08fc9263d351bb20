// The cost of one header field: which fields GMime parses, the groups of an address field (a ":"
// outside quoted strings and comments, and wherever GMime may read out of step), and the lengths
// GMime reads again in a list of bare words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "mime.hpp"

namespace motor::mime {
namespace {

std::string repetida(std::string_view unidade, std::size_t n) {
  std::string r;
  for (std::size_t i = 0; i < n; ++i) r += unidade;
  return r;
}

// The groups GMime builds from the value as a To field.
std::size_t grupos_do_gmime(std::string_view valor) {
  return estrutura_construida("From: x@y.z\r\nTo: " + std::string(valor) + "\r\n\r\nx").grupos;
}

TEST(CustoDoCampo, GruposForaDeAspasEComentarios) {
  using namespace std::string_literals;
  struct Caso {
    const char* nome;
    std::string valor;
    std::size_t grupos;
  } casos[] = {
      {"um grupo", "a: b@c.d;", 1},
      {"grupos seguidos", "g1: a@b.c;, g2: d@e.f;", 2},
      {"grupo dentro de grupo", "a: b: c@d.e;;", 2},
      {"dois pontos num nome entre aspas", "\"Ana: Vendas\" <a@b.c>", 0},
      {"dois pontos num comentario", "Ana (Depto: Vendas) <a@b.c>", 0},
      {"comentarios aninhados", "Ana ((Depto: Vendas) x: y) <a@b.c>", 0},
      {"aspa escapada entre aspas", "\"a\\\" b: c\" <x@y.z>", 0},
      {"barra escapada antes da aspa que fecha", "\"k\\\\\" l: m@n.o;", 1},
      {"parentese escapado num comentario", "(a \\) b: c) d@e.f", 0},
      {"aspas sem fim: o GMime le adiante", "\"a: b: c@d.e", 2},
      {"comentario sem fim", "(a: b: c@d.e", 2},
      {"aspas que comecam um endereco e tem virgula", "\"Silva, Ana\" <a@b.c>, g: x@y.z;", 1},
      {"depois de um endereco ilegivel, o GMime pula para dentro das aspas", "\\ \"x, a: b:\"", 2},
      {"e pareia as aspas ao contrario", "\\ \"x, \" y \"a: b: c:\"", 3},
      {"aspas com virgula depois de uma palavra", "x \"Silva, Ana: b\" <a@b.c>", 1},
      {"aspas com ponto e virgula", "\"Silva; Ana: b\" <a@b.c>", 1},
      {"aspa num literal de dominio", "a@[x\"] b: c:\"", 2},
      {"aspa antes de um NUL", "\"a:\0\" b"s, 1},
      {"dois pontos depois de uma rota quebrada", "<@a, x> \"b, c: d: e\" f: g@h.i", 3},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto custo = custo_do_campo("To", c.valor);
    EXPECT_EQ(custo.grupos, c.grupos);
    EXPECT_GE(custo.grupos, grupos_do_gmime(c.valor));
    EXPECT_EQ(custo.dois_pontos,
              static_cast<std::size_t>(std::count(c.valor.begin(), c.valor.end(), ':')));
  }
}

// Only the fields GMime parses cost more than their bytes, whatever the case of their names; the
// fields the check reads again cost more than the other address fields.
TEST(CustoDoCampo, TiposDeCampo) {
  const std::string palavras = repetida("a ", 1'000);
  const std::string enderecos = repetida("a@b.c, ", 1'000);
  struct Caso {
    const char* nome;
    std::string_view valor;
    bool parseado;
  } casos[] = {
      {"X-Mailer", palavras, false},
      {"Received", palavras, false},
      {"DKIM-Signature", palavras, false},
      {"ARC-Seal", palavras, false},
      {"Resent-To", enderecos, false},
      {"Return-Path", enderecos, false},
      {"Subject", palavras, true},
      {"SUBJECT", palavras, true},
      {"content-description", palavras, true},
      {"Message-ID", palavras, true},
      {"Date", palavras, true},
      {"Content-Type", palavras, true},
      {"Content-Disposition", palavras, true},
      {"To", enderecos, true},
      {"bcc", enderecos, true},
      {"From", enderecos, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(custo_do_campo(c.nome, c.valor).nanossegundos > 0, c.parseado);
  }
  EXPECT_GT(custo_do_campo("From", enderecos).nanossegundos,
            custo_do_campo("To", enderecos).nanossegundos);
  EXPECT_GT(custo_do_campo("Reply-To", enderecos).nanossegundos,
            custo_do_campo("Cc", enderecos).nanossegundos);
}

// GMime reads a list again from each comma up to the next byte that ends a phrase: a list of bare
// words costs the square of its length, a list of addresses only its length.
TEST(CustoDoCampo, ListasLidasDeNovo) {
  struct Caso {
    const char* nome;
    std::string_view unidade;
    bool quadrado;
  } casos[] = {
      {"palavras soltas", "a,", true},
      {"nomes entre aspas sem endereco", "\"a\",", true},
      {"palavras e pontos", "a.b c,", true},
      {"enderecos", "a@b.c,", false},
      {"nomes e enderecos", "\"Silva, Ana\" <a@b.c>, ", false},
      {"comentarios e enderecos", "Ana (Depto: Vendas) <a@b.c>, ", false},
      {"grupos", "g: a@b.c;, ", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto custo = [&](std::size_t n) {
      return static_cast<double>(custo_do_campo("Cc", repetida(c.unidade, n)).nanossegundos);
    };
    const double razao = custo(4'000) / custo(1'000);
    if (c.quadrado) {
      EXPECT_GT(razao, 10);
    } else {
      EXPECT_LT(razao, 5);
    }
  }
}

}  // namespace
}  // namespace motor::mime
