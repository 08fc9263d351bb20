// The running shell's state, shared by the window, the scheme and the bridge. Lives until the
// process exits; touched only on the GTK main thread.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "casca/app.hpp"
#include "comum/gobjeto.hpp"

namespace casca {

// A paste the shell reads itself (colagem.cpp): the key press or middle click that asked for it,
// and the key and middle-button events that came after it, handed on in order once it has landed.
struct ColagemPendente {
  glib::Dono<GdkEvent, gdk_event_free> gatilho;
  std::vector<glib::Dono<GdkEvent, gdk_event_free>> retidos;
};

struct Aplicacao::Nucleo {
  Contexto contexto;
  std::string chave;
  std::vector<Plugin> plugins;
  std::shared_ptr<const Gerenciados> gerenciados;
  Manipulador manipulador;
  std::string esquema;
  std::string host;
  bool automacao = false;
  bool medir_tempos = false;
  std::size_t maior_texto = 0;
  bool colagens_pela_pagina = false;

  // The single-instance registration; `remota` when another process already holds the name.
  glib::Objeto<GApplication> instancia;
  bool remota = false;

  glib::Objeto<WebKitWebContext> contexto_web;
  glib::Objeto<WebKitUserContentManager> conteudo;

  // The window "main" and its view (owned by GTK once shown).
  GtkWidget* janela = nullptr;
  WebKitWebView* vista = nullptr;
  std::string rotulo;
  int janelas_abertas = 0;
  // The window waits for its page before it is shown; these say whether it still does.
  bool aguardando_pagina = false;
  bool focar_ao_mostrar = false;

  // Dragging: the last button press on the view, and whether the page asked to move.
  glib::Dono<GdkEvent, gdk_event_free> ultimo_clique;
  bool arrasto_pendente = false;
  // Set by a press, cleared when the pointer next moves: the web view works out a tooltip from
  // where the pointer stood, and one worked out just before a press may reach the window after
  // it, over whatever the press opened, while the page changed beneath a pointer kept still.
  bool sem_dica = false;

  // The paste being read, if any, and its text while the page may fetch it, under a random name.
  std::optional<ColagemPendente> colagem;
  glib::Bytes texto_colado;
  std::string nome_da_colagem;
};

// Whether the view shows the page the shell serves (not another address).
[[nodiscard]] bool pagina_nossa(const Aplicacao::Nucleo& nucleo);

// Builds the window and web view of `janela`; the error text when it cannot.
[[nodiscard]] std::string criar_janela(Aplicacao::Nucleo& nucleo, const Janela& janela);

// Shows the window "main" if it still waits for its page (or was hidden) and raises it.
void apresentar_janela(Aplicacao::Nucleo& nucleo);

// The shell's own window commands (minimize, toggle_maximize, close, start_dragging,
// internal_toggle_maximize) for the window of `nucleo`.
[[nodiscard]] Plugin plugin_de_janela(Aplicacao::Nucleo& nucleo);

// Pastes by key or middle click read by the shell and offered to the page (colagem.cpp): the
// shell takes the display's events before the toolkit routes them. Called once the view exists.
void ligar_colagens(Aplicacao::Nucleo& nucleo);

// The text of the paste being offered to the page, if `caminho` is the address it was given:
// handed over once.
[[nodiscard]] glib::Bytes tomar_colagem(Aplicacao::Nucleo& nucleo, std::string_view caminho);

// The bridge's handler of one posted message.
void ligar_ponte(Aplicacao::Nucleo& nucleo);

// The custom scheme serving the compiled-in page files.
void registrar_esquema(Aplicacao::Nucleo& nucleo);

}  // namespace casca
