// The check of a pasted text: the guess of what it is (PIX code, boleto line, PIX key, link or
// message) and the message check, which gathers its tactics, links, foreign phone numbers and any
// PIX code or boleto line quoted inside it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "motor/analise.hpp"
#include "motor/boleto.hpp"
#include "motor/idioma.hpp"
#include "motor/link.hpp"
#include "motor/pix.hpp"
#include "motor/texto.hpp"
#include "motor/texto_comum.hpp"
#include "motor/utf8.hpp"
#include "unicode.hpp"

namespace motor {
namespace {

constexpr std::size_t links_conferidos = 20;
constexpr std::size_t telefones_relatados = 3;

bool e_espaco(char32_t cp) noexcept {
  return cp < 0x80 ? cp == U' ' || (cp >= 0x09 && cp <= 0x0D) : unicode::e_espaco_branco(cp);
}

bool digito(char c) noexcept { return c >= '0' && c <= '9'; }

// A PIX code starts with its format field and is longer than any key, spaces not counted.
// Only the first 41 bytes without whitespace matter, so a long text is not copied.
bool parece_codigo_pix(std::string_view aparado) {
  std::string compacto;
  for (std::size_t pos = 0; pos < aparado.size() && compacto.size() <= 40;) {
    const auto d = utf8::decodificar(aparado, pos);
    if (!e_espaco(d.cp)) compacto.append(aparado.substr(pos, d.bytes));
    pos += d.bytes;
  }
  return compacto.size() > 40 && compacto.starts_with("000201");
}

bool parece_linha_de_boleto(std::string_view aparado) noexcept {
  std::size_t digitos = 0;
  for (char c : aparado) {
    if (digito(c)) {
      ++digitos;
    } else if (std::string_view(" .-\t\r\n").find(c) == std::string_view::npos) {
      return false;
    }
  }
  return digitos == 44 || digitos == 47 || digitos == 48;
}

std::size_t letras_no_inicio(std::string_view aparado) noexcept {
  std::size_t letras = 0;
  while (letras < aparado.size() && e_letra_ascii(aparado[letras])) ++letras;
  return letras;
}

// A text written as an address (a scheme and "://", or "www.") is no CNPJ: the loose alphanumeric
// form would take "https://nubank.com" for one. Any other key stays a key: an e-mail address may
// start with "www.".
bool cnpj_escrito_como_endereco(std::string_view aparado, TipoDeChave tipo) noexcept {
  if (tipo != TipoDeChave::Cnpj) return false;
  const std::size_t letras = letras_no_inicio(aparado);
  return (letras > 0 && aparado.substr(letras).starts_with("://")) ||
         comeca_sem_caixa(aparado, "www.");
}

// A scheme that runs code or opens a file, in a text the link finder takes for a link, is a link
// whatever else the text could pass for.
bool com_esquema_perigoso(std::string_view aparado) {
  const std::size_t letras = letras_no_inicio(aparado);
  return letras > 0 && aparado.substr(letras).starts_with(":") && parece_link(aparado);
}

bool e_chave(std::string_view aparado) {
  const auto tipo = tipo_de_chave(aparado);
  return tipo && !cnpj_escrito_como_endereco(aparado, *tipo) && !com_esquema_perigoso(aparado);
}

template <typename T>
void juntar(std::vector<T>& destino, std::vector<T>&& origem) {
  destino.insert(destino.end(), std::make_move_iterator(origem.begin()),
                 std::make_move_iterator(origem.end()));
}

// An inner check's advice without the general advice its own assembly put last: the message's
// assembly puts it last again, and it must not stay in the middle.
std::vector<std::string> sem_conselho_geral(std::vector<std::string> conselhos) {
  if (!conselhos.empty() && conselhos.back() == traduzir_atual("conselho-geral")) {
    conselhos.pop_back();
  }
  return conselhos;
}

Analise conferir_chave(std::string_view aparado) {
  ChaveConferida chave = conferir_chave_pix(aparado);
  std::vector<Dado> dados;
  if (chave.tipo) {
    dados.push_back({traduzir_atual("dado-tipo-da-chave"), nome_do_tipo_de_chave(*chave.tipo)});
  }
  juntar(dados, std::move(chave.dados));
  return montar_analise(Tipo::chave_pix, aparado, std::move(chave.sinais), std::move(dados),
                        {traduzir_atual("conselho-confirmar-pix")}, std::move(chave.dominios));
}

Analise conferir_link_sozinho(std::string_view aparado) {
  LinkConferido link = conferir_link(aparado);
  link.conselhos.push_back(traduzir_atual("conselho-ja-abriu-link"));
  std::vector<std::string> dominios;
  if (link.dominio) dominios.push_back(std::move(*link.dominio));
  return montar_analise(Tipo::link, aparado, std::move(link.sinais), std::move(link.dados),
                        std::move(link.conselhos), std::move(dominios));
}

// Numbers written "+<digits>" whose country is not Brazil, as "+" and the digits alone; at most
// `limite` of them, in text order.
std::vector<std::string> telefones_estrangeiros(std::string_view texto, std::size_t limite) {
  std::vector<std::string> numeros;
  std::size_t i = 0;
  while (numeros.size() < limite) {
    i = texto.find('+', i);
    if (i == std::string_view::npos) break;
    if (i + 1 >= texto.size() || !digito(texto[i + 1])) {
      ++i;
      continue;
    }
    std::string digitos;
    std::size_t j = i + 1;
    for (; j < texto.size() && digitos.size() < 15; ++j) {
      const char c = texto[j];
      if (digito(c)) {
        digitos.push_back(c);
      } else if (std::string_view(" ()-.").find(c) == std::string_view::npos) {
        break;
      }
    }
    if (digitos.size() >= 8 && !digitos.starts_with("55")) numeros.push_back("+" + digitos);
    i = j;
  }
  return numeros;
}

// The characters of `trecho` that count towards a code's length: all but the line breaks the
// code check removes.
std::size_t caracteres_de_codigo(std::string_view trecho) noexcept {
  std::size_t caracteres = 0;
  for (std::size_t pos = 0; pos < trecho.size();) {
    const auto d = utf8::decodificar(trecho, pos);
    if (d.cp != U'\n' && d.cp != U'\r') ++caracteres;
    pos += d.bytes;
  }
  return caracteres;
}

constexpr std::string_view formato_pix = "000201";
constexpr std::string_view campo_crc = "6304";

// How many "000201" are walked from in search of a whole code: more than one code's length can
// hold (`maior_codigo_pix` / 6), so a code behind a run of them is still found.
constexpr std::size_t inicios_tentados = 2048;
// The line breaks a quoted code may hold: one after each of its characters.
constexpr std::size_t quebras_num_codigo = maior_codigo_pix;

bool e_hexadecimal(char c) noexcept {
  return digito(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

unsigned valor_hexadecimal(std::string_view hex) noexcept {
  unsigned v = 0;
  for (char c : hex)
    v = v * 16 + static_cast<unsigned>(digito(c) ? c - '0' : (c | 0x20) - 'a' + 10);
  return v;
}

// The span of a quoted PIX code as the text alone tells it: it ends with the CRC field of the
// first "6304" after the first "000201"; it starts at the first "000201" before that whose span
// holds a whole code, for an order or protocol number may hold "000201" too ("Pedido 1000201").
// When no span does, the first one no longer than a code can be is the code, and the check finds
// it altered.
std::optional<std::string_view> codigo_pix_ate_o_primeiro_crc(std::string_view texto) {
  std::size_t inicio = texto.find(formato_pix);
  if (inicio == std::string_view::npos) return std::nullopt;
  const std::size_t crc = texto.find(campo_crc, inicio);
  if (crc == std::string_view::npos || crc + 8 > texto.size()) return std::nullopt;
  const std::size_t fim = crc + 8;
  if (!utf8::e_inicio(texto, fim)) return std::nullopt;

  // The first start whose span is no longer than a code. Every start is an ASCII byte, which no
  // character spans: a span counts the characters of the one before it less those between the two
  // starts, so the text is crossed once.
  std::size_t caracteres = caracteres_de_codigo(texto.substr(inicio, fim - inicio));
  while (caracteres > maior_codigo_pix) {
    const std::size_t proximo = texto.find(formato_pix, inicio + 1);
    if (proximo == std::string_view::npos || proximo >= crc) return std::nullopt;
    caracteres -= caracteres_de_codigo(texto.substr(inicio, proximo - inicio));
    inicio = proximo;
  }
  const std::string_view primeiro = texto.substr(inicio, fim - inicio);

  // Every later span is a tail of the first. Line breaks do not count towards a code's length, so
  // a span may hold megabytes of them: the first span is rid of them once, and each start is tried
  // on its tail of that copy, no longer than a code can be.
  std::string limpo;
  limpo.reserve(std::min(primeiro.size(), 4 * maior_codigo_pix));
  std::vector<std::pair<std::size_t, std::size_t>> inicios;  // in the text, in `limpo`
  for (std::size_t pos = 0; pos < primeiro.size(); ++pos) {
    const char c = primeiro[pos];
    if (c == '\n' || c == '\r') continue;
    if (c == '0' && inicio + pos < crc && primeiro.substr(pos).starts_with(formato_pix)) {
      inicios.emplace_back(inicio + pos, limpo.size());
    }
    limpo.push_back(c);
  }
  for (const auto& [no_texto, no_limpo] : inicios) {
    const std::string_view trecho = texto.substr(no_texto, fim - no_texto);
    if (codigo_pix_integro(std::string_view(limpo).substr(no_limpo)) &&
        codigo_pix_integro(trecho)) {
      return trecho;
    }
  }
  return primeiro;
}

// Where the first whole code that starts at `inicio` ends, crossing the text once: its fields are
// followed as it goes, and at each field's end where the last 8 bytes are "6304" and 4
// hexadecimal digits, the CRC so far is compared with them. A code's characters and line breaks
// are bounded, and its fields stop reading at the first bad length, so the walk is short.
std::optional<std::size_t> fim_do_codigo_integro(std::string_view texto, std::size_t inicio) {
  // The CRC after each of the last 8 characters, by their count: the 4 check digits are one byte
  // each, so the value they must hold is the one 4 characters back.
  std::array<std::uint16_t, 8> crcs{};
  crcs[0] = 0xFFFF;
  std::size_t caracteres = 0;
  std::size_t quebras = 0;
  constexpr std::size_t lendo_cabeca = static_cast<std::size_t>(-1);
  std::size_t proximo_campo = 0;  // in characters; `lendo_cabeca` while a field's head is read
  std::array<char32_t, 4> cabeca{};
  std::size_t na_cabeca = 0;
  for (std::size_t pos = inicio;;) {
    if (caracteres == proximo_campo) {
      if (pos - inicio >= 8 && texto.substr(pos - 8, 4) == campo_crc &&
          std::all_of(texto.begin() + static_cast<std::ptrdiff_t>(pos - 4),
                      texto.begin() + static_cast<std::ptrdiff_t>(pos), e_hexadecimal) &&
          valor_hexadecimal(texto.substr(pos - 4, 4)) == crcs[(caracteres - 4) % 8]) {
        return pos;
      }
      proximo_campo = lendo_cabeca;
      na_cabeca = 0;
    }
    if (pos == texto.size()) return std::nullopt;
    const auto d = utf8::decodificar(texto, pos);
    if (d.cp == U'\n' || d.cp == U'\r') {
      if (++quebras > quebras_num_codigo) return std::nullopt;
      ++pos;
      continue;
    }
    if (caracteres == maior_codigo_pix) return std::nullopt;
    crcs[(caracteres + 1) % 8] =
        crc16_ccitt_false(texto.substr(pos, d.bytes), crcs[caracteres % 8]);
    ++caracteres;
    pos += d.bytes;
    if (proximo_campo != lendo_cabeca) continue;
    cabeca[na_cabeca++] = d.cp;
    if (na_cabeca < cabeca.size()) continue;
    // The length: two digits, or a "+" and one.
    const auto algarismo = [](char32_t cp) { return cp >= U'0' && cp <= U'9'; };
    if (cabeca[2] == U'+' && algarismo(cabeca[3])) {
      proximo_campo = caracteres + (cabeca[3] - U'0');
    } else if (algarismo(cabeca[2]) && algarismo(cabeca[3])) {
      proximo_campo = caracteres + (cabeca[2] - U'0') * 10 + (cabeca[3] - U'0');
    } else {
      return std::nullopt;
    }
  }
}

// The characters and line breaks of some bytes, eight at a time. A byte that continues a character
// counts as none, so a stray one is missed: the count is never above the check's.
struct Contagem {
  std::size_t caracteres = 0;
  std::size_t quebras = 0;

  Contagem& operator+=(const Contagem& c) noexcept {
    caracteres += c.caracteres;
    quebras += c.quebras;
    return *this;
  }
  Contagem& operator-=(const Contagem& c) noexcept {
    caracteres -= c.caracteres;
    quebras -= c.quebras;
    return *this;
  }
};

// How many bytes have their high bit set in a word where only high bits may be: a sum of the
// bytes by one multiplication, where a count instruction may be missing.
constexpr std::size_t altos_acesos(std::uint64_t v) noexcept {
  return static_cast<std::size_t>(((v >> 7) * 0x0101010101010101ULL) >> 56);
}

Contagem contar(std::string_view bytes) noexcept {
  constexpr std::uint64_t uns = 0x0101010101010101ULL;
  constexpr std::uint64_t altos = 0x8080808080808080ULL;
  constexpr std::uint64_t baixos = 0x7F7F7F7F7F7F7F7FULL;
  // The high bit of each byte that is zero, and of no other.
  const auto zeros = [](std::uint64_t v) { return ~(((v & baixos) + baixos) | v) & altos; };
  Contagem c;
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t x;
    std::memcpy(&x, bytes.data() + i, 8);
    const std::size_t continuacoes = altos_acesos(x & ~(x << 1) & altos);
    const std::size_t quebras = altos_acesos(zeros(x ^ (uns * '\n')) | zeros(x ^ (uns * '\r')));
    c.quebras += quebras;
    c.caracteres += 8 - continuacoes - quebras;
  }
  for (; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b == '\n' || b == '\r') {
      ++c.quebras;
    } else if ((b & 0xC0) != 0x80) {
      ++c.caracteres;
    }
  }
  return c;
}

// The first whole code quoted in a text: the first "000201" from which a span ending in a CRC
// field that matches reads as a code, with the first such end. Only a start whose nearest "6304"
// is within a code's reach is walked from; the characters and line breaks up to it are counted
// over a window that only moves forward.
std::optional<std::string_view> codigo_pix_integro_no_texto(std::string_view texto) {
  std::size_t tentados = 0;
  std::size_t crc = 0;
  std::size_t janela_inicio = 0;
  std::size_t janela_fim = 0;
  Contagem janela;
  const auto longe = [&] {
    return janela.caracteres > maior_codigo_pix || janela.quebras > quebras_num_codigo;
  };
  for (std::size_t inicio = texto.find(formato_pix); inicio != std::string_view::npos;) {
    if (crc < inicio + formato_pix.size()) {
      crc = texto.find(campo_crc, inicio + formato_pix.size());
      // Later starts have no end either.
      if (crc == std::string_view::npos || crc + 8 > texto.size()) return std::nullopt;
    }
    if (inicio >= janela_fim) {
      janela_inicio = janela_fim = inicio;
      janela = {};
    } else {
      janela -= contar(texto.substr(janela_inicio, inicio - janela_inicio));
      janela_inicio = inicio;
    }
    janela += contar(texto.substr(janela_fim, crc + 8 - janela_fim));
    janela_fim = crc + 8;
    if (longe()) {
      // No start before the first byte from which that end is in reach can reach it, nor any
      // later end: the window's start moves up to that byte, and the next start is sought there.
      // A byte is at most one character or line break, so as many bytes as there are too many
      // never pass it.
      while (longe()) {
        const std::size_t demais =
            std::max(janela.caracteres - std::min(janela.caracteres, maior_codigo_pix),
                     janela.quebras - std::min(janela.quebras, quebras_num_codigo));
        janela -= contar(texto.substr(janela_inicio, demais));
        janela_inicio += demais;
      }
      inicio = texto.find(formato_pix, janela_inicio);
      continue;
    }
    if (++tentados > inicios_tentados) return std::nullopt;
    if (const auto fim = fim_do_codigo_integro(texto, inicio)) {
      const std::string_view codigo = texto.substr(inicio, *fim - inicio);
      // The walk follows the check's own reading; a byte sequence that only a removed line break
      // made whole could still part them, and then the check decides.
      if (codigo_pix_integro(codigo)) return codigo;
    }
    inicio = texto.find(formato_pix, inicio + 1);
  }
  return std::nullopt;
}

// A PIX code quoted in a text: the first whole one, or else the span the text alone tells.
std::optional<std::string_view> codigo_pix_no_texto(std::string_view texto) {
  if (auto integro = codigo_pix_integro_no_texto(texto)) return integro;
  return codigo_pix_ate_o_primeiro_crc(texto);
}

Analise conferir_mensagem(std::string_view texto, std::int64_t hoje) {
  auto [sinais, conselhos] = taticas(texto);
  std::vector<Dado> dados;
  std::vector<std::string> dominios;

  // A quoted PIX code is one item, checked by the PIX check alone: the links, phone numbers and
  // boleto lines are looked for in the text before it and the text after it. The location of a
  // dynamic code is glued to "br.gov.bcb.pix", and a key's and an amount's digits may make 47.
  const std::optional<std::string_view> codigo = codigo_pix_no_texto(texto);
  std::array<std::string_view, 2> partes{texto, {}};
  if (codigo) {
    const auto antes = static_cast<std::size_t>(codigo->data() - texto.data());
    partes = {texto.substr(0, antes), texto.substr(antes + codigo->size())};
  }

  // Only the links that are checked are looked for; whether there was any is all the rest tells.
  std::vector<std::string> links;
  for (const std::string_view parte : partes) {
    for (std::string& link : achar_links_no_texto(parte, links_conferidos)) {
      if (links.size() == links_conferidos) break;
      if (std::find(links.begin(), links.end(), link) == links.end()) {
        links.push_back(std::move(link));
      }
    }
  }
  for (const std::string& texto_do_link : links) {
    LinkConferido link = conferir_link(texto_do_link);
    juntar(sinais, std::move(link.sinais));
    juntar(conselhos, std::move(link.conselhos));
    if (link.dominio) dominios.push_back(std::move(*link.dominio));
    const std::string site_de_verdade = traduzir_atual("dado-site-de-verdade");
    const auto destino = std::find_if(link.dados.begin(), link.dados.end(),
                                      [&](const Dado& d) { return d.rotulo == site_de_verdade; });
    if (destino != link.dados.end()) {
      dados.push_back({traduzir_atual("dado-link-leva-para"), std::move(destino->valor)});
    }
  }
  const bool algum_alerta = std::any_of(sinais.begin(), sinais.end(), [](const Sinal& s) {
    return s.gravidade == Gravidade::atencao || s.gravidade == Gravidade::grave;
  });
  if (!links.empty() && algum_alerta)
    conselhos.push_back(traduzir_atual("conselho-nao-abra-links"));

  std::size_t telefones = 0;
  for (const std::string_view parte : partes) {
    for (std::string& numero : telefones_estrangeiros(parte, telefones_relatados - telefones)) {
      sinais.push_back(com_trecho(novo_sinal("telefone_estrangeiro", "telefone_estrangeiro"),
                                  std::move(numero)));
      ++telefones;
    }
  }

  if (codigo) {
    Analise pix = conferir_pix(*codigo);
    juntar(sinais, std::move(pix.sinais));
    juntar(dados, std::move(pix.dados));
    juntar(conselhos, sem_conselho_geral(std::move(pix.conselhos)));
  }

  for (const std::string_view parte : partes) {
    const auto linha = achar_linha_digitavel(parte);
    if (!linha) continue;
    Analise boleto = conferir_boleto(*linha, std::nullopt, hoje);
    juntar(sinais, std::move(boleto.sinais));
    juntar(dados, std::move(boleto.dados));
    juntar(conselhos, sem_conselho_geral(std::move(boleto.conselhos)));
    break;
  }

  return montar_analise(Tipo::mensagem, texto, std::move(sinais), std::move(dados),
                        std::move(conselhos), std::move(dominios));
}

}  // namespace

Resultado conferir_texto(std::string_view texto, std::int64_t hoje) {
  const std::string_view aparado = aparar(texto);
  if (aparado.empty()) return Erro{erro::Vazio{}};
  if (parece_codigo_pix(aparado)) return conferir_pix(texto);
  if (parece_linha_de_boleto(aparado)) return conferir_boleto(texto, std::nullopt, hoje);
  if (!tem_espaco_branco(aparado)) {
    if (e_chave(aparado)) return conferir_chave(aparado);
    if (parece_link(aparado)) return conferir_link_sozinho(aparado);
  }
  return conferir_mensagem(texto, hoje);
}

}  // namespace motor
