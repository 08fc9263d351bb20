// The checks of messages posted by the page, and the plug-in route of a command name.
#include "casca/ponte.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace casca {
namespace {

// Follows a message from the launch key to the command. nova_chave makes the key, script_da_ponte
// puts it into the page's script, and ler_mensagem accepts a posted JSON text only if it carries
// that key, returning either a PedidoDaPagina or an error text. rota_do_plugin then splits a
// command name into plug-in and command. The tests share no state; each builds its own key and
// table of cases.
TEST(Ponte, ChaveNovaACadaVez) {
  const std::string a = nova_chave(), b = nova_chave();
  EXPECT_EQ(a.size(), 64u);
  // npos means that no character falls outside the lowercase hexadecimal digits.
  EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(a, b);
  // The key must appear whole between double quotes, as a string literal of the script.
  EXPECT_NE(script_da_ponte(a).find('"' + a + '"'), std::string::npos);
}

// Sets apart the two refusals: a well-formed object whose key is missing, null or different gives
// the key error, while text that is not a JSON object, or a wrong type in "cmd" or "args", gives
// the message error. The near-miss keys are one character short, different in the last character,
// and one character too long, so comparing only a prefix would fail here.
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
      // The error text after << is evaluated only when the assertion fails, which is when the
      // variant does hold a string; otherwise std::get would throw.
      ASSERT_TRUE(std::holds_alternative<PedidoDaPagina>(r)) << std::get<std::string>(r);
      EXPECT_EQ(std::get<PedidoDaPagina>(r).comando, "sobre");
      // Holds for the cases with "args" absent or null too: the reader turns both into an object,
      // so handlers need not test for them.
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
  // In a raw string the backslash reaches the reader as written, so the half pair is decoded by
  // the JSON reader and not by the C++ compiler.
  const std::string json =
      R"({"chave":")" + chave + R"(","cmd":"conferir","args":{"texto":"Oi \ud83d me faz um pix"}})";
  auto r = ler_mensagem(json, chave);
  ASSERT_TRUE(std::holds_alternative<PedidoDaPagina>(r)) << std::get<std::string>(r);
  EXPECT_EQ(std::get<PedidoDaPagina>(r).argumentos["texto"], "Oi \uFFFD me faz um pix");
}

// A string past the limit is not copied: the request comes with it empty and counted, so that the
// program can refuse it; a launch key cut so is no key at all.
TEST(Ponte, TextoAcimaDoLimite) {
  const std::string chave(64, 'a');
  // Left open after the comma: each case adds its own fields and closes the object.
  const std::string inicio = R"({"chave":")" + chave + R"(",)";
  // The limit applies to every string in the message, the bridge key included. At 64 the key still
  // fits, so only t65 is cut; at 63 the key itself is emptied and no longer matches, which gives
  // the key error.
  const std::string t64(64, 't'), t65(65, 't');  // the key's length is the limit
  struct Caso {
    const char* nome;
    std::string json;
    std::size_t maior;
    // Counts strings and not bytes, at any depth: "dois textos" has one directly in "args" and one
    // inside an array, which makes 2.
    std::size_t cortados;  // when read
    std::string args;      // when read, as compact JSON
    const char* erro;      // null: read
  } casos[] = {
      {"no limite", inicio + R"("cmd":"conferir","args":{"texto":")" + t64 + R"("}})", 64, 0,
       R"({"texto":")" + t64 + R"("})", nullptr},
      {"um byte a mais", inicio + R"("cmd":"conferir","args":{"texto":")" + t65 + R"("}})", 64, 1,
       R"({"texto":""})", nullptr},
      {"dois textos",
       inicio + R"("cmd":"conferir","args":{"a":")" + t65 + R"(","b":[")" + t65 + R"("]}})", 64, 2,
       R"({"a":"","b":[""]})", nullptr},
      {"sem limite", inicio + R"("cmd":"conferir","args":{"texto":")" + t65 + R"("}})", SIZE_MAX, 0,
       R"({"texto":")" + t65 + R"("})", nullptr},
      {"chave da ponte longa demais", R"({"chave":")" + chave + R"(","cmd":"conferir"})", 63, 0, "",
       "invalid bridge key"},
      {"texto longo e JSON quebrado",
       inicio + R"("cmd":"conferir","args":{"texto":")" + t65 + R"("})", 64, 0, "",
       "invalid bridge message"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // With SIZE_MAX nothing is cut. A syntax fault after an oversized string still refuses the
    // whole message, as the last case shows.
    auto r = ler_mensagem(c.json, chave, c.maior);
    if (c.erro != nullptr) {
      ASSERT_TRUE(std::holds_alternative<std::string>(r));
      EXPECT_EQ(std::get<std::string>(r), c.erro);
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<PedidoDaPagina>(r)) << std::get<std::string>(r);
    const auto& pedido = std::get<PedidoDaPagina>(r);
    EXPECT_EQ(pedido.comando, "conferir");
    // Comparing the compact text checks that the cut string stays in its place as "" and that the
    // keys and array around it survive.
    EXPECT_EQ(pedido.argumentos.dump(), c.args);
    EXPECT_EQ(pedido.textos_cortados, c.cortados);
  }
}

// The plug-in is what lies between "plugin:" and the first bar, the command what lies between that
// and the next bar; "plugin:window|close|extra" therefore still gives "close". A name without the
// prefix leaves both empty, while "plugin:window" gives a plug-in with no command.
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
