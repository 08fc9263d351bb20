// The program from outside: without a display it stops with 101 and its line; with one it
// opens the window "main" without a frame at 1280 by 800 and exits with 0 when it is closed; a
// second launch for the same configuration folder brings the first window back and exits 0.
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

// The visible window of the program with that pid, once it shows (empty after ~20 s).
std::string janela_visivel(pid_t pid) {
  std::string janela;
  for (int i = 0; i < 200 && janela.empty(); ++i) {
    janela = saida_de("xdotool search --onlyvisible --pid " + std::to_string(pid) +
                      " --name '^Marlowen Korvane$'");
    if (janela.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return janela.substr(0, janela.find('\n'));
}

TEST(Inicio, AbreAJanelaEFechaComZero) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  // Without a session bus there is no single-instance check: the program starts all the same,
  // and says nothing about it.
  Processo p(MK_PROGRAMA, {},
             {true, {"DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/mk/bus"}, {}, {}});
  const std::string janela = janela_visivel(p.pid());
  ASSERT_FALSE(janela.empty());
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

// One instance per configuration folder: a second launch with the same home brings the running
// window back and ends with 0; a launch with another home on the same bus runs on its own.
TEST(Inicio, UmaInstanciaPorPasta) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  Processo barramento("/usr/bin/dbus-daemon", {"--session", "--nofork", "--print-address=1"},
                      false);
  const std::string endereco = barramento.linha().value_or("");
  ASSERT_FALSE(endereco.empty());
  const std::string no_barramento = "DBUS_SESSION_BUS_ADDRESS=" + endereco;

  Processo primeira(MK_PROGRAMA, {}, {true, {no_barramento}, {}, {}});
  const std::string janela = janela_visivel(primeira.pid());
  ASSERT_FALSE(janela.empty());
  ASSERT_EQ(std::system(("xdotool windowminimize --sync " + janela).c_str()), 0);

  Processo segunda(MK_PROGRAMA, {}, {true, {no_barramento}, primeira.pasta(), {}});
  EXPECT_EQ(segunda.esperar(), 0);
  EXPECT_FALSE(segunda.linha_de_erro(std::chrono::seconds(1)).has_value());
  EXPECT_EQ(janela_visivel(primeira.pid()), janela) << "the first window is shown again";

  Processo outra(MK_PROGRAMA, {}, {true, {no_barramento}, {}, {}});
  EXPECT_FALSE(janela_visivel(outra.pid()).empty());
  EXPECT_EQ(outra.esperar(std::chrono::seconds(1)), -2) << "still running";
  EXPECT_EQ(primeira.esperar(std::chrono::seconds(1)), -2) << "still running";
}

}  // namespace
