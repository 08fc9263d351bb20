// A strict reader of JSON text (RFC 8259) that takes its bytes a piece at a time and hands each
// value to a listener as it meets it, so that a text of any size is read in little memory: no
// tree is built, nesting costs no stack, and of each string only as much is kept as the listener
// asks for. Every well-formed text is taken: an escape of a lone UTF-16 surrogate ("\ud800",
// which some writers produce) is read as U+FFFD, and numbers are never converted, so that one of
// any size or precision (1e999) is still a number. Edge cases: a byte-order mark, comments, a
// trailing comma, a raw control character in a string, an invalid escape, bytes that are not
// UTF-8 and anything but whitespace after the value are all syntax errors; a reader that would
// rather take a text that begins with a UTF-8 byte-order mark may ask to pass over it. A listener
// may also ask for the bytes of each element of the outermost array as they stand, up to a room
// of its choosing, so that an element can be kept exactly as written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace app {

// Where the reader takes its bytes from.
class FonteDeJson {
 public:
  virtual ~FonteDeJson() = default;
  // Up to `n` bytes into `destino`; 0 at the end of the text (a source that fails ends there
  // too, and says so to whoever owns it).
  virtual std::size_t ler(char* destino, std::size_t n) = 0;
};

// A number as far as records need it: integers that fit in 64 bits, and whether it had a sign.
struct NumeroJson {
  bool negativo = false;
  bool inteiro = true;          // no fraction and no exponent
  bool cabe = true;             // an integer whose magnitude fits in 64 bits
  std::uint64_t magnitude = 0;  // when `inteiro` and `cabe`
};

enum class LiteralJson : std::uint8_t { nulo, verdadeiro, falso };

// Receives the text's values in order. Every call may return false to refuse the text: the
// listener then keeps its own reason, and hears nothing more.
class OuvinteDeJson {
 public:
  virtual ~OuvinteDeJson() = default;
  virtual bool inicio_de_objeto() = 0;
  virtual bool fim_de_objeto() = 0;
  virtual bool inicio_de_array() = 0;
  virtual bool fim_de_array() = 0;
  // A member's key: whole, or only its first `tamanho_de_chave_lida` bytes when `inteira` is
  // false.
  virtual bool chave(std::string_view chave, bool inteira) = 0;
  // The room, in bytes as `escrever_texto` writes them (without the quotation marks), for the
  // string value that comes next; 0 when it is not wanted at all.
  virtual std::size_t espaco_para_texto() = 0;
  // A string value: whole when `cortado` is false; else its longest beginning that fits the room
  // given (the text was longer). The listener may take the string's bytes.
  virtual bool texto(std::string& texto, bool cortado) = 0;
  virtual bool numero(const NumeroJson& numero) = 0;
  virtual bool literal(LiteralJson literal) = 0;
  // The room, in bytes as they stand in the text, for the element of the outermost array that
  // begins next; 0 (the default) when its bytes are not wanted. Asked before its first event.
  virtual std::size_t espaco_para_elemento() { return 0; }
  // After the last event of an element that was given room: its bytes as they stand, from its
  // first to its last (no whitespace around it), when they fit the room; else `cabe` is false
  // and `bytes` empty.
  virtual bool elemento(std::string_view bytes, bool cabe) {
    (void)bytes;
    (void)cabe;
    return true;
  }
};

inline constexpr std::size_t tamanho_de_chave_lida = 32;

// Takes every value and keeps nothing: for checking the syntax alone, or as the base of a
// listener that cares for one kind of event.
class OuvinteSurdo : public OuvinteDeJson {
 public:
  bool inicio_de_objeto() override { return true; }
  bool fim_de_objeto() override { return true; }
  bool inicio_de_array() override { return true; }
  bool fim_de_array() override { return true; }
  bool chave(std::string_view, bool) override { return true; }
  std::size_t espaco_para_texto() override { return 0; }
  bool texto(std::string&, bool) override { return true; }
  bool numero(const NumeroJson&) override { return true; }
  bool literal(LiteralJson) override { return true; }
};

struct OpcoesDoJson {
  // A text the listener refused is still checked to its end.
  bool ir_ate_o_fim = false;
  // A UTF-8 byte-order mark at the very start is passed over (and told) instead of failing.
  bool pular_marca = false;
};

struct DesfechoDoJson {
  bool aceito = false;  // one well-formed JSON value, every event taken by the listener
  // Whether the text is one well-formed JSON value, and whether that value is an array. After a
  // refusal by the listener these are known only when the reader was asked to go on to the end.
  bool bem_formado = false;
  bool array = false;
  std::string erro_de_sintaxe;  // the first syntax error met, with its byte offset
  bool marca = false;           // a byte-order mark was passed over
};

// Reads `texto`, or (when `fonte` is given) the bytes that `fonte` gives, and hands the values to
// `ouvinte`.
[[nodiscard]] DesfechoDoJson ler_json_em_partes(std::string_view texto, OuvinteDeJson& ouvinte,
                                                OpcoesDoJson opcoes = {});
[[nodiscard]] DesfechoDoJson ler_json_em_partes(FonteDeJson& fonte, OuvinteDeJson& ouvinte,
                                                OpcoesDoJson opcoes = {});

}  // namespace app
