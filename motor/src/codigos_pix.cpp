// Finding the PIX copy-and-paste codes quoted in a text: whole codes by following their fields and
// CRC, altered ones by their shape, cut ones as far as their fields read, and the text that lies
// outside them.
#include "codigos_pix.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "motor/pix.hpp"
#include "motor/texto.hpp"
#include "motor/texto_comum.hpp"
#include "motor/utf8.hpp"
#include "unicode.hpp"

namespace motor {
namespace {

constexpr std::string_view formato_pix = "000201";
constexpr std::string_view campo_crc = "6304";
constexpr std::string_view dominio_pix = "br.gov.bcb.pix";

// How many walks from a "000201" may fail, in each of the two searches: more than one code's
// length can hold (`maior_codigo_pix` / 6), so a code behind a run of them is still found. A walk
// that finds a code is not counted: it moves the search past the code, so those cost the text's
// length at most.
constexpr std::size_t falhas_toleradas = 2048;
// The line breaks a quoted code may hold: one after each of its characters.
constexpr std::size_t quebras_num_codigo = maior_codigo_pix;
// The characters between the format field and the PIX account template of a code that reads as
// one: the point of initiation ("010212") and room for a short field or two more.
constexpr std::size_t antes_da_conta = 40;

bool digito(char32_t c) noexcept { return c >= U'0' && c <= U'9'; }

bool e_hexadecimal(char32_t c) noexcept {
  return digito(c) || (c >= U'a' && c <= U'f') || (c >= U'A' && c <= U'F');
}

bool e_alfanumerico(char c) noexcept {
  return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
}

unsigned valor_hexadecimal(std::string_view hex) noexcept {
  unsigned v = 0;
  for (char c : hex)
    v = v * 16 + static_cast<unsigned>(digito(c) ? c - '0' : (c | 0x20) - 'a' + 10);
  return v;
}

// Whether a reader goes on past a line break: a code wrapped over lines is read whole, as the code
// check removes its line breaks; a code cut short ends at one.
enum class NaQuebra { segue, para };

// The characters of a text from a position on, past the line breaks the code check removes (or up
// to the first of them), no more of either than a code can hold.
class Leitor {
 public:
  Leitor(std::string_view texto, std::size_t pos, NaQuebra na_quebra = NaQuebra::segue)
      : texto_(texto), pos_(pos), para_na_quebra_(na_quebra == NaQuebra::para) {}

  // The next character, or none at the end of the text or of a code's reach.
  std::optional<char32_t> proximo() {
    while (pos_ < texto_.size()) {
      const auto b = static_cast<unsigned char>(texto_[pos_]);
      if (b == '\n' || b == '\r') {
        if (para_na_quebra_ || ++quebras_ > quebras_num_codigo) return std::nullopt;
        ++pos_;
        continue;
      }
      if (caracteres_ == maior_codigo_pix) return std::nullopt;
      ++caracteres_;
      // A code is ASCII but for its names: a byte is a character, mostly.
      if (b < 0x80) {
        ++pos_;
        return b;
      }
      const auto d = utf8::decodificar(texto_, pos_);
      pos_ += d.bytes;
      return d.cp;
    }
    return std::nullopt;
  }

  // Passes over `n` characters; false when they are not all there.
  bool pular(std::size_t n) {
    for (; n > 0; --n) {
      if (!proximo()) return false;
    }
    return true;
  }

  // A field's head: a two-digit identifier and a two-digit length.
  struct Cabeca {
    unsigned id = 0;
    std::size_t comprimento = 0;
  };
  std::optional<Cabeca> cabeca() {
    std::array<char32_t, 4> c{};
    for (char32_t& cp : c) {
      const auto lido = proximo();
      if (!lido || !digito(*lido)) return std::nullopt;
      cp = *lido;
    }
    return Cabeca{(c[0] - U'0') * 10 + (c[1] - U'0'), (c[2] - U'0') * 10u + (c[3] - U'0')};
  }

  std::size_t pos() const noexcept { return pos_; }
  std::size_t caracteres() const noexcept { return caracteres_; }

 private:
  std::string_view texto_;
  std::size_t pos_;
  std::size_t caracteres_ = 0;
  std::size_t quebras_ = 0;
  bool para_na_quebra_;
};

// ---- Whole codes --------------------------------------------------------------------------------

// Where the first line break of `bytes` is, or its size: two searches for one byte each, where a
// search for either would look up each byte in turn.
std::size_t primeira_quebra(std::string_view bytes) noexcept {
  const std::size_t lf = std::min(bytes.find('\n'), bytes.size());
  return std::min(bytes.substr(0, lf).find('\r'), lf);
}

// The CRC of `bytes` carried on from `crc`, the line breaks the code check removes left out.
std::uint16_t crc_sem_quebras(std::string_view bytes, std::uint16_t crc) noexcept {
  while (!bytes.empty()) {
    const std::size_t quebra = primeira_quebra(bytes);
    crc = crc16_ccitt_false(bytes.substr(0, quebra), crc);
    bytes.remove_prefix(std::min(quebra + 1, bytes.size()));
  }
  return crc;
}

// Where the first whole code that starts at `inicio` ends, crossing the text once: its fields are
// followed as it goes, and at each field's end where the last 8 bytes are "6304" and 4
// hexadecimal digits, the CRC so far is compared with them. The CRC is carried up to such an end
// only, which most fields are not. A code's characters and line breaks are bounded, and its fields
// stop reading at the first bad length, so the walk is short.
std::optional<std::size_t> fim_do_codigo_integro(std::string_view texto, std::size_t inicio) {
  std::uint16_t crc = 0xFFFF;
  std::size_t crc_ate = inicio;  // the bytes before it are in `crc`
  Leitor leitor(texto, inicio);
  constexpr std::size_t lendo_cabeca = static_cast<std::size_t>(-1);
  std::size_t proximo_campo = 0;  // in characters; `lendo_cabeca` while a field's head is read
  std::array<char32_t, 4> cabeca{};
  std::size_t na_cabeca = 0;
  for (;;) {
    if (leitor.caracteres() == proximo_campo) {
      const std::size_t pos = leitor.pos();
      if (pos - inicio >= 8 && texto.substr(pos - 8, 4) == campo_crc &&
          std::all_of(texto.begin() + static_cast<std::ptrdiff_t>(pos - 4),
                      texto.begin() + static_cast<std::ptrdiff_t>(pos),
                      [](char c) { return e_hexadecimal(static_cast<unsigned char>(c)); })) {
        crc = crc_sem_quebras(texto.substr(crc_ate, pos - 4 - crc_ate), crc);
        crc_ate = pos - 4;
        if (valor_hexadecimal(texto.substr(pos - 4, 4)) == crc) return pos;
      }
      proximo_campo = lendo_cabeca;
      na_cabeca = 0;
    }
    const auto cp = leitor.proximo();
    if (!cp) return std::nullopt;
    if (proximo_campo != lendo_cabeca) continue;
    cabeca[na_cabeca++] = *cp;
    if (na_cabeca < cabeca.size()) continue;
    // The length: two digits, or a "+" and one.
    if (cabeca[2] == U'+' && digito(cabeca[3])) {
      proximo_campo = leitor.caracteres() + (cabeca[3] - U'0');
    } else if (digito(cabeca[2]) && digito(cabeca[3])) {
      proximo_campo = leitor.caracteres() + (cabeca[2] - U'0') * 10 + (cabeca[3] - U'0');
    } else {
      return std::nullopt;
    }
  }
}

// The whole code that starts at `inicio`: the walk's end. The walk reads as the check does; only a
// byte sequence that a removed line break made whole could part them, so a span with line breaks
// is confirmed by the check's own reading.
std::optional<std::string_view> codigo_integro_em(std::string_view texto, std::size_t inicio) {
  const auto fim = fim_do_codigo_integro(texto, inicio);
  if (!fim) return std::nullopt;
  const std::string_view codigo = texto.substr(inicio, *fim - inicio);
  if (primeira_quebra(codigo) < codigo.size() && !codigo_pix_integro(codigo)) {
    return std::nullopt;
  }
  return codigo;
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

// Every whole code of the text, in order: from each "000201", the first span ending in a CRC field
// that matches and reading as a code; the search goes on after it. Only a start whose nearest
// "6304" is within a code's reach is walked from; the characters and line breaks up to it are
// counted over a window that only moves forward.
std::vector<std::string_view> codigos_integros(std::string_view texto) {
  std::vector<std::string_view> codigos;
  std::size_t falhas = 0;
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
      if (crc == std::string_view::npos || crc + 8 > texto.size()) break;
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
    if (const auto codigo = codigo_integro_em(texto, inicio)) {
      codigos.push_back(*codigo);
      // The code's end is past the window's: the next start opens a new one.
      inicio = texto.find(formato_pix, inicio + codigo->size());
      continue;
    }
    if (++falhas > falhas_toleradas) break;
    inicio = texto.find(formato_pix, inicio + 1);
  }
  return codigos;
}

// ---- Codes that read as codes ------------------------------------------------------------------

bool e_conta(unsigned id) noexcept { return id >= 26 && id <= 51; }

// Reads the start of a code from just after its format field: a few short fields, then a merchant
// account template whose first sub-field is the PIX domain. Leaves the reader just after the
// domain and gives how many characters of the template are left; none when the start does not
// read so.
std::optional<std::size_t> ler_ate_o_dominio(Leitor& leitor) {
  const std::size_t limite = formato_pix.size() + antes_da_conta;
  while (leitor.caracteres() <= limite) {
    const auto campo = leitor.cabeca();
    if (!campo || campo->id == 0 || campo->id > 51) return std::nullopt;
    if (e_conta(campo->id) && campo->comprimento >= 4 + dominio_pix.size()) {
      const auto sub = leitor.cabeca();
      if (!sub) return std::nullopt;
      if (sub->id == 0 && sub->comprimento == dominio_pix.size()) {
        bool igual = true;
        for (char esperado : dominio_pix) {
          const auto c = leitor.proximo();
          if (!c) return std::nullopt;
          igual = igual && (*c == static_cast<unsigned char>(esperado) ||
                            (*c >= U'A' && *c <= U'Z' && *c + 0x20 == char32_t(esperado)));
        }
        if (igual) return campo->comprimento - 4 - dominio_pix.size();
        if (!leitor.pular(campo->comprimento - 4 - dominio_pix.size())) return std::nullopt;
        continue;
      }
      if (!leitor.pular(campo->comprimento - 4)) return std::nullopt;
      continue;
    }
    if (!leitor.pular(campo->comprimento)) return std::nullopt;
  }
  return std::nullopt;
}

// The end of the CRC field ("6304" and 4 hexadecimal digits) the fields lead to from the end of
// the account template on, or none when a length no longer reads or the fields run out.
std::optional<std::size_t> fim_pelos_campos(Leitor leitor, std::size_t resto_da_conta) {
  if (!leitor.pular(resto_da_conta)) return std::nullopt;
  while (const auto campo = leitor.cabeca()) {
    if (campo->id == 63 && campo->comprimento == 4) {
      for (int i = 0; i < 4; ++i) {
        const auto c = leitor.proximo();
        if (!c || !e_hexadecimal(*c)) return std::nullopt;
      }
      return leitor.pos();
    }
    if (!leitor.pular(campo->comprimento)) return std::nullopt;
  }
  return std::nullopt;
}

// Whether a code's last characters end at `fim` as a word does: the text ends there, or a
// character other than an ASCII letter or digit follows, a line break included.
bool fecha_palavra(std::string_view texto, std::size_t fim) noexcept {
  return fim == texto.size() || !e_alfanumerico(texto[fim]);
}

// The end of the first "6304" and 4 hexadecimal digits after the reader's place that closes a
// word. A "6304" inside a key, an amount or a txid is followed by more of the code.
std::optional<std::size_t> fim_pela_forma(std::string_view texto, Leitor leitor) {
  constexpr std::array<char32_t, 4> crc{U'6', U'3', U'0', U'4'};
  std::array<char32_t, 8> ultimos{};
  std::size_t lidos = 0;
  while (const auto c = leitor.proximo()) {
    ultimos[lidos++ % 8] = *c;
    if (lidos < 8 || !e_hexadecimal(*c)) continue;
    bool fecha = true;
    for (std::size_t i = 0; i < 8 && fecha; ++i) {
      const char32_t v = ultimos[(lidos + i) % 8];
      fecha = i < 4 ? v == crc[i] : e_hexadecimal(v);
    }
    if (fecha && fecha_palavra(texto, leitor.pos())) return leitor.pos();
  }
  return std::nullopt;
}

// Whether the field after the format field at `inicio` may be one that comes before a code's
// account: most starts in a text of numbers are told none by two bytes, unless a line break is in
// the way.
bool campo_seguinte_serve(std::string_view texto, std::size_t inicio) noexcept {
  const std::size_t p = inicio + formato_pix.size();
  if (p + 2 > texto.size()) return p < texto.size() && (texto[p] == '\n' || texto[p] == '\r');
  const char a = texto[p];
  const char b = texto[p + 1];
  if (a == '\n' || a == '\r' || b == '\n' || b == '\r') return true;
  if (!digito(static_cast<unsigned char>(a)) || !digito(static_cast<unsigned char>(b))) {
    return false;
  }
  const int id = (a - '0') * 10 + (b - '0');
  return id >= 1 && id <= 51;
}

// A code read from its "000201" up to its PIX account: the reader just after the domain, and how
// many characters of the account template are left.
struct Conta {
  Leitor leitor;
  std::size_t resto;
};

std::optional<Conta> ler_a_conta(std::string_view texto, std::size_t inicio, NaQuebra na_quebra) {
  if (!campo_seguinte_serve(texto, inicio)) return std::nullopt;
  Leitor leitor(texto, inicio, na_quebra);
  if (!leitor.pular(formato_pix.size())) return std::nullopt;
  const auto resto = ler_ate_o_dominio(leitor);
  if (!resto) return std::nullopt;
  return Conta{leitor, *resto};
}

// The starts of codes further on, found in text order: a code never runs on into the next one.
// The search only moves forward, as the codes of a stretch are read, so its "000201"s are each
// tried once however many codes ask.
class CodigosAdiante {
 public:
  explicit CodigosAdiante(std::string_view texto) : texto_(texto) {}

  // The first start after `inicio` and before `fim` from which a code reads up to its account,
  // if any. `inicio` never goes back from one call to the next.
  std::optional<std::size_t> entre(std::size_t inicio, std::size_t fim) {
    if (!achado_ || *achado_ <= inicio) {
      achado_.reset();
      std::size_t q = texto_.find(formato_pix, std::max(inicio + 1, examinado_));
      for (; q < fim; q = texto_.find(formato_pix, q + 1)) {
        examinado_ = q + 1;
        conta_ = ler_a_conta(texto_, q, NaQuebra::segue);
        if (conta_) {
          achado_ = q;
          break;
        }
      }
      if (!achado_) examinado_ = std::max(examinado_, std::min(q, fim));
    }
    if (achado_ && *achado_ < fim) return achado_;
    return std::nullopt;
  }

  // The account read from `inicio`, when that is the start found last: it is not read twice.
  std::optional<Conta> conta_em(std::size_t inicio) const {
    return achado_ == inicio ? conta_ : std::nullopt;
  }

 private:
  std::string_view texto_;
  std::size_t examinado_ = 0;  // no start before it is tried again
  std::optional<std::size_t> achado_;
  std::optional<Conta> conta_;  // read from `achado_`
};

// The end of a code changed by hand: the CRC field its fields lead to or, when a hand edit broke
// a length, the first that closes a word. A code so found runs over a line break only when its
// lines make a whole code once joined, or its CRC field closes a word: else the next line's text
// may merely have filled the last field of a code cut short. It never runs into the next code.
std::optional<std::size_t> fim_do_alterado(std::string_view texto, std::size_t inicio,
                                           const Conta& conta, CodigosAdiante& adiante) {
  std::optional<std::size_t> fim = fim_pelos_campos(conta.leitor, conta.resto);
  if (fim && !fecha_palavra(texto, *fim)) {
    const std::string_view codigo = texto.substr(inicio, *fim - inicio);
    if (primeira_quebra(codigo) < codigo.size() && !codigo_pix_integro(codigo)) fim.reset();
  }
  if (!fim) fim = fim_pela_forma(texto, conta.leitor);
  if (fim && adiante.entre(inicio, *fim)) fim.reset();
  return fim;
}

// ---- Codes cut short ----------------------------------------------------------------------------

// Where a field stands: at the top of the code, or inside a template (the PIX account, the
// additional data, another arrangement's account), whose value is fields again.
enum class Nivel { topo, conta_pix, dados_adicionais, outro_modelo };

// The characters a field's value may hold: a number, an amount, the CRC's hexadecimal digits, a
// key, an address or a txid (no white space), or text (no control character).
enum class Classe { digitos, valor, hexadecimal, palavra, texto };

Classe classe_do_valor(Nivel nivel, unsigned id) noexcept {
  switch (nivel) {
    case Nivel::topo:
      if (id == 0 || id == 1 || id == 52 || id == 53) return Classe::digitos;
      if (id == 54) return Classe::valor;
      if (id == 63) return Classe::hexadecimal;
      if (id == 58 || id == 61) return Classe::palavra;  // country, postal code
      return Classe::texto;
    case Nivel::conta_pix:
      return id == 0 || id == 1 || id == 25 ? Classe::palavra : Classe::texto;
    case Nivel::dados_adicionais:
      return id == 5 ? Classe::palavra : Classe::texto;
    case Nivel::outro_modelo:
      return Classe::texto;
  }
  return Classe::texto;
}

// The template a top-level field is, if any.
std::optional<Nivel> modelo(unsigned id) noexcept {
  if (e_conta(id) || id >= 80) return Nivel::outro_modelo;
  if (id == 62) return Nivel::dados_adicionais;
  return std::nullopt;
}

bool e_controle(char32_t c) noexcept { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

bool cabe(Classe classe, char32_t c) noexcept {
  switch (classe) {
    case Classe::digitos:
      return digito(c);
    case Classe::valor:
      return digito(c) || c == U'.';
    case Classe::hexadecimal:
      return e_hexadecimal(c);
    case Classe::palavra:
      return !e_controle(c) && !unicode::e_espaco_branco(c);
    case Classe::texto:
      return !e_controle(c);
  }
  return false;
}

// The walk of a code cut short along its fields, up to the first character that cannot go on with
// the field being read, a line break, or the end of the text.
class Caminhada {
 public:
  Caminhada(std::string_view texto, Leitor& leitor)
      : texto_(texto), leitor_(leitor), parada_(leitor.pos()) {}

  // Reads fields of `nivel` over `n` characters (a template's value), or until the walk stops;
  // false once it has.
  bool campos(Nivel nivel, std::size_t n) {
    std::size_t lidos = 0;
    while (lidos < n) {
      if (n - lidos < 4) return valor(Classe::texto, n - lidos);
      std::array<char32_t, 4> cabeca{};
      for (std::size_t i = 0; i < cabeca.size(); ++i) {
        // The length: two digits, or a "+" and one.
        const auto c = ler([i](char32_t c) { return digito(c) || (i == 2 && c == U'+'); });
        if (!c) return false;
        cabeca[i] = *c;
      }
      const unsigned id = (cabeca[0] - U'0') * 10 + (cabeca[1] - U'0');
      const std::size_t declarado =
          cabeca[2] == U'+' ? cabeca[3] - U'0' : (cabeca[2] - U'0') * 10 + (cabeca[3] - U'0');
      // A template's fields end with it, whatever their lengths say.
      const std::size_t comprimento = std::min(n - lidos - 4, declarado);
      const auto sub = nivel == Nivel::topo ? modelo(id) : std::nullopt;
      if (!(sub ? campos(*sub, comprimento) : valor(classe_do_valor(nivel, id), comprimento))) {
        return false;
      }
      lidos += 4 + comprimento;
    }
    return true;
  }

  // Where the code ends. A text value (a name, a city) cut short reads on over the words after
  // the cut, as far as its length goes, and the walk then stops at a character no field's head
  // holds: the code ends at that value's first white space. Where the walk stopped at the end of
  // the text or a line break, it ends there: a cut code alone is all code.
  std::size_t fim() const {
    if (!parou_num_caractere_ || !texto_desde_) return parada_;
    for (std::size_t pos = *texto_desde_; pos < parada_;) {
      const auto d = utf8::decodificar(texto_, pos);
      if (unicode::e_espaco_branco(d.cp)) return pos;
      pos += d.bytes;
    }
    return parada_;
  }

 private:
  template <typename Cabe>
  std::optional<char32_t> ler(Cabe&& cabe_aqui) {
    parada_ = leitor_.pos();
    const auto c = leitor_.proximo();
    parou_num_caractere_ = c.has_value();
    if (c && cabe_aqui(*c)) return c;
    return std::nullopt;
  }

  bool valor(Classe classe, std::size_t n) {
    texto_desde_.reset();
    if (classe == Classe::texto) texto_desde_ = leitor_.pos();
    for (; n > 0; --n) {
      if (!ler([classe](char32_t c) { return cabe(classe, c); })) return false;
    }
    return true;
  }

  std::string_view texto_;
  Leitor& leitor_;
  std::size_t parada_;
  bool parou_num_caractere_ = false;
  // Where the text value the walk is in, or has just read, starts.
  std::optional<std::size_t> texto_desde_;
};

// Where a code cut short that starts at `inicio` ends: where the walk of its fields stops, at the
// end of the text, at a line break, or before a character that cannot go on with the field being
// read (a CRC with fewer than four digits, a space in a key or an address). None when it does not
// read up to its PIX account before that.
std::optional<std::size_t> fim_do_cortado(std::string_view texto, std::size_t inicio) {
  auto conta = ler_a_conta(texto, inicio, NaQuebra::para);
  if (!conta) return std::nullopt;
  Caminhada caminhada(texto, conta->leitor);
  if (caminhada.campos(Nivel::conta_pix, conta->resto)) {
    caminhada.campos(Nivel::topo, static_cast<std::size_t>(-1));
  }
  return caminhada.fim();
}

// What a "000201" at `inicio` gives: where the code that reads from it ends, if one does, and
// whether a search for its CRC field walked in vain.
struct Lido {
  std::optional<std::size_t> fim;
  bool em_vao = false;
};

// `busca_o_crc`: whether the CRC field of a code changed by hand is looked for, up to a code's
// reach; without it a code ends where a cut one would.
Lido ler_codigo(std::string_view texto, std::size_t inicio, bool busca_o_crc,
                CodigosAdiante& adiante) {
  Lido lido;
  if (busca_o_crc) {
    auto conta = adiante.conta_em(inicio);
    if (!conta) conta = ler_a_conta(texto, inicio, NaQuebra::segue);
    if (!conta) return {};
    lido.fim = fim_do_alterado(texto, inicio, *conta, adiante);
    if (lido.fim) return lido;
    lido.em_vao = true;
  }
  // A code cut short ends where the next one starts, if its fields read that far.
  const std::string_view ate_o_seguinte =
      texto.substr(0, adiante.entre(inicio, texto.size()).value_or(texto.size()));
  lido.fim = fim_do_cortado(ate_o_seguinte, inicio);
  if (lido.fim) {
    // A text field cut short reads on over the spaces after it: they are not the code's.
    lido.fim = inicio + aparar(texto.substr(inicio, *lido.fim - inicio)).size();
  }
  return lido;
}

// The codes that read as codes in one stretch of text without whole codes, appended to `codigos`.
// A start that reads as no code costs its first few fields. A search for a CRC field that finds
// none, or one past another code, walked up to a code's reach and counts; past the bound, codes
// end where a cut one would, which costs no more than the code.
void codigos_lidos(std::string_view trecho, std::vector<std::string_view>& codigos,
                   std::size_t& falhas) {
  CodigosAdiante adiante(trecho);
  for (std::size_t inicio = trecho.find(formato_pix); inicio != std::string_view::npos;) {
    const Lido lido = ler_codigo(trecho, inicio, falhas <= falhas_toleradas, adiante);
    if (lido.em_vao) ++falhas;
    if (lido.fim) {
      codigos.push_back(trecho.substr(inicio, *lido.fim - inicio));
      inicio = trecho.find(formato_pix, *lido.fim);
      continue;
    }
    inicio = trecho.find(formato_pix, inicio + 1);
  }
}

}  // namespace

std::vector<std::string_view> codigos_pix_no_texto(std::string_view texto) {
  const std::vector<std::string_view> integros = codigos_integros(texto);
  std::vector<std::string_view> codigos;
  std::size_t falhas = 0;
  for (const std::string_view trecho : fora_dos_codigos(texto, integros)) {
    codigos_lidos(trecho, codigos, falhas);
  }
  if (codigos.empty()) return integros;
  const std::size_t lidos = codigos.size();
  codigos.insert(codigos.end(), integros.begin(), integros.end());
  std::inplace_merge(codigos.begin(), codigos.begin() + static_cast<std::ptrdiff_t>(lidos),
                     codigos.end(),
                     [](std::string_view a, std::string_view b) { return a.data() < b.data(); });
  return codigos;
}

std::optional<std::size_t> fim_do_codigo_no_inicio(std::string_view texto) {
  if (!texto.starts_with(formato_pix)) return std::nullopt;
  if (const auto codigo = codigo_integro_em(texto, 0)) return codigo->size();
  CodigosAdiante adiante(texto);
  return ler_codigo(texto, 0, true, adiante).fim;
}

std::vector<std::string_view> fora_dos_codigos(std::string_view texto,
                                               const std::vector<std::string_view>& codigos) {
  std::vector<std::string_view> partes;
  partes.reserve(codigos.size() + 1);
  std::size_t desde = 0;
  for (const std::string_view codigo : codigos) {
    const auto inicio = static_cast<std::size_t>(codigo.data() - texto.data());
    partes.push_back(texto.substr(desde, inicio - desde));
    desde = inicio + codigo.size();
  }
  partes.push_back(texto.substr(desde));
  return partes;
}

std::vector<std::string> links_das_partes(const std::vector<std::string_view>& partes,
                                          std::size_t limite) {
  std::vector<std::string> links;
  for (const std::string_view parte : partes) {
    if (links.size() == limite) break;
    // Only the links that can still be taken are looked for: a repeat takes no room.
    for (std::string& link : achar_links_no_texto(parte, limite)) {
      if (links.size() == limite) break;
      if (std::find(links.begin(), links.end(), link) == links.end()) {
        links.push_back(std::move(link));
      }
    }
  }
  return links;
}

}  // namespace motor
