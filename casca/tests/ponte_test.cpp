// The checks of messages posted by the page, and the plug-in route of a command name.
#include "casca/ponte.hpp"

#include <gtest/gtest.h>

namespace casca {
namespace {

TEST(Ponte, ChaveNovaACadaVez) {
  const std::string a = nova_chave(), b = nova_chave();
  EXPECT_EQ(a.size(), 64u);
  EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(a, b);
  EXPECT_NE(script_da_ponte(a).find('"' + a + '"'), std::string::npos);
}

TEST(Ponte, Mensagens) {
  const std::string chave(64, 'a');
  struct Caso {
    std::string json;
    const char* erro;  // null: accepted
  } casos[] = {
      {R"({"chave":")" + chave + R"(","cmd":"sobre","args":{"x":1}})", nullptr},
      {R"({"chave":")" + chave + R"(","cmd":"sobre"})", nullptr},
      {R"({"chave":")" + chave + R"(","cmd":"sobre","args":null})", nullptr},
      {R"({"cmd":"sobre","args":{}})", "invalid bridge key"},
      {R"({"chave":null,"cmd":"sobre"})", "invalid bridge key"},
      {R"({"chave":")" + std::string(63, 'a') + R"(","cmd":"sobre"})", "invalid bridge key"},
      {R"({"chave":")" + std::string(63, 'a') + R"(b","cmd":"sobre"})", "invalid bridge key"},
      {R"({"chave":")" + chave + R"(a","cmd":"sobre"})", "invalid bridge key"},
      {R"({"chave":")" + chave + R"(","cmd":7})", "invalid bridge message"},
      {R"({"chave":")" + chave + R"("})", "invalid bridge message"},
      {R"({"chave":")" + chave + R"(","cmd":"x","args":[1]})", "invalid bridge message"},
      {R"({"chave":")" + chave + R"(","cmd":"x","args":"a"})", "invalid bridge message"},
      {"[]", "invalid bridge message"},
      {"", "invalid bridge message"},
      {"{", "invalid bridge message"},
      {"\"texto\"", "invalid bridge message"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.json);
    auto r = ler_mensagem(c.json, chave);
    if (c.erro == nullptr) {
      ASSERT_TRUE(std::holds_alternative<PedidoDaPagina>(r)) << std::get<std::string>(r);
      EXPECT_EQ(std::get<PedidoDaPagina>(r).comando, "sobre");
      EXPECT_TRUE(std::get<PedidoDaPagina>(r).argumentos.is_object());
    } else {
      ASSERT_TRUE(std::holds_alternative<std::string>(r));
      EXPECT_EQ(std::get<std::string>(r), c.erro);
    }
  }
}

// A text cut inside an emoji carries a lone surrogate: the message is still read, the broken
// character as U+FFFD.
TEST(Ponte, SurrogateSozinhoNosArgumentos) {
  const std::string chave(64, 'a');
  const std::string json =
      R"({"chave":")" + chave + R"(","cmd":"conferir","args":{"texto":"Oi \ud83d me faz um pix"}})";
  auto r = ler_mensagem(json, chave);
  ASSERT_TRUE(std::holds_alternative<PedidoDaPagina>(r)) << std::get<std::string>(r);
  EXPECT_EQ(std::get<PedidoDaPagina>(r).argumentos["texto"], "Oi \uFFFD me faz um pix");
}

TEST(Ponte, RotaDoPlugin) {
  struct Caso {
    std::string_view nome, plugin, comando;
  } casos[] = {
      {"plugin:window|close", "window", "close"},
      {"plugin:dialog|open", "dialog", "open"},
      {"plugin:window|close|extra", "window", "close"},
      {"plugin:window", "window", ""},
      {"plugin:|x", "", "x"},
      {"conferir", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const Rota r = rota_do_plugin(c.nome);
    EXPECT_EQ(r.plugin, c.plugin);
    EXPECT_EQ(r.comando, c.comando);
  }
}

}  // namespace
}  // namespace casca
