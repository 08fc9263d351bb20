// Messages and languages: locale choice, lookup fallbacks, money and dates, the one-time build.
#include "motor/idioma.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

namespace motor {
namespace {

// Pins which of the nine codes a language tag leads to, the text that a code gives for an id, and
// how amounts and dates are written for it. `mudar_idioma` changes the current language that
// `traduzir_atual` reads, so its test finishes on pt-BR again; the other translating and
// formatting calls take the code as an argument. The race for the first lookup is tried in a
// separate process, since in this one earlier tests have already translated something.
TEST(EscolherIdioma, QualquerEtiqueta) {
  // Case, outer spaces and `_` for `-` make no difference. For Portuguese the part right after
  // `pt` decides: "pt-mz" gives pt-PT, but in "pt-Latn-PT" that part is Latn, so it gives pt-BR.
  // An unsupported language gives English, while a tag with no language, such as "-BR", gives
  // pt-BR.
  struct Caso {
    std::string_view etiqueta, codigo;
  } casos[] = {
      {" PT_ao ", "pt-PT"},
      {"pt-PT", "pt-PT"},
      {"pt_BR", "pt-BR"},
      {"pt", "pt-BR"},
      {"pt-Latn-PT", "pt-BR"},
      {"pt-mz", "pt-PT"},
      {"pt-tl-x", "pt-PT"},
      {"pt-", "pt-BR"},
      {"EN-us", "en"},
      {"fr_CA", "fr"},
      {"ar-EG", "ar"},
      {"ja", "ja"},
      {"de-AT", "de"},
      {"it", "it"},
      {"es-419", "es"},
      {"zh-CN", "en"},
      {"por", "en"},
      {"", "pt-BR"},
      {"   ", "pt-BR"},
      {"-BR", "pt-BR"},
      {"\u00A0\u3000es\u2029", "es"},
      {"\xFF", "en"},
      {"Ja-JP", "ja"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.etiqueta));
    EXPECT_EQ(escolher_idioma(c.etiqueta), c.codigo);
  }
}

// The page's test reads the same table, so both sides choose the same code for a tag.
TEST(EscolherIdioma, TabelaComumComAPagina) {
  std::ifstream arquivo(std::string(MK_MOTOR_DIR) + "/tests/etiquetas-de-idioma.json");
  ASSERT_TRUE(arquivo.is_open());
  const auto tabela = nlohmann::json::parse(arquivo);
  // An empty list would let the loop pass without checking anything.
  ASSERT_FALSE(tabela.at("casos").empty());
  for (const auto& caso : tabela.at("casos")) {
    const auto etiqueta = caso.at("etiqueta").get<std::string>();
    SCOPED_TRACE(etiqueta);
    // A case may carry a `motor` code for when this side differs; `codigo` is the default and is
    // read either way, so every case needs it.
    EXPECT_EQ(escolher_idioma(etiqueta), caso.value("motor", caso.at("codigo").get<std::string>()));
  }
}

TEST(MudarIdioma, GuardaUmDosNoveCodigos) {
  EXPECT_EQ(mudar_idioma("EN_gb"), "en");
  EXPECT_EQ(traduzir_atual("tipo-link"), traduzir("en", "tipo-link"));
  // An unknown language does not leave the previous choice in place by accident of order: it is
  // itself resolved to English and stored.
  EXPECT_EQ(mudar_idioma("klingon"), "en");
  EXPECT_EQ(mudar_idioma(""), "pt-BR");
  EXPECT_EQ(idioma_atual(), "pt-BR");
  EXPECT_EQ(traduzir_atual("tipo-pix"), "Código PIX");
}

TEST(Traduzir, RecaiNoPortuguesDoBrasilENoId) {
  // Two fallbacks are told apart here: a code that is not one of the nine takes the Brazilian
  // text, and an id that no catalogue has comes back as it is.
  const std::string referencia = traduzir("pt-BR", "risco-alto");
  EXPECT_EQ(referencia, "Risco alto");
  EXPECT_EQ(traduzir("xx", "risco-alto"), referencia);
  EXPECT_EQ(traduzir("EN", "risco-alto"), referencia);  // codes compare case-sensitively
  EXPECT_EQ(traduzir("", "risco-alto"), referencia);
  EXPECT_EQ(traduzir("pt-BR", "nao-existe-em-arquivo-algum"), "nao-existe-em-arquivo-algum");
  EXPECT_EQ(traduzir("ar", "nao-existe"), "nao-existe");
  EXPECT_EQ(traduzir("pt-BR", ""), "");
}

TEST(Traduzir, ArgumentosEFaltas) {
  EXPECT_EQ(traduzir("pt-BR", "rede-dominio-invalido", {{"dominio", std::string("a.b")}}),
            "domínio inválido: a.b");
  // A missing argument keeps the formatter's rendering: no fallback to the id.
  EXPECT_EQ(traduzir("pt-BR", "rede-dominio-invalido"), "domínio inválido: {$dominio}");
  // Numbers in plain decimal form, never grouped.
  EXPECT_EQ(traduzir("pt-BR", "rede-servico-respondeu", {{"status", 8080.0}}),
            "o serviço respondeu 8080");
  EXPECT_EQ(traduzir("en", "sinal-porta-estranha-explicacao", {{"porta", 8080.0}}).find("8,080"),
            std::string::npos);
  // Unused arguments are ignored.
  EXPECT_EQ(traduzir("pt-BR", "tipo-email", {{"x", std::string("y")}}), "E-mail");
}

TEST(Traduzir, SemMarcasDeIsolamento) {
  for (const auto codigo : codigos_de_idioma) {
    if (codigo == "ar") continue;  // the Arabic file writes its own marks
    SCOPED_TRACE(std::string(codigo));
    // Fluent formatters commonly wrap each argument in the invisible marks U+2068 and U+2069,
    // which would travel along with a copied domain; here the arguments must come out bare.
    const std::string texto = traduzir(codigo, "sinal-marca-em-dominio-alheio-explicacao",
                                       {{"dominio", std::string("golpe.com")},
                                        {"marca", std::string("Banco")},
                                        {"termo", std::string("banco")}});
    // Proves that the argument reached the text; without it, the two checks below would also pass
    // on a message that lost it.
    EXPECT_NE(texto.find("golpe.com"), std::string::npos);
    EXPECT_EQ(texto.find("\u2068"), std::string::npos);
    EXPECT_EQ(texto.find("\u2069"), std::string::npos);
  }
}

TEST(Traduzir, ArabeIsolaCadaArgumento) {
  const std::string texto =
      traduzir("ar", "rede-dominio-invalido", {{"dominio", std::string("golpe.com")}});
  EXPECT_NE(texto.find("\u2068golpe.com\u2069"), std::string::npos) << texto;
}

TEST(FormatarValor, SeparadoresPorIdioma) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Amounts are rounded to whole cents as doubles hold them: 1.005 times 100 falls just under
  // 100.5 and gives 1,00, while 0.005 gives 0,01. The sign is that of the rounded cents, so -0.001
  // shows no minus. NaN counts as zero, and amounts too large stop at the limits of a 64-bit count
  // of cents, 9223372036854775807 giving 92.233.720.368.547.758,07.
  struct Caso {
    std::string_view codigo;
    double reais;
    std::string_view texto;
  } casos[] = {
      {"pt-BR", 1234.5, "R$ 1.234,50"},
      {"en", 1234.5, "R$ 1,234.50"},
      {"ja", 1234567.891, "R$ 1,234,567.89"},
      {"ar", 1234567.891, "R$ 1,234,567.89"},
      {"fr", 1234567.891, "R$ 1\u202F234\u202F567,89"},
      {"de", 0, "R$ 0,00"},
      {"it", 999.5, "R$ 999,50"},
      {"es", 1000, "R$ 1.000,00"},
      {"pt-BR", nan, "R$ 0,00"},
      {"pt-BR", -1234.5, "R$ -1.234,50"},
      {"pt-BR", -0.5, "R$ -0,50"},
      {"pt-BR", -0.001, "R$ 0,00"},
      {"pt-BR", 0.285, "R$ 0,28"},
      {"pt-BR", 1.005, "R$ 1,00"},
      {"pt-BR", 0.005, "R$ 0,01"},
      {"pt-BR", 999.995, "R$ 1.000,00"},
      {"pt-BR", 100, "R$ 100,00"},
      {"xx", 1234.5, "R$ 1.234,50"},
      {"pt-BR", inf, "R$ 92.233.720.368.547.758,07"},
      {"pt-BR", -inf, "R$ -92.233.720.368.547.758,08"},
      {"en", 1e300, "R$ 92,233,720,368,547,758.07"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.codigo) + " " + std::to_string(c.reais));
    EXPECT_EQ(formatar_valor(c.codigo, c.reais), c.texto);
  }
}

TEST(FormatarData, OrdemPorIdioma) {
  // Day and month take two digits but the year is not padded, so day -719468 is 01/03/0. Year 0
  // exists and is a leap year, which puts 29 February one day earlier. The last two rows are the
  // ends of the 64-bit range, where adding an offset to the day without care would overflow.
  struct Caso {
    std::string_view codigo;
    std::int64_t dia;
    std::string_view texto;
  } casos[] = {
      {"pt-BR", 0, "01/01/1970"},
      {"pt-BR", -1, "31/12/1969"},
      {"en", 19723, "01/01/2024"},
      {"pt-BR", 19797, "15/03/2024"},
      {"de", 19797, "15.03.2024"},
      {"en", 19797, "03/15/2024"},
      {"ja", 19797, "2024/03/15"},
      {"ar", 19797, "15/03/2024"},
      {"fr", 19782, "29/02/2024"},
      {"pt-BR", -719468, "01/03/0"},
      {"pt-BR", -719469, "29/02/0"},
      {"pt-BR", -719529, "31/12/-1"},
      {"pt-BR", std::numeric_limits<std::int64_t>::max(), "27/07/25252734927768524"},
      {"pt-BR", std::numeric_limits<std::int64_t>::min(), "07/06/-25252734927764585"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.codigo) + " " + std::to_string(c.dia));
    EXPECT_EQ(formatar_data(c.codigo, c.dia), c.texto);
  }
}

// Two threads ask for their first text at the same moment; both must get it.
[[noreturn]] void primeira_consulta_em_duas_threads() {
  std::string a, b;
  // Each thread writes its own string, and both are joined before either is read, so only the
  // lookup itself is shared between them.
  std::thread t1([&] { a = traduzir("pt-BR", "tipo-boleto"); });
  std::thread t2([&] { b = traduzir("ja", "tipo-boleto"); });
  t1.join();
  t2.join();
  // The Japanese text is not fixed here: it only has to be present and differ from the id, which
  // is what a failed lookup would return.
  std::exit(a == "Boleto" && !b.empty() && b != "tipo-boleto" ? 0 : 1);
}

// Runs in a fresh process, so the two threads really race for the first lookup.
TEST(CarregarIdiomas, DuasThreadsNaPrimeiraConsulta) {
  // This style starts the test program again for the child instead of only forking it; a fork
  // would inherit catalogues that earlier tests had already built, and there would be no first
  // lookup to race for.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(primeira_consulta_em_duas_threads(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace motor
