// The e-mail check: raw header fields, authentication words, the sender helpers, HTML made text,
// anchors, attachment names, the MIME reader, and whole messages.
#include "motor/email.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mime.hpp"

namespace motor {
namespace {

using std::nullopt;
using std::optional;
using std::string;

// ---- Raw header fields --------------------------------------------------------------------------

TEST(CamposBrutos, DesdobraENomeiaEmMinusculas) {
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
  EXPECT_EQ(campos, esperado);
}

TEST(CamposBrutos, FimDoCabecalho) {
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
    for (const auto& campo : campos_brutos(c.mensagem)) nomes.push_back(campo.nome);
    EXPECT_EQ(nomes, c.nomes);
  }
}

TEST(CamposBrutos, BytesInvalidosViramSubstituto) {
  const auto campos = campos_brutos(
      "X: a\xFF"
      "b\xE2\x82\n\n");
  ASSERT_EQ(campos.size(), 1u);
  EXPECT_EQ(campos[0].valor,
            "a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD");
}

TEST(ResultadoAutenticacao, Palavras) {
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
      {"x &copy; y", "x &copy; y"},
      {"<p>um</p><p>dois</p>", " um  dois "},
      {"", ""},
      {"\xC3\xA9<br>\xE2\x82\xAC", "\xC3\xA9 \xE2\x82\xAC"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.html);
    EXPECT_EQ(html_para_texto(c.html), c.texto);
  }
}

TEST(DecodificarEntidades, OrdemDaTabela) {
  EXPECT_EQ(decodificar_entidades("&quot;&#39;&lt;&gt;&nbsp;&amp;"), "\"'<> &");
  EXPECT_EQ(decodificar_entidades("&amp;lt;"), "<");       // ampersand first, then "&lt;"
  EXPECT_EQ(decodificar_entidades("&amp;amp;"), "&amp;");  // one pass per entity
  EXPECT_EQ(decodificar_entidades("&AMP;&Lt;"), "&AMP;&Lt;");
}

TEST(CorpoDoEmail, TextoEmBrancoUsaOHtml) {
  EXPECT_EQ(corpo_do_email("texto", "<b>html</b>"), "texto");
  EXPECT_EQ(corpo_do_email(" \r\n\xC2\xA0", "<b>html</b>"), " html ");
  EXPECT_EQ(corpo_do_email("", ""), "");
}

TEST(AcharAncoras, AlvoETexto) {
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
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(achar_ancoras(c.html), c.esperado);
  }
}

TEST(AcharAncoras, NoMaximo201) {
  string html;
  for (int i = 0; i < 300; ++i) html += "<a href=\"http://l" + std::to_string(i) + ".com\">x</a>";
  const auto ancoras = achar_ancoras(html);
  ASSERT_EQ(ancoras.size(), max_ancoras);
  EXPECT_EQ(ancoras.back().destino, "http://l200.com");
}

// ---- Attachments --------------------------------------------------------------------------------

TEST(ConferirAnexos, ExtensoesEAvisos) {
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
    ListasDoEmail listas;
    conferir_anexos({string(c.nome)}, listas);
    if (c.codigo) {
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
  conferir_anexos({"a.pdf", nullopt, "B.Pdf.Exe"}, listas);
  ASSERT_EQ(listas.dados.size(), 1u);
  EXPECT_EQ(listas.dados[0], (Dado{traduzir_atual("dado-anexos"), "a.pdf, B.Pdf.Exe"}));
  EXPECT_EQ(listas.conselhos, std::vector<string>{traduzir_atual("conselho-anexos")});
  ASSERT_EQ(listas.sinais.size(), 1u);
  EXPECT_EQ(listas.sinais[0],
            com_trecho(novo_sinal("anexo_extensao_dupla", Gravidade::grave, "anexo_extensao_dupla",
                                  {{"nome", string("B.Pdf.Exe")},
                                   {"parece", string("pdf")},
                                   {"ext", string("exe")}}),
                       std::string_view("B.Pdf.Exe")));

  ListasDoEmail sem_nomes;
  conferir_anexos({nullopt}, sem_nomes);
  EXPECT_TRUE(sem_nomes.dados.empty());
  EXPECT_TRUE(sem_nomes.conselhos.empty());
}

// ---- The MIME reader ----------------------------------------------------------------------------

TEST(LerMensagem, CamposDaRaiz) {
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
  EXPECT_EQ(m->data->ano, 2023);
  EXPECT_EQ(m->data->mes, 1);
  EXPECT_EQ(m->data->dia, 2);
  EXPECT_EQ(m->texto, "corpo\r\n");
  EXPECT_EQ(m->html, "corpo\r\n");
  EXPECT_TRUE(m->anexos.empty());
}

TEST(LerMensagem, CorposEAnexos) {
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
  EXPECT_EQ(m->texto, "Ol\xC3\xA1 <a>");
  EXPECT_EQ(m->html, "<a href=\"http://x.com\">x</a>");
  const std::vector<optional<string>> anexos{"pelo-tipo.exe", "nota\xC3\xA7.pdf", nullopt};
  EXPECT_EQ(m->anexos, anexos);
}

TEST(LerMensagem, SoHtmlESoTexto) {
  const auto so_html =
      mime::ler_mensagem("From: a@b.com\r\nContent-Type: text/html\r\n\r\n<p>Ola &amp; tchau</p>");
  ASSERT_TRUE(so_html);
  EXPECT_EQ(so_html->texto, " Ola & tchau ");
  const auto so_texto = mime::ler_mensagem("From: a@b.com\r\n\r\n<a href=x>1 & 2</a>");
  ASSERT_TRUE(so_texto);
  EXPECT_EQ(so_texto->html, "&lt;a href=x&gt;1 &amp; 2&lt;/a&gt;");
  EXPECT_TRUE(achar_ancoras(so_texto->html).empty());
}

string aninhar(int niveis, const string& interna) {
  string m = interna;
  for (int i = 0; i < niveis; ++i) {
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
  const auto m = mime::ler_mensagem("From a@b.c Mon Jan  1 00:00:00 2024\nFrom: q@w.com\n\nx");
  ASSERT_TRUE(m && m->de && m->de->size() == 1);
  EXPECT_EQ(std::get<mime::Endereco>(m->de->front()).endereco, "q@w.com");
}

}  // namespace
}  // namespace motor
