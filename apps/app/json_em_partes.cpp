// The reader in pieces: one pass with an explicit stack of open arrays and objects (one bit
// each), over a buffer refilled from the source. Plain runs of a string are found eight bytes at
// a time; a string's bytes are kept only up to the room its listener gives, and the rest is only
// checked. The bytes of an element of the outermost array that its listener wants are taken out
// of the buffer before each refill.
#include "json_em_partes.hpp"

#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <vector>

#include "comum/texto_json.hpp"
#include "json.hpp"
#include "motor/utf8.hpp"

namespace app {
namespace {

constexpr std::size_t tamanho_do_buffer = std::size_t{256} << 10;

using comum::json::bytes_especiais;
using comum::json::caractere_utf8;

constexpr std::string_view marca_de_ordem = "\xEF\xBB\xBF";

constexpr bool simples(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

class Leitor {
 public:
  Leitor(FonteDeJson* fonte, std::string_view texto, OuvinteDeJson& ouvinte, OpcoesDoJson opcoes)
      : fonte_(fonte), ouvinte_(&ouvinte), opcoes_(opcoes) {
    if (fonte_) {
      buffer_ = std::make_unique_for_overwrite<unsigned char[]>(tamanho_do_buffer);
      base_ = p_ = fim_ = buffer_.get();
    } else {
      base_ = p_ = reinterpret_cast<const unsigned char*>(texto.data());
      fim_ = p_ + texto.size();
    }
  }

  DesfechoDoJson ler() {
    DesfechoDoJson d;
    if (opcoes_.pular_marca && garantir(marca_de_ordem.size()) &&
        std::memcmp(p_, marca_de_ordem.data(), marca_de_ordem.size()) == 0) {
      p_ += marca_de_ordem.size();
      d.marca = true;
    }
    if (!percorrer()) {
      d.erro_de_sintaxe = std::move(erro_);
      return d;
    }
    d.bem_formado = true;
    d.array = array_;
    d.aceito = !recusado_;
    return d;
  }

 private:
  // --- the bytes ---------------------------------------------------------------------------

  // More bytes after those not yet read; false at the end of the text.
  bool encher() {
    if (!fonte_ || acabou_) return false;
    const std::size_t resto = static_cast<std::size_t>(fim_ - p_);
    antes_ += static_cast<std::size_t>(p_ - base_);
    capturar();  // the bytes read so far go out of the buffer
    std::memmove(buffer_.get(), p_, resto);
    base_ = p_ = inicio_do_elemento_ = buffer_.get();
    fim_ = p_ + resto;
    const std::size_t n =
        fonte_->ler(reinterpret_cast<char*>(buffer_.get()) + resto, tamanho_do_buffer - resto);
    if (n == 0) {
      acabou_ = true;
      return false;
    }
    fim_ += n;
    return true;
  }

  bool garantir(std::size_t n) {
    while (static_cast<std::size_t>(fim_ - p_) < n) {
      if (!encher()) return false;
    }
    return true;
  }

  int espiar() {
    if (p_ == fim_ && !encher()) return -1;
    return *p_;
  }

  void pular_espaco() {
    for (;;) {
      while (p_ != fim_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
      if (p_ != fim_ || !encher()) return;
    }
  }

  bool falhar(std::string_view motivo) {
    if (erro_.empty()) {
      erro_ = "JSON syntax error at byte " +
              std::to_string(antes_ + static_cast<std::size_t>(p_ - base_)) + ": ";
      erro_.append(motivo);
    }
    return false;
  }

  // --- the listener ------------------------------------------------------------------------

  // Passes on an event's answer; after a refusal the reader goes on deaf, or stops.
  bool ouvido(bool aceito) {
    if (aceito) return true;
    recusado_ = true;
    ouvinte_ = &surdo_;
    return opcoes_.ir_ate_o_fim;
  }

  // --- elements kept as written --------------------------------------------------------------

  [[nodiscard]] bool no_array_de_fora() const { return pilha_.size() == 1 && !pilha_[0]; }

  void inicio_de_elemento() {
    espaco_do_elemento_ = ouvinte_->espaco_para_elemento();
    inicio_do_elemento_ = p_;
    captura_.clear();
    transbordou_ = false;
  }

  // The bytes of the element being kept from where they were last taken up to `p_`, while they
  // fit its room.
  void capturar() {
    if (espaco_do_elemento_ == 0 || transbordou_) return;
    const auto n = static_cast<std::size_t>(p_ - inicio_do_elemento_);
    if (n > espaco_do_elemento_ - captura_.size()) {
      transbordou_ = true;
      captura_.clear();
      return;
    }
    captura_.append(reinterpret_cast<const char*>(inicio_do_elemento_), n);
    inicio_do_elemento_ = p_;
  }

  // A value has ended: when it was an element of the outermost array given room, its bytes go
  // to the listener. A text in memory hands them over without a copy.
  bool fim_de_valor() {
    if (espaco_do_elemento_ == 0 || !no_array_de_fora()) return true;
    std::string_view bytes;
    if (fonte_) {
      capturar();
      bytes = captura_;
    } else {
      bytes = {reinterpret_cast<const char*>(inicio_do_elemento_),
               static_cast<std::size_t>(p_ - inicio_do_elemento_)};
      transbordou_ = bytes.size() > espaco_do_elemento_;
    }
    espaco_do_elemento_ = 0;
    if (transbordou_) bytes = {};
    return ouvido(ouvinte_->elemento(bytes, !transbordou_));
  }

  // --- values ------------------------------------------------------------------------------

  bool percorrer() {
    for (;;) {
      // A value; then, unless it opened an array or object that is not empty, what follows it:
      // a comma, the end of the enclosing ones, or the end of the text.
      pular_espaco();
      const int c = espiar();
      bool abriu = false;
      if (pilha_.empty()) array_ = c == '[';
      if (no_array_de_fora()) inicio_de_elemento();
      switch (c) {
        case '{':
        case '[': {
          ++p_;
          const bool objeto = c == '{';
          if (!ouvido(objeto ? ouvinte_->inicio_de_objeto() : ouvinte_->inicio_de_array()))
            return false;
          pular_espaco();
          if (espiar() == (objeto ? '}' : ']')) {
            ++p_;
            if (!ouvido(objeto ? ouvinte_->fim_de_objeto() : ouvinte_->fim_de_array()))
              return false;
            break;
          }
          pilha_.push_back(objeto);
          if (objeto && !membro()) return false;
          abriu = true;
          break;
        }
        case '"': {
          const std::size_t espaco = ouvinte_->espaco_para_texto();
          texto_.clear();
          bool cortado = false;
          if (!ler_texto(texto_, espaco, cortado)) return false;
          if (!ouvido(ouvinte_->texto(texto_, cortado))) return false;
          break;
        }
        case 't':
          if (!literal("true") || !ouvido(ouvinte_->literal(LiteralJson::verdadeiro))) return false;
          break;
        case 'f':
          if (!literal("false") || !ouvido(ouvinte_->literal(LiteralJson::falso))) return false;
          break;
        case 'n':
          if (!literal("null") || !ouvido(ouvinte_->literal(LiteralJson::nulo))) return false;
          break;
        case -1:
          return falhar("the text ends where a value should be");
        default: {
          NumeroJson n;
          if (!ler_numero(n) || !ouvido(ouvinte_->numero(n))) return false;
        }
      }
      if (abriu) continue;
      if (!fim_de_valor()) return false;

      for (;;) {
        pular_espaco();
        const int d = espiar();
        if (pilha_.empty()) {
          if (d != -1) return falhar("text after the value");
          return true;
        }
        const bool objeto = pilha_.back();
        if (d == ',') {
          ++p_;
          if (objeto && !membro()) return false;
          break;
        }
        if (d != (objeto ? '}' : ']')) {
          return falhar(objeto ? "expected ',' or '}'" : "expected ',' or ']'");
        }
        ++p_;
        pilha_.pop_back();
        if (!ouvido(objeto ? ouvinte_->fim_de_objeto() : ouvinte_->fim_de_array())) return false;
        if (!fim_de_valor()) return false;
      }
    }
  }

  // `"key":` inside an object.
  bool membro() {
    pular_espaco();
    if (espiar() != '"') return falhar("expected a key");
    texto_.clear();
    bool cortada = false;
    if (!ler_texto(texto_, tamanho_de_chave_lida, cortada)) return false;
    pular_espaco();
    if (espiar() != ':') return falhar("expected ':'");
    ++p_;
    return ouvido(ouvinte_->chave(texto_, !cortada));
  }

  bool literal(std::string_view palavra) {
    if (!garantir(palavra.size()) || std::memcmp(p_, palavra.data(), palavra.size()) != 0) {
      return falhar("unexpected character");
    }
    p_ += palavra.size();
    return true;
  }

  // Digits, kept in `n` while they fit; false when there were none. A run is taken within the
  // buffer, refilled only at its end: a file of millions of short numbers costs little each.
  bool digitos(NumeroJson* n) {
    bool algum = false;
    for (;;) {
      const unsigned char* q = p_;
      while (q != fim_ && *q >= '0' && *q <= '9') ++q;
      if (q != p_) {
        algum = true;
        if (n) {
          for (const unsigned char* d = p_; d != q && n->cabe; ++d) {
            const auto digito = static_cast<std::uint64_t>(*d - '0');
            if (n->magnitude > (UINT64_MAX - digito) / 10) {
              n->cabe = false;
            } else {
              n->magnitude = n->magnitude * 10 + digito;
            }
          }
        }
        p_ = q;
      }
      if (p_ != fim_ || !encher()) return algum;
    }
  }

  // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
  bool ler_numero(NumeroJson& n) {
    if (espiar() == '-') {
      n.negativo = true;
      ++p_;
    }
    const int c = espiar();
    if (c == '0') {
      ++p_;
    } else if (c < '1' || c > '9') {
      return falhar(n.negativo ? "a '-' without digits" : "unexpected character");
    } else {
      digitos(&n);
    }
    if (espiar() == '.') {
      ++p_;
      n.inteiro = false;
      if (!digitos(nullptr)) return falhar("a fraction without digits");
    }
    if (const int e = espiar(); e == 'e' || e == 'E') {
      ++p_;
      n.inteiro = false;
      if (const int s = espiar(); s == '+' || s == '-') ++p_;
      if (!digitos(nullptr)) return falhar("an exponent without digits");
    }
    return true;
  }

  // A string, `p_` at its opening quotation mark. Its characters go into `saida` while they
  // fit in `espaco` bytes as written; `cortado` tells that some did not.
  bool ler_texto(std::string& saida, std::size_t espaco, bool& cortado) {
    ++p_;
    std::size_t livre = espaco;
    cortado = false;
    const auto guardar = [&](const unsigned char* de, std::size_t bytes, std::size_t escritos) {
      if (cortado) return;
      if (escritos > livre) {
        cortado = true;
        return;
      }
      saida.append(reinterpret_cast<const char*>(de), bytes);
      livre -= escritos;
    };
    for (;;) {
      // A run of bytes that stand for themselves, one written byte each.
      const unsigned char* q = p_;
      while (fim_ - q >= 8) {
        std::uint64_t bloco;
        std::memcpy(&bloco, q, 8);
        const std::uint64_t especiais = bytes_especiais(bloco);
        if (especiais != 0) {
          q += std::countr_zero(especiais) / 8;
          break;
        }
        q += 8;
      }
      while (q != fim_ && simples(*q)) ++q;
      if (q != p_) {
        const auto n = static_cast<std::size_t>(q - p_);
        if (!cortado) {
          if (n > livre) {
            saida.append(reinterpret_cast<const char*>(p_), livre);
            livre = 0;
            cortado = true;
          } else {
            saida.append(reinterpret_cast<const char*>(p_), n);
            livre -= n;
          }
        }
        p_ = q;
      }
      if (p_ == fim_) {
        if (!encher()) return falhar("the text ends inside a string");
        continue;
      }
      const unsigned char c = *p_;
      if (c == '"') {
        ++p_;
        return true;
      }
      if (c < 0x20) return falhar("a control character inside a string");
      if (c >= 0x80) {
        // A run of multi-byte characters, taken in one loop (text in other scripts is mostly
        // such runs).
        do {
          if (fim_ - p_ < 4) garantir(4);  // fewer only at the end of the text, seen below
          const std::size_t n = caractere_utf8(p_, fim_);
          if (n == 0) return falhar("bytes that are not UTF-8");
          guardar(p_, n, n);
          p_ += n;
        } while (p_ != fim_ && *p_ >= 0x80);
        continue;
      }
      if (!escape(saida, livre, cortado)) return false;
    }
  }

  // A backslash escape at `p_`, kept as ler_texto keeps characters.
  bool escape(std::string& saida, std::size_t& livre, bool& cortado) {
    // The longest escape, a surrogate pair, is 12 bytes: fewer only at the end of the text.
    if (fim_ - p_ < 12) garantir(12);
    const auto resta = [this] { return fim_ - p_; };
    if (resta() < 2) return falhar("the text ends inside a string");
    char32_t cp = 0;
    switch (p_[1]) {
      case '"':
      case '\\':
      case '/':
        cp = p_[1];
        break;
      case 'b':
        cp = '\b';
        break;
      case 'f':
        cp = '\f';
        break;
      case 'n':
        cp = '\n';
        break;
      case 'r':
        cp = '\r';
        break;
      case 't':
        cp = '\t';
        break;
      case 'u': {
        // A surrogate that is not half of a pair reads as U+FFFD.
        const auto escape = comum::json::escape_u(p_, static_cast<std::size_t>(resta()));
        if (escape.bytes == 0) {
          return falhar(resta() < 6 ? "an unfinished \\u escape" : "an invalid \\u escape");
        }
        p_ += escape.bytes;
        guardar_cp(saida, livre, cortado, escape.cp);
        return true;
      }
      default:
        return falhar("an invalid escape");
    }
    p_ += 2;
    guardar_cp(saida, livre, cortado, cp);
    return true;
  }

  static void guardar_cp(std::string& saida, std::size_t& livre, bool& cortado, char32_t cp) {
    if (cortado) return;
    const std::size_t escritos = tamanho_escrito(cp);
    if (escritos > livre) {
      cortado = true;
      return;
    }
    motor::utf8::acrescentar(saida, cp);
    livre -= escritos;
  }

  FonteDeJson* const fonte_;
  std::unique_ptr<unsigned char[]> buffer_;
  const unsigned char* base_;  // where the bytes in memory begin
  const unsigned char* p_;
  const unsigned char* fim_;
  std::uint64_t antes_ = 0;  // bytes before `base_`
  bool acabou_ = false;

  OuvinteDeJson* ouvinte_;
  OuvinteSurdo surdo_;
  const OpcoesDoJson opcoes_;
  bool recusado_ = false;
  bool array_ = false;

  std::vector<bool> pilha_;  // the open arrays and objects, outermost first: true for an object
  std::string texto_;

  // The element of the outermost array being kept: its room (0: none), where its bytes not yet
  // taken begin, and those taken (from a source, before the buffer is refilled over them).
  std::size_t espaco_do_elemento_ = 0;
  const unsigned char* inicio_do_elemento_ = nullptr;
  std::string captura_;
  bool transbordou_ = false;
  std::string erro_;
};

}  // namespace

DesfechoDoJson ler_json_em_partes(std::string_view texto, OuvinteDeJson& ouvinte,
                                  OpcoesDoJson opcoes) {
  return Leitor(nullptr, texto, ouvinte, opcoes).ler();
}

DesfechoDoJson ler_json_em_partes(FonteDeJson& fonte, OuvinteDeJson& ouvinte, OpcoesDoJson opcoes) {
  return Leitor(&fonte, {}, ouvinte, opcoes).ler();
}

}  // namespace app
