// Text normalisation and term matching: the one form in which texts meet the engine's tables.
#include "motor/normal.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

#include "motor/texto_comum.hpp"
#include "motor/utf8.hpp"
#include "normalizador.hpp"
#include "paginas_grandes.hpp"
#include "termos.hpp"
#include "unicode.hpp"

namespace motor {
namespace {

// The folding applied to each character after lower-casing.
constexpr char32_t dobrar(char32_t cp) noexcept {
  if (cp >= 0xE0 && cp <= 0xE5) return U'a';
  if (cp == 0xE7) return U'c';
  if (cp >= 0xE8 && cp <= 0xEB) return U'e';
  if (cp >= 0xEC && cp <= 0xEF) return U'i';
  if (cp == 0xF1) return U'n';
  if (cp >= 0xF2 && cp <= 0xF6) return U'o';
  if (cp >= 0xF9 && cp <= 0xFC) return U'u';
  if (cp == 0x2013 || cp == 0x2014) return U'-';
  if (cp == 0x2018 || cp == 0x2019 || cp == 0x60 || cp == 0xB4) return U'\'';
  if (cp == 0x201C || cp == 0x201D) return U'"';
  return cp;
}

// What one input character becomes: its folded lower-case form, or a whitespace mark.
struct Forma {
  std::array<char, 7> bytes{};
  std::uint8_t tamanho = 0;
  bool espaco = false;
  bool lento = false;  // does not fit here: worked out each time instead
};

Forma calcular_forma(char32_t cp) {
  Forma f;
  if (unicode::e_espaco_branco(cp)) {
    f.espaco = true;
    return f;
  }
  std::array<char32_t, 3> baixas;
  const std::size_t n = unicode::minusculas(cp, baixas);
  std::string saida;
  for (std::size_t i = 0; i < n; ++i) {
    // No lower-case mapping yields whitespace (the test over every character holds us to it),
    // but should one, the character takes the long way, which handles it.
    if (unicode::e_espaco_branco(baixas[i])) f.lento = true;
    utf8::acrescentar(saida, dobrar(baixas[i]));
  }
  if (saida.size() > f.bytes.size()) f.lento = true;
  if (f.lento) return f;
  for (std::size_t i = 0; i < saida.size(); ++i) f.bytes[i] = saida[i];
  f.tamanho = static_cast<std::uint8_t>(saida.size());
  return f;
}

// The two-byte range covers Latin-1, Latin Extended, Greek, Cyrillic and Hebrew: worth a table.
constexpr char32_t limite_da_tabela = 0x800;

const std::array<Forma, limite_da_tabela>& formas() {
  static const auto tabela = [] {
    std::array<Forma, limite_da_tabela> t{};
    for (char32_t cp = 0; cp < limite_da_tabela; ++cp) t[cp] = calcular_forma(cp);
    return t;
  }();
  return tabela;
}

// Above the table, forms are worked out a block of 256 characters at a time, when a text first
// holds one of the block, and kept: a text of capitals from any script (fullwidth Latin,
// Georgian, Deseret) then costs a lookup per character, not a call into ICU.
constexpr std::size_t caracteres_por_bloco = 256;
using Bloco = std::array<Forma, caracteres_por_bloco>;

const Forma& forma_acima_da_tabela(char32_t cp) {
  static std::array<std::atomic<const Bloco*>, 0x110000 / caracteres_por_bloco> blocos{};
  std::atomic<const Bloco*>& lugar = blocos[cp / caracteres_por_bloco];
  const Bloco* bloco = lugar.load(std::memory_order_acquire);
  if (bloco == nullptr) {
    auto novo = std::make_unique<Bloco>();
    const char32_t primeiro = cp - cp % caracteres_por_bloco;
    for (std::size_t i = 0; i < caracteres_por_bloco; ++i) {
      (*novo)[i] = calcular_forma(primeiro + static_cast<char32_t>(i));
    }
    // Two threads may build the same block; the first one kept serves both.
    if (lugar.compare_exchange_strong(bloco, novo.get(), std::memory_order_acq_rel)) {
      bloco = novo.release();
    }
  }
  return (*bloco)[cp % caracteres_por_bloco];
}

// ASCII at a glance: the lower-case letter, "'" for "`", `branco` for whitespace, else the byte.
constexpr unsigned char branco = 0xFF;
constexpr std::array<unsigned char, 128> ascii = [] {
  std::array<unsigned char, 128> t{};
  for (int b = 0; b < 128; ++b) t[b] = static_cast<unsigned char>(minuscula_ascii(b));
  t['`'] = '\'';
  t[' '] = branco;
  for (int b = 0x09; b <= 0x0D; ++b) t[b] = branco;
  return t;
}();

// Eight bytes at a time (SWAR) for ASCII text: the same mapping as the `ascii` table, done on a
// 64-bit word. Writes eight bytes and returns how many of them count: those before the first byte
// >= 0x80 or whitespace byte to be dropped, which the byte loop then takes.
static_assert(std::endian::native == std::endian::little);
constexpr std::uint64_t uns = 0x0101010101010101ULL;
constexpr std::uint64_t altos = 0x8080808080808080ULL;

// The high bit of each byte set when that byte lies in [lo, hi]; bytes must be below 0x80.
constexpr std::uint64_t entre(std::uint64_t x, unsigned lo, unsigned hi) noexcept {
  const std::uint64_t desde_lo = x + uns * (0x80 - lo);
  const std::uint64_t alem_de_hi = x + uns * (0x7F - hi);
  return desde_lo & ~alem_de_hi & altos;
}

std::size_t ate_oito_ascii(const char* entrada, char* saida, bool& em_espaco) noexcept {
  std::uint64_t x;
  std::memcpy(&x, entrada, 8);
  const std::uint64_t nao_ascii = x & altos;
  x &= ~altos;  // what follows a byte >= 0x80 is written but not counted
  const std::uint64_t brancos = entre(x, 0x09, 0x0D) | entre(x, ' ', ' ');
  // A whitespace byte right after another, or first after a space already written, is dropped:
  // the count stops before it, as before a byte >= 0x80.
  std::uint64_t parada = nao_ascii | (brancos & (brancos << 8));
  if (em_espaco) parada |= brancos & 0x80;
  const std::size_t contam = parada == 0 ? 8 : std::countr_zero(parada) / 8;
  if (contam == 0) return 0;
  x += entre(x, 'A', 'Z') >> 2;                   // +0x20: lower case
  x -= (entre(x, '`', '`') >> 7) * ('`' - '\'');  // "`" becomes "'"
  const std::uint64_t byte_branco = (brancos >> 7) * 0xFF;
  x = (x & ~byte_branco) | (byte_branco & (uns * ' '));
  std::memcpy(saida, &x, 8);
  em_espaco = ((brancos >> (8 * contam - 1)) & 1) != 0;
  return contam;
}

// The character that ends at byte `p` (p > 0); U+FFFD when the bytes there are not one.
char32_t anterior(std::string_view s, std::size_t p) noexcept {
  std::size_t inicio = p - 1;
  for (int k = 0; k < 3 && inicio > 0 && !utf8::e_inicio(s, inicio); ++k) --inicio;
  const auto d = utf8::decodificar(s, inicio);
  return inicio + d.bytes == p ? d.cp : utf8::substituto;
}

bool alfanumerico(char32_t cp) noexcept {
  if (cp < 0x80) {
    return e_alfanumerico_ascii(cp);
  }
  return unicode::e_alfanumerico(cp);
}

// An occurrence of `tamanho` bytes at `p` counts when it starts a word and, unless it is a
// prefix term, also ends one.
bool aceito(std::string_view texto, std::size_t p, std::size_t tamanho, bool prefixo) noexcept {
  if (p != 0 && alfanumerico(anterior(texto, p))) return false;
  const std::size_t fim = p + tamanho;
  return prefixo || fim == texto.size() || !alfanumerico(utf8::decodificar(texto, fim).cp);
}

}  // namespace

void Normalizador::acrescentar(std::string_view texto, std::string& saida) {
  const auto& tabela = formas();
  // Written through an index into a buffer grown ahead of need: push_back per byte costs more
  // than the mapping itself. A character never gives more than 12 bytes.
  constexpr std::size_t folga = 16;
  std::size_t n = saida.size();
  saida.resize(n + texto.size() + folga);
  bool em_espaco = em_espaco_;
  auto espaco = [&] {
    if (!em_espaco) saida[n++] = ' ';
    em_espaco = true;
  };
  auto escrever = [&](std::string_view bytes) {
    em_espaco = false;
    for (char c : bytes) saida[n++] = c;
  };
  for (std::size_t pos = 0; pos < texto.size();) {
    if (n + folga >= saida.size()) saida.resize(saida.size() + saida.size() / 2 + folga);
    // ASCII runs without branches: one byte out per byte in, and a space only after no space.
    // The bound keeps the run inside the room left in the buffer.
    const std::size_t fim_da_corrida = std::min(texto.size(), pos + (saida.size() - folga - n));
    while (pos < fim_da_corrida) {
      if (pos + 8 <= fim_da_corrida) {
        const std::size_t k = ate_oito_ascii(texto.data() + pos, saida.data() + n, em_espaco);
        pos += k;
        n += k;
        if (k != 0) continue;
      }
      // One byte by the table: a whitespace byte to drop, the last few bytes, or the end of ASCII.
      const auto b = static_cast<unsigned char>(texto[pos]);
      if (b >= 0x80) break;
      const unsigned char c = ascii[b];
      const bool e_branco = c == branco;
      saida[n] = e_branco ? ' ' : static_cast<char>(c);
      n += !(e_branco && em_espaco);
      em_espaco = e_branco;
      ++pos;
    }
    if (pos >= texto.size()) break;
    const auto b0 = static_cast<unsigned char>(texto[pos]);
    if (b0 < 0x80) continue;
    // Two-byte characters (the accents of Portuguese) are decoded in place: a lead byte from
    // 0xC2 on always gives a valid character when a continuation byte follows.
    char32_t cp;
    std::size_t largura;
    if (b0 >= 0xC2 && b0 <= 0xDF && pos + 1 < texto.size() &&
        (static_cast<unsigned char>(texto[pos + 1]) & 0xC0) == 0x80) {
      cp = (char32_t{b0} & 0x1F) << 6 | (static_cast<unsigned char>(texto[pos + 1]) & 0x3F);
      largura = 2;
    } else {
      const auto d = utf8::decodificar(texto, pos);
      cp = d.cp;
      largura = d.bytes;
    }
    pos += largura;
    const Forma& f = cp < limite_da_tabela ? tabela[cp] : forma_acima_da_tabela(cp);
    if (f.espaco) {
      espaco();
      continue;
    }
    if (!f.lento) {
      // The whole array is copied, there is room for it; only `tamanho` bytes count.
      std::memcpy(saida.data() + n, f.bytes.data(), f.bytes.size());
      n += f.tamanho;
      em_espaco = false;
      continue;
    }
    std::array<char32_t, 3> baixas;
    const std::size_t quantas = unicode::minusculas(cp, baixas);
    for (std::size_t i = 0; i < quantas; ++i) {
      if (unicode::e_espaco_branco(baixas[i])) {
        espaco();
      } else {
        std::string bytes;
        utf8::acrescentar(bytes, dobrar(baixas[i]));
        escrever(bytes);
      }
    }
  }
  saida.resize(n);
  em_espaco_ = em_espaco;
}

std::string normalizar(std::string_view texto) {
  std::string saida;
  saida.reserve(texto.size() + 16);
  pedir_paginas_grandes(saida.data(), texto.size() + 16);
  Normalizador().acrescentar(texto, saida);
  return saida;
}

std::size_t corte_entre_caracteres(std::string_view texto, std::size_t pos) noexcept {
  if (pos >= texto.size()) return texto.size();
  // Not inside a sequence: the byte there is no continuation byte, or four of them stand before
  // it (no sequence reaches that far, so the decoder takes each as a character of its own).
  for (std::size_t p = pos; p > 0; --p) {
    if (utf8::e_inicio(texto, p)) return p;
    if (p >= 4 && !utf8::e_inicio(texto, p - 1) && !utf8::e_inicio(texto, p - 2) &&
        !utf8::e_inicio(texto, p - 3) && !utf8::e_inicio(texto, p - 4)) {
      return p;
    }
  }
  return 0;
}

Achado contem_termo(std::string_view texto, std::string_view termo) noexcept {
  const bool prefixo = !termo.empty() && termo.back() == '*';
  if (prefixo) termo.remove_suffix(1);
  if (termo.empty()) return {};
  for (std::size_t inicio = 0;;) {
    const std::size_t p = texto.find(termo, inicio);
    if (p == std::string_view::npos) return {};
    if (aceito(texto, p, termo.size(), prefixo)) return {true, p};
    inicio = p + utf8::decodificar(texto, p).bytes;
  }
}

BuscaDeTermos::BuscaDeTermos(std::span<const std::string_view> termos) {
  constexpr auto nenhum = std::numeric_limits<std::uint32_t>::max();
  termos_.reserve(termos.size());
  for (std::string_view t : termos) {
    const bool prefixo = !t.empty() && t.back() == '*';
    if (prefixo) t.remove_suffix(1);
    termos_.push_back({static_cast<std::uint32_t>(t.size()), prefixo});
    for (char c : t) {
      auto& k = classe_[static_cast<unsigned char>(c)];
      if (k == 0) k = static_cast<std::uint16_t>(classes_++);
      if (static_cast<unsigned char>(c) >= 0x80) altos_fora_dos_termos_ = false;
    }
  }

  // The trie: missing edges are `nenhum` until the failure links fill them in.
  std::vector<std::vector<std::uint32_t>> proprias(1);
  transicao_.assign(classes_, nenhum);
  for (std::uint32_t i = 0; i < termos.size(); ++i) {
    std::string_view t = termos[i].substr(0, termos_[i].tamanho);
    if (t.empty()) continue;
    ++pesquisaveis_;
    std::uint32_t estado = 0;
    for (char c : t) {
      auto& proximo = transicao_[estado * classes_ + classe_[static_cast<unsigned char>(c)]];
      if (proximo == nenhum) {
        proximo = static_cast<std::uint32_t>(proprias.size());
        proprias.emplace_back();
        transicao_.resize(transicao_.size() + classes_, nenhum);
      }
      estado = transicao_[estado * classes_ + classe_[static_cast<unsigned char>(c)]];
    }
    proprias[estado].push_back(i);
  }

  // Breadth first: each state's failure link is known before its children need it, so the
  // full transition table and the outputs (own terms plus the failure state's) come in one go.
  const std::size_t estados = proprias.size();
  std::vector<std::uint32_t> falha(estados, 0);
  std::vector<std::vector<std::uint32_t>> saidas(estados);
  std::vector<std::uint32_t> fila;
  fila.reserve(estados);
  for (std::uint32_t c = 0; c < classes_; ++c) {
    auto& filho = transicao_[c];
    if (filho == nenhum) {
      filho = 0;
    } else {
      fila.push_back(filho);
    }
  }
  saidas[0] = proprias[0];
  for (std::size_t i = 0; i < fila.size(); ++i) {
    const std::uint32_t estado = fila[i];
    saidas[estado] = proprias[estado];
    const auto& herdadas = saidas[falha[estado]];
    saidas[estado].insert(saidas[estado].end(), herdadas.begin(), herdadas.end());
    for (std::uint32_t c = 0; c < classes_; ++c) {
      auto& filho = transicao_[estado * classes_ + c];
      const std::uint32_t pela_falha = transicao_[falha[estado] * classes_ + c];
      if (filho == nenhum) {
        filho = pela_falha;
      } else {
        falha[filho] = pela_falha;
        fila.push_back(filho);
      }
    }
  }

  // States where terms end are numbered last, so the scan tells them apart by comparing the row
  // offset it already holds; the root has no terms and stays 0.
  std::vector<std::uint32_t> novo(estados);
  std::vector<std::uint32_t> antigo;
  antigo.reserve(estados);
  for (const bool com_termos : {false, true}) {
    for (std::uint32_t e = 0; e < estados; ++e) {
      if (saidas[e].empty() == com_termos) continue;
      novo[e] = static_cast<std::uint32_t>(antigo.size());
      antigo.push_back(e);
    }
  }
  primeira_linha_com_saida_ = static_cast<std::uint32_t>(
      std::count_if(saidas.begin(), saidas.end(), [](const auto& s) { return s.empty(); }) *
      classes_);

  inicio_saida_.reserve(estados + 1);
  for (const std::uint32_t e : antigo) {
    inicio_saida_.push_back(static_cast<std::uint32_t>(saidas_.size()));
    saidas_.insert(saidas_.end(), saidas[e].begin(), saidas[e].end());
  }
  inicio_saida_.push_back(static_cast<std::uint32_t>(saidas_.size()));

  // The scan's inner loop wants no multiply: each entry holds the row offset of the next state.
  std::vector<std::uint32_t> linhas(transicao_.size());
  for (std::uint32_t e = 0; e < estados; ++e) {
    for (std::uint32_t c = 0; c < classes_; ++c) {
      linhas[novo[e] * classes_ + c] = novo[transicao_[e * classes_ + c]] * classes_;
    }
  }
  transicao_ = std::move(linhas);
}

std::vector<Achado> BuscaDeTermos::primeiros(std::string_view texto) const {
  std::vector<Achado> achados(termos_.size());
  std::uint32_t faltam = pesquisaveis_;
  if (faltam == 0) return achados;
  Leitura leitura;
  ler(texto, 0, leitura, [&](std::uint32_t t, std::size_t p) {
    if (achados[t].achou || !aceita(texto, p, t)) return true;
    achados[t] = {true, p};
    return --faltam != 0;
  });
  return achados;
}

bool BuscaDeTermos::aceita(std::string_view texto, std::size_t p, std::uint32_t termo) const {
  return aceito(texto, p, termos_[termo].tamanho, termos_[termo].prefixo);
}

}  // namespace motor
