// The call reader: one pass over the text with an explicit stack of open arrays and objects.
// A string is first scanned eight bytes at a time (its end, its escapes, its UTF-8), then
// copied whole or, when it has escapes, decoded into a buffer reserved at its full length; one
// longer than the limit is left empty and counted.
#include "casca/leitor_json.hpp"

#include <locale.h>
#include <stdlib.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "comum/texto_json.hpp"

namespace casca {
namespace {

using nlohmann::json;

using comum::json::bytes_especiais;
using comum::json::caractere_utf8;

std::size_t bytes_utf8(std::uint32_t cp) {
  return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
}

// Writes `cp` at `w` and returns the byte after it.
char* escrever_utf8(char* w, std::uint32_t cp) {
  if (cp < 0x80) {
    *w++ = static_cast<char>(cp);
  } else if (cp < 0x800) {
    *w++ = static_cast<char>(0xC0 | (cp >> 6));
    *w++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    *w++ = static_cast<char>(0xE0 | (cp >> 12));
    *w++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *w++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    *w++ = static_cast<char>(0xF0 | (cp >> 18));
    *w++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    *w++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *w++ = static_cast<char>(0x80 | (cp & 0x3F));
  }
  return w;
}

// Numbers with a fraction or an exponent, and integers too large for 64 bits, are read as the C
// library reads them, whatever the process's locale says a decimal point is.
double ler_double(const std::string& numero) {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
  return c ? strtod_l(numero.c_str(), nullptr, c) : std::strtod(numero.c_str(), nullptr);
}

class Leitor {
 public:
  Leitor(std::string_view texto, const LimitesDoJson& limites)
      : p_(reinterpret_cast<const unsigned char*>(texto.data())),
        fim_(p_ + texto.size()),
        limite_(limites.profundidade),
        maior_texto_(limites.texto) {}

  std::variant<JsonLido, FalhaDoJson> ler() {
    if (p_ != fim_ && *p_ == 0xEF) {
      if (fim_ - p_ < 3 || p_[1] != 0xBB || p_[2] != 0xBF) return FalhaDoJson::sintaxe;
      p_ += 3;
    }
    json raiz;
    json* destino = &raiz;
    for (;;) {
      // A value goes into `destino`; then, unless it opened an array or object that is not
      // empty, what follows it: a comma, the end of the enclosing ones, or the end of the text.
      pular_espaco();
      if (p_ == fim_) return FalhaDoJson::sintaxe;
      bool abriu = false;
      switch (*p_) {
        case '{':
        case '[': {
          if (pilha_.size() >= limite_) return FalhaDoJson::profundidade;
          const bool objeto = *p_++ == '{';
          *destino = objeto ? json::object() : json::array();
          pular_espaco();
          if (p_ != fim_ && *p_ == fecho(objeto)) {
            ++p_;
            break;
          }
          pilha_.push_back(destino);
          destino = objeto ? membro(*destino) : &destino->get_ref<json::array_t&>().emplace_back();
          if (!destino) return FalhaDoJson::sintaxe;
          abriu = true;
          break;
        }
        case '"': {
          std::string s;
          if (!ler_texto(s)) return FalhaDoJson::sintaxe;
          *destino = std::move(s);
          break;
        }
        case 't':
          if (!literal("true")) return FalhaDoJson::sintaxe;
          *destino = true;
          break;
        case 'f':
          if (!literal("false")) return FalhaDoJson::sintaxe;
          *destino = false;
          break;
        case 'n':
          if (!literal("null")) return FalhaDoJson::sintaxe;
          *destino = nullptr;
          break;
        default:
          if (!ler_numero(*destino)) return FalhaDoJson::sintaxe;
      }
      if (abriu) continue;

      for (;;) {
        pular_espaco();
        if (pilha_.empty()) {
          if (p_ != fim_) return FalhaDoJson::sintaxe;
          return JsonLido{std::move(raiz), cortados_};
        }
        if (p_ == fim_) return FalhaDoJson::sintaxe;
        json& aberto = *pilha_.back();
        if (*p_ == ',') {
          ++p_;
          destino = aberto.is_object() ? membro(aberto)
                                       : &aberto.get_ref<json::array_t&>().emplace_back();
          if (!destino) return FalhaDoJson::sintaxe;
          break;
        }
        if (*p_ != fecho(aberto.is_object())) return FalhaDoJson::sintaxe;
        ++p_;
        pilha_.pop_back();
      }
    }
  }

 private:
  static unsigned char fecho(bool objeto) { return objeto ? '}' : ']'; }

  void pular_espaco() {
    while (p_ != fim_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  bool literal(std::string_view palavra) {
    if (static_cast<std::size_t>(fim_ - p_) < palavra.size() ||
        std::memcmp(p_, palavra.data(), palavra.size()) != 0) {
      return false;
    }
    p_ += palavra.size();
    return true;
  }

  // Reads `"key":` and returns the member's place in `objeto` (an earlier value of a repeated
  // key is replaced), or null on a fault.
  json* membro(json& objeto) {
    pular_espaco();
    std::string chave;
    if (p_ == fim_ || *p_ != '"' || !ler_texto(chave)) return nullptr;
    pular_espaco();
    if (p_ == fim_ || *p_ != ':') return nullptr;
    ++p_;
    return &objeto.get_ref<json::object_t&>()[std::move(chave)];
  }

  // `p_` is at the opening quotation mark.
  bool ler_texto(std::string& saida) {
    const unsigned char* const inicio = ++p_;
    const unsigned char* p = inicio;
    bool escapes = false;
    std::size_t encolhe = 0;  // bytes the escapes lose once decoded
    for (;;) {
      while (fim_ - p >= 8) {
        std::uint64_t bloco;
        std::memcpy(&bloco, p, 8);
        const std::uint64_t especiais = bytes_especiais(bloco);
        if (especiais != 0) {
          p += std::countr_zero(especiais) / 8;
          break;
        }
        p += 8;
      }
      if (p == fim_) return false;
      const unsigned char c = *p;
      if (c == '"') break;
      if (c == '\\') {
        escapes = true;
        if (fim_ - p < 2) return false;
        if (p[1] == 'u') {
          const auto escape = comum::json::escape_u(p, static_cast<std::size_t>(fim_ - p));
          if (escape.bytes == 0) return false;
          encolhe += escape.bytes - bytes_utf8(escape.cp);
          p += escape.bytes;
        } else {
          // A run of the other escapes (the line breaks of a pasted text) is crossed here, not by
          // the eight-byte scan once for each.
          do {
            if (!escape_simples(p[1])) return false;
            encolhe += 1;
            p += 2;
          } while (fim_ - p >= 2 && p[0] == '\\' && p[1] != 'u');
        }
      } else if (c < 0x20) {
        return false;
      } else if (c >= 0x80) {
        const std::size_t n = caractere_utf8(p, fim_);
        if (n == 0) return false;
        p += n;
      } else {
        ++p;
      }
    }
    p_ = p + 1;
    const char* const de = reinterpret_cast<const char*>(inicio);
    const std::size_t tamanho = static_cast<std::size_t>(p - inicio);
    if (tamanho - encolhe > maior_texto_) {
      saida.clear();
      ++cortados_;
      return true;
    }
    if (!escapes) {
      saida.assign(de, tamanho);
      return true;
    }
    saida.resize(tamanho - encolhe);
    return decodificar(std::string_view(de, tamanho), saida.data());
  }

  static bool escape_simples(unsigned char c) {
    switch (c) {
      case '"':
      case '\\':
      case '/':
      case 'b':
      case 'f':
      case 'n':
      case 'r':
      case 't':
        return true;
      default:
        return false;
    }
  }

  // Writes at `w` the body of a string whose characters and escapes are already checked, with its
  // escapes decoded, into room counted as it was checked: a text of millions of escaped line breaks
  // pays no append per character.
  static bool decodificar(std::string_view corpo, char* w) {
    const char* r = corpo.data();
    const char* const fim = r + corpo.size();
    while (r != fim) {
      const char* barra = static_cast<const char*>(std::memchr(r, '\\', fim - r));
      if (!barra) barra = fim;
      std::memcpy(w, r, barra - r);
      w += barra - r;
      r = barra;
      // A run of escapes is decoded here, without a search for each.
      while (r != fim && *r == '\\') {
        switch (r[1]) {
          case '"':
            *w++ = '"';
            break;
          case '\\':
            *w++ = '\\';
            break;
          case '/':
            *w++ = '/';
            break;
          case 'b':
            *w++ = '\b';
            break;
          case 'f':
            *w++ = '\f';
            break;
          case 'n':
            *w++ = '\n';
            break;
          case 'r':
            *w++ = '\r';
            break;
          case 't':
            *w++ = '\t';
            break;
          case 'u': {
            // A lone surrogate, as a text cut inside an emoji leaves it, reads as U+FFFD.
            const auto escape = comum::json::escape_u(reinterpret_cast<const unsigned char*>(r),
                                                      static_cast<std::size_t>(fim - r));
            if (escape.bytes == 0) return false;
            w = escrever_utf8(w, escape.cp);
            r += escape.bytes;
            continue;
          }
          default:
            return false;  // not reached: the scan refused it
        }
        r += 2;
      }
    }
    return true;
  }

  // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
  bool ler_numero(json& destino) {
    const unsigned char* const inicio = p_;
    const auto digitos = [this] {
      const unsigned char* de = p_;
      while (p_ != fim_ && *p_ >= '0' && *p_ <= '9') ++p_;
      return p_ != de;
    };
    const bool negativo = *p_ == '-';
    if (negativo) ++p_;
    if (p_ == fim_) return false;
    if (*p_ == '0') {
      ++p_;
    } else if (!digitos()) {
      return false;
    }
    bool inteiro = true;
    if (p_ != fim_ && *p_ == '.') {
      ++p_;
      if (!digitos()) return false;
      inteiro = false;
    }
    if (p_ != fim_ && (*p_ == 'e' || *p_ == 'E')) {
      ++p_;
      if (p_ != fim_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (!digitos()) return false;
      inteiro = false;
    }
    const char* de = reinterpret_cast<const char*>(inicio);
    const char* ate = reinterpret_cast<const char*>(p_);
    if (inteiro) {
      if (negativo) {
        json::number_integer_t n = 0;
        if (std::from_chars(de, ate, n).ec == std::errc()) {
          destino = n;
          return true;
        }
      } else {
        json::number_unsigned_t n = 0;
        if (std::from_chars(de, ate, n).ec == std::errc()) {
          destino = n;
          return true;
        }
      }
    }
    const double x = ler_double(std::string(de, ate));
    if (!std::isfinite(x)) return false;
    destino = x;
    return true;
  }

  const unsigned char* p_;
  const unsigned char* const fim_;
  const std::size_t limite_;
  const std::size_t maior_texto_;
  std::size_t cortados_ = 0;
  std::vector<json*> pilha_;  // the open arrays and objects, outermost first
};

}  // namespace

std::variant<JsonLido, FalhaDoJson> ler_json(std::string_view texto, const LimitesDoJson& limites) {
  return Leitor(texto, limites).ler();
}

}  // namespace casca
