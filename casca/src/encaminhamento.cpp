// The bridge on the native side: the injected script, and every posted message checked (key,
// origin from the web view, access list) and routed to a plug-in or to the program's handler.
// Strings longer than the program's limit are not copied out of a message: the call says how many
// were left empty, the program's handler refuses it, and a plug-in call is refused here.
// Replies and refusals go back as their JSON text. Replies may come from any thread; they are
// carried to the main loop before they touch WebKit.
#include <cstdio>
#include <exception>
#include <string>

#include "casca/autoridade.hpp"
#include "casca/ponte.hpp"
#include "nucleo.hpp"

namespace casca {
namespace {

// One pending reply to the page. WebKit's reply object is only touched on the main thread.
struct Resposta {
  Resposta(WebKitScriptMessageReply* r, JSCContext* c)
      : contexto(glib::referenciar(c)), resposta(webkit_script_message_reply_ref(r)) {}
  // Members go in reverse order: the reply is released before its context.
  glib::Objeto<JSCContext> contexto;
  glib::Dono<WebKitScriptMessageReply, webkit_script_message_reply_unref> resposta;
};

void entregar(Resposta& r, bool ok, const std::string& json) {
  if (ok) {
    // The JSON text itself: a value converted by WebKit would lose the order of its keys.
    const glib::Objeto<JSCValue> valor(jsc_value_new_string(r.contexto.get(), json.c_str()));
    webkit_script_message_reply_return_value(r.resposta.get(), valor.get());
    return;
  }
  webkit_script_message_reply_return_error_message(r.resposta.get(), json.c_str());
}

struct Entrega {
  std::shared_ptr<Resposta> resposta;
  bool ok;
  std::string json;
};

Chamada::Canal canal_para(std::shared_ptr<Resposta> resposta) {
  return [resposta = std::move(resposta)](bool ok, std::string json) {
    g_main_context_invoke_full(
        nullptr, G_PRIORITY_DEFAULT,
        +[](gpointer d) -> gboolean {
          auto* e = static_cast<Entrega*>(d);
          entregar(*e->resposta, e->ok, e->json);
          return G_SOURCE_REMOVE;
        },
        new Entrega{resposta, ok, std::move(json)},
        +[](gpointer d) { delete static_cast<Entrega*>(d); });
  };
}

std::string texto_json(std::string_view texto) {
  return nlohmann::json(std::string(texto))
      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void encaminhar(Aplicacao::Nucleo& nucleo, PedidoDaPagina pedido, Chamada::Canal canal) {
  const char* uri = webkit_web_view_get_uri(nucleo.vista);
  const OrigemDaChamada origem =
      origem_da_pagina(uri != nullptr ? uri : "", nucleo.esquema, nucleo.host);
  Chamada chamada(std::move(pedido.comando), std::move(pedido.argumentos), nucleo.rotulo,
                  std::move(canal), nucleo.gerenciados, pedido.textos_cortados);
  const std::string& nome = chamada.comando();
  if (!admitir(nucleo.contexto.autoridade, nome, nucleo.rotulo, nucleo.rotulo, origem)) {
    chamada.recusar_texto(texto_nao_permitido(nome));
    return;
  }
  try {
    if (nome.rfind("plugin:", 0) == 0) {
      if (chamada.textos_cortados() > 0) {
        chamada.recusar_texto("invalid args for command `" + nome + "`: a text longer than " +
                              std::to_string(nucleo.maior_texto) + " bytes");
        return;
      }
      const Rota rota = rota_do_plugin(nome);
      for (Plugin& p : nucleo.plugins) {
        if (p.nome != rota.plugin) continue;
        if (!p.executar(rota.comando, chamada, GTK_WINDOW(nucleo.janela)) &&
            !chamada.respondida()) {
          chamada.recusar_texto("Command " + std::string(rota.comando) + " not found");
        }
        return;
      }
      chamada.recusar_texto("plugin " + std::string(rota.plugin) + " not found");
      return;
    }
    if (!(nucleo.manipulador && nucleo.manipulador(chamada)) && !chamada.respondida()) {
      chamada.recusar_texto("Command " + nome + " not found");
    }
  } catch (const std::exception& e) {
    chamada.recusar_texto(e.what());
  } catch (...) {
    chamada.recusar_texto("command failed");
  }
}

gboolean ao_receber(WebKitUserContentManager*, JSCValue* valor, WebKitScriptMessageReply* reply,
                    gpointer dados) {
  auto& nucleo = *static_cast<Aplicacao::Nucleo*>(dados);
  auto resposta = std::make_shared<Resposta>(reply, jsc_value_get_context(valor));
  const glib::Texto json(jsc_value_to_json(valor, 0));
  auto lida = ler_mensagem(json ? std::string_view(json.get()) : std::string_view(), nucleo.chave,
                           nucleo.maior_texto);
  if (auto* erro = std::get_if<std::string>(&lida)) {
    entregar(*resposta, false, texto_json(*erro));
    return TRUE;
  }
  encaminhar(nucleo, std::move(std::get<PedidoDaPagina>(lida)), canal_para(std::move(resposta)));
  return TRUE;
}

// Reports the page's first contentful paint when the times are being measured.
constexpr const char* script_de_tempos = R"JS(
new PerformanceObserver((lista, obs) => {
  for (const e of lista.getEntries()) {
    if (e.name === "first-contentful-paint") {
      window.webkit.messageHandlers.casca_tempos.postMessage(e.startTime);
      obs.disconnect();
    }
  }
}).observe({ type: "paint", buffered: true });
)JS";

void adicionar_script(WebKitUserContentManager* ucm, const char* fonte) {
  const glib::Dono<WebKitUserScript, webkit_user_script_unref> s(
      webkit_user_script_new(fonte, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr));
  webkit_user_content_manager_add_script(ucm, s.get());
}

}  // namespace

void ligar_ponte(Aplicacao::Nucleo& nucleo) {
  WebKitUserContentManager* ucm = nucleo.conteudo.get();
  webkit_user_content_manager_register_script_message_handler_with_reply(ucm, "casca", nullptr);
  g_signal_connect(ucm, "script-message-with-reply-received::casca", G_CALLBACK(ao_receber),
                   &nucleo);
  adicionar_script(ucm, script_da_ponte(nucleo.chave).c_str());
  if (const auto& extras = nucleo.contexto.scripts_globais) {
    for (const std::string& s : *extras) adicionar_script(ucm, s.c_str());
  }
  if (nucleo.medir_tempos) {
    webkit_user_content_manager_register_script_message_handler(ucm, "casca_tempos");
    g_signal_connect(ucm, "script-message-received::casca_tempos",
                     G_CALLBACK(+[](WebKitUserContentManager*, WebKitJavascriptResult*, gpointer) {
                       std::fprintf(stderr, "casca: first paint at %.6f\n",
                                    static_cast<double>(g_get_real_time()) / 1e6);
                     }),
                     nullptr);
    adicionar_script(ucm, script_de_tempos);
  }
}

}  // namespace casca
