// The custom scheme: every page file comes out of the compiled-in table, documents with the
// content security policy header; the text of a paste the shell read is fetched here too, once,
// under the name it was given (colagem.cpp). Other hosts of the scheme get nothing.
#include <libsoup/soup.h>

#include "casca/servidor.hpp"
#include "fluxo_sem_pressa.hpp"
#include "nucleo.hpp"

namespace casca {
namespace {

void responder(WebKitURISchemeRequest* pedido, const glib::Objeto<GInputStream>& fluxo,
               gsize tamanho, int status, const char* tipo, const std::string& politica) {
  const glib::Objeto<WebKitURISchemeResponse> resposta(
      webkit_uri_scheme_response_new(fluxo.get(), static_cast<gint64>(tamanho)));
  webkit_uri_scheme_response_set_status(resposta.get(), static_cast<guint>(status),
                                        status == 200 ? "OK" : "Not Found");
  // Content-Type must be in these headers: they replace what set_content_type would set.
  // Handed over below: the response takes the headers and frees them itself.
  SoupMessageHeaders* cabecalhos = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(cabecalhos, "Content-Type",
                              status == 200 ? tipo : "text/plain; charset=utf-8");
  if (!politica.empty()) {
    soup_message_headers_append(cabecalhos, "Content-Security-Policy", politica.c_str());
  }
  soup_message_headers_append(cabecalhos, "X-Content-Type-Options", "nosniff");
  webkit_uri_scheme_response_set_http_headers(resposta.get(), cabecalhos);
  webkit_uri_scheme_request_finish_with_response(pedido, resposta.get());
}

void responder(WebKitURISchemeRequest* pedido, Resposta r) {
  auto* corpo = new std::vector<std::uint8_t>(std::move(r.corpo));
  const glib::Bytes bytes(g_bytes_new_with_free_func(
      corpo->data(), corpo->size(),
      +[](gpointer p) { delete static_cast<std::vector<std::uint8_t>*>(p); }, corpo));
  const glib::Objeto<GInputStream> fluxo(g_memory_input_stream_new_from_bytes(bytes.get()));
  responder(pedido, fluxo, g_bytes_get_size(bytes.get()), r.status, r.tipo.c_str(), r.politica);
}

void ao_pedir(WebKitURISchemeRequest* pedido, gpointer dados) {
  auto* nucleo = static_cast<Aplicacao::Nucleo*>(dados);
  Resposta r;
  const glib::Uri uri(
      g_uri_parse(webkit_uri_scheme_request_get_uri(pedido), G_URI_FLAGS_ENCODED, nullptr));
  if (uri) {
    const char* host = g_uri_get_host(uri.get());
    if (host != nullptr && nucleo->host == host && g_uri_get_port(uri.get()) == -1) {
      if (glib::Bytes texto = tomar_colagem(*nucleo, g_uri_get_path(uri.get()))) {
        const gsize tamanho = g_bytes_get_size(texto.get());
        responder(pedido, fluxo_sem_pressa(std::move(texto)), tamanho, 200,
                  "text/plain; charset=utf-8", {});
        return;
      }
      const Seguranca& s = nucleo->contexto.configuracao.seguranca;
      r = servir(nucleo->contexto.tabela_da_pagina, g_uri_get_path(uri.get()),
                 s.politica.value_or(std::string()), !s.manter_politica_intacta);
    }
  }
  responder(pedido, std::move(r));
}

}  // namespace

void registrar_esquema(Aplicacao::Nucleo& nucleo) {
  WebKitWebContext* ctx = nucleo.contexto_web.get();
  webkit_web_context_register_uri_scheme(ctx, nucleo.esquema.c_str(), ao_pedir, &nucleo, nullptr);
  WebKitSecurityManager* seguranca = webkit_web_context_get_security_manager(ctx);
  webkit_security_manager_register_uri_scheme_as_secure(seguranca, nucleo.esquema.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(seguranca, nucleo.esquema.c_str());
}

}  // namespace casca
