// The window and its web view: size and limits, no system frame (so resize edges and dragging
// of our own), the page loaded from our scheme, navigation to any other origin, reloads, history
// steps and dropped files refused, a context menu of editing items only, the window shown once
// its page is there; and the window commands the page may call.
#include <cmath>
#include <cstdio>
#include <vector>

#include "nucleo.hpp"

namespace casca {
namespace {

constexpr int borda = 6;      // width of the resize edges, in pixels
constexpr double limiar = 4;  // pointer travel that turns a press into a window move
// The longest the window waits for its page before it is shown all the same.
constexpr guint espera_maxima_ms = 2000;

bool e_nossa(const Aplicacao::Nucleo& n, const char* uri) {
  if (uri == nullptr) return false;
  const std::string_view u(uri);
  if (u == "about:blank" || u == "about:srcdoc") return true;
  const std::string base = n.esquema + "://" + n.host;
  return u.substr(0, base.size()) == base && (u.size() == base.size() || u[base.size()] == '/' ||
                                              u[base.size()] == '?' || u[base.size()] == '#');
}

gboolean ao_decidir(WebKitWebView*, WebKitPolicyDecision* decisao, WebKitPolicyDecisionType tipo,
                    gpointer dados) {
  const auto& n = *static_cast<const Aplicacao::Nucleo*>(dados);
  if (tipo == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
  WebKitNavigationAction* acao = webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decisao));
  WebKitURIRequest* pedido = webkit_navigation_action_get_request(acao);
  // A reload or a step through history would throw away what the page shows.
  const WebKitNavigationType navegacao = webkit_navigation_action_get_navigation_type(acao);
  if (tipo == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION ||
      navegacao == WEBKIT_NAVIGATION_TYPE_RELOAD ||
      navegacao == WEBKIT_NAVIGATION_TYPE_BACK_FORWARD ||
      !e_nossa(n, webkit_uri_request_get_uri(pedido))) {
    webkit_policy_decision_ignore(decisao);
    return TRUE;
  }
  return FALSE;
}

bool e_de_edicao(WebKitContextMenuAction acao) {
  return acao == WEBKIT_CONTEXT_MENU_ACTION_CUT || acao == WEBKIT_CONTEXT_MENU_ACTION_COPY ||
         acao == WEBKIT_CONTEXT_MENU_ACTION_PASTE || acao == WEBKIT_CONTEXT_MENU_ACTION_SELECT_ALL;
}

// Keeps the editing items of the web view's menu (with the separators between them) and drops
// the rest: navigation, reload, links, images, spelling, input methods. No item left: no menu.
gboolean ao_abrir_menu(WebKitWebView*, WebKitContextMenu* menu, GdkEvent*, WebKitHitTestResult*,
                       gpointer) {
  std::vector<WebKitContextMenuItem*> fora;
  WebKitContextMenuItem* separador_pendente = nullptr;
  bool algum = false;
  for (GList* i = webkit_context_menu_get_items(menu); i != nullptr; i = i->next) {
    auto* item = static_cast<WebKitContextMenuItem*>(i->data);
    if (webkit_context_menu_item_is_separator(item)) {
      // Kept only between two kept items, once.
      if (!algum || separador_pendente != nullptr) {
        fora.push_back(item);
      } else {
        separador_pendente = item;
      }
    } else if (e_de_edicao(webkit_context_menu_item_get_stock_action(item))) {
      algum = true;
      separador_pendente = nullptr;
    } else {
      fora.push_back(item);
    }
  }
  if (separador_pendente != nullptr) fora.push_back(separador_pendente);
  for (WebKitContextMenuItem* item : fora) webkit_context_menu_remove(menu, item);
  return webkit_context_menu_get_n_items(menu) == 0 ? TRUE : FALSE;
}

// Whether GTK is drawing with a dark theme, by the same signs the web view reads for the page's
// prefers-color-scheme: the dark preference, a theme named "-dark", or GTK_THEME with ":dark".
bool tema_escuro(GtkWidget* janela) {
  gboolean prefere = FALSE;
  gchar* nome = nullptr;
  g_object_get(gtk_widget_get_settings(janela), "gtk-application-prefer-dark-theme", &prefere,
               "gtk-theme-name", &nome, nullptr);
  const glib::Texto tema(nome);
  if (prefere) return true;
  if (tema && g_str_has_suffix(tema.get(), "-dark")) return true;
  const char* variavel = g_getenv("GTK_THEME");
  return variavel != nullptr && g_str_has_suffix(variavel, ":dark");
}

void mostrar(Aplicacao::Nucleo& n) {
  if (n.janela == nullptr || !n.aguardando_pagina) return;
  n.aguardando_pagina = false;
  gtk_widget_show(n.janela);
  if (n.focar_ao_mostrar) gtk_widget_grab_focus(GTK_WIDGET(n.vista));
}

// The resize edge under a point of the window, if any.
bool borda_em(GtkWidget* janela, double x, double y, GdkWindowEdge& aresta) {
  const int w = gtk_widget_get_allocated_width(janela);
  const int h = gtk_widget_get_allocated_height(janela);
  const bool esq = x < borda, dir = x >= w - borda, cima = y < borda, baixo = y >= h - borda;
  if (cima && esq)
    aresta = GDK_WINDOW_EDGE_NORTH_WEST;
  else if (cima && dir)
    aresta = GDK_WINDOW_EDGE_NORTH_EAST;
  else if (baixo && esq)
    aresta = GDK_WINDOW_EDGE_SOUTH_WEST;
  else if (baixo && dir)
    aresta = GDK_WINDOW_EDGE_SOUTH_EAST;
  else if (cima)
    aresta = GDK_WINDOW_EDGE_NORTH;
  else if (baixo)
    aresta = GDK_WINDOW_EDGE_SOUTH;
  else if (esq)
    aresta = GDK_WINDOW_EDGE_WEST;
  else if (dir)
    aresta = GDK_WINDOW_EDGE_EAST;
  else
    return false;
  return true;
}

const char* cursor_da_aresta(GdkWindowEdge a) {
  switch (a) {
    case GDK_WINDOW_EDGE_NORTH_WEST:
      return "nw-resize";
    case GDK_WINDOW_EDGE_NORTH_EAST:
      return "ne-resize";
    case GDK_WINDOW_EDGE_SOUTH_WEST:
      return "sw-resize";
    case GDK_WINDOW_EDGE_SOUTH_EAST:
      return "se-resize";
    case GDK_WINDOW_EDGE_NORTH:
      return "n-resize";
    case GDK_WINDOW_EDGE_SOUTH:
      return "s-resize";
    case GDK_WINDOW_EDGE_WEST:
      return "w-resize";
    default:
      return "e-resize";
  }
}

bool pode_redimensionar(GtkWidget* janela) {
  GdkWindow* w = gtk_widget_get_window(janela);
  return gtk_window_get_resizable(GTK_WINDOW(janela)) && w != nullptr &&
         (gdk_window_get_state(w) & (GDK_WINDOW_STATE_MAXIMIZED | GDK_WINDOW_STATE_FULLSCREEN)) ==
             0;
}

gboolean ao_pressionar(GtkWidget*, GdkEventButton* e, gpointer dados) {
  auto& n = *static_cast<Aplicacao::Nucleo*>(dados);
  n.arrasto_pendente = false;
  if (e->type == GDK_BUTTON_PRESS && e->button == GDK_BUTTON_PRIMARY &&
      pode_redimensionar(n.janela)) {
    // The view fills the window, so its coordinates are the window's.
    GdkWindowEdge aresta;
    if (borda_em(n.janela, e->x, e->y, aresta)) {
      gtk_window_begin_resize_drag(GTK_WINDOW(n.janela), aresta, static_cast<gint>(e->button),
                                   static_cast<gint>(e->x_root), static_cast<gint>(e->y_root),
                                   e->time);
      return TRUE;
    }
  }
  n.ultimo_clique.reset(gdk_event_copy(reinterpret_cast<GdkEvent*>(e)));
  n.sem_dica = true;
  return FALSE;
}

// No tooltip from a press until the pointer moves again, as with the toolkit's own buttons.
gboolean ao_pedir_dica(GtkWidget* vista, gint, gint, gboolean teclado, GtkTooltip*,
                       gpointer dados) {
  if (teclado || !static_cast<const Aplicacao::Nucleo*>(dados)->sem_dica) return FALSE;
  g_signal_stop_emission_by_name(vista, "query-tooltip");
  return FALSE;
}

gboolean ao_soltar(GtkWidget*, GdkEventButton*, gpointer dados) {
  static_cast<Aplicacao::Nucleo*>(dados)->arrasto_pendente = false;
  return FALSE;
}

gboolean ao_mover(GtkWidget* vista, GdkEventMotion* e, gpointer dados) {
  auto& n = *static_cast<Aplicacao::Nucleo*>(dados);
  if (n.sem_dica && n.ultimo_clique != nullptr) {
    const auto& c = n.ultimo_clique->button;
    n.sem_dica = e->x_root == c.x_root && e->y_root == c.y_root;
  }
  if (n.arrasto_pendente && n.ultimo_clique != nullptr && (e->state & GDK_BUTTON1_MASK) != 0) {
    const auto& c = n.ultimo_clique->button;
    if (std::hypot(e->x_root - c.x_root, e->y_root - c.y_root) >= limiar) {
      n.arrasto_pendente = false;
      gtk_window_begin_move_drag(GTK_WINDOW(n.janela), static_cast<gint>(c.button),
                                 static_cast<gint>(c.x_root), static_cast<gint>(c.y_root), c.time);
      return TRUE;
    }
    return FALSE;
  }
  GdkWindowEdge aresta;
  if ((e->state & GDK_BUTTON1_MASK) == 0 && pode_redimensionar(n.janela) &&
      borda_em(n.janela, e->x, e->y, aresta)) {
    GdkWindow* w = gtk_widget_get_window(vista);
    const glib::Objeto<GdkCursor> cursor(
        gdk_cursor_new_from_name(gdk_window_get_display(w), cursor_da_aresta(aresta)));
    gdk_window_set_cursor(w, cursor.get());
    return TRUE;  // the page keeps its hover state; the edge is ours
  }
  return FALSE;
}

void sem_soltar_arquivos(GtkWidget* vista, gpointer) { gtk_drag_dest_unset(vista); }

// The window the call names ({label}), which must be ours.
bool janela_certa(const Aplicacao::Nucleo& n, const Chamada& c) {
  auto it = c.argumentos().find("label");
  if (it == c.argumentos().end() || it->is_null()) return true;
  if (it->is_string() && it->get_ref<const std::string&>() == n.rotulo) return true;
  c.recusar_texto("window not found");
  return false;
}

void alternar_maximizada(GtkWidget* janela) {
  if (gtk_window_is_maximized(GTK_WINDOW(janela))) {
    gtk_window_unmaximize(GTK_WINDOW(janela));
  } else {
    gtk_window_maximize(GTK_WINDOW(janela));
  }
}

}  // namespace

bool pagina_nossa(const Aplicacao::Nucleo& n) {
  return n.vista != nullptr && e_nossa(n, webkit_web_view_get_uri(n.vista));
}

std::string criar_janela(Aplicacao::Nucleo& n, const Janela& j) {
  if (n.janela != nullptr) return "only one window is supported";
  glib::Objeto<WebKitSettings> ajustes(webkit_settings_new());
  // Software rendering: about 100 MB less for the web process, first paint no slower here.
  webkit_settings_set_hardware_acceleration_policy(ajustes.get(),
                                                   WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  webkit_settings_set_enable_javascript(ajustes.get(), !j.scripts_desligados);
  webkit_settings_set_enable_developer_extras(ajustes.get(),
                                              j.ferramentas_de_desenvolvedor.value_or(
#ifdef NDEBUG
                                                  false
#else
                                                  true
#endif
                                                  ));
  webkit_settings_set_enable_back_forward_navigation_gestures(ajustes.get(), FALSE);
  GtkWidget* vista =
      GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", n.contexto_web.get(),
                              "user-content-manager", n.conteudo.get(), "settings", ajustes.get(),
                              "is-controlled-by-automation", n.automacao ? TRUE : FALSE, nullptr));
  ajustes.reset();  // the view holds its own reference
  if (vista == nullptr) return "cannot create the web view";

  GtkWidget* janela = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  n.janela = janela;
  n.vista = WEBKIT_WEB_VIEW(vista);
  n.rotulo = j.rotulo;
  GtkWindow* w = GTK_WINDOW(janela);
  gtk_window_set_title(w, j.titulo.c_str());
  gtk_window_set_default_size(w, static_cast<int>(j.largura), static_cast<int>(j.altura));
  GdkGeometry g{};
  int dicas = 0;
  if (j.largura_minima || j.altura_minima) {
    g.min_width = static_cast<int>(j.largura_minima.value_or(0));
    g.min_height = static_cast<int>(j.altura_minima.value_or(0));
    dicas |= GDK_HINT_MIN_SIZE;
  }
  if (j.largura_maxima || j.altura_maxima) {
    g.max_width = static_cast<int>(j.largura_maxima.value_or(G_MAXSHORT));
    g.max_height = static_cast<int>(j.altura_maxima.value_or(G_MAXSHORT));
    dicas |= GDK_HINT_MAX_SIZE;
  }
  if (dicas != 0) gtk_window_set_geometry_hints(w, nullptr, &g, static_cast<GdkWindowHints>(dicas));
  if (j.centralizada) gtk_window_set_position(w, GTK_WIN_POS_CENTER);
  if (j.x && j.y) gtk_window_move(w, static_cast<int>(*j.x), static_cast<int>(*j.y));
  gtk_window_set_decorated(w, j.moldura);
  gtk_window_set_resizable(w, j.redimensionavel);
  gtk_window_set_deletable(w, j.fechavel);
  gtk_window_set_keep_above(w, j.sempre_acima);
  gtk_window_set_keep_below(w, j.sempre_abaixo);
  gtk_window_set_skip_taskbar_hint(w, j.fora_da_barra_de_tarefas);
  gtk_window_set_accept_focus(w, j.focavel);
  gtk_window_set_focus_on_map(w, j.focar);
  if (j.em_todas_as_areas) gtk_window_stick(w);
  if (j.maximizada) gtk_window_maximize(w);
  if (j.tela_cheia) gtk_window_fullscreen(w);
  if (const auto& icone = n.contexto.icone_da_janela;
      icone && icone->rgba.size() == 4ull * icone->largura * icone->altura && icone->largura > 0) {
    const glib::Bytes bytes(g_bytes_new(icone->rgba.data(), icone->rgba.size()));
    const glib::Objeto<GdkPixbuf> imagem(gdk_pixbuf_new_from_bytes(
        bytes.get(), GDK_COLORSPACE_RGB, TRUE, 8, static_cast<int>(icone->largura),
        static_cast<int>(icone->altura), static_cast<int>(icone->largura) * 4));
    const glib::Lista lista(g_list_append(nullptr, imagem.get()));
    gtk_window_set_icon_list(w, lista.get());
  }

  // Until the page paints, the view shows the page's background in the theme it will use.
  if (const auto& cor =
          tema_escuro(janela) && j.cor_de_fundo_escura ? j.cor_de_fundo_escura : j.cor_de_fundo) {
    const GdkRGBA fundo{cor->vermelho / 255.0, cor->verde / 255.0, cor->azul / 255.0, 1.0};
    webkit_web_view_set_background_color(n.vista, &fundo);
  }

  g_signal_connect(vista, "decide-policy", G_CALLBACK(ao_decidir), &n);
  g_signal_connect(vista, "context-menu", G_CALLBACK(ao_abrir_menu), nullptr);
  g_signal_connect(vista, "create",
                   G_CALLBACK(+[](WebKitWebView*, WebKitNavigationAction*, gpointer) -> GtkWidget* {
                     return nullptr;
                   }),
                   nullptr);
  g_signal_connect(vista, "button-press-event", G_CALLBACK(ao_pressionar), &n);
  g_signal_connect(vista, "button-release-event", G_CALLBACK(ao_soltar), &n);
  g_signal_connect(vista, "motion-notify-event", G_CALLBACK(ao_mover), &n);
  g_signal_connect(vista, "query-tooltip", G_CALLBACK(ao_pedir_dica), &n);
  if (n.colagens_pela_pagina) ligar_colagens(n);
  if (!j.soltar_arquivos) {
    // WebKit sets itself up as a drop target when realized; undo it after that.
    g_signal_connect_after(vista, "realize", G_CALLBACK(sem_soltar_arquivos), nullptr);
    gtk_drag_dest_unset(vista);
  }
  g_signal_connect_swapped(vista, "close", G_CALLBACK(gtk_widget_destroy), janela);
  g_signal_connect(janela, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer d) {
                     auto& nucleo = *static_cast<Aplicacao::Nucleo*>(d);
                     nucleo.janela = nullptr;
                     if (--nucleo.janelas_abertas == 0) gtk_main_quit();
                   }),
                   &n);
  if (n.medir_tempos) {
    g_signal_connect(janela, "map-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer) {
                       std::fprintf(stderr, "casca: window shown at %.6f\n",
                                    static_cast<double>(g_get_real_time()) / 1e6);
                       return FALSE;
                     }),
                     nullptr);
  }

  gtk_container_add(GTK_CONTAINER(janela), vista);
  gtk_widget_show(vista);
  ++n.janelas_abertas;
  const std::string endereco = n.esquema + "://" + n.host + "/" + j.pagina;
  webkit_web_view_load_uri(n.vista, endereco.c_str());
  if (j.visivel) {
    // A hidden view is not painted, so the window is shown as its page has loaded (the first
    // frame follows at once), or after a short wait whatever the page is doing.
    n.aguardando_pagina = true;
    n.focar_ao_mostrar = j.focar;
    g_signal_connect(vista, "load-changed",
                     G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent evento, gpointer d) {
                       if (evento == WEBKIT_LOAD_FINISHED) {
                         mostrar(*static_cast<Aplicacao::Nucleo*>(d));
                       }
                     }),
                     &n);
    g_timeout_add(
        espera_maxima_ms,
        +[](gpointer d) -> gboolean {
          mostrar(*static_cast<Aplicacao::Nucleo*>(d));
          return G_SOURCE_REMOVE;
        },
        &n);
  }
  return {};
}

void apresentar_janela(Aplicacao::Nucleo& n) {
  if (n.janela == nullptr) return;
  if (n.aguardando_pagina) mostrar(n);
  gtk_window_present(GTK_WINDOW(n.janela));  // shown, restored from the task bar and raised
}

Plugin plugin_de_janela(Aplicacao::Nucleo& nucleo) {
  return {"window", [&nucleo](std::string_view comando, Chamada& c, GtkWindow*) {
            auto& n = nucleo;
            if (comando != "minimize" && comando != "toggle_maximize" &&
                comando != "internal_toggle_maximize" && comando != "close" &&
                comando != "start_dragging") {
              return false;
            }
            if (!janela_certa(n, c)) return true;
            if (n.janela == nullptr) {
              c.recusar_texto("window not found");
              return true;
            }
            if (comando == "minimize") {
              gtk_window_iconify(GTK_WINDOW(n.janela));
            } else if (comando == "toggle_maximize") {
              alternar_maximizada(n.janela);
            } else if (comando == "internal_toggle_maximize") {
              // A double press on the title bar: only where the window may change size.
              if (gtk_window_get_resizable(GTK_WINDOW(n.janela))) alternar_maximizada(n.janela);
            } else if (comando == "close") {
              c.responder("null");
              gtk_window_close(GTK_WINDOW(n.janela));
              return true;
            } else {
              n.arrasto_pendente = true;
            }
            c.responder("null");
            return true;
          }};
}

}  // namespace casca
