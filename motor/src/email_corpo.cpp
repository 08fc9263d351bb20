// The content of an e-mail: which body the tactics read, HTML made plain text, the anchors of an
// HTML body and the judgement of attachment names. Pure text work: no other check is called.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "motor/email.hpp"
#include "motor/texto_comum.hpp"
#include "motor/utf8.hpp"
#include "paginas_grandes.hpp"
#include "referencias_html.hpp"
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

// ---- Character references ----------------------------------------------------------------------

// The numbers 0x80 to 0x9F of a numeric reference name the characters windows-1252 puts there, as
// browsers read them; 0 marks the five it leaves empty, which stay as they are.
constexpr std::array<char32_t, 32> windows_1252{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 0x88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 0x98
};
static_assert(windows_1252.size() == 32);

constexpr bool em_ordem_sem_repeticao() {
  const auto& t = html::referencias_nomeadas;
  for (std::size_t i = 1; i < t.size(); ++i) {
    if (!(t[i - 1].nome < t[i].nome)) return false;
  }
  return true;
}
static_assert(em_ordem_sem_repeticao(), "each name once");

// The names are found by a hash (FNV-1a) in a table of more than twice their number, built when the
// program is compiled: a body of 50 MiB may hold six million references.
constexpr std::uint32_t hash_inicial = 2166136261u;
constexpr std::uint32_t hash_com(std::uint32_t h, char c) {
  return (h ^ static_cast<unsigned char>(c)) * 16777619u;
}

constexpr std::size_t vagas = 8192;
static_assert(vagas >= 2 * html::referencias_nomeadas.size());

// Each slot holds the table index of a name plus 1, or 0 when it is free.
constexpr auto vaga_do_nome = [] {
  std::array<std::uint16_t, vagas> vagas_ocupadas{};
  for (std::size_t i = 0; i < html::referencias_nomeadas.size(); ++i) {
    std::uint32_t h = hash_inicial;
    for (char c : html::referencias_nomeadas[i].nome) h = hash_com(h, c);
    std::size_t v = h & (vagas - 1);
    while (vagas_ocupadas[v] != 0) v = (v + 1) & (vagas - 1);
    vagas_ocupadas[v] = static_cast<std::uint16_t>(i + 1);
  }
  return vagas_ocupadas;
}();

// Only these names stand for more bytes than "&" and the name take, one more each.
constexpr std::size_t crescimento_de(const html::ReferenciaNomeada& r) {
  return r.texto.size() > r.nome.size() + 1 ? r.texto.size() - r.nome.size() - 1 : 0;
}
constexpr std::array<std::string_view, 2> nomes_que_crescem{"nGt;", "nLt;"};
static_assert([] {
  std::size_t n = 0;
  for (const auto& r : html::referencias_nomeadas) {
    if (crescimento_de(r) == 0) continue;
    if (crescimento_de(r) != 1) return false;
    if (std::find(nomes_que_crescem.begin(), nomes_que_crescem.end(), r.nome) ==
        nomes_que_crescem.end()) {
      return false;
    }
    ++n;
  }
  return n == nomes_que_crescem.size();
}());

// A reference read at an "&": the bytes it takes and the UTF-8 text it stands for.
struct Referencia {
  std::size_t lidos = 0;  // 0: no reference starts here, the "&" is text
  std::size_t tamanho = 0;
  std::array<char, std::max<std::size_t>(html::maior_texto, 4)> texto{};

  void escrever(std::string_view t) {
    tamanho = t.size();
    for (std::size_t i = 0; i < tamanho; ++i) texto[i] = t[i];
  }
  void escrever(char32_t cp) {
    const auto c = [](char32_t v) { return static_cast<char>(v); };
    if (cp < 0x80) {
      texto = {c(cp)};
      tamanho = 1;
    } else if (cp < 0x800) {
      texto = {c(0xC0 | (cp >> 6)), c(0x80 | (cp & 0x3F))};
      tamanho = 2;
    } else if (cp < 0x10000) {
      texto = {c(0xE0 | (cp >> 12)), c(0x80 | ((cp >> 6) & 0x3F)), c(0x80 | (cp & 0x3F))};
      tamanho = 3;
    } else {
      texto = {c(0xF0 | (cp >> 18)), c(0x80 | ((cp >> 12) & 0x3F)), c(0x80 | ((cp >> 6) & 0x3F)),
               c(0x80 | (cp & 0x3F))};
      tamanho = 4;
    }
  }
};

// `h`: the hash of `nome`.
const html::ReferenciaNomeada* referencia_de(std::string_view nome, std::uint32_t h) {
  for (std::size_t v = h & (vagas - 1); vaga_do_nome[v] != 0; v = (v + 1) & (vagas - 1)) {
    const auto& r = html::referencias_nomeadas[vaga_do_nome[v] - 1];
    if (r.nome == nome) return &r;
  }
  return nullptr;
}

int valor_do_digito(char c, bool hexadecimal) {
  if (e_digito_ascii(c)) return c - '0';
  if (!hexadecimal) return -1;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "&#233;", "&#xE9;" (the ";" may be left out). Every digit is read, however many, and the value
// held just past the last character, so a run of digits costs once.
Referencia numerica(std::string_view v) {
  std::size_t i = 2;
  const bool hexadecimal = i < v.size() && (v[i] == 'x' || v[i] == 'X');
  if (hexadecimal) ++i;
  const std::size_t primeiro = i;
  char32_t valor = 0;
  for (int d; i < v.size() && (d = valor_do_digito(v[i], hexadecimal)) >= 0; ++i) {
    valor =
        std::min<char32_t>(valor * (hexadecimal ? 16 : 10) + static_cast<char32_t>(d), 0x110000);
  }
  if (i == primeiro) return {};  // "&#" or "&#x" without a digit is text
  if (i < v.size() && v[i] == ';') ++i;
  if (valor == 0 || valor > 0x10FFFF || (valor >= 0xD800 && valor <= 0xDFFF)) {
    valor = utf8::substituto;
  } else if (valor >= 0x80 && valor <= 0x9F && windows_1252[valor - 0x80] != 0) {
    valor = windows_1252[valor - 0x80];
  }
  Referencia r;
  r.lidos = i;
  r.escrever(valor);
  return r;
}

// What the old reading of the body turned "&amp;" followed by one of these into: the escaped
// ampersand was decoded a second time for these five, and messages written for it still read so.
struct Dupla {
  std::string_view depois;
  std::string_view texto;
};
constexpr std::array<Dupla, 5> duplas{{
    {"quot;", "\""},
    {"#39;", "'"},
    {"lt;", "<"},
    {"gt;", ">"},
    {"nbsp;", " "},
}};
static_assert(duplas.size() == 5);

// "&eacute;", "&nbsp;", or a name a page may write without its ";" ("&eacute"): the longest name
// that the letters and digits after the "&" begin with.
Referencia nomeada(std::string_view v, OndeNoHtml onde) {
  const std::size_t limite = std::min(v.size(), html::maior_nome + 1);
  // The hash of each of the first letters, for the names written without ";".
  std::array<std::uint32_t, html::maior_nome_sem_ponto_e_virgula + 1> hash_das_primeiras{};
  std::uint32_t h = hash_inicial;
  std::size_t fim = 1;
  for (; fim < limite && e_alfanumerico_ascii(v[fim]); ++fim) {
    h = hash_com(h, v[fim]);
    if (fim < hash_das_primeiras.size()) hash_das_primeiras[fim] = h;
  }

  Referencia r;
  std::string_view nome;
  const html::ReferenciaNomeada* achada = nullptr;
  if (fim < v.size() && v[fim] == ';') {
    nome = v.substr(1, fim);
    achada = referencia_de(nome, hash_com(h, ';'));
  }
  for (std::size_t n = std::min(fim - 1, html::maior_nome_sem_ponto_e_virgula);
       achada == nullptr && n >= html::menor_nome_sem_ponto_e_virgula; --n) {
    nome = v.substr(1, n);
    achada = referencia_de(nome, hash_das_primeiras[n]);
  }
  if (achada == nullptr) return r;
  const std::size_t depois = 1 + nome.size();
  // In a value, "?a=1&copy=2" is a query: a name without ";" before a letter, a digit or "="
  // stays as written.
  if (onde == OndeNoHtml::atributo && !nome.ends_with(';') && depois < v.size() &&
      (v[depois] == '=' || e_alfanumerico_ascii(v[depois]))) {
    return r;
  }
  r.lidos = depois;
  r.escrever(nome.starts_with("nbsp") ? std::string_view(" ") : achada->texto);
  if (nome == "amp;") {
    for (const auto& [seguinte, texto] : duplas) {
      if (v.substr(depois).starts_with(seguinte)) {
        r.lidos += seguinte.size();
        r.escrever(texto);
        break;
      }
    }
  }
  return r;
}

// The reference that starts at the "&" that `v` begins with.
Referencia ler_referencia(std::string_view v, OndeNoHtml onde) {
  if (v.size() < 2) return {};
  if (v[1] == '#') return numerica(v);
  if (e_alfanumerico_ascii(v[1])) return nomeada(v, onde);
  return {};
}

// At least as many bytes as the references of `v` add in all: only a few names ("&nGt;") stand
// for more bytes than they take, one more each. A numeric reference never does: a character of n
// bytes of UTF-8 needs at least n + 2 bytes ("&#128" for the euro sign), and U+FFFD at least 3
// ("&#0").
std::size_t crescimento(std::string_view v) {
  std::size_t total = 0;
  for (std::size_t p = 0; p < v.size(); ++p) {
    if (v[p] != '&') continue;
    for (const std::string_view nome : nomes_que_crescem) {
      if (v.substr(p + 1).starts_with(nome)) ++total;
    }
  }
  return total;
}

// The character references decoded in place from `desde` on. A reference is almost always longer
// than its text, so the text is written behind what is still to be read and no second copy is
// needed; when one that grows would overtake the reading, what is left is moved up once by as
// much as all its references grow.
void decodificar_entidades_em(std::string& texto, std::size_t desde, OndeNoHtml onde) {
  std::size_t lido = texto.find('&', desde);
  if (lido == std::string::npos) return;
  std::size_t escrito = lido;
  std::size_t fim = texto.size();
  char* d = texto.data();
  while (lido < fim) {
    const Referencia r = ler_referencia(std::string_view(d + lido, fim - lido), onde);
    if (r.lidos == 0) {
      d[escrito++] = d[lido++];
    } else {
      if (escrito + r.tamanho > lido + r.lidos) {
        const std::size_t folga = crescimento(std::string_view(d + lido, fim - lido));
        texto.resize(fim + folga);
        d = texto.data();
        std::memmove(d + lido + folga, d + lido, fim - lido);
        lido += folga;
        fim += folga;
      }
      // A few bytes each, copied without a call: a body may hold ten million references.
      for (std::size_t i = 0; i < r.tamanho; ++i) d[escrito + i] = r.texto[i];
      escrito += r.tamanho;
      lido += r.lidos;
    }
    if (lido < fim && d[lido] == '&') continue;  // references one after another
    const void* e = std::memchr(d + lido, '&', fim - lido);
    const std::size_t proximo =
        e == nullptr ? fim : static_cast<std::size_t>(static_cast<const char*>(e) - d);
    if (escrito != lido) std::memmove(d + escrito, d + lido, proximo - lido);
    escrito += proximo - lido;
    lido = proximo;
  }
  texto.resize(escrito);
}

// `html_para_texto` of `texto` from `desde` on, where it stands: every step writes no more bytes
// than it reads (a tag becomes one space, a block nothing, a reference its character almost
// always), so the text is written behind what is still to be read and an HTML body of 50 MiB is
// held once.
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
  decodificar_entidades_em(texto, desde, OndeNoHtml::texto);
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

std::string decodificar_entidades(std::string_view texto, OndeNoHtml onde) {
  std::string saida(texto);
  decodificar_entidades_em(saida, 0, onde);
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
      ancoras.push_back(
          {decodificar_entidades(*destino, OndeNoHtml::atributo), texto_mostrado(mostrado)});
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
