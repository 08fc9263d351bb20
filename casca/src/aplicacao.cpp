// Builder, application and window loop of the shell.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "casca/ponte.hpp"
#include "nucleo.hpp"
#include "parar.hpp"

namespace casca {

Construtor::Construtor() : chave_(nova_chave()) {}

Construtor& Construtor::plugin(Plugin plugin) {
  plugins_.push_back(std::move(plugin));
  return *this;
}

Construtor& Construtor::manipulador(Manipulador manipulador) {
  manipulador_ = std::move(manipulador);
  return *this;
}

Construtor& Construtor::origem(std::string esquema, std::string host) {
  esquema_ = std::move(esquema);
  host_ = std::move(host);
  return *this;
}

Construtor& Construtor::automacao(bool ligada) {
  automacao_ = ligada;
  return *this;
}

Construtor& Construtor::idiomas(std::vector<std::string> idiomas) {
  idiomas_ = std::move(idiomas);
  return *this;
}

Construtor& Construtor::instancia_unica(std::string nome) {
  instancia_unica_ = std::move(nome);
  return *this;
}

Construtor& Construtor::maior_texto(std::size_t bytes) {
  maior_texto_ = bytes;
  return *this;
}

Construtor& Construtor::colagens_pela_pagina(bool ligadas) {
  colagens_pela_pagina_ = ligadas;
  return *this;
}

namespace {

std::string pasta_do_usuario(const char* base, const std::string& identificador) {
  const glib::Texto caminho(g_build_filename(base, identificador.c_str(), nullptr));
  return caminho.get();
}

void ao_iniciar_automacao(WebKitWebContext*, WebKitAutomationSession* sessao, gpointer dados) {
  auto* nucleo = static_cast<Aplicacao::Nucleo*>(dados);
  const glib::Dono<WebKitApplicationInfo, webkit_application_info_unref> info(
      webkit_application_info_new());
  const Configuracao& c = nucleo->contexto.configuracao;
  webkit_application_info_set_name(info.get(), c.nome_do_produto.value_or(c.identificador).c_str());
  const Versao& v = nucleo->contexto.pacote.versao;
  webkit_application_info_set_version(info.get(), static_cast<guint64>(v.major),
                                      static_cast<guint64>(v.minor), static_cast<guint64>(v.patch));
  webkit_automation_session_set_application_info(sessao, info.get());
  g_signal_connect(sessao, "create-web-view",
                   G_CALLBACK(+[](WebKitAutomationSession*, gpointer d) -> WebKitWebView* {
                     return static_cast<Aplicacao::Nucleo*>(d)->vista;
                   }),
                   nucleo);
}

// Claims `nome` on the session bus. The first holder stays the one instance and is asked to
// present its window by every later launch; without a bus (or when the claim fails) each launch
// runs on its own.
void registrar_instancia(Aplicacao::Nucleo& nucleo, const std::string& nome) {
  if (!g_application_id_is_valid(nome.c_str())) {
    std::fprintf(stderr, "casca: not an application identifier: %s\n", nome.c_str());
    return;
  }
  // GtkApplication carries the launch's startup id to the first instance, so the window
  // manager lets it take the focus.
  nucleo.instancia.reset(
      G_APPLICATION(gtk_application_new(nome.c_str(), G_APPLICATION_DEFAULT_FLAGS)));
  GError* e = nullptr;
  if (!g_application_register(nucleo.instancia.get(), nullptr, &e)) {
    const glib::Erro erro(e);
    std::fprintf(stderr, "casca: running without the single-instance check: %s\n", erro->message);
    nucleo.instancia.reset();
    return;
  }
  nucleo.remota = g_application_get_is_remote(nucleo.instancia.get());
  if (!nucleo.remota) {
    g_signal_connect(nucleo.instancia.get(), "activate", G_CALLBACK(+[](GApplication*, gpointer d) {
                       apresentar_janela(*static_cast<Aplicacao::Nucleo*>(d));
                     }),
                     &nucleo);
  }
}

// What the web and network processes may hold before they give memory back, checked every 10 s.
// The page at rest stays under the first mark (56 MB); the results of many checks push it past,
// and WebKit drops its caches there and collects garbage past the second (80 MB). No process
// is ever killed for its size: that would lose what the page shows.
WebKitMemoryPressureSettings* ajustes_de_memoria() {
  WebKitMemoryPressureSettings* a = webkit_memory_pressure_settings_new();
  webkit_memory_pressure_settings_set_memory_limit(a, 160);  // MB
  webkit_memory_pressure_settings_set_conservative_threshold(a, 0.35);
  webkit_memory_pressure_settings_set_strict_threshold(a, 0.5);
  webkit_memory_pressure_settings_set_kill_threshold(a, 0);
  webkit_memory_pressure_settings_set_poll_interval(a, 10);
  return a;
}

}  // namespace

std::variant<Aplicacao, std::string> Construtor::construir(Contexto contexto) && {
  if (!gtk_init_check(nullptr, nullptr)) {
    const char* tela = g_getenv("DISPLAY");
    return std::string("cannot open display: ") + (tela != nullptr ? tela : "(unset)");
  }
  auto nucleo = std::make_shared<Aplicacao::Nucleo>();
  if (!instancia_unica_.empty()) {
    registrar_instancia(*nucleo, instancia_unica_);
    // Another launch holds the window: nothing else is built here.
    if (nucleo->remota) return Aplicacao(std::move(nucleo));
  }
  nucleo->contexto = std::move(contexto);
  nucleo->chave = std::move(chave_);
  nucleo->plugins = std::move(plugins_);
  nucleo->gerenciados = std::move(gerenciados_);
  nucleo->manipulador = std::move(manipulador_);
  nucleo->esquema = std::move(esquema_);
  nucleo->host = std::move(host_);
  nucleo->automacao = automacao_;
  nucleo->maior_texto = maior_texto_;
  nucleo->colagens_pela_pagina = colagens_pela_pagina_;
  nucleo->medir_tempos = g_getenv("CASCA_TEMPOS") != nullptr;
  nucleo->plugins.push_back(plugin_de_janela(*nucleo));

  const std::string& id = nucleo->contexto.configuracao.identificador;
  if (!id.empty()) g_set_prgname(id.c_str());
  const std::string dados = pasta_do_usuario(g_get_user_data_dir(), id);
  const std::string cache = pasta_do_usuario(g_get_user_cache_dir(), id);
  // One local page needs little of WebKit's caches: its processes give memory back early.
  const glib::Dono<WebKitMemoryPressureSettings, webkit_memory_pressure_settings_free> pressao(
      ajustes_de_memoria());
  webkit_website_data_manager_set_memory_pressure_settings(pressao.get());
  const glib::Objeto<WebKitWebsiteDataManager> gerente(WEBKIT_WEBSITE_DATA_MANAGER(
      g_object_new(WEBKIT_TYPE_WEBSITE_DATA_MANAGER, "base-data-directory", dados.c_str(),
                   "base-cache-directory", cache.c_str(), nullptr)));
  nucleo->contexto_web.reset(WEBKIT_WEB_CONTEXT(
      g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "website-data-manager", gerente.get(),
                   "memory-pressure-settings", pressao.get(), nullptr)));
  // A single page served from memory: no page cache, the smallest memory cache.
  webkit_web_context_set_cache_model(nucleo->contexto_web.get(),
                                     WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  if (!idiomas_.empty()) {
    std::vector<const gchar*> lista;
    for (const std::string& i : idiomas_) lista.push_back(i.c_str());
    lista.push_back(nullptr);
    webkit_web_context_set_preferred_languages(nucleo->contexto_web.get(), lista.data());
  }
  if (nucleo->automacao) {
    webkit_web_context_set_automation_allowed(nucleo->contexto_web.get(), TRUE);
    g_signal_connect(nucleo->contexto_web.get(), "automation-started",
                     G_CALLBACK(ao_iniciar_automacao), nucleo.get());
  }
  registrar_esquema(*nucleo);
  nucleo->conteudo.reset(webkit_user_content_manager_new());
  ligar_ponte(*nucleo);
  return Aplicacao(std::move(nucleo));
}

void Aplicacao::executar() {
  if (nucleo_->remota) {
    // The running instance presents its window; this launch only has to say so.
    g_application_activate(nucleo_->instancia.get());
    if (GDBusConnection* bus = g_application_get_dbus_connection(nucleo_->instancia.get())) {
      g_dbus_connection_flush_sync(bus, nullptr, nullptr);
    }
    std::fflush(stdout);
    std::exit(0);
  }
  // The windows are created as the loop starts.
  g_idle_add_full(
      G_PRIORITY_HIGH_IDLE,
      +[](gpointer dados) -> gboolean {
        auto* nucleo = static_cast<Nucleo*>(dados);
        for (const Janela& j : nucleo->contexto.configuracao.janelas) {
          if (!j.criar_ao_iniciar) continue;
          if (std::string erro = criar_janela(*nucleo, j); !erro.empty()) {
            parar("Failed to setup app: " + erro);
          }
        }
        if (nucleo->janelas_abertas == 0) gtk_main_quit();
        return G_SOURCE_REMOVE;
      },
      nucleo_.get(), nullptr);
  gtk_main();
  std::fflush(stdout);
  std::exit(0);
}

}  // namespace casca
