// The program's shell configuration as data, and the context thread that builds it.
#include "contexto.hpp"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <pthread.h>

#include <array>
#include <cstring>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "motor/parar.hpp"
#include "motor/produto.hpp"

namespace app {

// The PNG of the window icon, compiled in at build time (empty when the build had none).
std::span<const std::uint8_t> icone_png();

namespace {

using std::string_view_literals::operator""sv;

// The shell's permission manifests: every command of a group gets an allow and a deny
// permission; the default set names the commands it allows. The query of the shell's own
// version is "versao_da_casca".
struct ManifestoDoShell {
  std::string_view nome;
  std::span<const std::string_view> comandos;
  std::span<const std::string_view> padrao;
};

// The app commands that "core:app:default" allows. `catalogo` passes them to `acrescentar` with
// `padrao` true, so they also join the default set, and the page receives them through
// "core:default".
constexpr std::array app_padrao{
    "bundle_type"sv,       "identifier"sv,      "name"sv,
    "register_listener"sv, "remove_listener"sv, "supports_multiple_windows"sv,
    "versao_da_casca"sv,   "version"sv};
// These get allow and deny permissions too but stay out of the default set. The page could call
// one only if `concessoes` named its permission.
constexpr std::array app_outros{"app_hide"sv,
                                "app_show"sv,
                                "default_window_icon"sv,
                                "fetch_data_store_identifiers"sv,
                                "remove_data_store"sv,
                                "set_activation_policy"sv,
                                "set_app_theme"sv,
                                "set_dock_visibility"sv};
// From here to `bandeja`, each group passes an empty second list to `catalogo`, so all of its
// commands belong to its default set. A name added to one of these lists is therefore granted to
// the page at once.
constexpr std::array evento{"emit"sv, "emit_to"sv, "listen"sv, "unlisten"sv};
constexpr std::array imagem{"from_bytes"sv, "from_path"sv, "new"sv, "rgba"sv, "size"sv};
constexpr std::array menu{"append"sv,
                          "create_default"sv,
                          "get"sv,
                          "insert"sv,
                          "is_checked"sv,
                          "is_enabled"sv,
                          "items"sv,
                          "new"sv,
                          "popup"sv,
                          "prepend"sv,
                          "remove"sv,
                          "remove_at"sv,
                          "set_accelerator"sv,
                          "set_as_app_menu"sv,
                          "set_as_help_menu_for_nsapp"sv,
                          "set_as_window_menu"sv,
                          "set_as_windows_menu_for_nsapp"sv,
                          "set_checked"sv,
                          "set_enabled"sv,
                          "set_icon"sv,
                          "set_text"sv,
                          "text"sv};
constexpr std::array caminho{"basename"sv, "dirname"sv,   "extname"sv, "is_absolute"sv,
                             "join"sv,     "normalize"sv, "resolve"sv, "resolve_directory"sv};
constexpr std::array recursos{"close"sv};
constexpr std::array bandeja{"get_by_id"sv,
                             "new"sv,
                             "remove_by_id"sv,
                             "set_icon"sv,
                             "set_icon_as_template"sv,
                             "set_icon_with_as_template"sv,
                             "set_menu"sv,
                             "set_show_menu_on_left_click"sv,
                             "set_temp_dir_path"sv,
                             "set_title"sv,
                             "set_tooltip"sv,
                             "set_visible"sv};
constexpr std::array webview_padrao{"get_all_webviews"sv, "internal_toggle_devtools"sv,
                                    "webview_position"sv, "webview_size"sv};
// Known to the catalogue but not granted: `concessoes` names no permission of this list, and the
// webview group's default set leaves them out.
constexpr std::array webview_outros{"clear_all_browsing_data"sv,
                                    "create_webview"sv,
                                    "create_webview_window"sv,
                                    "print"sv,
                                    "reparent"sv,
                                    "set_webview_auto_resize"sv,
                                    "set_webview_background_color"sv,
                                    "set_webview_focus"sv,
                                    "set_webview_position"sv,
                                    "set_webview_size"sv,
                                    "set_webview_zoom"sv,
                                    "webview_close"sv,
                                    "webview_hide"sv,
                                    "webview_show"sv};
// The window queries that only read, and internal_toggle_maximize.
constexpr std::array janela_padrao{"activity_name"sv,
                                   "available_monitors"sv,
                                   "current_monitor"sv,
                                   "cursor_position"sv,
                                   "get_all_windows"sv,
                                   "inner_position"sv,
                                   "inner_size"sv,
                                   "internal_toggle_maximize"sv,
                                   "is_always_on_top"sv,
                                   "is_closable"sv,
                                   "is_decorated"sv,
                                   "is_enabled"sv,
                                   "is_focused"sv,
                                   "is_fullscreen"sv,
                                   "is_maximizable"sv,
                                   "is_maximized"sv,
                                   "is_minimizable"sv,
                                   "is_minimized"sv,
                                   "is_resizable"sv,
                                   "is_visible"sv,
                                   "monitor_from_point"sv,
                                   "outer_position"sv,
                                   "outer_size"sv,
                                   "primary_monitor"sv,
                                   "scale_factor"sv,
                                   "scene_identifier"sv,
                                   "theme"sv,
                                   "title"sv};
// Commands that change a window or create one. Outside the default set, each needs its own line in
// `concessoes`; the page has four of them: close, minimize, start_dragging and toggle_maximize.
constexpr std::array janela_outros{"center"sv,
                                   "close"sv,
                                   "create"sv,
                                   "destroy"sv,
                                   "hide"sv,
                                   "maximize"sv,
                                   "minimize"sv,
                                   "request_user_attention"sv,
                                   "set_always_on_bottom"sv,
                                   "set_always_on_top"sv,
                                   "set_background_color"sv,
                                   "set_badge_count"sv,
                                   "set_badge_label"sv,
                                   "set_closable"sv,
                                   "set_content_protected"sv,
                                   "set_cursor_grab"sv,
                                   "set_cursor_icon"sv,
                                   "set_cursor_position"sv,
                                   "set_cursor_visible"sv,
                                   "set_decorations"sv,
                                   "set_effects"sv,
                                   "set_enabled"sv,
                                   "set_focus"sv,
                                   "set_focusable"sv,
                                   "set_fullscreen"sv,
                                   "set_icon"sv,
                                   "set_ignore_cursor_events"sv,
                                   "set_max_size"sv,
                                   "set_maximizable"sv,
                                   "set_min_size"sv,
                                   "set_minimizable"sv,
                                   "set_overlay_icon"sv,
                                   "set_position"sv,
                                   "set_progress_bar"sv,
                                   "set_resizable"sv,
                                   "set_shadow"sv,
                                   "set_simple_fullscreen"sv,
                                   "set_size"sv,
                                   "set_size_constraints"sv,
                                   "set_skip_taskbar"sv,
                                   "set_theme"sv,
                                   "set_title"sv,
                                   "set_title_bar_style"sv,
                                   "set_visible_on_all_workspaces"sv,
                                   "show"sv,
                                   "start_dragging"sv,
                                   "start_resize_dragging"sv,
                                   "toggle_maximize"sv,
                                   "unmaximize"sv,
                                   "unminimize"sv,
                                   "set_traffic_light_position"sv};
// These counts stop the build when a name is dropped or added by accident, for example 8 + 8 = 16
// app commands. They check only how many names there are, not their spelling, and must change
// together with the lists.
static_assert(app_padrao.size() + app_outros.size() == 16);
static_assert(menu.size() == 22 && bandeja.size() == 12 && caminho.size() == 8);
static_assert(webview_padrao.size() + webview_outros.size() == 18);
static_assert(janela_padrao.size() == 28 && janela_padrao.size() + janela_outros.size() == 79);

// The members of manifest "core"'s default set, in the shell's order.
constexpr std::array core_padrao{
    "core:path:default"sv,      "core:event:default"sv, "core:window:default"sv,
    "core:webview:default"sv,   "core:app:default"sv,   "core:image:default"sv,
    "core:resources:default"sv, "core:menu:default"sv,  "core:tray:default"sv};

// What the page of window "main" may call.
constexpr std::array concessoes{
    "core:default"sv,
    "core:window:allow-close"sv,
    "core:window:allow-minimize"sv,
    "core:window:allow-start-dragging"sv,
    "core:window:allow-toggle-maximize"sv,
    "dialog:allow-open"sv,
    "dialog:allow-save"sv,
};

// Permission names use hyphens where commands use underscores: "allow-" with "start_dragging"
// gives "allow-start-dragging". The prefix is copied as it is.
std::string identificador(std::string_view prefixo, std::string_view comando) {
  std::string id(prefixo);
  for (char c : comando) id += c == '_' ? '-' : c;
  return id;
}

// The way back from a hyphenated name without its prefix: "start-dragging" gives "start_dragging".
// A command that really contained a hyphen would not survive the round trip.
std::string comando_de(std::string_view id) {
  std::string c(id);
  for (char& ch : c) ch = ch == '-' ? '_' : ch;
  return c;
}

// Adds an allow and a deny permission for each command, and with `padrao` also lists the allow one
// in the default set. In that case `m.padrao` must already be filled, since it is dereferenced
// without a check.
void acrescentar(casca::Manifesto& m, std::span<const std::string_view> comandos, bool padrao) {
  for (std::string_view c : comandos) {
    // The first list of a permission holds the commands it allows, the second those it denies, so
    // the two entries mirror each other.
    m.permissoes[identificador("allow-", c)] = {{std::string(c)}, {}};
    m.permissoes[identificador("deny-", c)] = {{}, {std::string(c)}};
    if (padrao) m.padrao->membros.push_back(identificador("allow-", c));
  }
}

// A set called "default" that has no members yet; the callers fill it.
casca::ConjuntoDePermissoes conjunto_padrao() { return {"default", "", {}}; }

// Builds the permission catalogue keyed by manifest name. `autoridade` expands the page's grants
// against it, so a grant must find its manifest and permission here.
std::map<std::string, casca::Manifesto, std::less<>> catalogo() {
  std::map<std::string, casca::Manifesto, std::less<>> cat;
  {
    // Has no permissions of its own, only a default set made of other manifests' default sets.
    // Granting "core:default" therefore depends on the nine groups added below under the same
    // names.
    casca::Manifesto core;
    core.padrao = conjunto_padrao();
    for (std::string_view m : core_padrao) core.padrao->membros.emplace_back(m);
    cat.emplace("core", std::move(core));
  }
  // Joins a manifest's name to its two lists. The spans only point at the arrays above, which live
  // as long as the program, so nothing is copied until `acrescentar` builds its strings.
  struct Grupo {
    std::string_view nome;
    std::span<const std::string_view> padrao, outros;
  };
  const Grupo grupos[] = {
      {"core:app", app_padrao, app_outros},
      {"core:event", evento, {}},
      {"core:image", imagem, {}},
      {"core:menu", menu, {}},
      {"core:path", caminho, {}},
      {"core:resources", recursos, {}},
      {"core:tray", bandeja, {}},
      {"core:webview", webview_padrao, webview_outros},
      {"core:window", janela_padrao, janela_outros},
  };
  for (const Grupo& g : grupos) {
    casca::Manifesto m;
    // Has to come before `acrescentar`, which adds the default members to this set.
    m.padrao = conjunto_padrao();
    acrescentar(m, g.padrao, true);
    acrescentar(m, g.outros, false);
    cat.emplace(std::string(g.nome), std::move(m));
  }
  {
    // ask, confirm and message all stand for the one command "message".
    casca::Manifesto dialogo;
    for (std::string_view id : {"ask"sv, "confirm"sv, "message"sv, "open"sv, "save"sv}) {
      // So "allow-ask", "allow-confirm" and "allow-message" each allow the same command, and
      // denying one of them denies it for all three. "open" and "save" hold no hyphen and come
      // back unchanged.
      const std::string comando = id == "ask" || id == "confirm" ? "message" : comando_de(id);
      dialogo.permissoes[identificador("allow-", id)] = {{comando}, {}};
      dialogo.permissoes[identificador("deny-", id)] = {{}, {comando}};
    }
    // This set is not what the page gets: `concessoes` names "dialog:allow-open" and
    // "dialog:allow-save" one by one and leaves "message" out.
    dialogo.padrao =
        casca::ConjuntoDePermissoes{"default", "", {"allow-message", "allow-save", "allow-open"}};
    cat.emplace("dialog", std::move(dialogo));
  }
  return cat;
}

// Describes the program's single window as plain data.
casca::Janela janela_main() {
  casca::Janela j;
  // The same label that `autoridade` writes into every permitted command. Changing it in one place
  // only would leave the grants naming a window that does not exist.
  j.rotulo = "main";
  j.pagina = "index.html";
  j.titulo = std::string(motor::nome_do_produto);
  j.largura = 1280;
  j.altura = 800;
  j.largura_minima = 1024;
  j.altura_minima = 560;
  j.centralizada = true;
  // Without the system's frame, the window relies on the page's own controls, which is where the
  // close, minimize, start-dragging and toggle-maximize grants are needed.
  j.moldura = false;
  j.soltar_arquivos = false;
  // The page's background (--bg of ui/src/visual/estilo.css, light and dark), shown until the
  // page paints.
  j.cor_de_fundo = casca::Cor{248, 248, 250};
  // The dark counterpart of the colour above. Both must follow the stylesheet, or the window
  // changes colour when the page first paints.
  j.cor_de_fundo_escura = casca::Cor{10, 10, 15};
  return j;
}

// Gathers the build's constants and the window into the shell's configuration. The string views
// are copied into strings, so the result owns its texts.
casca::Configuracao configuracao() {
  casca::Configuracao c;
  c.nome_do_produto = std::string(motor::nome_do_produto);
  c.versao = std::string(motor::versao_do_produto);
  c.identificador = std::string(identificador_do_app);
  c.janelas.push_back(janela_main());
  c.seguranca.politica = std::string(politica_da_pagina);
  c.pasta_da_pagina = "ui/dist";
  c.icones = {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png", "icons/icon.ico"};
  return c;
}

// Turns the short list of grants into the table of commands the page may call: sets are expanded
// through the catalogue, and each resulting key is tied to local pages in window "main".
casca::Autoridade autoridade() {
  casca::Autoridade a;
  a.catalogo = catalogo();
  std::vector<std::string> ids(concessoes.begin(), concessoes.end());
  auto chaves = casca::resolver_concessoes(a.catalogo, ids);
  // No result means that a grant could not be resolved, such as a misspelt name in `concessoes`.
  // Throwing keeps the program from starting with part of its permissions; `corpo` catches it and
  // start-up sees `FalhaDoContexto`.
  if (!chaves) {
    throw std::runtime_error("the access catalogue does not hold every granted permission");
  }
  for (const std::string& chave : *chaves) {  // byte order: std::set inside
    casca::ComandoPermitido c;
    c.origem.tipo = casca::Origem::Tipo::local;
    c.janelas.emplace_back("main");
    // `[]` creates the key's list on first use, so each resolved key ends up with one entry.
    a.permitidos[chave].push_back(std::move(c));
  }
  return a;
}

}  // namespace

// Decodes the built-in PNG into tightly packed RGBA bytes. An empty, unreadable or unsupported
// image gives nullopt, which `montar_contexto` stores as it is, so a missing icon does not stop
// the program.
std::optional<casca::IconeDaJanela> carregar_icone_da_janela() {
  const std::span<const std::uint8_t> png = icone_png();
  if (png.empty()) return std::nullopt;
  GdkPixbufLoader* leitor = gdk_pixbuf_loader_new_with_type("png", nullptr);
  if (leitor == nullptr) return std::nullopt;
  std::optional<casca::IconeDaJanela> icone;
  // All the bytes go in with one write. Closing tells the loader that the data has ended and lets
  // it finish decoding, so the image is read only after both have succeeded.
  if (gdk_pixbuf_loader_write(leitor, png.data(), png.size(), nullptr) &&
      gdk_pixbuf_loader_close(leitor, nullptr)) {
    // This pixbuf belongs to the loader: it gets no unref here and must not be used once `leitor`
    // is released. The tests on depth and colour space matter because the copy below counts on one
    // byte per channel.
    if (GdkPixbuf* imagem = gdk_pixbuf_loader_get_pixbuf(leitor);
        imagem != nullptr && gdk_pixbuf_get_bits_per_sample(imagem) == 8 &&
        gdk_pixbuf_get_colorspace(imagem) == GDK_COLORSPACE_RGB) {
      // Returns a new pixbuf with four channels whether or not the image had alpha, and this one
      // is ours to release. FALSE means that no colour is turned transparent, so the three zeros
      // are not used.
      GdkPixbuf* rgba = gdk_pixbuf_add_alpha(imagem, FALSE, 0, 0, 0);
      const int w = gdk_pixbuf_get_width(rgba), h = gdk_pixbuf_get_height(rgba);
      // The distance in bytes between the starts of two rows, which may be more than width times
      // 4.
      const int passo = gdk_pixbuf_get_rowstride(rgba);
      const guint8* pixels = gdk_pixbuf_read_pixels(rgba);
      icone.emplace();
      icone->largura = static_cast<std::uint32_t>(w);
      icone->altura = static_cast<std::uint32_t>(h);
      // Four bytes for each pixel: 32 by 32 reserves 4096. The factors are widened first so that
      // the product is not computed in int.
      icone->rgba.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
      for (int y = 0; y < h; ++y) {
        // Copies row by row to leave padding out. With a width of 32 and a row stride of 160, row
        // 1 starts at byte 160 and only its first 128 bytes are taken.
        const guint8* linha = pixels + static_cast<std::ptrdiff_t>(y) * passo;
        icone->rgba.insert(icone->rgba.end(), linha, linha + static_cast<std::ptrdiff_t>(w) * 4);
      }
      g_object_unref(rgba);
    }
  } else {
    // A loader has to be closed before its last reference goes, even when the data was bad;
    // GdkPixbuf warns otherwise.
    gdk_pixbuf_loader_close(leitor, nullptr);
  }
  // Comes last because it also releases `imagem`. The pixels have been copied into `icone` by
  // then.
  g_object_unref(leitor);
  return icone;
}

// Puts the whole context together or throws; there is no half-built result. A bad version text and
// an unresolved grant are fatal, while a missing icon is not.
casca::Contexto montar_contexto(casca::TabelaDaPagina tabela) {
  casca::Contexto c;
  c.configuracao = configuracao();
  c.tabela_da_pagina = tabela;
  c.icone_da_janela = carregar_icone_da_janela();
  c.pacote.nome = std::string(motor::nome_do_produto);
  auto versao = casca::ler_versao(motor::versao_do_produto);
  // The version comes from the build, so a text that does not parse is a fault of the build and
  // not of the user. It ends start-up through the same path as a failed `autoridade`.
  if (auto* erro = std::get_if<casca::ErroDeVersao>(&versao)) throw std::runtime_error(erro->texto);
  c.pacote.versao = std::get<casca::Versao>(std::move(versao));
  c.pacote.autores = "";
  c.pacote.descricao = "Marlowen Korvane: o app com telas";
  c.pacote.nome_do_pacote = "marlowen-korvane-app";
  c.autoridade = autoridade();
  return c;
}

casca::Contexto thread_do_contexto(casca::TabelaDaPagina tabela) { return montar_contexto(tabela); }

namespace {

// What the two threads share: the caller fills `tabela`, the context thread fills `contexto`. No
// lock is needed, because the caller looks at the result only after joining.
struct Celula {
  casca::TabelaDaPagina tabela;
  std::optional<casca::Contexto> contexto;  // empty until the thread ends; empty: it failed
};

// The thread's start function, with the signature pthread asks for. `dados` is a borrowed
// `Celula`, owned by `criar_contexto_em_thread`. The result travels through that cell, so the
// returned pointer is always null.
void* corpo(void* dados) {
  auto* celula = static_cast<Celula*>(dados);
  // Linux allows 15 characters and a terminator for a thread's name; this one has 11.
  pthread_setname_np(pthread_self(), "mk-contexto");
  // An exception leaving a thread's start function would end the whole process, so the failure
  // becomes a report and an empty cell instead.
  try {
    celula->contexto = thread_do_contexto(celula->tabela);
  } catch (const std::exception& falha) {
    // The fault's own report comes first; the empty cell tells start-up to stop.
    motor::relatar(falha.what());
  }
  return nullptr;
}

}  // namespace

// Builds the context on a thread of its own and waits for it, so to the caller this is an ordinary
// blocking call. It ends in one of three ways: the context, `FalhaAoCriarThread` when no thread
// started, or `FalhaDoContexto` when the thread ran but left the cell empty.
ResultadoDoContexto criar_contexto_em_thread(casca::TabelaDaPagina tabela) {
  // The cell stays owned here while the thread borrows it. That is sound because each way out of
  // this function comes either after the join or when no thread was started.
  auto celula = std::make_unique<Celula>(Celula{tabela, std::nullopt});
  pthread_attr_t atributos;
  pthread_attr_init(&atributos);
  // 8 * 1024 * 1024 = 8388608 bytes, set explicitly so that the size does not depend on the
  // system's default. The failure text below repeats the figure and must change with it.
  pthread_attr_setstacksize(&atributos, 8u * 1024 * 1024);
  pthread_t thread;
  // pthread functions return the error number and do not set errno, so `erro` is what the message
  // has to be built from.
  const int erro = pthread_create(&thread, &atributos, corpo, celula.get());
  // The attributes are used only while the thread is being created. Destroying them before the
  // test releases them on both paths.
  pthread_attr_destroy(&atributos);
  if (erro != 0) {
    return FalhaAoCriarThread{
        "unable to create thread with 8MiB stack: " + std::string(std::strerror(erro)) +
        " (os error " + std::to_string(erro) + ")"};
  }
  // Must come before the cell is read: it waits for the thread to end and makes its writes visible
  // here.
  pthread_join(thread, nullptr);
  if (!celula->contexto) return FalhaDoContexto{};
  // Moves the context out before the cell is freed on return.
  return std::move(*celula->contexto);
}

}  // namespace app
