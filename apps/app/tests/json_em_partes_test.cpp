// The reader in pieces: every well-formed text taken (lone surrogates, numbers of any size), every
// malformed one refused with its byte offset, strings kept only up to their room and never split
// inside a character, and the same reading whether the bytes come whole or one at a time.
#include "json_em_partes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace app {
namespace {

// Writes down what it hears, one word per event.
class Registro final : public OuvinteDeJson {
 public:
  // The default room of SIZE_MAX sets no practical limit, so a "+" after a text appears where a
  // case passes a small room.
  explicit Registro(std::size_t espaco = SIZE_MAX) : espaco_(espaco) {}
  std::string eventos;

  bool inicio_de_objeto() override { return anotar("{"); }
  bool fim_de_objeto() override { return anotar("}"); }
  bool inicio_de_array() override { return anotar("["); }
  bool fim_de_array() override { return anotar("]"); }
  // A key is marked with "+" when the reader hands over only its beginning, so a cut key cannot
  // pass for a shorter whole one.
  bool chave(std::string_view chave, bool inteira) override {
    return anotar("k:" + std::string(chave) + (inteira ? "" : "+"));
  }
  std::size_t espaco_para_texto() override { return espaco_; }
  bool texto(std::string& texto, bool cortado) override {
    return anotar("s:" + texto + (cortado ? "+" : ""));
  }
  // The sign goes first, so -0 is written as "n:-0" and stays distinct from 0. The magnitude is
  // used just for an integer that fits: 18446744073709551615 (2^64 - 1) is written in full, one
  // more gives "grande", and 1e999 stops earlier at "real".
  bool numero(const NumeroJson& n) override {
    std::string s = "n:";
    if (n.negativo) s += '-';
    if (!n.inteiro) return anotar(s + "real");
    return anotar(s + (n.cabe ? std::to_string(n.magnitude) : "grande"));
  }
  bool literal(LiteralJson l) override {
    return anotar(l == LiteralJson::nulo         ? "null"
                  : l == LiteralJson::verdadeiro ? "true"
                                                 : "false");
  }

 private:
  // Returns true for each event, so this listener refuses nothing and a false "aceito" in these
  // tests comes from the text itself. The separator is skipped for the first event, which lets the
  // expected strings start without a space.
  bool anotar(const std::string& evento) {
    if (!eventos.empty()) eventos += ' ';
    eventos += evento;
    return true;
  }
  std::size_t espaco_;
};

// One byte at a time.
class ByteAByte final : public FonteDeJson {
 public:
  // Keeps a view and copies nothing, so the text must outlive the source.
  explicit ByteAByte(std::string_view texto) : resto_(texto) {}
  std::size_t ler(char* destino, std::size_t n) override {
    // The type is spelled out because the literal 1 is an int and the list would not deduce a
    // common type. At the end of the text k becomes 0, and that is what the reader gets as the end
    // of input.
    const std::size_t k = std::min<std::size_t>({n, resto_.size(), 1});
    std::memcpy(destino, resto_.data(), k);
    resto_.remove_prefix(k);
    return k;
  }

 private:
  std::string_view resto_;
};

struct Lido {
  DesfechoDoJson desfecho;
  std::string eventos;
};

// Reads the text twice, from memory and one byte at a time, and expects the same events,
// acceptance and error message, offset included. This catches state lost where one read ends and
// the next begins, such as in the middle of an escape or a UTF-8 sequence. The result of the
// reading from memory is returned for the caller's own checks.
Lido ler(std::string_view texto, std::size_t espaco = SIZE_MAX) {
  Registro inteiro(espaco);
  // Members in braces are initialised from left to right, so the reading has finished and filled
  // the events before they are copied. Swapping the two fields of Lido would copy an empty string.
  Lido lido{ler_json_em_partes(texto, inteiro), inteiro.eventos};
  Registro em_pedacos(espaco);
  ByteAByte fonte(texto);
  const auto desfecho = ler_json_em_partes(fonte, em_pedacos);
  EXPECT_EQ(em_pedacos.eventos, lido.eventos) << "read one byte at a time";
  EXPECT_EQ(desfecho.aceito, lido.desfecho.aceito);
  EXPECT_EQ(desfecho.erro_de_sintaxe, lido.desfecho.erro_de_sintaxe);
  return lido;
}

TEST(JsonEmPartes, TextosBemFormados) {
  struct Caso {
    std::string nome, texto, eventos;
    bool array;
  } casos[] = {
      {"array vazio", " \t\r\n[ ]\n", "[ ]", true},
      {"objeto", R"({"a":1,"b":[true,false,null],"c":{}})",
       "{ k:a n:1 k:b [ true false null ] k:c { } }", false},
      {"texto solto", R"("oi")", "s:oi", false},
      {"escapes", R"(["\"\\\/\b\f\n\r\t\u0041\u00e9\u65E5"])", "[ s:\"\\/\b\f\n\r\tA\u00e9\u65e5 ]",
       true},
      {"par de surrogates", R"(["\ud83d\ude00\uD83D\uDE00"])", "[ s:\U0001F600\U0001F600 ]", true},
      {"surrogate alto sozinho", R"(["a\ud800b"])", "[ s:a\uFFFDb ]", true},
      {"surrogate baixo sozinho", R"(["\udc00"])", "[ s:\uFFFD ]", true},
      {"alto seguido de outro escape", R"(["\ud800\u0041"])", "[ s:\uFFFDA ]", true},
      {"alto seguido de alto e baixo", R"(["\ud800\ud800\udc00"])", "[ s:\uFFFD\U00010000 ]", true},
      {"alto no fim", R"(["\udbff"])", "[ s:\uFFFD ]", true},
      {"barra escapada antes de u", R"(["\\ud800"])", "[ s:\\ud800 ]", true},
      {"nulo escapado", R"(["\u0000"])", std::string("[ s:") + '\0' + " ]", true},
      {"utf8 de 4 bytes", "[\"\xF0\x9F\x98\x80\"]", "[ s:\U0001F600 ]", true},
      {"del cru", "[\"\x7F\"]", "[ s:\x7F ]", true},
      {"expoente enorme", "[1e999,-1E-999,0.5e+3]", "[ n:real n:-real n:real ]", true},
      {"inteiros", "[0,-0,18446744073709551615,18446744073709551616,-9223372036854775808]",
       "[ n:0 n:-0 n:18446744073709551615 n:grande n:-9223372036854775808 ]", true},
      // Long texts built with append: g++ 12's optimiser sees a false overlap in literal + string.
      {"muitos digitos", std::string("[").append(5000, '9').append("]"), "[ n:grande ]", true},
      {"chave longa", std::string(R"({")").append(40, 'k').append(R"(":1})"),
       std::string("{ k:").append(tamanho_de_chave_lida, 'k').append("+ n:1 }"), false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const auto lido = ler(caso.texto);
    EXPECT_TRUE(lido.desfecho.aceito) << lido.desfecho.erro_de_sintaxe;
    EXPECT_TRUE(lido.desfecho.bem_formado);
    // True for an outermost array alone: an object that contains arrays and a text on its own both
    // leave it false.
    EXPECT_EQ(lido.desfecho.array, caso.array);
    EXPECT_EQ(lido.eventos, caso.eventos);
  }
}

TEST(JsonEmPartes, TextosMalFormados) {
  struct Caso {
    std::string nome, texto;
    std::size_t byte;
  } casos[] = {
      {"vazio", "", 0},
      {"so espacos", "  ", 2},
      {"marca de ordem", "\xEF\xBB\xBF[]", 0},
      {"texto depois", "[] x", 3},
      {"dois valores", "[][]", 2},
      {"zero a esquerda", "[01]", 2},
      {"fracao sem digitos", "[1.]", 3},
      {"expoente sem digitos", "[1e+]", 4},
      {"menos sozinho", "[-]", 2},
      {"mais na frente", "[+1]", 1},
      {"virgula sobrando", "[1,]", 3},
      {"objeto sem valor", R"({"a"})", 4},
      {"chave sem aspas", "{a:1}", 1},
      {"comentario", "[/*x*/]", 1},
      {"literal errado", "[nul]", 1},
      {"escape invalido", R"(["\x"])", 2},
      {"escape u curto", R"(["\u12"])", 2},
      {"escape u nao hexa", R"(["\u12g4"])", 2},
      {"controle cru", "[\"a\x01\"]", 3},
      {"tab cru", "[\"a\tb\"]", 3},
      {"byte invalido", "[\"\xFF\"]", 2},
      {"utf8 longo demais", "[\"\xC0\x80\"]", 2},
      {"surrogate em utf8", "[\"\xED\xA0\x80\"]", 2},
      {"acima de 10FFFF", "[\"\xF4\x90\x80\x80\"]", 2},
      {"utf8 cortado no fim", "[\"\xE6\x97", 2},
      {"texto sem fim", "[\"abc", 5},
      {"array sem fim", "[1,2", 4},
      {"nul fora de texto", std::string("[]\0", 3), 2},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const auto lido = ler(caso.texto);
    EXPECT_FALSE(lido.desfecho.aceito);
    EXPECT_FALSE(lido.desfecho.bem_formado);
    // Stays false even for "[] x", whose array was complete before the error: the flag speaks of
    // the whole text.
    EXPECT_FALSE(lido.desfecho.array);
    // The colon after the number matters, since without it an expected byte 2 would also match an
    // error at byte 20.
    EXPECT_TRUE(lido.desfecho.erro_de_sintaxe.starts_with("JSON syntax error at byte " +
                                                          std::to_string(caso.byte) + ":"))
        << lido.desfecho.erro_de_sintaxe;
  }
}

// A byte-order mark at the very start is passed over only when asked, and told; anywhere else,
// or twice, it is still a syntax error. Offsets count the mark's bytes.
TEST(JsonEmPartes, MarcaDeOrdemQuandoPedido) {
  struct Caso {
    std::string nome, texto;
    bool marca, bem_formado;
    std::string eventos;
    std::size_t byte;  // of the syntax error
  } casos[] = {
      {"marca e array", "\xEF\xBB\xBF[1]", true, true, "[ n:1 ]", 0},
      {"marca e texto", "\xEF\xBB\xBF\"a\"", true, true, "s:a", 0},
      {"sem marca", "[1]", false, true, "[ n:1 ]", 0},
      {"marca sozinha", "\xEF\xBB\xBF", true, false, "", 3},
      {"marca e nulos depois", "\xEF\xBB\xBF[1]" + std::string(3, '\0'), true, false, "[ n:1 ]", 6},
      {"marca dupla", "\xEF\xBB\xBF\xEF\xBB\xBF[]", true, false, "", 3},
      {"espaco antes da marca", " \xEF\xBB\xBF[]", false, false, "", 1},
      {"marca pela metade", "\xEF\xBB[]", false, false, "", 0},
      {"marca depois do valor", "[]\xEF\xBB\xBF", false, false, "[ ]", 2},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Registro inteiro;
    // The two readings are spelled out here because ler() passes no options, and the mark is
    // passed over only with pular_marca.
    const auto d = ler_json_em_partes(caso.texto, inteiro, {.pular_marca = true});
    Registro em_pedacos;
    ByteAByte fonte(caso.texto);
    const auto p = ler_json_em_partes(fonte, em_pedacos, {.pular_marca = true});
    for (const auto* desfecho : {&d, &p}) {
      // The mark is told even when the rest fails: a mark alone sets the flag and then gives an
      // error at byte 3. Half a mark does not set it.
      EXPECT_EQ(desfecho->marca, caso.marca);
      EXPECT_EQ(desfecho->bem_formado, caso.bem_formado);
      if (!caso.bem_formado) {
        EXPECT_TRUE(desfecho->erro_de_sintaxe.starts_with("JSON syntax error at byte " +
                                                          std::to_string(caso.byte) + ":"))
            << desfecho->erro_de_sintaxe;
      }
    }
    // Events heard before an error stay. With three nulls after the mark and [1], the array has
    // been told in full when the error comes at byte 6, three bytes of mark plus three of array.
    EXPECT_EQ(inteiro.eventos, caso.eventos);
    EXPECT_EQ(em_pedacos.eventos, caso.eventos);
    // Not asked: the mark is an error at byte 0, as before.
    if (caso.marca) {
      OuvinteSurdo surdo;
      const auto estrito = ler_json_em_partes(caso.texto, surdo);
      EXPECT_FALSE(estrito.bem_formado);
      EXPECT_FALSE(estrito.marca);
    }
  }
}

// A string keeps the characters that fit its room as written, never part of one.
TEST(JsonEmPartes, TextoGuardaOQueCabe) {
  struct Caso {
    std::string nome, texto;
    std::size_t espaco;
    std::string eventos;
  } casos[] = {
      {"cabe justo", R"(["abcd"])", 4, "[ s:abcd ]"},
      {"um a mais", R"(["abcde"])", 4, "[ s:abcd+ ]"},
      {"nada", R"(["abc",""])", 0, "[ s:+ s: ]"},
      {"escape de controle conta seis", R"(["\u0001\u0001"])", 11, "[ s:\x01+ ]"},
      {"aspas contam dois", R"(["\"\"\""])", 5, "[ s:\"\"+ ]"},
      {"acento nao se parte", "[\"a\u00e9\u00e9\"]", 4, "[ s:a\u00e9+ ]"},
      {"par de surrogates nao se parte", R"(["a\ud83d\ude00"])", 4, "[ s:a+ ]"},
      {"surrogate sozinho conta tres", R"(["\ud800\ud800"])", 5, "[ s:\uFFFD+ ]"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const auto lido = ler(caso.texto, caso.espaco);
    // Cutting a string is not an error: the text is still accepted, and the "+" is the sole trace
    // of the cut. With room 0, "abc" gives "s:+" but an empty string gives plain "s:", as nothing
    // was lost.
    EXPECT_TRUE(lido.desfecho.aceito) << lido.desfecho.erro_de_sintaxe;
    EXPECT_EQ(lido.eventos, caso.eventos);
  }
}

// Nesting costs no stack, and a refusal can still be checked to the end.
TEST(JsonEmPartes, AninhamentoERecusa) {
  // A million levels, far more than a reader that calls itself once per level could take on an
  // ordinary stack.
  const std::size_t n = 1'000'000;
  OuvinteSurdo surdo;
  const auto fundo = ler_json_em_partes(std::string(n, '[') + std::string(n, ']'), surdo);
  EXPECT_TRUE(fundo.aceito);
  EXPECT_TRUE(fundo.array);

  // Refuses at the first number and leaves the other events to the base class, so each case below
  // is refused part of the way through.
  class RecusaNumeros final : public OuvinteSurdo {
   public:
    bool numero(const NumeroJson&) override { return false; }
  };
  struct Caso {
    std::string texto;
    bool ate_o_fim, bem_formado, array;
  } casos[] = {
      {"[1, 2]", true, true, true},
      {"[1, 2] x", true, false, false},
      {"{\"a\": 1}", true, true, false},
      {"[1, 2]", false, false, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto + (c.ate_o_fim ? " / ate o fim" : ""));
    RecusaNumeros recusa;
    const auto d = ler_json_em_partes(c.texto, recusa, {.ir_ate_o_fim = c.ate_o_fim});
    EXPECT_FALSE(d.aceito);
    // Without ir_ate_o_fim the reading ends at the refusal, so even "[1, 2]" is not called well
    // formed: its end was not seen. With it, the reader goes on checking and still finds the stray
    // x in "[1, 2] x".
    EXPECT_EQ(d.bem_formado, c.bem_formado);
    EXPECT_EQ(d.array, c.array);
  }
}

// Writes down the bytes of each element of the outermost array, as the reader hands them over.
class Elementos final : public OuvinteSurdo {
 public:
  explicit Elementos(std::size_t espaco) : espaco_(espaco) {}
  std::vector<std::string> vistos;  // each element's bytes, or "(grande)" when they did not fit
  std::size_t espaco_para_elemento() override { return espaco_; }
  // An element that does not fit comes once with no bytes at all, unlike a string, which keeps its
  // beginning. The placeholder holds its position in the list.
  bool elemento(std::string_view bytes, bool cabe) override {
    EXPECT_TRUE(cabe || bytes.empty());
    vistos.push_back(cabe ? std::string(bytes) : "(grande)");
    return true;
  }

 private:
  std::size_t espaco_;
};

// Gives the text in pieces of `n` bytes.
class EmPedacosDe final : public FonteDeJson {
 public:
  EmPedacosDe(std::string_view texto, std::size_t n) : resto_(texto), n_(n) {}
  std::size_t ler(char* destino, std::size_t n) override {
    // Up to n_ bytes per call, though the reader may ask for less.
    const std::size_t k = std::min({n, resto_.size(), n_});
    std::memcpy(destino, resto_.data(), k);
    resto_.remove_prefix(k);
    return k;
  }

 private:
  std::string_view resto_;
  std::size_t n_;
};

// Each element of the outermost array as it stands, without the whitespace around it, whole or
// not at all; from memory, one byte at a time and in pieces larger than the reader's buffer.
TEST(JsonEmPartes, ElementosComoEstao) {
  // 600,008 bytes in all: six before the run of letters and two after it. It fits a room of
  // 700,000 but not one of 599,999.
  const std::string enorme = R"({"x":")" + std::string(600'000, 'a') + R"("})";
  struct Caso {
    std::string nome, texto;
    // Counts the raw bytes of an element, quotes included: in a room of 5, "abc" fits exactly and
    // "abcd", with 6, does not.
    std::size_t espaco;
    std::vector<std::string> elementos;
  } casos[] = {
      {"todos os tipos",
       " [1 , \"a\\u00e9\",{\"x\" : [1,[2]]} ,[],{}, null,-0.5e3,true]\n",
       100,
       {"1", "\"a\\u00e9\"", "{\"x\" : [1,[2]]}", "[]", "{}", "null", "-0.5e3", "true"}},
      {"sala justa",
       R"([12345,123456,"abc","abcd"])",
       5,
       {"12345", "(grande)", "\"abc\"", "(grande)"}},
      {"vazio", "[]", 100, {}},
      {"nao e array", R"({"a":[1,2]})", 100, {}},
      {"escalar", "7", 100, {}},
      {"ate o erro", R"([{"a":1},{"b":2},{"c":)", 100, {R"({"a":1})", R"({"b":2})"}},
      {"erro depois", "[1,2]x", 100, {"1", "2"}},
      {"maior que o buffer", "[" + enorme + ",1]", 700'000, {enorme, "1"}},
      {"maior que o espaco", "[" + enorme + ",1]", 599'999, {"(grande)", "1"}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // The outcome is ignored on purpose, since some cases are malformed: elements completed before
    // the error must have been handed over, and the unfinished one must not.
    Elementos inteiro(caso.espaco);
    (void)ler_json_em_partes(caso.texto, inteiro);
    EXPECT_EQ(inteiro.vistos, caso.elementos);
    Elementos byte(caso.espaco);
    ByteAByte fonte(caso.texto);
    (void)ler_json_em_partes(fonte, byte);
    EXPECT_EQ(byte.vistos, caso.elementos);
    Elementos pedacos(caso.espaco);
    EmPedacosDe grandes(caso.texto, 300'000);
    (void)ler_json_em_partes(grandes, pedacos);
    EXPECT_EQ(pedacos.vistos, caso.elementos);
  }
  // No room asked, nothing handed over.
  Elementos nenhum(0);
  (void)ler_json_em_partes("[1,2]", nenhum);
  // A room of 0 turns the calls off altogether. If elements were merely too large, two "(grande)"
  // entries would be here.
  EXPECT_TRUE(nenhum.vistos.empty());
}

}  // namespace
}  // namespace app
