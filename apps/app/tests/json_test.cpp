// The JSON form of results and history: exact writer output, the escaping table, and the
// strictness of both readers.
#include "json.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "corte_do_historico.hpp"
#include "json_em_partes.hpp"

namespace app {
namespace {

using motor::Analise;
using nlohmann::json;

// The shared sample that most tests start from. It is built to cover the writer's branches: a
// quote, a tab, a newline and backslashes to escape, accented text to pass through, one finding
// with `trecho` and one without, and an entry in each list. Changing a value here means changing
// `exemplo_em_json` too, since tests compare the two in both directions.
Analise exemplo() {
  Analise a;
  a.tipo = motor::Tipo::chave_pix;
  a.risco = motor::Risco::alto;
  // The largest value an unsigned 32-bit number holds, so a writer or reader that passed through a
  // signed or narrower type would show up in the round trip. The refusal tests use the next
  // number, 4294967296.
  a.pontos = 4294967295u;
  a.resumo = "Resumo \"citado\"";
  // The first finding carries a `trecho`, the second `std::nullopt`, which the writer must put out
  // as `null` rather than leave the key out.
  a.sinais = {{"pede_dinheiro", motor::Gravidade::atencao, "Pede\tdinheiro", "linha\nnova",
               std::string("faz um pix")},
              {"urgencia", motor::Gravidade::grave, "T", "E", std::nullopt}};
  a.dados = {{"Valor", "R$ 1,00"}};
  a.conselhos = {"Não pague", "Ligue"};
  a.dominios = {"exemplo.com.br"};
  a.entrada = "C:\\Users\\ana\\boleto.pdf";
  return a;
}

// The exact text the writer must give for `exemplo()`, with no spaces and with the keys in the
// writer's order. The literals are raw, so `\"`, `\t` and `\\` stand here as two characters each,
// as they do in the JSON. The helpers below also parse this text and alter it to make their
// inputs.
constexpr std::string_view exemplo_em_json =
    R"({"tipo":"chave_pix","risco":"alto","pontos":4294967295,"resumo":"Resumo \"citado\"",)"
    R"("sinais":[{"codigo":"pede_dinheiro","gravidade":"atencao","titulo":"Pede\tdinheiro",)"
    R"("explicacao":"linha\nnova","trecho":"faz um pix"},{"codigo":"urgencia","gravidade":"grave",)"
    R"("titulo":"T","explicacao":"E","trecho":null}],"dados":[{"rotulo":"Valor","valor":"R$ 1,00"}],)"
    R"("conselhos":["Não pague","Ligue"],"dominios":["exemplo.com.br"],)"
    R"("entrada":"C:\\Users\\ana\\boleto.pdf"})";

// Compares the whole string rather than a parsed value, because parsing would hide a change in key
// order, spacing or escaping.
TEST(JsonEscrita, AnaliseCompletaNaOrdemDasChaves) {
  EXPECT_EQ(analise_para_json(exemplo()), exemplo_em_json);
}

// A default `Analise` still writes its nine keys, with empty strings and lists instead of missing
// ones. The readers refuse a record without `sinais` or `entrada`, so leaving out empty fields
// would make the writer's own output unreadable.
TEST(JsonEscrita, AnaliseVaziaEscreveTodasAsChaves) {
  EXPECT_EQ(analise_para_json(Analise{}),
            R"({"tipo":"mensagem","risco":"sem_sinais","pontos":0,"resumo":"","sinais":[],)"
            R"("dados":[],"conselhos":[],"dominios":[],"entrada":""})");
}

TEST(JsonEscrita, TabelaDeEscape) {
  struct Caso {
    std::string_view entrada, saida;
  } casos[] = {
      {"\"", R"("\"")"},
      {"\\", R"("\\")"},
      {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
      {std::string_view("\0", 1), R"("\u0000")"},
      {"\x1b\x1f\x0b", R"("\u001b\u001f\u000b")"},
      {"\x7f/", "\"\x7f/\""},
      {"çé 日本 😀", "\"çé 日本 😀\""},
      {"\u2028", "\"\u2028\""},
      // Bytes that are not UTF-8 come out as U+FFFD, so the text always reads back.
      {"a\xff"
       "b\xc3",
       "\"a\uFFFDb\uFFFD\""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.saida);
    std::string saida;
    escrever_texto(saida, caso.entrada);
    EXPECT_EQ(saida, caso.saida);
    // A second, independent check: nlohmann's parser must accept the result, so a mistake copied
    // into the expected column would still be caught if it were not valid JSON.
    EXPECT_TRUE(json::accept(saida));
  }
}

// The sizes the history's bound is measured in are exactly what the writers write.
TEST(JsonEscrita, TamanhoSemEscrever) {
  const std::string textos[] = {"",         "abc",          "\"\\/",        "\b\t\n\f\r",
                                "\x01\x1f", "\x7f",         "\u00e7\u65e5", "\U0001F600",
                                "a\xff",    "\xed\xa0\x80", "\xe6\x97"};
  for (const auto& texto : textos) {
    SCOPED_TRACE(texto);
    std::string escrito;
    escrever_texto(escrito, texto);
    EXPECT_EQ(tamanho_em_json(texto), escrito.size());
    // The same text goes through each string field of the first finding, and the second has no
    // `trecho`, so both the quoted form and the `null` form are measured. The two also differ in
    // `gravidade`, whose written names have different lengths.
    const motor::Sinal sinais[] = {
        {texto, motor::Gravidade::atencao, texto, texto, texto},
        {texto, motor::Gravidade::bom, "t", "e", std::nullopt},
    };
    for (const auto& sinal : sinais) {
      std::string s;
      escrever_sinal(s, sinal);
      EXPECT_EQ(tamanho_em_json(sinal), s.size()) << s;
    }
    const motor::Dado dado{texto, texto};
    std::string d;
    escrever_dado(d, dado);
    EXPECT_EQ(tamanho_em_json(dado), d.size()) << d;
  }
}

// Covers the empty list, the separator between entries, and negative times down to the smallest
// 64-bit value, whose magnitude has no positive counterpart in the type: a writer that negated it
// first would overflow. The text is then read back and compared whole.
TEST(JsonEscrita, Historico) {
  EXPECT_EQ(historico_para_json({}), "[]");
  const std::vector<Item> itens{{-1, Analise{}}, {std::numeric_limits<std::int64_t>::min(), {}}};
  const std::string texto = historico_para_json(itens);
  EXPECT_TRUE(texto.starts_with(R"([{"quando":-1,"analise":{"tipo":"mensagem",)")) << texto;
  EXPECT_NE(texto.find(R"(},{"quando":-9223372036854775808,"analise":{)"), std::string::npos);
  const auto lido = historico_de_json(texto);
  ASSERT_TRUE(std::holds_alternative<std::vector<Item>>(lido));
  EXPECT_EQ(std::get<std::vector<Item>>(lido), itens);
}

// --- reading from a parsed value -------------------------------------------------------------

Lido<Analise> ler(std::string_view texto) { return analise_de_json(json::parse(texto)); }

// The altered text comes from nlohmann's `dump()`, whose default object type sorts its keys.
// Inputs made by these helpers therefore reach the readers in alphabetical order, not in the
// writer's order, and must be read all the same.
std::string sem(std::string_view chave) {
  json j = json::parse(exemplo_em_json);
  j.erase(std::string(chave));
  return j.dump();
}

// `valor` is JSON text, so a string needs its own quotes: `R"("Link")"`, not `Link`. It is parsed
// and dumped again, which normalises numbers: `4e1` comes out as `40.0`. Spellings that must
// survive untouched, or that nlohmann refuses to parse, have to be spliced into the text by other
// means.
std::string com(std::string_view chave, std::string_view valor) {
  json j = json::parse(exemplo_em_json);
  j[std::string(chave)] = json::parse(valor);
  return j.dump();
}

// Changes the first finding, the one that has a `trecho`. An empty `valor` erases the key, while
// `R"("")"` sets it to an empty string; the tests below rely on that difference.
std::string sinal_com(std::string_view chave, std::string_view valor) {
  json j = json::parse(exemplo_em_json);
  if (valor.empty()) {
    j["sinais"][0].erase(std::string(chave));
  } else {
    j["sinais"][0][std::string(chave)] = json::parse(valor);
  }
  return j.dump();
}

TEST(JsonLeituraDeValor, IdaEVolta) {
  const auto lido = ler(exemplo_em_json);
  ASSERT_TRUE(std::holds_alternative<Analise>(lido));
  EXPECT_EQ(std::get<Analise>(lido), exemplo());
}

// Unknown keys are ignored at any nesting, the lists may be empty, and `trecho` is the one key
// shown here that may be absent.
TEST(JsonLeituraDeValor, Aceita) {
  struct Caso {
    std::string nome, texto;
  } casos[] = {
      {"chave extra", com("versao", "2")},
      {"chave extra aninhada", com("outra", R"({"a":[1,{"b":null}]})")},
      {"pontos 0", com("pontos", "0")},
      {"tipo chave_pix", com("tipo", R"("chave_pix")")},
      {"tipo dominio", com("tipo", R"("dominio")")},
      {"risco atencao", com("risco", R"("atencao")")},
      {"sem trecho", sinal_com("trecho", "")},
      {"trecho vazio", sinal_com("trecho", R"("")")},
      {"listas vazias", com("sinais", "[]")},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // The message after `<<` is evaluated only when the check fails. That matters because
    // `std::get<FalhaDeLeitura>` would throw on a successful reading.
    EXPECT_TRUE(std::holds_alternative<Analise>(ler(caso.texto)))
        << std::get<FalhaDeLeitura>(ler(caso.texto)).texto;
  }
  // A missing `trecho` and an empty one are different values: the first reads as `nullopt`, the
  // second as an empty string. The last check shows that the difference survives writing, with
  // `""` and not `null`.
  EXPECT_EQ(std::get<Analise>(ler(sinal_com("trecho", ""))).sinais[0].trecho, std::nullopt);
  EXPECT_EQ(std::get<Analise>(ler(sinal_com("trecho", R"("")"))).sinais[0].trecho, "");
  EXPECT_NE(analise_para_json(std::get<Analise>(ler(sinal_com("trecho", R"("")"))))
                .find(R"("trecho":"")"),
            std::string::npos);
}

// `citado` is a piece the failure message must contain, so the message has to name the key or the
// bad value; an empty piece matches any message. The numeric rows fix the rule for `pontos`: an
// integer from 0 to 4294967295, so `40.0` is refused although its value is whole. Names such as
// `tipo` are matched exactly, including case and spaces.
TEST(JsonLeituraDeValor, Recusa) {
  struct Caso {
    std::string nome, texto, citado;
  } casos[] = {
      {"nao objeto", "[1]", ""},
      {"pontos 40.0", com("pontos", "40.0"), "pontos"},
      {"pontos 4e1", com("pontos", "4e1"), "pontos"},
      {"pontos texto", com("pontos", R"("40")"), "pontos"},
      {"pontos grande", com("pontos", "4294967296"), "pontos"},
      {"pontos negativo", com("pontos", "-1"), "pontos"},
      {"tipo Link", com("tipo", R"("Link")"), "Link"},
      {"tipo chave-pix", com("tipo", R"("chave-pix")"), "chave-pix"},
      {"tipo com espaco", com("tipo", R"(" link")"), "tipo"},
      {"risco numero", com("risco", "1"), "risco"},
      {"gravidade errada", sinal_com("gravidade", R"("Grave")"), "Grave"},
      {"sem entrada", sem("entrada"), "entrada"},
      {"sem sinais", sem("sinais"), "sinais"},
      {"sinais null", com("sinais", "null"), "sinais"},
      {"resumo null", com("resumo", "null"), "resumo"},
      {"conselho numero", com("conselhos", R"(["a",1])"), "string"},
      {"dado sem valor", com("dados", R"([{"rotulo":"x"}])"), "valor"},
      {"sinal nao objeto", com("sinais", "[1]"), "finding"},
      {"trecho numero", sinal_com("trecho", "5"), "trecho"},
      {"codigo ausente", sinal_com("codigo", ""), "codigo"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const auto lido = ler(caso.texto);
    // An assertion rather than an expectation, since the `std::get` after it would throw if the
    // reading had succeeded.
    ASSERT_TRUE(std::holds_alternative<FalhaDeLeitura>(lido));
    EXPECT_NE(std::get<FalhaDeLeitura>(lido).texto.find(caso.citado), std::string::npos)
        << std::get<FalhaDeLeitura>(lido).texto;
  }
}

// --- reading the history text ----------------------------------------------------------------

std::string item_em_json(std::string_view quando, std::string_view analise = exemplo_em_json) {
  // Both arguments are pasted in as they are, with no parsing. A `quando` of `1e3`, `1.0` or
  // 9223372036854775808 thus reaches the reader in that very spelling, and `analise` may be text
  // that is not valid JSON.
  std::string s = R"({"quando":)";
  s.append(quando).append(R"(,"analise":)").append(analise).append("}");
  return s;
}

// What the strict reader must still take: JSON whitespace around and inside the list, keys in any
// order, unknown keys with nested values before, between or after the known ones, and both ends of
// the 64-bit range for `quando`.
TEST(JsonLeituraDoHistorico, Aceita) {
  const std::string um = "[" + item_em_json("1") + "]";
  struct Caso {
    std::string nome, texto;
    std::size_t quantos;
  } casos[] = {
      {"vazio", "[]", 0},
      {"espacos em volta", " \t\r\n[ ]\n\r\t ", 0},
      {"um item", um, 1},
      {"dois itens", "[" + item_em_json("2") + "," + item_em_json("-1") + "]", 2},
      {"chaves fora de ordem",
       R"([{"analise":)" + std::string(exemplo_em_json) + R"(,"quando":5}])", 1},
      {"chave desconhecida com valor aninhado",
       R"([{"x":{"y":[1,2,{"z":null}],"w":"v"},"quando":1,"x":[true],"analise":)" +
           std::string(exemplo_em_json) + "}]",
       1},
      {"sem trecho", "[" + item_em_json("1", sinal_com("trecho", "")) + "]", 1},
      {"quando maximo", "[" + item_em_json("9223372036854775807") + "]", 1},
      {"quando minimo", "[" + item_em_json("-9223372036854775808") + "]", 1},
      {"pontos zero negativo", "[" + item_em_json("1", com("pontos", "0")) + "]", 1},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const auto lido = historico_de_json(caso.texto);
    ASSERT_TRUE(std::holds_alternative<std::vector<Item>>(lido))
        << std::get<FalhaDeLeitura>(lido).texto;
    EXPECT_EQ(std::get<std::vector<Item>>(lido).size(), caso.quantos);
  }
  // `auto` makes a copy of the list, so nothing here refers into the temporary result once the
  // statement ends.
  const auto lido = std::get<std::vector<Item>>(historico_de_json(um));
  EXPECT_EQ(lido[0].quando, 1);
  EXPECT_EQ(lido[0].analise, exemplo());
}

// The strict reader takes a text whole or not at all. The rows fall into three groups: text around
// the list that is not JSON whitespace, syntax that JSON does not have (comments, a trailing
// comma), and well-formed entries that break a rule on keys, types or ranges. The limits sit one
// step past the accepted ones: 9223372036854775808 and -9223372036854775809.
TEST(JsonLeituraDoHistorico, Recusa) {
  const std::string item = item_em_json("1");
  // A `std::string` so that it can be cut and joined. Dropping its last brace and adding
  // `,"pontos":3}` makes a repeated key, which `com` cannot produce because a nlohmann object
  // keeps one value per key.
  const std::string ex(exemplo_em_json);
  struct Caso {
    std::string nome, texto;
  } casos[] = {
      {"vazio", ""},
      {"so espacos", "  "},
      {"objeto", item},
      {"bom", "\xEF\xBB\xBF[]"},
      {"texto depois", "[]x"},
      {"segundo array", "[][]"},
      {"comentario", "[]//x"},
      {"comentario dentro", "[/*x*/]"},
      {"virgula sobrando", "[" + item + ",]"},
      {"espaco unicode", "[]\u00a0"},
      {"item nao objeto", "[1]"},
      {"item texto", R"(["a"])"},
      {"sem quando", "[" + std::string(R"({"analise":)") + ex + "}]"},
      {"sem analise", R"([{"quando":1}])"},
      {"quando fracionario", "[" + item_em_json("1.0") + "]"},
      {"quando expoente", "[" + item_em_json("1e3") + "]"},
      {"quando grande", "[" + item_em_json("9223372036854775808") + "]"},
      {"quando pequeno", "[" + item_em_json("-9223372036854775809") + "]"},
      {"quando texto", "[" + item_em_json(R"("1")") + "]"},
      {"pontos 40.0", "[" + item_em_json("1", com("pontos", "40.0")) + "]"},
      {"pontos grande", "[" + item_em_json("1", com("pontos", "4294967296")) + "]"},
      {"pontos negativo", "[" + item_em_json("1", com("pontos", "-1")) + "]"},
      {"tipo Link", "[" + item_em_json("1", com("tipo", R"("Link")")) + "]"},
      {"pontos repetido",
       "[" + item_em_json("1", ex.substr(0, ex.size() - 1) + R"(,"pontos":3})") + "]"},
      {"quando repetido", "[" + std::string(R"({"quando":1,"quando":2,"analise":)") + ex + "}]"},
      {"lista null", "[" + item_em_json("1", com("dominios", "null")) + "]"},
      {"sinal sem codigo", "[" + item_em_json("1", sinal_com("codigo", "")) + "]"},
      {"controle cru", ""},
      {"controle na string", "[" + item_em_json("1", com("resumo", "\"a\"")) + "]"},
      {"escape invalido", R"([{"quando":1,"analise":{"tipo":"\x"}}])"},
      {"utf8 invalido", "[" + item_em_json("1", com("resumo", "\"a\"")) + "]"},
      {"incompleto", "[" + item},
      {"item null", "[null]"},
  };
  // Raw bytes that nlohmann's builders would never write.
  casos[27].texto = R"([{"quando":1,"analise":{"resumo":")" + std::string("a\x01") + R"("}}])";
  // A tab must be escaped inside a JSON string, and `dump()` would write it as `\t`, so the raw
  // byte is joined in by hand. These assignments find their rows by position, counting from zero:
  // a row added or removed higher in the table shifts them onto the wrong case.
  casos[28].texto = R"([{"quando":1,"analise":{"resumo":")" + std::string("a\tb") + R"("}}])";
  // The byte 0xFF occurs nowhere in valid UTF-8, and nlohmann would throw instead of dumping it.
  // The reader refuses it, whereas the writer replaces such bytes with U+FFFD.
  casos[30].texto = R"([{"quando":1,"analise":{"resumo":")" + std::string("a\xff") + R"("}}])";
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const auto lido = historico_de_json(caso.texto);
    ASSERT_TRUE(std::holds_alternative<FalhaDeLeitura>(lido));
    EXPECT_FALSE(std::get<FalhaDeLeitura>(lido).texto.empty());
  }
}

// Repetition is an error only for keys the record has. The refusal table has a second `quando` and
// a second `pontos` turned down; here `x` appears twice and the entry is still taken.
TEST(JsonLeituraDoHistorico, ChaveDesconhecidaRepetidaEIgnorada) {
  const std::string texto =
      R"([{"x":1,"x":2,"quando":1,"analise":)" + std::string(exemplo_em_json) + "}]";
  EXPECT_TRUE(std::holds_alternative<std::vector<Item>>(historico_de_json(texto)));
}

// The store's reading: every entry that keeps the rules is taken, each one that breaks them is
// left out alone, and a text that is nearly a history (a byte-order mark first, anything after
// the array, cut short or broken inside it) gives the entries before the fault. Whatever is
// left out is told, so that the file is kept before an update drops it.
TEST(JsonLeituraDoHistorico, AproveitaAsEntradasQueLe) {
  const std::string ex(exemplo_em_json);
  const auto q = [](int quando) { return item_em_json(std::to_string(quando)); };
  // Joins the elements with commas. `s` starts as the bracket alone, so a size above 1 means that
  // an element came before and a comma is due.
  const auto lista = [](std::initializer_list<std::string> itens) {
    std::string s = "[";
    for (const auto& i : itens) s += (s.size() > 1 ? "," : "") + i;
    return s + "]";
  };
  const std::string tres = lista({q(3), q(2), q(1)});
  const auto aninhado = [](std::size_t n) { return std::string(n, '[') + std::string(n, ']'); };
  std::string resumo_invalido = ex;
  // The search is case-sensitive, so it skips the key `resumo` and finds the capitalised word in
  // the value. Its six bytes give way to a single one that is not UTF-8.
  resumo_invalido.replace(resumo_invalido.find("Resumo"), 6, "\xff");
  // Two kinds of fault give different results. A well-formed entry that breaks a rule is skipped
  // and reading goes on, so a bad second of three gives {3, 1}. A fault in the text itself, such
  // as an invalid byte in the second entry, ends the reading and gives {3}, even though the third
  // is good. One byte-order mark is passed over but still counts as not whole; two give nothing.
  struct Caso {
    std::string nome, texto;
    std::vector<std::int64_t> quandos;
    bool inteiro;  // taken whole: nothing left out
  } casos[] = {
      {"lista certa", tres, {3, 2, 1}, true},
      {"vazia", "[]", {}, true},
      {"pontos 1.0", lista({q(3), item_em_json("2", com("pontos", "1.0")), q(1)}), {3, 1}, false},
      {"pontos 4e1", lista({item_em_json("2", com("pontos", "4e1")), q(1)}), {1}, false},
      {"tipo de outra versao",
       lista({q(3), item_em_json("2", com("tipo", R"("qr_code")"))}),
       {3},
       false},
      {"risco de outra versao",
       lista({item_em_json("2", com("risco", R"("muito_alto")")), q(1)}),
       {1},
       false},
      {"gravidade de outra versao",
       lista({q(3), item_em_json("2", sinal_com("gravidade", R"("gravissima")")), q(1)}),
       {3, 1},
       false},
      {"quando alem de 64 bits",
       lista({q(3), item_em_json("9223372036854775808"), q(1)}),
       {3, 1},
       false},
      {"quando como texto", lista({item_em_json(R"("2")"), q(1)}), {1}, false},
      {"chave repetida no item",
       lista({q(3), R"({"quando":2,"quando":2,"analise":)" + ex + "}", q(1)}),
       {3, 1},
       false},
      {"chave repetida na analise",
       lista({q(3), item_em_json("2", ex.substr(0, ex.size() - 1) + R"(,"pontos":3})"), q(1)}),
       {3, 1},
       false},
      {"falta analise", lista({R"({"quando":2})", q(1)}), {1}, false},
      {"item vazio", lista({"{}", q(1)}), {1}, false},
      {"elementos que nao sao objetos",
       lista({"1", R"("a")", "null", "true", "[]", R"([{"quando":1}])", q(1), "{}"}),
       {1},
       false},
      {"so entradas de outra versao", lista({item_em_json("2", com("tipo", R"("x")"))}), {}, false},
      {"marca de ordem", "\xEF\xBB\xBF" + tres, {3, 2, 1}, false},
      {"marca e nulos depois", "\xEF\xBB\xBF" + tres + std::string(4096, '\0'), {3, 2, 1}, false},
      {"texto depois", tres + "x", {3, 2, 1}, false},
      {"segundo array", tres + "[]", {3, 2, 1}, false},
      {"cortado dentro da terceira", tres.substr(0, tres.size() - 40), {3, 2}, false},
      {"cortado depois da virgula", tres.substr(0, tres.find(q(1))), {3, 2}, false},
      {"cortado numa entrada pulada",
       lista({q(3), item_em_json("2", com("tipo", R"("x")"))}).substr(0, q(3).size() + 200),
       {3},
       false},
      {"byte invalido na segunda",
       lista({q(3), item_em_json("2", resumo_invalido), q(1)}),
       {3},
       false},
      {"virgula sobrando", lista({q(3)}).substr(0, q(3).size() + 1) + ",]", {3}, false},
      {"aninhamento fundo", "[" + aninhado(100'000) + "," + q(1) + "]", {1}, false},
      {"objeto", q(1), {}, false},
      {"texto", R"("[]")", {}, false},
      {"numero", "1", {}, false},
      {"vazio", "", {}, false},
      {"so espacos", "   ", {}, false},
      {"espaco de formulario antes", "\f" + tres, {}, false},
      {"marca dupla", "\xEF\xBB\xBF\xEF\xBB\xBF" + tres, {}, false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // The sample is small enough for the cut to leave it alone, so both modes must give the same
    // entries, each equal to `exemplo()`.
    for (const bool cortar : {false, true}) {
      const auto lido = ler_historico_de_json(caso.texto, {.cortar = cortar});
      std::vector<std::int64_t> quandos;
      for (const auto& item : lido.itens) {
        quandos.push_back(item.quando);
        EXPECT_EQ(item.analise, exemplo());
      }
      EXPECT_EQ(quandos, caso.quandos);
      // `falha` and the entries are not alternatives: a reading can give both. `falha` is empty
      // exactly when the text was taken whole.
      EXPECT_EQ(!lido.falha, caso.inteiro) << (lido.falha ? lido.falha->texto : "");
      if (lido.falha) {
        EXPECT_FALSE(lido.falha->texto.empty());
      }
    }
    // The strict reading takes a text only whole.
    EXPECT_EQ(std::holds_alternative<std::vector<Item>>(historico_de_json(caso.texto)),
              caso.inteiro);
  }
}

// Well-formed JSON as other writers make it: the escape of a lone surrogate (Python's json writes
// them) reads as U+FFFD, and a number of any size is skipped under a key the record does not
// have; under one it does have it is out of range, and that entry alone is left out.
TEST(JsonLeituraDoHistorico, Rfc8259) {
  const std::string ex(exemplo_em_json);
  // Replaces the summary in the raw text, quotes included, so `resumo` must bring its own. Going
  // through `com` would not work for these cases, because nlohmann's parser refuses the escape of
  // a lone surrogate.
  const auto com_resumo = [&](std::string_view resumo) {
    std::string t = ex;
    const std::string_view de = R"("Resumo \"citado\"")";
    t.replace(t.find(de), de.size(), resumo);
    return "[" + item_em_json("1", t) + "]";
  };
  struct Caso {
    std::string nome, texto;
    bool lido;
    std::string resumo;
  } casos[] = {
      {"surrogate alto sozinho", com_resumo(R"("a\ud800b")"), true, "a\uFFFDb"},
      {"surrogate baixo sozinho", com_resumo(R"("\udc00")"), true, "\uFFFD"},
      {"par de surrogates", com_resumo(R"("\ud83d\ude00")"), true, "\U0001F600"},
      {"expoente enorme em chave desconhecida",
       R"([{"versao":1e999,"quando":1,"analise":)" + ex + "}]", true, "Resumo \"citado\""},
      {"inteiro enorme em chave desconhecida",
       R"([{"quando":1,"analise":)" + ex.substr(0, ex.size() - 1) +
           R"(,"x":[123456789012345678901234567890,-1E-999]}}])",
       true, "Resumo \"citado\""},
      {"expoente enorme em quando", "[" + item_em_json("1e999") + "]", false, ""},
      {"inteiro enorme em quando", "[" + item_em_json("123456789012345678901234567890") + "]",
       false, ""},
      {"expoente enorme em pontos", "", false, ""},
  };
  casos[7].texto = "[" + item_em_json("1", ex) + "]";
  // Writes the exponent straight over the ten digits of `pontos`, since nlohmann's parser reports
  // 1e999 as out of range instead of returning a value. The row is found by its position in the
  // table.
  casos[7].texto.replace(casos[7].texto.find("4294967295"), 10, "1e999");
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // Each text holds a single entry, so the tolerant reader gives one or none, and the strict
    // reader must agree with it on which.
    EXPECT_EQ(ler_historico_de_json(caso.texto, {}).itens.size(), caso.lido ? 1u : 0u);
    const auto lido = historico_de_json(caso.texto);
    ASSERT_EQ(std::holds_alternative<std::vector<Item>>(lido), caso.lido)
        << (caso.lido ? std::get<FalhaDeLeitura>(lido).texto : "");
    if (caso.lido) {
      const auto& itens = std::get<std::vector<Item>>(lido);
      ASSERT_EQ(itens.size(), 1u);
      EXPECT_EQ(itens[0].analise.resumo, caso.resumo);
    }
  }
}

// Reading with the cut gives what cutting the whole list gives; entries past the maximum are
// checked, then dropped.
TEST(JsonLeituraDoHistorico, CorteAoLerIgualAoCorteDoTodo) {
  const std::string controles(600, '\x01');
  std::vector<Item> itens;
  for (int i = 0; i < 4; ++i) {
    Analise a = exemplo();
    a.resumo = controles;
    a.entrada = std::string(20'000, 'e') + std::to_string(i);
    // Makes every part of the entry long: the texts, the lists and `entrada`. One finding in 25
    // has another code (k = 24, 49, 74 and 99), so the list is not uniform, and the running number
    // in the texts makes it visible which elements a cut kept.
    for (int k = 0; k < 100; ++k) {
      a.sinais.push_back({k % 25 == 24 ? "outro" : "anexo_perigoso", motor::Gravidade::grave,
                          controles, controles, std::to_string(k) + controles});
      a.dados.push_back({"r", std::to_string(k) + controles});
      a.conselhos.push_back(controles);
      a.dominios.push_back(std::to_string(k) + ".exemplo.com");
    }
    itens.push_back({i, a});
  }
  itens.push_back({9, exemplo()});
  const std::string texto = historico_para_json(itens);
  std::vector<Item> esperado = itens;
  // The expected value comes from the cut applied to complete entries in memory. The reader, which
  // cuts while it reads, has to reach the same result.
  for (auto& item : esperado) cortar_para_o_historico(item.analise);
  EXPECT_EQ(esperado.back(), itens.back());  // an ordinary entry stays as it was

  const auto cortado = ler_historico_de_json(texto, {.cortar = true});
  ASSERT_FALSE(cortado.falha) << cortado.falha->texto;
  EXPECT_EQ(cortado.itens, esperado);

  // The limit is not a fault: the two entries come back and `falha` stays empty, though three more
  // good ones follow.
  const auto primeiros = ler_historico_de_json(texto, {.cortar = true, .maximo_de_itens = 2});
  EXPECT_FALSE(primeiros.falha);
  EXPECT_EQ(primeiros.itens, std::vector<Item>(esperado.begin(), esperado.begin() + 2));

  // A bad entry after the maximum is still seen: the text was not taken whole.
  const std::string com_erro = texto.substr(0, texto.size() - 1) + R"(,{"quando":"x"}])";
  const auto falho = ler_historico_de_json(com_erro, {.cortar = true, .maximo_de_itens = 2});
  ASSERT_TRUE(falho.falha);
  // Compared whole, so this test also fixes the wording of the message.
  EXPECT_EQ(falho.falha->texto, "`quando`: unexpected a string");
  EXPECT_EQ(falho.itens, primeiros.itens);
}

// Read for an update: every element as it stands when it is well-formed and no larger than the
// largest stored entry (another version's entry, an entry with a key of another version, a value
// that is no entry), a larger entry as the history keeps it, a larger non-entry not at all; only
// the first elements up to the maximum; and whether writing them would leave something out.
TEST(JsonLeituraDoHistorico, CarregarElementos) {
  const std::string nosso = historico_para_json({Item{3, exemplo()}});
  // Drops the list's brackets, leaving the single entry exactly as the writer puts it.
  const std::string item = nosso.substr(1, nosso.size() - 2);
  // The space after the comma is there on purpose. The writer would not put one, so finding it in
  // the loaded element proves that the text was kept as it stood and not written anew.
  const std::string desconhecido = R"({"quando":4, "analise":{"tipo":"qr_code"},"versao":2})";
  Analise grande = exemplo();
  grande.entrada.assign(100'000, 'e');
  const std::string grande_json = historico_para_json({Item{5, grande}});
  Analise cortada = grande;
  cortar_para_o_historico(cortada);
  // The wrapping adds 8 bytes to `maior_item_guardado`, so the element is just over the limit. It
  // is no entry, so there is nothing to cut it down to, and it is dropped.
  const std::string estranho_grande = R"({"x":")" + std::string(maior_item_guardado, 'x') + "\"}";
  const std::string texto = "[" + item + " , " + desconhecido + ",1," +
                            grande_json.substr(1, grande_json.size() - 2) + "," + estranho_grande +
                            "," + item + "]";
  const auto lido = ler_historico_de_json(texto, {.cortar = true, .carregar = true});
  // With `carregar` the results go to `elementos` and `itens` stays empty. `perda` is set here
  // because of the oversized element that is no entry; the oversized entry is kept in its cut
  // form.
  EXPECT_TRUE(lido.itens.empty());
  EXPECT_TRUE(lido.perda);
  // Elements kept as they stood are strings, and the entry that had to be cut is an `Item`. The
  // spaces around the comma in the list do not belong to either neighbour.
  const std::vector<ElementoCarregado> esperados{item, desconhecido, "1", Item{5, cortada}, item};
  EXPECT_EQ(lido.elementos, esperados);
  // Written again: the new entry, then each as it stood or as the history keeps it.
  const auto so_o_item = [](const Item& i) {
    const std::string lista = historico_para_json({i});
    return lista.substr(1, lista.size() - 2);
  };
  // Strings are written back byte for byte and the `Item` is written anew, which is how another
  // version's entry survives an update.
  EXPECT_EQ(historico_para_json(Item{9, Analise{}}, esperados),
            "[" + so_o_item({9, Analise{}}) + "," + item + "," + desconhecido + ",1," +
                so_o_item({5, cortada}) + "," + item + "]");

  // The maximum: the elements after it are checked only; their size leaves nothing out, a fault
  // among them does.
  const auto dois = ler_historico_de_json(texto, {.maximo_de_itens = 2, .carregar = true});
  // The third element is past the maximum, so neither it nor the oversized ones after it are
  // loaded.
  EXPECT_EQ(dois.elementos, (std::vector<ElementoCarregado>{item, desconhecido}));
  EXPECT_FALSE(dois.perda);
  EXPECT_TRUE(dois.itens.empty());
  const auto com_falha =
      ler_historico_de_json(texto + "x", {.maximo_de_itens = 2, .carregar = true});
  EXPECT_EQ(com_falha.elementos, dois.elementos);
  EXPECT_TRUE(com_falha.perda);

  // `perda` follows the text, not whether the entries are understood: an entry of another version
  // is loaded without loss, while a byte-order mark or trailing NULs mean loss even though the
  // element before or after them was loaded. The row with a NUL in the middle replaces byte 30 of
  // the second element, so only the first is complete.
  struct Caso {
    std::string nome, texto;
    std::size_t elementos;
    bool perda;
  } casos[] = {
      {"lista nossa", "[" + item + "," + item + "]", 2, false},
      {"vazia", "[]", 0, false},
      {"espacos em volta", " \n[" + item + "]\r\n", 1, false},
      {"de outra versao", "[" + desconhecido + "]", 1, false},
      {"marca", "\xEF\xBB\xBF[" + item + "]", 1, true},
      {"texto depois", "[" + item + "]x", 1, true},
      {"nulos depois", "[" + item + "]" + std::string(3, '\0'), 1, true},
      {"cortada", "[" + item + "," + item.substr(0, 30), 1, true},
      {"nulos no meio", "[" + item + "," + item.substr(0, 30) + '\0' + item.substr(31) + "]", 1,
       true},
      {"objeto", "{}", 0, true},
      {"nada", "", 0, true},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const auto l = ler_historico_de_json(caso.texto, {.cortar = true, .carregar = true});
    EXPECT_EQ(l.elementos.size(), caso.elementos);
    EXPECT_EQ(l.perda, caso.perda);
    EXPECT_TRUE(l.itens.empty());
  }
  // More values than are crossed: the elements before the stop, and something left out.
  std::string muitos = "[" + item + ",[1";
  // The second element ends up with 301 numbers. The first takes 62 values, so a budget of 200
  // runs out inside the second, which is then not loaded even in part.
  for (int i = 0; i < 300; ++i) muitos += ",1";
  const auto parado =
      ler_historico_de_json(muitos + "]]", {.maximo_de_valores = 200, .carregar = true});
  EXPECT_EQ(parado.elementos, (std::vector<ElementoCarregado>{item}));
  EXPECT_TRUE(parado.perda);
}

// The values a text holds, as the history's reader counts them.
std::size_t valores(std::string_view texto) {
  // Each handler returns the count just raised, which is never zero and so converts to true; the
  // reading is never stopped from here.
  struct Contador final : OuvinteSurdo {
    std::size_t n = 0;
    bool inicio_de_objeto() override { return ++n; }
    bool fim_de_objeto() override { return ++n; }
    bool inicio_de_array() override { return ++n; }
    bool fim_de_array() override { return ++n; }
    bool chave(std::string_view, bool) override { return ++n; }
    bool texto(std::string&, bool) override { return ++n; }
    bool numero(const NumeroJson&) override { return ++n; }
    bool literal(LiteralJson) override { return ++n; }
  } contador;
  EXPECT_TRUE(ler_json_em_partes(texto, contador).aceito);
  return contador.n;
}

// Past its budget of values the reading stops as at a fault: the entries read whole before it
// are taken, the one being read is not, and the rest is told as left out, so that a file of
// millions of tiny values costs a bounded time and is kept before an update.
TEST(JsonLeituraDoHistorico, ParaAlemDoMaximoDeValores) {
  const auto q = [](int quando) { return item_em_json(std::to_string(quando)); };
  const std::size_t v = valores(q(1));  // the same for each of q(1), q(2), q(3)
  const std::string tres = "[" + q(3) + "," + q(2) + "," + q(1) + "]";
  // Three entries plus the start and end of the list. With the present sample v is 62 and the
  // total 188. If this did not hold, the budgets in the table would stop at other places than
  // their names say, so the test ends here.
  ASSERT_EQ(valores(tres), 3 * v + 2);
  // Gives 1001 ones: a thousand from the loop and the last with the bracket.
  std::string uns = "[";
  for (int i = 0; i < 1000; ++i) uns += "1,";
  uns += "1]";
  // The middle element adds 1006 values: its start and end, the key, the two ends of the list and
  // 1001 numbers. With two entries and the outer list that makes 2v + 1008, the budget that just
  // covers the text.
  const std::string pulada = "[" + q(3) + R"(,{"x":)" + uns + "}," + q(1) + "]";
  // Here the list's brackets are stripped, so the ones stand as elements beside the entries. They
  // add 1001 values, for a total of 2v + 1003.
  const std::string ruins = "[" + q(3) + "," + uns.substr(1, uns.size() - 2) + "," + q(1) + "]";
  // The budgets sit on the edges. With v + 1 the first entry is complete and the second cannot
  // start; with 2v the second lacks just its closing brace and is not taken; with 3v + 1 all three
  // are taken, but the missing end of the list is still a fault. Where an earlier fault exists,
  // such as a number in the list, that one is reported and not the budget.
  struct Caso {
    std::string nome, texto;
    std::size_t maximo;
    std::vector<std::int64_t> quandos;
    std::string_view falha;  // empty: taken whole
  } casos[] = {
      {"todos os valores", tres, 3 * v + 2, {3, 2, 1}, ""},
      {"falta o fim da lista", tres, 3 * v + 1, {3, 2, 1}, "values: the rest"},
      {"para no inicio da segunda", tres, v + 1, {3}, "values: the rest"},
      {"para dentro da segunda", tres, v + 10, {3}, "values: the rest"},
      {"para no fim da segunda", tres, 2 * v, {3}, "values: the rest"},
      {"para na primeira", tres, 5, {}, "more than 5 values"},
      {"nenhum", tres, 0, {}, "more than 0 values"},
      {"lista de uns", uns, 100, {}, "unexpected a number in a list"},
      {"uns numa chave que nao temos", pulada, v + 100, {3}, "values: the rest"},
      {"uns numa chave que nao temos, lidos", pulada, 2 * v + 1008, {3, 1}, "missing key"},
      {"uns entre as entradas", ruins, v + 100, {3}, "unexpected a number in a list"},
      {"uns entre as entradas, lidos", ruins, 2 * v + 1003, {3, 1}, "unexpected a number"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    for (const bool cortar : {false, true}) {
      const auto lido =
          ler_historico_de_json(caso.texto, {.cortar = cortar, .maximo_de_valores = caso.maximo});
      std::vector<std::int64_t> quandos;
      for (const auto& item : lido.itens) quandos.push_back(item.quando);
      EXPECT_EQ(quandos, caso.quandos);
      ASSERT_EQ(!lido.falha, caso.falha.empty());
      if (lido.falha) {
        EXPECT_NE(lido.falha->texto.find(caso.falha), std::string::npos) << lido.falha->texto;
      }
    }
  }
}

TEST(JsonLimitado, ProfundidadeContaArraysEObjetos) {
  // Alternates objects and arrays, starting with an object, and closes them in reverse order: n =
  // 3 gives `{"a":[{"a":1}]}`. Both kinds must count towards the depth for the limits to hold.
  const auto aninhado = [](std::size_t n) {
    std::string texto;
    for (std::size_t i = 0; i < n; ++i) texto += i % 2 ? "[" : R"({"a":)";
    texto += '1';
    for (std::size_t i = n; i > 0; --i) texto += (i - 1) % 2 ? "]" : "}";
    return texto;
  };
  // Depth is how many containers are open at once: a bare value has 0 and `[]` has 1. Siblings do
  // not add up, so `[[1],[2],{"a":3}]` fits in 2, and a list inside that object makes it 3. The
  // exact maximum is accepted.
  struct Caso {
    std::string texto;
    std::size_t limite;
    bool aceito;
  } casos[] = {
      {"1", 0, true},
      {"[]", 0, false},
      {"[]", 1, true},
      {aninhado(3), 3, true},
      {aninhado(4), 3, false},
      {R"([[1],[2],{"a":[3]}])", 2, false},
      {R"([[1],[2],{"a":3}])", 2, true},
      {R"("[[[[[[")", 0, true},  // brackets inside a string are text
      {aninhado(100'000), profundidade_maxima, false},
      {aninhado(profundidade_maxima), profundidade_maxima, true},
  };
  for (const auto& c : casos) {
    // Shortened because some texts run to hundreds of thousands of characters.
    SCOPED_TRACE(c.texto.substr(0, 40) + " / " + std::to_string(c.limite));
    const auto lido = ler_json_limitado(c.texto, c.limite);
    EXPECT_EQ(std::holds_alternative<casca::JsonLido>(lido), c.aceito);
    if (!c.aceito) {
      // The message must give the limit, which tells a refusal for depth from one for bad syntax.
      EXPECT_NE(std::get<FalhaDeLeitura>(lido).texto.find(std::to_string(c.limite)),
                std::string::npos);
    }
  }
  // Malformed text within the depth limit gets one fixed message, without a position or a parser's
  // own wording.
  for (std::string_view ruim : {"", "[", "{\"a\"}", "1 2", "[1,]"}) {
    SCOPED_TRACE(ruim);
    const auto lido = ler_json_limitado(ruim, profundidade_maxima);
    ASSERT_TRUE(std::holds_alternative<FalhaDeLeitura>(lido));
    EXPECT_EQ(std::get<FalhaDeLeitura>(lido).texto, "not JSON");
  }
}

}  // namespace
}  // namespace app
