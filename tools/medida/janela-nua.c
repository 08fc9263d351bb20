/* janela-nua: the bare WebKitGTK window that `make measure` holds the program against.
 *
 * One window of the program's size with one web view, given the WebKit settings our shell gives
 * its own (software rendering, developer extras off, persistent data folders); a tiny page served
 * from memory by a custom scheme; one script message handler that replies at once. In the page,
 * Ctrl+Enter in the text area posts the text, and the reply is shown in a new element.
 *
 * Like our shell when its times are measured, it prints "janela-nua: window shown at <s>" and
 * "janela-nua: first paint at <s>" (wall-clock seconds) on standard error. With --automation it
 * can be driven by WebKitWebDriver the way our shell is (browser name "janela-nua").
 *
 * Build: cc -O2 -Wall -Wextra -Werror janela-nua.c $(pkg-config --cflags --libs webkit2gtk-4.1)
 */
#include <gtk/gtk.h>
#include <string.h>
#include <webkit2/webkit2.h>

#define ESQUEMA "nua"
#define NOME "janela-nua"

/* An array rather than a pointer, because ao_pedir takes the page's length from sizeof. The script
   parses the reply as JSON text and reads `caracteres` from it, so its shape must match what
   ao_receber builds. */
static const char pagina[] =
    "<!doctype html>\n"
    "<html lang=\"pt-BR\"><head><meta charset=\"utf-8\"><title>" NOME
    "</title>\n"
    "<style>\n"
    "body { font-family: sans-serif; margin: 24px; background: #f8f8fa; color: #111; }\n"
    "textarea { width: 100%; height: 160px; box-sizing: border-box; }\n"
    ".resultado { margin: 16px 0; padding: 12px; border: 1px solid #999; }\n"
    "</style></head><body>\n"
    "<h1>" NOME
    "</h1>\n"
    "<textarea id=\"entrada\"></textarea>\n"
    "<div id=\"saida\"></div>\n"
    "<script>\n"
    "const entrada = document.getElementById('entrada');\n"
    "const saida = document.getElementById('saida');\n"
    "entrada.addEventListener('keydown', async (e) => {\n"
    "  if (e.key !== 'Enter' || !e.ctrlKey) return;\n"
    "  e.preventDefault();\n"
    "  const resposta = JSON.parse(\n"
    "    await window.webkit.messageHandlers.nua.postMessage({ texto: entrada.value }));\n"
    "  const r = document.createElement('div');\n"
    "  r.className = 'resultado';\n"
    "  r.textContent = `${resposta.caracteres} caracteres`;\n"
    "  const outra = document.createElement('button');\n"
    "  outra.id = 'outra';\n"
    "  outra.textContent = 'Outra';\n"
    "  outra.addEventListener('click', () => {\n"
    "    saida.replaceChildren();\n"
    "    entrada.value = '';\n"
    "    entrada.focus();\n"
    "  });\n"
    "  saida.replaceChildren(r, outra);\n"
    "  // Like the program's result screen, no text caret blinks beside the result.\n"
    "  entrada.blur();\n"
    "});\n"
    "</script></body></html>\n";

/* The same first-contentful-paint report as our shell's. */
static const char script_de_tempos[] =
    "new PerformanceObserver((lista, obs) => {\n"
    "  for (const e of lista.getEntries()) {\n"
    "    if (e.name === 'first-contentful-paint') {\n"
    "      window.webkit.messageHandlers.tempos.postMessage(e.startTime);\n"
    "      obs.disconnect();\n"
    "    }\n"
    "  }\n"
    "}).observe({ type: 'paint', buffered: true });\n";

/* g_get_real_time counts microseconds, so 1500000 prints as 1.500000. Being wall-clock time, it
   can be set against a start time taken by another process. */
static void relatar(const char *o_que) {
  fprintf(stderr, NOME ": %s at %.6f\n", o_que, (double)g_get_real_time() / 1e6);
}

/* The requested path is not looked at: every address under the scheme gets the same page. */
static void ao_pedir(WebKitURISchemeRequest *pedido, gpointer dados) {
  (void)dados;
  /* The stream reads the array in place, without a copy or a free function, which works because
     `pagina` is static and outlives each request. The "- 1" leaves out the terminating NUL. */
  GInputStream *fluxo = g_memory_input_stream_new_from_data(pagina, sizeof pagina - 1, NULL);
  webkit_uri_scheme_request_finish(pedido, fluxo, sizeof pagina - 1, "text/html");
  g_object_unref(fluxo);
}

/* Replies {"caracteres":N} (as JSON text, the way our bridge replies) to {texto}. */
static gboolean ao_receber(WebKitUserContentManager *ucm, JSCValue *valor,
                           WebKitScriptMessageReply *resposta, gpointer dados) {
  (void)ucm;
  (void)dados;
  /* Stays -1 when the message is not an object or its `texto` is not a string, so the page still
     gets an answer and its await ends. */
  glong caracteres = -1;
  if (jsc_value_is_object(valor)) {
    JSCValue *texto = jsc_value_object_get_property(valor, "texto");
    if (jsc_value_is_string(texto)) {
      char *s = jsc_value_to_string(texto);
      /* Counts code points, not bytes: "ação" gives 4 although it takes 6 bytes in UTF-8. */
      caracteres = g_utf8_strlen(s, -1);
      g_free(s);
    }
    g_object_unref(texto);
  }
  char *json = g_strdup_printf("{\"caracteres\":%ld}", caracteres);
  /* The reply is a JavaScript string holding JSON, not an object, made in the context the
     message's value came from. */
  JSCValue *volta = jsc_value_new_string(jsc_value_get_context(valor), json);
  webkit_script_message_reply_return_value(resposta, volta);
  g_object_unref(volta);
  g_free(json);
  return TRUE;
}

/* The paint time sent by the page is ignored. What gets printed is the moment its message arrives
   here, so the trip between the processes is included. */
static void ao_pintar(WebKitUserContentManager *ucm, gpointer resultado, gpointer dados) {
  (void)ucm;
  (void)resultado;
  (void)dados;
  relatar("first paint");
}

static gboolean ao_mostrar(GtkWidget *janela, GdkEvent *evento, gpointer dados) {
  (void)janela;
  (void)evento;
  (void)dados;
  relatar("window shown");
  /* FALSE lets GTK go on handling the event. */
  return FALSE;
}

/* Hands the automation session the view that main already made, so the driver works on the
   measured window instead of a second one. */
static WebKitWebView *ao_criar_vista(WebKitAutomationSession *sessao, gpointer vista) {
  (void)sessao;
  return WEBKIT_WEB_VIEW(vista);
}

static void ao_iniciar_automacao(WebKitWebContext *contexto, WebKitAutomationSession *sessao,
                                 gpointer vista) {
  (void)contexto;
  WebKitApplicationInfo *info = webkit_application_info_new();
  webkit_application_info_set_name(info, NOME);
  webkit_application_info_set_version(info, 1, 0, 0);
  webkit_automation_session_set_application_info(sessao, info);
  webkit_application_info_unref(info);
  /* `vista` is passed through as the signal's data, from main to here and on to ao_criar_vista. */
  g_signal_connect(sessao, "create-web-view", G_CALLBACK(ao_criar_vista), vista);
}

/* Injected at document start, so the script's observer is set up before the page's content is
   parsed and painted. */
static void adicionar_script(WebKitUserContentManager *ucm, const char *fonte) {
  WebKitUserScript *s =
      webkit_user_script_new(fonte, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, NULL, NULL);
  webkit_user_content_manager_add_script(ucm, s);
  webkit_user_script_unref(s);
}

int main(int argc, char **argv) {
  gboolean automacao = FALSE;
  /* The flag is accepted at any position, and other arguments are ignored. */
  for (int i = 1; i < argc; ++i) automacao = automacao || strcmp(argv[i], "--automation") == 0;
  /* Unlike gtk_init, the check returns FALSE without a display instead of ending the process,
     which leaves room for this message and exit status. */
  if (!gtk_init_check(NULL, NULL)) {
    fprintf(stderr, NOME ": cannot open display\n");
    return 101;
  }

  char *dados = g_build_filename(g_get_user_data_dir(), NOME, NULL);
  char *cache = g_build_filename(g_get_user_cache_dir(), NOME, NULL);
  /* The folders are given while the object is built because these properties cannot be set
     afterwards. */
  WebKitWebsiteDataManager *gerente = WEBKIT_WEBSITE_DATA_MANAGER(
      g_object_new(WEBKIT_TYPE_WEBSITE_DATA_MANAGER, "base-data-directory", dados,
                   "base-cache-directory", cache, NULL));
  g_free(dados);
  g_free(cache);
  WebKitWebContext *contexto = WEBKIT_WEB_CONTEXT(
      g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "website-data-manager", gerente, NULL));
  g_object_unref(gerente);
  /* The scheme has to be known to the context before the load further down, or the page's address
     could not be resolved. */
  webkit_web_context_register_uri_scheme(contexto, ESQUEMA, ao_pedir, NULL, NULL);
  WebKitSecurityManager *seguranca = webkit_web_context_get_security_manager(contexto);
  webkit_security_manager_register_uri_scheme_as_secure(seguranca, ESQUEMA);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(seguranca, ESQUEMA);

  WebKitUserContentManager *ucm = webkit_user_content_manager_new();
  /* The name after "::" in each signal must equal the registered handler name, which is also the
     name the scripts use under window.webkit.messageHandlers. The page is loaded after all this,
     so no message can arrive before its callback is connected. */
  webkit_user_content_manager_register_script_message_handler_with_reply(ucm, "nua", NULL);
  g_signal_connect(ucm, "script-message-with-reply-received::nua", G_CALLBACK(ao_receber), NULL);
  webkit_user_content_manager_register_script_message_handler(ucm, "tempos");
  g_signal_connect(ucm, "script-message-received::tempos", G_CALLBACK(ao_pintar), NULL);
  adicionar_script(ucm, script_de_tempos);

  WebKitSettings *ajustes = webkit_settings_new();
  webkit_settings_set_hardware_acceleration_policy(ajustes,
                                                   WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  webkit_settings_set_enable_javascript(ajustes, TRUE);
  webkit_settings_set_enable_developer_extras(ajustes, FALSE);
  webkit_settings_set_enable_back_forward_navigation_gestures(ajustes, FALSE);
  /* The context, content manager and automation flag can be set only at construction, hence
     g_object_new with properties. The view keeps its own references, so the settings and manager
     can be released right after. */
  GtkWidget *vista = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", contexto,
                                             "user-content-manager", ucm, "settings", ajustes,
                                             "is-controlled-by-automation", automacao, NULL));
  g_object_unref(ajustes);
  g_object_unref(ucm);
  if (automacao) {
    webkit_web_context_set_automation_allowed(contexto, TRUE);
    /* Connected after the view exists, since the callback's data is the view itself. */
    g_signal_connect(contexto, "automation-started", G_CALLBACK(ao_iniciar_automacao), vista);
  }

  GtkWidget *janela = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(janela), NOME);
  gtk_window_set_default_size(GTK_WINDOW(janela), 1280, 800);
  gtk_window_set_position(GTK_WINDOW(janela), GTK_WIN_POS_CENTER);
  gtk_window_set_decorated(GTK_WINDOW(janela), FALSE);
  /* Connected before the window is shown, otherwise the first mapping could go unreported. */
  g_signal_connect(janela, "map-event", G_CALLBACK(ao_mostrar), NULL);
  g_signal_connect(janela, "destroy", G_CALLBACK(gtk_main_quit), NULL);
  /* Swapped, so gtk_widget_destroy receives the window and not the view. Closing the view thus
     destroys the window, whose "destroy" signal ends gtk_main. */
  g_signal_connect_swapped(vista, "close", G_CALLBACK(gtk_widget_destroy), janela);
  gtk_container_add(GTK_CONTAINER(janela), vista);
  /* The load only starts here; its requests and messages are served once gtk_main runs. */
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(vista), ESQUEMA "://pagina/");
  gtk_widget_show_all(janela);
  gtk_main();
  g_object_unref(contexto);
  return 0;
}
