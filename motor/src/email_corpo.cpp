// The content of an e-mail: which body the tactics read, HTML made plain text, the anchors of an
// HTML body and the judgement of attachment names. Pure text work: no other check is called.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "motor/email.hpp"
#include "motor/texto_comum.hpp"
#include "motor/utf8.hpp"
#include "paginas_grandes.hpp"
#include "unicode.hpp"

namespace motor {
namespace {

// Whether `texto` holds `agulha` (lower-case ASCII) at `pos`, ASCII capitals read as small letters.
bool tem_em(std::string_view texto, std::size_t pos, std::string_view agulha) {
  return pos <= texto.size() && comeca_sem_caixa(texto.substr(pos), agulha);
}

// The first `agulha` (lower-case ASCII with a character that is not a letter) at or after `desde`,
// ASCII capitals read as small letters. Searching for that one character, whose case never varies,
// keeps the scan fast without a lower-cased copy of a body that may hold 50 MiB.
std::size_t achar_em(std::string_view texto, std::string_view agulha, std::size_t desde) {
  std::size_t k = 0;
  while (agulha[k] >= 'a' && agulha[k] <= 'z') ++k;
  if (desde > texto.size()) return texto.npos;
  for (auto p = texto.find(agulha[k], desde + k); p != texto.npos;
       p = texto.find(agulha[k], p + 1)) {
    if (tem_em(texto, p - k, agulha)) return p - k;
  }
  return texto.npos;
}

struct Entidade {
  std::string_view nome;
  std::string_view valor;
};

// Applied in this order: "&amp;" first, so "&amp;lt;" ends as "<".
constexpr std::array<Entidade, 6> entidades{{
    {"&amp;", "&"},
    {"&quot;", "\""},
    {"&#39;", "'"},
    {"&lt;", "<"},
    {"&gt;", ">"},
    {"&nbsp;", " "},
}};
static_assert(entidades.size() == 6);

// Extensions a harmless file shows before the real one.
constexpr std::array<std::string_view, 11> extensoes_isca{
    "pdf", "doc", "xls", "jpg", "png", "txt", "rtf", "odt", "docx", "xlsx", "jpeg"};
static_assert(extensoes_isca.size() == 11);

// Files that run code when opened (programs, scripts, shortcuts, disk images, active pages).
constexpr std::array<std::string_view, 25> extensoes_perigosas{
    "exe", "scr", "bat", "cmd", "com", "pif", "jse", "vbs", "vbe", "wsf", "hta",  "jar",  "ps1",
    "lnk", "msi", "apk", "iso", "img", "vhd", "one", "htm", "svg", "js",  "html", "shtml"};
static_assert(extensoes_perigosas.size() == 25);

constexpr std::array<std::string_view, 7> extensoes_compactadas{"zip", "rar", "tar", "cab",
                                                                "arj", "7z",  "gz"};
static_assert(extensoes_compactadas.size() == 7);

constexpr std::array<std::string_view, 7> extensoes_com_macro{"docm", "xlsm", "pptm", "dotm",
                                                              "xltm", "xlam", "ppsm"};
static_assert(extensoes_com_macro.size() == 7);

template <std::size_t N>
bool pertence(const std::array<std::string_view, N>& lista, std::string_view ext) {
  return std::find(lista.begin(), lista.end(), ext) != lista.end();
}

std::optional<Sinal> julgar_anexo(const std::string& nome) {
  const std::string minusculo = minusculas_ascii(nome);
  const std::string_view v = minusculo;
  const auto ultimo_ponto = v.rfind('.');
  const std::string_view ext = ultimo_ponto == v.npos ? v : v.substr(ultimo_ponto + 1);
  if (ultimo_ponto != v.npos) {
    const std::string_view antes = v.substr(0, ultimo_ponto);
    const auto penultimo_ponto = antes.rfind('.');
    if (penultimo_ponto != antes.npos) {  // three pieces or more
      const std::string_view isca = antes.substr(penultimo_ponto + 1);
      if (pertence(extensoes_isca, isca) &&
          (pertence(extensoes_perigosas, ext) || pertence(extensoes_compactadas, ext))) {
        return com_trecho(
            novo_sinal("anexo_extensao_dupla", "anexo_extensao_dupla",
                       {{"nome", nome}, {"parece", std::string(isca)}, {"ext", std::string(ext)}}),
            nome);
      }
    }
  }
  if (pertence(extensoes_perigosas, ext)) {
    return com_trecho(
        novo_sinal("anexo_perigoso", "anexo_perigoso", {{"ext", std::string(ext)}, {"nome", nome}}),
        nome);
  }
  if (pertence(extensoes_compactadas, ext)) {
    return com_trecho(novo_sinal("anexo_compactado", "anexo_compactado", {{"nome", nome}}), nome);
  }
  if (pertence(extensoes_com_macro, ext)) {
    return com_trecho(novo_sinal("anexo_com_macro", "anexo_com_macro", {{"nome", nome}}), nome);
  }
  return std::nullopt;
}

// The next occurrence of `agulha` (as `achar_em` finds it) at or after `desde`, remembered between
// calls so that scans over overlapping tags stay linear.
class Busca {
 public:
  Busca(std::string_view texto, std::string_view agulha) : texto_(texto), agulha_(agulha) {}

  std::size_t a_partir_de(std::size_t desde) {
    if (!procurado_ || (achado_ != texto_.npos && achado_ < desde)) {
      achado_ = achar_em(texto_, agulha_, desde);
      procurado_ = true;
    }
    return achado_;
  }

 private:
  std::string_view texto_;
  std::string_view agulha_;
  std::size_t achado_ = 0;
  bool procurado_ = false;
};

// The entities decoded in place from `desde` on: each one is longer than what it becomes, so the
// text only moves to the left and no second copy is needed.
void decodificar_entidades_em(std::string& texto, std::size_t desde) {
  for (const auto& [nome, valor] : entidades) {
    auto achado = texto.find(nome, desde);
    if (achado == std::string::npos) continue;
    char* const d = texto.data();
    std::size_t escrito = achado, lido = achado;
    while (achado != std::string::npos) {
      escrito = static_cast<std::size_t>(std::copy(d + lido, d + achado, d + escrito) - d);
      escrito = static_cast<std::size_t>(std::copy(valor.begin(), valor.end(), d + escrito) - d);
      lido = achado + nome.size();
      achado = texto.find(nome, lido);
    }
    escrito = static_cast<std::size_t>(std::copy(d + lido, d + texto.size(), d + escrito) - d);
    texto.resize(escrito);
  }
}

// `html_para_texto` of `texto` from `desde` on, where it stands: every step writes no more bytes
// than it reads (a tag becomes one space, a block nothing, an entity its shorter character), so
// the text is written behind what is still to be read and an HTML body of 50 MiB is held once.
void html_para_texto_no_lugar(std::string& texto, std::size_t desde) {
  const std::string_view html = std::string_view(texto).substr(desde);
  char* const saida = texto.data() + desde;
  std::size_t escrito = 0;
  std::size_t pos = 0;
  while (pos < html.size()) {
    std::string_view fim_do_bloco;
    if (tem_em(html, pos, "<style")) fim_do_bloco = "</style>";
    if (tem_em(html, pos, "<script")) fim_do_bloco = "</script>";
    if (!fim_do_bloco.empty()) {
      const auto fim = achar_em(html, fim_do_bloco, pos);
      if (fim == html.npos) break;
      pos = fim + fim_do_bloco.size();
      continue;
    }
    if (html[pos] == '<') {
      const auto fim = html.find('>', pos);
      saida[escrito++] = ' ';  // over the "<" itself at most, which is read already
      if (fim == html.npos) break;
      pos = fim + 1;
      continue;
    }
    // Copy up to the next "<" at once; "<" never occurs inside a multi-byte character.
    const auto proximo = std::min(html.find('<', pos), html.size());
    std::memmove(saida + escrito, html.data() + pos, proximo - pos);
    escrito += proximo - pos;
    pos = proximo;
  }
  texto.resize(desde + escrito);
  decodificar_entidades_em(texto, desde);
}

// `html_para_texto` appended to `saida`.
void html_para_texto_em(std::string& saida, std::string_view html) {
  const std::size_t desde = saida.size();
  saida.reserve(desde + html.size());
  pedir_paginas_grandes(saida.data(), saida.capacity());
  saida.append(html);
  html_para_texto_no_lugar(saida, desde);
}

// The shown text of an anchor: its HTML made text and trimmed in place, so that a shown text of
// 50 MiB is held once.
std::string texto_mostrado(std::string_view html) {
  std::string texto;
  html_para_texto_em(texto, html);
  const std::string_view aparado = aparar(texto);
  const auto inicio = static_cast<std::size_t>(aparado.data() - texto.data());
  texto.resize(inicio + aparado.size());
  texto.erase(0, inicio);
  return texto;
}

}  // namespace

std::string corpo_do_email(std::string_view texto, std::string_view html) {
  if (!so_espaco_branco(texto)) return std::string(texto);
  return html_para_texto(html);
}

void html_para_texto_no_lugar(std::string& html) { html_para_texto_no_lugar(html, 0); }

bool so_espaco_branco(std::string_view texto) {
  for (std::size_t pos = 0; pos < texto.size();) {
    // ASCII a byte at a time: a blank body may hold 50 MiB of line breaks.
    const auto b = static_cast<unsigned char>(texto[pos]);
    if (b < 0x80) {
      if (b != ' ' && (b < '\t' || b > '\r')) return false;
      ++pos;
      continue;
    }
    const auto d = utf8::decodificar(texto, pos);
    if (!unicode::e_espaco_branco(d.cp)) return false;
    pos += d.bytes;
  }
  return true;
}

std::string html_para_texto(std::string_view html) {
  std::string saida;
  html_para_texto_em(saida, html);
  return saida;
}

std::string decodificar_entidades(std::string_view texto) {
  std::string saida(texto);
  decodificar_entidades_em(saida, 0);
  return saida;
}

std::vector<Ancora> achar_ancoras(std::string_view html) {
  Busca abre(html, "<a"), fecha_tag(html, ">"), href(html, "href="), fecha_a(html, "</a");
  std::vector<Ancora> ancoras;
  std::size_t pos = 0;
  while (ancoras.size() < max_ancoras) {
    const auto inicio = abre.a_partir_de(pos);
    if (inicio == html.npos) break;
    const auto fim_da_tag = fecha_tag.a_partir_de(inicio);
    if (fim_da_tag == html.npos) break;
    const std::string_view tag = html.substr(inicio, fim_da_tag - inicio);

    std::optional<std::string_view> destino;
    const auto h = href.a_partir_de(inicio);
    if (h != html.npos && h + 5 < fim_da_tag) {
      std::string_view valor = tag.substr(h + 5 - inicio);
      if (valor.front() == '"' || valor.front() == '\'') {
        valor.remove_prefix(1);
        valor = valor.substr(0, valor.find(tag[h + 5 - inicio]));
      } else {
        valor = valor.substr(0, valor.find(' '));
      }
      destino = valor;
    }

    const auto fim_do_texto = fecha_a.a_partir_de(fim_da_tag);
    if (destino) {
      const std::string_view mostrado =
          fim_do_texto == html.npos ? std::string_view()
                                    : html.substr(fim_da_tag + 1, fim_do_texto - fim_da_tag - 1);
      ancoras.push_back({decodificar_entidades(*destino), texto_mostrado(mostrado)});
    }
    pos = std::max(inicio + 2, fim_do_texto == html.npos ? fim_da_tag + 1 : fim_do_texto);
  }
  return ancoras;
}

void conferir_anexos(const std::vector<std::optional<std::string>>& nomes, ListasDoEmail& listas) {
  std::string lista_de_nomes;
  bool algum = false;
  for (const auto& nome : nomes) {
    if (!nome) continue;
    if (algum) lista_de_nomes += ", ";
    lista_de_nomes += *nome;
    algum = true;
    if (auto sinal = julgar_anexo(*nome)) listas.sinais.push_back(std::move(*sinal));
  }
  if (!algum) return;
  listas.dados.push_back({traduzir_atual("dado-anexos"), std::move(lista_de_nomes)});
  listas.conselhos.push_back(traduzir_atual("conselho-anexos"));
}

}  // namespace motor
