// Check requests in, error records out.
#include "pedido.hpp"

#include <gtest/gtest.h>

#include <utility>

namespace app {
namespace {

using motor::Pedido;
using nlohmann::json;
namespace pedido = motor::pedido;

// Key order does not matter, and fields that the given "tipo" does not use are ignored even when
// their type is wrong, as with "caminho":5 in a text request. Empty strings are accepted, and a
// null "valor" counts as none.
TEST(LerPedido, Aceita) {
  struct Caso {
    std::string_view texto;
    Pedido esperado;
  } casos[] = {
      {R"({"tipo":"texto","texto":"oi"})", pedido::Texto{"oi"}},
      {R"({"texto":"oi","tipo":"texto"})", pedido::Texto{"oi"}},
      {R"({"tipo":"texto","texto":""})", pedido::Texto{""}},
      {R"({"tipo":"texto","texto":" ","caminho":5,"valor":"x"})", pedido::Texto{" "}},
      {R"({"tipo":"arquivo","caminho":"C:\\a.eml","texto":"ignorado"})",
       pedido::Arquivo{"C:\\a.eml"}},
      {R"({"tipo":"arquivo","caminho":""})", pedido::Arquivo{""}},
      {R"({"tipo":"boleto","linha":"123"})", pedido::Boleto{"123", std::nullopt}},
      {R"({"tipo":"boleto","linha":"123","valor":null})", pedido::Boleto{"123", std::nullopt}},
      {R"({"valor":150,"linha":"","tipo":"boleto"})", pedido::Boleto{"", 150.0}},
      {R"({"tipo":"boleto","linha":"1","valor":-2.5e1})", pedido::Boleto{"1", -25.0}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    const json valor = json::parse(caso.texto);
    const auto lido = ler_pedido(valor);
    ASSERT_TRUE(std::holds_alternative<Pedido>(lido)) << std::get<FalhaDeLeitura>(lido).texto;
    EXPECT_EQ(std::get<Pedido>(lido), caso.esperado);
    // The temporary copy selects the overload that may take the value apart, so both readers are
    // held to the same result.
    const auto tomado = ler_pedido(json(valor));
    ASSERT_TRUE(std::holds_alternative<Pedido>(tomado));
    EXPECT_EQ(std::get<Pedido>(tomado), caso.esperado);
  }
}

// A text too long for any small-string buffer: the reader that may take it moves it out of the
// value (the engine gets the one copy there is), the other leaves the value as it was.
TEST(LerPedido, TiraOTextoSemCopiar) {
  // 65,536 characters, which puts the text on the heap, where a move hands over the buffer and
  // keeps its address.
  const std::string longo(1 << 16, 'x');
  json valor = {{"tipo", "texto"}, {"texto", longo}};
  const char* const dados = valor["texto"].get_ref<const std::string&>().data();

  // as_const selects the reader that only looks. It has to run before the move below, which leaves
  // `valor` without its text.
  const auto copiado = ler_pedido(std::as_const(valor));
  ASSERT_TRUE(std::holds_alternative<Pedido>(copiado));
  EXPECT_EQ(valor["texto"], longo);

  auto tomado = ler_pedido(std::move(valor));
  ASSERT_TRUE(std::holds_alternative<Pedido>(tomado));
  const auto& texto = std::get<pedido::Texto>(std::get<Pedido>(tomado)).texto;
  EXPECT_EQ(texto, longo);
  // The same address as before the parse shows that the buffer itself travelled into the request;
  // equal text alone would also pass with a copy.
  EXPECT_EQ(texto.data(), dados);
}

// Type names are matched exactly, with no trimming or change of case, and values are not
// converted: "150" in quotes is no number for "valor". A null is accepted for "valor" but refused
// for "texto".
TEST(LerPedido, Recusa) {
  struct Caso {
    // `citado` is a piece that the error message must contain, usually the field at fault or the
    // unknown type, so the rest of the wording can change freely.
    std::string_view texto, citado;
  } casos[] = {
      {R"("texto")", "object"},
      {R"([])", "object"},
      {R"({"texto":"oi"})", "tipo"},
      {R"({"tipo":"Texto","texto":"oi"})", "Texto"},
      {R"({"tipo":" texto","texto":"oi"})", "tipo"},
      {R"({"tipo":1,"texto":"oi"})", "tipo"},
      {R"({"tipo":"email","texto":"oi"})", "email"},
      {R"({"tipo":"texto"})", "texto"},
      {R"({"tipo":"texto","texto":null})", "texto"},
      {R"({"tipo":"texto","texto":5})", "texto"},
      {R"({"tipo":"arquivo","texto":"x"})", "caminho"},
      {R"({"tipo":"arquivo","caminho":["a"]})", "caminho"},
      {R"({"tipo":"boleto","valor":1})", "linha"},
      {R"({"tipo":"boleto","linha":"1","valor":"150"})", "valor"},
      {R"({"tipo":"boleto","linha":"1","valor":true})", "valor"},
      {R"({"tipo":"boleto","linha":"1","valor":{}})", "valor"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    const json valor = json::parse(caso.texto);
    // Both overloads must refuse; the second gets its own copy, so `valor` stays whole.
    for (const auto& lido : {ler_pedido(valor), ler_pedido(json(valor))}) {
      ASSERT_TRUE(std::holds_alternative<FalhaDeLeitura>(lido));
      EXPECT_NE(std::get<FalhaDeLeitura>(lido).texto.find(caso.citado), std::string::npos)
          << std::get<FalhaDeLeitura>(lido).texto;
    }
  }
}

// Keys come out as caminho, erro, mensagem, and an error without a path or a message leaves that
// key out. An empty path is still written, as "caminho":"".
TEST(ErroParaJson, ChavesEmOrdemDeBytes) {
  namespace erro = motor::erro;
  struct Caso {
    motor::Erro erro;
    std::string_view json;
  } casos[] = {
      {erro::Vazio{}, R"({"erro":"vazio"})"},
      {erro::NaoExiste{"/a"}, R"({"caminho":"/a","erro":"nao_existe"})"},
      {erro::Leitura{"", "task 3 failed"},
       R"({"caminho":"","erro":"leitura","mensagem":"task 3 failed"})"},
      {erro::Gravacao{"C:\\r\\x.html", "negado"},
       R"({"caminho":"C:\\r\\x.html","erro":"gravacao","mensagem":"negado"})"},
      {erro::Formato{"a\"b", "grande\n"},
       R"({"caminho":"a\"b","erro":"formato","mensagem":"grande\n"})"},
      {erro::Rede{"sem rede"}, R"({"erro":"rede","mensagem":"sem rede"})"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.json);
    // The comparison is on the exact text, so key order, spacing and the escaping of quotes,
    // backslashes and line breaks all count.
    EXPECT_EQ(erro_para_json(caso.erro), caso.json);
  }
}

}  // namespace
}  // namespace app
