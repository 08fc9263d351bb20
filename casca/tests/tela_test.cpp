// The shell in a real window (needs a display with a window manager: tools/com-tela.sh): the
// page loads under the policy without violations, the bridge round trips and its refusals, the
// window's size, minimum and frame, maximise, restore, minimise and close.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "processo.hpp"

namespace {

using casca_teste::Processo;

int numero(const std::string& linha, const std::string& chave) {
  const auto i = linha.find(chave);
  return i == std::string::npos ? -1 : std::atoi(linha.c_str() + i + chave.size());
}

std::string proxima(Processo& p) {
  auto l = p.linha();
  return l ? *l : "<no line>";
}

TEST(Tela, JanelaPaginaEPonte) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  Processo p(CASCA_JANELA_DE_TESTE, {}, true);
  ASSERT_GT(p.pid(), 0);

  const char* esperadas[] = {
      "PAGINA carregada violacoes=0 ",
      R"(PAGINA eco ok {"a":1,"b":"ç😀"})",
      R"(PAGINA ordem ok {"z":1,"a":[true,null,2.5],"m":{"y":"ç","b":-1}})",
      R"(PAGINA falha erro {"erro":"vazio"})",
      "PAGINA tarde ok 42",
      R"(PAGINA desconhecido erro "Command desconhecido not found")",
      R"(PAGINA maximize erro "Command plugin:window|maximize not allowed by ACL")",
      R"(PAGINA grupo erro "plugin app not found")",
      R"(PAGINA nao_feito erro "Command is_maximized not found")",
      R"(PAGINA outra_janela erro "window not found")",
      "PAGINA eval bloqueado",
      "PAGINA navegacao bloqueada",
      "PAGINA janela_nova bloqueada",
      "PAGINA sub: ponte undefined",
      R"(PAGINA sub: recusada "invalid bridge key")",
      R"(PAGINA sub: recusada "invalid bridge key")",
  };
  for (const char* e : esperadas) EXPECT_EQ(proxima(p), e);

  const std::string janela = proxima(p);
  ASSERT_EQ(janela.rfind("JANELA xid=", 0), 0u) << janela;
  const std::string xid = janela.substr(11, janela.find(' ', 11) - 11);
  EXPECT_NE(janela.find(" largura=1280 altura=800 quadro=1280x800 decorada=0"), std::string::npos)
      << janela;

  // Below the minimum: the window manager keeps the window at 1024 by 560.
  ASSERT_EQ(proxima(p), "ESPERANDO");
  ASSERT_EQ(std::system(("xdotool windowsize " + xid + " 600 300").c_str()), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  p.escrever("continuar");
  const std::string menor = proxima(p);
  EXPECT_NE(menor.find(" largura=1024 altura=560 "), std::string::npos) << menor;

  // A press on the title bar (data-arraste) and a move: the window follows the pointer.
  ASSERT_EQ(proxima(p), "ESPERANDO");
  const int x0 = numero(menor, " x="), y0 = numero(menor, " y=");
  const std::string px = std::to_string(x0 + 300), py = std::to_string(y0 + 20);
  ASSERT_EQ(std::system(("xdotool mousemove " + px + " " + py + " mousedown 1 sleep 0.3 " +
                         "mousemove_relative 40 30 sleep 0.3 mousemove_relative 60 50 " +
                         "sleep 0.3 mouseup 1 sleep 0.5")
                            .c_str()),
            0);
  p.escrever("continuar");
  const std::string movida = proxima(p);
  EXPECT_EQ(numero(movida, " x="), x0 + 100) << movida;
  EXPECT_EQ(numero(movida, " y="), y0 + 80) << movida;

  // The bottom-right corner is a resize edge of our own.
  ASSERT_EQ(proxima(p), "ESPERANDO");
  const std::string cx = std::to_string(x0 + 100 + 1024 - 2),
                    cy = std::to_string(y0 + 80 + 560 - 2);
  ASSERT_EQ(std::system(("xdotool mousemove " + cx + " " + cy + " mousedown 1 sleep 0.3 " +
                         "mousemove_relative 30 20 sleep 0.3 mousemove_relative 20 20 " +
                         "sleep 0.3 mouseup 1 sleep 0.5")
                            .c_str()),
            0);
  p.escrever("continuar");
  const std::string maior = proxima(p);
  EXPECT_NE(maior.find(" largura=1074 altura=600 "), std::string::npos) << maior;

  // A double press on the title bar maximises the window.
  ASSERT_EQ(proxima(p), "ESPERANDO");
  const std::string tx = std::to_string(x0 + 100 + 300), ty = std::to_string(y0 + 80 + 20);
  ASSERT_EQ(std::system(
                ("xdotool mousemove " + tx + " " + ty + " click --repeat 2 --delay 80 1").c_str()),
            0);
  p.escrever("continuar");
  EXPECT_EQ(proxima(p), "ESTADO maximizada");
  EXPECT_EQ(proxima(p), "ESTADO normal");

  EXPECT_EQ(proxima(p), "ESTADO maximizada");
  EXPECT_EQ(proxima(p), "ESTADO normal");
  EXPECT_EQ(proxima(p), "ESTADO minimizada");
  EXPECT_EQ(p.esperar(), 0);
}

TEST(Tela, SemTelaNaoConstroi) {
  Processo p(CASCA_JANELA_DE_TESTE, {}, false);
  EXPECT_EQ(p.linha_de_erro().value_or(""), "casca teste: cannot open display: (unset)");
  EXPECT_EQ(p.esperar(), 101);
}

}  // namespace
