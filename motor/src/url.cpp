// Our WHATWG URL parser: the basic URL parser's state machine for absolute URLs, the host
// parsers (domain, IPv4, IPv6, opaque) and the serialiser. Works on UTF-8 bytes: every
// character that decides a state is ASCII, and percent-encoding a character is the same as
// percent-encoding each of its UTF-8 bytes.
#include "url.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "dns.hpp"
#include "motor/texto_comum.hpp"
#include "motor/utf8.hpp"
#include "paginas_grandes.hpp"
#include "unicode.hpp"
#include "utf8_valido.hpp"

namespace motor::url {

namespace {

// ---- Character sets -------------------------------------------------------------------------

using Conjunto = std::array<bool, 256>;

constexpr Conjunto conjunto(const Conjunto& base, std::string_view extra) {
  Conjunto c = base;
  for (char x : extra) {
    c[static_cast<unsigned char>(x)] = true;
  }
  return c;
}

constexpr Conjunto controle_c0 = [] {
  Conjunto c{};
  for (int i = 0; i < 256; ++i) {
    c[i] = i < 0x20 || i > 0x7E;
  }
  return c;
}();
constexpr Conjunto conjunto_fragmento = conjunto(controle_c0, " \"<>`");
constexpr Conjunto conjunto_consulta = conjunto(controle_c0, " \"#<>");
constexpr Conjunto conjunto_consulta_especial = conjunto(conjunto_consulta, "'");
constexpr Conjunto conjunto_caminho = conjunto(conjunto_consulta, "?^`{}");
constexpr Conjunto conjunto_usuario = conjunto(conjunto_caminho, "/:;=@[\\]|");

// Code points that may not stand in any host, and the further ones a domain may not hold.
constexpr Conjunto proibido_no_host = [] {
  Conjunto c{};
  for (char x : std::string_view("\0\t\n\r #/:<>?@[\\]^|", 17)) {
    c[static_cast<unsigned char>(x)] = true;
  }
  return c;
}();
constexpr Conjunto proibido_no_dominio = [] {
  Conjunto c = proibido_no_host;
  for (int i = 0; i < 0x20; ++i) {
    c[i] = true;
  }
  c['%'] = true;
  c[0x7F] = true;
  return c;
}();

constexpr char hexa[] = "0123456789ABCDEF";

void codificar(std::string& saida, unsigned char c, const Conjunto& conjunto) {
  if (conjunto[c]) {
    saida.push_back('%');
    saida.push_back(hexa[c >> 4]);
    saida.push_back(hexa[c & 0xF]);
  } else {
    saida.push_back(static_cast<char>(c));
  }
}

// Percent-encodes a whole text. The room is counted first and taken once: a text of megabytes
// outside ASCII grows threefold, and growing by doubling would hold two copies at once.
void codificar(std::string& saida, std::string_view s, const Conjunto& conjunto) {
  const auto codificados = static_cast<std::size_t>(std::count_if(
      s.begin(), s.end(), [&](char c) { return conjunto[static_cast<unsigned char>(c)]; }));
  if (codificados == 0) {
    saida.append(s);
    return;
  }
  std::size_t n = saida.size();
  const std::size_t total = n + s.size() + 2 * codificados;
  if (total > saida.capacity()) {
    saida.reserve(total);
    pedir_paginas_grandes(saida.data() + n, total - n);
  }
  saida.resize(total);
  char* destino = saida.data();
  for (const char x : s) {
    const auto c = static_cast<unsigned char>(x);
    if (conjunto[c]) {
      destino[n++] = '%';
      destino[n++] = hexa[c >> 4];
      destino[n++] = hexa[c & 0xF];
    } else {
      destino[n++] = x;
    }
  }
}

// Appends `s` encoded and keeps the first `limite` bytes of the whole, in time bounded by the
// limit: bytes are encoded one at a time until the limit is reached, and what passes it is cut.
void codificar_ate(std::string& saida, std::string_view s, const Conjunto& conjunto,
                   std::size_t limite) {
  if (limite == std::numeric_limits<std::size_t>::max()) {
    codificar(saida, s, conjunto);
    return;
  }
  for (std::size_t i = 0; i < s.size() && saida.size() < limite; ++i) {
    codificar(saida, static_cast<unsigned char>(s[i]), conjunto);
  }
  if (saida.size() > limite) {
    saida.resize(limite);
  }
}

constexpr int valor_hexa(int c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

std::string decodificar_percentual(std::string_view s) {
  std::string saida;
  saida.reserve(s.size());
  // Runs without "%" are copied in one go.
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t por_cento = std::min(s.find('%', i), s.size());
    saida.append(s, i, por_cento - i);
    i = por_cento;
    if (i == s.size()) {
      break;
    }
    if (i + 2 < s.size() && valor_hexa(s[i + 1]) >= 0 && valor_hexa(s[i + 2]) >= 0) {
      saida.push_back(static_cast<char>(valor_hexa(s[i + 1]) * 16 + valor_hexa(s[i + 2])));
      i += 3;
    } else {
      saida.push_back(s[i]);
      ++i;
    }
  }
  return saida;
}

// ---- IPv4 -----------------------------------------------------------------------------------

// One part of an IPv4 address: decimal, octal with a leading 0, or hex with 0x. Values past
// 2^32 are clamped, as every such value fails the caller's range checks anyway.
std::optional<std::uint64_t> numero_ipv4(std::string_view s) {
  if (s.empty()) {
    return std::nullopt;
  }
  int base = 10;
  if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s.remove_prefix(2);
  } else if (s.size() >= 2 && s[0] == '0') {
    base = 8;
    s.remove_prefix(1);
  }
  std::uint64_t n = 0;
  for (char c : s) {
    const int v = valor_hexa(c);
    if (v < 0 || v >= base) {
      return std::nullopt;
    }
    n = n * static_cast<unsigned>(base) + static_cast<unsigned>(v);
    if (n > (std::uint64_t{1} << 33)) {
      n = std::uint64_t{1} << 33;
    }
  }
  return n;
}

// Splits at "." dropping one empty last part (a trailing dot) when there are others.
template <typename F>
bool partes_ipv4(std::string_view s, F&& cada) {
  if (s.size() > 1 && s.back() == '.') {
    s.remove_suffix(1);
  }
  std::size_t inicio = 0;
  for (;;) {
    const std::size_t ponto = s.find('.', inicio);
    const bool ultima = ponto == std::string_view::npos;
    if (!cada(s.substr(inicio, ultima ? std::string_view::npos : ponto - inicio), ultima)) {
      return false;
    }
    if (ultima) {
      return true;
    }
    inicio = ponto + 1;
  }
}

bool termina_em_numero(std::string_view s) {
  if (!s.empty() && s.back() == '.') {
    s.remove_suffix(1);
  }
  const std::size_t ponto = s.rfind('.');
  const std::string_view ultima = ponto == std::string_view::npos ? s : s.substr(ponto + 1);
  if (ultima.empty()) {
    return false;
  }
  bool digitos = true;
  for (char c : ultima) {
    digitos = digitos && e_digito_ascii(c);
  }
  return digitos || numero_ipv4(ultima).has_value();
}

std::optional<std::uint32_t> analisar_ipv4(std::string_view s) {
  std::array<std::uint64_t, 4> numeros{};
  std::size_t n = 0;
  const bool ok = partes_ipv4(s, [&](std::string_view parte, bool ultima) {
    if (n == 4) {
      return false;
    }
    const auto v = numero_ipv4(parte);
    if (!v || (!ultima && *v > 255)) {
      return false;
    }
    numeros[n++] = *v;
    return true;
  });
  if (!ok) {
    return std::nullopt;
  }
  if (numeros[n - 1] >= (std::uint64_t{1} << (8 * (5 - n)))) {
    return std::nullopt;
  }
  std::uint64_t ip = numeros[n - 1];
  for (std::size_t i = 0; i + 1 < n; ++i) {
    ip += numeros[i] << (8 * (3 - i));
  }
  return static_cast<std::uint32_t>(ip);
}

std::string escrever_ipv4(std::uint32_t ip) {
  std::string saida;
  for (int i = 3; i >= 0; --i) {
    saida += std::to_string((ip >> (8 * i)) & 0xFF);
    if (i > 0) {
      saida.push_back('.');
    }
  }
  return saida;
}

// ---- IPv6 -----------------------------------------------------------------------------------

std::optional<std::array<std::uint16_t, 8>> analisar_ipv6(std::string_view s) {
  std::array<std::uint16_t, 8> endereco{};
  int peca = 0;
  int compressao = -1;
  std::size_t p = 0;
  auto em = [&](std::size_t i) -> int {
    return i < s.size() ? static_cast<unsigned char>(s[i]) : -1;
  };
  if (em(p) == ':') {
    if (em(p + 1) != ':') {
      return std::nullopt;
    }
    p += 2;
    compressao = ++peca;
  }
  while (em(p) != -1) {
    if (peca == 8) {
      return std::nullopt;
    }
    if (em(p) == ':') {
      if (compressao != -1) {
        return std::nullopt;
      }
      ++p;
      compressao = ++peca;
      continue;
    }
    unsigned valor = 0;
    int tamanho = 0;
    while (tamanho < 4 && valor_hexa(em(p)) >= 0) {
      valor = valor * 16 + static_cast<unsigned>(valor_hexa(em(p)));
      ++p, ++tamanho;
    }
    if (em(p) == '.') {
      if (tamanho == 0) {
        return std::nullopt;
      }
      p -= static_cast<std::size_t>(tamanho);
      if (peca > 6) {
        return std::nullopt;
      }
      int vistos = 0;
      while (em(p) != -1) {
        int parte = -1;
        if (vistos > 0) {
          if (em(p) == '.' && vistos < 4) {
            ++p;
          } else {
            return std::nullopt;
          }
        }
        if (!e_digito_ascii(em(p))) {
          return std::nullopt;
        }
        while (e_digito_ascii(em(p))) {
          const int d = em(p) - '0';
          if (parte == -1) {
            parte = d;
          } else if (parte == 0) {
            return std::nullopt;
          } else {
            parte = parte * 10 + d;
          }
          if (parte > 255) {
            return std::nullopt;
          }
          ++p;
        }
        endereco[peca] = static_cast<std::uint16_t>(endereco[peca] * 0x100 + parte);
        ++vistos;
        if (vistos == 2 || vistos == 4) {
          ++peca;
        }
      }
      if (vistos != 4) {
        return std::nullopt;
      }
      break;
    }
    if (em(p) == ':') {
      ++p;
      if (em(p) == -1) {
        return std::nullopt;
      }
    } else if (em(p) != -1) {
      return std::nullopt;
    }
    endereco[peca++] = static_cast<std::uint16_t>(valor);
  }
  if (compressao != -1) {
    int trocas = peca - compressao;
    peca = 7;
    while (peca != 0 && trocas > 0) {
      std::swap(endereco[peca], endereco[compressao + trocas - 1]);
      --peca, --trocas;
    }
  } else if (peca != 8) {
    return std::nullopt;
  }
  return endereco;
}

std::string escrever_ipv6(const std::array<std::uint16_t, 8>& endereco) {
  // The first longest run of two or more zero pieces is written "::".
  int inicio = -1, tamanho = 0;
  for (int i = 0; i < 8;) {
    int j = i;
    while (j < 8 && endereco[j] == 0) {
      ++j;
    }
    if (j - i > tamanho && j - i > 1) {
      inicio = i, tamanho = j - i;
    }
    i = j == i ? i + 1 : j;
  }
  std::string saida = "[";
  constexpr char minusculas[] = "0123456789abcdef";
  for (int i = 0; i < 8; ++i) {
    if (i == inicio) {
      saida += i == 0 ? "::" : ":";
      i += tamanho - 1;
      continue;
    }
    const std::uint16_t v = endereco[i];
    bool escreveu = false;
    for (int deslocamento = 12; deslocamento >= 0; deslocamento -= 4) {
      const int d = (v >> deslocamento) & 0xF;
      if (d != 0 || escreveu || deslocamento == 0) {
        saida.push_back(minusculas[d]);
        escreveu = true;
      }
    }
    if (i < 7) {
      saida.push_back(':');
    }
  }
  saida.push_back(']');
  return saida;
}

// ---- Hosts ----------------------------------------------------------------------------------

struct Host {
  TipoDeHost tipo;
  std::string texto;
};

std::optional<Host> host_ipv6(std::string_view entrada) {
  if (entrada.size() < 2 || entrada.back() != ']') {
    return std::nullopt;
  }
  auto endereco = analisar_ipv6(entrada.substr(1, entrada.size() - 2));
  if (!endereco) {
    return std::nullopt;
  }
  return Host{TipoDeHost::ipv6, escrever_ipv6(*endereco)};
}

// An ASCII domain is only lower-cased: UTS 46 maps ASCII to itself with the STD3 rules off, and
// the URL Standard leaves ASCII labels unvalidated (an invalid "xn--" label among them).
bool e_ascii(std::string_view s) {
  for (char c : s) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      return false;
    }
  }
  return true;
}

std::optional<Host> host_especial(std::string_view entrada, const Opcoes& opcoes) {
  if (!entrada.empty() && entrada.front() == '[') {
    return host_ipv6(entrada);
  }
  std::string dominio = decodificar_percentual(entrada);
  std::string ascii;
  if (e_ascii(dominio)) {
    abaixar_ascii(dominio);
    ascii = std::move(dominio);
  } else if (opcoes.so_converte_o_que_cabe_no_dns && !cabe_no_dns(dominio)) {
    // Left as written, ASCII lower-cased; the forbidden code points are still refused, and so are
    // bytes that are not UTF-8, which the conversion would have refused too.
    if (!e_utf8_valido(dominio)) {
      return std::nullopt;
    }
    abaixar_ascii(dominio);
    for (char c : dominio) {
      if (proibido_no_dominio[static_cast<unsigned char>(c)]) {
        return std::nullopt;
      }
    }
    return Host{TipoDeHost::dominio, std::move(dominio)};
  } else {
    auto convertido = unicode::dominio_para_ascii(dominio);
    if (!convertido) {
      return std::nullopt;
    }
    ascii = std::move(*convertido);
  }
  if (ascii.empty()) {
    return std::nullopt;
  }
  for (char c : ascii) {
    if (proibido_no_dominio[static_cast<unsigned char>(c)]) {
      return std::nullopt;
    }
  }
  if (termina_em_numero(ascii)) {
    const auto ip = analisar_ipv4(ascii);
    if (!ip) {
      return std::nullopt;
    }
    return Host{TipoDeHost::ipv4, escrever_ipv4(*ip)};
  }
  return Host{TipoDeHost::dominio, std::move(ascii)};
}

std::optional<Host> host_opaco(std::string_view entrada) {
  if (!entrada.empty() && entrada.front() == '[') {
    return host_ipv6(entrada);
  }
  Host host{entrada.empty() ? TipoDeHost::vazio : TipoDeHost::opaco, {}};
  for (char c : entrada) {
    if (proibido_no_host[static_cast<unsigned char>(c)]) {
      return std::nullopt;
    }
    codificar(host.texto, static_cast<unsigned char>(c), controle_c0);
  }
  return host;
}

// ---- The state machine ----------------------------------------------------------------------

// What ends a run the parser crosses in one go: the authority, a host, a path.
constexpr Conjunto fim_da_autoridade = conjunto({}, "/?#");
constexpr Conjunto fim_do_host = conjunto({}, ":/?#[]");
constexpr Conjunto fim_do_caminho = conjunto({}, "?#");

enum class Estado : std::uint8_t {
  esquema,
  barras_especiais,
  ignorar_barras,
  caminho_ou_autoridade,
  autoridade,
  host,
  porta,
  arquivo,
  arquivo_barra,
  arquivo_host,
  inicio_caminho,
  caminho,
  caminho_opaco,
  consulta,
  fragmento,
};

std::optional<std::uint16_t> porta_padrao(std::string_view esquema) {
  if (esquema == "http" || esquema == "ws") {
    return 80;
  }
  if (esquema == "https" || esquema == "wss") {
    return 443;
  }
  if (esquema == "ftp") {
    return 21;
  }
  return std::nullopt;
}

bool letra_de_unidade(std::string_view s) {
  return s.size() == 2 && e_letra_ascii(s[0]) && (s[1] == ':' || s[1] == '|');
}

bool ponto_simples(std::string_view s) { return s == "." || s == "%2e" || s == "%2E"; }

bool ponto_duplo(std::string_view s) {
  if (s == "..") {
    return true;
  }
  if (s.size() == 4) {
    return (s[0] == '.' && ponto_simples(s.substr(1))) ||
           (ponto_simples(s.substr(0, 3)) && s[3] == '.');
  }
  return s.size() == 6 && ponto_simples(s.substr(0, 3)) && ponto_simples(s.substr(3));
}

// Leading and trailing C0 controls and spaces go; tabs and newlines anywhere go; bytes that are
// not UTF-8 become U+FFFD.
std::string preparar(std::string_view entrada) {
  while (!entrada.empty() && static_cast<unsigned char>(entrada.front()) <= 0x20) {
    entrada.remove_prefix(1);
  }
  while (!entrada.empty() && static_cast<unsigned char>(entrada.back()) <= 0x20) {
    entrada.remove_suffix(1);
  }
  std::string s;
  s.reserve(entrada.size());
  for (std::size_t i = 0; i < entrada.size();) {
    const auto c = static_cast<unsigned char>(entrada[i]);
    if (c < 0x80) {
      if (c != '\t' && c != '\n' && c != '\r') {
        s.push_back(static_cast<char>(c));
      }
      ++i;
      continue;
    }
    const auto d = utf8::decodificar(entrada, i);
    if (d.cp == utf8::substituto && d.bytes == 1) {
      utf8::acrescentar(s, utf8::substituto);
    } else {
      s.append(entrada.substr(i, d.bytes));
    }
    i += d.bytes;
  }
  return s;
}

class Analisador {
 public:
  Analisador(std::string_view s, const Opcoes& opcoes) : s_(s), opcoes_(opcoes) {}

  std::optional<Url> executar();

 private:
  int em(std::ptrdiff_t i) const {
    return i >= 0 && static_cast<std::size_t>(i) < s_.size()
               ? static_cast<unsigned char>(s_[static_cast<std::size_t>(i)])
               : -1;
  }
  std::string_view resto() const {
    return static_cast<std::size_t>(p_ + 1) < s_.size()
               ? s_.substr(static_cast<std::size_t>(p_ + 1))
               : std::string_view{};
  }
  bool barra(int c) const { return c == '/' || (especial_ && c == '\\'); }
  // Where the next of `marcas` (or a "\" that a special URL reads as "/") stands from `de` on, or
  // the input's end: a long host or user part is crossed in one go.
  std::ptrdiff_t proximo(std::ptrdiff_t de, const Conjunto& marcas) const {
    auto i = static_cast<std::size_t>(de);
    while (i < s_.size() && !marcas[static_cast<unsigned char>(s_[i])] &&
           !(especial_ && s_[i] == '\\')) {
      ++i;
    }
    return static_cast<std::ptrdiff_t>(i);
  }
  // The input from `inicio` up to the current position.
  std::string_view trecho(std::ptrdiff_t inicio) const {
    return s_.substr(static_cast<std::size_t>(inicio), static_cast<std::size_t>(p_ - inicio));
  }
  // The input from the current position up to `fim`.
  std::string_view trecho_ate(std::size_t fim) const {
    return s_.substr(static_cast<std::size_t>(p_), fim - static_cast<std::size_t>(p_));
  }
  bool definir_host(std::string_view buffer) {
    auto host = especial_ ? host_especial(buffer, opcoes_) : host_opaco(buffer);
    if (!host) {
      return false;
    }
    url_.tipo_de_host = host->tipo;
    url_.host = std::move(host->texto);
    return true;
  }
  void encurtar_caminho();
  void fechar_segmento(std::string& buffer, bool com_barra);
  void codificar_no_caminho(std::string& destino, std::string_view segmento) const {
    if (opcoes_.caminho_como_escrito) {
      destino.append(segmento);
    } else {
      codificar(destino, segmento, conjunto_caminho);
    }
  }

  std::string_view s_;
  Opcoes opcoes_;
  std::ptrdiff_t p_ = 0;
  bool especial_ = false;
  bool segmento_aberto_ = false;  // the current segment was written straight into the path
  Url url_;
};

void Analisador::encurtar_caminho() {
  std::string& caminho = url_.caminho;
  if (url_.esquema == "file" && caminho.size() == 3 && caminho[0] == '/' &&
      e_letra_ascii(caminho[1]) && caminho[2] == ':') {
    return;
  }
  const std::size_t ultima = caminho.rfind('/');
  if (ultima != std::string::npos) {
    caminho.erase(ultima);
  }
}

// Ends the current path segment: a dot segment, or the segment in the buffer (already encoded).
void Analisador::fechar_segmento(std::string& buffer, bool com_barra) {
  if (segmento_aberto_) {
    segmento_aberto_ = false;
    return;
  }
  if (ponto_duplo(buffer)) {
    encurtar_caminho();
    if (!com_barra) {
      url_.caminho.push_back('/');
    }
  } else if (ponto_simples(buffer)) {
    if (!com_barra) {
      url_.caminho.push_back('/');
    }
  } else {
    if (url_.esquema == "file" && url_.caminho.empty() && letra_de_unidade(buffer)) {
      buffer[1] = ':';
    }
    url_.caminho.push_back('/');
    url_.caminho += buffer;
  }
}

std::optional<Url> Analisador::executar() {
  if (!e_letra_ascii(em(0))) {
    return std::nullopt;  // no scheme: a relative reference
  }
  Estado estado = Estado::esquema;
  std::string buffer;
  std::ptrdiff_t inicio = 0;  // where the authority or the host began
  bool colchetes = false;

  for (;; ++p_) {
    const int c = em(p_);
    switch (estado) {
      case Estado::esquema:
        if (e_alfanumerico_ascii(c) || c == '+' || c == '-' || c == '.') {
          buffer.push_back(minuscula_ascii(static_cast<char>(c)));
        } else if (c == ':') {
          url_.esquema = std::move(buffer);
          buffer.clear();
          especial_ = e_especial(url_.esquema);
          if (url_.esquema == "file") {
            estado = Estado::arquivo;
          } else if (especial_) {
            estado = Estado::barras_especiais;
          } else if (resto().starts_with('/')) {
            estado = Estado::caminho_ou_autoridade;
            ++p_;
          } else {
            url_.caminho_opaco = true;
            estado = Estado::caminho_opaco;
          }
        } else {
          return std::nullopt;  // no scheme, and no base to resolve against
        }
        break;

      case Estado::barras_especiais:
        estado = Estado::ignorar_barras;
        if (c == '/' && resto().starts_with('/')) {
          ++p_;
        } else {
          --p_;
        }
        break;

      case Estado::ignorar_barras:
        if (c != '/' && c != '\\') {
          estado = Estado::autoridade;
          inicio = p_;
          --p_;
        }
        break;

      case Estado::caminho_ou_autoridade:
        if (c == '/') {
          estado = Estado::autoridade;
          inicio = p_ + 1;
        } else {
          estado = Estado::caminho;
          --p_;
        }
        break;

      case Estado::autoridade: {
        // The user info runs to the last "@" before the authority ends, and the host follows it.
        // Encoding it whole gives what the standard builds "@" by "@": each earlier "@" becomes
        // "%40" as any byte of the set does, and the first ":" starts the password.
        const auto fim = proximo(inicio, fim_da_autoridade);
        const std::string_view autoridade =
            s_.substr(static_cast<std::size_t>(inicio), static_cast<std::size_t>(fim - inicio));
        const std::size_t arroba = autoridade.rfind('@');
        if (arroba != std::string_view::npos) {
          if (arroba + 1 == autoridade.size()) {
            return std::nullopt;  // no host after the user info
          }
          const std::string_view info = autoridade.substr(0, arroba);
          const std::size_t dois_pontos = info.find(':');
          codificar_ate(url_.usuario, info.substr(0, dois_pontos), conjunto_usuario,
                        opcoes_.usuario_e_senha_ate);
          if (dois_pontos != std::string_view::npos) {
            codificar_ate(url_.senha, info.substr(dois_pontos + 1), conjunto_usuario,
                          opcoes_.usuario_e_senha_ate);
          }
          inicio += static_cast<std::ptrdiff_t>(arroba) + 1;
        }
        p_ = inicio - 1;
        estado = Estado::host;
        break;
      }

      case Estado::host:
        // The buffer is the input from `inicio` up to here.
        if (c == ':' && !colchetes) {
          if (p_ == inicio) {
            return std::nullopt;
          }
          if (!definir_host(trecho(inicio))) {
            return std::nullopt;
          }
          estado = Estado::porta;
        } else if (c == -1 || barra(c) || c == '?' || c == '#') {
          if (especial_ && p_ == inicio) {
            return std::nullopt;
          }
          if (!definir_host(trecho(inicio))) {
            return std::nullopt;
          }
          --p_;
          estado = Estado::inicio_caminho;
        } else if (c == '[') {
          colchetes = true;
        } else if (c == ']') {
          colchetes = false;
        } else {
          p_ = proximo(p_ + 1, fim_do_host) - 1;
        }
        break;

      case Estado::porta:
        if (e_digito_ascii(c)) {
          buffer.push_back(static_cast<char>(c));
        } else if (c == -1 || barra(c) || c == '?' || c == '#') {
          if (!buffer.empty()) {
            std::uint32_t porta = 0;
            for (char d : buffer) {
              porta = porta * 10 + static_cast<std::uint32_t>(d - '0');
              if (porta > 65535) {
                return std::nullopt;
              }
            }
            if (porta_padrao(url_.esquema) != porta) {
              url_.porta = static_cast<std::uint16_t>(porta);
            }
            buffer.clear();
          }
          estado = Estado::inicio_caminho;
          --p_;
        } else {
          return std::nullopt;
        }
        break;

      case Estado::arquivo:
        url_.tipo_de_host = TipoDeHost::vazio;
        if (c == '/' || c == '\\') {
          estado = Estado::arquivo_barra;
        } else {
          estado = Estado::caminho;
          --p_;
        }
        break;

      case Estado::arquivo_barra:
        if (c == '/' || c == '\\') {
          estado = Estado::arquivo_host;
        } else {
          estado = Estado::caminho;
          --p_;
        }
        break;

      case Estado::arquivo_host:
        if (c == -1 || c == '/' || c == '\\' || c == '?' || c == '#') {
          --p_;
          if (letra_de_unidade(buffer)) {
            estado = Estado::caminho;  // the drive letter stays in the buffer, for the path
          } else {
            if (!buffer.empty()) {
              auto host = host_especial(buffer, opcoes_);
              if (!host) {
                return std::nullopt;
              }
              if (host->texto == "localhost") {
                host = Host{TipoDeHost::vazio, {}};
              }
              url_.tipo_de_host = host->tipo;
              url_.host = std::move(host->texto);
              buffer.clear();
            }
            estado = Estado::inicio_caminho;
          }
        } else {
          buffer.push_back(static_cast<char>(c));
        }
        break;

      case Estado::inicio_caminho:
        if (especial_) {
          estado = Estado::caminho;
          if (c != '/' && c != '\\') {
            --p_;
          }
        } else if (c == '?') {
          url_.consulta.emplace();
          estado = Estado::consulta;
        } else if (c == '#') {
          url_.fragmento.emplace();
          estado = Estado::fragmento;
        } else if (c != -1) {
          estado = Estado::caminho;
          if (c != '/') {
            --p_;
          }
        }
        break;

      case Estado::caminho:
        if (c == -1 || barra(c) || c == '?' || c == '#') {
          // An empty segment: what follows the last "/" or a drive letter left in the buffer.
          fechar_segmento(buffer, barra(c));
          buffer.clear();
          if (c == '?') {
            url_.consulta.emplace();
            estado = Estado::consulta;
          } else if (c == '#') {
            url_.fragmento.emplace();
            estado = Estado::fragmento;
          }
        } else {
          // The rest of the segment in one go. Encoding keeps every byte of "." and "%2e", so a
          // dot segment is told from the segment as written; any other is encoded straight into
          // the path, which may grow to three times the input, without a copy beside it.
          std::size_t j = static_cast<std::size_t>(p_);
          while (j < s_.size() && s_[j] != '/' && s_[j] != '?' && s_[j] != '#' &&
                 !(especial_ && s_[j] == '\\')) {
            ++j;
          }
          const std::string_view segmento = trecho_ate(j);
          p_ = static_cast<std::ptrdiff_t>(j) - 1;
          if (!buffer.empty() || segmento.size() <= 6) {
            codificar_no_caminho(buffer, segmento);
            break;
          }
          url_.caminho.push_back('/');
          codificar_no_caminho(url_.caminho, segmento);
          segmento_aberto_ = true;
        }
        break;

      case Estado::caminho_opaco:
        if (c == '?') {
          url_.consulta.emplace();
          estado = Estado::consulta;
        } else if (c == '#') {
          url_.fragmento.emplace();
          estado = Estado::fragmento;
        } else if (opcoes_.caminho_como_escrito && c != -1) {
          const auto j = static_cast<std::size_t>(proximo(p_, fim_do_caminho));
          url_.caminho.append(trecho_ate(j));
          p_ = static_cast<std::ptrdiff_t>(j) - 1;
        } else if (c == ' ') {
          const std::string_view r = resto();
          url_.caminho += r.starts_with('?') || r.starts_with('#') ? "%20" : " ";
        } else if (c != -1) {
          codificar(url_.caminho, static_cast<unsigned char>(c), controle_c0);
        }
        break;

      case Estado::consulta:
        if (c == '#') {
          url_.fragmento.emplace();
          estado = Estado::fragmento;
        } else if (c != -1) {
          // Up to the fragment in one go.
          const Conjunto& conjunto = especial_ ? conjunto_consulta_especial : conjunto_consulta;
          const std::size_t j = std::min(s_.find('#', static_cast<std::size_t>(p_)), s_.size());
          if (!opcoes_.sem_consulta_nem_fragmento) {
            codificar(*url_.consulta, trecho_ate(j), conjunto);
          }
          p_ = static_cast<std::ptrdiff_t>(j) - 1;
        }
        break;

      case Estado::fragmento:
        if (c != -1 && !opcoes_.sem_consulta_nem_fragmento) {
          codificar(*url_.fragmento, trecho_ate(s_.size()), conjunto_fragmento);
        }
        p_ = static_cast<std::ptrdiff_t>(s_.size());
        break;
    }
    if (p_ >= static_cast<std::ptrdiff_t>(s_.size())) {
      break;
    }
  }
  if (estado == Estado::esquema) {
    return std::nullopt;  // a scheme never closed by ":"
  }
  return std::move(url_);
}

}  // namespace

bool e_especial(std::string_view esquema) noexcept {
  return esquema == "http" || esquema == "https" || esquema == "ws" || esquema == "wss" ||
         esquema == "ftp" || esquema == "file";
}

std::optional<Url> analisar(std::string_view entrada, Opcoes opcoes) {
  // Most links need no cleaning: valid UTF-8 without tabs or newlines, no spaces at the ends.
  const bool limpo = std::none_of(entrada.begin(), entrada.end(),
                                  [](char c) { return c == '\t' || c == '\n' || c == '\r'; }) &&
                     (entrada.empty() || (static_cast<unsigned char>(entrada.front()) > 0x20 &&
                                          static_cast<unsigned char>(entrada.back()) > 0x20)) &&
                     e_utf8_valido(entrada);
  if (limpo) {
    return Analisador(entrada, opcoes).executar();
  }
  const std::string s = preparar(entrada);
  return Analisador(s, opcoes).executar();
}

std::string serializar(const Url& url) {
  std::string saida;
  saida.reserve(url.esquema.size() + url.host.size() + url.caminho.size() + 16 +
                (url.consulta ? url.consulta->size() : 0) +
                (url.fragmento ? url.fragmento->size() : 0));
  saida += url.esquema;
  saida.push_back(':');
  if (url.tem_host()) {
    saida += "//";
    if (!url.usuario.empty() || !url.senha.empty()) {
      saida += url.usuario;
      if (!url.senha.empty()) {
        saida.push_back(':');
        saida += url.senha;
      }
      saida.push_back('@');
    }
    saida += url.host;
    if (url.porta) {
      saida.push_back(':');
      saida += std::to_string(*url.porta);
    }
  } else if (!url.caminho_opaco && url.caminho.starts_with("//")) {
    saida += "/.";  // keeps an empty first segment from reading as a host
  }
  saida += url.caminho;
  if (url.consulta) {
    saida.push_back('?');
    saida += *url.consulta;
  }
  if (url.fragmento) {
    saida.push_back('#');
    saida += *url.fragmento;
  }
  return saida;
}

}  // namespace motor::url
