// The file intake: the order of failures, extensions, the size limit, e-mail sniffing, and boleto
// PDFs written here with cairo (and encrypted with qpdf when it is installed).
#include "motor/arquivo.hpp"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "motor/boleto.hpp"
#include "motor/data.hpp"
#include "motor/descritor.hpp"
#include "motor/email.hpp"
#include "motor/idioma.hpp"
#include "motor/texto.hpp"
#include "motor/utf8.hpp"
#include "pdf_bomba.hpp"
#include "utf8_valido.hpp"

// fontconfig, which cairo's text needs, keeps its configuration for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace motor {
namespace {

namespace fs = std::filesystem;

// A fixed day passed to the checks so that their results don't move with the clock. Inside this
// unnamed namespace it hides the function `motor::hoje()`, which is why the test that needs the
// real day calls it with full qualification.
constexpr std::int64_t hoje = 20'000;

// A valid bank boleto line (Banco do Brasil, R$ 1,026.56), written as people type it.
constexpr std::string_view linha_valida = "00190.00009 01149.718601 68524.522114 6 75860000102656";

// Gives each test an empty directory of its own, with helpers that put text files and PDFs in it.
// Paths returned by the helpers are valid only until TearDown deletes the directory.
class Arquivos : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time apart: BoletoEmPdf in
    // process 4321 works in "mk-arquivo-4321-BoletoEmPdf" under the temporary directory.
    pasta_ = fs::temp_directory_path() /
             ("mk-arquivo-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so a run that died before TearDown may have left a directory of the
    // same name. Its files would otherwise mix with this test's, and mkfifo, for one, fails when
    // the name is already taken.
    fs::remove_all(pasta_);
    fs::create_directories(pasta_);
  }
  void TearDown() override { fs::remove_all(pasta_); }

  // Writes the bytes as given, NULs included, because the length comes from the view. The
  // temporary stream is closed at the end of its statement, so the content is in the file before
  // the path is returned. A second call with the same name replaces the first content, which the
  // table tests use to recycle one name.
  fs::path escrever(const std::string& nome, std::string_view conteudo) {
    const fs::path caminho = pasta_ / nome;
    std::ofstream(caminho, std::ios::binary).write(conteudo.data(), conteudo.size());
    return caminho;
  }

  // One PDF page per text; "" leaves a page blank.
  fs::path pdf(const std::string& nome, const std::vector<std::string>& paginas) {
    const fs::path caminho = pasta_ / nome;
    // The size is in points, and 595 by 842 is an A4 page.
    cairo_surface_t* superficie = cairo_pdf_surface_create(caminho.c_str(), 595, 842);
    cairo_t* cr = cairo_create(superficie);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 10);
    for (const auto& texto : paginas) {
      double y = 60;
      std::size_t inicio = 0;
      // cairo_show_text draws one line and does not break at "\n", so the text is cut here. For
      // "a\nb" (size 3) the pieces start at 0 and 2; then `inicio` is 4 and the loop ends. A
      // missing newline gives npos, which std::min turns into the end of the text. Empty text
      // skips the loop altogether.
      while (inicio <= texto.size() && !texto.empty()) {
        const auto fim = std::min(texto.find('\n', inicio), texto.size());
        cairo_move_to(cr, 40, y);
        cairo_show_text(cr, texto.substr(inicio, fim - inicio).c_str());
        y += 16;
        inicio = fim + 1;
      }
      // Emits the page even when nothing was drawn on it, which is what makes "" a blank page
      // rather than no page.
      cairo_show_page(cr);
    }
    cairo_destroy(cr);
    // The context holds its own reference to the surface, so both must be released before the PDF
    // is finished and its file complete. Returning the path earlier would hand the tests a
    // truncated document.
    cairo_surface_destroy(superficie);
    cairo_debug_reset_static_data();  // cairo's font caches would read as leaks at exit
    return caminho;
  }

  fs::path pasta_;
};

// Gives the text of a format error, or a marker for other errors so that a comparison fails
// readably. A result holding an Analise makes std::get throw, so in `ASSERT_TRUE(...) <<
// mensagem_de(r)` it is called only once the assertion has already failed.
std::string mensagem_de(const Resultado& r) {
  if (const auto* f = std::get_if<erro::Formato>(&std::get<Erro>(r))) return f->mensagem;
  return "(not formato)";
}

// The reference points into `r`, so a temporary result may be used only within the same
// expression. It throws when `r` holds an error, which is why callers first assert that there is
// an Analise.
const Analise& analise_de(const Resultado& r) { return std::get<Analise>(r); }

// Both names carry an extension with failures of its own, yet the answer is NaoExiste: existence
// is settled before the extension matters. A directory counts as not existing, even when it is
// called "pasta.eml".
TEST_F(Arquivos, NaoExisteAntesDeTudo) {
  const auto faltando = pasta_ / "faltando.msg";
  EXPECT_EQ(conferir_arquivo(faltando, hoje), Resultado(Erro(erro::NaoExiste{faltando.string()})));
  const auto pasta_eml = pasta_ / "pasta.eml";
  fs::create_directory(pasta_eml);
  EXPECT_EQ(conferir_arquivo(pasta_eml, hoje),
            Resultado(Erro(erro::NaoExiste{pasta_eml.string()})));
}

TEST_F(Arquivos, ArquivosVaziosPorExtensao) {
  // An .msg is refused whatever it holds and however its extension is capitalised. An empty .eml
  // or .pdf is a format error of that kind, not an empty file. Vazio is left for names read as
  // text, where blanks count as nothing, including the no-break space C2 A0 in "brancos.log".
  struct Caso {
    const char* nome;
    std::string_view conteudo;
    std::optional<std::string> formato;  // none: vazio
  } casos[] = {
      {"a.msg", "", traduzir_atual("formato-msg-outlook")},
      {"B.MSG", "qualquer coisa", traduzir_atual("formato-msg-outlook")},
      {"a.eml", "", traduzir_atual("formato-nao-e-email")},
      {"a.pdf", "", traduzir_atual("boleto-pdf-nao-abriu")},
      {"lixo.pdf", "%PDF-1.4 lixo", traduzir_atual("boleto-pdf-nao-abriu")},
      {"a.txt", "", std::nullopt},
      {"brancos.log", "  \r\n\t\n \xC2\xA0", std::nullopt},
      {"sem-extensao", "", std::nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto caminho = escrever(c.nome, c.conteudo);
    const auto r = conferir_arquivo(caminho, hoje);
    // The two errors differ in content too: Formato carries the path and a message, Vazio carries
    // neither.
    if (c.formato) {
      EXPECT_EQ(r, Resultado(Erro(erro::Formato{caminho.string(), *c.formato})));
    } else {
      EXPECT_EQ(r, Resultado(Erro(erro::Vazio{})));
    }
  }
}

constexpr std::string_view email_simples =
    "From: Loja <contato@loja-exemplo.com.br>\r\n"
    "Subject: Pedido\r\n"
    "\r\n"
    "Seu pedido chegou.\r\n";

TEST_F(Arquivos, ExtensoesDecidemOCaminho) {
  // Only the last extension counts, without regard to case, so "a.eml.txt" is text. A name that is
  // just a dot and a word, such as ".pdf", has no extension, as in std::filesystem. Unknown
  // extensions fall back to text, and "b.emlx" shows that a longer extension is not taken for
  // .eml.
  struct Caso {
    const char* nome;
    std::string_view conteudo;
    Tipo tipo;
  } casos[] = {
      {"a.EML", email_simples, Tipo::email},
      {"a.Eml", email_simples, Tipo::email},
      {"a.eml", email_simples, Tipo::email},
      {"a.eml.txt", "oi, tudo bem?", Tipo::mensagem},
      {".pdf", "oi, tudo bem?", Tipo::mensagem},
      {".eml", "oi, tudo bem?", Tipo::mensagem},
      {"pagina.html", "oi, tudo bem?", Tipo::mensagem},
      {"b.emlx", "oi, tudo bem?", Tipo::mensagem},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto r = conferir_arquivo(escrever(c.nome, c.conteudo), hoje);
    ASSERT_TRUE(std::holds_alternative<Analise>(r));
    EXPECT_EQ(analise_de(r).tipo, c.tipo);
  }
}

// The system would stop at the NUL and read "legivel.txt" as an e-mail.
TEST_F(Arquivos, NomeComNuloNaoExiste) {
  const auto legivel = escrever("legivel.txt", std::string(email_simples));
  // `texto` is the path expected in the error, with the NUL shown as U+FFFD (EF BF BD). The
  // explicit length 5 in std::string("\0.eml", 5) is needed: built from the bare literal, the
  // string would end at the NUL and be empty. The NUL is tried in the middle, at the end and at
  // the start.
  struct Caso {
    std::string caminho, texto;
  } casos[] = {
      {legivel.string() + std::string("\0.eml", 5), legivel.string() + "\xEF\xBF\xBD.eml"},
      {legivel.string() + std::string(1, '\0'), legivel.string() + "\xEF\xBF\xBD"},
      {std::string(1, '\0') + legivel.string(), "\xEF\xBF\xBD" + legivel.string()},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(conferir_arquivo(fs::path(c.caminho), hoje),
              Resultado(Erro(erro::NaoExiste{c.texto})));
  }
}

// There are headers, a blank line and a body, but no From line, and that is enough for an .eml to
// be refused.
TEST_F(Arquivos, EmailSemMensagemEmEml) {
  const auto caminho = escrever("x.eml", "Subject: sem remetente\r\n\r\ncorpo");
  EXPECT_EQ(mensagem_de(conferir_arquivo(caminho, hoje)), traduzir_atual("formato-nao-e-email"));
}

// An e-mail of `niveis` nested multiparts whose innermost text is `linhas` lines of "--zzzz", cut
// short before its closing lines.
std::string aninhada_com_tracos(std::size_t niveis, std::size_t linhas) {
  std::string m = "From: a@loja-exemplo.com.br\r\nSubject: Aviso\r\n";
  for (std::size_t i = 0; i < niveis; ++i) {
    m += "Content-Type: multipart/mixed; boundary=b" + std::to_string(i) + "\r\n\r\n--b" +
         std::to_string(i) + "\r\n";
  }
  m += "Content-Type: text/plain\r\n\r\n";
  for (std::size_t i = 0; i < linhas; ++i) m += "--zzzz\r\n";
  return m;
}

// A refused e-mail says which limit it passes; a message of exactly 1,000 parts is read (its
// closing line opens no part).
TEST_F(Arquivos, EmailRecusadoDizPorQue) {
  // Builds a flat multipart with `n` parts. The blank line right after "--F" gives each part an
  // empty header block, and the final "--F--" closes the multipart.
  const auto partes = [](std::size_t n) {
    std::string eml =
        "From: a@loja-exemplo.com.br\r\nContent-Type: multipart/mixed; boundary=F\r\n\r\n";
    for (std::size_t i = 0; i < n; ++i) eml += "--F\r\n\r\nx\r\n";
    return eml + "--F--\r\n";
  };
  const auto repetir = [](std::string_view unidade, std::size_t n) {
    std::string r;
    for (std::size_t i = 0; i < n; ++i) r += unidade;
    return r;
  };
  // Each refused case passes one limit. The To header holds 100,000 addresses of 8 bytes with
  // their separator, about 800,000 bytes. In the From header each "a:" opens an address group
  // inside the previous one, one more than allowed. The last case stays under the part limit with
  // 990 levels and is stopped by its boundary-like lines.
  struct Caso {
    const char* nome;
    std::string eml;
    std::optional<std::string> mensagem;  // none: read
  } casos[] = {
      {"1.000 partes", partes(max_partes_do_email), std::nullopt},
      {"1.001 partes", partes(max_partes_do_email + 1), traduzir_atual("formato-partes-demais")},
      {"um To de 100.000 enderecos",
       "From: a@loja-exemplo.com.br\r\nTo: " + repetir("a@b.co, ", 100'000) + "\r\n\r\nx\r\n",
       traduzir_atual("formato-cabecalho-grande-demais")},
      {"grupos dentro de grupos num From",
       "From: " + repetir("a:", max_grupos_de_enderecos_do_email + 1) + "\r\n\r\nx\r\n",
       traduzir_atual("formato-grupos-demais")},
      {"linhas --zzzz em 990 partes aninhadas", aninhada_com_tracos(990, 60'000),
       traduzir_atual("formato-fronteiras-demais")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto r = conferir_arquivo(escrever("recusado.eml", c.eml), hoje);
    if (c.mensagem) {
      EXPECT_EQ(mensagem_de(r), *c.mensagem);
    } else {
      EXPECT_TRUE(std::holds_alternative<Analise>(r));
    }
  }
}

TEST_F(Arquivos, FarejaEmailEmTexto) {
  // The first line, "From " without a colon, is the separator that starts a message in an mbox
  // file, not a header.
  const std::string caixa_postal =
      "From loja@loja-exemplo.com.br Mon Jan  1 00:00:00 2024\n" + std::string(email_simples);
  // What makes a .txt an e-mail. A leading "From " is not enough without a message after it.
  // Otherwise Subject has to come after the first line, and header names must be capitalised as
  // shown. A candidate refused by the e-mail limits is checked as plain text instead of failing:
  // with 990 levels it becomes a message, while with 10 levels (600,000 pairs instead of
  // 59,400,000) it is still read as an e-mail. The "X-A: 1" prefix pushes From off the first line.
  struct Caso {
    const char* nome;
    std::string conteudo;
    Tipo tipo;
  } casos[] = {
      {"caixa postal", caixa_postal, Tipo::email},
      {"cabecalhos depois da primeira linha",
       "X-Algo: 1\nFrom: a@loja-exemplo.com.br\nSubject: oi\n\nx", Tipo::email},
      {"From no inicio sem mensagem", "From aqui nada de e-mail", Tipo::mensagem},
      {"Subject so na primeira linha", "Subject: oi\nFrom: a@loja-exemplo.com.br\n\nx",
       Tipo::mensagem},
      {"cabecalhos em minusculas", "x\nsubject: oi\nfrom: a@loja-exemplo.com.br\n\nx",
       Tipo::mensagem},
      {"e-mail recusado por linhas -- em partes aninhadas",
       "X-A: 1\r\n" + aninhada_com_tracos(990, 60'000), Tipo::mensagem},
      {"o mesmo com 10 partes aninhadas", "X-A: 1\r\n" + aninhada_com_tracos(10, 60'000),
       Tipo::email},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto r = conferir_arquivo(escrever("conversa.txt", c.conteudo), hoje);
    ASSERT_TRUE(std::holds_alternative<Analise>(r));
    EXPECT_EQ(analise_de(r).tipo, c.tipo);
  }
}

TEST_F(Arquivos, Utf8InvalidoViraSubstituto) {
  // E1 opens a three-byte sequence that the space breaks off, giving one U+FFFD. E2 82 at the end
  // is a sequence cut short, and its two bytes together give one substitute, not two.
  const auto r = conferir_arquivo(escrever("ruim.txt", "ol\xE1 mundo \xE2\x82"), hoje);
  ASSERT_TRUE(std::holds_alternative<Analise>(r));
  EXPECT_EQ(analise_de(r).entrada, "ol\xEF\xBF\xBD mundo \xEF\xBF\xBD");
}

// Text as UTF-8, UTF-16 or UTF-32 bytes, with the byte-order mark when `marca`.
std::string escrito_em(std::u32string_view texto, Codificacao codificacao, bool marca = true) {
  std::string bytes;
  // Appends one code unit. For UTF-8 it takes a whole code point and leaves the split into bytes
  // to `utf8::acrescentar`; for the others the caller has already split the character into units
  // that fit.
  const auto unidade = [&bytes, codificacao](char32_t u) {
    switch (codificacao) {
      case Codificacao::utf8:
        utf8::acrescentar(bytes, u);
        break;
      case Codificacao::utf16le:
      case Codificacao::utf16be:
        for (int i = 0; i < 2; ++i) {
          // `byte` is the place of the byte to write, 0 being the lowest. Little endian goes up
          // and big endian goes down, so U+00E1 becomes E1 00 in one and 00 E1 in the other.
          const int byte = codificacao == Codificacao::utf16le ? i : 1 - i;
          bytes.push_back(static_cast<char>(u >> (8 * byte) & 0xFF));
        }
        break;
      case Codificacao::utf32le:
      case Codificacao::utf32be:
        for (int i = 0; i < 4; ++i) {
          const int byte = codificacao == Codificacao::utf32le ? i : 3 - i;
          bytes.push_back(static_cast<char>(u >> (8 * byte) & 0xFF));
        }
        break;
    }
  };
  // The mark is U+FEFF written like any other character, so each encoding gets its own form: EF BB
  // BF, FF FE, FE FF, FF FE 00 00 or 00 00 FE FF.
  if (marca) unidade(0xFEFF);
  const bool utf16 = codificacao == Codificacao::utf16le || codificacao == Codificacao::utf16be;
  for (char32_t c : texto) {
    // UTF-16 needs two units past U+FFFF. For U+1F6A8 the offset is F6A8: its top ten bits, 3D,
    // give D83D, and its low ten bits, 2A8, give DEA8.
    if (utf16 && c >= 0x10000) {
      unidade(0xD800 + ((c - 0x10000) >> 10));
      unidade(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      unidade(c);
    }
  }
  return bytes;
}

TEST(CodificacaoDoTexto, AMarcaDecide) {
  using namespace std::string_view_literals;
  // The second number expected is the length of the mark, the bytes to skip before the text. The
  // UTF-32LE mark begins with the UTF-16LE one, so the longer has to be tried first: FF FE 00 00
  // is UTF-32LE, while FF FE followed by a single 00 is still UTF-16LE. A mark cut short counts as
  // no mark. The sv suffix keeps the NULs in the literals.
  struct Caso {
    std::string_view bytes;
    CodificacaoDoTexto esperada;
  } casos[] = {
      {"\xEF\xBB\xBFol\xC3\xA1"sv, {Codificacao::utf8, 3}},
      {"\xFF\xFEo\0"sv, {Codificacao::utf16le, 2}},
      {"\xFE\xFF\0o"sv, {Codificacao::utf16be, 2}},
      {"\xFF\xFE\0\0o\0\0\0"sv, {Codificacao::utf32le, 4}},
      {"\0\0\xFE\xFF\0\0\0o"sv, {Codificacao::utf32be, 4}},
      {"\xFF\xFE"sv, {Codificacao::utf16le, 2}},
      {"\xFF\xFE\0"sv, {Codificacao::utf16le, 2}},
      // No mark: UTF-8, as ever, whatever the bytes look like.
      {"o\0l\0"sv, {Codificacao::utf8, 0}},
      {"\0o\0l"sv, {Codificacao::utf8, 0}},
      {"\xEF\xBB"sv, {Codificacao::utf8, 0}},
      {"\xFE"sv, {Codificacao::utf8, 0}},
      {"\0\0\xFE"sv, {Codificacao::utf8, 0}},
      {""sv, {Codificacao::utf8, 0}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
    EXPECT_EQ(codificacao_do_texto(c.bytes), c.esperada);
  }
}

TEST(DecodificarTexto, CadaCodificacao) {
  using namespace std::string_view_literals;
  // The input comes without its mark. In UTF-16, D83D DE00 joins as 10000 + (3D << 10) + 200 =
  // 1F600 in hexadecimal. A high surrogate followed by another high one gives one U+FFFD, and the
  // second can still pair with what follows. Leftover bytes at the end give one substitute
  // together, however many they are. Some literals are split because "\xD8A" would be read as a
  // single hex escape.
  struct Caso {
    Codificacao codificacao;
    std::string_view bytes, texto;
  } casos[] = {
      {Codificacao::utf16le, "O\0l\0\xE1\0 \0\xAC\x20"sv, "Ol\u00e1 \u20ac"},
      {Codificacao::utf16be, "\0O\0l\0\xE1\0 \x20\xAC"sv, "Ol\u00e1 \u20ac"},
      {Codificacao::utf32le, "O\0\0\0\xE1\0\0\0\xAC\x20\0\0"sv, "O\u00e1\u20ac"},
      {Codificacao::utf32be, "\0\0\0O\0\0\0\xE1\0\0\x20\xAC"sv, "O\u00e1\u20ac"},
      // Characters past U+FFFF: a surrogate pair, or one unit of UTF-32.
      {Codificacao::utf16le, "\x3D\xD8\x00\xDE!\0"sv, "\U0001F600!"},
      {Codificacao::utf16be, "\xD8\x3D\xDE\x00"sv, "\U0001F600"},
      {Codificacao::utf32le, "\x00\xF6\x01\x00\xFF\xFF\x10\x00"sv, "\U0001F600\U0010FFFF"},
      {Codificacao::utf32be, "\x00\x01\xF6\x00"sv, "\U0001F600"},
      // U+0000 is a character like any other.
      {Codificacao::utf16le, "a\0\0\0b\0"sv, "a\0b"sv},
      // Lone surrogates, a high one before a letter, a low one first, one at the very end.
      {Codificacao::utf16le,
       "\x3D\xD8"
       "A\0\x00\xDE"
       "B\0\x3D\xD8"sv,
       "\ufffdA\ufffdB\ufffd"},
      {Codificacao::utf16be, "\xD8\x3D\xD8\x3D\xDE\x00"sv, "\ufffd\U0001F600"},
      // An odd last byte; UTF-32 with one to three bytes too many.
      {Codificacao::utf16le, "A\0B"sv, "A\ufffd"},
      {Codificacao::utf16be, "\0A\0"sv, "A\ufffd"},
      {Codificacao::utf32le, "A\0\0\0B\0\0"sv, "A\ufffd"},
      {Codificacao::utf32be, "\0"sv, "\ufffd"},
      // Past U+10FFFF and surrogates in UTF-32.
      {Codificacao::utf32le, "\x00\x00\x11\x00\x00\xD8\x00\x00\xFF\xFF\xFF\xFF"sv,
       "\ufffd\ufffd\ufffd"},
      {Codificacao::utf32be, "\x7F\x00\x00\x41"sv, "\ufffd"},
      {Codificacao::utf16le, ""sv, ""},
      // UTF-8 keeps its own rule: one U+FFFD per bad subpart.
      {Codificacao::utf8, "ol\xE1 \xE2\x82"sv, "ol\ufffd \ufffd"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
    EXPECT_EQ(decodificar_texto(c.bytes, c.codificacao), c.texto);
  }
}

// A text file with a byte-order mark gives what its UTF-8 twin without one gives, as text or as
// an e-mail it holds; without a mark it is read as UTF-8, as ever.
TEST_F(Arquivos, MarcaDeOrdemDecideComoOTextoEstaEscrito) {
  const std::u32string golpe =
      U"Seu CPF ser\u00e1 bloqueado hoje \U0001F6A8 Informe o c\u00f3digo de verifica\u00e7\u00e3o "
      U"em https://bit.ly/cpf-regular";
  const std::u32string email =
      U"From loja@loja-exemplo.com.br Mon Jan  1 00:00:00 2024\nFrom: Loja "
      U"<loja@loja-exemplo.com.br>"
      U"\nSubject: Pedido n\u00ba 12\n\nSeu pedido ser\u00e1 cancelado \u2014 informe o "
      U"c\u00f3digo.\n";
  const std::u32string cabecalhos =
      U"X-Algo: ol\u00e1\nSubject: aviso\nFrom: a@loja-exemplo.com.br\n\nx";
  struct Caso {
    const char* nome;
    // A reference to the strings above, so they must be declared before the table and outlive it.
    const std::u32string& texto;
    Tipo tipo;
  } textos[] = {
      {"golpe", golpe, Tipo::mensagem},
      {"caixa postal", email, Tipo::email},
      {"cabecalhos depois da primeira linha", cabecalhos, Tipo::email},
  };
  const Codificacao codificacoes[] = {Codificacao::utf8, Codificacao::utf16le, Codificacao::utf16be,
                                      Codificacao::utf32le, Codificacao::utf32be};
  for (const auto& t : textos) {
    // The twin is written without a mark and is the yardstick for the five marked files. Its type
    // is checked first, since otherwise all the files could agree on the same wrong answer.
    const auto gemeo = conferir_arquivo(
        escrever("gemeo.txt", escrito_em(t.texto, Codificacao::utf8, false)), hoje);
    ASSERT_TRUE(std::holds_alternative<Analise>(gemeo)) << t.nome;
    EXPECT_EQ(analise_de(gemeo).tipo, t.tipo) << t.nome;
    for (const auto codificacao : codificacoes) {
      SCOPED_TRACE(std::string(t.nome) + ", codificacao " +
                   std::to_string(static_cast<int>(codificacao)));
      const auto r =
          conferir_arquivo(escrever("texto.txt", escrito_em(t.texto, codificacao)), hoje);
      // Compares the whole result, not just the type, so a mark left in the text or a character
      // decoded wrongly would show.
      EXPECT_EQ(r, gemeo);
    }
  }
  // Without a mark, UTF-16 is read as UTF-8, as ever.
  const std::string sem_marca = escrito_em(U"Ol\u00e1", Codificacao::utf16le, false);
  const auto r = conferir_arquivo(escrever("sem-marca.txt", sem_marca), hoje);
  ASSERT_TRUE(std::holds_alternative<Analise>(r));
  EXPECT_EQ(r, conferir_texto(utf8_valido(sem_marca), hoje));
  // Only the mark: nothing to check.
  for (const auto codificacao : codificacoes) {
    EXPECT_EQ(conferir_arquivo(escrever("so-marca.txt", escrito_em(U" \n", codificacao)), hoje),
              Resultado(Erro(erro::Vazio{})));
  }
}

// An .eml saved with a byte-order mark is read as the same message without it.
TEST_F(Arquivos, EmlComMarcaDeOrdem) {
  const std::u32string email =
      U"From: Loja <loja@loja-exemplo.com.br>\r\nSubject: Pedido n\u00ba 12\r\nContent-Type: "
      U"text/plain; charset=utf-8\r\n\r\nSeu pedido ser\u00e1 cancelado \u2014 informe o "
      U"c\u00f3digo "
      U"em https://bit.ly/x \U0001F6A8\r\n";
  // The message declares charset=utf-8 whatever encoding the file is saved in. For the results to
  // match, the file has to be turned into UTF-8 before the message is parsed, so that the declared
  // charset holds for its body.
  const auto gemeo =
      conferir_arquivo(escrever("gemeo.eml", escrito_em(email, Codificacao::utf8, false)), hoje);
  ASSERT_TRUE(std::holds_alternative<Analise>(gemeo));
  EXPECT_EQ(analise_de(gemeo).tipo, Tipo::email);
  for (const auto codificacao : {Codificacao::utf8, Codificacao::utf16le, Codificacao::utf16be,
                                 Codificacao::utf32le, Codificacao::utf32be}) {
    SCOPED_TRACE(static_cast<int>(codificacao));
    EXPECT_EQ(conferir_arquivo(escrever("marca.eml", escrito_em(email, codificacao)), hoje), gemeo);
    // Only the mark: no message.
    EXPECT_EQ(
        mensagem_de(conferir_arquivo(escrever("so-marca.eml", escrito_em(U"", codificacao)), hoje)),
        traduzir_atual("formato-nao-e-email"));
  }
  // Without a mark, UTF-16 is not read as an e-mail, as ever.
  EXPECT_EQ(mensagem_de(conferir_arquivo(
                escrever("sem-marca.eml", escrito_em(email, Codificacao::utf16le, false)), hoje)),
            traduzir_atual("formato-nao-e-email"));
}

TEST_F(Arquivos, LimiteDeTamanho) {
  // Sparse files: the size is what counts, not what is on disk. ".msg" shows whether the file
  // passed the size check (it then fails as Outlook) without checking 50 MiB of text.
  const auto exato = pasta_ / "exato.msg";
  const auto demais = pasta_ / "demais.msg";
  // Never created: it shares only its stem with the oversized file, and must be reported as
  // missing rather than as too large.
  const auto demais_faltando = pasta_ / "demais.txt";
  std::ofstream(exato).close();
  std::ofstream(demais).close();
  // The limit itself is allowed; one byte more is refused. As `demais` is also an .msg and gets
  // the size message, the size is checked before the Outlook refusal.
  fs::resize_file(exato, tamanho_maximo_de_arquivo);
  fs::resize_file(demais, tamanho_maximo_de_arquivo + 1);
  EXPECT_EQ(mensagem_de(conferir_arquivo(exato, hoje)), traduzir_atual("formato-msg-outlook"));
  EXPECT_EQ(mensagem_de(conferir_arquivo(demais, hoje)), traduzir_atual("formato-grande-demais"));
  EXPECT_EQ(conferir_arquivo(demais_faltando, hoje),
            Resultado(Erro(erro::NaoExiste{demais_faltando.string()})));
}

TEST_F(Arquivos, SemPermissaoELeitura) {
  // Another .msg, this time to show that a file that can't be opened is reported as such before
  // its extension gets it refused.
  const auto caminho = escrever("fechado.msg", "x");
  fs::permissions(caminho, fs::perms::none);
  // Permission bits don't stop a privileged user such as root, in which case the failure under
  // test can't be produced.
  if (::access(caminho.c_str(), R_OK) == 0) GTEST_SKIP() << "running with rights to read anything";
  const auto r = conferir_arquivo(caminho, hoje);
  const auto* leitura = std::get_if<erro::Leitura>(&std::get<Erro>(r));
  ASSERT_NE(leitura, nullptr);
  EXPECT_EQ(leitura->caminho, caminho.string());
  // The wording comes from the system, so it is only required to be there.
  EXPECT_FALSE(leitura->mensagem.empty());
}

TEST(ConferirArquivo, FalhaDeLeituraDaOTextoDoSistema) {
  // A plain file whose read fails whoever reads it: address 0 of this process is never mapped.
  const fs::path memoria = "/proc/self/mem";
  if (!fs::is_regular_file(memoria)) GTEST_SKIP() << "no /proc";
  EXPECT_EQ(conferir_arquivo(memoria, hoje),
            Resultado(Erro(erro::Leitura{memoria.string(), std::strerror(EIO)})));
}

TEST(AbrirParaLeitura, SoArquivoComumEDeUmaVez) {
  const fs::path pasta = fs::temp_directory_path() / ("mk-abrir-" + std::to_string(::getpid()));
  fs::remove_all(pasta);
  fs::create_directories(pasta);
  std::ofstream(pasta / "comum", std::ios::binary) << "12345";
  // A blocking open of a pipe without a writer would wait here for ever.
  ASSERT_EQ(::mkfifo((pasta / "cano").c_str(), 0600), 0);
  // `erro` alone doesn't tell whether the file can be read: a pipe and a directory give 0 with
  // `comum` false. The descriptor is valid exactly when `comum` is true, so callers have to look
  // at both fields. The size is 0 in all the other cases.
  struct Caso {
    const char* nome;
    int erro;
    bool comum;
    std::uintmax_t tamanho;
  } casos[] = {
      {"comum", 0, true, 5},
      {"cano", 0, false, 0},
      {".", 0, false, 0},
      {"faltando", ENOENT, false, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto aberto = abrir_para_leitura((pasta / c.nome).c_str());
    EXPECT_EQ(aberto.erro, c.erro);
    EXPECT_EQ(aberto.comum, c.comum);
    EXPECT_EQ(aberto.fd.get() >= 0, c.comum);
    EXPECT_EQ(aberto.tamanho, c.tamanho);
  }
  fs::remove_all(pasta);
}

// The file swapped for a named pipe between the check of the path and the open, again and
// again. The pipe is held open for writing a moment at a time, so that a reader that opened it
// is released with an empty read instead of waiting for ever: an empty file here means that the
// pipe was read.
TEST_F(Arquivos, ArquivoTrocadoPorPipeNaoEhLido) {
  const auto caminho = escrever("troca.txt", "oi, tudo bem?");
  const auto cano = pasta_ / "cano";
  ASSERT_EQ(::mkfifo(cano.c_str(), 0600), 0);
  // Exchanges the two names in one atomic step, so `caminho` exists at every moment. A NaoExiste
  // in the loop below therefore means that the pipe was found there, not that the name was briefly
  // missing.
  const auto trocar = [&] {
    return ::renameat2(AT_FDCWD, caminho.c_str(), AT_FDCWD, cano.c_str(), RENAME_EXCHANGE) == 0;
  };
  // The first call finds out whether the file system supports the exchange, and the second puts
  // the names back, so that the text file is at `caminho` when the thread starts.
  if (!trocar() || !trocar()) GTEST_SKIP() << "no atomic exchange of names here";
  std::atomic<bool> parar{false};
  std::thread trocador([&] {
    while (!parar) {
      // Opened before the swaps, while `cano` still names the pipe. On Linux O_RDWR opens a pipe
      // without waiting for the other end, whereas O_WRONLY with O_NONBLOCK would fail without a
      // reader. The descriptor closes at the end of each round, which is what releases a stuck
      // reader. Two swaps a round restore the names for the next open.
      const Descritor escrita(::open(cano.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK));
      trocar();
      trocar();
    }
  });
  // How often each file is met depends on timing, so `lidos` and `canos` are only printed.
  // `outros` must stay 0: it takes in the Vazio that an empty read from the pipe gives, and read
  // errors.
  int lidos = 0, canos = 0, outros = 0;
  for (int i = 0; i < 10000; ++i) {
    const auto r = conferir_arquivo(caminho, hoje);
    if (std::holds_alternative<Analise>(r)) {
      ++lidos;
    } else if (std::holds_alternative<erro::NaoExiste>(std::get<Erro>(r))) {
      ++canos;
    } else {
      ++outros;
    }
  }
  // Must come before join, which would otherwise wait for ever. The loop above must not return
  // early either: destroying a thread that hasn't been joined ends the process.
  parar = true;
  trocador.join();
  EXPECT_EQ(outros, 0) << lidos << " read, " << canos << " pipes";
}

TEST_F(Arquivos, BoletoEmPdf) {
  const auto caminho =
      pdf("boleto.pdf",
          {"Banco do Brasil\nLinha digitavel: " + std::string(linha_valida) + "\nPagador: Fulano"});
  const auto r = conferir_arquivo(caminho, hoje);
  ASSERT_TRUE(std::holds_alternative<Analise>(r)) << mensagem_de(r);
  EXPECT_EQ(analise_de(r).tipo, Tipo::boleto);
  // The line is printed with dots and spaces, but the result is that of its 47 digits alone.
  EXPECT_EQ(analise_de(r),
            conferir_boleto("00190000090114971860168524522114675860000102656", std::nullopt, hoje))
      << "a PDF gives the check of the line found, without an expected amount";
}

// A one-page boleto whose page tree says it has more pages: the page that exists is read.
TEST_F(Arquivos, PdfComContagemDePaginasAMais) {
  const auto esperado = conferir_boleto(std::string(linha_valida), std::nullopt, hoje);
  // Only "1" is true. With "9" and "50000000" the pages past the first don't exist, and they must
  // neither make the file fail nor change what is found on the first.
  for (const std::string contagem : {"1", "9", "50000000"}) {
    SCOPED_TRACE(contagem);
    const auto caminho = pasta_ / ("contagem-" + contagem + ".pdf");
    std::ofstream(caminho, std::ios::binary)
        << teste::pdf_de_paginas({teste::conteudo_de_texto(linha_valida)}, contagem);
    const auto r = conferir_arquivo(caminho, hoje);
    ASSERT_TRUE(std::holds_alternative<Analise>(r)) << mensagem_de(r);
    EXPECT_EQ(analise_de(r).entrada, "00190000090114971860168524522114675860000102656");
    EXPECT_EQ(analise_de(r).sinais, esperado.sinais);
  }
}

TEST_F(Arquivos, PdfSemLinha) {
  // Ten pages without a line and then a valid one on page 11. That it isn't found shows that the
  // search ends with page 10.
  std::vector<std::string> onze(10, "pagina sem linha");
  onze.push_back("Linha: " + std::string(linha_valida));
  struct Caso {
    const char* nome;
    std::vector<std::string> paginas;
  } casos[] = {
      {"linha na pagina 11", onze},
      {"pagina em branco", {""}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(mensagem_de(conferir_arquivo(pdf("x.pdf", c.paginas), hoje)),
              traduzir_atual("boleto-pdf-sem-linha"));
  }
}

TEST_F(Arquivos, PdfComTaticaGrave) {
  const std::string linha = "Linha: " + std::string(linha_valida);
  const auto so_boleto = conferir_arquivo(pdf("a.pdf", {linha}), hoje);
  const auto grave = conferir_arquivo(
      pdf("b.pdf", {linha + "\nInforme o codigo que enviamos por SMS para liberar"}), hoje);
  const auto atencao = conferir_arquivo(pdf("c.pdf", {linha + "\nPague hoje, urgente!"}), hoje);
  ASSERT_TRUE(std::holds_alternative<Analise>(so_boleto));
  ASSERT_TRUE(std::holds_alternative<Analise>(grave));
  ASSERT_TRUE(std::holds_alternative<Analise>(atencao));

  // The text around the line can add to the boleto's result but not replace it: type and entry
  // stay the same. The request for an SMS code adds exactly one sign, placed ahead of those the
  // line itself gives.
  const auto& antes = analise_de(so_boleto);
  const auto& depois = analise_de(grave);
  EXPECT_EQ(depois.tipo, Tipo::boleto);
  EXPECT_EQ(depois.entrada, antes.entrada);
  EXPECT_EQ(depois.sinais.size(), antes.sinais.size() + 1);
  EXPECT_EQ(depois.sinais.front().codigo, "pede_codigo");
  EXPECT_EQ(analise_de(atencao), antes) << "tactics below grave add nothing";
}

TEST_F(Arquivos, PdfCifradoSemSenhaDeUsuario) {
  if (std::system("qpdf --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "qpdf not installed";
  const auto aberto = pdf("aberto.pdf", {"Linha: " + std::string(linha_valida)});
  const auto cifrado = pasta_ / "cifrado.pdf";
  // After --encrypt, qpdf takes the user password, the owner password and the key length in bits.
  // The single quotes keep a temporary directory with spaces in its name in one argument.
  const std::string comando =
      "qpdf --encrypt '' dono 256 -- '" + aberto.string() + "' '" + cifrado.string() + "'";
  ASSERT_EQ(std::system(comando.c_str()), 0);
  const auto r = conferir_arquivo(cifrado, hoje);
  ASSERT_TRUE(std::holds_alternative<Analise>(r)) << mensagem_de(r);
  // Encryption that needs no password to open must leave no trace in the result.
  EXPECT_EQ(analise_de(r), analise_de(conferir_arquivo(aberto, hoje)));

  const auto com_senha = pasta_ / "com-senha.pdf";
  const std::string trancar =
      "qpdf --encrypt usuario dono 256 -- '" + aberto.string() + "' '" + com_senha.string() + "'";
  ASSERT_EQ(std::system(trancar.c_str()), 0);
  // A PDF that asks for a password gets the same message as one that is damaged.
  EXPECT_EQ(mensagem_de(conferir_arquivo(com_senha, hoje)), traduzir_atual("boleto-pdf-nao-abriu"));
}

TEST(Utf8Valido, UmSubstitutoPorSubparteMaxima) {
  // A prefix that could still have become a character counts as one error, so F0 9F 98 gives one
  // U+FFFD. A byte that can't follow the one before it starts a new error: 80 is not allowed after
  // F0, nor A0 after ED (a surrogate), nor 90 after F4 (past U+10FFFF), so each byte there gets
  // its own.
  struct Caso {
    std::string_view bytes, texto;
  } casos[] = {
      {"abc", "abc"},
      {"\xF0\x9F\x98\x80 \xC3\xA7", "\xF0\x9F\x98\x80 \xC3\xA7"},
      {"a\xE2\x82", "a\uFFFD"},
      {"\xE2\x82z", "\uFFFDz"},
      {"\xF0\x80\x80", "\uFFFD\uFFFD\uFFFD"},
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
      {"\xC0\xAF", "\uFFFD\uFFFD"},
      {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\xFF", "\uFFFD"},
      {"\xF0\x9F\x98", "\uFFFD"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
    EXPECT_EQ(utf8_valido(c.bytes), c.texto);
  }
}

TEST(ConferirPedido, EncaminhaCadaTipo) {
  // `conferir_pedido` takes no day, so the expected values are worked out with the clock's day
  // instead of the constant.
  const std::int64_t hoje_do_relogio = ::motor::hoje();
  EXPECT_EQ(conferir_pedido(pedido::Texto{" \n "}), Resultado(Erro(erro::Vazio{})));
  EXPECT_EQ(conferir_pedido(pedido::Texto{"oi, tudo bem?"}),
            conferir_texto("oi, tudo bem?", hoje_do_relogio));
  // The expected amount travels with the request to the boleto check, unlike in a PDF, where there
  // is none.
  EXPECT_EQ(conferir_pedido(pedido::Boleto{std::string(linha_valida), 10.0}),
            Resultado(conferir_boleto(linha_valida, 10.0, hoje_do_relogio)));
  EXPECT_EQ(conferir_pedido(pedido::Arquivo{"/caminho/que/nao/existe.eml"}),
            Resultado(Erro(erro::NaoExiste{"/caminho/que/nao/existe.eml"})));
}

// A pasted text is held to the file's bound, counted in bytes: one of exactly that many bytes is
// checked (blanks here, so that the check is cheap), one byte more is refused unread, in the
// current language, without a path.
TEST(ConferirPedido, TextoAcimaDoLimite) {
  // 50 × 1024 × 1024, the "50 MB" of the message. The size is pinned here because the message
  // states it as fixed text.
  static_assert(tamanho_maximo_de_texto == 52'428'800);
  const Resultado recusa(Erro(erro::Formato{"", "texto grande demais (máximo de 50 MB)"}));
  EXPECT_EQ(texto_grande_demais(), std::get<Erro>(recusa));
  // The loop stops at the first multiple of 3 above the limit: 17,476,267 characters make
  // 52,428,801 bytes, just one too many. A limit counted in characters would let this text
  // through.
  std::string tres_bytes;  // a third as many characters as bytes
  while (tres_bytes.size() <= tamanho_maximo_de_texto) tres_bytes += "\u20AC";
  struct Caso {
    std::string nome;
    pedido::Texto pedido;
    Resultado esperado;
  } casos[] = {
      {"brancos no limite", {std::string(tamanho_maximo_de_texto, ' ')}, Erro(erro::Vazio{})},
      {"brancos acima do limite", {std::string(tamanho_maximo_de_texto + 1, ' ')}, recusa},
      {"letras acima do limite", {std::string(tamanho_maximo_de_texto + 1, 'a')}, recusa},
      {"caracteres de 3 bytes acima do limite", {std::move(tres_bytes)}, recusa},
  };
  for (auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    EXPECT_EQ(conferir_pedido(caso.pedido), caso.esperado);
  }
  // The language outlives this test, so it is put back at the end; the refusal expected above is
  // fixed Portuguese text and would not match in English.
  mudar_idioma("en");
  EXPECT_EQ(conferir_pedido(pedido::Texto{std::string(tamanho_maximo_de_texto + 1, 'a')}),
            Resultado(Erro(erro::Formato{"", "text too long (50 MB at most)"})));
  mudar_idioma("pt-BR");
}

}  // namespace
}  // namespace motor
