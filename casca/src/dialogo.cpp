// The open and save dialogs. The dialog runs modal to the window while the main loop goes on;
// the call is answered when the user has chosen or cancelled. Both start in the user's documents
// folder unless the page names one.
#include <string>
#include <vector>

#include "nucleo.hpp"

namespace casca {
namespace {

// Shows GTK's native file chooser for the page's "open" and "save" commands and answers with JSON:
// null, one path or an array of paths. abrir has ler_opcoes check the options first, so a
// malformed one is refused before any dialog exists. It then sets up the chooser, moves the call
// into a heap-allocated Dialogo and returns while the dialog is still open. The response handler
// owns that state: it answers the call, then frees both the state and the dialog.
struct Opcoes {
  std::string titulo;
  std::string caminho_padrao;
  bool varios = false;
  bool pasta = false;
  struct Filtro {
    std::string nome;
    std::vector<std::string> extensoes;
  };
  std::vector<Filtro> filtros;
};

// Reads {options: {...}}; the text of what is wrong otherwise.
std::string ler_opcoes(const nlohmann::json& args, Opcoes& o) {
  // An empty return means success, also when the options are missing or null and the defaults
  // stand. After an error `o` may be half filled and is not to be used.
  auto it = args.find("options");
  if (it == args.end() || it->is_null()) return {};
  if (!it->is_object()) return "expected an object";
  const nlohmann::json& op = *it;
  // Here and in sim_nao a missing or null key keeps the default; only a value of the wrong type
  // fails.
  auto texto = [&](const char* chave, std::string& destino) -> bool {
    auto v = op.find(chave);
    if (v == op.end() || v->is_null()) return true;
    if (!v->is_string()) return false;
    destino = v->get<std::string>();
    return true;
  };
  auto sim_nao = [&](const char* chave, bool& destino) -> bool {
    auto v = op.find(chave);
    if (v == op.end() || v->is_null()) return true;
    if (!v->is_boolean()) return false;
    destino = v->get<bool>();
    return true;
  };
  if (!texto("title", o.titulo)) return "`title` must be a string";
  if (!texto("defaultPath", o.caminho_padrao)) return "`defaultPath` must be a string";
  if (!sim_nao("multiple", o.varios)) return "`multiple` must be a boolean";
  if (!sim_nao("directory", o.pasta)) return "`directory` must be a boolean";
  if (auto f = op.find("filters"); f != op.end() && !f->is_null()) {
    if (!f->is_array()) return "`filters` must be an array";
    for (const auto& filtro : *f) {
      auto nome = filtro.is_object() ? filtro.find("name") : filtro.end();
      auto ext = filtro.is_object() ? filtro.find("extensions") : filtro.end();
      // The comparisons with end() must come before the dereferences, as an end iterator points at
      // no value.
      if (!filtro.is_object() || nome == filtro.end() || !nome->is_string() ||
          ext == filtro.end() || !ext->is_array()) {
        return "`filters` must hold {name, extensions}";
      }
      Opcoes::Filtro novo{nome->get<std::string>(), {}};
      for (const auto& e : *ext) {
        if (!e.is_string()) return "`extensions` must hold strings";
        novo.extensoes.push_back(e.get<std::string>());
      }
      o.filtros.push_back(std::move(novo));
    }
  }
  return {};
}

// "*.EML" matches "x.eml" too: each letter becomes [xX].
std::string padrao_sem_caixa(const std::string& extensao) {
  // "eml" gives "*.[eE][mM][lL]". Only ASCII letters are doubled; the bytes of other letters pass
  // unchanged.
  std::string p = "*.";
  for (char c : extensao) {
    if (g_ascii_isalpha(c)) {
      p.append("[").append(1, g_ascii_tolower(c)).append(1, g_ascii_toupper(c)).append("]");
    } else if (c == '*' || c == '?' || c == '[' || c == ']') {
      // Inside brackets a wildcard stands for itself: "a?" gives "*.[aA][?]".
      p.append("[").append(1, c).append("]");
    } else {
      p += c;
    }
  }
  return p;
}

// The user's documents folder when it is set and exists, else the home folder.
std::string pasta_inicial() {
  const char* documentos = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
  if (documentos != nullptr && g_file_test(documentos, G_FILE_TEST_IS_DIR)) return documentos;
  return g_get_home_dir();
}

// What must outlive abrir until the user answers. `varios` is kept because it decides the shape of
// the answer.
struct Dialogo {
  Chamada chamada;
  bool varios;
};

void abrir(Chamada& chamada, GtkWindow* janela, bool salvar) {
  Opcoes o;
  if (std::string erro = ler_opcoes(chamada.argumentos(), o); !erro.empty()) {
    chamada.recusar_argumento("options", erro);
    return;
  }
  // Saving wins over `directory`, and `multiple` is ignored for it below.
  const GtkFileChooserAction acao = salvar    ? GTK_FILE_CHOOSER_ACTION_SAVE
                                    : o.pasta ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER
                                              : GTK_FILE_CHOOSER_ACTION_OPEN;
  // A null title or label leaves GTK's own text. The reference returned here is ours, and the
  // response handler drops it.
  GtkFileChooserNative* d = gtk_file_chooser_native_new(
      o.titulo.empty() ? nullptr : o.titulo.c_str(), janela, acao, nullptr, nullptr);
  GtkFileChooser* seletor = GTK_FILE_CHOOSER(d);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(d), TRUE);
  gtk_file_chooser_set_select_multiple(seletor, !salvar && o.varios);
  // The program never writes over a chosen file (it picks a free name beside it), so asking
  // whether to replace one would not be true.
  if (salvar) gtk_file_chooser_set_do_overwrite_confirmation(seletor, FALSE);
  // Without a folder of its own the dialog would open in the process's working directory.
  gtk_file_chooser_set_current_folder(seletor, pasta_inicial().c_str());
  for (const Opcoes::Filtro& f : o.filtros) {
    GtkFileFilter* filtro = gtk_file_filter_new();
    gtk_file_filter_set_name(filtro, f.nome.c_str());
    for (const std::string& e : f.extensoes) {
      // "*" means every file and must skip the conversion, which would give "*.[*]" and match only
      // names ending in ".*". The temporary string lives until the call returns.
      gtk_file_filter_add_pattern(filtro, e == "*" ? "*" : padrao_sem_caixa(e).c_str());
    }
    gtk_file_chooser_add_filter(seletor, filtro);  // takes the floating reference
  }
  if (!o.caminho_padrao.empty()) {
    const std::string& p = o.caminho_padrao;
    // An existing folder is opened itself. Any other path is split: "/a/b.txt" gives folder "/a"
    // and name "b.txt".
    if (g_file_test(p.c_str(), G_FILE_TEST_IS_DIR)) {
      gtk_file_chooser_set_current_folder(seletor, p.c_str());
    } else {
      Texto pasta(g_path_get_dirname(p.c_str()));
      Texto nome(g_path_get_basename(p.c_str()));
      // For a relative path such as "b.txt" the folder would be ".", the working directory, so the
      // starting folder set above stays.
      if (g_path_is_absolute(p.c_str())) gtk_file_chooser_set_current_folder(seletor, pasta.get());
      if (salvar) {
        // A suggested name need not exist yet; when opening, only an existing file is preselected.
        gtk_file_chooser_set_current_name(seletor, nome.get());
      } else if (g_path_is_absolute(p.c_str()) && g_file_test(p.c_str(), G_FILE_TEST_EXISTS)) {
        gtk_file_chooser_set_filename(seletor, p.c_str());
      }
    }
  }
  // From here on the caller's `chamada` is moved from, and only the handler can answer it.
  auto* estado = new Dialogo{std::move(chamada), !salvar && o.varios};
  g_signal_connect(
      d, "response", G_CALLBACK(+[](GtkNativeDialog* dialogo, gint resposta, gpointer dados) {
        auto* e = static_cast<Dialogo*>(dados);
        // Cancelling or closing the dialog leaves this null, which is still an answer, so the
        // page's call does not hang.
        nlohmann::json valor = nullptr;
        if (resposta == GTK_RESPONSE_ACCEPT) {
          GSList* nomes = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(dialogo));
          nlohmann::json lista = nlohmann::json::array();
          for (GSList* i = nomes; i != nullptr; i = i->next) {
            lista.push_back(static_cast<const char*>(i->data));
          }
          // The JSON array holds its own copies of the names, so the list and its strings can go.
          g_slist_free_full(nomes, g_free);
          // With `varios` a single choice is still an array, ["/a"]; otherwise it is the plain
          // string "/a".
          if (e->varios) {
            valor = std::move(lista);
          } else if (!lista.empty()) {
            valor = lista.front();
          }
        }
        // File names may hold bytes that are not UTF-8. The default handler would throw on them,
        // inside a GTK callback; this one puts U+FFFD in their place.
        e->chamada.responder(valor.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        delete e;
        g_object_unref(dialogo);
      }),
      estado);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(d));
}

}  // namespace

Plugin plugin_de_dialogo() {
  return {"dialog", [](std::string_view comando, Chamada& chamada, GtkWindow* janela) {
            if (comando == "open" || comando == "save") {
              // True means the command was known, even if its options were refused. encaminhar
              // then leaves the call alone, which matters as abrir may have moved it away; on
              // false it answers "not found".
              abrir(chamada, janela, comando == "save");
              return true;
            }
            return false;
          }};
}

}  // namespace casca
