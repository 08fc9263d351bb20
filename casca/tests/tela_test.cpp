// The shell in a real window (needs a display with a window manager: tools/com-tela.sh): the
// page loads under the policy without violations, the bridge round trips and its refusals, the
// window's size, minimum and frame, the context menu, keys and calls that would reload, the
// dialogs' folder, maximise, restore, minimise and close; the start of a window: its background
// before the first paint, when it is shown, and the page's languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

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

// A documents folder of the user's own, holding a report and a letter.
void preparar_documentos(const std::filesystem::path& pasta) {
  std::filesystem::create_directories(pasta / "config");
  std::filesystem::create_directories(pasta / "Documentos");
  std::ofstream(pasta / "config" / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Documentos\"\n";
  std::ofstream(pasta / "Documentos" / "relatorio.html") << "antigo";
  std::ofstream(pasta / "Documentos" / "carta.txt") << "oi";
}

TEST(Tela, JanelaPaginaEPonte) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  Processo p(CASCA_JANELA_DE_TESTE, {}, {true, {}, {}, preparar_documentos});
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
      "PAGINA no_limite ok 1000",
      R"(PAGINA longo erro {"cortados":1})",
      "PAGINA plugin_longo erro \"invalid args for command `plugin:window|minimize`: a text "
      "longer than 1000 bytes\"",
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

  // A right-click on the page: the web view's menu (Back, Reload...) is not shown at all.
  const std::string aqui = proxima(p);
  const int xa = numero(aqui, " x="), ya = numero(aqui, " y=");
  // Once the page waits, a right-click at a point of the page; the menu the page then reports.
  const auto menu_em = [&](int dx, int dy) {
    if (proxima(p) != "ESPERANDO") return std::string("<not waiting>");
    const std::string clique =
        "xdotool mousemove " + std::to_string(xa + dx) + " " + std::to_string(ya + dy) + " click 3";
    if (std::system(clique.c_str()) != 0) return std::string("<xdotool failed>");
    p.escrever("continuar");
    return proxima(p);
  };
  EXPECT_EQ(menu_em(200, 500), "MENU nenhum");
  // In the text field only the editing items are left.
  EXPECT_EQ(menu_em(450, 310), "MENU Cu_t|_Copy|_Paste|-|Select _All");
  // Keys that reload or go back in a browser, outside the field: the page stays.
  ASSERT_EQ(proxima(p), "ESPERANDO");
  ASSERT_EQ(std::system(("xdotool mousemove " + std::to_string(xa + 200) + " " +
                         std::to_string(ya + 500) +
                         " click 1 sleep 0.3 key F5 sleep 0.3 key ctrl+r sleep 0.3 key "
                         "alt+Left sleep 0.3 key BackSpace sleep 0.3 key XF86Reload sleep 0.3 "
                         "key XF86Back sleep 0.5")
                            .c_str()),
            0);
  p.escrever("continuar");
  EXPECT_EQ(proxima(p), "PAGINA recarregar recusado");

  EXPECT_EQ(proxima(p),
            R"(PAGINA opcoes erro "invalid args `options` for command `plugin:dialog|open`: )"
            R"(expected an object")");
  ASSERT_EQ(std::system("timeout 60 xdotool search --sync --onlyvisible --name '^Salvar carta$' "
                        "windowactivate --sync && sleep 1 && xdotool key Escape"),
            0);
  EXPECT_EQ(proxima(p), "PAGINA salvar ok null");
  // The suggested name exists in the documents folder: the dialog answers without asking.
  ASSERT_EQ(std::system("timeout 60 xdotool search --sync --onlyvisible --name '^Salvar outra$' "
                        "windowactivate --sync && sleep 1 && xdotool key Return"),
            0);
  const std::string documentos = (p.pasta() / "Documentos").string();
  EXPECT_EQ(proxima(p), "PAGINA salvar_existente ok \"" + documentos + "/relatorio.html\"");
  // A bare name typed into the open dialog is found in the documents folder.
  ASSERT_EQ(std::system("timeout 60 xdotool search --sync --onlyvisible --name '^Abrir carta$' "
                        "windowactivate --sync && sleep 1 && xdotool key ctrl+l && sleep 1 && "
                        "xdotool type --delay 30 'carta.txt' && sleep 1 && xdotool key Return"),
            0);
  EXPECT_EQ(proxima(p), "PAGINA abrir ok \"" + documentos + "/carta.txt\"");

  EXPECT_EQ(proxima(p), "ESTADO maximizada");
  EXPECT_EQ(proxima(p), "ESTADO normal");
  EXPECT_EQ(proxima(p), "ESTADO minimizada");
  EXPECT_EQ(p.esperar(), 0);
}

// The lines of a child until it ends.
std::vector<std::string> todas_as_linhas(Processo& p) {
  std::vector<std::string> linhas;
  while (auto l = p.linha()) linhas.push_back(*l);
  return linhas;
}

bool tem(const std::vector<std::string>& linhas, const std::string& linha) {
  return std::find(linhas.begin(), linhas.end(), linha) != linhas.end();
}

// Until the page paints, the view shows the background of the theme the page will use; the
// window is shown once the page has loaded, or after the short wait; the page sees the
// languages the program gave the shell, whatever the process's locale.
TEST(Tela, Partida) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  const auto ajustes = [](const char* linha) {
    return [linha](const std::filesystem::path& pasta) {
      std::filesystem::create_directories(pasta / "config" / "gtk-3.0");
      std::ofstream(pasta / "config" / "gtk-3.0" / "settings.ini") << "[Settings]\n"
                                                                   << linha << "\n";
    };
  };
  struct Caso {
    const char* nome;
    std::vector<std::string> ambiente;
    std::function<void(const std::filesystem::path&)> preparar;
    bool escuro;
  } casos[] = {
      {"claro", {}, nullptr, false},
      {"GTK_THEME escuro", {"GTK_THEME=Adwaita:dark"}, nullptr, true},
      {"preferencia escura", {}, ajustes("gtk-application-prefer-dark-theme=1"), true},
      {"tema -dark", {}, ajustes("gtk-theme-name=Adwaita-dark"), true},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    std::vector<std::string> ambiente = caso.ambiente;
    ambiente.push_back("LANG=C");
    ambiente.push_back("LANGUAGE=");
    Processo p(CASCA_JANELA_DE_TESTE, {"partida.html"}, {true, ambiente, {}, caso.preparar});
    const std::vector<std::string> linhas = todas_as_linhas(p);
    EXPECT_EQ(p.esperar(), 0);
    const std::string escuro = caso.escuro ? "true" : "false";
    EXPECT_TRUE(tem(linhas, "PAGINA partida escuro=" + escuro + " idiomas=pt-BR idioma=pt-BR"))
        << testing::PrintToString(linhas);
    EXPECT_TRUE(tem(linhas, caso.escuro ? "FUNDO 20,30,40" : "FUNDO 200,210,220"))
        << testing::PrintToString(linhas);
    // Shown while the page was still loading only once the wait was over.
    const auto mostrada = std::find_if(linhas.begin(), linhas.end(), [](const std::string& l) {
      return l.rfind("MOSTRADA ", 0) == 0;
    });
    ASSERT_NE(mostrada, linhas.end()) << testing::PrintToString(linhas);
    EXPECT_TRUE(mostrada->rfind("MOSTRADA carregando=0 ", 0) == 0 ||
                numero(*mostrada, " ms=") >= 2000)
        << *mostrada;
  }
}

TEST(Tela, SemTelaNaoConstroi) {
  Processo p(CASCA_JANELA_DE_TESTE, {}, false);
  EXPECT_EQ(p.linha_de_erro().value_or(""), "casca teste: cannot open display: (unset)");
  EXPECT_EQ(p.esperar(), 101);
}

}  // namespace
