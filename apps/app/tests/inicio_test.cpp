// The program from outside: without a display it stops with 101 and its line; with one it
// opens the window "main" without a frame at 1280 by 800 and exits with 0 when it is closed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "processo.hpp"

namespace {

using casca_teste::Processo;

std::string saida_de(const std::string& comando) {
  std::string texto;
  if (FILE* f = popen(comando.c_str(), "r")) {
    char bloco[256];
    while (fgets(bloco, sizeof bloco, f) != nullptr) texto += bloco;
    pclose(f);
  }
  return texto;
}

TEST(Inicio, SemTelaParaCom101) {
  Processo p(MK_PROGRAMA, {}, false);
  EXPECT_EQ(p.linha_de_erro().value_or(""),
            "erro ao iniciar o Marlowen Korvane: cannot open display: (unset)");
  EXPECT_EQ(p.esperar(), 101);
  EXPECT_FALSE(p.linha_de_erro(std::chrono::seconds(1)).has_value());
}

TEST(Inicio, AbreAJanelaEFechaComZero) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  Processo p(MK_PROGRAMA, {}, true);
  const std::string pid = std::to_string(p.pid());
  std::string janela;
  for (int i = 0; i < 100 && janela.empty(); ++i) {
    janela = saida_de("xdotool search --onlyvisible --pid " + pid + " --name '^Marlowen Korvane$'");
    if (janela.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_FALSE(janela.empty());
  janela = janela.substr(0, janela.find('\n'));
  const std::string geometria = saida_de("xwininfo -id " + janela);
  EXPECT_NE(geometria.find("Width: 1280"), std::string::npos) << geometria;
  EXPECT_NE(geometria.find("Height: 800"), std::string::npos) << geometria;
  // No frame: the window manager's frame is as large as the window itself.
  const std::string extensao = saida_de("xprop -id " + janela + " _NET_FRAME_EXTENTS");
  EXPECT_NE(extensao.find("= 0, 0, 0, 0"), std::string::npos) << extensao;
  const std::string dicas = saida_de("xprop -id " + janela + " WM_NORMAL_HINTS");
  EXPECT_NE(dicas.find("program specified minimum size: 1024 by 560"), std::string::npos) << dicas;

  // Closing the window as the window manager does ends the program with status 0.
  ASSERT_EQ(std::system(("xdotool windowactivate --sync " + janela + " key alt+F4").c_str()), 0);
  EXPECT_EQ(p.esperar(), 0);
  EXPECT_FALSE(p.linha_de_erro(std::chrono::seconds(1)).has_value());
}

}  // namespace
