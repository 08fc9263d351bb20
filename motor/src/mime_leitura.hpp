// GMime's reading of a message's bytes, shared by the e-mail parser and the scan that measures
// what parsing would cost.
#pragma once

#include <gmime/gmime.h>

#include <mutex>
#include <string_view>

#include "comum/gobjeto.hpp"

namespace motor::mime {

inline void iniciar_gmime() {
  static std::once_flag feito;
  std::call_once(feito, [] { g_mime_init(); });
}

// GMime's message from the bytes, read in place: copying them would hold the whole message twice.
// The parser never writes to its stream, and the stream is told not to free them; the view is
// declared first, so it outlives the objects that read it.
struct Leitura {
  glib::Vista vista;
  glib::Objeto<GMimeStream> fluxo;
  glib::Objeto<GMimeParser> leitor;
  glib::Objeto<GMimeMessage> mensagem;

  explicit Leitura(std::string_view bytes) {
    iniciar_gmime();
    if (bytes.size() <= G_MAXUINT) {
      auto* dados = reinterpret_cast<guint8*>(const_cast<char*>(bytes.data()));
      vista.reset(g_byte_array_new_take(dados, bytes.size()));
      fluxo = glib::adotar(g_mime_stream_mem_new_with_byte_array(vista.get()));
      g_mime_stream_mem_set_owner(GMIME_STREAM_MEM(fluxo.get()), FALSE);
    } else {
      fluxo = glib::adotar(g_mime_stream_mem_new_with_buffer(bytes.data(), bytes.size()));
    }
    leitor = glib::adotar(g_mime_parser_new_with_stream(fluxo.get()));
    // A first line "From " is a mailbox separator.
    if (bytes.starts_with("From ")) g_mime_parser_set_format(leitor.get(), GMIME_FORMAT_MBOX);
    mensagem = glib::adotar(g_mime_parser_construct_message(leitor.get(), nullptr));
  }
};

}  // namespace motor::mime
