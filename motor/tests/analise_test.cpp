// The result model: deduplication, order, score, verdict, advice, domains and cuts.
#include "motor/analise.hpp"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

namespace motor {
namespace {

// Feeds hand-made signals, advice, data and domains through the assembling of an analysis and
// compares the result field by field. The two helpers keep the cases short: one fills a signal's
// code, gravity and excerpt and leaves its texts unset, the other assembles a message from
// signals, advice and input with no data or domains. Later tests take the cutting functions on
// their own, then add signals to a finished analysis, then check the table of codes and the
// signals built from it. Expected texts are looked up by key through the same translation call, so
// rewording a message does not break these tests.
Sinal sinal(std::string codigo, Gravidade g, std::optional<std::string> trecho = std::nullopt) {
  Sinal s;
  s.codigo = std::move(codigo);
  s.gravidade = g;
  s.trecho = std::move(trecho);
  return s;
}

// The two empty braces are the data and the domains; tests that need either call montar_analise
// directly.
Analise montar(std::vector<Sinal> sinais, std::vector<std::string> conselhos = {},
               std::string_view entrada = "x") {
  return montar_analise(Tipo::mensagem, entrada, std::move(sinais), {}, std::move(conselhos), {});
}

// Points are summed per distinct code, 15 for atencao and 40 for grave, while bom and info add
// nothing. Two atencao codes give 30 and stay at Risco::atencao; three give 45 and reach
// Risco::alto, as a single grave does with 40. A code seen with both gravities counts once at the
// graver one: 40, not 55.
TEST(MontarAnalise, PontuacaoERisco) {
  using enum Gravidade;
  struct Caso {
    const char* nome;
    std::vector<Sinal> sinais;
    std::uint32_t pontos;
    Risco risco;
  } casos[] = {
      {"nada", {}, 0, Risco::sem_sinais},
      {"so bom e info",
       {sinal("a", bom), sinal("b", info), sinal("c", info)},
       0,
       Risco::sem_sinais},
      {"um atencao", {sinal("a", atencao)}, 15, Risco::atencao},
      {"mesmo codigo, trechos diferentes",
       {sinal("a", atencao, "x"), sinal("a", atencao, "y")},
       15,
       Risco::atencao},
      {"dois atencao", {sinal("a", atencao), sinal("b", atencao)}, 30, Risco::atencao},
      {"tres atencao",
       {sinal("a", atencao), sinal("b", atencao), sinal("c", atencao)},
       45,
       Risco::alto},
      {"um grave", {sinal("a", grave)}, 40, Risco::alto},
      {"codigo com duas gravidades conta a mais grave",
       {sinal("a", atencao, "1"), sinal("a", grave, "2")},
       40,
       Risco::alto},
  };
  for (auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto a = montar(c.sinais);
    EXPECT_EQ(a.pontos, c.pontos);
    EXPECT_EQ(a.risco, c.risco);
  }
}

TEST(MontarAnalise, ResumoSegueORisco) {
  EXPECT_EQ(montar({}).resumo, traduzir_atual("resumo-sem-sinais"));
  EXPECT_EQ(montar({sinal("a", Gravidade::atencao)}).resumo, traduzir_atual("resumo-atencao"));
  EXPECT_EQ(montar({sinal("a", Gravidade::grave)}).resumo, traduzir_atual("resumo-alto"));
}

// Two signals are duplicates when code and excerpt both match, whatever their gravity or title.
// The first one stays, so the later grave "a" with excerpt "t" is dropped and does not raise the
// one kept. Seven signals go in and six come out, graver first, with input order kept among
// equals: g1 before g2, and both "a" before "m".
TEST(MontarAnalise, RepetidosSaemEOrdemEstavel) {
  using enum Gravidade;
  auto primeiro = sinal("a", atencao, "t");
  primeiro.titulo = "primeiro";
  auto repetido = sinal("a", grave, "t");
  repetido.titulo = "repetido";
  const auto a = montar({primeiro, repetido, sinal("a", atencao), sinal("i", info),
                         sinal("g1", grave), sinal("m", atencao), sinal("g2", grave)});
  std::vector<std::string> codigos;
  for (const auto& s : a.sinais) codigos.push_back(s.codigo);
  EXPECT_EQ(codigos, (std::vector<std::string>{"g1", "g2", "a", "a", "m", "i"}));
  EXPECT_EQ(a.sinais[2].titulo, "primeiro");
  EXPECT_EQ(a.sinais[2].trecho, "t");
  // Having no excerpt differs from having "t", so this second "a" survives.
  EXPECT_FALSE(a.sinais[3].trecho.has_value());
}

TEST(MontarAnalise, ConselhosTerminamNoGeralSemRepetir) {
  const auto geral = traduzir_atual("conselho-geral");
  EXPECT_EQ(montar({}).conselhos, std::vector<std::string>{geral});
  EXPECT_EQ(montar({}, {"b", "a", "b"}).conselhos, (std::vector<std::string>{"b", "a", geral}));
  // General advice already given by the caller keeps its place and is not added again at the end.
  EXPECT_EQ(montar({}, {geral, "a"}).conselhos, (std::vector<std::string>{geral, "a"}));
}

TEST(MontarAnalise, DominiosSemRepetir) {
  const auto a = montar_analise(Tipo::link, "x", {}, {}, {}, {"b.com", "a.com", "b.com"});
  EXPECT_EQ(a.dominios, (std::vector<std::string>{"b.com", "a.com"}));
}

// Trimming covers Unicode spaces such as U+00A0, U+2003 and U+3000 as well as ASCII ones. The
// limit is 4000 characters with the ellipsis included, so 4001 letters become 3999 and the
// ellipsis.
TEST(MontarAnalise, EntradaAparadaECortada) {
  struct Caso {
    std::string entrada;
    std::string esperado;
  } casos[] = {
      {" \t\n\u00a0\u3000 ", ""},
      {"  abc\u2003\n", "abc"},
      {std::string(4000, 'a'), std::string(4000, 'a')},
      {std::string(4001, 'a'), std::string(3999, 'a') + "\u2026"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(montar({}, {}, c.entrada).entrada, c.esperado);
  }
  // 4000 characters of two bytes each, 8000 bytes in all: a limit counted in bytes would cut this
  // text.
  std::string cedilhas;
  for (int i = 0; i < 4000; ++i) cedilhas += "ç";
  EXPECT_EQ(montar({}, {}, cedilhas).entrada, cedilhas);
}

TEST(Cortar, ContaCaracteres) {
  EXPECT_EQ(cortar(std::string(160, 'x'), 160), std::string(160, 'x'));
  EXPECT_EQ(cortar(std::string(161, 'x'), 160), std::string(159, 'x') + "\u2026");
  EXPECT_EQ(cortar("ããã", 2), "ã\u2026");
  // The ellipsis takes the only place there is, so no letter remains.
  EXPECT_EQ(cortar("abc", 1), "\u2026");
  EXPECT_EQ(cortar("", 5), "");
}

TEST(ComTrecho, CortaEm160NasDuasFormas) {
  const std::string longo(200, 'y');
  // The signal already has an excerpt, so this also shows that the new one replaces it.
  const auto a = com_trecho(sinal("a", Gravidade::info, "antigo"), std::string_view(longo));
  const auto b = com_trecho(sinal("a", Gravidade::info), std::string(longo));
  EXPECT_EQ(a.trecho, std::string(159, 'y') + "\u2026");
  EXPECT_EQ(a.trecho, b.trecho);
  EXPECT_EQ(com_trecho(sinal("a", Gravidade::info), std::string("curto")).trecho, "curto");
}

TEST(NovoSinal, ArgumentoDeTextoLongoECortado) {
  const std::string curto(160, 'h');
  // 173 characters with the marker at the very end, which must be gone after the cut to 160.
  const std::string longo = std::string(170, 'h') + "FIM";
  const Sinal inteiro =
      novo_sinal("arroba_no_link", "arroba_no_link", {{"host", curto}, {"usuario", "u"}});
  EXPECT_NE(inteiro.explicacao.find(curto), std::string::npos);
  const Sinal cortado =
      novo_sinal("arroba_no_link", "arroba_no_link", {{"host", longo}, {"usuario", "u"}});
  EXPECT_NE(cortado.explicacao.find(std::string(159, 'h') + "\u2026"), std::string::npos);
  EXPECT_EQ(cortado.explicacao.find("FIM"), std::string::npos);
  // The search for 159 letters and the ellipsis would also succeed if more letters came before
  // them; this rules that out.
  EXPECT_EQ(cortado.explicacao.find(std::string(160, 'h')), std::string::npos);
  // Numbers are passed as they are.
  const Sinal porta = novo_sinal("porta_estranha", "porta_estranha", {{"porta", 8080.0}});
  // The digits must be adjacent: a port written with a thousands separator would fail here.
  EXPECT_NE(porta.explicacao.find("8080"), std::string::npos);
}

TEST(MontarAnalise, ValoresEDominiosCortadosComoTrechos) {
  const std::string no_limite(160, 'v');
  const std::string longo(161, 'v');
  std::string longo_com_acentos;
  for (int i = 0; i < 200; ++i) longo_com_acentos += "\u00e9";
  // Each value and domain is held to 160 characters. The accented value has 200 characters in 400
  // bytes, so its cut must count characters and not split one.
  const auto a = montar_analise(
      Tipo::mensagem, "x", {},
      {{"r1", no_limite}, {"r2", longo}, {"r3", longo_com_acentos}, {"r4", "curto"}}, {},
      {no_limite + ".com", std::string(300, 'd') + ".com", std::string(300, 'd') + ".net"});
  const std::string acentos_cortados = [] {
    std::string s;
    for (int i = 0; i < 159; ++i) s += "\u00e9";
    return s + "\u2026";
  }();
  EXPECT_EQ(a.dados, (std::vector<Dado>{{"r1", no_limite},
                                        {"r2", std::string(159, 'v') + "\u2026"},
                                        {"r3", acentos_cortados},
                                        {"r4", "curto"}}));
  // Two domains that differ only past the cut are one domain once cut.
  EXPECT_EQ(a.dominios, (std::vector<std::string>{std::string(159, 'v') + "\u2026",
                                                  std::string(159, 'd') + "\u2026"}));
  // Assembling again changes nothing.
  EXPECT_EQ(acrescentar(a, {}, {}).dados, a.dados);
  // A cut text is exactly 160 characters, 159 and the ellipsis, so a second pass finds nothing to
  // cut.
  EXPECT_EQ(acrescentar(a, {}, {}).dominios, a.dominios);
}

TEST(Acrescentar, ReMontaComNovosSinais) {
  auto base = montar_analise(Tipo::link, "  link  ", {}, {{"r", "v"}}, {"c"}, {"d.com"});
  // The base must start without risk, or the rise to Risco::alto below would prove nothing.
  ASSERT_EQ(base.risco, Risco::sem_sinais);
  const auto a = acrescentar(base, {sinal("dominio_novo", Gravidade::grave)}, {{"r2", "v2"}});
  EXPECT_EQ(a.tipo, Tipo::link);
  EXPECT_EQ(a.risco, Risco::alto);
  EXPECT_EQ(a.pontos, 40u);
  EXPECT_EQ(a.resumo, traduzir_atual("resumo-alto"));
  EXPECT_EQ(a.dados, (std::vector<Dado>{{"r", "v"}, {"r2", "v2"}}));
  // The base already ends with the general advice, and reassembling must not add it twice.
  EXPECT_EQ(a.conselhos, (std::vector<std::string>{"c", traduzir_atual("conselho-geral")}));
  EXPECT_EQ(a.dominios, std::vector<std::string>{"d.com"});
  EXPECT_EQ(a.entrada, "link");

  Analise vazia;
  // A default analysis has no advice of its own, so the one counted here is the general one.
  EXPECT_EQ(acrescentar(vazia, {}, {}).conselhos.size(), 1u);
}

TEST(CodigosDeSinal, GravidadesFixas) {
  EXPECT_EQ(gravidade_do_codigo("pede_codigo"), Gravidade::grave);
  EXPECT_EQ(gravidade_do_codigo("pix_integro"), Gravidade::bom);
  // This is the name of a message, not a code, so the lookup finds no gravity.
  EXPECT_EQ(gravidade_do_codigo("link_sem_destino"), std::nullopt);
}

// A code written at a call is looked up while compiling.
static_assert(CodigoDeSinal("sem_https").texto() == "sem_https");
static_assert(CodigoDeSinal("dominio_novo").gravidade() == Gravidade::grave);
static_assert(CodigoDeSinal("pix_sem_conta") != CodigoDeSinal("pix_dinamico"));

TEST(CodigosDeSinal, CadaCodigoUmaVezNaTabela) {
  std::unordered_set<std::string_view> vistos;
  for (const auto& c : codigos_de_sinal) {
    SCOPED_TRACE(c.codigo);
    // The insert reports false for a code already seen, which is how a duplicate row shows.
    EXPECT_TRUE(vistos.insert(c.codigo).second);
    EXPECT_EQ(gravidade_do_codigo(c.codigo), c.gravidade);
  }
}

TEST(NovoSinal, GravidadeDaTabelaETextosDaMensagem) {
  using enum Gravidade;
  struct Caso {
    CodigoDeSinal codigo;
    std::string_view mensagem;
    Gravidade gravidade;
    std::string_view titulo, explicacao;
  } casos[] = {
      {"pede_codigo", "pede_codigo", grave, "sinal-pede-codigo-titulo",
       "sinal-pede-codigo-explicacao"},
      {"sem_https", "sem_https", atencao, "sinal-sem-https-titulo", "sinal-sem-https-explicacao"},
      {"chave_cpf", "chave_cpf", info, "sinal-chave-cpf-titulo", "sinal-chave-cpf-explicacao"},
      {"pix_integro", "pix_integro", bom, "sinal-pix-integro-titulo",
       "sinal-pix-integro-explicacao"},
      // The one code whose texts come from another message name.
      {"link_ilegivel", "link_sem_destino", atencao, "sinal-link-sem-destino-titulo",
       "sinal-link-sem-destino-explicacao"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo.texto());
    const Sinal s = novo_sinal(c.codigo, c.mensagem);
    // The signal keeps its own code even when its texts come from another message, as with
    // link_ilegivel.
    EXPECT_EQ(s.codigo, c.codigo.texto());
    EXPECT_EQ(s.gravidade, c.gravidade);
    EXPECT_EQ(s.titulo, traduzir_atual(c.titulo));
    EXPECT_EQ(s.explicacao, traduzir_atual(c.explicacao));
    EXPECT_EQ(s.trecho, std::nullopt);
  }
  // Arguments reach both texts.
  const Sinal com_args =
      novo_sinal("dmarc_falhou", "dmarc_falhou", {{"dominio", std::string("x.com")}});
  EXPECT_EQ(com_args.titulo,
            traduzir_atual("sinal-dmarc-falhou-titulo", {{"dominio", std::string("x.com")}}));
  EXPECT_EQ(com_args.explicacao,
            traduzir_atual("sinal-dmarc-falhou-explicacao", {{"dominio", std::string("x.com")}}));
}

}  // namespace
}  // namespace motor
