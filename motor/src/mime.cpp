// The e-mail parser behind the check: GMime reads the message; this file picks out what the check
// needs and turns every text into valid UTF-8.
#include "mime.hpp"

#include <gmime/gmime.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comum/gobjeto.hpp"
#include "mime_leitura.hpp"
#include "motor/email.hpp"
#include "utf8_em_pedacos.hpp"
#include "utf8_valido.hpp"

namespace motor::mime {
namespace {

// Multiparts inside multiparts are walked this deep at most; a hostile message cannot exhaust
// the stack.
constexpr int max_profundidade = 64;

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

constexpr std::size_t folga_para_o_assunto = 4096;

// The filters a part's content goes through, in order, and the text they give: the piece by piece
// work of GMime's stream filters, without a stream to hold what comes out.
class Filtros {
 public:
  void juntar(GMimeFilter* filtro) {
    if (filtro != nullptr) filtros_.push_back(glib::adotar(filtro));
  }

  // The fonte's bytes filtered into `texto`, until it takes no more.
  void ler(GMimeStream* fonte, Utf8ValidoEmPedacos& texto) {
    std::vector<char> bloco(64 * 1024);
    g_mime_stream_reset(fonte);
    while (!g_mime_stream_eos(fonte)) {
      const ssize_t lidos = g_mime_stream_read(fonte, bloco.data(), bloco.size());
      if (lidos <= 0) break;
      if (!texto.acrescentar(passar(bloco.data(), static_cast<std::size_t>(lidos), false))) {
        g_mime_stream_reset(fonte);
        return;
      }
    }
    (void)texto.acrescentar(passar(bloco.data(), 0, true));
    g_mime_stream_reset(fonte);
  }

 private:
  std::string_view passar(char* dados, std::size_t tamanho, bool fim) {
    std::size_t reserva = 0;
    for (const auto& f : filtros_) {
      auto* const filtrar = fim ? g_mime_filter_complete : g_mime_filter_filter;
      filtrar(f.get(), dados, tamanho, reserva, &dados, &tamanho, &reserva);
    }
    return {dados, tamanho};
  }

  std::vector<glib::Objeto<GMimeFilter>> filtros_;
};

// The text of a text part as the parser's own text gives it: the content with its transfer
// encoding undone, converted from its declared character set when GMime can, up to its first NUL
// byte, made valid UTF-8. Read in pieces into one text that stops at `max_bytes_do_corpo`: the
// parser's text would hold the whole conversion several times over. A part declared UTF-8 that
// is valid UTF-8 is taken without the conversion, which would give the same text in a third more
// time; GMime's conversion drops the bytes it cannot read, so a part that is not valid UTF-8 is
// converted after all.
std::string texto_da_parte(GMimeTextPart* parte) {
  GMimeDataWrapper* conteudo = g_mime_part_get_content(GMIME_PART(parte));
  GMimeStream* fonte = conteudo == nullptr ? nullptr : g_mime_data_wrapper_get_stream(conteudo);
  if (fonte == nullptr) return {};
  const char* charset = g_mime_object_get_content_type_parameter(GMIME_OBJECT(parte), "charset");
  const GMimeContentEncoding codificacao = g_mime_data_wrapper_get_encoding(conteudo);
  const gint64 tamanho = g_mime_stream_length(fonte);

  const auto ler = [&](bool converter) {
    Filtros filtros;
    if (codificacao == GMIME_CONTENT_ENCODING_BASE64 ||
        codificacao == GMIME_CONTENT_ENCODING_QUOTEDPRINTABLE ||
        codificacao == GMIME_CONTENT_ENCODING_UUENCODE) {
      filtros.juntar(g_mime_filter_basic_new(codificacao, FALSE));
    }
    if (converter && charset != nullptr)
      filtros.juntar(g_mime_filter_charset_new(charset, "utf-8"));
    Utf8ValidoEmPedacos texto(max_bytes_do_corpo);
    if (!converter) texto.so_valido();
    // Room for each byte read as it is, or as a character of three bytes, and for the subject
    // line that the check puts before the body.
    const std::size_t bytes = tamanho > 0 ? static_cast<std::size_t>(tamanho) : 0;
    texto.reservar(bytes * (converter ? 3 : 1) + folga_para_o_assunto);
    filtros.ler(fonte, texto);
    return texto;
  };

  if (charset != nullptr &&
      (g_ascii_strcasecmp(charset, "utf-8") == 0 || g_ascii_strcasecmp(charset, "utf8") == 0)) {
    auto como_esta = ler(false);
    if (!como_esta.substituiu()) return std::move(como_esta).terminar();
  }
  return std::move(ler(true)).terminar();
}

// One leaf of the root message that may be its body: a text/plain or text/html part not marked as
// an attachment, with the multipart/alternative it belongs to (0 when none).
struct Candidata {
  GMimeTextPart* parte;
  bool html;
  bool com_nome;
  int alternativa;
};

// The parts of a message in order, each an attachment unless it is chosen as a body.
struct Item {
  std::optional<std::string> nome;
  GMimeTextPart* corpo_possivel = nullptr;  // set for a candidate body
};

struct Percurso {
  std::vector<Item> itens;
  std::vector<Candidata> candidatas;
  int alternativas = 0;

  // The bodies are the root message's own; a nested message only contributes attachments.
  void folha(GMimePart* parte, bool aninhada, int alternativa) {
    GMimeContentType* tipo = g_mime_object_get_content_type(GMIME_OBJECT(parte));
    Item item{nome_de(GMIME_OBJECT(parte))};
    if (!aninhada && !g_mime_part_is_attachment(parte) && GMIME_IS_TEXT_PART(parte) &&
        tipo != nullptr) {
      const bool texto = g_mime_content_type_is_type(tipo, "text", "plain");
      const bool html = g_mime_content_type_is_type(tipo, "text", "html");
      if (texto || html) {
        item.corpo_possivel = GMIME_TEXT_PART(parte);
        candidatas.push_back({item.corpo_possivel, html, item.nome.has_value(), alternativa});
      }
    }
    itens.push_back(std::move(item));
  }

  void percorrer(GMimeObject* objeto, int aninhadas, int profundidade, int alternativa) {
    if (objeto == nullptr || profundidade > max_profundidade) return;
    if (GMIME_IS_MESSAGE_PART(objeto)) {
      // A forwarded message with a name is listed under it, besides what it carries.
      if (auto nome = nome_de(objeto)) itens.push_back({std::move(nome)});
      if (aninhadas >= niveis_aninhados) return;
      GMimeMessage* interna = g_mime_message_part_get_message(GMIME_MESSAGE_PART(objeto));
      if (interna != nullptr) {
        percorrer(g_mime_message_get_mime_part(interna), aninhadas + 1, profundidade + 1, 0);
      }
    } else if (GMIME_IS_MULTIPART(objeto)) {
      GMimeMultipart* multi = GMIME_MULTIPART(objeto);
      GMimeContentType* tipo = g_mime_object_get_content_type(objeto);
      if (tipo != nullptr && g_mime_content_type_is_type(tipo, "multipart", "alternative")) {
        alternativa = ++alternativas;
      }
      const int n = g_mime_multipart_get_count(multi);
      for (int i = 0; i < n; ++i) {
        percorrer(g_mime_multipart_get_part(multi, i), aninhadas, profundidade + 1, alternativa);
      }
    } else if (GMIME_IS_PART(objeto)) {
      folha(GMIME_PART(objeto), aninhadas > 0, alternativa);
    }
  }
};

// The bodies the message offers. The first text part and the first HTML part without a name are
// the bodies, as most messages write them; a named part beside them is a file sent along (a
// "Fatura.html" after the text must be judged, not read). A named part is a body too when it is
// an alternative of a body, or when the message has no body without a name: then its first
// candidate is its body, with the first candidate of the other kind in its alternative.
struct Corpos {
  GMimeTextPart* texto = nullptr;
  GMimeTextPart* html = nullptr;
};

Corpos escolher_corpos(const std::vector<Candidata>& candidatas) {
  Corpos corpos;
  const auto guardar = [&corpos](const Candidata& c) {
    GMimeTextPart*& corpo = c.html ? corpos.html : corpos.texto;
    if (corpo == nullptr) corpo = c.parte;
  };
  for (const auto& c : candidatas) {
    if (!c.com_nome) guardar(c);
  }
  const Candidata* base = nullptr;
  for (const auto& c : candidatas) {
    if ((!c.com_nome && (c.parte == corpos.texto || c.parte == corpos.html)) ||
        (corpos.texto == nullptr && corpos.html == nullptr)) {
      base = &c;
      break;
    }
  }
  if (base == nullptr) return corpos;
  guardar(*base);
  if (base->alternativa == 0) return corpos;
  for (const auto& c : candidatas) {
    if (c.alternativa == base->alternativa) guardar(c);
  }
  return corpos;
}

}  // namespace

std::optional<Mensagem> ler_mensagem(std::string_view bytes) {
  if (recusa_do_email(bytes)) return std::nullopt;
  Leitura leitura(bytes);
  if (!leitura.mensagem) return std::nullopt;

  GMimeObject* raiz = GMIME_OBJECT(leitura.mensagem.get());
  Mensagem m;
  m.de = ler_enderecos(raiz, "From");
  m.responder_para = ler_enderecos(raiz, "Reply-To");
  if (GMimeHeader* assunto = ultimo_campo(raiz, "Subject")) {
    m.assunto = texto_de(g_mime_header_get_value(assunto));
  }
  m.data = ler_data(raiz);

  Percurso percurso;
  percurso.percorrer(g_mime_message_get_mime_part(leitura.mensagem.get()), 0, 0, 0);
  const Corpos corpos = escolher_corpos(percurso.candidatas);
  if (corpos.texto != nullptr) m.texto = texto_da_parte(corpos.texto);
  if (corpos.html != nullptr) m.html = texto_da_parte(corpos.html);
  for (auto& item : percurso.itens) {
    if (item.corpo_possivel == nullptr ||
        (item.corpo_possivel != corpos.texto && item.corpo_possivel != corpos.html)) {
      m.anexos.push_back(std::move(item.nome));
    }
  }
  return m;
}

namespace {

void ler_duas_vezes(GMimeObject* objeto, int profundidade, std::vector<DuasLeituras>& leituras) {
  if (objeto == nullptr || profundidade > max_profundidade) return;
  if (GMIME_IS_MESSAGE_PART(objeto)) {
    GMimeMessage* interna = g_mime_message_part_get_message(GMIME_MESSAGE_PART(objeto));
    if (interna != nullptr) {
      ler_duas_vezes(g_mime_message_get_mime_part(interna), profundidade + 1, leituras);
    }
  } else if (GMIME_IS_MULTIPART(objeto)) {
    GMimeMultipart* multi = GMIME_MULTIPART(objeto);
    const int n = g_mime_multipart_get_count(multi);
    for (int i = 0; i < n; ++i) {
      ler_duas_vezes(g_mime_multipart_get_part(multi, i), profundidade + 1, leituras);
    }
  } else if (GMIME_IS_TEXT_PART(objeto)) {
    GMimeTextPart* parte = GMIME_TEXT_PART(objeto);
    const glib::Texto do_gmime(g_mime_text_part_get_text(parte));
    Utf8ValidoEmPedacos cortado(max_bytes_do_corpo);
    if (do_gmime) (void)cortado.acrescentar(do_gmime.get());
    leituras.push_back({texto_da_parte(parte), std::move(cortado).terminar()});
  }
}

}  // namespace

std::vector<DuasLeituras> textos_das_partes(std::string_view bytes) {
  std::vector<DuasLeituras> leituras;
  if (email_com_partes_demais(bytes)) return leituras;
  Leitura leitura(bytes);
  if (leitura.mensagem) {
    ler_duas_vezes(g_mime_message_get_mime_part(leitura.mensagem.get()), 0, leituras);
  }
  return leituras;
}

}  // namespace motor::mime
