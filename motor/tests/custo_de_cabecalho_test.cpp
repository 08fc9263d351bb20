// The cost of one header field: which fields GMime parses, the groups of an address field (a ":"
// outside quoted strings and comments, and wherever GMime may read out of step), and the lengths
// GMime reads again in a list of bare words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "mime.hpp"
#include "motor/email.hpp"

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
      {"aspas com virgula depois de uma palavra de um nome", "x \"Silva, Ana: b\" <a@b.c>", 0},
      {"aspas com ponto e virgula no comeco, lidas inteiras", "\"Silva; Ana: b\" <a@b.c>", 0},
      {"aspas no comeco de um membro de grupo", "g: \"Silva, Ana: b\" <a@b.c>;", 1},
      {"comentario depois de um endereco", "a@b.c (Silva, Ana: b), d@e.f", 0},
      {"comentario depois de um endereco entre <>", "Ana <a@b.c> (Vendas, RH: b)", 0},
      {"comentario depois de uma palavra", "a (Silva, Ana: b: c)", 2},
      {"comentario num nome", "Ana (Silva, Ana: b: c) <a@b.c>", 0},
      {"aspa num literal de dominio", "a@[x\"] b: c:\"", 2},
      {"aspa antes de um NUL", "\"a:\0\" b"s, 1},
      {"dois pontos depois de uma rota quebrada", "<@a, x> \"b, c: d: e\" f: g@h.i", 3},
      // GMime takes no address of a broken shape, and skips from it into the comment that follows.
      {"<> vazio", "<> (a, b: c)", 1},
      {"<> sem dominio", "<a@> (a, b: c)", 1},
      {"dois pontos seguidos", "a..b@c.d (Silva, Ana: b)", 1},
      {"nome que comeca com ponto", ".a <b@c.d> (Silva, Ana: b)", 1},
      {"nome que comeca com arroba", "@ <a@b.c (Silva, Ana: b)", 1},
      {"duas palavras entre <>", "<a b> (Silva, Ana: b)", 1},
      {"aspas coladas a uma palavra entre <>", "<h\",:\"<", 1},
      {"caractere de controle no nome", "\x18<a@b.c> (Silva, Ana: b)", 1},
      {"UTF-8 invalido no endereco", "<a\xE9@b.c> (Silva, Ana: b)", 1},
      {"literal num nome", "[]:\"a, b: c\"", 2},
      {"dois pontos depois de um endereco", "<a@b.c>:\"a, b: c\"", 2},
      {"< dentro de <>", "<a <b@c.d> (Silva, Ana: b)", 1},
      {"nome que acaba em arroba", "b@<a@b.c> (Silva, Ana: b)", 1},
      {"nome com arroba que nao e um endereco", "s.@b <a@b.c> (Silva, Ana: b)", 1},
      {"> sem <", "a> <b@c.d> (Silva, Ana: b)", 1},
      {"dois pontos dentro de <>", "<a@b.c:> (Silva, Ana: b)", 2},
      {"nome que e um endereco", "a@b.c <d@e.f> (Silva, Ana: b)", 0},
      {"virgula de uma rota", "<@a,\"b, c: d\"", 1},
      {"comentario seguido de um comentario sem fim", "x, (Silva, Ana: b) (", 1},
      {"comentario sem fim com outro dentro", ": (a, (b; c: d)", 2},
      {"ponto no fim de um dominio antes de <", "a@b.c. <d@e.f> (x, a: b:)", 2},
      {"ponto solto depois de um endereco", "a@b.c . <d@e.f> (x, a: b:)", 2},
      {"ponto depois de um endereco entre <>", "<a@b.c> . <d@e.f> (x, a: b:)", 2},
      {"ponto depois de <> e de um comentario", "<a@b.c> (c) . <d@e.f> (x, a: b:)", 2},
      {"arroba depois de um endereco entre <>", "<a@b.c> @x <d@e.f> (x, a: b:)", 2},
      {"rota quebrada depois de uma virgula", "<@a,x, a: b:\", c: d:\"", 4},
      // and takes these whole.
      {"UTF-8 valido no endereco", "<jo\xC3\xA3o@b.c> (Silva, Ana: b)", 0},
      {"nome com ponto", "A. Silva <a@b.c> (Vendas, RH: b)", 0},
      {"dominio que acaba em ponto", "<a@b.c.> (Vendas, RH: b)", 0},
      {"brancos em volta do arroba e do ponto", "<a @ b . c> (Vendas, RH: b)", 0},
      // After a group's ";" GMime starts the next address, as after a comma,
      {"grupos seguidos sem virgula", "g1: a@b.c; g2: d@e.f;", 2},
      {"nomes entre aspas em grupos seguidos sem virgula",
       "g: \"Silva, Ana\" <a@b.c>; h: \"Souza, Rui\" <d@e.f>;", 2},
      {"aspas depois do fim de um grupo", "g1: a@b.c; \"Silva, Ana: RH\" <d@e.f>", 1},
      {"aspas coladas ao fim de um grupo", "g: a@b.c;\"Silva, Ana: b\" <d@e.f>", 1},
      {"comentario depois do fim de um grupo", "g: a@b.c; (Silva, Ana: b) d@e.f", 1},
      {"aspas depois de um grupo vazio", "g: a@b.c; h: ; \"Silva, Ana: b\" <d@e.f>", 2},
      {"aspas depois de grupos um dentro do outro", "g: h: a; i: b;; \"x, a: b:\"", 3},
      {"aspas depois de um grupo com comentario",
       "g: a@b.c (Silva; Ana: b); \"Silva, Ana: b\" <d@e.f>", 1},
      // but a ";" it does not take for a group's end is skipped to the next comma, into the quotes
      // or comment after it.
      {"um ; a mais depois de um grupo", "g: a; ; \"x, a: b: c:\"", 4},
      {"dois pontos a mais no comeco de um grupo", "g:: a; ; \"x, a: b: c:\"", 5},
      {"dois pontos a mais com brancos", "g: : a; ; \"x, a: b: c:\"", 5},
      {"; dentro de <> num grupo", "g: <a;b>; \"x, a: b: c:\"", 4},
      {"dois pontos dentro de <> num grupo", "g: <a:b; c; \"x, a: b: c:\"", 5},
      {"virgula de uma rota num grupo", "g: <@a, ; x: y; \"x, a: b: c:\"", 5},
      {"grupo depois de um endereco", "a@b.c: d; \"x, a: b:\"", 3},
      {"<> depois do fim de um grupo", "g: a@b.c; <> (Silva, Ana: b)", 2},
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
      {"grupos sem virgula entre eles", "g: \"Silva, Ana\" <a@b.c>; ", false},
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

// Recipient lists as companies, schools and public bodies send them: names with commas in comments
// or quotes, colons in quoted names, groups of such names. GMime 3.2 reads each in about 50 ns a
// byte (15,000 recipients in 0.02 to 0.05 s), never again from inside a quoted string or comment:
// each is read at the size and at 15,000 recipients. What GMime enters and reads again is
// still refused: a list of bare words, and ", a" inside quotes or a comment that follows a word, a
// bare name or an address GMime cannot read, from where it skips to the next comma byte by byte.
std::string lista(std::size_t n, std::string_view primeiro,
                  const std::function<std::string(std::size_t)>& destinatario) {
  std::string m = "From: RH <rh@empresa.com.br>\r\nSubject: Comunicado\r\nTo: ";
  m += primeiro;
  for (std::size_t i = 0; i < n; ++i) {
    m += (i || !primeiro.empty() ? ",\r\n " : "") + destinatario(i);
  }
  return m + "\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nComunicado.\r\n";
}

// `grupos` groups of `por_grupo` "Silva, Ana", each after the one before with `entre` between them.
std::string em_grupos(std::size_t grupos, std::size_t por_grupo,
                      std::string_view entre = ",\r\n ") {
  std::string m = "From: RH <rh@empresa.com.br>\r\nSubject: Comunicado\r\nTo: ";
  for (std::size_t g = 0; g < grupos; ++g) {
    m += (g ? std::string(entre) : "") + ("Equipe " + std::to_string(g) + ": ");
    for (std::size_t i = 0; i < por_grupo; ++i) {
      m += (i ? ",\r\n " : "") +
           ("\"Silva, Ana\" <ana.silva" + std::to_string(g * por_grupo + i) + "@empresa.com.br>");
    }
    m += ";";
  }
  return m + "\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nComunicado.\r\n";
}

std::string comentario(std::size_t i) {
  return "ana.silva" + std::to_string(i) + "@empresa.com.br (Silva, Ana)";
}
std::string sobrenome_nome(std::size_t i) {
  return "\"Silva, Ana\" <ana.silva" + std::to_string(i) + "@empresa.com.br>";
}
constexpr std::string_view rh_beneficios =
    "\"Souza, Maria (RH: Beneficios)\" <maria.souza@empresa.com.br>";

TEST(CustoDoCampo, ListasHonestasLidasEHostisRecusadas) {
  using R = RecusaDoEmail;
  const auto hostil = [](std::string_view inicio, std::string_view unidade, std::size_t n,
                         std::string_view fim) {
    return "From: a@b.com.br\r\nTo: " + std::string(inicio) + repetida(unidade, n) +
           std::string(fim) + "\r\n\r\nx\r\n";
  };
  struct Caso {
    const char* nome;
    std::string mensagem;
    std::optional<R> recusa;
  } casos[] = {
      {"1.500 enderecos com (Silva, Ana)", lista(1'500, "", comentario), std::nullopt},
      {"9.000 enderecos com (Silva, Ana)", lista(9'000, "", comentario), std::nullopt},
      {"15.000 enderecos com (Silva, Ana)", lista(15'000, "", comentario), std::nullopt},
      {"RH: Beneficios e 1.500 \"Silva, Ana\"", lista(1'500, rh_beneficios, sobrenome_nome),
       std::nullopt},
      {"RH: Beneficios e 15.000 \"Silva, Ana\"", lista(15'000, rh_beneficios, sobrenome_nome),
       std::nullopt},
      {"10.000 nomes com (Vendas, SP) antes do endereco",
       lista(10'000, "",
             [](std::size_t i) {
               return "Ana Silva (Vendas, SP) <ana.silva" + std::to_string(i) + "@empresa.com.br>";
             }),
       std::nullopt},
      {"10 grupos de 150 \"Silva, Ana\"", em_grupos(10, 150), std::nullopt},
      {"100 grupos de 150 \"Silva, Ana\"", em_grupos(100, 150), std::nullopt},
      {"9 grupos de 170 \"Silva, Ana\" sem virgula entre eles", em_grupos(9, 170, "\r\n "),
       std::nullopt},
      {"o mesmo numa linha so", em_grupos(9, 170, " "), std::nullopt},
      {"o mesmo sem espaco", em_grupos(9, 170, ""), std::nullopt},
      {"100 grupos de 150 sem virgula entre eles", em_grupos(100, 150, "\r\n "), std::nullopt},
      {"1.000 grupos de 15 sem virgula entre eles", em_grupos(1'000, 15, "\r\n "), std::nullopt},
      {"palavras soltas de 64 KB", hostil("", "a,", 32'000, "x@y.z"), R::cabecalho_grande_demais},
      {"virgulas entre aspas depois de um endereco ilegivel", hostil("\\ \"x", ", a", 20'000, "\""),
       R::cabecalho_grande_demais},
      {"virgulas entre aspas depois de uma palavra", hostil("x@y.z a \"x", ", a", 20'000, "\""),
       R::cabecalho_grande_demais},
      {"virgulas num comentario depois de uma palavra", hostil("a (x", ", a", 20'000, ")"),
       R::cabecalho_grande_demais},
      {"virgulas entre aspas num nome sem endereco", hostil("Ana \"x", ", a", 20'000, "\" b"),
       R::cabecalho_grande_demais},
      {"virgulas num comentario num nome seguido de virgula",
       hostil("Ana (x", ", a", 20'000, "), Silva <a@b.c>"), R::cabecalho_grande_demais},
      {"virgulas entre aspas depois de um ; a mais", hostil("g: a; ; \"x", ", a", 20'000, "\""),
       R::cabecalho_grande_demais},
      {"virgulas entre aspas depois de dois pontos a mais",
       hostil("g:: a; ; \"x", ", a", 20'000, "\""), R::cabecalho_grande_demais},
      {"virgulas entre aspas depois de um ; dentro de <>",
       hostil("g: <a;b>; \"x", ", a", 20'000, "\""), R::cabecalho_grande_demais},
      {"grupos entre aspas depois de um endereco ilegivel",
       hostil("\\ \"x, ", "a:", max_grupos_de_enderecos_do_email + 1, "\""), R::grupos_demais},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(recusa_do_email(c.mensagem), c.recusa);
  }
}
}  // namespace
}  // namespace motor::mime
