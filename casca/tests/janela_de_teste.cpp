// A window of the shell for the display tests: the test page runs its steps and reports each
// through the bridge; this program prints the reports and the window's state on standard
// output, one line each, and waits for a line on standard input where the test must act.
// The page is index.html, or the one named by the first argument.
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "casca/app.hpp"
#include "comum/gobjeto.hpp"
#include "tabelas_de_teste.hpp"

namespace {

// Drives the shell from a page under test and turns what happens into lines of text. main installs
// signal hooks, watches standard input and builds the shell with the settings from contexto; from
// then on the page's commands reach manipular, which answers at once or keeps the call and answers
// later. The hooks, timers and input watch share the globals below without locks because they run
// on the GTK main loop; only the delayed reply of "tarde" comes from another thread. Each line is
// flushed as it is written, so a reader on a pipe sees it immediately.
void linha(const std::string& texto) { std::cout << texto << std::endl; }

// Finds the main window by its title among the visible toplevels, since popup menus are toplevels
// too. Null when none matches; if several did, the last in the list would win.
GtkWindow* janela_principal() {
  const glib::Lista todas(gtk_window_list_toplevels());
  GtkWindow* achada = nullptr;
  for (GList* i = todas.get(); i != nullptr; i = i->next) {
    if (gtk_widget_get_visible(GTK_WIDGET(i->data)) &&
        g_strcmp0(gtk_window_get_title(GTK_WINDOW(i->data)), "casca teste") == 0) {
      achada = GTK_WINDOW(i->data);
    }
  }
  return achada;
}

std::string estado_da_janela() {
  GtkWindow* j = janela_principal();
  // A window that has not been realized has no GdkWindow yet, and counts as "sem_janela" like a
  // missing one.
  GdkWindow* w = j ? gtk_widget_get_window(GTK_WIDGET(j)) : nullptr;
  if (w == nullptr) return "sem_janela";
  const GdkWindowState s = gdk_window_get_state(w);
  // Tested before maximized because both bits can be set at once: a maximized window that is then
  // minimized reports "minimizada".
  if (s & GDK_WINDOW_STATE_ICONIFIED) return "minimizada";
  if (s & GDK_WINDOW_STATE_MAXIMIZED) return "maximizada";
  return "normal";
}

casca::ComandoPermitido para_main() {
  casca::ComandoPermitido c;
  c.janelas.emplace_back("main");
  return c;
}

casca::Contexto contexto(const char* pagina) {
  casca::Contexto c;
  c.configuracao.nome_do_produto = "casca teste";
  c.configuracao.identificador = "org.casca.teste";
  casca::Janela j;
  // janela_principal and the "map" hook recognize the window by exactly this text; all three must
  // change together.
  j.titulo = "casca teste";
  j.largura = 1280;
  j.altura = 800;
  j.largura_minima = 1024;
  j.altura_minima = 560;
  j.centralizada = true;
  j.moldura = false;
  j.soltar_arquivos = false;
  // The two colours differ from each other and have three different channels each, so the FUNDO
  // line shows which one was applied and whether channels were swapped.
  j.cor_de_fundo = casca::Cor{200, 210, 220};
  j.cor_de_fundo_escura = casca::Cor{20, 30, 40};
  // Without an argument the field keeps its default page.
  if (pagina != nullptr) j.pagina = pagina;
  c.configuracao.janelas.push_back(j);
  c.configuracao.seguranca.politica =
      "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; font-src "
      "'self' data:";
  c.tabela_da_pagina = casca_teste::tabela();
  for (const char* nome : {"plugin:app|version", "plugin:dialog|open", "plugin:dialog|save",
                           "plugin:window|close", "plugin:window|internal_toggle_maximize",
                           "plugin:window|is_maximized", "plugin:window|minimize",
                           "plugin:window|start_dragging", "plugin:window|toggle_maximize"}) {
    c.autoridade.permitidos[nome].push_back(para_main());
  }
  // Records violations of the policy from the first moment of each document.
  c.scripts_globais = std::vector<std::string>{
      "window.__violacoes = []; document.addEventListener('securitypolicyviolation', "
      "(e) => window.__violacoes.push(e.violatedDirective + ' ' + e.blockedURI));"};
  return c;
}

// Carries a kept call through the gpointer of a GLib timer. The timer's callback owns it: it stays
// alive while the callback returns G_SOURCE_CONTINUE and is deleted just before G_SOURCE_REMOVE.
struct Pendente {
  std::shared_ptr<casca::Chamada> chamada;
};
// The call that waits for a line on standard input, or null when none does. Set by the "continuar"
// command, answered and cleared by the input watch in main.
std::shared_ptr<casca::Chamada> continuar;

// Null when there is no window, when it has no child, or when its child is not a web view.
WebKitWebView* vista_principal() {
  GtkWindow* j = janela_principal();
  GtkWidget* filho = j ? gtk_bin_get_child(GTK_BIN(j)) : nullptr;
  return filho != nullptr && WEBKIT_IS_WEB_VIEW(filho) ? WEBKIT_WEB_VIEW(filho) : nullptr;
}

// Right-clicks the view has asked a menu for, and how many "menu" has reported.
int menus_pedidos = 0, menus_relatados = 0;

// The open popup menu's items ("-" for a separator), closing it; "nenhum" when none is open.
std::string menu_aberto() {
  std::string itens;
  const glib::Lista todas(gtk_window_list_toplevels());
  for (GList* i = todas.get(); i != nullptr; i = i->next) {
    GtkWidget* filho = gtk_bin_get_child(GTK_BIN(i->data));
    // GTK shows a popup menu inside a toplevel of its own, with the GtkMenu as its child; this
    // test picks those out and passes over the main window.
    if (!gtk_widget_get_visible(GTK_WIDGET(i->data)) || filho == nullptr || !GTK_IS_MENU(filho)) {
      continue;
    }
    const glib::Lista entradas(gtk_container_get_children(GTK_CONTAINER(filho)));
    for (GList* e = entradas.get(); e != nullptr; e = e->next) {
      if (!gtk_widget_get_visible(GTK_WIDGET(e->data))) continue;
      // The bar goes before every item but the first: Copy, a separator and Paste give
      // "Copy|-|Paste".
      if (!itens.empty()) itens += "|";
      const char* rotulo = GTK_IS_SEPARATOR_MENU_ITEM(e->data)
                               ? "-"
                               : gtk_menu_item_get_label(GTK_MENU_ITEM(e->data));
      itens += rotulo != nullptr ? rotulo : "?";
    }
    // Closed only after its labels have been read, so that the next "menu" does not report it
    // again.
    gtk_menu_shell_deactivate(GTK_MENU_SHELL(filho));
  }
  return itens.empty() ? "nenhum" : itens;
}

// When the view was put into its window: the shell starts waiting for the page from there.
gint64 vista_criada = 0;

// Answers the page's commands, returning false for a name it does not know. Branches that reply
// later move c into a shared_ptr, because the call must outlive this function; nothing reads c or
// cmd after such a move.
bool manipular(casca::Chamada& c) {
  const std::string& cmd = c.comando();
  // Comes before every command, so a message with a string over the limit set in main is refused
  // whatever its name, with the count: one such string gives {"cortados":1}.
  if (c.textos_cortados() > 0) {
    c.recusar(R"({"cortados":)" + std::to_string(c.textos_cortados()) + "}");
  } else if (cmd == "relatar") {
    linha("PAGINA " + c.argumentos().value("texto", std::string()));
    c.responder("null");
  } else if (cmd == "eco") {
    c.responder(c.argumentos().dump());
  } else if (cmd == "tamanho") {
    c.responder(std::to_string(c.argumentos().value("t", std::string()).size()));
  } else if (cmd == "ordem") {
    // The keys are out of alphabetical order on purpose of the check: a reply parsed into a sorted
    // map and written again on its way would arrive changed.
    c.responder(R"({"z":1,"a":[true,null,2.5],"m":{"y":"\u00e7","b":-1}})");
  } else if (cmd == "falha") {
    c.recusar(R"({"erro":"vazio"})");
  } else if (cmd == "tarde") {
    // The reply is sent about 50 ms after this function has returned, and from a thread other than
    // the main one.
    auto movida = std::make_shared<casca::Chamada>(std::move(c));
    std::thread([movida] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      movida->responder("42");
    }).detach();
  } else if (cmd == "medir") {
    GtkWindow* j = janela_principal();
    GdkWindow* w = gtk_widget_get_window(GTK_WIDGET(j));
    GdkRectangle quadro;
    // The frame extents take in the window manager's borders, while the width and height printed
    // below are the GdkWindow's own; the two can be compared to see whether a frame was added.
    gdk_window_get_frame_extents(w, &quadro);
    int x = 0, y = 0;
    gdk_window_get_root_origin(w, &x, &y);
    // The XID exists only under the X11 backend of GDK, so this command needs an X display.
    linha("JANELA xid=" + std::to_string(gdk_x11_window_get_xid(w)) +
          " largura=" + std::to_string(gdk_window_get_width(w)) +
          " altura=" + std::to_string(gdk_window_get_height(w)) +
          " quadro=" + std::to_string(quadro.width) + "x" + std::to_string(quadro.height) +
          " decorada=" + std::to_string(gtk_window_get_decorated(j)) + " x=" + std::to_string(x) +
          " y=" + std::to_string(y));
    c.responder("null");
  } else if (cmd == "fundo") {
    GdkRGBA cor{};
    webkit_web_view_get_background_color(vista_principal(), &cor);
    // Channels run from 0 to 1. Adding 0.5 rounds to the nearest integer; plain truncation could
    // turn a 200 stored as 199.9999 into 199.
    linha("FUNDO " + std::to_string(static_cast<int>(cor.red * 255 + 0.5)) + "," +
          std::to_string(static_cast<int>(cor.green * 255 + 0.5)) + "," +
          std::to_string(static_cast<int>(cor.blue * 255 + 0.5)));
    c.responder("null");
  } else if (cmd == "menu") {
    // Once the view has asked for the menu of the test's right-click, the menu is up (or was
    // suppressed): it pops up within that same request.
    ++menus_relatados;
    auto pendente = new Pendente{std::make_shared<casca::Chamada>(std::move(c))};
    g_timeout_add(
        50,
        +[](gpointer d) -> gboolean {
          // The two counters pair each "menu" with one right-click: the third "menu" waits until
          // the view has made its third request, even if the command arrives first.
          if (menus_pedidos < menus_relatados) return G_SOURCE_CONTINUE;
          auto* p = static_cast<Pendente*>(d);
          linha("MENU " + menu_aberto());
          p->chamada->responder("null");
          delete p;
          return G_SOURCE_REMOVE;
        },
        pendente);
  } else if (cmd == "continuar") {
    linha("ESPERANDO");
    // Storing the call after printing loses no answer: the input watch runs on the main loop, so
    // it cannot read a line before this function returns.
    continuar = std::make_shared<casca::Chamada>(std::move(c));
  } else if (cmd == "esperar") {
    // Polls every 50 ms because window managers change the state asynchronously. There is no time
    // limit here: the page gets its answer only once the state matches.
    auto pendente = new Pendente{std::make_shared<casca::Chamada>(std::move(c))};
    g_timeout_add(
        50,
        +[](gpointer d) -> gboolean {
          auto* p = static_cast<Pendente*>(d);
          const std::string quer = p->chamada->argumentos().value("estado", std::string());
          if (estado_da_janela() != quer) return G_SOURCE_CONTINUE;
          linha("ESTADO " + quer);
          p->chamada->responder("null");
          delete p;
          return G_SOURCE_REMOVE;
        },
        pendente);
  } else {
    return false;
  }
  return true;
}

// Adds emission hooks, which see a signal on every instance of the type. A hook that returns TRUE
// stays installed; FALSE removes it.
void instalar_ganchos(bool relatar_mapa) {
  g_signal_add_emission_hook(
      g_signal_lookup("parent-set", GTK_TYPE_WIDGET), 0,
      +[](GSignalInvocationHint*, guint, const GValue* valores, gpointer) -> gboolean {
        // "parent-set" is also emitted when a widget leaves its parent, so the zero test keeps the
        // first time alone.
        if (WEBKIT_IS_WEB_VIEW(g_value_get_object(&valores[0])) && vista_criada == 0) {
          vista_criada = g_get_monotonic_time();
        }
        return TRUE;
      },
      nullptr, nullptr);
  if (relatar_mapa) {
    g_signal_add_emission_hook(
        g_signal_lookup("map", GTK_TYPE_WIDGET), 0,
        +[](GSignalInvocationHint*, guint, const GValue* valores, gpointer) -> gboolean {
          auto* w = static_cast<GtkWidget*>(g_value_get_object(&valores[0]));
          if (!GTK_IS_WINDOW(w) || gtk_window_get_title(GTK_WINDOW(w)) == nullptr ||
              g_strcmp0(gtk_window_get_title(GTK_WINDOW(w)), "casca teste") != 0) {
            return TRUE;
          }
          auto* v = WEBKIT_WEB_VIEW(gtk_bin_get_child(GTK_BIN(w)));
          // The monotonic clock counts microseconds, so 250000 between the two readings prints as
          // ms=250.
          linha("MOSTRADA carregando=" + std::to_string(webkit_web_view_is_loading(v)) +
                " ms=" + std::to_string((g_get_monotonic_time() - vista_criada) / 1000));
          return FALSE;  // the first time only
        },
        nullptr, nullptr);
  }
  g_signal_add_emission_hook(
      g_signal_lookup("context-menu", WEBKIT_TYPE_WEB_VIEW), 0,
      +[](GSignalInvocationHint*, guint, const GValue*, gpointer) -> gboolean {
        ++menus_pedidos;
        return TRUE;
      },
      nullptr, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  // Hooks see every widget: the view's context-menu requests, and with a page of its own the
  // main window's first map.
  // Without a display the shell's build reports it below.
  if (gtk_init_check(&argc, &argv)) {
    // The view's class made once, so that its signals exist for the hooks.
    const glib::Dono<void, g_type_class_unref> classe(g_type_class_ref(WEBKIT_TYPE_WEB_VIEW));
    // gtk_init_check has already taken GTK's own options out of argv, so what is left at index 1
    // is the page.
    instalar_ganchos(argc > 1);
  }
  GIOChannel* entrada = g_io_channel_unix_new(0);
  // G_IO_HUP wakes the watch when the other end closes, so that it can be removed.
  g_io_add_watch(
      entrada, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP),
      +[](GIOChannel* canal, GIOCondition, gpointer) -> gboolean {
        gchar* texto = nullptr;
        const auto estado = g_io_channel_read_line(canal, &texto, nullptr, nullptr, nullptr);
        const glib::Texto linha_lida(texto);
        // End of input or an error ends the watch; a call kept in continuar after that gets no
        // answer from here.
        if (estado != G_IO_STATUS_NORMAL) return G_SOURCE_REMOVE;
        // A line that arrives while no call waits is read and dropped. The reset keeps a later
        // line from answering the same call twice.
        if (continuar) {
          continuar->responder("null");
          continuar.reset();
        }
        return G_SOURCE_CONTINUE;
      },
      nullptr);
  casca::Construtor construtor;
  construtor.plugin(casca::plugin_de_dialogo()).manipulador(manipular).origem("mk", "app");
  construtor.idiomas({"pt-BR"});
  construtor.maior_texto(1000);
  auto construida = std::move(construtor).construir(contexto(argc > 1 ? argv[1] : nullptr));
  // The build yields either an error text or the application; the error goes to standard error,
  // leaving standard output to the reports.
  if (auto* erro = std::get_if<std::string>(&construida)) {
    std::fprintf(stderr, "casca teste: %s\n", erro->c_str());
    return 101;
  }
  std::get<casca::Aplicacao>(construida).executar();
}
