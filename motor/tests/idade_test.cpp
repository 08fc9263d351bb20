// Domain age: the date readers and the lookup against a loopback RDAP server.
#include "motor/idade.hpp"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "motor/data.hpp"
#include "servidor_http.hpp"

namespace motor {
namespace {

using teste::RespostaHttp;
using teste::ServidorHttp;

// Follows a registration date from its text to a day number and on to the signal that its age
// produces. Day numbers count from 1970-01-01, and `dias_desde_1970`, pinned to known values
// first, then supplies the expected days of the later tests. The reader of the raw reply is held
// to the result of `data_de_registro` on the parsed tree. The full lookup runs through the
// `Consulta` fixture, which is built anew for each test, so the requests its server recorded
// belong to that test alone.
TEST(DiasDesde1970, DatasConhecidas) {
  EXPECT_EQ(dias_desde_1970(1970, 1, 1), 0);
  EXPECT_EQ(dias_desde_1970(1969, 12, 31), -1);
  EXPECT_EQ(dias_desde_1970(2024, 3, 15), 19797);
  // February 2021 has 28 days, so day 30 lands on 2 March.
  EXPECT_EQ(dias_desde_1970(2021, 2, 30), 18688);  // runs on into March
  EXPECT_EQ(dias_desde_1970(2000, 2, 29), 11016);
  // Years run through zero: 1 January of year 0 is day -719528, and the 365 days of year -1 come
  // before it.
  EXPECT_EQ(dias_desde_1970(-1, 1, 1), -719893);
}

TEST(LerDataRdap, Formas) {
  // The fields have fixed widths of four, two and two characters, and a sign counts as one of
  // them: "+024-+3-+5" is 5 March of year 24, while "2021-01-1" is too short. Month and day are
  // held to 1 to 12 and 1 to 31 without regard to the month's length, so 2021-02-30 passes and
  // gives 18688, but 2021-01-32 gives nothing.
  struct Caso {
    std::string_view texto;
    std::optional<std::int64_t> dia;
  } casos[] = {
      {"2024-03-15T10:00:00Z", 19797},
      {"  2024-03-15  ", 19797},
      {"2020/01/05", dias_desde_1970(2020, 1, 5)},
      {"2021-02-30T00:00:00Z", 18688},
      {"2021-13-01", std::nullopt},
      {"2021-00-10", std::nullopt},
      {"2021-01-32", std::nullopt},
      {"2021-01-1", std::nullopt},
      {"+024-+3-+5", dias_desde_1970(24, 3, 5)},
      {"-001-01-01", dias_desde_1970(-1, 1, 1)},
      {"2021-\u00e901-01", std::nullopt},
      {"20a1-01-01", std::nullopt},
      {"2021--1-01", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(ler_data_rdap(c.texto), c.dia);
  }
}

TEST(DataDeRegistro, Eventos) {
  const auto dia = dias_desde_1970(2020, 1, 5);
  // The first event whose action is exactly "registration" decides. If its date cannot be read, a
  // good one after it is not tried, as the row with "xx" shows. Entries that are not objects are
  // skipped, and a capital letter in the action or a number as the date gives no day.
  struct Caso {
    const char* json;
    std::optional<std::int64_t> dia;
  } casos[] = {
      {R"({"events":[{"eventAction":"registration","eventDate":"2020-01-05T00:00:00Z"}]})", dia},
      {R"({"events":[1,{"eventAction":"last changed","eventDate":"2023-01-01"},
          {"eventAction":"registration","eventDate":"2020-01-05"}]})",
       dia},
      {R"({"events":[{"eventAction":"registration","eventDate":"xx"},
          {"eventAction":"registration","eventDate":"2020-01-05"}]})",
       std::nullopt},
      {R"({"events":[{"eventAction":"Registration","eventDate":"2020-01-05"}]})", std::nullopt},
      {R"({"events":[{"eventAction":"registration","eventDate":20200105}]})", std::nullopt},
      {R"({"events":[]})", std::nullopt},
      {R"({"events":{}})", std::nullopt},
      {R"({})", std::nullopt},
      {R"([])", std::nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(data_de_registro(nlohmann::json::parse(c.json)), c.dia);
  }
}

// The reply read from its text keeps only what the whole tree would have decided with.
TEST(RegistroDaResposta, DecideComoAArvoreInteira) {
  // No expected days are listed, because the tree reader supplies them. Repeated keys matter most:
  // the parsed tree keeps the last value, so an event dated 2020-01-05 and then 2021-02-03 counts
  // as the latter, and a second "events" replaces the first even when it is empty or not a list.
  const char* casos[] = {
      R"({"events":[{"eventAction":"registration","eventDate":"2020-01-05T00:00:00Z"}]})",
      R"({"events":[1,"registration",[{"eventAction":"registration","eventDate":"2019-01-01"}],
          {"eventAction":"last changed","eventDate":"2023-01-01"},
          {"eventAction":"registration","eventDate":"2020-01-05","events":[]}]})",
      R"({"events":[{"eventAction":"registration","eventDate":"xx"},
          {"eventAction":"registration","eventDate":"2020-01-05"}]})",
      R"({"events":[{"eventAction":"registration"},
          {"eventAction":"registration","eventDate":"2020-01-05"}]})",
      R"({"events":[{"eventAction":"registration","eventDate":["2020-01-05"]}]})",
      R"({"events":[{"eventAction":["registration"],"eventDate":"2020-01-05"}]})",
      R"({"events":[{"eventAction":"registration","eventDate":"2020-01-05",
          "eventDate":"2021-02-03"}]})",
      R"({"events":[{"eventAction":"registration","eventAction":"x","eventDate":"2020-01-05"}]})",
      R"({"events":[{"eventAction":"registration","eventDate":"2020-01-05"}],"events":[]})",
      R"({"events":[],"events":[{"eventAction":"registration","eventDate":"2020-01-05"}]})",
      R"({"events":[{"eventAction":"registration","eventDate":"2020-01-05"}],"events":1})",
      R"({"x":{"events":[{"eventAction":"registration","eventDate":"2020-01-05"}]}})",
      R"([{"events":[{"eventAction":"registration","eventDate":"2020-01-05"}]}])",
      R"({"events":{"eventAction":"registration","eventDate":"2020-01-05"}})",
      R"({"events":[{"eventAction":"Registration","eventDate":"2020-01-05"}]})",
      R"({"events":[]})",
      R"({})",
      R"([])",
      R"("registration")",
      R"(null)",
  };
  for (const char* c : casos) {
    SCOPED_TRACE(c);
    const auto lido = registro_da_resposta(c);
    // The streamed message takes the error out of the variant, which would throw on a good reply;
    // gtest evaluates it only when the assertion fails.
    ASSERT_TRUE(std::holds_alternative<std::optional<std::int64_t>>(lido))
        << std::get<erro::Rede>(std::get<Erro>(lido)).mensagem;
    // Both sides are optionals, so finding no date must agree as well as finding the same day.
    EXPECT_EQ(std::get<std::optional<std::int64_t>>(lido),
              data_de_registro(nlohmann::json::parse(c)));
  }
}

TEST(RegistroDaResposta, RecusaTextoQueNaoEJsonOuFundoDemais) {
  // Gives the error message, or a marker when the text was accepted, so that both outcomes compare
  // as plain strings.
  const auto falha = [](std::string_view corpo) {
    const auto lido = registro_da_resposta(corpo);
    if (!std::holds_alternative<Erro>(lido)) return std::string("<lido>");
    return std::get<erro::Rede>(std::get<Erro>(lido)).mensagem;
  };
  EXPECT_NE(falha("<html>oi</html>").find("parse error"), std::string::npos);
  EXPECT_NE(falha("{} x").find("parse error"), std::string::npos);
  EXPECT_NE(falha("").find("parse error"), std::string::npos);
  // Exactly 512 levels, the deepest text that is accepted; the pair of brackets added below makes
  // 513.
  const std::string fundo = std::string(512, '[') + std::string(512, ']');
  EXPECT_EQ(falha(fundo), "<lido>");
  EXPECT_EQ(falha("[" + fundo + "]"), "JSON nested more than 512 levels deep");
  // Deep where nothing is read still counts, and a hostile reply stops at the limit.
  EXPECT_EQ(falha(R"({"x":)" + std::string(600, '[')), "JSON nested more than 512 levels deep");
  // These brackets never close, so reading on to the end would give a parse error. Getting the
  // depth message shows that the limit acted first.
  EXPECT_EQ(falha(std::string(10'485'760, '[')), "JSON nested more than 512 levels deep");
}

// An RDAP server whose replies are chosen by the domain name asked for.
RespostaHttp rdap(const std::string& caminho) {
  // Takes what follows the last slash: "/domain/dia.com" gives "dia.com".
  const std::string nome = caminho.substr(caminho.rfind('/') + 1);
  const auto registro = [](const char* data) {
    return RespostaHttp{
        200, std::string(R"({"events":[{"eventAction":"registration","eventDate":")") + data +
                 R"("}]})"};
  };
  if (nome == "velho.com.br") return registro("2020-01-05T00:00:00Z");
  if (nome == "dia.com") return registro("2024-03-15");
  if (nome == "nenhum.com") return {404, "{}"};
  if (nome == "limite.com") return {429, "{}"};
  if (nome == "fora.com") return {503, "{}"};
  if (nome == "html.com") return {200, "<html>oi</html>"};
  if (nome == "vazio.com") return {200, "[]"};
  if (nome == "sem-eventos.com") return {200, R"({"ldhName":"sem-eventos.com"})"};
  // One byte over 10,485,760, the size at which a body is still accepted; fundo.com below sends
  // exactly that size, so it is the nesting that fails there.
  if (nome == "enorme.com") return {200, std::string(10'485'761, ' ')};
  if (nome == "enorme404.com") return {404, std::string(10'485'761, ' ')};
  if (nome == "enorme429.com") return {429, std::string(10'485'761, ' ')};
  if (nome == "enorme503.com") return {503, std::string(20'000'000, ' ')};
  if (nome == "fundo.com") return {200, std::string(10'485'760, '[')};
  if (nome == "desvio.com") return {302, "", "Location: /domain/dia.com\r\n"};
  if (nome == "calado.com") return RespostaHttp::silencio();
  // Any other name gets a 500, which lets a test tell a name that was sent from one refused
  // beforehand.
  return {500, ""};
}

class Consulta : public ::testing::Test {
 protected:
  ServidorHttp servidor{rdap};
  // Starts with one data row, so a lookup that finds a date must leave two rows and one that finds
  // none must leave one.
  Analise base = montar_analise(Tipo::link, "https://x.com", {}, {{"r", "v"}}, {}, {"x.com"});

  Resultado consultar(std::string_view dominio, std::int64_t hoje) {
    // Today's day is passed in, so the ages in these tests do not depend on the clock.
    return consultar_idade_do_dominio(base, dominio,
                                      {servidor.base(), std::chrono::milliseconds(20000), hoje});
  }
};

// Reduces a result to its network message; the other two outcomes become markers in angle
// brackets, so a wrong kind of result shows up in the comparison.
std::string mensagem_de_rede(const Resultado& r) {
  const auto* e = std::get_if<Erro>(&r);
  if (e == nullptr) return "<analise>";
  const auto* rede = std::get_if<erro::Rede>(e);
  return rede == nullptr ? "<outro erro>" : rede->mensagem;
}

TEST_F(Consulta, IdadeDecideOSinal) {
  const std::int64_t registro = dias_desde_1970(2024, 3, 15);
  // The limits are tried on both sides: under 30 days is new, 30 to 179 is recent and 180 or more
  // is old. A registration dated after today gives a negative age and counts as new.
  struct Caso {
    std::int64_t idade;
    std::string_view codigo;
  } casos[] = {{-3, "dominio_novo"},    {0, "dominio_novo"},      {29, "dominio_novo"},
               {30, "dominio_recente"}, {179, "dominio_recente"}, {180, "dominio_antigo"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.idade);
    const auto r = consultar("dia.com", registro + c.idade);
    const auto* a = std::get_if<Analise>(&r);
    ASSERT_NE(a, nullptr) << mensagem_de_rede(r);
    ASSERT_EQ(a->sinais.size(), 1u);
    EXPECT_EQ(a->sinais[0].codigo, c.codigo);
    EXPECT_FALSE(a->sinais[0].trecho.has_value());
    ASSERT_EQ(a->dados.size(), 2u);
    // The date row is added after the one from `base`, and it is written in the current language.
    EXPECT_EQ(a->dados[1].valor, formatar_data(idioma_atual(), registro));
    EXPECT_EQ(a->dominios, base.dominios);
    EXPECT_EQ(a->entrada, base.entrada);
  }
  // `auto` takes the analysis out of the temporary result; a reference would dangle once this
  // statement ends.
  const auto novo = std::get<Analise>(consultar("dia.com", registro + 5));
  EXPECT_EQ(novo.risco, Risco::alto);
  EXPECT_EQ(novo.sinais[0].titulo,
            traduzir_atual("sinal-dominio-novo-titulo",
                           {{"dominio", std::string("dia.com")}, {"dias", 5.0}}));
}

TEST_F(Consulta, NomeComoRecebidoNoTextoENormalizadoNoPedido) {
  // The request uses the name trimmed, in small letters and without its final dots, while the
  // label shown to the user keeps it as it was given.
  const auto r = consultar("  Dia.COM.. ", dias_desde_1970(2024, 3, 15) + 400);
  const auto* a = std::get_if<Analise>(&r);
  ASSERT_NE(a, nullptr) << mensagem_de_rede(r);
  EXPECT_EQ(a->dados.back().rotulo,
            traduzir_atual("dado-existe-desde", {{"dominio", std::string("  Dia.COM.. ")}}));
  const auto pedidos = servidor.pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_TRUE(pedidos[0].starts_with("GET /domain/dia.com HTTP/1.1\r\n")) << pedidos[0];
  EXPECT_NE(pedidos[0].find("\r\nAccept: application/rdap+json, application/json\r\n"),
            std::string::npos);
  // The version is asked of the library at run time, so the expected header follows whichever
  // libcurl is loaded.
  const std::string agente = std::string("\r\nUser-Agent: libcurl/") +
                             curl_version_info(CURLVERSION_NOW)->version + "\r\n";
  EXPECT_NE(pedidos[0].find(agente), std::string::npos) << pedidos[0];
}

TEST_F(Consulta, NomesRecusadosSemPedido) {
  for (std::string_view nome : {"", "   ", "...", "semponto", "a_b.com", "a b.com", "a/b.com",
                                "user@x.com", "x.com:80", "bücher.de"}) {
    SCOPED_TRACE(nome);
    // The error repeats the name untouched, spaces included.
    EXPECT_EQ(mensagem_de_rede(consultar(nome, 0)),
              traduzir_atual("rede-dominio-invalido", {{"dominio", std::string(nome)}}));
  }
  // The names above must be refused before anything is sent, not after a failed request.
  EXPECT_TRUE(servidor.pedidos().empty());
  // The punycode form and a leading dot pass the check and are sent.
  for (std::string_view nome : {"xn--bcher-kva.de", ".br"}) {
    // The 500 comes from the server's default reply, so it proves that the name passed the check
    // and was asked for.
    EXPECT_EQ(mensagem_de_rede(consultar(nome, 0)),
              traduzir_atual("rede-servico-respondeu", {{"status", 500.0}}));
  }
  EXPECT_EQ(servidor.pedidos().size(), 2u);
}

TEST_F(Consulta, Desfechos) {
  // A failed ASSERT returns only from this lambda, so the outcomes after it are still tried.
  const auto desconhecida = [&](std::string_view nome) {
    SCOPED_TRACE(nome);
    const auto r = consultar(nome, 20000);
    const auto* a = std::get_if<Analise>(&r);
    ASSERT_NE(a, nullptr) << mensagem_de_rede(r);
    ASSERT_EQ(a->sinais.size(), 1u);
    EXPECT_EQ(a->sinais[0].codigo, "idade_desconhecida");
    EXPECT_EQ(a->dados.size(), 1u);
  };
  desconhecida("nenhum.com");
  desconhecida("vazio.com");
  desconhecida("sem-eventos.com");
  desconhecida("enorme404.com");  // the status decides before the size of the body

  // Apart from 404, which means an unknown age, a failing status is reported as an error that
  // carries its number.
  EXPECT_EQ(mensagem_de_rede(consultar("limite.com", 0)),
            traduzir_atual("rede-servico-respondeu", {{"status", 429.0}}));
  EXPECT_EQ(mensagem_de_rede(consultar("fora.com", 0)),
            traduzir_atual("rede-servico-respondeu", {{"status", 503.0}}));
  EXPECT_NE(mensagem_de_rede(consultar("html.com", 0)).find("parse error"), std::string::npos);
  // This wording comes from libcurl. With status 200 there is no failing status to report, so the
  // size of the body decides.
  EXPECT_EQ(mensagem_de_rede(consultar("enorme.com", 0)), "Maximum file size exceeded");
  EXPECT_EQ(mensagem_de_rede(consultar("enorme429.com", 0)),
            traduzir_atual("rede-servico-respondeu", {{"status", 429.0}}));
  EXPECT_EQ(mensagem_de_rede(consultar("enorme503.com", 0)),
            traduzir_atual("rede-servico-respondeu", {{"status", 503.0}}));
  EXPECT_EQ(mensagem_de_rede(consultar("fundo.com", 0)), "JSON nested more than 512 levels deep");
  // The 302 leads to dia.com, so an analysis here shows that the redirect was followed.
  EXPECT_TRUE(std::holds_alternative<Analise>(consultar("desvio.com", 20000)));
  // The server never answers this name; 300 ms instead of the usual 20 s keeps the wait short.
  const auto calado = mensagem_de_rede(consultar_idade_do_dominio(
      base, "calado.com", {servidor.base(), std::chrono::milliseconds(300), 0}));
  // The first letter is left out so that the match holds with either a capital or a small t.
  EXPECT_NE(calado.find("imed out"), std::string::npos) << calado;
}

// The variable belongs to the whole process, so the test starts and ends with it unset; a value
// left behind would reach whatever reads it later.
TEST(ServicoRdap, VariavelDeAmbiente) {
  ::unsetenv("MARLOWEN_KORVANE_RDAP");
  EXPECT_EQ(servico_rdap(), "https://rdap.org");
  ::setenv("MARLOWEN_KORVANE_RDAP", "", 1);
  EXPECT_EQ(servico_rdap(), "https://rdap.org");
  ::setenv("MARLOWEN_KORVANE_RDAP", "http://127.0.0.1:9", 1);
  EXPECT_EQ(servico_rdap(), "http://127.0.0.1:9");
  ::unsetenv("MARLOWEN_KORVANE_RDAP");
}

}  // namespace
}  // namespace motor
