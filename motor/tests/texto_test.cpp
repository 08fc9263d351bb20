// Scam tactics of a free text: phrases, excerpts, the scam-script combinations and their advice.
#include "motor/texto.hpp"

#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "frases.hpp"
#include "motor/normal.hpp"
#include "motor/texto_comum.hpp"
#include "motor/utf8.hpp"
#include "taticas_em_pedacos.hpp"
#include "termos.hpp"

namespace motor {
namespace {

struct SinalEsperado {
  std::string_view codigo;
  Gravidade gravidade;
  std::optional<std::string_view> trecho;
};

void conferir_sinais(const std::vector<Sinal>& sinais,
                     const std::vector<SinalEsperado>& esperados) {
  ASSERT_EQ(sinais.size(), esperados.size());
  for (std::size_t i = 0; i < sinais.size(); ++i) {
    SCOPED_TRACE(sinais[i].codigo);
    EXPECT_EQ(sinais[i].codigo, esperados[i].codigo);
    EXPECT_EQ(sinais[i].gravidade, esperados[i].gravidade);
    EXPECT_EQ(sinais[i].trecho, esperados[i].trecho);
    EXPECT_FALSE(sinais[i].titulo.empty());
    EXPECT_FALSE(sinais[i].explicacao.empty());
  }
}

std::vector<std::string> conselhos(std::initializer_list<std::string_view> ids) {
  std::vector<std::string> v;
  for (auto id : ids) v.push_back(traduzir_atual(id));
  return v;
}

using enum Gravidade;

TEST(Taticas, TextoSemFrasesNadaDa) {
  for (std::string_view t : {"", "   ", "Bom dia, tudo bem com voce?", "pixel", "transferencias",
                             "tokens e apixonados"}) {
    SCOPED_TRACE(t);
    const Taticas r = taticas(t);
    EXPECT_TRUE(r.sinais.empty());
    EXPECT_TRUE(r.conselhos.empty());
  }
}

TEST(Taticas, PrimeiraFraseDaListaContaNaoAPrimeiraDoTexto) {
  const Taticas r = taticas("PAGUE o boleto urgente");
  conferir_sinais(r.sinais, {{"urgencia", atencao, "pague o boleto urgente"},
                             {"pede_dinheiro", atencao, "pague o boleto urgente"},
                             {"dinheiro_com_pressa", atencao, std::nullopt}});
  EXPECT_TRUE(r.conselhos.empty());
}

TEST(Taticas, JanelaDoTrecho) {
  struct Caso {
    std::string texto;
    std::string trecho;
  };
  const std::string k39(39, 'k');
  const std::string cauda(200 - 48, 'k');
  std::vector<Caso> casos = {
      // 31 characters back, 40 bytes past the phrase, "…" on both sides.
      {k39 + " urgente " + cauda,
       "\u2026" + std::string(30, 'k') + " urgente " + std::string(39, 'k') + "\u2026"},
      // At the very start: no leading mark.
      {"urgente " + std::string(60, 'k'), "urgente " + std::string(39, 'k') + "\u2026"},
      // Exactly 31 characters before: the window starts at 0.
      {std::string(30, 'k') + " urgente", std::string(30, 'k') + " urgente"},
      // 32 characters before: the first one is cut.
      {std::string(31, 'k') + " urgente", "\u2026" + std::string(30, 'k') + " urgente"},
      // The window ends with the text: no trailing mark.
      {"urgente " + std::string(39, 'k'), "urgente " + std::string(39, 'k')},
      // Spaces at both cuts are trimmed away, the marks stay.
      {std::string(30, 'k') + " " + std::string(29, 'k') + " urgente " + std::string(38, 'k') +
           " zzz",
       "\u2026" + std::string(29, 'k') + " urgente " + std::string(38, 'k') + "\u2026"},
      // Characters count back, bytes count forward and end on a whole character.
      {std::string(40, 'k') + " urgente " + std::string(38, 'k') + "\u00E6\u00E6",
       "\u2026" + std::string(30, 'k') + " urgente " + std::string(38, 'k') + "\u00E6\u2026"},
      // Two-byte characters before the phrase count as one each.
      {[] {
         std::string s;
         for (int i = 0; i < 32; ++i) s += "\u00C6";
         return s;
       }() +
           " urgente",
       [] {
         std::string s = "\u2026";
         for (int i = 0; i < 30; ++i) s += "\u00E6";
         return s;
       }() +
           " urgente"},
      // A prefix phrase counts its "*" in the stored length.
      {"sera bloqueado " + std::string(60, 'k'),
       "sera bloqueado " + std::string(39, 'k') + "\u2026"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    const Taticas r = taticas(c.texto);
    ASSERT_EQ(r.sinais.size(), 1u);
    EXPECT_EQ(r.sinais[0].codigo, "urgencia");
    EXPECT_EQ(r.sinais[0].trecho, c.trecho);
  }
}

TEST(Taticas, CodigoQueOProprioBancoEnvia) {
  const Taticas r = taticas("Seu código de verificação é 482913. Não compartilhe com ninguém.");
  conferir_sinais(r.sinais, {{"sms_de_codigo", info, std::nullopt}});
  EXPECT_TRUE(r.conselhos.empty());
}

TEST(Taticas, CodigoAvisadoComCentralNaoDaConselhoDeCentral) {
  const Taticas r = taticas("Central de atendimento: codigo de seguranca 1234, nunca compartilhe");
  conferir_sinais(r.sinais, {{"falsa_central", atencao,
                              "central de atendimento: codigo de "
                              "seguranca 1234, nunca compar\u2026"},
                             {"sms_de_codigo", info, std::nullopt}});
  EXPECT_TRUE(r.conselhos.empty());
}

TEST(Taticas, RoteiroDoNumeroNovo) {
  const Taticas r = taticas("Oi mãe, troquei de número. Faz um pix pra mim?");
  conferir_sinais(r.sinais,
                  {{"pede_dinheiro", atencao, "\u2026mae, troquei de numero. faz um pix pra mim?"},
                   {"numero_novo", atencao, "oi mae, troquei de numero. faz um pix pra mim?"},
                   {"golpe_numero_novo", grave, std::nullopt}});
  EXPECT_EQ(r.conselhos, conselhos({"conselho-ligar-numero-antigo"}));
}

TEST(Taticas, RoteiroDaFalsaCentral) {
  const Taticas r = taticas("Aqui é da central de segurança, faça um pix para a conta segura");
  ASSERT_EQ(r.sinais.size(), 2u);
  EXPECT_EQ(r.sinais[0].codigo, "pede_dinheiro");
  EXPECT_EQ(r.sinais[1].codigo, "falsa_central");
  EXPECT_EQ(r.conselhos, conselhos({"conselho-falsa-central"}));
}

TEST(Taticas, Combinacoes) {
  struct Caso {
    std::string_view texto;
    std::vector<std::string_view> codigos;
    std::vector<std::string_view> conselhos;
  } casos[] = {
      {"Você ganhou um prêmio! Pague a taxa", {"pede_dinheiro", "premio", "taxa_para_receber"}, {}},
      {"Tarefas pagas: deposite 50 reais",
       {"pede_dinheiro", "emprego_facil", "golpe_da_tarefa"},
       {}},
      {"Faz um pix, é segredo", {"pede_dinheiro", "segredo", "dinheiro_com_pressa"}, {}},
      {"Sua encomenda retida", {"falsa_entrega"}, {"conselho-encomenda"}},
      {"me passa o codigo", {"pede_codigo"}, {"conselho-codigo"}},
      {"Setor de fraude: me passa o codigo e instale o aplicativo",
       {"pede_codigo", "falsa_central", "acesso_remoto"},
       {"conselho-falsa-central", "conselho-codigo"}},
      {"Setor de fraude: instale o aplicativo",
       {"falsa_central", "acesso_remoto"},
       {"conselho-falsa-central"}},
      {"Compra suspeita", {"falsa_central"}, {}},
      {"Meu novo numero, salva ai. Urgente: taxa da encomenda retida, nao conte",
       {"urgencia", "pede_dinheiro", "numero_novo", "falsa_entrega", "segredo", "golpe_numero_novo",
        "dinheiro_com_pressa"},
       {"conselho-ligar-numero-antigo", "conselho-encomenda"}},
      {"pix pix PIX urgente urgente", {"urgencia", "pede_dinheiro", "dinheiro_com_pressa"}, {}},
      {"salario de r$1.500", {}, {}},
      {"salario de r$ 1.500", {"emprego_facil"}, {}},
      {"ANYDESK", {"acesso_remoto"}, {}},
      {"CPF irregular, multa", {"ameaca_oficial"}, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    const Taticas r = taticas(c.texto);
    std::vector<std::string_view> codigos;
    for (const auto& s : r.sinais) codigos.push_back(s.codigo);
    EXPECT_EQ(codigos, c.codigos);
    std::vector<std::string> esperados;
    for (auto id : c.conselhos) esperados.push_back(traduzir_atual(id));
    EXPECT_EQ(r.conselhos, esperados);
  }
}

TEST(Taticas, CadaFraseDaTabelaEAchada) {
  for (const auto& t : frases::taticas()) {
    for (std::string_view f : t.frases) {
      SCOPED_TRACE(f);
      std::string texto = "Ola, " + std::string(f);
      if (texto.back() == '*') texto.back() = 'o';
      const Taticas r = taticas(texto + ".");
      EXPECT_TRUE(std::any_of(r.sinais.begin(), r.sinais.end(),
                              [&](const Sinal& s) { return s.codigo == t.codigo.texto(); }));
    }
  }
}

TEST(Taticas, FrasesDasTabelasJaEstaoNormalizadas) {
  auto conferir = [](std::string_view f) {
    SCOPED_TRACE(f);
    EXPECT_EQ(normalizar(f), f);
    EXPECT_FALSE(f.starts_with(' '));
    EXPECT_FALSE(f.ends_with(' '));
  };
  for (const auto& t : frases::taticas()) {
    for (std::string_view f : t.frases) conferir(f);
  }
  for (std::string_view f : frases::nao_compartilhe()) conferir(f);
}

// The automaton must give, for every term, exactly what the plain search gives.
// The phrases are searched in the normal form made a piece at a time: whatever lies across the
// joins between pieces, what is found and its excerpt are those of the same words in a short text.
TEST(Taticas, TextoLongoComoOCurto) {
  constexpr std::size_t pedaco = std::size_t{256} << 10;  // how much is read at a time
  struct Caso {
    const char* nome;
    std::string antes;  // repeated up to the join, then the end of the text
    std::string frase;  // placed across the join
    std::string depois;
  } casos[] = {
      {"palavras", "kk ", "ultima chance de pagar", " e mais kk"},
      {"brancos", "kk ", "ultima \t\n\u00a0\u3000  chance, pague", " hoje"},
      {"acentos", "\u00e7\u00e3 ", "\u00daLTIMA CHANCE \u00e0 pagar", " \u00e9\u00e9"},
      {"invalidos", "\x80\x80\xff ", "urgente: pague", "\xe2\x82 \x80"},
      {"so continuacoes", "\x80", "\x80urgente\x80", "\x80"},
      {"prefixo", "k ", "sera bloqueada", std::string(60, 'k')},
      {"largas", "\u023a", " urgente ", "\u023a\u023a"},
  };
  for (const auto& c : casos) {
    for (std::ptrdiff_t desvio : {-60, -41, -20, -9, -3, -2, -1, 0, 1, 2, 3, 9, 30}) {
      SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(desvio));
      // The phrase starts `desvio` bytes from the join, on a character of the filler.
      std::string longo;
      const auto ate = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(pedaco) + desvio);
      while (longo.size() + c.antes.size() <= ate) longo += c.antes;
      std::string curto;
      while (curto.size() < 400) curto += c.antes;
      const Taticas l = taticas(longo + c.frase + c.depois);
      const Taticas k = taticas(curto + c.frase + c.depois);
      ASSERT_EQ(l.sinais.size(), k.sinais.size());
      ASSERT_FALSE(k.sinais.empty());
      for (std::size_t i = 0; i < k.sinais.size(); ++i) {
        EXPECT_EQ(l.sinais[i], k.sinais[i]);
      }
      EXPECT_EQ(l.conselhos, k.conselhos);
    }
  }
  // The whole of a long text is searched, to its very end.
  EXPECT_EQ(taticas(std::string(3 * pedaco + 7, 'k') + " urgente").sinais.size(), 1u);
}

// However small the pieces the text is read in, the tactics come out the same.
TEST(Taticas, AosPedacosComoInteira) {
  const std::string_view pecas[] = {"urgente",
                                    "pague",
                                    "o",
                                    " ",
                                    "  ",
                                    "\u00a0",
                                    "codigo",
                                    "de",
                                    "seguranca",
                                    "\u00c9",
                                    "\x80",
                                    "\xe2\x82",
                                    "\u023a",
                                    "\u1c90",
                                    "pix",
                                    "nao",
                                    "compartilhe",
                                    "k",
                                    "troquei de numero",
                                    "\U0001F600",
                                    ",",
                                    "sera",
                                    "bloqueada"};
  std::mt19937 gerador(160);
  std::uniform_int_distribution<std::size_t> qual(0, std::size(pecas) - 1);
  std::uniform_int_distribution<int> quantas(0, 40);
  for (int n = 0; n < 1500; ++n) {
    std::string texto;
    for (int i = quantas(gerador); i > 0; --i) texto += pecas[qual(gerador)];
    SCOPED_TRACE(texto);
    const Taticas inteira = taticas(texto);
    for (std::size_t pedaco : {1, 2, 3, 5, 8, 13, 64}) {
      const Taticas aos_pedacos = taticas_em_pedacos(texto, pedaco);
      ASSERT_EQ(aos_pedacos.sinais, inteira.sinais) << pedaco;
      ASSERT_EQ(aos_pedacos.conselhos, inteira.conselhos) << pedaco;
    }
  }
}

TEST(BuscaDeTermos, ConcordaComABuscaFraseAFrase) {
  std::vector<std::string_view> termos;
  for (const auto& t : frases::taticas())
    termos.insert(termos.end(), t.frases.begin(), t.frases.end());
  termos.insert(termos.end(), frases::nao_compartilhe().begin(), frases::nao_compartilhe().end());
  // The tables' terms hold only ASCII, so runs of other bytes are skipped at the root; the
  // search with overlapping and degenerate terms beyond them (one not ASCII) reads every byte.
  const std::vector<std::string_view> das_tabelas = termos;
  for (std::string_view extra : {"a", "aa", "a*", "aa*", "", "*", "\u00e6", "r$", "x y", "pixe*"}) {
    termos.push_back(extra);
  }
  const BuscaDeTermos busca(termos);
  const BuscaDeTermos busca_das_tabelas(das_tabelas);

  // Pieces that make near misses likely: phrases whole and cut, glued letters, accents, marks.
  std::vector<std::string> pecas;
  for (std::string_view t : termos) {
    pecas.emplace_back(t);
    if (t.size() > 3) pecas.emplace_back(t.substr(0, t.size() / 2));
    if (t.size() > 3) pecas.emplace_back(t.substr(t.size() / 2));
  }
  for (const char* p :
       {" ",          " ",    " ",      "a",      "s",
        "x",          "1",    "$",      "-",      "'",
        ".",          ",",    "\u00e9", "\u00b2", "\u00e6",
        "\U0001F600", "\xff", "aa",     "pix",    "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"}) {
    pecas.emplace_back(p);
  }

  std::mt19937 gerador(20241216);
  for (int n = 0; n < 3000; ++n) {
    std::uniform_int_distribution<std::size_t> quantas(0, 25);
    std::uniform_int_distribution<std::size_t> qual(0, pecas.size() - 1);
    std::string texto;
    for (std::size_t i = quantas(gerador); i > 0; --i) texto += pecas[qual(gerador)];
    if (n % 2 == 0) texto = normalizar(texto);
    SCOPED_TRACE(texto);
    using Busca = std::pair<const BuscaDeTermos*, const std::vector<std::string_view>*>;
    for (const auto& [b, lista] :
         {Busca{&busca, &termos}, Busca{&busca_das_tabelas, &das_tabelas}}) {
      const std::vector<Achado> achados = b->primeiros(texto);
      ASSERT_EQ(achados.size(), lista->size());
      for (std::size_t i = 0; i < lista->size(); ++i) {
        const Achado esperado = contem_termo(texto, (*lista)[i]);
        ASSERT_EQ(achados[i].achou, esperado.achou) << (*lista)[i];
        if (esperado.achou) {
          ASSERT_EQ(achados[i].posicao, esperado.posicao) << (*lista)[i];
        }
      }
    }
  }
}

TEST(BuscaDeTermos, ListaVazia) {
  const BuscaDeTermos busca({});
  EXPECT_TRUE(busca.primeiros("qualquer texto").empty());
}

TEST(PareceLink, TabelaDeCasos) {
  struct Caso {
    std::string_view palavra;
    bool link;
  } casos[] = {
      {"www.abcd", false},
      {"www.abcde", true},
      {"WWW.ABCDE", true},
      {"https://", false},
      {"https://a", true},
      {"http://x", false},
      {"HTTP://xy", true},
      {"  https://exemplo.com/caminho).  ", true},
      {"site.xyz", true},
      {"arquivo.zip", false},
      {"banco.com.br", true},
      {"Banco.COM.BR", true},
      {"123.com", false},
      {"1a.com", true},
      {"meu-site.com:8080/pagina?x=1#y", true},
      {"meu-site.zip:8080/pagina.com", false},
      {"site.com/pagina@x", true},
      {"fulano@gmail.com", false},
      {"fulano@gmail.com/", false},
      {"site.com.", true},
      {"site.com?!", true},
      {".com", false},
      {"site..com", false},
      {"site_a.com", false},
      {"s\u00edte.com", false},
      {"com", false},
      {"", false},
      {"a.in", true},
      {"a.website", true},
      {"a.online", true},
      {"a.com,x", false},
      {"pix.com?", true},
      {"javascript:alert(1)", true},
      {"JAVASCRIPT:x", true},
      {"javascript:", false},
      {"data:text/html,oi", true},
      {"data:,", false},
      {"data:,oi", true},
      {"data:;base64,SGk=", true},
      {"DATA:image/png;base64,iVBO", true},
      {"Data:25/12", false},
      {"data:25/12,10h", false},
      {"Data:hoje", false},
      // A data address opens its data with a ",": without it no browser opens it.
      {"Data:seg/sex", false},
      {"DATA:seg/sex", false},
      {"Data:hoje/amanhã", false},
      {"data:text/html", false},
      {"data:text/plain;base64", false},
      {"data:text/html,<script>", true},
      {"DATA:text/html;base64,PHNjcmlwdD4=", true},
      {"Data:Text/HTML,oi", true},
      // After a media type the "," is the address's own: a text may have cut the data off.
      {"data:text/html,", true},
      {"data:text/html,,.", true},
      {"DATA:Image/SVG+xml;base64,", true},
      {"data:text/html;charset=utf-8,", true},
      {"data:application/x-msdownload,MZ", true},
      {"data:;base64,", false},
      // The type is a media type: a known top-level type, "/" and a token.
      {"Data:seg/sex,", false},
      {"data:seg/sex,9h", false},
      {"Data:hoje/amanhã,", false},
      {"Data:hoje/amanhã,10h", false},
      {"data:texto/html,oi", false},
      {"data:text/,oi", false},
      {"data:text,oi", false},
      {"data:/html,oi", false},
      {"data:text/htáml,oi", false},
      // A "," that ends the word closes a clause ("Data:video/chamada, 14h"), unless the type is
      // one a browser shows as a page or runs as script; a "," followed by data opens the data.
      {"Data:video/chamada,", false},
      {"Data:audio/video,", false},
      {"Data:text/csv,", false},
      {"Data:image/jpeg,", false},
      // A parameter before the "," makes it the address's: no clause ends in ";base64,".
      {"data:image/png;base64,", true},
      {"data:application/x-msdownload;base64,", true},
      {"Data:text/csv;charset=utf-8,", true},
      {"data:application/zip;name=boleto.zip;base64,", true},
      {"Data:video/chamada;,", true},
      {"data:text/csv,a;b", true},
      {"data:text/csv,,", true},
      {"Data:video/chamada,14h", true},
      {"data:application/xhtml+xml,", true},
      {"data:image/svg+xml,", true},
      {"data:text/javascript,", true},
      {"DATA:Application/JavaScript;charset=utf-8,", true},
      {"data:application/x-javascript,", true},
      {"data:text/ecmascript,", true},
      {"data:text/html+x,", false},
      {"data:text/htm,", false},
      {"file:///etc/passwd", true},
      {"FILE:///etc/passwd", true},
      {"File:/etc/passwd", true},
      {"file:\\\\servidor\\x.exe", true},
      // A file address has its path right after the colon: a slash, or a drive letter, ".", ".."
      // or "~" before one; a browser reads "file:C:/x" as "file:///C:/x".
      {"file:C:/Users/joao/Downloads/boleto.exe", true},
      {"file:c:\\windows\\system32\\cmd.exe", true},
      {"file:D:/fotos/ferias.zip", true},
      {"file:c:/x.exe", true},
      {"file:C|/x.exe", true},
      {"file:./setup.exe", true},
      {"file:.\\setup.exe", true},
      {"file:../x.exe", true},
      {"file:~/x.sh", true},
      {"file:%2Fetc%2Fpasswd", true},
      {"FILE:%2fetc%2fpasswd", true},
      {"file:%5Cservidor%5Cx.exe", true},
      {"file:C:%5Cx.exe", true},
      {"file:~%2fx.sh", true},
      {"File:x", false},
      {"file:contrato_final.docx", false},
      {"FILE:contrato_final.docx", false},
      {"file:contrato.docx", false},
      {"file:", false},
      {"file:C:", false},
      {"file:C:x.exe", false},
      {"file:CD:/x", false},
      {"file:1:/x", false},
      {"file:.docx", false},
      {"file:..x", false},
      {"file:~fulano", false},
      {"file:%2", false},
      {"file:%2E/x", false},
      {"xjavascript:a", false},
      {"metadata:x", false},
      {"dados:x", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.palavra);
    EXPECT_EQ(parece_link(c.palavra), c.link);
  }
}

TEST(AcharLinksNoTexto, TabelaDeCasos) {
  struct Caso {
    std::string_view texto;
    std::vector<std::string> links;
  } casos[] = {
      {"", {}},
      {"Oi, tudo bem? Até amanhã.", {}},
      {"Acesse (site.com/x), depois \"www.banco.com.br\", e 'golpe.xyz'.",
       {"site.com/x", "www.banco.com.br", "golpe.xyz"}},
      {"veja site.com. ou site.com, ou site.com!", {"site.com"}},
      {"Site.com e site.com", {"Site.com", "site.com"}},
      {"*_promo.top_* e __bonus.click**", {"promo.top", "bonus.click"}},
      {"<https://a.com/b>[http://c.io]{d.me}|e.app|",
       {"https://a.com/b", "http://c.io", "d.me", "e.app"}},
      {"arquivo.zip e fulano@gmail.com", {}},
      {"https://exemplo\u00A0.com", {"https://exemplo"}},
      {"link:https://x.com", {}},
      {"\u3000https://a.co\u2028", {"https://a.co"}},
      {"https://abc?", {"https://abc"}},
      {"abra javascript:alert(1) ou DATA:text/html,oi", {"javascript:alert", "DATA:text/html,oi"}},
      {"Hora: 10:30, arquivo: file:///c/x.txt", {"file:///c/x.txt"}},
      {"*javascript:void*, file: e metadata:x", {"javascript:void"}},
      {"o.javascript:x", {}},
      {"Data:25/12 Hora:10h data:text/plain,oi", {"data:text/plain,oi"}},
      {"Data:seg/sex das 8h às 18h", {}},
      {"Entrega: Data:hoje/amanhã", {}},
      {"Segue o file:contrato_final.docx", {}},
      {"Abra DATA:text/html;base64,PHNjcmlwdD4= ou file:///etc/passwd.",
       {"DATA:text/html;base64,PHNjcmlwdD4=", "file:///etc/passwd"}},
      // The word is cut at the markup, quote or bracket after the ",": what is left still is a
      // data address.
      {"Abra este link: data:text/html,<script>alert(1)</script>", {"data:text/html,"}},
      {"Abra data:text/html, <script>alert(1)</script>", {"data:text/html,"}},
      {"veja \"data:text/html;base64,\" e (data:image/svg+xml,<svg>) e [Data:Text/Html,]",
       {"data:text/html;base64,", "data:image/svg+xml,", "Data:Text/Html,"}},
      {"*data:text/html,*, _data:text/html,,_", {"data:text/html,"}},
      {"data:, data:;base64, ou data:,<b>", {}},
      {"Atendimento Data:seg/sex, 8h às 18h; entrega Data:hoje/amanhã, sem falta", {}},
      {"Baixe file:C:/Users/joao/Downloads/boleto.exe ou file:c:\\windows\\system32\\cmd.exe.",
       {"file:C:/Users/joao/Downloads/boleto.exe", "file:c:\\windows\\system32\\cmd.exe"}},
      {"Rode file:./setup.exe, file:../x.exe; file:~/x.sh e file:%2Fetc%2Fpasswd!",
       {"file:./setup.exe", "file:../x.exe", "file:~/x.sh", "file:%2Fetc%2Fpasswd"}},
      {"(file:D:/fotos/ferias.zip) e \"file:C|/x.exe\"", {"file:D:/fotos/ferias.zip"}},
      {"Segue file:contrato.docx, file:C: e file:.docx", {}},
      // A "," before white space or the text's end closes a clause, unless the type runs.
      {"Data:video/chamada, 14h", {}},
      {"Data:audio/video, qualquer horário; Data:text/csv, colunas nome e CPF", {}},
      {"Foto: Data:image/jpeg,\nRG: Data:image/png;base64,\u00A0ok", {"Data:image/png;base64,"}},
      {"Baixe o comprovante: data:application/x-msdownload;base64, TVqQAAMAAAAEAAAA",
       {"data:application/x-msdownload;base64,"}},
      {"Segue o boleto:\ndata:application/pdf;base64,\nJVBERi0xLjQK",
       {"data:application/pdf;base64,"}},
      {"Veja data:text/plain;charset=utf-8, e data:application/zip;base64,",
       {"data:text/plain;charset=utf-8,", "data:application/zip;base64,"}},
      {"Reunião Data:video/chamada,", {}},
      {"Abra data:text/html, <b>oi</b> ou data:image/svg+xml, <svg> ou data:text/javascript,",
       {"data:text/html,", "data:image/svg+xml,", "data:text/javascript,"}},
      {"Veja data:application/xhtml+xml;charset=utf-8,\tagora",
       {"data:application/xhtml+xml;charset=utf-8,"}},
      // A "," followed by data, a quote or markup keeps today's reading.
      {"data:text/csv,a;b e data:text/plain,<b>oi</b> e \"data:video/mp4,\"",
       {"data:text/csv,a;b", "data:text/plain,", "data:video/mp4,"}},
      {"Data:video/chamada,14h", {"Data:video/chamada,14h"}},
      // Typographic quotes end a word as the ASCII ones do.
      {"Clique em \u201chttps://bit-ly.xyz/itau-atualiza\u201d para regularizar",
       {"https://bit-ly.xyz/itau-atualiza"}},
      {"\u00abhttps://a.com/x\u00bb, \u2039b.xyz\u203a e \u2018www.c.com.br\u2019.",
       {"https://a.com/x", "b.xyz", "www.c.com.br"}},
      {"\u201cdata:text/html,<script>alert(1)</script>\u201d", {"data:text/html,"}},
      {"\u201cdata:text/csv,\u201d e \u00abjavascript:alert(1)\u00bb",
       {"data:text/csv,", "javascript:alert"}},
      {"\u201dhttps://a.com\u201c\u2019x.com\u2018", {"https://a.com", "x.com"}},
      {"veja o site d\u2019agua.com", {"agua.com"}},
      // So does the punctuation outside ASCII that no host holds: the dashes, the quotes and
      // brackets of every script, the ellipsis, the full-width and ideographic sentence marks.
      {"\u201ehttps://a.com/x\u201f", {"https://a.com/x"}},
      {"Acesse www.bb.com.br\u2014\u00e9 seguro", {"www.bb.com.br"}},
      {"D\u00e1 uma olhada em www.magazineluiza.com.br\u2026", {"www.magazineluiza.com.br"}},
      {"Bitte best\u00e4tigen Sie unter \u201ehttps://sparkasse-sicherheit.xyz/login\u201c sofort",
       {"https://sparkasse-sicherheit.xyz/login"}},
      {"\u4eca\u3059\u3050\u300chttps://amazon-jp-security.xyz/login\u300d\u3067\u78ba\u8a8d",
       {"https://amazon-jp-security.xyz/login"}},
      {"\u8bf7\u8bbf\u95ee\u3010www.ab.cn\u3011\uff0c\u7acb\u5373\u9a8c\u8bc1\uff01"
       "\u7f51\u5740\uff1ahttps://b.xyz/x\u3002\u8c22\u8c22",
       {"www.ab.cn", "https://b.xyz/x"}},
      {"\uc9c0\uae08 \u300ahttps://kr-bank.xyz/login\u300b\uc5d0\uc11c",
       {"https://kr-bank.xyz/login"}},
      {"\u0627\u062f\u062e\u0644 www.a.com\u060c \u0627\u0644\u0622\u0646\u061f b.xyz\u061f",
       {"www.a.com", "b.xyz"}},
      {"\u00bfYa viste www.a.com?\u00a1Corre! \u00bfb.xyz?", {"www.a.com", "b.xyz"}},
      {"a.com\u2010b.com\u2011c.com\u2012d.com\u2013e.com\u2015f.com\u2e3ag.com\u301ch.com",
       {"a.com", "b.com", "c.com", "d.com", "e.com", "f.com", "g.com", "h.com"}},
      {"\u2026www.a.com\u2022b.xyz\u203bc.com\u00a7d.com\uff08e.com\uff09\u300ef.com\u300f",
       {"www.a.com", "b.xyz", "c.com", "d.com", "e.com", "f.com"}},
      {"www.a.com\u037e www.b.com\uff1b www.c.com\u3001d.com\ufe50e.com\uff0c",
       {"www.a.com", "www.b.com", "www.c.com", "d.com", "e.com"}},
      // The full-width forms of marks a link holds go on in the word, as their ASCII twins do.
      {"https://itau\uff0dseguro.xyz/x e https://a.xyz\uff0flogin\uff20b",
       {"https://itau\uff0dseguro.xyz/x", "https://a.xyz\uff0flogin\uff20b"}},
      // Marks a host holds in some places stay there, and end the word anywhere else.
      {"http://col\u00b7legi.cat/x e http://COL\u00b7Legi.cat",
       {"http://col\u00b7legi.cat/x", "http://COL\u00b7Legi.cat"}},
      {"www.itau.com.br\u00b7 e www.a.com\u00b7Central e b.com\u0387",
       {"www.itau.com.br", "www.a.com", "b.com"}},
      {"https://\u30b3\u30fc\u30d2\u30fc\u30fb\u30b7\u30e7\u30c3\u30d7.jp www.ab.jp\u30fb\u8a73",
       {"https://\u30b3\u30fc\u30d2\u30fc\u30fb\u30b7\u30e7\u30c3\u30d7.jp", "www.ab.jp"}},
      {"https://\u05e6\u05d4\u05f4\u05dc.co.il www.a.co.il\u05f3 b.com\u05f4",
       {"https://\u05e6\u05d4\u05f4\u05dc.co.il", "www.a.co.il", "b.com"}},
      {"https://amazon\u3002co\u3002jp.golpe.xyz/x \u4e0b\u3055\u3044\u3002https://a.xyz\u3002"
       "\u6b21 www.b.com\uff0e c.com\uff61",
       {"https://amazon\u3002co\u3002jp.golpe.xyz/x", "https://a.xyz", "www.b.com", "c.com"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(achar_links_no_texto(c.texto), c.links);
  }
}

// The word search jumps from dot to colon; it must cut words exactly as a plain split does.
TEST(AcharLinksNoTexto, ConcordaComADivisaoSimples) {
  auto espaco = [](char32_t cp) {
    return cp == U' ' || (cp >= 0x09 && cp <= 0x0D) || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
           (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F ||
           cp == 0x205F || cp == 0x3000;
  };
  // What ends a word, from ICU's own properties: punctuation outside ASCII but the connectors and
  // the full-width forms of marks a link holds, and the marks a host holds beside some characters
  // anywhere else.
  const auto tem = [](std::u32string_view lista, char32_t cp) {
    return lista.find(cp) != std::u32string_view::npos;
  };
  const auto pontuacao = [](char32_t cp) {
    const auto t = u_charType(static_cast<UChar32>(cp));
    return t == U_DASH_PUNCTUATION || t == U_START_PUNCTUATION || t == U_END_PUNCTUATION ||
           t == U_INITIAL_PUNCTUATION || t == U_FINAL_PUNCTUATION || t == U_OTHER_PUNCTUATION;
  };
  const auto escrita = [](char32_t cp, std::initializer_list<UScriptCode> escritas) {
    return std::any_of(escritas.begin(), escritas.end(), [cp](UScriptCode e) {
      return uscript_hasScript(static_cast<UChar32>(cp), e) != 0;
    });
  };
  auto separa = [&](char32_t antes, char32_t cp, char32_t depois) {
    const auto ascii = [](char32_t c) { return c < 0x80 && std::isalnum(static_cast<int>(c)); };
    const auto kana = [&](char32_t c) {
      return escrita(c, {USCRIPT_HIRAGANA, USCRIPT_KATAKANA, USCRIPT_HAN});
    };
    switch (cp) {
      case U'\u00B7':
      case U'\u0387':
        return !((antes == U'l' || antes == U'L') && (depois == U'l' || depois == U'L'));
      case U'\u30FB':
      case U'\uFF65':
        return !(kana(antes) && kana(depois));
      case U'\u05F3':
      case U'\u05F4':
        return !escrita(antes, {USCRIPT_HEBREW});
      case U'\u3002':
      case U'\uFF0E':
      case U'\uFF61':
        return !(ascii(antes) && ascii(depois));
      default:
        if (espaco(cp) || tem(U"\"'()<>[]{|}", cp)) return true;
        return cp >= 0x80 && pontuacao(cp) &&
               !tem(
                   U"\uFF0D\uFE63\uFF03\uFE5F\uFF05\uFE6A\uFF06\uFE60\uFF0A\uFE61\uFF0F\uFF20\uFE6B"
                   U"\uFF3C\uFE68\u0F0B\u0F0C",
                   cp);
    }
  };
  auto simples = [&](std::string_view texto) {
    std::vector<std::string> links;
    // Each word and whether white space or the end of the text follows it.
    std::vector<std::pair<std::string_view, bool>> palavras;
    std::size_t inicio = 0;
    char32_t antes = 0;
    for (std::size_t pos = 0; pos < texto.size();) {
      const auto d = utf8::decodificar(texto, pos);
      const char32_t depois =
          pos + d.bytes < texto.size() ? utf8::decodificar(texto, pos + d.bytes).cp : 0;
      if (separa(antes, d.cp, depois)) {
        palavras.emplace_back(texto.substr(inicio, pos - inicio), espaco(d.cp));
        inicio = pos + d.bytes;
      }
      antes = d.cp;
      pos += d.bytes;
    }
    palavras.emplace_back(texto.substr(inicio), true);
    for (auto [p, antes_de_espaco] : palavras) {
      while (!p.empty() && (p.front() == '_' || p.front() == '*')) p.remove_prefix(1);
      // A data address that names its media type keeps the "," that opens its data, unless that
      // "," ends the word before white space and the type does not run (alone it is no link).
      std::size_t fixo = 0;
      const std::size_t virgula = p.find(',');
      if (comeca_sem_caixa(p, "data:") && virgula != std::string_view::npos && virgula > 5 &&
          p[5] != ';' && parece_link(std::string(p.substr(0, virgula + 1)) + "x")) {
        fixo = virgula + 1;
        if (fixo == p.size() && antes_de_espaco && !parece_link(p)) fixo = 0;
      }
      while (p.size() > fixo &&
             std::string_view(",.!?:;*_").find(p.back()) != std::string_view::npos) {
        p.remove_suffix(1);
      }
      // A data head kept whole is a link as it stands.
      if ((fixo > 0 || parece_link(p)) && std::find(links.begin(), links.end(), p) == links.end()) {
        links.emplace_back(p);
      }
    }
    return links;
  };
  // clang-format off
  const std::string_view pecas[] = {
      "a", "b.com", ".", ":", "//", "http",
      "https://", "www.", "xyz", "br", " ", "(",
      ")", "\"", "'", "|", "_", "*",
      ",", "@", "/", "?", "1", "-",
      "\u00A0", "\u2003", "\u3000", "\u0085", "\u00E9", "\u2019",
      "\xE2\x80", "\xC2", "\x85", "\xA0", "\n", "data",
      "FILE", "javascript", "text/html", "Image/svg+xml", ";base64", "seg/sex",
      "\\", "~", "%2F", "C:", "file:", "data:",
      "text/csv", "\u201c", "\u201d", "\u00ab", "\u00bb", "\u2039",
      "\u203a", "\u2018", ", ", "video/mp4", "\u2014", "\u2026",
      "\u201e", "\u300c", "\u300d", "\uff0c", "\u3001", "\u3002",
      "\uff0e", "\u00b7", "l", "\u30fb", "\u30a2", "\u05f3",
      "\u05d0", "\uff0d", "\xE3\x80", "\xE3", "\x82", "\xC2\xB7\xC2",
      "\u0387", "L", "\uff65", "\u05f4", "\uff61", "\u3042",
      "\u2020", "\uff0f", "\u0f0b", "\U0001DA87", "\U0001F600"};
  // clang-format on
  std::mt19937 gerador(99);
  std::uniform_int_distribution<std::size_t> qual(0, std::size(pecas) - 1);
  std::uniform_int_distribution<int> quantas(0, 30);
  for (int n = 0; n < 5000; ++n) {
    std::string texto;
    for (int i = quantas(gerador); i > 0; --i) texto += pecas[qual(gerador)];
    SCOPED_TRACE(texto);
    const std::vector<std::string> todos = simples(texto);
    ASSERT_EQ(achar_links_no_texto(texto), todos);
    // With a limit: the first ones of the same list.
    for (std::size_t limite : {0, 1, 2, 3}) {
      const std::vector<std::string> primeiros(
          todos.begin(),
          todos.begin() + static_cast<std::ptrdiff_t>(std::min(limite, todos.size())));
      ASSERT_EQ(achar_links_no_texto(texto, limite), primeiros) << limite;
    }
  }
}

// An anchor's shown text is cut as a message's words are at punctuation outside ASCII and sheds
// what a word sheds at its ends; white space and the other ASCII marks stay for the link test to
// judge.
TEST(PalavraMostrada, CortadaNaPontuacaoForaDoAscii) {
  struct Caso {
    std::string_view texto, palavra;
  } casos[] = {
      {"", ""},
      {"www.itau.com.br", "www.itau.com.br"},
      {"www.itau.com.br\u00bb", "www.itau.com.br"},
      {"www.itau.com.br\u203a", "www.itau.com.br"},
      {"www.itau.com.br\u201d", "www.itau.com.br"},
      {"www.itau.com.br\u2014", "www.itau.com.br"},
      {"www.itau.com.br\u2013", "www.itau.com.br"},
      {"www.itau.com.br\u00b7", "www.itau.com.br"},
      {"www.itau.com.br\u2022", "www.itau.com.br"},
      {"www.itau.com.br\u2026", "www.itau.com.br"},
      {"\u00abwww.itau.com.br\u00bb", "www.itau.com.br"},
      {"\u201e www.itau.com.br \u201c", "www.itau.com.br"},
      {"\u300chttps://a.xyz/x\u300d\u3067", "https://a.xyz/x"},
      {"www.itau.com.br\u2014acesse j\u00e1", "www.itau.com.br"},
      {"Acesse\u2014www.golpe.xyz", "Acesse"},
      {"\u2014\u2026\u00bb", ""},
      {"http://col\u00b7legi.cat", "http://col\u00b7legi.cat"},
      // The marks a word of running text sheds at its ends.
      {"www.kabum.com.br!", "www.kabum.com.br"},
      {"www.kabum.com.br;", "www.kabum.com.br"},
      {"www.kabum.com.br?!", "www.kabum.com.br"},
      {"www.kabum.com.br...", "www.kabum.com.br"},
      {"https://www.kabum.com.br/ofertas:", "https://www.kabum.com.br/ofertas"},
      {"\u00a1www.netshoes.com.br!", "www.netshoes.com.br"},
      {"\u00bfwww.netshoes.com.br?", "www.netshoes.com.br"},
      {"www.kabum.com.br\uff01", "www.kabum.com.br"},
      {"\uff08www.kabum.com.br\uff09\u3002", "www.kabum.com.br"},
      {"*www.kabum.com.br*", "www.kabum.com.br"},
      {"www.kabum.com.br !", "www.kabum.com.br"},
      {"www.kabum.com.br/!", "www.kabum.com.br/"},
      {"!?", ""},
      // What the shown text has always been for the link test.
      {"www.itau.com.br \u00e9 seguro", "www.itau.com.br \u00e9 seguro"},
      {"(www.itau.com.br)", "(www.itau.com.br)"},
      {"\"www.itau.com.br\"", "\"www.itau.com.br\""},
      {"www.itau.com.br\u00a0x", "www.itau.com.br\u00a0x"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(palavra_mostrada(c.texto), c.palavra);
  }
}

// The table of what ends a word stops at U+1FFFF: nothing past it is white space or punctuation.
TEST(AcharLinksNoTexto, NadaSeparaDepoisDoPlanoUm) {
  for (UChar32 c = 0x20000; c <= 0x10FFFF; ++c) {
    const auto tipo = u_charType(c);
    ASSERT_FALSE(u_hasBinaryProperty(c, UCHAR_WHITE_SPACE) || tipo == U_DASH_PUNCTUATION ||
                 tipo == U_START_PUNCTUATION || tipo == U_END_PUNCTUATION ||
                 tipo == U_INITIAL_PUNCTUATION || tipo == U_FINAL_PUNCTUATION ||
                 tipo == U_OTHER_PUNCTUATION)
        << std::hex << c;
  }
}

// Past the links a caller checks, the text is not read: distinct links fill megabytes.
TEST(AcharLinksNoTexto, SoOsQueSeraoConferidos) {
  std::string texto;
  for (int i = 0; i < 400000; ++i) texto.append("a").append(std::to_string(i)).append(".co ");
  const std::vector<std::string> vinte = achar_links_no_texto(texto, 20);
  ASSERT_EQ(vinte.size(), 20u);
  EXPECT_EQ(vinte.front(), "a0.co");
  EXPECT_EQ(vinte.back(), "a19.co");
  EXPECT_TRUE(achar_links_no_texto("nada aqui", 20).empty());
}

}  // namespace
}  // namespace motor
