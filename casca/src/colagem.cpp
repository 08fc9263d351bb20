// Pastes read by the shell. The web view reads a paste while the page waits, and a large one holds
// the window that long: seconds for tens of megabytes, and seconds a megabyte for X's primary
// selection pasted by a middle click. Here Ctrl+V, Shift+Insert and a middle press on our page are
// held back from the view, and the page is asked first, by a cancelable "casca:colando" event on
// the element where the paste would land (the focused one; for a click, the one under the
// pointer), whether it takes it. If it does, the clipboard or the primary selection is read
// without blocking, and a cancelable "casca:colar" event there says how large the text is and
// where the page may fetch it, once, from the shell's own scheme: a text handed over as a call's
// argument would be converted on the window's thread, a second for tens of megabytes. A paste the
// page does not take goes to the view as the key or click it came from, and the view pastes it as
// ever. Key and middle-button events that come meanwhile wait, until the page has done with the
// paste, and follow in order, so a key pressed after a paste acts after it.
#include <gdk/gdkkeysyms.h>

#include <cstring>
#include <string>
#include <string_view>

#include "casca/ponte.hpp"
#include "nucleo.hpp"

namespace casca {
namespace {

using Evento = glib::Dono<GdkEvent, gdk_event_free>;

void ao_evento(GdkEvent* e, gpointer d);

// The path under which the page fetches a paste's text, followed by the paste's own random name.
constexpr std::string_view caminho_da_colagem = "/__casca__/colagem/";

// Dispatches the event `nome` where the paste would land, waits for what the page handed to
// `detail.esperar` (fetching the text, say), and gives whether the page cancelled it.
constexpr const char* oferecer = R"JS(
const alvo = (clique ? document.elementFromPoint(x, y) : document.activeElement) || document.body;
if (!alvo) return false;
const esperas = [];
const detail = nome === "casca:colar"
  ? { bytes, endereco, esperar: (promessa) => { esperas.push(promessa); } }
  : null;
const e = new CustomEvent(nome, { bubbles: true, cancelable: true, detail });
alvo.dispatchEvent(e);
await Promise.allSettled(esperas);
return e.defaultPrevented;
)JS";

bool e_tecla_de_colar(const GdkEventKey* e) {
  const guint mods = e->state & gtk_accelerator_get_default_mod_mask();
  if (mods == GDK_SHIFT_MASK) return e->keyval == GDK_KEY_Insert || e->keyval == GDK_KEY_KP_Insert;
  if (mods != GDK_CONTROL_MASK) return false;
  if (gdk_keyval_to_lower(e->keyval) == GDK_KEY_v) return true;
  // A layout of other letters (Arabic, say): the key that is V in the first layout, as the
  // toolkit's own shortcuts take it.
  guint latina = 0;
  GdkKeymap* mapa = gdk_keymap_get_for_display(gdk_window_get_display(e->window));
  return gdk_keymap_translate_keyboard_state(mapa, e->hardware_keycode, GdkModifierType(0), 0,
                                             &latina, nullptr, nullptr, nullptr) &&
         gdk_keyval_to_lower(latina) == GDK_KEY_v;
}

// The call's arguments: the event, where the paste would land and, once read, the text's size and
// address.
GVariant* argumentos(const Aplicacao::Nucleo& n, const char* nome, const GdkEvent* gatilho,
                     std::size_t bytes = 0, const std::string& endereco = {}) {
  GVariantDict d;
  g_variant_dict_init(&d, nullptr);
  const bool clique = gatilho->type == GDK_BUTTON_PRESS;
  // The view's pixels are the page's at zoom 1.
  const double zoom = webkit_web_view_get_zoom_level(n.vista);
  g_variant_dict_insert(&d, "nome", "s", nome);
  // The call takes no booleans: a number.
  g_variant_dict_insert(&d, "clique", "d", clique ? 1.0 : 0.0);
  g_variant_dict_insert(&d, "x", "d", clique ? gatilho->button.x / zoom : 0.0);
  g_variant_dict_insert(&d, "y", "d", clique ? gatilho->button.y / zoom : 0.0);
  g_variant_dict_insert(&d, "bytes", "d", static_cast<double>(bytes));
  g_variant_dict_insert(&d, "endereco", "s", endereco.c_str());
  return g_variant_dict_end(&d);
}

void perguntar(Aplicacao::Nucleo& n, GVariant* args, GAsyncReadyCallback resposta) {
  webkit_web_view_call_async_javascript_function(n.vista, oferecer, -1, args, nullptr, nullptr,
                                                 nullptr, resposta, &n);
}

bool cancelou(GObject* vista, GAsyncResult* r) {
  GError* e = nullptr;
  const glib::Objeto<JSCValue> v(
      webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(vista), r, &e));
  const glib::Erro erro(e);
  return v && jsc_value_is_boolean(v.get()) && jsc_value_to_boolean(v.get());
}

// Hands on what the paste held back: the key or click itself, when the page did not take the
// paste, then the events that came after it, each looked at again, so that a later paste among
// them is read as this one was.
void terminar(Aplicacao::Nucleo& n, bool tomada) {
  if (!n.colagem) return;
  ColagemPendente p = std::move(*n.colagem);
  n.colagem.reset();
  // The page has had its chance to fetch the text.
  n.texto_colado.reset();
  n.nome_da_colagem.clear();
  if (n.janela == nullptr) return;
  // A click the page took ends with its release: the view, which pastes on a middle release too,
  // must not see that.
  bool soltura_pendente = tomada && p.gatilho->type == GDK_BUTTON_PRESS;
  if (!tomada) gtk_main_do_event(p.gatilho.get());
  for (Evento& e : p.retidos) {
    if (soltura_pendente && e->type != GDK_KEY_PRESS && e->type != GDK_KEY_RELEASE) {
      soltura_pendente = e->type != GDK_BUTTON_RELEASE;
      continue;
    }
    ao_evento(e.get(), &n);
  }
}

void ao_colar(GObject* vista, GAsyncResult* r, gpointer d) {
  terminar(*static_cast<Aplicacao::Nucleo*>(d), cancelou(vista, r));
}

// Hands the text read over to the page. A text longer than any call of the page may carry is not
// kept: its size says it all.
void oferecer_texto(Aplicacao::Nucleo& n, std::string_view texto) {
  std::string endereco;
  if (!texto.empty() && texto.size() <= n.maior_texto) {
    if (g_utf8_validate(texto.data(), static_cast<gssize>(texto.size()), nullptr)) {
      n.texto_colado.reset(g_bytes_new(texto.data(), texto.size()));
    } else {
      gchar* valido = g_utf8_make_valid(texto.data(), static_cast<gssize>(texto.size()));
      n.texto_colado.reset(g_bytes_new_take(valido, std::strlen(valido)));
    }
    n.nome_da_colagem = nova_chave();
    endereco = n.esquema + "://" + n.host + std::string(caminho_da_colagem) + n.nome_da_colagem;
  }
  const std::size_t bytes = n.texto_colado ? g_bytes_get_size(n.texto_colado.get()) : texto.size();
  perguntar(n, argumentos(n, "casca:colar", n.colagem->gatilho.get(), bytes, endereco), ao_colar);
}

void ao_ler_texto(GtkClipboard*, const gchar* lido, gpointer d) {
  auto& n = *static_cast<Aplicacao::Nucleo*>(d);
  if (!n.colagem || n.janela == nullptr) return terminar(n, false);
  oferecer_texto(n, lido != nullptr ? lido : "");
}

// The text as UTF-8 bytes, as most owners offer it: taken as it comes, without the toolkit's
// conversion, which holds the window a second for tens of megabytes. Any other form goes through
// the toolkit's text conversion.
void ao_ler(GtkClipboard* area, GtkSelectionData* dados, gpointer d) {
  auto& n = *static_cast<Aplicacao::Nucleo*>(d);
  if (!n.colagem || n.janela == nullptr) return terminar(n, false);
  const gint tamanho = gtk_selection_data_get_length(dados);
  if (tamanho < 0) return gtk_clipboard_request_text(area, ao_ler_texto, &n);
  const auto* bytes = reinterpret_cast<const char*>(gtk_selection_data_get_data(dados));
  std::string_view texto(bytes != nullptr ? bytes : "", static_cast<std::size_t>(tamanho));
  // X terminates a text property with a NUL.
  texto = texto.substr(0, texto.find('\0'));
  oferecer_texto(n, texto);
}

void ao_responder(GObject* vista, GAsyncResult* r, gpointer d) {
  auto& n = *static_cast<Aplicacao::Nucleo*>(d);
  if (!cancelou(vista, r) || !n.colagem || n.janela == nullptr) return terminar(n, false);
  const bool clique = n.colagem->gatilho->type == GDK_BUTTON_PRESS;
  gtk_clipboard_request_contents(
      gtk_widget_get_clipboard(GTK_WIDGET(n.vista),
                               clique ? GDK_SELECTION_PRIMARY : GDK_SELECTION_CLIPBOARD),
      gdk_atom_intern_static_string("UTF8_STRING"), ao_ler, &n);
}

// Whether `e` asks for a paste: Ctrl+V or Shift+Insert in the view, or a middle press on it.
bool pede_colagem(const Aplicacao::Nucleo& n, GdkEvent* e) {
  if (e->type == GDK_KEY_PRESS) {
    return gtk_get_event_widget(e) == n.janela &&
           gtk_window_get_focus(GTK_WINDOW(n.janela)) == GTK_WIDGET(n.vista) &&
           e_tecla_de_colar(&e->key);
  }
  return e->type == GDK_BUTTON_PRESS && e->button.button == GDK_BUTTON_MIDDLE &&
         gtk_get_event_widget(e) == GTK_WIDGET(n.vista);
}

// What waits while a paste is read: keys of the window, and middle-button events on the view.
bool espera(const Aplicacao::Nucleo& n, GdkEvent* e) {
  switch (e->type) {
    case GDK_KEY_PRESS:
    case GDK_KEY_RELEASE:
      return gtk_get_event_widget(e) == n.janela;
    case GDK_BUTTON_PRESS:
    case GDK_2BUTTON_PRESS:
    case GDK_3BUTTON_PRESS:
    case GDK_BUTTON_RELEASE:
      return e->button.button == GDK_BUTTON_MIDDLE &&
             gtk_get_event_widget(e) == GTK_WIDGET(n.vista);
    default:
      return false;
  }
}

// Every event from the display passes here before the toolkit routes it. Events the toolkit or
// the view hand on again themselves (the view passes a key the page left to the window) do not,
// so each is held back or read as a paste once only.
void ao_evento(GdkEvent* e, gpointer d) {
  auto& n = *static_cast<Aplicacao::Nucleo*>(d);
  if (n.janela != nullptr && n.vista != nullptr) {
    if (n.colagem && espera(n, e)) {
      n.colagem->retidos.emplace_back(gdk_event_copy(e));
      return;
    }
    if (!n.colagem && pede_colagem(n, e) && pagina_nossa(n)) {
      n.colagem.emplace();
      n.colagem->gatilho.reset(gdk_event_copy(e));
      perguntar(n, argumentos(n, "casca:colando", e), ao_responder);
      return;
    }
  }
  gtk_main_do_event(e);
}

}  // namespace

glib::Bytes tomar_colagem(Aplicacao::Nucleo& n, std::string_view caminho) {
  if (!n.texto_colado || !caminho.starts_with(caminho_da_colagem)) return {};
  caminho.remove_prefix(caminho_da_colagem.size());
  if (caminho != n.nome_da_colagem) return {};
  n.nome_da_colagem.clear();
  return std::move(n.texto_colado);
}

void ligar_colagens(Aplicacao::Nucleo& n) { gdk_event_handler_set(ao_evento, &n, nullptr); }

}  // namespace casca
