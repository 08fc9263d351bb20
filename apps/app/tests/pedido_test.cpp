// Check requests in, error records out.
#include "pedido.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

using motor::Pedido;
using nlohmann::json;
namespace pedido = motor::pedido;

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
    const auto lido = ler_pedido(json::parse(caso.texto));
    ASSERT_TRUE(std::holds_alternative<Pedido>(lido)) << std::get<FalhaDeLeitura>(lido).texto;
    EXPECT_EQ(std::get<Pedido>(lido), caso.esperado);
  }
}

TEST(LerPedido, Recusa) {
  struct Caso {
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
    const auto lido = ler_pedido(json::parse(caso.texto));
    ASSERT_TRUE(std::holds_alternative<FalhaDeLeitura>(lido));
    EXPECT_NE(std::get<FalhaDeLeitura>(lido).texto.find(caso.citado), std::string::npos)
        << std::get<FalhaDeLeitura>(lido).texto;
  }
}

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
    EXPECT_EQ(erro_para_json(caso.erro), caso.json);
  }
}

}  // namespace
}  // namespace app
