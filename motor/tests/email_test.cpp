// The e-mail check: raw header fields, authentication words, the sender helpers, HTML made text,
// anchors, attachment names, the MIME reader, and whole messages.
#include "motor/email.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "mime.hpp"
#include "motor/pix.hpp"
#include "motor/texto.hpp"
#include "motor/texto_comum.hpp"
#include "sinal_esperado.hpp"

namespace motor {
namespace {

using std::nullopt;
using std::optional;
using std::string;

// ---- Raw header fields --------------------------------------------------------------------------

TEST(CamposBrutos, DesdobraENomeiaEmMinusculas) {
  // Each line of the input meets a different rule. Pieces of a folded field are trimmed and joined
  // with one blank, so the tab and the three blanks before the continuations both become a single
  // space, while the two blanks inside "X-Nome :  valor" survive. The line without a colon is
  // dropped without ending the field before it, and the empty line stops the reading before
  // "Corpo".
  const auto campos = campos_brutos(
      "Received: from x\r\n"
      "Authentication-Results: mx.example;\r\n"
      "\tspf=pass smtp.mailfrom=a.com;\r\n"
      "   dkim=fail   \r\n"
      "sem dois pontos\r\n"
      " X-Nome :  valor com espaco  \r\n"
      "Subject: oi\r\n"
      "\r\n"
      "Corpo: nao e campo\r\n");
  // "sem dois pontos" makes no field; " X-Nome" starts with a blank, so it continues the last one.
  const std::vector<CampoBruto> esperado{
      {"received", "from x"},
      {"authentication-results",
       "mx.example; spf=pass smtp.mailfrom=a.com; dkim=fail X-Nome :  valor com espaco"},
      {"subject", "oi"},
  };
  // Comparing the whole list checks the names in lower case, the unfolded values, the order of
  // appearance and the absence of extra fields at once.
  EXPECT_EQ(campos, esperado);
}

TEST(CamposBrutos, FimDoCabecalho) {
  // The end of the header is chosen by kind before position. In the first case an LF LF pair comes
  // earlier than the CR LF CR LF pair, yet "B" is still a field and "C" is not, so the later CR LF
  // pair is the one that ends the header. An LF LF pair decides when no CR LF pair exists, and
  // with neither the whole input is read as header.
  struct Caso {
    const char* nome;
    std::string_view mensagem;
    std::vector<string> nomes;
  } casos[] = {
      {"CR LF CR LF vence um LF LF anterior", "A: 1\n\nB: 2\r\n\r\nC: 3", {"a", "b"}},
      {"so LF LF", "A: 1\nB: 2\n\nC: 3", {"a", "b"}},
      {"sem linha vazia: tudo", "A: 1\nB: 2\nC: 3", {"a", "b", "c"}},
      {"continuacao antes de qualquer campo", " x: 1\nA: 2", {"a"}},
      {"vazio", "", {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    std::vector<string> nomes;
    // Just the names are gathered, since where the header stops shows in which fields exist. The
    // continuation that opens the fourth case has no field to join, so it adds neither a name nor
    // an error.
    for (const auto& campo : campos_brutos(c.mensagem)) nomes.push_back(campo.nome);
    EXPECT_EQ(nomes, c.nomes);
  }
}

TEST(CamposBrutos, BytesInvalidosViramSubstituto) {
  // The literals are split after the hex escapes because C++ lets such an escape run on through
  // every hex digit that follows, and "b" is one. The lone 0xFF becomes one U+FFFD, and the cut
  // sequence E2 82 also becomes one rather than one for each byte.
  const auto campos = campos_brutos(
      "X: a\xFF"
      "b\xE2\x82\n\n");
  // The fatal form of the check is needed here, because the next statement indexes the first
  // element and an empty list would be read out of bounds.
  ASSERT_EQ(campos.size(), 1u);
  EXPECT_EQ(campos[0].valor,
            "a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD");
}

// The first field of a name, read without the others, is the first of that name in the list.
TEST(CamposBrutos, PrimeiroComONome) {
  // The cases cover the ways a shortcut search could part from the full list: a field folded
  // around a line without a colon, a repeated name, the same name in the body, invalid bytes, and
  // lines that start with a blank. The upper-case name in the second case follows two blanks, so
  // it continues "X" and both readers must report no such field.
  struct Caso {
    const char* nome;
    string mensagem;
  } casos[] = {
      {"dobrado e repetido",
       "Received: x\r\nAuthentication-Results: a;\r\n spf=fail\r\nsem dois pontos\r\n"
       " dkim=pass\r\nAuthentication-Results: b\r\n\r\nAuthentication-Results: corpo"},
      {"nome com espacos e maiusculas", "X: 1\n  AUTHENTICATION-RESULTS\t: c\n\n"},
      {"ausente", "X: 1\r\nY: 2\r\n\r\nAuthentication-Results: corpo"},
      {"bytes invalidos no valor",
       "Authentication-Results: a\xFF\n \xE2\x82"
       "b\n\n"},
      {"continuacao antes de qualquer campo", " Authentication-Results: x\nZ: 1\n\n"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // The expected value is taken from campos_brutos rather than written by hand, so this test
    // pins the agreement of the two functions and the tests above pin the rules themselves. It
    // stays empty when the name does not occur, which is what the single-field reader must return
    // then.
    optional<CampoBruto> esperado;
    for (auto& campo : campos_brutos(c.mensagem)) {
      if (campo.nome == "authentication-results") {
        // Moving out of the element is fine because the list is a temporary that lives just for
        // this loop, and the break keeps a later field of the same name from replacing the first.
        esperado = std::move(campo);
        break;
      }
    }
    EXPECT_EQ(primeiro_campo_bruto(c.mensagem, "authentication-results"), esperado);
  }
}

TEST(ResultadoAutenticacao, Palavras) {
  // No value and an empty value are different answers. "spf=" and "spf= pass" both give an empty
  // string, since the word must touch the equals sign, while a mechanism that is not there gives
  // nullopt. The word is lowered and stops at the first character that is no letter, so "pass2x"
  // gives "pass". The first match that does not follow an ASCII letter or digit wins, hence "fail"
  // from "arc-dmarc=fail".
  struct Caso {
    std::string_view valor, mecanismo;
    optional<string> esperado;
  } casos[] = {
      {"mx; spf=pass; dkim=fail; dmarc=none", "spf", "pass"},
      {"mx; spf=pass; dkim=fail; dmarc=none", "dkim", "fail"},
      {"mx; SPF=SoftFail (x)", "spf", "softfail"},
      {"dmarc=fail", "dmarc", "fail"},
      {"mx; spf=pass", "dkim", nullopt},
      {"mx; spf= pass", "spf", ""},
      {"mx; spf=", "spf", ""},
      {"mx; arc-dmarc=fail; dmarc=pass", "dmarc", "fail"},  // "-" is no letter or digit
      {"mx; xdmarc=fail dmarc=pass", "dmarc", "pass"},
      {"mx; xdmarc=fail", "dmarc", nullopt},
      {"\xC3\xA9"
       "dmarc=fail",
       "dmarc", "fail"},  // a non-ASCII character before counts
      {"spf=pass2x", "spf", "pass"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    EXPECT_EQ(resultado_autenticacao(c.valor, c.mecanismo), c.esperado);
  }
}

// ---- Sender helpers -----------------------------------------------------------------------------

TEST(DominioDoEndereco, Casos) {
  struct Caso {
    std::string_view entrada;
    optional<string> esperado;
  } casos[] = {
      {"Ana@Exemplo.COM.br", "exemplo.com.br"},
      {"a@b@Final.org", "final.org"},
      {"x@ dominio.com >>", "dominio.com "},  // trimmed before the ">" go
      {"x@dominio.com> ", "dominio.com"},
      {"sem arroba", nullopt},
      {"x@", ""},
      {"x@\xC3\x89XEMPLO.com", "\xC3\x89xemplo.com"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.entrada);
    EXPECT_EQ(dominio_do_endereco(c.entrada), c.esperado);
  }
}

TEST(AcharEnderecoNoNome, Casos) {
  // A word counts as an address when it holds both "@" and a dot, and the dot may stand anywhere:
  // "pontos.e@" is accepted although nothing follows the "@", and "ana@semponto" is not.
  // Surrounding brackets, quotes and non-ASCII marks are shed, letters inside the address are
  // kept, the result is lowered, and of two addresses the first is returned.
  struct Caso {
    std::string_view nome;
    optional<string> esperado;
  } casos[] = {
      {"<Ana@Banco.com>", "ana@banco.com"},
      {"Banco (suporte@banco.com.br)", "suporte@banco.com.br"},
      {"Banco \"a@b.c\" x@y.z", "a@b.c"},
      {"Ana Silva", nullopt},
      {"ana@semponto", nullopt},
      {"pontos.e@", "pontos.e@"},
      {"\xC2\xA0<b@\xC3\xA7.com>\xC2\xBB", "b@\xC3\xA7.com"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(achar_endereco_no_nome(c.nome), c.esperado);
  }
}

// ---- Body ---------------------------------------------------------------------------------------

TEST(HtmlParaTexto, Casos) {
  // A tag turns into one blank, so "<b>Ola</b> mundo" gets two blanks in the middle. Style and
  // script elements vanish with their content and leave no blank, and an unclosed one swallows the
  // rest. Tags go before references are decoded, which is why "&lt;b&gt;" ends as visible text and
  // is not taken for a tag. A "<" without its ">" takes the text up to the end and leaves one
  // blank.
  struct Caso {
    std::string_view html, texto;
  } casos[] = {
      {"<b>Ola</b> mundo", " Ola  mundo"},
      {"a<STYLE>p{}</Style>b", "ab"},
      {"a<script src=x>alert(1)</SCRIPT>b<style>x", "ab"},
      {"a<style>x</style><script>y</script>b", "ab"},
      {"antes <sem fim", "antes  "},
      {"&amp;nbsp;x", " x"},
      {"&amp;lt;b&gt;", "<b>"},
      {"x &copy; y", "x \u00a9 y"},
      {"<p>Voc&ecirc; recebeu um pagamento instant&acirc;neo</p>",
       " Voc\u00ea recebeu um pagamento instant\u00e2neo "},
      {"ser&#225; bloqueada<br>&#x1F600;", "ser\u00e1 bloqueada \U0001F600"},
      {"&lt;b&gt;n&atilde;o &eacute; tag&lt;/b&gt;", "<b>n\u00e3o \u00e9 tag</b>"},
      // A reference split by a tag is two pieces of text.
      {"&ea<b>cute;", "&ea cute;"},
      // The few references that are longer than what they stand for.
      {"&nGt;&nLt;", "\u226b\u20d2\u226a\u20d2"},
      {"<b>x</b>&nGt;&nGt;&eacute;&nLt;", " x \u226b\u20d2\u226b\u20d2\u00e9\u226a\u20d2"},
      {"&lt;&nGt;&nGt;&nGt;&nGt;&amp;&nLt;",
       "<\u226b\u20d2\u226b\u20d2\u226b\u20d2\u226b\u20d2&\u226a\u20d2"},
      {"<p>um</p><p>dois</p>", " um  dois "},
      {"", ""},
      {"\xC3\xA9<br>\xE2\x82\xAC", "\xC3\xA9 \xE2\x82\xAC"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.html);
    EXPECT_EQ(html_para_texto(c.html), c.texto);
    // The in-place version needs its own writable copy and must give the same bytes. The hard
    // inputs are references that grow: "&nGt;" is 5 bytes and its two characters are 6. In the
    // long case "&lt;" frees 3 bytes, the four "&nGt;" use up 4, so 24 bytes read would give 25
    // written. A plain left-to-right overwrite would there run over input it has not read yet.
    string no_lugar(c.html);
    html_para_texto_no_lugar(no_lugar);
    EXPECT_EQ(no_lugar, c.texto);
  }
}

TEST(DecodificarEntidades, OrdemDaTabela) {
  // The non-breaking space compares equal to a plain blank here, so later searches for words and
  // trimming see ordinary white space instead of U+00A0.
  EXPECT_EQ(decodificar_entidades("&quot;&#39;&lt;&gt;&nbsp;&amp;"), "\"'<> &");
  EXPECT_EQ(decodificar_entidades("&amp;lt;"), "<");         // ampersand first, then "&lt;"
  EXPECT_EQ(decodificar_entidades("&amp;amp;"), "&amp;");    // one pass per entity
  EXPECT_EQ(decodificar_entidades("&AMP;&Lt;"), "&\u226a");  // names keep their case
}

TEST(DecodificarEntidades, ReferenciasDoHtml) {
  // A name that may be written without ";" is matched as the longest known prefix, and what
  // follows stays as text: "&copy2024" becomes the sign followed by "2024", and "&notit;" becomes
  // the sign followed by "it;". Names outside that group need their semicolon, and an unknown name
  // is left untouched. Leading zeros do not count against a number, as the long form of 65 shows.
  struct Caso {
    std::string_view entrada, texto;
  } casos[] = {
      // Every letter of Portuguese, by name.
      {"&aacute;&agrave;&acirc;&atilde;&eacute;&ecirc;&iacute;&oacute;&ocirc;&otilde;&uacute;"
       "&uuml;&ccedil;",
       "\u00e1\u00e0\u00e2\u00e3\u00e9\u00ea\u00ed\u00f3\u00f4\u00f5\u00fa\u00fc\u00e7"},
      {"&Aacute;&Agrave;&Acirc;&Atilde;&Eacute;&Ecirc;&Iacute;&Oacute;&Ocirc;&Otilde;&Uacute;"
       "&Uuml;&Ccedil;",
       "\u00c1\u00c0\u00c2\u00c3\u00c9\u00ca\u00cd\u00d3\u00d4\u00d5\u00da\u00dc\u00c7"},
      {"c&oacute;digo de verifica&ccedil;&atilde;o", "c\u00f3digo de verifica\u00e7\u00e3o"},
      {"&ordm; &ordf; &euro; &rsquo;&ldquo;&rdquo;&hellip;&mdash;",
       "\u00ba \u00aa \u20ac \u2019\u201c\u201d\u2026\u2014"},
      // Names of the HTML standard beyond HTML 4, the longest one, and one of two characters.
      {"https&colon;&sol;&sol;x&period;com", "https://x.com"},
      {"&CounterClockwiseContourIntegral;", "\u2233"},
      {"&fjlig;", "fj"},
      // Names a page may write without ";", the longest such name first.
      {"voc&ecirc acabou", "voc\u00ea acabou"},
      {"&copy2024 &notit; &frac34", "\u00a92024 \u00acit; \u00be"},
      {"&nbsp &nbsp;x", "   x"},
      // Numbers, decimal and hexadecimal, with or without ";".
      {"ser&#225; &#xE9;&#XE9;&#233 &#x1f600;", "ser\u00e1 \u00e9\u00e9\u00e9 \U0001F600"},
      {"&#0000000000000000000065;", "A"},
      // 0, surrogates and numbers past U+10FFFF are U+FFFD, however many digits.
      {"&#0;&#xD800;&#xdfff;&#x110000;&#99999999999999999999999;",
       "\ufffd\ufffd\ufffd\ufffd\ufffd"},
      // 0x80 to 0x9F read as windows-1252, but for the five it leaves empty.
      {"&#128;&#x92;&#x9F;&#x81;&#x8D;", "\u20ac\u2019\u0178\u0081\u008d"},
      {"&#x7F;&#1;&#xFFFF;", "\u007f\u0001\uffff"},
      // Not references: text as written.
      {"&#; &#x; &#xG; &# x", "&#; &#x; &#xG; &# x"},
      {"a & b &; &unknown; &eacutex;", "a & b &; &unknown; \u00e9x;"},
      {"&&amp;&", "&&&"},
      {"&", "&"},
      {"&amp;eacute; &amp;#233;", "&eacute; &#233;"},  // one decoding, as a browser shows it
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.entrada);
    EXPECT_EQ(decodificar_entidades(c.entrada), c.texto);
    // None of these inputs holds a "<", so removing tags changes nothing and both functions must
    // give the same text. A difference would mean that the two paths decode references by
    // different rules.
    EXPECT_EQ(html_para_texto(c.entrada), c.texto);
  }
}

TEST(DecodificarEntidades, NoValorDeUmAtributo) {
  // Inside an attribute, a name without ";" is left alone when "=" or a letter or digit follows,
  // because it is then more likely a query parameter: "&copy=2" stays in a target but becomes the
  // sign in text. An underscore or the end of the value does not hold the decoding back, as
  // "&not_y&amp" shows. With the semicolon, both places decode alike.
  struct Caso {
    std::string_view entrada, atributo, texto;
  } casos[] = {
      {"?a=1&copy=2&reg2", "?a=1&copy=2&reg2", "?a=1\u00a9=2\u00ae2"},
      {"?a=1&copy;=2", "?a=1\u00a9=2", "?a=1\u00a9=2"},
      {"?x&not_y&amp", "?x\u00ac_y&", "?x\u00ac_y&"},
      {"?lang=pt&lang=en", "?lang=pt&lang=en", "?lang=pt&lang=en"},
      {"https&colon;//x.com/&#63;a&#x3D;1", "https://x.com/?a=1", "https://x.com/?a=1"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.entrada);
    EXPECT_EQ(decodificar_entidades(c.entrada, OndeNoHtml::atributo), c.atributo);
    EXPECT_EQ(decodificar_entidades(c.entrada, OndeNoHtml::texto), c.texto);
  }
}

TEST(CorpoDoEmail, TextoEmBrancoUsaOHtml) {
  // The plain text wins whenever it holds something visible. Blanks, line breaks and the
  // non-breaking space (C2 A0) together still count as nothing, so the HTML body is used then,
  // already turned into text with one blank for each of its tags.
  EXPECT_EQ(corpo_do_email("texto", "<b>html</b>"), "texto");
  EXPECT_EQ(corpo_do_email(" \r\n\xC2\xA0", "<b>html</b>"), " html ");
  EXPECT_EQ(corpo_do_email("", ""), "");
}

TEST(AcharAncoras, AlvoETexto) {
  // The input mixes upper and lower case, double, single and missing quotes. An unquoted target
  // ends at the blank before "title". The shown text is made from the HTML and trimmed, which
  // leaves the two blanks inside "Clique  aqui". An anchor without a target is skipped, and one
  // without its closing tag is kept with an empty text, so its target can still be checked.
  const auto ancoras = achar_ancoras(
      "<p><A HREF=\"https://Site.com/a?x=1&amp;y=2\">Clique <b>aqui</b></a>"
      "<a href='www.b.com' >b.com/</A>"
      "<a href=http://c.com/x title=t>c</a>"
      "<a name=sem>sem alvo</a>"
      "<abbr>x</abbr>"
      "<a href=\"https://d.com\">sem fecho");
  const std::vector<Ancora> esperado{
      {"https://Site.com/a?x=1&y=2", "Clique  aqui"},
      {"www.b.com", "b.com/"},
      {"http://c.com/x", "c"},
      {"https://d.com", ""},
  };
  EXPECT_EQ(ancoras, esperado);
}

TEST(AcharAncoras, Bordas) {
  // These cases fix how malformed tags are read. A quote that is not closed ends at the ">" of the
  // tag, a tab does not end an unquoted value, a blank before "=" hides the target, and an empty
  // target or a tag without ">" gives no anchor. In the last case "&copy=2" stays as written by
  // the attribute rule, while the same anchor's text is decoded by the text rule and trimmed.
  struct Caso {
    const char* nome;
    std::string_view html;
    std::vector<Ancora> esperado;
  } casos[] = {
      {"href= no fim da tag", "<a href=>x</a>", {}},
      {"aspas sem fecho", "<a href=\"http://x.com>y</a>", {{"http://x.com", "y"}}},
      {"tab nao termina o valor", "<a href=http://x.com\tz>y</a>", {{"http://x.com\tz", "y"}}},
      {"sem >", "<a href=x", {}},
      {"HREF com espaco antes do =", "<a href =x>y</a>", {}},
      {"area conta como a", "<area href=http://m.com>", {{"http://m.com", ""}}},
      {"referencias no alvo e no texto",
       "<a href=\"https&colon;//x.com/?a=1&copy=2&amp;b=&eacute\"> Voc&ecirc; &#233; </a>",
       {{"https://x.com/?a=1&copy=2&b=\u00e9", "Voc\u00ea \u00e9"}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(achar_ancoras(c.html), c.esperado);
  }
}

TEST(AcharAncoras, NoMaximo201) {
  string html;
  // The number in each host makes the kept anchors identifiable, so the test can tell the first
  // ones being kept from the last ones.
  for (int i = 0; i < 300; ++i) html += "<a href=\"http://l" + std::to_string(i) + ".com\">x</a>";
  const auto ancoras = achar_ancoras(html);
  ASSERT_EQ(ancoras.size(), max_ancoras);
  // Counting starts at 0, so the host numbered 200 is the 201st anchor. Together with the size
  // check this shows that the list stops at the limit and holds the earliest anchors in document
  // order.
  EXPECT_EQ(ancoras.back().destino, "http://l200.com");
}

// ---- Attachments --------------------------------------------------------------------------------

TEST(ConferirAnexos, ExtensoesEAvisos) {
  // The last extension decides, and the one before it matters when it looks like a document or
  // picture: "a.exe.pdf" raises nothing, while "foto.jpeg.zip" does. In "pdf.EXE" the word "pdf"
  // is the whole name and no extension, so the file is merely dangerous. A name without a dot is
  // judged as if it were an extension, and one that ends in a dot raises nothing.
  struct Caso {
    std::string_view nome;
    optional<string> codigo;
  } casos[] = {
      {"Fatura.PDF.exe", "anexo_extensao_dupla"},
      {"foto.jpeg.zip", "anexo_extensao_dupla"},
      {"pdf.EXE", "anexo_perigoso"},
      {"exe", "anexo_perigoso"},
      {"pagina.html", "anexo_perigoso"},
      {"relatorio.pdf.docm", "anexo_com_macro"},
      {"copia.tar.gz", "anexo_compactado"},
      {"a.txt.pdf", nullopt},
      {"a.exe.pdf", nullopt},
      {"nota.pdf", nullopt},
      {"ponto.", nullopt},
      {"x.doc.js", "anexo_extensao_dupla"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // The lists are made anew for each name, because the check adds its results to what it is
    // given and leftovers would spoil the count below.
    ListasDoEmail listas;
    conferir_anexos({string(c.nome)}, listas);
    if (c.codigo) {
      // Exactly one finding is expected even when several rules fit: "x.doc.js" has a script
      // ending and a double extension, and the double extension is the one reported. The excerpt
      // is the name as received, with its capitals.
      ASSERT_EQ(listas.sinais.size(), 1u);
      EXPECT_EQ(listas.sinais[0].codigo, *c.codigo);
      EXPECT_EQ(listas.sinais[0].trecho, string(c.nome));
    } else {
      EXPECT_TRUE(listas.sinais.empty());
    }
  }
}

TEST(ConferirAnexos, ListaOsNomesEAconselha) {
  ListasDoEmail listas;
  // Three attachments lead to one row, because the nameless one is left out and the names are
  // joined with a comma and a blank. "a.pdf" adds no finding, and the advice appears once for the
  // whole list rather than once for each file.
  conferir_anexos({"a.pdf", nullopt, "B.Pdf.Exe"}, listas);
  ASSERT_EQ(listas.dados.size(), 1u);
  EXPECT_EQ(listas.dados[0], (Dado{traduzir_atual("dado-anexos"), "a.pdf, B.Pdf.Exe"}));
  EXPECT_EQ(listas.conselhos, std::vector<string>{traduzir_atual("conselho-anexos")});
  ASSERT_EQ(listas.sinais.size(), 1u);
  // The whole finding is compared, so its severity, its text arguments and its excerpt are all
  // pinned. The arguments carry the extensions in lower case ("pdf", "exe") although the name is
  // written "B.Pdf.Exe".
  EXPECT_EQ(
      listas.sinais[0],
      com_trecho(
          teste::sinal_esperado(
              "anexo_extensao_dupla", Gravidade::grave, "anexo_extensao_dupla",
              {{"nome", string("B.Pdf.Exe")}, {"parece", string("pdf")}, {"ext", string("exe")}}),
          std::string_view("B.Pdf.Exe")));

  // When no attachment has a name there is nothing to show, so neither the row nor the advice is
  // written. An empty row would otherwise appear for inline pictures and the like.
  ListasDoEmail sem_nomes;
  conferir_anexos({nullopt}, sem_nomes);
  EXPECT_TRUE(sem_nomes.dados.empty());
  EXPECT_TRUE(sem_nomes.conselhos.empty());
}

// ---- The MIME reader ----------------------------------------------------------------------------

// The two bodies as a message offers them: the plain-text body, or else the HTML body made text;
// the HTML body, or else the plain-text body written as HTML. The reader keeps only the parts
// the message has.
string texto_oferecido(const mime::Mensagem& m) {
  // With neither body the result is an empty string, which the cases with nothing but attachments
  // rely on.
  return m.texto ? *m.texto : html_para_texto(m.html.value_or(""));
}
string html_oferecido(const mime::Mensagem& m) {
  // The text is escaped so that characters such as "<" stay text. Without it, a plain-text body
  // with a typed tag would gain anchors that its reader would not see as links.
  return m.html ? *m.html : escapar_html(m.texto.value_or(""));
}

TEST(LerMensagem, CamposDaRaiz) {
  // The header repeats From, encodes words in two character sets and puts a group in Reply-To. The
  // last From must win, and its list has two entries. Reply-To also has two entries, although it
  // names three addresses, because the group counts as one entry with two members.
  const auto m = mime::ler_mensagem(
      "From: Primeiro <a@um.com>\r\n"
      "From: =?UTF-8?B?SXRhw7o=?= <B@Dois.com>, c@tres.com\r\n"
      "Reply-To: Lista: x@l.com, y@l.com;, z@z.com\r\n"
      "Subject: =?ISO-8859-1?Q?Aten=E7=E3o?=\r\n"
      "Date: Mon, 02 Jan 2023 23:30:00 -0300\r\n"
      "\r\n"
      "corpo\r\n");
  ASSERT_TRUE(m);
  ASSERT_TRUE(m->de);
  ASSERT_EQ(m->de->size(), 2u);
  // A list entry is either a single address or a group, so the test asks for the kind it expects.
  // The address keeps its capitals at this level; lowering it is left to the check built on top of
  // the reader.
  const auto& primeiro = std::get<mime::Endereco>(m->de->front());
  EXPECT_EQ(primeiro.nome, "Ita\xC3\xBA");
  EXPECT_EQ(primeiro.endereco, "B@Dois.com");
  ASSERT_TRUE(m->responder_para);
  ASSERT_EQ(m->responder_para->size(), 2u);
  const auto& grupo = std::get<mime::Grupo>(m->responder_para->front());
  ASSERT_EQ(grupo.membros.size(), 2u);
  EXPECT_EQ(grupo.membros[0].endereco, "x@l.com");
  EXPECT_EQ(m->assunto, "Aten\xC3\xA7\xC3\xA3o");
  ASSERT_TRUE(m->data);
  // The date keeps the day written in the field. At 23:30 with an offset of -0300 it is already 3
  // January in UTC, so a conversion would give a different day here.
  EXPECT_EQ(m->data->ano, 2023);
  EXPECT_EQ(m->data->mes, 1);
  EXPECT_EQ(m->data->dia, 2);
  EXPECT_EQ(m->texto, "corpo\r\n");
  EXPECT_EQ(m->html, nullopt);
  EXPECT_TRUE(m->anexos.empty());
}

// A body declared UTF-8 is read as decoded when it is valid UTF-8 (up to a NUL byte, as the
// parser's own text ends there); otherwise the parser's conversion decides, which drops what it
// cannot read rather than writing U+FFFD.
TEST(LerMensagem, CorpoDeclaradoUtf8) {
  // The last two cases show what dropping means. A lone E1 and an encoded surrogate disappear, and
  // the blanks around them stay, which leaves two blanks before "fim". In the quoted-printable
  // case the soft line break joins C3 to the "x" of the next line; that pair is no valid
  // character, so C3 goes and "x" stays.
  struct Caso {
    std::string_view mensagem;
    std::string_view texto;
  } casos[] = {
      {"From: a@b.com\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nol\xC3\xA1 tchau",
       "ol\xC3\xA1 tchau"},
      {"From: a@b.com\r\nContent-Type: text/plain; charset=UTF8\r\n"
       "Content-Transfer-Encoding: base64\r\n\r\n77u/b2zDoQBkZXBvaXM=\r\n",
       "\xEF\xBB\xBFol\xC3\xA1"},
      {"From: a@b.com\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nol\xE1 \xC3\xA9 "
       "\xED\xA0\x80 fim",
       "ol \xC3\xA9  fim"},
      {"From: a@b.com\r\nContent-Type: text/plain; charset=utf-8\r\n"
       "Content-Transfer-Encoding: quoted-printable\r\n\r\n=C3=A1 =C3=\r\nx",
       "\xC3\xA1 x"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mensagem);
    const auto m = mime::ler_mensagem(c.mensagem);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->texto, c.texto);
  }
}

// The reader takes a body's text in pieces, without GMime's own text of the part; both must give
// the same text for every character set, transfer encoding and broken byte.
TEST(LerMensagem, TextoComoOGmimeLe) {
  // Builds a one-part message from a content type, a transfer encoding and raw body bytes. The
  // body goes in unchanged, so the caller must give bytes that fit the stated transfer encoding.
  const auto parte = [](std::string_view tipo, std::string_view codificacao,
                        std::string_view corpo) {
    return "From: a@b.com\r\nContent-Type: " + string(tipo) +
           "\r\nContent-Transfer-Encoding: " + string(codificacao) + "\r\n\r\n" + string(corpo);
  };
  // Multi-byte sets, shift sequences and surrogate pairs are included because a reader that takes
  // the text in pieces could split them. The cases also separate two treatments of bad bytes:
  // under a declared, known set they are dropped, while with no set or an unknown one each becomes
  // U+FFFD. The body with a NUL is built with an explicit length, since a plain literal would end
  // there.
  struct Caso {
    string mensagem;
    const char* texto;
  } casos[] = {
      {parte("text/plain; charset=tis-620", "8bit", "\xA1\xA2 ok"), "\u0E01\u0E02 ok"},
      {parte("text/plain; charset=windows-1252", "8bit", "\x80 \x93x\x94"), "\u20AC \u201Cx\u201D"},
      {parte("text/plain; charset=koi8-r", "quoted-printable", "=C1=C2=\r\n=D7"),
       "\u0430\u0431\u0432"},
      {parte("text/plain; charset=utf-16le", "base64", "PdgA3iAAYQA="), "\U0001F600 a"},
      {parte("text/plain; charset=utf-16le", "base64", "YQA="), "a"},
      {parte("text/plain; charset=iso-2022-jp", "7bit", "\x1B$B$3$s\x1B(B!"), "\u3053\u3093!"},
      {parte("text/plain; charset=big5", "8bit", "\xA4\xA4\xA4\xE5"), "\u4E2D\u6587"},
      {parte("text/plain; charset=gb18030", "8bit", "\x90\x30\x81\x30"), "\U00010000"},
      {parte("text/plain; charset=utf-8", "8bit", "ol\xC3\xA1\xFF fim"), "ol\xC3\xA1 fim"},
      {parte("text/plain; charset=utf-8", "8bit", "ol\xC3\xA1 fim\xD9"), "ol\xC3\xA1 fim"},
      {parte("text/plain; charset=us-ascii", "8bit",
             "a\xFF"
             "b"),
       "ab"},
      {parte("text/plain", "8bit",
             "a\xFF\xC3"
             "b"),
       "a\uFFFD\uFFFD"
       "b"},
      {parte("text/plain; charset=x-desconhecido", "8bit", "a\xE9"), "a\uFFFD"},
      {parte("text/plain; charset=iso-8859-1", "8bit", string("a\0b", 3)), "a"},
      {parte("text/html; charset=tis-620", "uuencode", "begin 644 x\r\n$H:)A\"@``\r\n`\r\nend\r\n"),
       "\u0E01\u0E02a\n"},
      {parte("text/plain; charset=utf-8", "base64", "w6k="), "\xC3\xA9"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mensagem);
    const auto leituras = mime::textos_das_partes(c.mensagem);
    // Each message has a single part, so exactly one pair of readings is expected, and the fatal
    // check protects the index that follows.
    ASSERT_EQ(leituras.size(), 1u);
    EXPECT_EQ(leituras[0].lida, leituras[0].pelo_gmime);
    const auto m = mime::ler_mensagem(c.mensagem);
    ASSERT_TRUE(m);
    // The agreement above would also hold if both readings were wrong in the same way, so the text
    // is also compared with a fixed expectation. The helper is used because one of the cases is an
    // HTML part, whose text has to be made from its HTML first.
    EXPECT_EQ(texto_oferecido(*m), c.texto);
  }
}

// Only a conversion makes a body's text longer than its file: the text then ends at the limit, at
// a character's start.
TEST(LerMensagem, ConversaoNaoPassaDoLimite) {
  // In this character set a letter is one byte, and it takes three in UTF-8. If the limit were
  // 100, the input would be 33 + 10 = 43 letters, or 129 bytes once converted, and 33 * 3 = 99
  // bytes would be kept. The file itself stays below the limit, so only the conversion can pass
  // it.
  const string tailandes(mime::max_bytes_do_corpo / 3 + 10, '\xA1');
  const auto m = mime::ler_mensagem(
      "From: a@b.com\r\nContent-Type: text/plain; charset=tis-620\r\n\r\n" + tailandes);
  ASSERT_TRUE(m && m->texto);
  // Dividing by three and multiplying back rounds the limit down to whole letters. A cut at the
  // exact limit could leave a partial character at the end, which the next check rules out as
  // well.
  EXPECT_EQ(m->texto->size(), mime::max_bytes_do_corpo / 3 * 3);
  EXPECT_TRUE(m->texto->ends_with("\u0E01"));
}

TEST(LerMensagem, CorposEAnexos) {
  // One message holds an alternative pair, a file named by its type alone, a text part declared as
  // an attachment and a picture without a name. The parts use different character sets and
  // transfer encodings, so each must be decoded by its own header.
  const auto m = mime::ler_mensagem(
      "From: a@b.com\r\n"
      "MIME-Version: 1.0\r\n"
      "Content-Type: multipart/mixed; boundary=\"F\"\r\n"
      "\r\n"
      "--F\r\n"
      "Content-Type: multipart/alternative; boundary=\"A\"\r\n"
      "\r\n"
      "--A\r\n"
      "Content-Type: text/plain; charset=iso-8859-1\r\n"
      "Content-Transfer-Encoding: quoted-printable\r\n"
      "\r\n"
      "Ol=E1 <a>\r\n"
      "--A\r\n"
      "Content-Type: text/html; charset=utf-8\r\n"
      "\r\n"
      "<a href=\"http://x.com\">x</a>\r\n"
      "--A--\r\n"
      "--F\r\n"
      "Content-Type: application/octet-stream; name=\"pelo-tipo.exe\"\r\n"
      "\r\n"
      "MZ\r\n"
      "--F\r\n"
      "Content-Type: text/plain; name=ignorado.txt\r\n"
      "Content-Disposition: attachment; filename=\"=?UTF-8?Q?nota=C3=A7.pdf?=\"\r\n"
      "\r\n"
      "texto anexado\r\n"
      "--F\r\n"
      "Content-Type: image/png\r\n"
      "\r\n"
      "png\r\n"
      "--F--\r\n");
  ASSERT_TRUE(m);
  // The line break before a boundary line belongs to the boundary, so the text has none at its
  // end. A body that is the whole message keeps its last line break, as the test of the root
  // fields shows.
  EXPECT_EQ(m->texto, "Ol\xC3\xA1 <a>");
  EXPECT_EQ(m->html, "<a href=\"http://x.com\">x</a>");
  // Order follows the message. The disposition's file name beats the name in the type, so
  // "ignorado.txt" does not appear, and its encoded word is decoded. The nameless picture still
  // takes a place as nullopt, so the list tells how many attachments there are and not just how
  // many have names.
  const std::vector<optional<string>> anexos{"pelo-tipo.exe", "nota\xC3\xA7.pdf", nullopt};
  EXPECT_EQ(m->anexos, anexos);
}

// A part with a name beside the body is an attachment whatever its type and disposition; a part
// that is the whole message is the body; a named forwarded message is listed besides the
// attachments it carries.
TEST(LerMensagem, ParteComNomeEAnexo) {
  const string de = "From: a@b.com\r\nContent-Type: multipart/mixed; boundary=F\r\n\r\n";
  const string texto = "--F\r\nContent-Type: text/plain\r\n\r\ncorpo\r\n";
  // The expected HTML equals the text wherever the HTML part became an attachment, because the
  // helper then writes the text body as HTML. For forwarded messages the entries add up: a named
  // one is listed itself, followed by the parts it carries, and an unnamed one adds just its
  // parts. That is why a forwarded file name with a plain inner body gives the name and then
  // nullopt.
  struct Caso {
    const char* nome;
    string mensagem;
    string texto, html;
    std::vector<optional<string>> anexos;
  } casos[] = {
      {"html com nome no tipo, sem disposicao",
       de + texto +
           "--F\r\nContent-Type: text/html; name=\"Fatura.html\"\r\n\r\n<p>x</p>\r\n--F--\r\n",
       "corpo",
       "corpo",
       {"Fatura.html"}},
      {"html com nome, disposicao inline",
       de + texto +
           "--F\r\nContent-Type: text/html; name=\"Fatura.html\"\r\nContent-Disposition: "
           "inline\r\n\r\n<p>x</p>\r\n--F--\r\n",
       "corpo",
       "corpo",
       {"Fatura.html"}},
      {"filename da disposicao antes do name do tipo",
       de + texto +
           "--F\r\nContent-Type: text/html; name=tipo.html\r\nContent-Disposition: inline; "
           "filename=disp.htm\r\n\r\n<p>x</p>\r\n--F--\r\n",
       "corpo",
       "corpo",
       {"disp.htm"}},
      {"texto com nome antes do corpo",
       de + "--F\r\nContent-Type: text/plain; name=nota.txt\r\n\r\nnota\r\n" + texto + "--F--\r\n",
       "corpo",
       "corpo",
       {"nota.txt"}},
      {"html sem nome ainda e o corpo",
       de + texto + "--F\r\nContent-Type: text/html\r\n\r\n<p>x</p>\r\n--F--\r\n",
       "corpo",
       "<p>x</p>",
       {}},
      {"parte unica com nome e a mensagem",
       "From: a@b.com\r\nContent-Type: text/plain; name=carta.txt\r\n\r\ncorpo",
       "corpo",
       "corpo",
       {}},
      {"mensagem encaminhada com nome",
       de + texto +
           "--F\r\nContent-Type: message/rfc822; name=\"Aviso.eml\"\r\n\r\n"
           "From: b@c.com\r\nContent-Type: application/zip; name=dentro.zip\r\n\r\nPK\r\n--F--\r\n",
       "corpo",
       "corpo",
       {"Aviso.eml", "dentro.zip"}},
      {"mensagem encaminhada com filename",
       de + texto +
           "--F\r\nContent-Type: message/rfc822\r\nContent-Disposition: attachment; "
           "filename=Fwd.eml\r\n\r\nFrom: b@c.com\r\n\r\noi\r\n--F--\r\n",
       "corpo",
       "corpo",
       {"Fwd.eml", nullopt}},
      {"mensagem encaminhada sem nome",
       de + texto +
           "--F\r\nContent-Type: message/rfc822\r\n\r\nFrom: b@c.com\r\n\r\noi\r\n--F--\r\n",
       "corpo",
       "corpo",
       {nullopt}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto m = mime::ler_mensagem(c.mensagem);
    ASSERT_TRUE(m);
    // Trimming removes the blanks that tags leave and line breaks at the ends, so that the cases
    // compare the choice of the body and not its spacing.
    EXPECT_EQ(aparar(texto_oferecido(*m)), c.texto);
    EXPECT_EQ(aparar(html_oferecido(*m)), c.html);
    EXPECT_EQ(m->anexos, c.anexos);
  }
}

// The body is chosen first: a named part that the message offers as its body is read as the body,
// and only the named parts besides it are attachments.
TEST(LerMensagem, CorpoComNome) {
  const string misto = "From: a@b.com\r\nContent-Type: multipart/mixed; boundary=F\r\n\r\n";
  const string alternativo =
      "From: a@b.com\r\nContent-Type: multipart/alternative; boundary=A\r\n\r\n";
  const string texto_com_nome = "Content-Type: text/plain; name=\"corpo.txt\"\r\n";
  const string html_com_nome = "Content-Type: text/html; name=\"corpo.html\"\r\n";
  // A name matters only after the body is chosen. Within the alternative that gives the body,
  // named parts are still the body; a lone named part is too. An unnamed HTML part is preferred to
  // a named text before it, which then becomes an attachment. A named HTML in some other
  // alternative, a part declared as an attachment, and the parts of a forwarded message do not
  // become the body.
  struct Caso {
    const char* nome;
    string mensagem;
    string texto, html;
    std::vector<optional<string>> anexos;
  } casos[] = {
      {"parte unica com nome, inline",
       misto + "--F\r\n" + texto_com_nome +
           "Content-Disposition: inline\r\n\r\nUrgente: informe o codigo\r\n--F--\r\n",
       "Urgente: informe o codigo",
       "Urgente: informe o codigo",
       {}},
      {"alternativas com nome",
       alternativo + "--A\r\n" + texto_com_nome + "\r\ntexto\r\n--A\r\n" + html_com_nome +
           "\r\n<p>html</p>\r\n--A--\r\n",
       "texto",
       "<p>html</p>",
       {}},
      {"html com nome como alternativa do texto",
       alternativo + "--A\r\nContent-Type: text/plain\r\n\r\ntexto\r\n--A\r\n" + html_com_nome +
           "\r\n<p>html</p>\r\n--A--\r\n",
       "texto",
       "<p>html</p>",
       {}},
      {"texto com nome como alternativa do html",
       alternativo + "--A\r\n" + texto_com_nome +
           "\r\ntexto\r\n--A\r\nContent-Type: text/html\r\n\r\n<p>html</p>\r\n--A--\r\n",
       "texto",
       "<p>html</p>",
       {}},
      {"html com nome dentro de related na alternativa",
       alternativo + "--A\r\n" + texto_com_nome +
           "\r\ntexto\r\n--A\r\nContent-Type: multipart/related; boundary=R\r\n\r\n--R\r\n" +
           html_com_nome +
           "\r\n<p>html</p>\r\n--R\r\nContent-Type: image/png; name=logo.png\r\n\r\npng\r\n"
           "--R--\r\n--A--\r\n",
       "texto",
       "<p>html</p>",
       {"logo.png"}},
      {"alternativas com nome e uma fatura depois",
       misto + "--F\r\nContent-Type: multipart/alternative; boundary=A\r\n\r\n--A\r\n" +
           texto_com_nome + "\r\ntexto\r\n--A\r\n" + html_com_nome +
           "\r\n<p>html</p>\r\n--A--\r\n--F\r\nContent-Type: text/html; "
           "name=\"Fatura.html\"\r\n\r\n<p>fatura</p>\r\n--F--\r\n",
       "texto",
       "<p>html</p>",
       {"Fatura.html"}},
      {"html unico com nome",
       misto + "--F\r\n" + html_com_nome + "\r\n<p>html</p>\r\n--F--\r\n",
       "html",
       "<p>html</p>",
       {}},
      {"texto com nome antes de um html sem nome",
       misto + "--F\r\n" + texto_com_nome +
           "\r\nnota\r\n--F\r\nContent-Type: text/html\r\n\r\n<p>html</p>\r\n--F--\r\n",
       "html",
       "<p>html</p>",
       {"corpo.txt"}},
      {"html com nome numa alternativa que nao e a do corpo",
       misto +
           "--F\r\nContent-Type: text/plain\r\n\r\ntexto\r\n--F\r\n"
           "Content-Type: multipart/alternative; boundary=A\r\n\r\n--A\r\n" +
           html_com_nome + "\r\n<p>html</p>\r\n--A--\r\n--F--\r\n",
       "texto",
       "texto",
       {"corpo.html"}},
      {"anexo declarado nunca e o corpo",
       misto + "--F\r\n" + texto_com_nome +
           "Content-Disposition: attachment\r\n\r\nnota\r\n--F--\r\n",
       "",
       "",
       {"corpo.txt"}},
      {"mensagem encaminhada nunca da o corpo",
       misto + "--F\r\nContent-Type: message/rfc822\r\n\r\nFrom: b@c.com\r\n" + texto_com_nome +
           "\r\nencaminhado\r\n--F--\r\n",
       "",
       "",
       {"corpo.txt"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto m = mime::ler_mensagem(c.mensagem);
    ASSERT_TRUE(m);
    EXPECT_EQ(aparar(texto_oferecido(*m)), c.texto);
    EXPECT_EQ(aparar(html_oferecido(*m)), c.html);
    EXPECT_EQ(m->anexos, c.anexos);
  }
}

// A body the message does not have is not made from the other one: a plain text of 50 MiB written
// as HTML could take six times the room.
TEST(LerMensagem, SoHtmlESoTexto) {
  // Each half checks that the missing body stays absent in what the reader returns. The HTML is
  // kept raw, with its reference and tags, since decoding belongs to whoever needs the text.
  const auto so_html =
      mime::ler_mensagem("From: a@b.com\r\nContent-Type: text/html\r\n\r\n<p>Ola &amp; tchau</p>");
  ASSERT_TRUE(so_html);
  EXPECT_EQ(so_html->texto, nullopt);
  EXPECT_EQ(so_html->html, "<p>Ola &amp; tchau</p>");
  EXPECT_EQ(texto_oferecido(*so_html), " Ola & tchau ");
  const auto so_texto = mime::ler_mensagem("From: a@b.com\r\n\r\n<a href=x>1 & 2</a>");
  ASSERT_TRUE(so_texto);
  EXPECT_EQ(so_texto->texto, "<a href=x>1 & 2</a>");
  EXPECT_EQ(so_texto->html, nullopt);
  EXPECT_EQ(html_oferecido(*so_texto), "&lt;a href=x&gt;1 &amp; 2&lt;/a&gt;");
  // After escaping, the typed tag holds no "<" any more, so searching the HTML form of a
  // plain-text body finds no anchor.
  EXPECT_TRUE(achar_ancoras(html_oferecido(*so_texto)).empty());
}

string aninhar(int niveis, const string& interna) {
  string m = interna;
  for (int i = 0; i < niveis; ++i) {
    // Each turn wraps the message so far in a new outer one: a multipart whose single part is the
    // earlier message. The boundary carries the level's number so that the lines of one level
    // cannot close another. The outermost message has the highest number, so four levels give a
    // root sent by "n3".
    m = "From: n" + std::to_string(i) +
        "@x.com\r\nMIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"B" +
        std::to_string(i) + "\"\r\n\r\n--B" + std::to_string(i) +
        "\r\nContent-Type: message/rfc822\r\n\r\n" + m + "\r\n--B" + std::to_string(i) + "--\r\n";
  }
  return m;
}

TEST(LerMensagem, MensagensAninhadasAteTresNiveis) {
  const string folha =
      "From: f@x.com\r\nContent-Type: application/zip; name=fundo.zip\r\n\r\nPK\r\n";
  // The same leaf is read at depths three and four. At three its attachment is found; at four it
  // is left out, yet the message is not refused and its own sender is still read. Depth limits
  // what is listed, not whether the message can be checked.
  const auto tres = mime::ler_mensagem(aninhar(3, folha));
  ASSERT_TRUE(tres);
  EXPECT_EQ(tres->anexos, std::vector<optional<string>>{"fundo.zip"});
  const auto quatro = mime::ler_mensagem(aninhar(4, folha));
  ASSERT_TRUE(quatro);
  EXPECT_TRUE(quatro->anexos.empty());
  ASSERT_TRUE(quatro->de);
  EXPECT_EQ(std::get<mime::Endereco>(quatro->de->front()).endereco, "n3@x.com");
}

TEST(LerMensagem, SemRemetenteOuSemMensagem) {
  // Three outcomes are kept apart. Input with no header gives no message at all, a header without
  // From gives a message whose sender list is absent, and a From with a name but no address gives
  // a list that is present and empty. Callers must test for both of the last two before they take
  // the first sender.
  EXPECT_FALSE(mime::ler_mensagem(""));
  EXPECT_FALSE(mime::ler_mensagem("nada aqui"));
  const auto sem_de = mime::ler_mensagem("Subject: x\r\n\r\ncorpo");
  ASSERT_TRUE(sem_de);
  EXPECT_FALSE(sem_de->de);
  const auto so_nome = mime::ler_mensagem("From: Ana Silva\r\n\r\nx");
  ASSERT_TRUE(so_nome && so_nome->de);
  EXPECT_TRUE(so_nome->de->empty());
}

TEST(LerMensagem, LinhaFromDeCaixaPostal) {
  // The first line has "From" with no colon, as mailbox files put before each message. It must be
  // skipped and not read as a sender or as the end of the header. The message also uses bare LF
  // line endings.
  const auto m = mime::ler_mensagem("From a@b.c Mon Jan  1 00:00:00 2024\nFrom: q@w.com\n\nx");
  ASSERT_TRUE(m && m->de && m->de->size() == 1);
  EXPECT_EQ(std::get<mime::Endereco>(m->de->front()).endereco, "q@w.com");
}

// ---- The whole check ----------------------------------------------------------------------------

Analise conferir(std::string_view mensagem) {
  auto a = conferir_email(mensagem);
  EXPECT_TRUE(a) << mensagem;
  // When the check refuses the message, the failure is recorded with the text of the message and
  // an empty result is returned. The test then goes on with failed expectations instead of reading
  // an empty optional.
  return a ? std::move(*a) : Analise{};
}

const Sinal* achar_sinal(const Analise& a, std::string_view codigo) {
  // The returned pointer refers to an element of the given result, so it is good only as long as
  // that object lives and its list is not changed. Callers that read through it keep the result in
  // a local variable first; a temporary may be passed just to compare the pointer with null.
  for (const auto& s : a.sinais) {
    if (s.codigo == codigo) return &s;
  }
  return nullptr;
}

std::vector<string> valores(const Analise& a, std::string_view rotulo_id) {
  std::vector<string> saida;
  for (const auto& d : a.dados) {
    // Rows store the translated label and not its identifier, so the identifier is translated in
    // the current language before comparing. Returning every match, in order, lets a test see
    // repeated rows as well as missing ones.
    if (d.rotulo == traduzir_atual(rotulo_id)) saida.push_back(d.valor);
  }
  return saida;
}

std::vector<string> rotulos(const Analise& a) {
  // Gives the labels alone, in the order of the rows, for the test that fixes that order.
  std::vector<string> saida;
  for (const auto& d : a.dados) saida.push_back(d.rotulo);
  return saida;
}

TEST(ConferirEmail, SemMensagemOuSemRemetente) {
  // A check needs a sender address. An empty group and a bare name both have a From field yet
  // provide no address, so they are refused like input that has no From at all.
  for (std::string_view m :
       {std::string_view(""), std::string_view("nada aqui"),
        std::string_view("Subject: x\r\n\r\ny"), std::string_view("From: Grupo vazio:;\r\n\r\ny"),
        std::string_view("From: Ana Silva\r\n\r\ny")}) {
    SCOPED_TRACE(m);
    EXPECT_FALSE(conferir_email(m));
  }
}

TEST(ConferirEmail, RemetenteDoUltimoFromEDeGrupos) {
  // The last From field decides, and within it the first real address: the empty group is passed
  // over and the first member of the next group is taken. The row shows the address in lower case,
  // unlike the reader's list, which keeps it as written.
  struct Caso {
    std::string_view mensagem;
    std::string_view endereco;
  } casos[] = {
      {"From: a@primeiro.com\r\nFrom: B@Segundo.COM\r\n\r\nx", "b@segundo.com"},
      {"From: Vazio:;, Equipe: c@grupo.com, d@grupo.com;\r\n\r\nx", "c@grupo.com"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mensagem);
    EXPECT_EQ(valores(conferir(c.mensagem), "dado-remetente"),
              std::vector<string>{string(c.endereco)});
  }
}

TEST(ConferirEmail, LinhasNaOrdem) {
  // The header fields are written in an order different from that of the expected rows, so the
  // test shows that the rows follow a fixed order of their own. The message has something for each
  // of the eight rows.
  const auto a = conferir(
      "From: Loja Exemplo <vendas@loja-exemplo.com.br>\r\n"
      "Reply-To: outro@outra-loja.net\r\n"
      "Subject: Seu pedido\r\n"
      "Authentication-Results: mx; spf=pass\r\n"
      "Date: Mon, 02 Jan 2023 23:30:00 -0300\r\n"
      "Content-Type: multipart/mixed; boundary=B\r\n"
      "\r\n--B\r\nContent-Type: text/plain\r\n\r\nVeja em https://loja-exemplo.com.br/p\r\n"
      "--B\r\nContent-Type: application/pdf; name=nota.pdf\r\n\r\nx\r\n--B--\r\n");
  const std::vector<string> esperado{
      traduzir_atual("dado-remetente"),   traduzir_atual("dado-nome-que-aparece"),
      traduzir_atual("dado-assunto"),     traduzir_atual("dado-respostas-vao-para"),
      traduzir_atual("dado-verificacao"), traduzir_atual("dado-links-levam-para"),
      traduzir_atual("dado-anexos"),      traduzir_atual("dado-enviado-em"),
  };
  EXPECT_EQ(rotulos(a), esperado);
  // A mechanism that the field does not mention is shown with a dash, so the row names all three
  // however few were reported.
  EXPECT_EQ(valores(a, "dado-verificacao"),
            std::vector<string>{"SPF pass \u00B7 DKIM \u2014 \u00B7 DMARC \u2014"});
  // 2023-01-02 is day 19359: the field's own calendar day, not the next one in UTC.
  EXPECT_EQ(valores(a, "dado-enviado-em"),
            std::vector<string>{formatar_data(idioma_atual(), 19359)});
  EXPECT_EQ(valores(a, "dado-respostas-vao-para"), std::vector<string>{"outro@outra-loja.net"});
  // The two addresses have different registrable domains, which is what raises this finding. Its
  // excerpt is the whole reply address, not just the domain.
  const Sinal* resposta = achar_sinal(a, "responder_para_outro");
  ASSERT_NE(resposta, nullptr);
  EXPECT_EQ(resposta->trecho, "outro@outra-loja.net");
  EXPECT_EQ(a.tipo, Tipo::email);
}

TEST(ConferirEmail, DiaEscritoNoCampo) {
  // The offsets are chosen so that a conversion to UTC would give another day: half past midnight
  // at +1400 is still 31 December in UTC, day 19722 instead of 19723. The day before 1970 must
  // come out as -1, so negative values are real days and cannot serve as a mark for "no date". A
  // day that the month does not have, or unreadable text, leaves the row out.
  struct Caso {
    std::string_view data;
    optional<std::int64_t> dia;
  } casos[] = {
      {"Mon, 02 Jan 2023 23:30:00 -0300", 19359},
      {"1 Jan 2024 00:30 +1400", 19723},
      {"Wed, 31 Dec 1969 23:59:59 -1200", -1},
      {"31 Feb 2023 10:00 +0000", nullopt},
      {"lixo", nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.data);
    const auto a = conferir("From: a@loja-exemplo.com.br\r\nDate: " + string(c.data) + "\r\n\r\nx");
    EXPECT_EQ(
        valores(a, "dado-enviado-em"),
        c.dia ? std::vector<string>{formatar_data(idioma_atual(), *c.dia)} : std::vector<string>{});
  }
}

TEST(ConferirEmail, ResponderPara) {
  // Domains are compared by their registrable part, so a subdomain of the sender's own site is no
  // finding. A reply address without a domain has nothing to compare and raises nothing, whereas a
  // sender without a domain does differ from a reply address that has one.
  struct Caso {
    const char* nome;
    std::string_view mensagem;
    bool sinal;
  } casos[] = {
      {"outro subdominio",
       "From: a@loja-exemplo.com.br\r\nReply-To: b@sac.loja-exemplo.com.br\r\n\r\nx", false},
      {"outro dominio", "From: a@loja-exemplo.com.br\r\nReply-To: b@loja-exemplo.net\r\n\r\nx",
       true},
      {"remetente sem arroba", "From: <semarroba>\r\nReply-To: b@loja-exemplo.net\r\n\r\nx", true},
      {"resposta sem dominio", "From: a@loja-exemplo.com.br\r\nReply-To: b@\r\n\r\nx", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto a = conferir_email(c.mensagem);
    if (!a) continue;  // the parser may refuse an address without "@"
    EXPECT_EQ(achar_sinal(*a, "responder_para_outro") != nullptr, c.sinal);
  }
}

TEST(ConferirEmail, EnderecoNoNome) {
  // An address in the display name matters when it differs from the real one, and letter case
  // alone is no difference. Brackets around it are shed, and when the name holds two addresses the
  // first is the one reported, in lower case.
  struct Caso {
    std::string_view de;
    optional<string> outro;
  } casos[] = {
      {"\"<ANA@Loja-Exemplo.com.br>\" <ana@loja-exemplo.com.br>", nullopt},
      {"\"suporte@banco-exemplo.com (Banco)\" <x@loja-exemplo.com.br>",
       "suporte@banco-exemplo.com"},
      {"\"<Suporte@Outro.com> e y@z.com\" <x@loja-exemplo.com.br>", "suporte@outro.com"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.de);
    const auto a = conferir("From: " + string(c.de) + "\r\n\r\nx");
    const Sinal* s = achar_sinal(a, "endereco_falso_no_nome");
    if (c.outro) {
      ASSERT_NE(s, nullptr);
      // The expected finding is built without an excerpt, so the comparison also checks that this
      // finding has none: both addresses are already in its arguments.
      EXPECT_EQ(*s, teste::sinal_esperado(
                        "endereco_falso_no_nome", Gravidade::grave, "endereco_falso_no_nome",
                        {{"outro", *c.outro}, {"endereco", string("x@loja-exemplo.com.br")}}));
    } else {
      EXPECT_EQ(s, nullptr);
    }
  }
}

TEST(ConferirEmail, MarcaNoNome) {
  // The name and the domain must belong together. A bank's name is accepted from the bank's own
  // domain and flagged from a government one, although that same government domain is accepted for
  // the tax office's name.
  struct Caso {
    std::string_view de;
    bool sinal;
  } casos[] = {
      {"Bradesco <aviso@bradesco.com.br>", false},
      {"Bradesco <aviso@promo-exemplo.com>", true},
      {"Bradesco <aviso@fazenda.gov.br>", true},
      {"Receita Federal <aviso@fazenda.gov.br>", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.de);
    const auto a = conferir("From: " + string(c.de) + "\r\n\r\nx");
    const Sinal* s = achar_sinal(a, "nome_de_marca_remetente_alheio");
    EXPECT_EQ(s != nullptr, c.sinal);
    if (s != nullptr) {
      const string de(c.de);
      const auto abre = de.find(" <");
      // The excerpt joins the display name and the address in angle brackets, which for these
      // inputs is the From value as written.
      EXPECT_EQ(s->trecho, de.substr(0, abre) + " <" + de.substr(abre + 2));
    }
  }
}

TEST(ConferirEmail, Autenticacao) {
  // A missing field is a finding, while a field that reports no mechanism gives none. A DMARC
  // failure outranks a failed SPF, and "softfail" and "permerror" count as DMARC failures too. The
  // blank in "spf= fail" leaves the word empty, so it is no failure. In the folded case
  // "arc-xdmarc" does not match, because a letter stands before "dmarc", and the real word on the
  // next line is used.
  struct Caso {
    const char* nome;
    std::string_view campos;
    optional<string> codigo;
  } casos[] = {
      {"sem campo", "", "sem_verificacao"},
      {"nenhum mecanismo", "Authentication-Results: mx.exemplo\r\n", nullopt},
      {"dmarc e spf falham", "Authentication-Results: mx; spf=fail; dmarc=fail\r\n",
       "dmarc_falhou"},
      {"dmarc softfail", "Authentication-Results: mx; dmarc=softfail\r\n", "dmarc_falhou"},
      {"dmarc permerror", "Authentication-Results: mx; dmarc=permerror\r\n", "dmarc_falhou"},
      {"spf softfail, dmarc none", "Authentication-Results: mx; spf=softfail; dmarc=none\r\n",
       "spf_dkim_falhou"},
      {"dkim fail", "Authentication-Results: mx; dkim=fail\r\n", "spf_dkim_falhou"},
      {"spf vazio", "Authentication-Results: mx; spf= fail\r\n", nullopt},
      {"dmarc pass fora de marca", "Authentication-Results: mx; dmarc=pass\r\n", nullopt},
      {"dobrado e palavra mais longa",
       "Authentication-Results: mx;\r\n\tarc-xdmarc=pass;\r\n  dmarc=fail\r\n", "dmarc_falhou"},
      {"so o primeiro campo conta",
       "Authentication-Results: mx; dmarc=pass\r\nAuthentication-Results: mx; dmarc=fail\r\n",
       nullopt},
  };
  // All four outcomes are looked for in each case, so a second finding next to the expected one
  // fails the test too, as does a missing one.
  const std::string_view codigos[] = {"sem_verificacao", "dmarc_falhou", "spf_dkim_falhou",
                                      "remetente_aprovado"};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto a = conferir("From: a@loja-exemplo.com.br\r\n" + string(c.campos) + "\r\nx");
    std::vector<string> achados;
    for (const auto codigo : codigos) {
      if (achar_sinal(a, codigo) != nullptr) achados.emplace_back(codigo);
    }
    EXPECT_EQ(achados, c.codigo ? std::vector<string>{*c.codigo} : std::vector<string>{});
  }
}

TEST(ConferirEmail, AutenticacaoDobradaNoTrechoENaLinha) {
  // The field is folded over three lines, and the excerpt must show it on one, joined with single
  // blanks. The row is built from the same unfolded value, so the DMARC word on the last line is
  // found.
  const auto a = conferir(
      "From: a@loja-exemplo.com.br\r\n"
      "Authentication-Results: mx.exemplo;\r\n"
      "\tspf=pass;\r\n"
      "\tdmarc=fail\r\n\r\nx");
  const Sinal* s = achar_sinal(a, "dmarc_falhou");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->trecho, "mx.exemplo; spf=pass; dmarc=fail");
  EXPECT_EQ(valores(a, "dado-verificacao"),
            std::vector<string>{"SPF pass \u00B7 DKIM \u2014 \u00B7 DMARC fail"});
}

TEST(ConferirEmail, RemetenteAprovado) {
  // Approval needs both a brand's own domain and a DMARC pass. The same pass from a domain of no
  // known brand gives no such finding, as the table of authentication cases shows. The severity is
  // the good one, so this finding speaks for the message.
  const auto a = conferir(
      "From: Bradesco <aviso@bradesco.com.br>\r\nAuthentication-Results: mx; "
      "dmarc=pass\r\n\r\nx");
  const Sinal* s = achar_sinal(a, "remetente_aprovado");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->gravidade, Gravidade::bom);
}

// A dmarc pass from a free mailbox proves only that someone's mailbox sent the message, even when
// the mailbox service's domain is a brand's own.
TEST(ConferirEmail, RemetenteAprovadoNuncaDeCaixaGratuita) {
  // The last cases carry passes for all three mechanisms, so nothing but the kind of domain can
  // hold the approval back. Capitals in the domain must not get round that rule.
  struct Caso {
    std::string_view de;
    bool aprovado;
  } casos[] = {
      {"Bradesco <aviso@bradesco.com.br>", true},
      {"Google <no-reply@google.com>", true},
      {"Bradesco <atendimento.bradesco@gmail.com>", false},
      {"Suporte <suporte@gmail.com>", false},
      {"Suporte <SUPORTE@GMAIL.COM>", false},
      {"Caixa <caixa@hotmail.com>", false},
      {"Conta <conta@outlook.com>", false},
      {"Conta <conta@live.com>", false},
      {"Apple <id@icloud.com>", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.de);
    const auto a = conferir("From: " + string(c.de) +
                            "\r\nAuthentication-Results: mx; spf=pass; dkim=pass; "
                            "dmarc=pass\r\n\r\nx");
    EXPECT_EQ(achar_sinal(a, "remetente_aprovado") != nullptr, c.aprovado);
    // The row still shows the three passes for a free mailbox. Withholding the approval does not
    // hide what the receiving server reported.
    EXPECT_EQ(valores(a, "dado-verificacao"),
              std::vector<string>{"SPF pass \u00B7 DKIM pass \u00B7 DMARC pass"});
  }
}

TEST(ConferirEmail, AssuntoCortadoNaLinhaInteiroNaEntrada) {
  // The lengths are above both limits, 130 against 120 for the subject and 1600 against 1500 for
  // the body, so each cut must really happen.
  const string assunto(130, 'a');
  const string corpo(1600, 'b');
  const auto a = conferir("From: Ana <ana@loja-exemplo.com.br>\r\nSubject: " + assunto +
                          "\r\n\r\n  " + corpo + "  ");
  EXPECT_EQ(valores(a, "dado-assunto"), std::vector<string>{cortar(assunto, 120)});
  // The checked text keeps the whole subject, while the row shows it cut. The body is trimmed
  // before it is cut; otherwise the two blanks in front would take the place of two of its
  // letters. An empty line separates the heading from the body.
  EXPECT_EQ(a.entrada, traduzir_atual("email-de") + ": Ana <ana@loja-exemplo.com.br>\n" +
                           traduzir_atual("dado-assunto") + ": " + assunto + "\n\n" +
                           cortar(corpo, 1500));
}

TEST(ConferirEmail, SoHtmlETextoEmBranco) {
  // With HTML alone, the body in the checked text is made from it and trimmed: the outer blanks
  // left by tags go, and the two inside remain. A text part of nothing but blanks gives way to the
  // HTML in the same way, although the message does have a text part.
  const auto so_html = conferir(
      "From: a@loja-exemplo.com.br\r\nContent-Type: text/html\r\n\r\n<p>Ola <b>mundo</b></p>");
  EXPECT_TRUE(so_html.entrada.ends_with("\n\nOla  mundo"));
  const auto texto_em_branco = conferir(
      "From: a@loja-exemplo.com.br\r\nContent-Type: multipart/alternative; boundary=B\r\n\r\n"
      "--B\r\nContent-Type: text/plain\r\n\r\n   \r\n"
      "--B\r\nContent-Type: text/html\r\n\r\n<i>do html</i>\r\n--B--\r\n");
  EXPECT_TRUE(texto_em_branco.entrada.ends_with("\n\ndo html"));
}

// What a body's HTML writes as references is read as the letters they stand for, by the tactics
// and in the checked text, as the same words in a plain-text body are; a plain-text body is text,
// and "&eacute;" in it stays as written.
TEST(ConferirEmail, ReferenciasDoHtmlLidas) {
  // The same sentence is given as HTML with references and as plain text with real letters, and
  // both must raise the same tactic. The plain-text bodies with literal references must raise
  // none, since a decoder applied to them would change what the reader sees.
  struct Caso {
    std::string_view tipo, corpo;
    std::string_view texto;   // the end of `entrada`
    std::string_view tatica;  // a finding the body gives, or empty for none
  } casos[] = {
      {"text/html", "<p>Informe o c&oacute;digo de verifica&ccedil;&atilde;o</p>",
       "Informe o c\u00f3digo de verifica\u00e7\u00e3o", "pede_codigo"},
      {"text/plain", "Informe o c\u00f3digo de verifica\u00e7\u00e3o",
       "Informe o c\u00f3digo de verifica\u00e7\u00e3o", "pede_codigo"},
      {"text/html", "<p>Sua conta ser&#225; bloqueada</p>", "Sua conta ser\u00e1 bloqueada",
       "urgencia"},
      {"text/html", "<p>Sua conta ser&#xE1; bloqueada</p>", "Sua conta ser\u00e1 bloqueada",
       "urgencia"},
      {"text/plain", "Sua conta ser&aacute; bloqueada", "Sua conta ser&aacute; bloqueada", ""},
      {"text/plain", "Informe o c&oacute;digo de verifica&ccedil;&atilde;o",
       "Informe o c&oacute;digo de verifica&ccedil;&atilde;o", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.corpo);
    const auto a = conferir("From: a@loja-exemplo.com.br\r\nContent-Type: " + string(c.tipo) +
                            "; charset=utf-8\r\n\r\n" + string(c.corpo) + "\r\n");
    EXPECT_TRUE(a.entrada.ends_with("\n\n" + string(c.texto))) << a.entrada;
    // Both tactics are looked for in each body, so a case fails if the other one appears as well.
    // An empty expectation equals neither name and therefore demands that both be absent.
    for (std::string_view tatica : {"pede_codigo", "urgencia"}) {
      EXPECT_EQ(achar_sinal(a, tatica) != nullptr, tatica == c.tatica) << tatica;
    }
  }
}

TEST(ConferirEmail, LinkDisfarcado) {
  // The message is HTML alone, so the anchor is the entire body and a finding can come from no
  // other link.
  const auto com_ancora = [](std::string_view ancora) {
    return conferir("From: a@loja-exemplo.com.br\r\nContent-Type: text/html\r\n\r\n" +
                    string(ancora));
  };
  const auto disfarcado =
      com_ancora("<a href=\"http://login.golpe-exemplo.xyz/itau\">https://www.itau.com.br/</a>");
  const Sinal* s = achar_sinal(disfarcado, "link_disfarcado");
  ASSERT_NE(s, nullptr);
  // The arguments name the registrable domains of both sides, without "www" or "login", while the
  // excerpt is the address as shown, without its final slash.
  EXPECT_EQ(*s,
            com_trecho(teste::sinal_esperado("link_disfarcado", Gravidade::grave, "link_disfarcado",
                                             {{"mostrado", string("itau.com.br")},
                                              {"destino", string("golpe-exemplo.xyz")}}),
                       std::string_view("https://www.itau.com.br")));

  // Written with references, the shown text is what the reader sees.
  const auto escrito = com_ancora(
      "<a "
      "href=\"http://login.golpe-exemplo.xyz/itau\">https&colon;&sol;&sol;www&period;itau&period;"
      "com&period;br&#47;</a>");
  s = achar_sinal(escrito, "link_disfarcado");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->trecho, "https://www.itau.com.br");

  // The shown address leads nowhere else in these cases. A deeper path on the same site is honest,
  // and a fragment, a mail address or a script names no host that could be held against the shown
  // one.
  for (std::string_view honesta :
       {"<a href=\"https://loja-exemplo.com.br/a/b\">www.loja-exemplo.com.br/</a>",
        "<a href=\"javascript:alert(1)\">https://www.itau.com.br</a>",
        "<a href=\"HTTP://golpe-exemplo.xyz\">https://www.itau.com.br</a>",
        "<a href=\"#\">https://www.itau.com.br</a>",
        "<a href=\"mailto:x@golpe-exemplo.xyz\">https://www.itau.com.br</a>"}) {
    SCOPED_TRACE(honesta);
    // The result is a temporary, so the pointer may be compared within this statement but not
    // kept.
    EXPECT_EQ(achar_sinal(com_ancora(honesta), "link_disfarcado"), nullptr);
  }
  EXPECT_NE(achar_sinal(com_ancora("<a href=\"javascript:alert(1)\">x</a>"), "esquema_perigoso"),
            nullptr)
      << "a javascript: target is still checked";
}

// A bank's own link shown with a mark glued after the host is its own link: the shown text is cut
// as a message's words are before it is held against the target.
TEST(ConferirEmail, TextoMostradoCortadoNaPontuacao) {
  // The sender is the bank's own domain with all three mechanisms passing, so the message has
  // nothing else to raise its risk. Any change in the risk must come from how the shown text is
  // cut.
  const auto do_banco = [](std::string_view alvo, std::string_view mostrado) {
    return conferir(
        "From: Ita\u00fa <comunicado@itau.com.br>\r\nAuthentication-Results: mx; spf=pass; "
        "dkim=pass; dmarc=pass\r\nContent-Type: text/html; charset=utf-8\r\n\r\n<p>Acesse "
        "<a href=\"" +
        string(alvo) + "\">" + string(mostrado) + "</a> e confira.</p>\r\n");
  };
  for (std::string_view mostrado :
       {"www.itau.com.br&raquo;", "www.itau.com.br&rsaquo;", "www.itau.com.br&rdquo;",
        "www.itau.com.br&mdash;", "www.itau.com.br&ndash;", "www.itau.com.br&middot;",
        "www.itau.com.br&bull;", "www.itau.com.br&hellip;", "&laquo;www.itau.com.br&raquo;",
        "\u300cwww.itau.com.br\u300d", "www.itau.com.br\u3002"}) {
    SCOPED_TRACE(mostrado);
    const auto a = do_banco("https://www.itau.com.br", mostrado);
    // A mark left on the host would do harm in two ways: the shown host would differ from the
    // target, and the mark itself could be taken for a letter of another alphabet. Both findings
    // are ruled out, and then the risk as a whole.
    EXPECT_EQ(achar_sinal(a, "link_disfarcado"), nullptr);
    EXPECT_EQ(achar_sinal(a, "letras_de_outro_alfabeto"), nullptr);
    EXPECT_EQ(a.risco, Risco::sem_sinais);
  }
  // Cut, a shown text that leads elsewhere is still a disguise.
  for (std::string_view mostrado :
       {"www.itau.com.br&raquo;", "www.itau.com.br&middot;", "&bdquo;www.itau.com.br&ldquo;"}) {
    SCOPED_TRACE(mostrado);
    // The target now belongs to another domain. Cutting the marks must not make the check give up:
    // the excerpt is the clean address, without the quotes or dots around it.
    const auto a = do_banco("http://login.golpe-exemplo.xyz/itau", mostrado);
    const Sinal* s = achar_sinal(a, "link_disfarcado");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(
        *s, com_trecho(teste::sinal_esperado("link_disfarcado", Gravidade::grave, "link_disfarcado",
                                             {{"mostrado", string("itau.com.br")},
                                              {"destino", string("golpe-exemplo.xyz")}}),
                       std::string_view("www.itau.com.br")));
  }
}

// A shop's own link that ends a sentence of its mail sheds the marks a word of running text sheds
// before it is held against the target; a shown host that leads elsewhere is still a disguise.
TEST(ConferirEmail, TextoMostradoQueFechaUmaFrase) {
  // Like the bank's helper, this gives an approved sender and a single link, so that in the honest
  // cases the risk can be expected to show no sign at all.
  const auto da_loja = [](std::string_view alvo, std::string_view mostrado) {
    return conferir(
        "From: KaBuM! <ofertas@kabum.com.br>\r\nAuthentication-Results: mx; spf=pass; "
        "dkim=pass; dmarc=pass\r\nContent-Type: text/html; charset=utf-8\r\n\r\n<p>Ofertas em "
        "<a href=\"" +
        string(alvo) + "\">" + string(mostrado) + "</a> Aproveite.</p>\r\n");
  };
  // An empty excerpt marks an honest link, and the last two members are then left at their
  // defaults. The marks include ASCII ones, repeated ones, a numeric reference, inverted Spanish
  // ones and full-width ones, on either side. In the last case just the final dot is shed, and the
  // path before it stays in the excerpt.
  struct Caso {
    std::string_view mostrado;
    std::string_view alvo;
    std::string_view trecho;                       // the disguise's excerpt, or empty for none
    std::string_view aparente = "", destino = "";  // its registrable domains
  } casos[] = {
      {"www.kabum.com.br!", "https://www.kabum.com.br/", ""},
      {"www.kabum.com.br;", "https://www.kabum.com.br", ""},
      {"www.kabum.com.br,", "https://www.kabum.com.br", ""},
      {"www.kabum.com.br!!!", "https://www.kabum.com.br", ""},
      {"www.kabum.com.br?!", "https://www.kabum.com.br", ""},
      {"www.kabum.com.br&#33;", "https://www.kabum.com.br", ""},
      {"kabum.com.br!", "https://www.kabum.com.br", ""},
      {"https://www.kabum.com.br/ofertas!", "https://www.kabum.com.br/ofertas", ""},
      {"especial.kabum.com.br;", "https://especial.kabum.com.br/", ""},
      {"&iexcl;www.kabum.com.br!", "https://www.kabum.com.br", ""},
      {"\u00bfwww.kabum.com.br?", "https://www.kabum.com.br", ""},
      {"www.kabum.com.br\uff01", "https://www.kabum.com.br", ""},
      {"\uff01www.kabum.com.br\uff1f", "https://www.kabum.com.br", ""},
      {"www.kabum.com.br\uff1b", "https://www.kabum.com.br", ""},
      // Leading elsewhere, with the same marks.
      {"www.kabum.com.br!", "https://kabum-ofertas.xyz/", "www.kabum.com.br", "kabum.com.br",
       "kabum-ofertas.xyz"},
      {"www.kabum.com.br;", "https://kabum.promo.xyz/", "www.kabum.com.br", "kabum.com.br",
       "promo.xyz"},
      {"&iexcl;www.kabum.com.br!", "http://kabum-ofertas.xyz/", "www.kabum.com.br", "kabum.com.br",
       "kabum-ofertas.xyz"},
      {"\u00bfwww.kabum.com.br?", "http://kabum-ofertas.xyz/", "www.kabum.com.br", "kabum.com.br",
       "kabum-ofertas.xyz"},
      {"www.kabum.com.br\uff01", "http://kabum-ofertas.xyz/", "www.kabum.com.br", "kabum.com.br",
       "kabum-ofertas.xyz"},
      {"www.submarino.com.br!", "https://www.kabum.com.br", "www.submarino.com.br",
       "submarino.com.br", "kabum.com.br"},
      {"https://www.bb.com.br/pix.", "https://bb-atualiza.xyz/", "https://www.bb.com.br/pix",
       "bb.com.br", "bb-atualiza.xyz"},
  };
  for (const auto& c : casos) {
    // The trace shows both sides, because the same shown text occurs with an honest target and
    // with a foreign one.
    SCOPED_TRACE(string(c.mostrado) + " -> " + string(c.alvo));
    const auto a = da_loja(c.alvo, c.mostrado);
    const Sinal* s = achar_sinal(a, "link_disfarcado");
    if (c.trecho.empty()) {
      EXPECT_EQ(s, nullptr);
      EXPECT_EQ(a.risco, Risco::sem_sinais);
      continue;
    }
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(*s,
              com_trecho(teste::sinal_esperado(
                             "link_disfarcado", Gravidade::grave, "link_disfarcado",
                             {{"mostrado", string(c.aparente)}, {"destino", string(c.destino)}}),
                         c.trecho));
  }
}

// Data and file addresses in a plain-text body, in an HTML body's text and in its anchors.
TEST(ConferirEmail, EsquemaPerigosoNoCorpo) {
  // In running text the address ends at "<", so the excerpt stops after the comma. In an attribute
  // the references are decoded and the whole script is kept, but a raw ">" ends the tag early,
  // which leaves "data:text/html,<script". Everyday uses of "Data:" as a label and "file:" with a
  // bare file name must raise nothing; a drive letter, a slash or its encoded form makes a file
  // address.
  struct Caso {
    std::string_view tipo;
    std::string_view corpo;
    std::string_view trecho;  // the finding's excerpt, or empty for none
  } casos[] = {
      {"text/plain", "Abra este link: data:text/html,<script>alert(1)</script>", "data:text/html,"},
      {"text/plain", "Abra: data:text/html, <b>oi</b>", "data:text/html,"},
      {"text/plain", "Baixe file:C:/Users/joao/Downloads/boleto.exe hoje",
       "file:C:/Users/joao/Downloads/boleto.exe"},
      {"text/plain", "Rode file:c:\\windows\\system32\\cmd.exe.",
       "file:c:\\windows\\system32\\cmd.exe"},
      {"text/plain", "Veja file:%2Fetc%2Fpasswd", "file:%2Fetc%2Fpasswd"},
      {"text/plain", "Atendimento Data:seg/sex, 8h; Data:hoje/amanh\u00e3, file:contrato.docx", ""},
      {"text/html", "<p>Abra: data:text/html,&lt;script&gt;alert(1)&lt;/script&gt;</p>",
       "data:text/html,"},
      {"text/html", "<a href=\"data:text/html,<script>alert(1)</script>\">clique</a>",
       "data:text/html,<script"},
      {"text/html", "<a href=\"data:text/html,&lt;script&gt;alert(1)&lt;/script&gt;\">clique</a>",
       "data:text/html,<script>alert(1)</script>"},
      {"text/html", "<p>Baixe <b>file:D:/fotos/ferias.zip</b></p>", "file:D:/fotos/ferias.zip"},
      {"text/html", "<p>Atendimento Data:seg/sex, 8h</p><p>file:contrato.docx</p>", ""},
      // A "," before white space closes a clause unless the type is a page or a script.
      {"text/plain", "Data:video/chamada, 14h. Data:text/csv, colunas nome e CPF", ""},
      {"text/plain", "Foto: Data:image/jpeg,\r\nRG", ""},
      {"text/plain", "Veja data:image/svg+xml, <svg onload=alert(1)>", "data:image/svg+xml,"},
      {"text/html", "<p>Data:audio/video, qualquer hor\u00e1rio</p><p>Data:video/chamada,</p>", ""},
      {"text/html", "<p>Abra data:text/html, &lt;b&gt;oi&lt;/b&gt;</p>", "data:text/html,"},
      // Typographic quotes end the word as the ASCII ones do.
      {"text/plain", "Abra \u201cdata:text/html,<script>alert(1)</script>\u201d",
       "data:text/html,"},
      {"text/html", "<p>Abra \u00abdata:text/html,&lt;script&gt;\u00bb</p>", "data:text/html,"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.corpo);
    const auto a = conferir("From: a@loja-exemplo.com.br\r\nContent-Type: " + string(c.tipo) +
                            "; charset=utf-8\r\n\r\n" + string(c.corpo) + "\r\n");
    const Sinal* s = achar_sinal(a, "esquema_perigoso");
    if (c.trecho.empty()) {
      EXPECT_EQ(s, nullptr);
      continue;
    }
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gravidade, Gravidade::grave);
    EXPECT_EQ(s->trecho, string(c.trecho));
    // One such address is enough to bring the whole message to the high risk, whatever else is in
    // it.
    EXPECT_EQ(a.risco, Risco::alto);
  }
}

// A link in typographic quotes, in a plain-text body and in an HTML body's text, is checked as in
// ASCII quotes; so is one in the quotes and brackets of other scripts, or glued to a dash, an
// ellipsis or a full-width sentence mark.
TEST(ConferirEmail, LinksEntreAspasTipograficas) {
  // The cases put the same domain inside quotes, brackets and marks of several scripts, and two
  // bodies hold text glued right after the closing mark. A mark taken as part of the host or path
  // would change the domain or lose the link. The second body has two links to one domain and must
  // still give one row.
  struct Caso {
    std::string_view tipo;
    std::string_view corpo;
  } casos[] = {
      {"text/plain", "Clique em \u201chttps://bit-ly.xyz/itau-atualiza\u201d para regularizar"},
      {"text/plain", "Acesse \u00abhttps://bit-ly.xyz/itau\u00bb ou \u2018bit-ly.xyz\u2019."},
      {"text/html",
       "<p>Clique em \u201chttps://bit-ly.xyz/itau-atualiza\u201d para regularizar</p>"},
      {"text/html", "<p>Acesse \u2039https://bit-ly.xyz/itau\u203a</p>"},
      {"text/plain", "Bitte best\u00e4tigen Sie unter \u201ehttps://bit-ly.xyz/login\u201c sofort"},
      {"text/plain", "\u4eca\u3059\u3050\u300chttps://bit-ly.xyz/login\u300d\u3067\u78ba\u8a8d"},
      {"text/plain", "\u8bf7\u8bbf\u95ee\u3010bit-ly.xyz\u3011\uff0c\u7acb\u5373\u9a8c\u8bc1"},
      {"text/plain", "\u0627\u062f\u062e\u0644 bit-ly.xyz\u060c \u0627\u0644\u0622\u0646"},
      {"text/plain", "Acesse bit-ly.xyz\u2014\u00e9 seguro"},
      {"text/html", "<p>D\u00e1 uma olhada em bit-ly.xyz&hellip;</p>"},
      {"text/html",
       "<p>\u041f\u0435\u0440\u0435\u0439\u0434\u0438\u0442\u0435: "
       "&laquo;https://bit-ly.xyz/x&raquo;&mdash;\u0441\u0440\u043e\u0447\u043d\u043e</p>"},
      {"text/html", "<p>\uc9c0\uae08 \u300ahttps://bit-ly.xyz/login\u300b\uc5d0\uc11c</p>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.corpo);
    const auto a = conferir("From: a@loja-exemplo.com.br\r\nContent-Type: " + string(c.tipo) +
                            "; charset=utf-8\r\n\r\n" + string(c.corpo) + "\r\n");
    EXPECT_EQ(valores(a, "dado-links-levam-para"), std::vector<string>{"bit-ly.xyz"});
    // The finding about the ending confirms that the host was read up to its real end. Its excerpt
    // is the domain alone, also where the link had a path.
    const Sinal* s = achar_sinal(a, "terminacao_suspeita");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->trecho, string("bit-ly.xyz"));
  }
}

TEST(ConferirEmail, QuarentaLinksSoTrintaEUmConferidos) {
  string html;
  for (int i = 0; i < 40; ++i) {
    // Adding 100 keeps the numbers at three digits, and each link has a domain of its own, so no
    // two links share a row and the rows count the links checked.
    html += "<a href=\"https://d" + std::to_string(100 + i) + "x.com/\">link</a>\r\n";
  }
  const auto a = conferir("From: a@loja-exemplo.com.br\r\nContent-Type: text/html\r\n\r\n" + html);
  const auto linhas = valores(a, "dado-links-levam-para");
  ASSERT_EQ(linhas.size(), max_links_do_email);
  // The domains start at 100, so 130 is the 31st. The links are taken in document order, and those
  // after the limit get no row.
  EXPECT_EQ(linhas.back(), "d130x.com");
}

// A long plain-text body is searched for links only until 31 can be checked: the links checked
// are those that a search of the whole body gives, after the anchors' (some of them repeated).
TEST(ConferirEmail, LinksDeUmCorpoLongo) {
  string corpo = "Veja http://a1-exemplo.com/x e www.a1-exemplo.com";
  // The filler puts long stretches without links between the links: 80,000 bytes here, a word of
  // 70,000 letters next, then runs of "w" that grow by 500 for each link. A search that works
  // through the body piece by piece must not lose or split a link at the edge of a piece.
  for (int i = 0; i < 40000; ++i) corpo += " y";
  corpo += " " + string(70000, 'z') + ".com.br ";
  for (int i = 0; i < 45; ++i) {
    // The eighth link repeats the fourth, since an index of 7 is written as 3. A repeated link
    // must not use up one of the places under the limit.
    corpo += "http://l" + std::to_string(i % 40 == 7 ? 3 : i) + "-exemplo.com/ " +
             string(static_cast<std::size_t>(i) * 500, 'w') + " ";
  }
  // Both targets also occur in the text body. They are checked first, as anchors, and must not
  // count again when the text is read.
  const std::vector<string> destinos{"http://a1-exemplo.com/x", "http://l5-exemplo.com/"};
  string html;
  for (const auto& d : destinos) html += "<a href=\"" + d + "\">aqui</a>";
  const auto a = conferir(
      "From: a@loja-exemplo.com.br\r\nContent-Type: multipart/alternative; boundary=B\r\n\r\n"
      "--B\r\nContent-Type: text/plain\r\n\r\n" +
      corpo + "\r\n--B\r\nContent-Type: text/html\r\n\r\n" + html + "\r\n--B--\r\n");

  // The expected rows come from the plain way of doing it: the anchors first, then all links of
  // the whole body through the same function. The early stop in the real check must make no
  // difference to the rows.
  ListasDoEmail esperado;
  std::vector<std::string_view> conferidos;
  const string rotulo = traduzir_atual("dado-links-levam-para");
  for (const auto& d : destinos) conferir_links_do_email(conferidos, rotulo, d, esperado);
  for (const auto& link : achar_links_no_texto(corpo + "\r\n")) {
    conferir_links_do_email(conferidos, rotulo, link, esperado);
  }
  // Confirms that the sample really reaches the limit. With fewer links the early stop would not
  // be put to the test, and the comparison below would prove little.
  ASSERT_EQ(conferidos.size(), max_links_do_email);
  std::vector<string> linhas;
  for (const auto& d : esperado.dados) linhas.push_back(d.valor);
  EXPECT_EQ(valores(a, "dado-links-levam-para"), linhas);
}

TEST(ConferirEmail, MesmoLinkUmaVezEUmaLinhaPorDominio) {
  // The text has two paths and a subdomain of one domain, and the HTML repeats the first path. All
  // of them fall under one registrable domain, so a single row is shown.
  const auto a = conferir(
      "From: a@loja-exemplo.com.br\r\nContent-Type: multipart/alternative; boundary=B\r\n\r\n"
      "--B\r\nContent-Type: text/plain\r\n\r\n"
      "Veja http://promo-exemplo.com/a e http://promo-exemplo.com/b e "
      "http://ab.promo-exemplo.com\r\n"
      "--B\r\nContent-Type: text/html\r\n\r\n<a href=\"http://promo-exemplo.com/a\">aqui</a>\r\n"
      "--B--\r\n");
  EXPECT_EQ(valores(a, "dado-links-levam-para"), std::vector<string>{"promo-exemplo.com"});
}

TEST(ConferirEmail, AnexosEMensagemAninhada) {
  // The dangerous file sits inside a forwarded message and the archive beside it. The forwarded
  // message has no name, so it adds no entry itself, but what it carries is listed in its place,
  // ahead of the archive.
  const auto a = conferir(
      "From: a@loja-exemplo.com.br\r\nContent-Type: multipart/mixed; boundary=F\r\n\r\n"
      "--F\r\nContent-Type: text/plain\r\n\r\nsegue\r\n"
      "--F\r\nContent-Type: message/rfc822\r\n\r\n"
      "From: b@c.com\r\nContent-Type: application/octet-stream; "
      "name=\"Boleto.PDF.exe\"\r\n\r\nMZ\r\n"
      "--F\r\nContent-Type: application/zip\r\nContent-Disposition: attachment; "
      "filename=fotos.zip\r\n\r\nPK\r\n"
      "--F--\r\n");
  EXPECT_EQ(valores(a, "dado-anexos"), std::vector<string>{"Boleto.PDF.exe, fotos.zip"});
  // Files inside the forwarded message are judged by the same rules as those outside it, and the
  // two findings can stand side by side because they concern different files.
  EXPECT_NE(achar_sinal(a, "anexo_extensao_dupla"), nullptr);
  EXPECT_NE(achar_sinal(a, "anexo_compactado"), nullptr);
  EXPECT_NE(std::find(a.conselhos.begin(), a.conselhos.end(), traduzir_atual("conselho-anexos")),
            a.conselhos.end());
}

TEST(ConferirEmail, HtmlComNomeEJulgadoComoAnexo) {
  const auto a = conferir(
      "From: a@loja-exemplo.com.br\r\nContent-Type: multipart/mixed; boundary=F\r\n\r\n"
      "--F\r\nContent-Type: text/plain\r\n\r\nsegue a fatura\r\n"
      "--F\r\nContent-Type: text/html; name=\"Fatura.html\"\r\n\r\n"
      "<a href=\"http://promo-exemplo.com\">x</a>\r\n--F--\r\n");
  EXPECT_EQ(valores(a, "dado-anexos"), std::vector<string>{"Fatura.html"});
  EXPECT_NE(achar_sinal(a, "anexo_perigoso"), nullptr);
  // The link inside the attached page gives no row. The page is judged by its file name, and its
  // content is not read as a body.
  EXPECT_TRUE(valores(a, "dado-links-levam-para").empty());
}

// A named part that is the message's body is checked as the body: its tactics and links count, and
// it is not listed as an attachment; a named HTML after a text body is still judged as a file.
TEST(ConferirEmail, CorpoComNome) {
  const string de = "From: a@loja-exemplo.com.br\r\n";
  // The finding expected in the second case merely reflects that the message has no authentication
  // field; what that case really tests is the row for the link and the absence of attachments. The
  // third case is the counterpart: there the named HTML comes after a text body, so its link is
  // not read and its name is listed.
  struct Caso {
    const char* nome;
    string mensagem;
    const char* sinal;
    std::vector<string> links, anexos;
  } casos[] = {
      {"texto com nome, inline",
       de + "Content-Type: multipart/mixed; boundary=F\r\n\r\n--F\r\nContent-Type: text/plain; "
            "name=\"corpo.txt\"\r\nContent-Disposition: inline\r\n\r\nUrgente: informe o codigo "
            "que enviamos por SMS.\r\n--F--\r\n",
       "pede_codigo",
       {},
       {}},
      {"alternativas com nome",
       de + "Content-Type: multipart/alternative; boundary=A\r\n\r\n--A\r\nContent-Type: "
            "text/plain; name=a.txt\r\n\r\nVeja o aviso.\r\n--A\r\nContent-Type: text/html; "
            "name=a.html\r\n\r\n<a href=\"http://promo-exemplo.com/a\">aviso</a>\r\n--A--\r\n",
       "sem_verificacao",
       {"promo-exemplo.com"},
       {}},
      {"html com nome depois do texto",
       de + "Content-Type: multipart/mixed; boundary=F\r\n\r\n--F\r\nContent-Type: "
            "text/plain\r\n\r\nSegue a fatura.\r\n--F\r\nContent-Type: text/html; "
            "name=\"Fatura.html\"\r\n\r\n<a href=\"http://promo-exemplo.com/a\">x</a>\r\n--F--\r\n",
       "anexo_perigoso",
       {},
       {"Fatura.html"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto a = conferir(c.mensagem);
    EXPECT_NE(achar_sinal(a, c.sinal), nullptr);
    EXPECT_EQ(valores(a, "dado-links-levam-para"), c.links);
    EXPECT_EQ(valores(a, "dado-anexos"), c.anexos);
  }
}

// Messages made of more parts, header fields, header cost or address groups than the parser may
// take are refused before parsing, each for its own reason; one at each limit is still read.
TEST(ConferirEmail, PartesCamposCustoEGruposNoLimite) {
  const auto partes = [](std::size_t n) {
    string m = "From: a@loja-exemplo.com.br\r\nContent-Type: multipart/mixed; boundary=F\r\n\r\n";
    // The shortest part that still counts: a boundary line, an empty header and one line of body.
    // The number of parts is then exactly the argument.
    for (std::size_t i = 0; i < n; ++i) m += "--F\r\n\r\nx\r\n";
    return m + "--F--\r\n";  // the closing line opens no part
  };
  const auto campos = [](std::size_t n, std::string_view campo) {
    string m = "From: a@loja-exemplo.com.br\r\n";  // n fields in all
    // The loop starts at 1 because From is already the first field, which makes the total exactly
    // "n".
    for (std::size_t i = 1; i < n; ++i) m += campo;
    return m + "\r\ncorpo\r\n";
  };
  const auto repetir = [](std::string_view linha, std::size_t n) {
    string r;
    for (std::size_t i = 0; i < n; ++i) r += linha;
    return r;
  };
  // A Date of 200,000 words, then a field kept as text, which costs the same for each byte,
  // brings the cost to its limit.
  const auto custo_no_limite = [&repetir](std::size_t a_mais) {
    const string inicio =
        "From: a@loja-exemplo.com.br\r\nDate: " + repetir("1 ", 200'000) + "\r\nX-A: ";
    // The cost of everything but the filler is measured first, with no limits so that the scan
    // does not stop early. This keeps the test right if the weights of the fields change.
    const auto custo = mime::estrutura_declarada(inicio + "\r\n\r\ncorpo\r\n", mime::sem_limites)
                           .custo_de_cabecalho;
    // The division rounds down, so the filler brings the cost to the limit or just under it, by
    // less than one byte's cost. One byte more must therefore pass the limit, which is what the
    // second use of this helper expects.
    const std::size_t bytes =
        (max_custo_de_cabecalho_do_email - custo) / mime::custo_por_byte_de_cabecalho + a_mais;
    return inicio + string(bytes, 'a') + "\r\n\r\ncorpo\r\n";
  };
  using R = RecusaDoEmail;
  // The limits are tried from both sides. In the third case the closing line of the outer boundary
  // is also the opening line of an inner one, so the parts come to one more than the limit. Colons
  // inside quotes have a limit of their own but share the refusal for groups. Folded lines, and
  // body lines that start with "-- ", add nothing, while a long line that ends in the boundary
  // does count.
  struct Caso {
    const char* nome;
    string mensagem;
    optional<R> recusa;
  } casos[] = {
      {"partes no limite", partes(max_partes_do_email), nullopt},
      {"uma parte a mais", partes(max_partes_do_email + 1), R::partes_demais},
      {"o fecho que tambem abre outra fronteira conta",
       "From: a@loja-exemplo.com.br\r\nContent-Type: multipart/mixed; boundary=F\r\n\r\n"
       "--F\r\nContent-Type: multipart/mixed; boundary=\"F--\"\r\n\r\n" +
           repetir("--F--\r\n\r\nx\r\n", max_partes_do_email) + "--F----\r\n",
       R::partes_demais},
      {"grupos de enderecos no limite",
       "From: a@loja-exemplo.com.br\r\nTo: " + repetir("a:", max_grupos_de_enderecos_do_email) +
           "\r\n\r\ncorpo\r\n",
       nullopt},
      {"um grupo de enderecos a mais",
       "From: a@loja-exemplo.com.br\r\nTo: " + repetir("a:", max_grupos_de_enderecos_do_email) +
           "\r\n :\r\n\r\ncorpo\r\n",
       R::grupos_demais},
      {"dois pontos entre aspas no limite",
       "From: a@loja-exemplo.com.br\r\nTo: \"" +
           repetir("a:", max_dois_pontos_de_enderecos_do_email) + "\" <b@c.d>\r\n\r\ncorpo\r\n",
       nullopt},
      {"dois pontos entre aspas, um a mais",
       "From: a@loja-exemplo.com.br\r\nTo: \"" +
           repetir("a:", max_dois_pontos_de_enderecos_do_email + 1) + "\" <b@c.d>\r\n\r\ncorpo\r\n",
       R::grupos_demais},
      {"campos no limite", campos(max_campos_do_email, "X-A: b\r\n"), nullopt},
      {"um campo a mais", campos(max_campos_do_email + 1, "X-A: b\r\n"),
       R::cabecalho_grande_demais},
      {"nomes de 8 bits e espaco antes dos dois pontos",
       campos(max_campos_do_email + 1, "\xC3\xA9 : b\n"), R::cabecalho_grande_demais},
      {"linhas que continuam um campo nao contam",
       "From: a@loja-exemplo.com.br\r\nX-A: b\r\n" +
           repetir(" continua: x\r\n", 2 * max_campos_do_email) + "\r\ncorpo\r\n",
       nullopt},
      {"linhas -- no corpo nao contam",
       "From: a@loja-exemplo.com.br\r\n\r\n" + repetir("-- \r\n", max_partes_do_email + 1),
       nullopt},
      {"linhas que terminam na fronteira contam",
       "From: a@loja-exemplo.com.br\r\nContent-Type: multipart/mixed; boundary=F\r\n\r\n" +
           repetir("texto longo--F\r\n", max_partes_do_email + 1),
       R::partes_demais},
      {"campos nos blocos das partes contam",
       "From: a@loja-exemplo.com.br\r\nContent-Type: multipart/mixed; boundary=F\r\n\r\n--F\r\n" +
           repetir("X-A: b\r\n", max_campos_do_email) + "\r\ncorpo\r\n--F--\r\n",
       R::cabecalho_grande_demais},
      {"custo de cabecalho no limite", custo_no_limite(0), nullopt},
      {"um byte de cabecalho a mais", custo_no_limite(1), R::cabecalho_grande_demais},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(recusa_do_email(c.mensagem), c.recusa);
    // A message is checked exactly when it is not refused, so the two functions must not disagree
    // at either side of a limit.
    EXPECT_EQ(conferir_email(c.mensagem).has_value(), !c.recusa);
  }
}

// Lines of a body are neither parts nor header fields, however they begin: ordinary mail with
// many "-- " or "name:" lines is read.
TEST(ConferirEmail, CorreioComumNaoERecusado) {
  // The line is passed as a function of its number, so a body can vary from line to line without
  // being written out in full.
  const auto linhas = [](std::size_t n, const auto& linha) {
    string saida;
    for (std::size_t i = 0; i < n; ++i) saida += linha(i);
    return saida;
  };
  const string de = "From: Loja <avisos@loja-exemplo.com.br>\r\nSubject: Aviso\r\n";
  // The bodies have lines that look like structure: signature marks, SQL comments, rows of dashes,
  // "Produto:" and times with colons. They come after the empty line that ends the header, or
  // inside a single part, and there they are plain text. The last body also ends its lines with
  // soft breaks.
  struct Caso {
    const char* nome;
    string mensagem;
  } casos[] = {
      {"resumo com 1.005 assinaturas", de + "\r\n" +
                                           linhas(1'005,
                                                  [](std::size_t i) {
                                                    return "Mensagem " + std::to_string(i) +
                                                           "\r\n-- \r\nFulano de Tal\r\n";
                                                  })},
      {"script SQL de 47 KB", de + "\r\n" +
                                  linhas(1'040,
                                         [](std::size_t i) {
                                           return "-- comentario sobre a tabela " +
                                                  std::to_string(i) + "\r\nSELECT 1;\r\n";
                                         })},
      {"extrato com 1.100 separadores",
       de + "\r\n" +
           linhas(1'100,
                  [](std::size_t i) {
                    return "-----\r\n" + std::to_string(i % 28 + 1) + "/01 PIX RECEBIDO 150,00\r\n";
                  })},
      {"lista de produtos de 212 KB", de + "\r\n" +
                                          linhas(10'100,
                                                 [](std::size_t i) {
                                                   return "Produto: item " +
                                                          std::to_string(10'000 + i) + "\r\n";
                                                 })},
      {"log de 461 KB em uma parte",
       de +
           "Content-Type: multipart/mixed; boundary=\"=_b1\"\r\n\r\n--=_b1\r\n"
           "Content-Type: text/plain\r\n\r\n" +
           linhas(11'500,
                  [](std::size_t i) {
                    return "2026-12-14T10:" + std::to_string(10 + i % 50) +
                           ":00 info servico respondeu ok\r\n";
                  }) +
           "--=_b1--\r\n"},
      {"boletim HTML quoted-printable de 1,57 MB",
       de +
           "Content-Type: text/html; charset=utf-8\r\n"
           "Content-Transfer-Encoding: quoted-printable\r\n\r\n" +
           linhas(11'000,
                  [](std::size_t i) {
                    return "font-size:14px;line-height:20px;color:#333333;padding:8px 0;=\r\n"
                           "<p style=3D\"margin:0\">Oferta n=C3=BAmero " +
                           std::to_string(i) + " do boletim, confira no site da loja.</p>=\r\n";
                  })},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_FALSE(recusa_do_email(c.mensagem));
    EXPECT_TRUE(conferir_email(c.mensagem));
  }
}

// Large headers of ordinary mail: most of their bytes are kept as text, and their addresses and
// parameters are few for their size. Each is read. (The circular is folded ten recipients to a
// line: the sanitizer's allocator copies GMime's header buffer at each line it appends.)
string circular(std::size_t destinatarios) {
  string m =
      "From: Secretaria de Saude <comunicacao@saude.prefeitura.sp.gov.br>\r\n"
      "Subject: Circular 12/2026\r\nDate: Mon, 02 Mar 2026 10:30:00 -0300\r\nTo: ";
  for (std::size_t i = 0; i < destinatarios; ++i) {
    const string n = std::to_string(1000 + i);
    // The first recipient has no separator, each tenth one starts a folded line and the others
    // follow on the same line. Starting the numbers at 1000 keeps the names at four digits for the
    // 8,000 recipients used.
    m +=
        (i == 0        ? ""
         : i % 10 == 0 ? ",\r\n "
                       : ", ") +
        ("\"Servidora Maria Santos " + n + "\" <maria.santos" + n + "@saude.prefeitura.sp.gov.br>");
  }
  return m + "\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nSegue a circular.\r\n";
}

string recebido(std::size_t i) {
  const string n = std::to_string(i);
  return "Received: from mail-" + n + ".fornecedor.com.br (mail-" + n +
         ".fornecedor.com.br [203.0.113.7])\r\n\tby mx.google.com with ESMTPS id a" + n +
         "\r\n\tfor <compras@empresa.com.br>; Mon, 02 Mar 2026 10:30:00 -0300\r\n";
}

string assinatura(std::size_t i, std::string_view campo) {
  string b;
  while (b.size() < 344) b += "dGhpcyBpcyBub3QgYSByZWFsIHNpZ25hdHVyZQ" + std::to_string(i);
  // The signature is filler, cut into lines of 72 characters. The last slice ends at character 288
  // and the loop above gives at least 344, so no slice starts beyond the end, where substr would
  // throw.
  return string(campo) + ": i=1; a=rsa-sha256; c=relaxed/relaxed; d=fornecedor.com.br; s=s1;\r\n" +
         "\th=from:to:subject:date:message-id; bh=" + b.substr(0, 44) +
         ";\r\n\tb=" + b.substr(0, 72) + "\r\n\t " + b.substr(72, 72) + "\r\n\t " +
         b.substr(144, 72) + "\r\n\t " + b.substr(216, 72) + "\r\n";
}

// A forwarded message whose header holds about `kb` KB of Received, DKIM and ARC fields.
string encaminhada(std::size_t k, std::size_t kb) {
  string m;
  // The size is tested before each round, so the header ends a little above the wanted size and
  // not below it. Three signature fields join each third Received, which gives the mix of short
  // and long fields that forwarded mail collects on its way.
  for (std::size_t i = 0; m.size() < kb * 1024; ++i) {
    m += recebido(100 * k + i);
    if (i % 3 == 0) {
      m += assinatura(i, "DKIM-Signature") + assinatura(i, "ARC-Message-Signature") +
           assinatura(i, "ARC-Seal");
    }
  }
  const string n = std::to_string(k);
  return m + "From: Fornecedor " + n + " <vendas@fornecedor" + n +
         ".com.br>\r\nTo: compras@empresa.com.br\r\nSubject: Pedido " + n +
         "\r\nDate: Mon, 02 Mar 2026 09:00:00 -0300\r\nMessage-ID: <pedido" + n +
         "@fornecedor.com.br>\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nSegue o "
         "pedido.\r\n";
}

// The common start of the large messages. It ends after a complete field and without the empty
// line, so each builder can add fields of its own before it closes the header.
const string cabeca =
    "From: Compras <compras@empresa.com.br>\r\nTo: financeiro@empresa.com.br\r\n"
    "Subject: Pedidos\r\nDate: Mon, 02 Mar 2026 10:30:00 -0300\r\n";

string encaminhadas(std::size_t n) {
  string m = cabeca + "Content-Type: multipart/mixed; boundary=\"=_fw\"\r\n\r\n";
  for (std::size_t k = 0; k < n; ++k) {
    // Each forwarded message is a named attachment with its own large header. The scan has to
    // weigh all those inner headers together, not just the one at the top.
    m += "--=_fw\r\nContent-Type: message/rfc822; name=\"pedido-" + std::to_string(k) +
         ".eml\"\r\nContent-Disposition: attachment\r\n\r\n" + encaminhada(k, 16);
  }
  return m + "--=_fw--\r\n";
}

string resumo(std::size_t mensagens, std::size_t recebidos) {
  string m = cabeca + "Content-Type: multipart/digest; boundary=\"=_dg\"\r\n\r\n";
  for (std::size_t k = 0; k < mensagens; ++k) {
    // In a digest, a part without a type is itself a message. The empty line ends the part's own
    // empty header, and the fields that follow are those of the inner message, so they must be
    // counted as header and not as body.
    m += "--=_dg\r\n\r\n";
    for (std::size_t i = 0; i < recebidos; ++i) m += recebido(100 * k + i);
    m += "From: Membro <membro" + std::to_string(k) +
         "@lista.exemplo.org>\r\nSubject: Re: Encontro\r\n\r\nConcordo.\r\n";
  }
  return m + "--=_dg--\r\n";
}

string fotos(std::size_t n) {
  string m = cabeca + "Content-Type: multipart/mixed; boundary=\"=_ft\"\r\n\r\n";
  for (std::size_t k = 0; k < n; ++k) {
    // Each picture's name appears in four fields of its part, among others that are kept as text.
    // The offset of 100000 keeps the names at one length.
    const string nome = "IMG_20260302_14" + std::to_string(100000 + k) + "_HDR.jpg";
    m += "--=_ft\r\nContent-Type: image/jpeg;\r\n\tname=\"" + nome +
         "\"\r\nContent-Description: " + nome +
         "\r\nContent-Disposition: attachment;\r\n\tfilename=\"" + nome +
         "\"; size=" + std::to_string(150000 + k) +
         ";\r\n\tcreation-date=\"Mon, 02 Mar 2026 14:00:33 GMT\";\r\n"
         "\tmodification-date=\"Mon, 02 Mar 2026 14:00:33 GMT\"\r\n"
         "Content-Transfer-Encoding: base64\r\nContent-ID: <f_" +
         std::to_string(k) + "lt8x@anexos.mail.gmail.com>\r\nX-Attachment-Id: f_" +
         std::to_string(k) +
         "lt8x\r\nX-Image-Info: camera=Samsung Galaxy S23; lens=wide; iso=100; exposure=1/250; "
         "focal=6.3mm; gps=-23.5505,-46.6333; album=Viagem 2026; pessoas=Ana, Joao, Maria\r\n"
         "X-Original-Path: /storage/emulated/0/DCIM/Camera/" +
         nome + "\r\n\r\n/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAgGBgcGBQgHBwcJCQgKDBQNDAsLDBkSEw8U\r\n";
  }
  return m + "--=_ft--\r\n";
}

string para(std::string_view endereco, std::size_t n) {
  string m = cabeca + "Cc: ";
  for (std::size_t i = 0; i < n; ++i) {
    const string k = std::to_string(i);
    string e(endereco);
    // Each "#" is replaced by the recipient's number. The search goes on from the place just
    // replaced, and since digits hold no "#", it moves forward and ends.
    for (auto p = e.find('#'); p != string::npos; p = e.find('#', p)) e.replace(p, 1, k);
    m += (i ? ",\r\n " : "") + e;
  }
  return m + "\r\n\r\nComunicado.\r\n";
}

TEST(ConferirEmail, CabecalhosGrandesDeCorreioComumSaoLidos) {
  // These are the honest counterparts of the refused headers further down. They have colons in
  // comments, in quotes and in real groups, commas inside names, and sizes of hundreds of
  // kilobytes, and they must pass all the limits at once.
  struct Caso {
    const char* nome;
    string mensagem;
  } casos[] = {
      {"To com 8.000 destinatarios com nome (550 KB)", circular(8'000)},
      {"35 mensagens encaminhadas, 16 KB de Received, DKIM e ARC cada (580 KB)", encaminhadas(35)},
      {"resumo de 100 mensagens com 40 Received cada (870 KB)", resumo(100, 40)},
      {"600 fotos com cabecalhos de parte longos (780 KB)", fotos(600)},
      {"1.001 destinatarios como Ana (Depto: Vendas)",
       para("Ana Silva # (Depto: Vendas) <ana#@empresa.com.br>", 1'001)},
      {"1.200 grupos de enderecos",
       para("Turma #: aluno#a@escola.sp.gov.br, aluno#b@x.br;", 1'200)},
      {"2.000 destinatarios Sobrenome, Nome",
       para("\"Silva, Ana #\" <ana#@empresa.com.br>", 2'000)},
      {"dois pontos entre aspas e em comentarios",
       para("\"Vendas: Ana #\" <ana#@x.com.br> (ramal: #)", 3'000)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(recusa_do_email(c.mensagem), nullopt);
    EXPECT_TRUE(conferir_email(c.mensagem));
  }
}

string repetida(std::string_view linha, std::size_t n) {
  string saida;
  // The size is known beforehand, so reserving it avoids copying the growing text again and again
  // for the largest inputs.
  saida.reserve(linha.size() * n);
  for (std::size_t i = 0; i < n; ++i) saida += linha;
  return saida;
}

// Costly header fields of every kind, and parts and fields hidden in every way a message can nest
// them, are refused before the parser reads them, each for its reason.
TEST(ConferirEmail, CabecalhoCaroEPartesEscondidasSaoRecusados) {
  const string de = "From: a@loja-exemplo.com.br\r\n";
  const string misto = de + "Content-Type: multipart/mixed; boundary=F\r\n\r\n";
  const auto aninhadas = [](std::size_t n) {
    string m = "From: a@loja-exemplo.com.br\r\nContent-Type: multipart/mixed; boundary=B0\r\n\r\n";
    for (std::size_t i = 0; i < n; ++i) {
      // Each part declares the boundary of the next level and then opens it, and nothing is ever
      // closed. The parts thus number exactly "n", though no level has more than one.
      m += "--B" + std::to_string(i) + "\r\nContent-Type: multipart/mixed; boundary=B" +
           std::to_string(i + 1) + "\r\n\r\n";
    }
    return m;
  };
  // Bytes enough to pass the cost limit as text alone.
  const std::size_t muitos_bytes =
      max_custo_de_cabecalho_do_email / mime::custo_por_byte_de_cabecalho;
  using R = RecusaDoEmail;
  // The expected reason tells which count was passed first. Lines ended by a bare CR are not
  // separate fields: they all belong to one From, whose colons then count as groups, hence that
  // reason and not the one for too many fields. The cases with faulty quotes matter because, after
  // an unreadable address, text that looks quoted can be read as groups.
  struct Caso {
    const char* nome;
    string mensagem;
    R recusa;
  } casos[] = {
      {"um From de 70.000 enderecos", "From: " + repetida("a@b.co, ", 70'000) + "x@y.com\r\n\r\nx",
       R::cabecalho_grande_demais},
      {"um To de 100.000 enderecos",
       de + "To: " + repetida("a@b.co,", 100'000) + "x@y.com\r\n\r\nx", R::cabecalho_grande_demais},
      {"um Cc de 200.000 enderecos sem virgula",
       de + "Cc: " + repetida("a>", 200'000) + "\r\n\r\nx", R::cabecalho_grande_demais},
      {"um Bcc de palavras soltas (lido de novo a cada virgula)",
       de + "Bcc: " + repetida("a,", 30'000) + "\r\n\r\nx", R::cabecalho_grande_demais},
      {"palavras soltas em nomes entre aspas, fora de passo depois de um erro",
       de + "To: \\ \"x, \" y, " + repetida("\"a, b\" ", 10'000) + "\r\n\r\nx",
       R::cabecalho_grande_demais},
      {"um nome de 400.000 palavras",
       de + "To: \"" + repetida("a ", 400'000) + "\" <x@y.com>\r\n\r\nx",
       R::cabecalho_grande_demais},
      {"um Content-Type de parametros",
       de + "Content-Type: text/plain" + repetida("; a=b", 100'000) + "\r\n\r\nx",
       R::cabecalho_grande_demais},
      {"um Content-Disposition de parametros entre aspas",
       de + "Content-Disposition: attachment" + repetida(";a=\"\"", 80'000) + "\r\n\r\nx",
       R::cabecalho_grande_demais},
      {"uma Date de palavras", de + "Date: " + repetida("1 ", 300'000) + "\r\n\r\nx",
       R::cabecalho_grande_demais},
      {"um Subject de palavras", de + "Subject: " + repetida("a ", 500'000) + "\r\n\r\nx",
       R::cabecalho_grande_demais},
      {"um Message-ID de palavras", de + "Message-ID: " + repetida("<a@b> ", 200'000) + "\r\n\r\nx",
       R::cabecalho_grande_demais},
      {"um campo mantido como texto", de + "X-A: " + string(muitos_bytes, 'a') + "\r\n\r\nx",
       R::cabecalho_grande_demais},
      {"um campo dobrado em muitas linhas",
       de + "X-A: b\r\n" + repetida(" c\r\n", muitos_bytes / 4), R::cabecalho_grande_demais},
      {"linhas terminadas so por CR", "From: a@b.com\r" + repetida("X-A: b\r", 100'000),
       R::grupos_demais},
      {"cabecalho sem linha vazia",
       de + repetida("linha sem dois pontos\r\n", muitos_bytes / 20) + "corpo",
       R::cabecalho_grande_demais},
      {"fronteiras declaradas em partes aninhadas", aninhadas(max_partes_do_email + 1),
       R::partes_demais},
      {"partes dentro de uma mensagem encaminhada",
       misto + "--F\r\nContent-Type: message/rfc822\r\n\r\n" + de +
           "Content-Type: multipart/mixed; boundary=G\r\n\r\n" +
           repetida("--G\r\n\r\nx\r\n", max_partes_do_email) + "--G--\r\n--F--\r\n",
       R::partes_demais},
      {"campos no cabecalho de uma mensagem encaminhada",
       misto + "--F\r\nContent-Type: message/rfc822\r\n\r\n" + de +
           repetida("X-A: b\r\n", max_campos_do_email) + "\r\nx\r\n--F--\r\n",
       R::cabecalho_grande_demais},
      {"mensagem dentro de mensagem sem fronteiras",
       de + repetida("Content-Type: message/rfc822\r\n\r\n", max_campos_do_email) + "x",
       R::cabecalho_grande_demais},
      {"campos de uma mensagem num resumo sem tipo",
       de + "Content-Type: multipart/digest; boundary=D\r\n\r\n--D\r\n\r\n" +
           repetida("X-A: b\r\n", max_campos_do_email) + "\r\nx\r\n--D--\r\n",
       R::cabecalho_grande_demais},
      {"grupos dentro de grupos num From",
       "From: " + repetida("a:", max_grupos_de_enderecos_do_email + 1) + "\r\n\r\nx",
       R::grupos_demais},
      {"grupos dentro de grupos num Cc sem quebra de linha no fim",
       de + "Cc: " + repetida("a:", max_grupos_de_enderecos_do_email + 1), R::grupos_demais},
      {"grupos num Reply-To de uma mensagem encaminhada",
       misto + "--F\r\nContent-Type: message/rfc822\r\n\r\n" + de + "Reply-To: " +
           repetida("a:", max_grupos_de_enderecos_do_email) + "\r\n :\r\n\r\nx\r\n--F--\r\n",
       R::grupos_demais},
      {"grupos entre aspas depois de um endereco ilegivel",
       de + "To: \\ \"x, " + repetida("a:", max_grupos_de_enderecos_do_email + 1) + "\"\r\n\r\nx",
       R::grupos_demais},
      {"grupos depois de uma aspa num literal de dominio",
       de + "To: a@[x\"] " + repetida("a:", max_grupos_de_enderecos_do_email + 1) + "\"\r\n\r\nx",
       R::grupos_demais},
      {"fronteira no fim de uma linha longa, e campos depois",
       misto + "--F\r\n\r\n" + string(5'000, 'x') + "--F\r\n" +
           repetida("X-A: b\r\n", max_campos_do_email) + "\r\nx\r\n--F--\r\n",
       R::cabecalho_grande_demais},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(recusa_do_email(c.mensagem), c.recusa);
    // Refused messages give no result at all, so a caller cannot take a partial analysis for a
    // complete one.
    EXPECT_FALSE(conferir_email(c.mensagem));
  }
}

// GMime compares each line that begins with "--" with every boundary open around it (50 MiB of
// "--zzzz" lines 990 parts deep took a minute). The lines are weighed by the boundaries open around
// them; a boundary closes at its closing line, and those opened after another at its opening line.
// Deep honest mail, forwarded again and again or signed inside encrypted, is read.
string aninhada(std::size_t niveis, std::string_view dentro, bool fechada = true,
                std::string_view depois = "") {
  string m = "From: Banco <aviso@banco-exemplo.com.br>\r\nSubject: Aviso\r\n";
  // The first turn completes the header of the message itself, and the later ones are the header
  // of the part just opened. At the end all the boundaries are open around the innermost text.
  for (std::size_t i = 0; i < niveis; ++i) {
    m += "Content-Type: multipart/mixed; boundary=\"=_n" + std::to_string(i) + "\"\r\n\r\n--=_n" +
         std::to_string(i) + "\r\n";
  }
  m += "Content-Type: text/plain; charset=utf-8\r\n\r\n";
  m += dentro;
  // The closing lines go from the innermost boundary outwards. The decrement sits inside the
  // condition because the index is unsigned, and a test for "not below zero" would hold forever.
  for (std::size_t i = niveis; fechada && i-- > 0;) m += "--=_n" + std::to_string(i) + "--\r\n";
  return m += depois;
}

// A chain of forwarded messages, each a multipart holding a short text and the one before.
string encaminhada_de_novo(std::size_t vezes) {
  string m;
  for (std::size_t i = 0; i < vezes; ++i) {
    // Each level carries a signature mark and a row of dashes in its own text, so there are lines
    // that begin with "--" at every depth, as in a real chain of replies.
    const string n = std::to_string(i);
    m += "From: Pessoa " + n + " <pessoa" + n + "@empresa.com.br>\r\nSubject: Fwd: Pedido\r\n" +
         "Content-Type: multipart/mixed; boundary=\"=_e" + n + "\"\r\n\r\n--=_e" + n +
         "\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nSegue abaixo.\r\n-- \r\nPessoa " + n +
         "\r\n--------\r\n--=_e" + n + "\r\nContent-Type: message/rfc822\r\n\r\n";
  }
  m += "From: Loja <vendas@loja-exemplo.com.br>\r\nSubject: Pedido\r\n\r\nPedido 123.\r\n";
  // The levels are closed in the reverse of the order in which they were opened, the innermost
  // first, so that each closing line meets its boundary while it is still open.
  for (std::size_t i = vezes; i-- > 0;) m += "--=_e" + std::to_string(i) + "--\r\n";
  return m;
}

TEST(ConferirEmail, LinhasComecadasPorTracosEmPartesAninhadas) {
  // 60,000 lines of "--zzzz" under 990 boundaries: 59 million comparisons. The boundaries are left
  // open, as a message cut short leaves them: 990 closing lines in a row would count as parts.
  const string tracos = repetida("--zzzz\r\n", 60'000);
  // The weight is the number of lines times the boundaries open around them. 900 levels with
  // 40,000 lines make 36 million and pass. The 120,000 lines after all boundaries are closed weigh
  // nothing, and an opening line of the outermost boundary drops the 989 inside it. A closing line
  // with a blank before its last dashes does not close, so the full weight remains.
  struct Caso {
    const char* nome;
    string mensagem;
    optional<RecusaDoEmail> recusa;
  } casos[] = {
      {"990 niveis e 60.000 linhas --zzzz", aninhada(990, tracos, false),
       RecusaDoEmail::fronteiras_demais},
      {"990 niveis e 60.000 linhas -- ", aninhada(990, repetida("-- \r\n", 60'000), false),
       RecusaDoEmail::fronteiras_demais},
      {"900 niveis e 40.000 linhas --zzzz", aninhada(900, repetida("--zzzz\r\n", 40'000), false),
       nullopt},
      {"as mesmas linhas sem --", aninhada(990, repetida("zzzz--\r\n", 60'000), false), nullopt},
      {"as linhas depois de fechadas 490 fronteiras",
       aninhada(490, "x\r\n", true, repetida("--zzzz\r\n", 120'000)), nullopt},
      {"as linhas na parte seguinte da fronteira de fora, as de dentro nao fechadas",
       aninhada(990, "x\r\n", false, "--=_n0\r\n\r\n" + tracos), nullopt},
      {"um fecho parecido nao fecha", aninhada(990, "x\r\n", false, "--=_n0 --\r\n" + tracos),
       RecusaDoEmail::fronteiras_demais},
      {"50 encaminhadas, cada uma com assinatura e separador", encaminhada_de_novo(50), nullopt},
      {"assinada dentro de cifrada, 45 niveis, corpo com 2.000 linhas --",
       aninhada(45, repetida("-- \r\nFulano\r\n--------\r\n", 1'000)), nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(recusa_do_email(c.mensagem), c.recusa);
  }
  // The two honest messages are picked by their position in the table, the eighth and ninth
  // entries. A case inserted before them shifts these numbers, and other messages would then be
  // checked without any warning.
  for (const auto* honesta : {&casos[7].mensagem, &casos[8].mensagem}) {
    EXPECT_TRUE(conferir_email(*honesta));
  }
}

// The scan never counts less than GMime builds, however the message is written: two Content-Types,
// folded and encoded parameters, boundaries inside a header block, invalid lines, digests, nested
// and encoded messages, CR-only lines, and a boundary in the tail of a long line that GMime's read
// buffer cuts (4096 bytes from the start of the message).
TEST(EstruturaDeclarada, NuncaMenorQueAConstruida) {
  const string de = "From: a@b.com\r\n";
  const string misto = de + "Content-Type: multipart/mixed; boundary=F\r\n\r\n";
  const string parte = "--F\r\nX-A: 1\r\n\r\nx\r\n";
  const auto cortada = [&] {
    string m = misto + "--F\r\n\r\n";
    // The padding makes the text exactly 4,096 bytes long, so the next "--F" starts right where
    // the reader's buffer is cut. To the scan it is the tail of a long line, yet the parser sees
    // it at the start of a piece and opens a part there, so the scan must count it as well.
    m += string(4'096 - m.size(), 'x');
    return m + "--F\r\nX-A: 1\r\nX-B: 2\r\n\r\nx\r\n--F--\r\n";
  };
  // The number of parts is what the parser really builds, written down for each case. It keeps the
  // comparison honest: a message that the parser read as having no structure would otherwise pass
  // with zero on both sides.
  struct Caso {
    const char* nome;
    string mensagem;
    std::size_t partes_construidas;
  } casos[] = {
      {"simples", misto + parte + parte + "--F--\r\n", 2},
      {"dois Content-Type, o ultimo vale",
       de + "Content-Type: text/plain\r\nContent-Type: multipart/mixed; boundary=F\r\n\r\n" +
           parte + "--F--\r\n",
       1},
      {"fronteira dobrada, entre aspas, com espaco",
       de + "Content-Type: multipart/mixed;\r\n\tboundary=\"F G\"\r\n\r\n--F G\r\nX-A: "
            "1\r\n\r\nx\r\n"
            "--F G  \r\n\r\ny\r\n--F G--\r\n",
       2},
      {"fronteira dobrada entre aspas, e aspas sem fim",
       de + "Content-Type: multipart/mixed; boundary=\"F\r\n G\"\r\n\r\n--F G\r\n\r\nx\r\n"
            "--F G\r\nContent-Type: multipart/mixed; boundary=\"H\r\n\r\n--\"H\r\n\r\ny\r\n"
            "--\"H\r\n\r\nz\r\n",
       4},
      {"fronteira em palavra codificada",
       de + "Content-Type: multipart/mixed; boundary=\"=?us-ascii?q?AB?=\"\r\n\r\n--AB\r\n\r\nx\r\n"
            "--AB\r\n\r\ny\r\n",
       2},
      {"fronteira em partes (RFC 2231)",
       de + "Content-Type: multipart/mixed; boundary*0=F; boundary*1=G\r\n\r\n--FG\r\n\r\nx\r\n"
            "--FG--\r\n",
       1},
      {"fronteira vazia",
       de + "Content-Type: multipart/mixed; boundary=\"\"\r\n\r\n--\r\n\r\nx\r\n--\r\n\r\ny\r\n",
       2},
      {"fronteira dentro do bloco de uma parte",
       misto + "--F\r\nX-A: 1\r\n--F\r\nX-B: 2\r\n\r\nb\r\n--F--\r\n", 2},
      {"linha invalida e continuacao",
       de + "Content-Type: multipart/mixed;\r\nlixo\r\n boundary=F\r\n\r\n" + parte, 0},
      {"continuacao no inicio de um bloco", misto + "--F\r\n X-A: 1\r\nX-B: 2\r\n\r\nx\r\n", 1},
      {"brancos e dois pontos no inicio de um bloco: um campo sem nome",
       " :a\r\nX-A: 1\r\n\tcontinua\r\n \t: b\r\n\r\nx\r\n", 0},
      {"resumo sem tipo e com tipo ilegivel",
       de + "Content-Type: multipart/digest; boundary=D\r\n\r\n--D\r\n\r\n" + de +
           "X-A: 1\r\n\r\nx\r\n--D\r\nContent-Type: lixo\r\n\r\n" + de +
           "X-B: 2\r\n\r\ny\r\n--D--\r\n",
       2},
      {"mensagem encaminhada com partes",
       misto + "--F\r\nContent-Type: message/rfc822\r\n\r\n" + de +
           "Content-Type: multipart/mixed; boundary=G\r\n\r\n--G\r\nX-A: 1\r\n\r\nx\r\n--G--\r\n"
           "--F--\r\n",
       2},
      {"mensagem encaminhada vazia",
       misto + "--F\r\nContent-Type: message/rfc822\r\n\r\n--F\r\nX-A: 1\r\n\r\nx\r\n--F--\r\n", 2},
      {"mensagens em base64, quoted-printable e uuencode nao sao lidas",
       misto +
           "--F\r\nContent-Type: message/rfc822\r\nContent-Transfer-Encoding: base64\r\n\r\n"
           "RnJvbTogYUBiLmNvbQ0KDQp4DQo=\r\n"
           "--F\r\nContent-Type: message/rfc822\r\nContent-Transfer-Encoding: quoted-printable"
           "\r\n\r\n" +
           de +
           "X-A: 1\r\n\r\nx\r\n--F\r\nContent-Type: message/rfc822\r\n"
           "Content-Transfer-Encoding: x-uuencode\r\n\r\n" +
           de + "\r\nx\r\n--F--\r\n",
       3},
      {"mensagem dentro de mensagem",
       de + "Content-Type: message/rfc822\r\n\r\n" + de + "Content-Type: message/news\r\n\r\n" +
           de + "X-A: 1\r\n\r\nx",
       0},
      {"linha From de caixa postal",
       "From a@b.com Mon Jan  1 00:00:00 2024\n" + misto + parte + "--F--\r\n", 1},
      {"linhas terminadas so por CR",
       "From: a@b.com\rContent-Type: multipart/mixed; boundary=F\r\r"
       "--F\rX-A: 1\r\rx\r--F--\r",
       0},
      {"epilogo com linhas de campo", misto + parte + "--F--\r\nX-A: 1\r\nX-B: 2\r\n", 1},
      {"fronteira no fim de uma linha que o leitor corta", cortada(), 2},
      {"quebra de linha dentro do nome do parametro boundary",
       de + "Content-Type: multipart/mixed; bou\rndary=\"F\"\r\n\r\n--F\r\n\r\nx\r\n--F\r\n\r\n"
            "y\r\n--F--\r\n",
       2},
      {"fecho no bloco de cabecalho de uma parte que declara a fronteira seguinte",
       misto + "--F\r\nContent-Type: multipart/mixed; boundary=\"F--\"\r\n--F--\r\n\r\nx\r\n"
               "--F----\r\n--F--\r\n",
       2},
      {"dois pontos entre aspas, em comentarios e em literais",
       de + "To: \"a: b\" <x@y.z>, (c: d) e@f.g, g: h@i.j;, x@[j\"] k: l:\"\r\n\r\nx", 0},
      {"aspas escapadas e comentarios aninhados",
       de + "Cc: \"a\\\" b: c\" <x@y.z>, ((d: e) f: g) h@i.j, \"k\\\\\" l: m@n.o;\r\n\r\nx", 0},
      {"aspas e comentarios sem fim",
       de + "To: x@y.z, \"a: b: c@d.e\r\nBcc: x@y.z, (a: b: c@d.e\r\n\r\nx", 0},
      {"grupos depois de um endereco ilegivel, com as aspas trocadas",
       de + "To: \\ \"x, \" y \"a: b: c:\"\r\nCc: a@b@c \"x, d: e:\"\r\n\r\nx", 0},
      {"grupos depois de uma rota quebrada", de + "To: <@a, x> \"b, c: d: e\" f: g@h.i\r\n\r\nx",
       0},
      {"virgulas e dois pontos de um nome Sobrenome, Nome",
       de + "To: \"Silva, Ana\" <a@b.c>, g: \"Lima, B\" <c@d.e>;\r\n\r\nx", 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // The scan runs without limits so that its counts cover the entire message. Stopping early at
    // a limit would leave lower numbers that could not be compared with the parser's.
    const auto declarada = mime::estrutura_declarada(c.mensagem, mime::sem_limites);
    const auto construida = mime::estrutura_construida(c.mensagem);
    EXPECT_EQ(construida.partes, c.partes_construidas);
    // The declared counts may be higher but not lower, because the refusal relies on them before
    // the parser runs. An undercount in any of the six would let the parser build more than the
    // limits allow, while an overcount merely refuses a little sooner.
    EXPECT_LE(construida.partes, declarada.partes);
    EXPECT_LE(construida.campos, declarada.campos);
    EXPECT_LE(construida.bytes_de_cabecalho, declarada.bytes_de_cabecalho);
    EXPECT_LE(construida.custo_de_cabecalho, declarada.custo_de_cabecalho);
    EXPECT_LE(construida.grupos, declarada.grupos);
    EXPECT_LE(construida.dois_pontos, declarada.dois_pontos);
  }
}

// ---- PIX codes in a body ------------------------------------------------------------------------

std::string com_crc(std::string c) {
  // The checksum covers its own tag and length, so "6304" has to be added before the sum is taken.
  // Four hexadecimal digits and the ending NUL fill the five-byte buffer, and the leading zeros
  // keep the field at its stated length of four.
  c += "6304";
  char crc[5];
  std::snprintf(crc, sizeof crc, "%04X", crc16_ccitt_false(c));
  return c + crc;
}

// A dynamic code whose location is `local`.
std::string codigo_dinamico(std::string_view local) {
  char n[3];
  // The lengths are written with two digits. A location of 58 characters gives "2558" inside the
  // account field, whose own length is 22 + 58 = 80, written "2680". The buffer holds two digits
  // and the NUL, so the account must stay below 100 characters, which leaves at most 77 for the
  // location.
  std::snprintf(n, sizeof n, "%02zu", local.size());
  const std::string conta = "0014br.gov.bcb.pix25" + std::string(n) + std::string(local);
  std::snprintf(n, sizeof n, "%02zu", conta.size());
  return com_crc("00020101021226" + std::string(n) + conta +
                 "52040000530398654041.005802BR5917ESCOLA EXEMPLO ME6009FORTALEZA62070503***");
}

std::string base64(std::string_view bytes) {
  constexpr std::string_view letras =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string s;
  // Three bytes become four letters of six bits each. When one or two bytes are missing at the
  // end, their bits are zero and the letters that would hold nothing but missing bytes are written
  // as "=".
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 2]);
    s += letras[(v >> 18) & 63];
    s += letras[(v >> 12) & 63];
    s += i + 1 < bytes.size() ? letras[(v >> 6) & 63] : '=';
    s += i + 2 < bytes.size() ? letras[v & 63] : '=';
    // A line holds 76 letters and its break adds two characters, so the position repeats every 78.
    // As the letters come in fours, and 76 is a multiple of four, the count meets the test exactly
    // at the end of each full line.
    if (s.size() % 78 == 76) s += "\r\n";
  }
  return s;
}

// Quoted-printable with a soft line break every 70 characters, as mail programs write it.
std::string quoted_printable(std::string_view bytes) {
  std::string s;
  std::size_t linha = 0;
  for (const char c : bytes) {
    // A byte is either itself or an escape of three characters, and it is added as a whole. A soft
    // break can thus fall between the bytes of one accented letter but not inside an escape.
    std::string pedaco(1, c);
    if (c == '=' || static_cast<unsigned char>(c) >= 0x80) {
      char hex[4];
      std::snprintf(hex, sizeof hex, "=%02X", static_cast<unsigned char>(c));
      pedaco = hex;
    }
    if (c == '\n') {
      linha = 0;
    } else if (linha + pedaco.size() > 70) {
      s += "=\r\n";
      linha = 0;
    }
    s += pedaco;
    if (c != '\n') linha += pedaco.size();
  }
  return s;
}

// A bill's code in a body is no link: its location gives no brand, domain or link row, in plain
// and HTML bodies, after transfer decoding and over the lines a mail program wrapped it in. The
// e-mail check gains no PIX finding; a link beside the code is read as before.
TEST(ConferirEmail, CodigoPixNoCorpoNaoELink) {
  const std::string codigos[] = {
      codigo_dinamico("pix.asaas.com/qr/cobv/8b3da2f3-5f8d-4c5e-9a1b-2c3d4e5f6a7b"),
      codigo_dinamico("qr.iugu.com/public/payload/v2/6304ABCD9E8F4A1B2C3D4E5F60718293"),
      codigo_dinamico("api.pagseguro.com/pix/v2/2D8F4A1C-93B7-4E2A-B5C6-1F0E9D8C7B6A"),
      codigo_dinamico("api-pix.bancobrasil.com.br/pix/v2/cobv/9a8b7c6d5e4f4a3b2c1d0e9f8a7b6c5d"),
  };
  const auto em_linhas = [](std::string_view c, std::size_t largura) {
    std::string s;
    for (; c.size() > largura; c.remove_prefix(largura)) s.append(c.substr(0, largura)) += "\r\n";
    return s.append(c);
  };
  std::vector<std::string> formas;
  for (const std::string& codigo : codigos) {
    formas.push_back(codigo);
    // Cut short: inside its CRC, right after "6304", inside its location.
    formas.push_back(codigo.substr(0, codigo.size() - 2));
    formas.push_back(codigo.substr(0, codigo.size() - 4));
    formas.push_back(codigo.substr(0, codigo.find("br.gov.bcb.pix") + 30));
  }
  for (const std::string& codigo : formas) {
    const bool inteiro = codigo_pix_integro(codigo);
    const std::string texto =
        "Ol\u00e1! Segue a mensalidade de dezembro.\r\nPIX copia e cola:\r\n" + codigo +
        "\r\nD\u00favidas: www.escolaexemplo.com.br\r\n";
    const std::string embrulhado = "PIX copia e cola:\r\n" + em_linhas(codigo, 72) + "\r\nAtt.";
    const std::string html = "<p>PIX copia e cola:</p><p style=\"word-break:break-all\">" + codigo +
                             "</p><p>D\u00favidas: www.escolaexemplo.com.br</p>";
    const std::string cabeca = "From: financeiro@escolaexemplo.com.br\r\nMIME-Version: 1.0\r\n";
    struct Caso {
      std::string mensagem;
      bool link;  // the school's own link is in the body
    } casos[] = {
        {cabeca + "Content-Type: text/plain; charset=utf-8\r\n\r\n" + texto, true},
        {cabeca + "Content-Type: text/plain; charset=utf-8\r\n\r\n" + embrulhado, false},
        {cabeca + "Content-Type: text/html; charset=utf-8\r\n\r\n" + html, true},
        {cabeca +
             "Content-Type: text/plain; charset=utf-8\r\n"
             "Content-Transfer-Encoding: quoted-printable\r\n\r\n" +
             quoted_printable(texto),
         true},
        {cabeca +
             "Content-Type: text/html; charset=utf-8\r\n"
             "Content-Transfer-Encoding: quoted-printable\r\n\r\n" +
             quoted_printable(html),
         true},
        {cabeca +
             "Content-Type: text/plain; charset=utf-8\r\n"
             "Content-Transfer-Encoding: base64\r\n\r\n" +
             base64(texto),
         true},
        {cabeca + "Content-Type: multipart/alternative; boundary=B\r\n\r\n--B\r\n" +
             "Content-Type: text/plain; charset=utf-8\r\n"
             "Content-Transfer-Encoding: quoted-printable\r\n\r\n" +
             quoted_printable(texto) + "\r\n--B\r\nContent-Type: text/html; charset=utf-8\r\n\r\n" +
             html + "\r\n--B--\r\n",
         true},
    };
    for (const auto& c : casos) {
      // A code cut short stops at its first line break: wrapped, its other lines are text.
      if (!inteiro && &c == &casos[1]) continue;
      SCOPED_TRACE(c.mensagem);
      const Analise a = conferir(c.mensagem);
      for (const auto& s : a.sinais) {
        EXPECT_NE(s.codigo, "marca_em_dominio_alheio");
        EXPECT_NE(s.codigo, "muitos_subdominios");
        EXPECT_FALSE(s.codigo.starts_with("pix_")) << s.codigo;
      }
      EXPECT_EQ(valores(a, "dado-links-levam-para"),
                c.link ? std::vector<string>{"escolaexemplo.com.br"} : std::vector<string>{});
    }
  }
}

}  // namespace
}  // namespace motor
