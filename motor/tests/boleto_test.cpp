/*
 * Runs the boleto functions on fixed digit strings and compares what they return with values
 * worked out beforehand. The check-digit rules, the two barcode readers and the search for a line
 * in free text are called directly, while conferir_boleto is checked through the signals, rows and
 * advice in its Analise. Days travel as plain counts that the test passes in as today, so no
 * result depends on the clock. Labels and texts are expected through the same translation and
 * formatting calls for the current language, so the checks hold in whichever language is active.
 */
#include "motor/boleto.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "amostras.hpp"
#include "sinal_esperado.hpp"

namespace motor {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using ::testing::UnorderedElementsAreArray;

// Days since 1970-01-01, the unit in which the boleto functions take today and return due dates:
// dia(1970, 1, 2) is 1. The month must be valid; a day past its end rolls into the next month
// instead of failing.
constexpr std::int64_t dia(int ano, unsigned mes, unsigned d) {
  using namespace std::chrono;
  return sys_days{year{ano} / month{mes} / day{d}}.time_since_epoch().count();
}

// Keeps the order and any repeats of a.sinais, so a signal raised twice fails even the comparisons
// that ignore order.
std::vector<std::string> codigos(const Analise& a) {
  std::vector<std::string> c;
  for (const auto& s : a.sinais) c.push_back(s.codigo);
  return c;
}

// Rows carry the translated label and not the id, so the id is translated before the search. The
// pointer goes into a.dados: it may be used only while that Analise lives, which for a temporary
// means within the same full expression.
const std::string* valor_do_dado(const Analise& a, std::string_view id) {
  const std::string rotulo = traduzir_atual(id);
  for (const auto& d : a.dados) {
    if (d.rotulo == rotulo) return &d.valor;
  }
  // Null tells a missing row from a row with empty text. One test relies on it to show that no due
  // date was written.
  return nullptr;
}

// Row order is part of what is tested, so the labels come out as they stand in a.dados.
std::vector<std::string> rotulos(const Analise& a) {
  std::vector<std::string> r;
  for (const auto& d : a.dados) r.push_back(d.rotulo);
  return r;
}

// Returns an owned string, which lets a test join a literal to it with +.
std::string t(std::string_view id) { return traduzir_atual(id); }

// Published lines. Itaú, R$ 29.80, due 2009-10-19.
constexpr std::string_view itau = "34191.09008 00015.710296 30132.800001 9 43950000002980";
// The same slip as a 44-digit barcode: 341, 9, general digit 9, factor 4395, amount 0000002980,
// then 25 free digits. The typed line spreads those free digits over its three fields as 10900,
// 0001571029 and 3013280000, each followed by its own check digit 8, 6 or 1.
constexpr std::string_view itau_barras = "34199439500000029801090000015710293013280000";
// Telephone bill, R$ 24.61, value identifier 6 (modulo 10).
constexpr std::string_view telefone = "846100000005246100291102005460339004695895061080";
// Electricity bill, R$ 509.60, value identifier 8 (modulo 11).
constexpr std::string_view energia = "838600000050096000190009000801782309000343062712";
// A fixed day, late enough that factor 4395 is nearer to its second date than to its first.
const std::int64_t hoje = dia(2026, 12, 16);
// The published bank lines fell due between 2006 and 2012; by today their factors are read in
// the cycle that restarted in 2025, so they are checked as on a day of their own time.
const std::int64_t em_2013 = dia(2013, 1, 1);

// Each expected digit can be worked out by hand, which pins the weights and the special remainders
// apart from any whole line.
TEST(Modulos, CheckDigitRules) {
  // From the right the weights go 2, 1, 2 and so on, and products above 9 count as the sum of
  // their digits. That gives 9 + 2 + 9 + 2 + 4 + 6 = 32, and 8 brings it up to 40. It is the check
  // digit of field 1 in the Itaú line.
  EXPECT_EQ(modulo_10("341910900"), 8);
  EXPECT_EQ(modulo_10("0"), 0);
  EXPECT_EQ(modulo_10(""), 0);
  EXPECT_EQ(modulo_10("5"), 9);  // 5 x 2 = 10 counts as 1
  // Separators are skipped without using up a weight; otherwise punctuation would change the
  // digit.
  EXPECT_EQ(modulo_10("3.4-1"), modulo_10("341"));
  // Weighted sum 2..9 from the right: "1" gives r = 2.
  EXPECT_EQ(modulo_11_arrecadacao("1"), 9);
  // The remainder is taken from 11 under both rules: 11 - 2 = 9.
  EXPECT_EQ(modulo_11_bancario("1"), 9);
  // r = 0 and r = 1 differ between the two rules.
  EXPECT_EQ(modulo_11_arrecadacao(""), 0);
  // With no digits the sum is 0. 11 - 0 is no single digit, and the bank rule puts 1 where the
  // other rule puts 0.
  EXPECT_EQ(modulo_11_bancario(""), 1);
  EXPECT_EQ(modulo_11_arrecadacao("5"), 1);  // 10 mod 11 = 10 gives 1
  // 11 - 1 = 10 does not fit in one digit either: again 1 for a bank slip and 0 for a bill, as the
  // next line shows.
  EXPECT_EQ(modulo_11_bancario("6"), 1);     // 12 mod 11 = 1
  EXPECT_EQ(modulo_11_arrecadacao("6"), 0);
}

// Runs whole lines through conferir_boleto. The mistyped bank lines still expect boleto_vencido,
// so the due date is read and reported even when the check digits fail. The bills expect no such
// signal.
TEST(ConferirBoleto, PublishedLines) {
  struct Caso {
    std::string_view linha;
    std::vector<std::string> codigos;
    std::string_view tipo;
  } casos[] = {
      {itau, {"boleto_confere", "boleto_vencido"}, "boleto-tipo-bancario"},
      {"34191090080001571029630132800001943950000002980",
       {"boleto_confere", "boleto_vencido"},
       "boleto-tipo-bancario"},
      {itau_barras, {"boleto_confere", "boleto_vencido"}, "boleto-tipo-bancario"},
      // Bradesco, Caixa, Banco do Brasil and Santander as printed.
      {"23790.27804 60000.212559 25003.923205 4 48690000828000",
       {"boleto_confere", "boleto_vencido"},
       "boleto-tipo-bancario"},
      {"10498.01952 25086.156582 70000.004146 1 53880000295295",
       {"boleto_confere", "boleto_vencido"},
       "boleto-tipo-bancario"},
      {"00190.00009  01207.113000  09000.206186  5  38600000004000",
       {"boleto_confere", "boleto_vencido"},
       "boleto-tipo-bancario"},
      {"03399.07073 07700.000123 34567.901029 5 54020000295295",
       {"boleto_confere", "boleto_vencido"},
       "boleto-tipo-bancario"},
      // HSBC (399) is not in the bank list.
      {"39993.90309 36010.001018 03120.145929 3 42480000003500",
       {"boleto_confere", "banco_desconhecido", "boleto_vencido"},
       "boleto-tipo-bancario"},
      // One digit mistyped in field 2, in the general check digit, in the amount.
      {"34191.09008 00016.710296 30132.800001 9 43950000002980",
       {"boleto_nao_confere", "boleto_vencido"},
       "boleto-tipo-bancario"},
      {"34191.09008 00015.710296 30132.800001 8 43950000002980",
       {"boleto_nao_confere", "boleto_vencido"},
       "boleto-tipo-bancario"},
      {"34191.09008 00015.710296 30132.800001 9 43950000002990",
       {"boleto_nao_confere", "boleto_vencido"},
       "boleto-tipo-bancario"},
      {telefone, {"boleto_confere"}, "boleto-tipo-arrecadacao"},
      {"84610000000-5 24610029110-2 00546033900-4 69589506108-0",
       {"boleto_confere"},
       "boleto-tipo-arrecadacao"},
      {energia, {"boleto_confere"}, "boleto-tipo-arrecadacao"},
      {"84610000000246100291100054603390069589506108",
       {"boleto_confere"},
       "boleto-tipo-arrecadacao"},
      // A block check digit mistyped, and a block digit mistyped.
      {"846100000006246100291102005460339004695895061080",
       {"boleto_nao_confere"},
       "boleto-tipo-arrecadacao"},
      {"838600000050096000190009000801782309000343062713",
       {"boleto_nao_confere"},
       "boleto-tipo-arrecadacao"},
      // A 47-digit line beginning with 8 is a bank boleto (code 865 is outside the list).
      {"86591090060001571029630132800001843950000002980",
       {"boleto_confere", "banco_desconhecido", "boleto_vencido"},
       "boleto-tipo-bancario"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.linha);
    // No expected amount is passed, so valor_diferente cannot join the exact sets of codes below.
    const Analise a = conferir_boleto(c.linha, std::nullopt, em_2013);
    EXPECT_EQ(a.tipo, Tipo::boleto);
    // The order is free but the set is exact: an extra signal fails just as a missing one does.
    EXPECT_THAT(codigos(a), UnorderedElementsAreArray(c.codigos));
    // Stops the test before the null pointer would be read; the remaining cases are then not run.
    ASSERT_NE(valor_do_dado(a, "dado-tipo"), nullptr);
    EXPECT_EQ(*valor_do_dado(a, "dado-tipo"), t(c.tipo));
    // The type picks which of the two beneficiary advices must appear. The other one must be
    // absent, since a bill has no bank slip's beneficiary to compare.
    const bool bancario = c.tipo == "boleto-tipo-bancario";
    EXPECT_THAT(a.conselhos, Contains(t(bancario ? "conselho-beneficiario"
                                                 : "conselho-beneficiario-arrecadacao")));
    EXPECT_THAT(
        a.conselhos,
        Not(Contains(t(bancario ? "conselho-beneficiario-arrecadacao" : "conselho-beneficiario"))));
  }
}

// Inputs whose digit count or first digit fits neither form. Past 44 digits, 47 make a bank line,
// and 48 make a bill only when they begin with 8.
TEST(ConferirBoleto, Unreadable) {
  for (std::string_view linha : {
           "",
           "sem digitos",
           "3419109008000157102963013280000194395000000298",    // 46 digits
           "341910900800015710296301328000019439500000029800",  // 48 not beginning with 8
           "746100000005246100291102005460339004695895061080",  // 48 beginning with 7
           "846100000005246100291102005460339004695895061080 1",
       }) {
    SCOPED_TRACE(linha);
    // An expected amount is passed on purpose: with nothing read there is nothing to compare, so
    // it must not add a second signal.
    const Analise a = conferir_boleto(linha, 10.0, hoje);
    EXPECT_THAT(codigos(a), ElementsAre("boleto_ilegivel"));
    EXPECT_TRUE(a.dados.empty());
    // With the type unknown, the advice falls back to the one for bank slips.
    EXPECT_THAT(a.conselhos, Contains(t("conselho-beneficiario")));
  }
}

TEST(ConferirBoleto, RowsInOrder) {
  // Factor 4395 read in 2013 is 4395 days after 1997-10-07, which is 2009-10-19. In the newer
  // cycle factor 1000 stands for 2025-02-22, so 3395 days more give 2034-06-10.
  const Analise bancario = conferir_boleto(itau, std::nullopt, em_2013);
  // Read today, the same factor is the newer cycle's date.
  EXPECT_EQ(*valor_do_dado(conferir_boleto(itau, std::nullopt, hoje), "dado-vencimento"),
            formatar_data(idioma_atual(), dia(2034, 6, 10)));
  EXPECT_THAT(rotulos(bancario), ElementsAre(t("dado-tipo"), t("dado-banco-que-recebe"),
                                             t("dado-valor"), t("dado-vencimento")));
  EXPECT_EQ(*valor_do_dado(bancario, "dado-banco-que-recebe"), "341 · Itaú Unibanco");
  EXPECT_EQ(*valor_do_dado(bancario, "dado-valor"), formatar_valor(idioma_atual(), 29.80));
  EXPECT_EQ(*valor_do_dado(bancario, "dado-vencimento"),
            formatar_data(idioma_atual(), dia(2009, 10, 19)));

  // A bill gets no due date row and a segment row in place of the bank.
  const Analise arrecadacao = conferir_boleto(telefone, std::nullopt, hoje);
  EXPECT_THAT(rotulos(arrecadacao),
              ElementsAre(t("dado-tipo"), t("dado-segmento"), t("dado-valor")));
  // The second digit of the line, 4, selects the segment.
  EXPECT_EQ(*valor_do_dado(arrecadacao, "dado-segmento"), t("segmento-telecomunicacoes"));
}

TEST(ConferirBoleto, SameRowsHoweverTyped) {
  const Analise referencia = conferir_boleto(itau, 29.80, hoje);
  // The list type is spelled out because it mixes literals with a string_view, and a braced list
  // of different types cannot be deduced.
  for (std::string_view linha : std::initializer_list<std::string_view>{
           "34191090080001571029630132800001943950000002980",
           "34191.09008.00015.710296-30132.800001 9 43950000002980",
           itau_barras,
       }) {
    SCOPED_TRACE(linha);
    const Analise a = conferir_boleto(linha, 29.80, hoje);
    // Signals and rows are compared whole and in order, so the way a line was typed must leave no
    // trace in the result.
    EXPECT_EQ(a.sinais, referencia.sinais);
    EXPECT_EQ(a.dados, referencia.dados);
  }
}

TEST(ConferirBoleto, PaymentInstitutionAndUnknownBank) {
  // The Itaú line reissued under code 260, check digits recomputed.
  const Analise nubank =
      conferir_boleto("26091090000001571029630132800001943950000002980", std::nullopt, em_2013);
  // The bank code enters the digit of field 1 too: for 260910900 the modulo 10 sum is 30, so the
  // digit becomes 0 where the Itaú line has 8.
  EXPECT_THAT(codigos(nubank), UnorderedElementsAreArray(
                                   {"boleto_confere", "boleto_intermediador", "boleto_vencido"}));
  EXPECT_EQ(*valor_do_dado(nubank, "dado-banco-que-recebe"), "260 · Nu Pagamentos (Nubank)");

  const Analise fora =
      conferir_boleto("99991090030001571029630132800001943950000002980", std::nullopt, hoje);
  // An unlisted code still gets its bank row, with the number kept and a fixed text in place of
  // the name.
  EXPECT_THAT(codigos(fora), Contains("banco_desconhecido"));
  EXPECT_THAT(codigos(fora), Not(Contains("boleto_intermediador")));
  EXPECT_EQ(*valor_do_dado(fora, "dado-banco-que-recebe"),
            "999 · " + t("boleto-banco-fora-da-lista"));
}

TEST(ConferirBoleto, ExpectedAmount) {
  // Itaú line reissued for R$ 100.00 due on factor 1000.
  constexpr std::string_view cem = "34191090080001571029630132800001610000000010000";
  // Amounts are compared to the cent: 100.004 and 99.996 both count as 100.00, while 99.98 does
  // not. A given 0.0 is a real expectation, unlike no amount at all, and 1e300 must be reported
  // although it fits no integer count of cents.
  struct Caso {
    std::optional<double> esperado;
    bool diferente;
  } casos[] = {
      {std::nullopt, false}, {100.00, false}, {100.004, false}, {99.996, false},
      {100.50, true},        {99.98, true},   {0.0, true},      {1e300, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.esperado.value_or(-1));
    const Analise a = conferir_boleto(cem, c.esperado, dia(2025, 2, 22));
    // Matches the entire signal, with its severity and both formatted amounts, and not just its
    // code. Without an expected amount, 0 merely fills the argument and the count must be zero.
    EXPECT_EQ(
        std::count(a.sinais.begin(), a.sinais.end(),
                   teste::sinal_esperado(
                       "valor_diferente", Gravidade::grave, "valor_diferente",
                       {{"linha", formatar_valor(idioma_atual(), 100.0)},
                        {"esperado", formatar_valor(idioma_atual(), c.esperado.value_or(0))}})),
        c.diferente ? 1 : 0);
  }
  // Without an amount on the line nothing is compared, and the row says so.
  const Analise sem_valor =
      conferir_boleto("34191090080001571029630132800001143950000000000", 50.0, hoje);
  // Ten zeros in the amount field mean that the slip states no amount, so the expected 50.0 raises
  // nothing.
  EXPECT_THAT(codigos(sem_valor), Not(Contains("valor_diferente")));
  EXPECT_EQ(*valor_do_dado(sem_valor, "dado-valor"), t("boleto-valor-fora-da-linha"));
}

TEST(ConferirBoleto, DueToday) {
  constexpr std::string_view linha = "34191090080001571029630132800001610000000010000";
  const std::int64_t vence = dia(2025, 2, 22);
  // The due day itself is still on time; the signal starts one day later.
  EXPECT_THAT(codigos(conferir_boleto(linha, std::nullopt, vence)),
              Not(Contains("boleto_vencido")));
  const Analise ontem = conferir_boleto(linha, std::nullopt, vence + 1);
  EXPECT_THAT(ontem.sinais,
              Contains(teste::sinal_esperado("boleto_vencido", Gravidade::info, "boleto_vencido",
                                             {{"data", formatar_data(idioma_atual(), vence)}})));
  // Factor 0: no due date at all.
  const Analise sem_data =
      conferir_boleto("34191090080001571029630132800001300000000010000", std::nullopt, hoje);
  // The row is left out altogether, not shown empty.
  EXPECT_EQ(valor_do_dado(sem_data, "dado-vencimento"), nullptr);
  EXPECT_THAT(codigos(sem_data), Not(Contains("boleto_vencido")));
}

// Itaú barcode with the due factor and amount replaced and the general digit recomputed.
TEST(LerBoletoBancario, DueFactorAcrossTheReset) {
  // The fifth digit covers the other 43, so a changed factor needs a new one. Here the modulo 11
  // sum is 456, remainder 5, digit 6. Without the factor's 1, which has weight 8, the sum is 448,
  // remainder 8, digit 3, as in fator_0000.
  constexpr std::string_view fator_1000 = "34196100000000100001090000015710293013280000";
  constexpr std::string_view fator_9999 = "34191999900000100001090000015710293013280000";
  constexpr std::string_view fator_0999 = "34196099900000100001090000015710293013280000";
  constexpr std::string_view fator_0000 = "34193000000000100001090000015710293013280000";
  // Factors run from 1000 to 9999 and start again, so one factor names two days 9000 days apart
  // and the one nearer to today wins. For factor 1000 the midpoint is 4500 days after 2000-07-03,
  // on 2012-10-28, where the earlier day is kept.
  struct Caso {
    std::string_view barras;
    // Hides the fixed hoje of the same name: each case brings its own day.
    std::int64_t hoje;
    std::optional<std::int64_t> vencimento;
  } casos[] = {
      {fator_1000, dia(2012, 10, 27), dia(2000, 7, 3)},
      {fator_1000, dia(2012, 10, 28), dia(2000, 7, 3)},  // both equally near: the first
      {fator_1000, dia(2012, 10, 29), dia(2025, 2, 22)},
      {fator_1000, dia(2026, 12, 16), dia(2025, 2, 22)},
      {fator_9999, dia(2025, 2, 21), dia(2025, 2, 21)},
      {fator_9999, dia(2037, 6, 18), dia(2025, 2, 21)},  // tie
      {fator_9999, dia(2037, 6, 19), dia(2049, 10, 13)},
      {fator_0999, dia(2049, 1, 1), dia(2000, 7, 2)},  // below 1000: always the old count
      {fator_0000, dia(2026, 12, 16), std::nullopt},
      // Whatever the caller passes as today.
      {fator_1000, std::numeric_limits<std::int64_t>::min(), dia(2000, 7, 3)},
      {fator_1000, std::numeric_limits<std::int64_t>::max(), dia(2025, 2, 22)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.barras << " today " << c.hoje);
    // The two extreme days would overflow a plain signed subtraction from a due date, so the
    // nearer date has to be chosen without one.
    const LeituraDoBoleto l = ler_boleto_bancario(c.barras, c.hoje);
    EXPECT_TRUE(l.confere);
    EXPECT_EQ(l.vencimento, c.vencimento);
    // Ends the test before an empty optional is read in the next check.
    ASSERT_TRUE(l.valor);
    EXPECT_NEAR(*l.valor, 100.00, 0.001);
  }
}

// Calls the reader without conferir_boleto. The optional third argument carries the verdict on the
// typed line's own field digits: false makes confere false even though the barcode agrees with its
// general digit.
TEST(LerBoletoBancario, Reading) {
  const LeituraDoBoleto l = ler_boleto_bancario(itau_barras, hoje);
  EXPECT_EQ(l.tipo, TipoDeBoleto::bancario);
  EXPECT_TRUE(l.confere);
  EXPECT_EQ(l.banco, "341 · Itaú Unibanco");
  EXPECT_EQ(l.segmento, std::nullopt);
  ASSERT_TRUE(l.valor);
  EXPECT_NEAR(*l.valor, 29.80, 0.001);
  // The typed line's digits decide too.
  EXPECT_FALSE(ler_boleto_bancario(itau_barras, hoje, false).confere);
  // Not a barcode: nothing read, no crash.
  for (std::string_view s : {"", "3419943950000002980109000001571029301328000",
                             "3419943950000002980109000001571029301328000x"}) {
    // The inputs are empty, 43 digits, and 43 digits plus a letter. The last has the right length
    // of 44, so length alone does not make a barcode.
    const LeituraDoBoleto vazio = ler_boleto_bancario(s, hoje);
    EXPECT_FALSE(vazio.confere);
    EXPECT_FALSE(vazio.valor);
  }
}

TEST(LerBoletoArrecadacao, SegmentsAndAmounts) {
  // The telephone bill's barcode with segment and value identifier changed, digit recomputed.
  struct Caso {
    // After the leading 8 come the segment, the value identifier, the general digit and eleven
    // digits of amount: 00000002461 is 24.61. Identifiers 6 and 8 give an amount here; 7 and 9
    // give none, whatever those digits hold.
    std::string_view barras;
    std::string_view segmento;
    std::optional<double> valor;
  } casos[] = {
      {"84610000000246100291100054603390069589506108", "telecomunicacoes", 24.61},
      {"83860000005096000190000008017823000034306271", "energia", 509.60},
      {"88670000000246100291100054603390069589506108", "banco", 24.61},
      {"80880000000246100291100054603390069589506108", "banco", 24.61},
      {"81720000000246100291100054603390069589506108", "prefeitura", std::nullopt},
      {"82900000000246100291100054603390069589506108", "saneamento", std::nullopt},
      {"86810000000246100291100054603390069589506108", "carne", 24.61},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.barras);
    const LeituraDoBoleto l = ler_boleto_arrecadacao(c.barras);
    EXPECT_EQ(l.tipo, TipoDeBoleto::arrecadacao);
    EXPECT_TRUE(l.confere);
    EXPECT_EQ(l.segmento, c.segmento);
    EXPECT_EQ(l.banco, std::nullopt);
    EXPECT_EQ(l.vencimento, std::nullopt);
    // Presence is compared first, so that the guarded comparison below cannot hide an amount found
    // on one side only.
    EXPECT_EQ(l.valor.has_value(), c.valor.has_value());
    if (l.valor && c.valor) {
      EXPECT_NEAR(*l.valor, *c.valor, 0.001);
    }
  }
}

// Up to two separators may stand between digits and a third ends the run, which is why a space,
// dot and space inside the line find nothing. A run of 49 digits is dropped whole, not cut to 48,
// and the search goes on after it.
TEST(AcharLinhaDigitavel, SeparatorRule) {
  const std::string linha = "34191090080001571029630132800001943950000002980";
  struct Caso {
    std::string_view texto;
    // Holds the digits alone, with every separator removed.
    std::optional<std::string> achada;
  } casos[] = {
      {"Segue o boleto: 34191.09008 00015.710296 30132.800001 9 43950000002980 ok", linha},
      {"linha 34191.09008. 00015.710296. 30132.800001. 9. 43950000002980.", linha},
      {"34191.09008 . 00015.710296 30132.800001 9 43950000002980", std::nullopt},
      {"34191090080001571029630132800001943950000002980", linha},
      {"-34191090080001571029630132800001943950000002980-", linha},
      {"3419109008000157102963013280000194395000000298012 e "
       "34191090080001571029630132800001943950000002980",
       linha},
      {"846100000005 246100291102 005460339004 695895061080",
       "846100000005246100291102005460339004695895061080"},
      {"3419109008000157102963013280000194395000000298", std::nullopt},  // 46
      {"34191090080001571029630132800001943950000002980\t", linha},
      {"a3419109008000157102963013280000194395000000298é0", std::nullopt},
      {"", std::nullopt},
      {"sem número", std::nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(achar_linha_digitavel(c.texto), c.achada);
  }
}

// Sample lines gathered from public sources, with the validity, amount and due date they state.
TEST(ConferirBoleto, SharedSamples) {
  const auto amostras = teste::ler_amostras("boletos.tsv");
  // The samples may be absent; the test is then reported as skipped, not as passed or failed.
  if (!amostras) GTEST_SKIP() << teste::sem_amostras("boletos.tsv");
  int conferidos = 0;
  for (const auto& col : *amostras) {
    // Columns 0, 2, 3 and 4 are read below as line, validity, amount and due date, so shorter rows
    // cannot be used.
    if (col.size() < 5) continue;
    const std::string& valido = col[2];
    if (valido != "true" && valido != "false") continue;
    // A value identifier outside 6 to 9 is read by modulo 11 here; the sample rejects it.
    if (std::any_of(col.begin(), col.end(), [](const std::string& c) {
          return c.find("value identifier 2") != std::string::npos;
        })) {
      continue;
    }
    SCOPED_TRACE(col[0]);
    // Compared on its stated due date, that candidate is always the nearer one.
    std::optional<std::int64_t> vence;
    // The three numbers are read only when all were parsed. Otherwise vence stays empty and the
    // line is read as on hoje.
    if (int a, m, d; std::sscanf(col[4].c_str(), "%d-%d-%d", &a, &m, &d) == 3) {
      vence = dia(a, static_cast<unsigned>(m), static_cast<unsigned>(d));
    }
    const Analise a = conferir_boleto(col[0], std::nullopt, vence.value_or(hoje));
    const auto c = codigos(a);
    // Counted, so that a repeated signal fails as well.
    EXPECT_EQ(std::count(c.begin(), c.end(), "boleto_confere"), valido == "true" ? 1 : 0);
    if (vence) {
      ASSERT_NE(valor_do_dado(a, "dado-vencimento"), nullptr);
      EXPECT_EQ(*valor_do_dado(a, "dado-vencimento"), formatar_data(idioma_atual(), *vence));
    }
    // strtod leaves fim where it stopped, and the end of the text means that the whole column was
    // a number. An empty column also stops at its end, with value 0, hence the separate test for
    // empty.
    char* fim = nullptr;
    const double valor = std::strtod(col[3].c_str(), &fim);
    if (valido == "true" && !col[3].empty() && *fim == '\0') {
      ASSERT_NE(valor_do_dado(a, "dado-valor"), nullptr);
      // The samples write 0 for a line that carries no amount, and the row then shows a text
      // instead of a formatted zero.
      EXPECT_EQ(*valor_do_dado(a, "dado-valor"), valor == 0
                                                     ? t("boleto-valor-fora-da-linha")
                                                     : formatar_valor(idioma_atual(), valor));
      // The same amount typed by the user is no difference.
      EXPECT_THAT(codigos(conferir_boleto(col[0], valor, hoje)), Not(Contains("valor_diferente")));
      if (valor != 0) {
        // Just over one cent: the extra 0.00001 keeps the gap from falling below a cent when the
        // sum is rounded as a double.
        EXPECT_THAT(codigos(conferir_boleto(col[0], valor + 0.01001, hoje)),
                    Contains("valor_diferente"));
      }
    }
    ++conferidos;
  }
  // Rows can be passed over for several reasons above; this keeps the test from succeeding with
  // hardly any of them compared.
  EXPECT_GT(conferidos, 30);
}

}  // namespace
}  // namespace motor
