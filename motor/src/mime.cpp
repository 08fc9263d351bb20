// The e-mail parser behind the check: GMime reads the message; this file picks out what the check
// needs and turns every text into valid UTF-8.
#include "mime.hpp"

#include <gmime/gmime.h>

#include <mutex>

#include "comum/gobjeto.hpp"
#include "motor/email.hpp"
#include "motor/texto_comum.hpp"
#include "utf8_valido.hpp"

namespace motor::mime {
namespace {

// Multiparts inside multiparts are walked this deep at most; a hostile message cannot exhaust
// the stack.
constexpr int max_profundidade = 64;

void iniciar_gmime() {
  static std::once_flag feito;
  std::call_once(feito, [] { g_mime_init(); });
}

std::string texto_de(const char* c) { return c == nullptr ? std::string() : utf8_valido(c); }

// The last header of the root part named `nome` (compared ignoring case).
GMimeHeader* ultimo_campo(GMimeObject* raiz, const char* nome) {
  GMimeHeaderList* campos = g_mime_object_get_header_list(raiz);
  if (campos == nullptr) return nullptr;
  GMimeHeader* achado = nullptr;
  const int n = g_mime_header_list_get_count(campos);
  for (int i = 0; i < n; ++i) {
    GMimeHeader* campo = g_mime_header_list_get_header_at(campos, i);
    const char* nome_do_campo = g_mime_header_get_name(campo);
    if (nome_do_campo != nullptr && g_ascii_strcasecmp(nome_do_campo, nome) == 0) achado = campo;
  }
  return achado;
}

Endereco endereco_de(InternetAddress* ia) {
  Endereco e{texto_de(internet_address_get_name(ia)), std::nullopt};
  const char* addr = internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(ia));
  if (addr != nullptr && *addr != '\0') e.endereco = utf8_valido(addr);
  return e;
}

std::optional<Enderecos> ler_enderecos(GMimeObject* raiz, const char* nome) {
  GMimeHeader* campo = ultimo_campo(raiz, nome);
  if (campo == nullptr) return std::nullopt;
  Enderecos saida;
  const char* bruto = g_mime_header_get_raw_value(campo);
  if (bruto == nullptr) return saida;
  auto lista = glib::adotar(internet_address_list_parse(nullptr, bruto));
  if (!lista) return saida;
  const int n = internet_address_list_length(lista.get());
  for (int i = 0; i < n; ++i) {
    InternetAddress* ia = internet_address_list_get_address(lista.get(), i);
    if (INTERNET_ADDRESS_IS_MAILBOX(ia)) {
      saida.emplace_back(endereco_de(ia));
    } else if (INTERNET_ADDRESS_IS_GROUP(ia)) {
      Grupo g{texto_de(internet_address_get_name(ia)), {}};
      InternetAddressList* membros = internet_address_group_get_members(INTERNET_ADDRESS_GROUP(ia));
      const int m = membros == nullptr ? 0 : internet_address_list_length(membros);
      for (int j = 0; j < m; ++j) {
        InternetAddress* membro = internet_address_list_get_address(membros, j);
        // Groups do not nest in RFC 5322; GMime keeps only mailboxes in them.
        if (INTERNET_ADDRESS_IS_MAILBOX(membro)) g.membros.push_back(endereco_de(membro));
      }
      saida.emplace_back(std::move(g));
    }
  }
  return saida;
}

std::optional<DiaEscrito> ler_data(GMimeObject* raiz) {
  GMimeHeader* campo = ultimo_campo(raiz, "Date");
  if (campo == nullptr) return std::nullopt;
  const char* valor = g_mime_header_get_value(campo);
  if (valor == nullptr) return std::nullopt;
  // GMime keeps the field's own offset, so the calendar day is the one written in the field.
  const glib::Data data(g_mime_utils_header_decode_date(valor));
  if (!data) return std::nullopt;
  DiaEscrito dia;
  g_date_time_get_ymd(data.get(), &dia.ano, &dia.mes, &dia.dia);
  return dia;
}

// The name a part is listed under: the filename of its Content-Disposition, else the name of its
// Content-Type; none when it has neither.
std::optional<std::string> nome_de(GMimeObject* objeto) {
  const char* nome = g_mime_object_get_content_disposition_parameter(objeto, "filename");
  if (nome == nullptr) nome = g_mime_object_get_content_type_parameter(objeto, "name");
  if (nome == nullptr) return std::nullopt;
  return utf8_valido(nome);
}

// The text of a text part, as valid UTF-8. A part that says it is UTF-8 and is valid UTF-8 is taken
// as the transfer decoding leaves it: the character set conversion would give the same bytes and
// takes a third of the time of a large message. Any other part is converted by the parser.
std::string texto_da_parte(GMimeTextPart* parte) {
  GMimeDataWrapper* conteudo = g_mime_part_get_content(GMIME_PART(parte));
  const char* charset = g_mime_object_get_content_type_parameter(GMIME_OBJECT(parte), "charset");
  if (conteudo != nullptr && charset != nullptr &&
      (g_ascii_strcasecmp(charset, "utf-8") == 0 || g_ascii_strcasecmp(charset, "utf8") == 0)) {
    auto fluxo = glib::adotar(g_mime_stream_mem_new());
    g_mime_data_wrapper_write_to_stream(conteudo, fluxo.get());
    const GByteArray* dados = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(fluxo.get()));
    std::string_view texto(reinterpret_cast<const char*>(dados->data), dados->len);
    texto = texto.substr(0, texto.find('\0'));  // the parser's text ends at the first NUL
    if (e_utf8_valido(texto)) return std::string(texto);
  }
  const glib::Texto convertido(g_mime_text_part_get_text(parte));
  return texto_de(convertido.get());
}

struct Percurso {
  std::optional<std::string> texto;
  std::optional<std::string> html;
  std::vector<std::optional<std::string>> anexos;

  // The bodies are the root message's own; a nested message only contributes attachments. A part
  // with a name is an attachment whatever its type, unless it is the whole message: a named
  // "Fatura.html" beside the text body must be judged, not read as the body.
  void folha(GMimePart* parte, bool aninhada, bool raiz) {
    GMimeContentType* tipo = g_mime_object_get_content_type(GMIME_OBJECT(parte));
    auto nome = nome_de(GMIME_OBJECT(parte));
    const bool anexo = aninhada || g_mime_part_is_attachment(parte) || (nome && !raiz);
    if (!anexo && GMIME_IS_TEXT_PART(parte) && tipo != nullptr) {
      std::optional<std::string>* corpo = nullptr;
      if (!texto && g_mime_content_type_is_type(tipo, "text", "plain")) corpo = &texto;
      if (!html && g_mime_content_type_is_type(tipo, "text", "html")) corpo = &html;
      if (corpo != nullptr) {
        *corpo = texto_da_parte(GMIME_TEXT_PART(parte));
        return;
      }
    }
    anexos.push_back(std::move(nome));
  }

  void percorrer(GMimeObject* objeto, int aninhadas, int profundidade) {
    if (objeto == nullptr || profundidade > max_profundidade) return;
    if (GMIME_IS_MESSAGE_PART(objeto)) {
      // A forwarded message with a name is listed under it, besides what it carries.
      if (auto nome = nome_de(objeto)) anexos.push_back(std::move(nome));
      if (aninhadas >= niveis_aninhados) return;
      GMimeMessage* interna = g_mime_message_part_get_message(GMIME_MESSAGE_PART(objeto));
      if (interna != nullptr) {
        percorrer(g_mime_message_get_mime_part(interna), aninhadas + 1, profundidade + 1);
      }
    } else if (GMIME_IS_MULTIPART(objeto)) {
      GMimeMultipart* multi = GMIME_MULTIPART(objeto);
      const int n = g_mime_multipart_get_count(multi);
      for (int i = 0; i < n; ++i) {
        percorrer(g_mime_multipart_get_part(multi, i), aninhadas, profundidade + 1);
      }
    } else if (GMIME_IS_PART(objeto)) {
      folha(GMIME_PART(objeto), aninhadas > 0, profundidade == 0);
    }
  }
};

// Whether a line may be read as a header field: a run of bytes other than blanks and ":", then
// maybe blanks, then ":". Generous on purpose (the parser takes 8-bit names too): it only has to
// count every field the parser could build.
bool parece_campo(std::string_view linha) {
  std::size_t i = 0;
  while (i < linha.size() && linha[i] != ':' && linha[i] != ' ' && linha[i] != '\t' &&
         linha[i] != '\r') {
    ++i;
  }
  while (i < linha.size() && (linha[i] == ' ' || linha[i] == '\t')) ++i;
  return i < linha.size() && linha[i] == ':';
}

}  // namespace

}  // namespace motor::mime

namespace motor {

bool email_com_partes_demais(std::string_view bytes) {
  std::size_t partes = 0, campos = 0;
  for (std::size_t inicio = 0; inicio < bytes.size();) {
    const auto fim = bytes.find('\n', inicio);
    const auto linha = bytes.substr(inicio, fim == std::string_view::npos ? fim : fim - inicio);
    if (linha.starts_with("--")) {
      if (++partes > max_partes_do_email) return true;
    } else if (mime::parece_campo(linha) && ++campos > max_campos_do_email) {
      return true;
    }
    if (fim == std::string_view::npos) break;
    inicio = fim + 1;
  }
  return false;
}

}  // namespace motor

namespace motor::mime {

std::optional<Mensagem> ler_mensagem(std::string_view bytes) {
  if (email_com_partes_demais(bytes)) return std::nullopt;
  iniciar_gmime();
  // The parser reads the caller's bytes in place: copying them would hold the whole message twice.
  // It never writes to its stream, and the stream is told not to free them. The view outlives
  // every object below, which are declared after it.
  glib::Vista vista;
  glib::Objeto<GMimeStream> fluxo;
  if (bytes.size() <= G_MAXUINT) {
    auto* dados = reinterpret_cast<guint8*>(const_cast<char*>(bytes.data()));
    vista.reset(g_byte_array_new_take(dados, bytes.size()));
    fluxo = glib::adotar(g_mime_stream_mem_new_with_byte_array(vista.get()));
    g_mime_stream_mem_set_owner(GMIME_STREAM_MEM(fluxo.get()), FALSE);
  } else {
    fluxo = glib::adotar(g_mime_stream_mem_new_with_buffer(bytes.data(), bytes.size()));
  }
  auto leitor = glib::adotar(g_mime_parser_new_with_stream(fluxo.get()));
  if (bytes.starts_with("From ")) g_mime_parser_set_format(leitor.get(), GMIME_FORMAT_MBOX);
  auto mensagem = glib::adotar(g_mime_parser_construct_message(leitor.get(), nullptr));
  if (!mensagem) return std::nullopt;

  GMimeObject* raiz = GMIME_OBJECT(mensagem.get());
  Mensagem m;
  m.de = ler_enderecos(raiz, "From");
  m.responder_para = ler_enderecos(raiz, "Reply-To");
  if (GMimeHeader* assunto = ultimo_campo(raiz, "Subject")) {
    m.assunto = texto_de(g_mime_header_get_value(assunto));
  }
  m.data = ler_data(raiz);

  Percurso percurso;
  percurso.percorrer(g_mime_message_get_mime_part(mensagem.get()), 0, 0);
  // The parser's objects are let go before a body is converted: each holds memory of its own.
  mensagem.reset();
  leitor.reset();
  fluxo.reset();
  m.anexos = std::move(percurso.anexos);
  if (percurso.texto) {
    m.texto = std::move(*percurso.texto);
    m.html = percurso.html ? std::move(*percurso.html) : motor::escapar_html(m.texto);
  } else if (percurso.html) {
    m.html = std::move(*percurso.html);
    m.texto = html_para_texto(m.html);
  }
  return m;
}

}  // namespace motor::mime
