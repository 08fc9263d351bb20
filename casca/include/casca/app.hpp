// The shell application: a builder that gathers plug-ins, managed state and the program's
// command handler, builds the application with a context (GTK is opened here), and runs the
// window loop. As the loop starts the shell creates each configured window with its web view,
// serves the page from the compiled-in files under its own scheme, and routes every call of
// the page: key and origin checked, then the access list, then "plugin:" calls to the
// plug-ins and all others to the handler.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include "casca/chamada.hpp"
#include "casca/contexto.hpp"

typedef struct _GtkWindow GtkWindow;

namespace casca {

// A group of shell commands ("plugin:<nome>|<command>").
struct Plugin {
  std::string nome;
  // Runs `comando` for the calling window; false when the plug-in has no such command.
  std::function<bool(std::string_view comando, Chamada& chamada, GtkWindow* janela)> executar;
};

// The native open and save dialogs: "plugin:dialog|open" and "plugin:dialog|save" with
// {options}; each replies the chosen path (a list for several), or null when cancelled.
[[nodiscard]] Plugin plugin_de_dialogo();

class Aplicacao;

class Construtor {
 public:
  // Draws the per-launch bridge key.
  Construtor();

  Construtor& plugin(Plugin plugin);
  // One record per type, handed read-only to every command (Chamada::estado<T>()).
  template <typename T>
  Construtor& gerenciar(T estado) {
    gerenciados_->guardar(std::move(estado));
    return *this;
  }
  Construtor& manipulador(Manipulador manipulador);
  // The custom scheme and host the page is served from: "<esquema>://<host>/".
  Construtor& origem(std::string esquema, std::string host);
  // Lets WebKitWebDriver drive the window (the --automation switch).
  Construtor& automacao(bool ligada);
  // The languages the page is told the user prefers (navigator.languages), best first, as
  // language tags. None given: the web view's own, from the process's locale.
  Construtor& idiomas(std::vector<std::string> idiomas);
  // One running instance per `nome` (an application identifier) on the user's session bus: a
  // later launch with the same name brings the running window to the front and exits with status
  // 0. Without a session bus every launch runs on its own. Empty: no such check.
  Construtor& instancia_unica(std::string nome);
  // The longest string, in bytes of UTF-8, that a call of the page may carry into a command: a
  // longer one is checked but not copied, and the call reaches the handler with it empty and
  // `textos_cortados()` counting it. Not set: no limit.
  Construtor& maior_texto(std::size_t bytes);
  // Pastes by Ctrl+V, Shift+Insert or a middle click are read by the shell, without holding the
  // page, and offered to the page first as events (casca/js/colagem.js); a paste the page does
  // not take goes to the web view as ever. Off: the web view reads every paste itself.
  Construtor& colagens_pela_pagina(bool ligadas);

  // Opens the display and prepares the application; the error text otherwise.
  [[nodiscard]] std::variant<Aplicacao, std::string> construir(Contexto contexto) &&;

 private:
  std::string chave_;
  std::vector<Plugin> plugins_;
  std::shared_ptr<Gerenciados> gerenciados_ = std::make_shared<Gerenciados>();
  Manipulador manipulador_;
  std::string esquema_ = "casca";
  std::string host_ = "app";
  bool automacao_ = false;
  std::vector<std::string> idiomas_;
  std::string instancia_unica_;
  std::size_t maior_texto_ = std::numeric_limits<std::size_t>::max();
  bool colagens_pela_pagina_ = false;
};

class Aplicacao {
 public:
  struct Nucleo;
  explicit Aplicacao(std::shared_ptr<Nucleo> nucleo) : nucleo_(std::move(nucleo)) {}

  // Creates the windows as the loop starts and runs it on the calling thread; the process exits
  // with status 0 when the last window has closed, or 101 when a window cannot be created. A
  // launch that found its instance already running only asks that one to come to the front,
  // and exits with status 0.
  [[noreturn]] void executar();

 private:
  std::shared_ptr<Nucleo> nucleo_;
};

}  // namespace casca
