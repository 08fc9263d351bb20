// The PDF reader in a child process: the helper's reply form, a decompression bomb built here, and
// a helper that cannot be started.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "motor/arquivo.hpp"
#include "motor/texto.hpp"
#include "pdf.hpp"

namespace motor::pdf {
namespace {

using std::nullopt;
using std::optional;
using std::string;

TEST(DecodificarTextos, Casos) {
  const Textos tres{string("um"), nullopt, string("")};
  const string bem = codificar_textos(tres);
  struct Caso {
    const char* nome;
    string resposta;
    std::size_t paginas;
    optional<Textos> esperado;
  } casos[] = {
      {"ida e volta", bem, 3, tres},
      {"vazia", "", 3, Textos{}},
      {"paginas demais", bem, 2, nullopt},
      {"comprimento alem do fim", string("T\x05\0\0\0abc", 8), 3, nullopt},
      {"comprimento cortado", string("T\x01\0", 3), 3, nullopt},
      {"marca desconhecida", "X", 3, nullopt},
      {"comprimento enorme", string("T\xFF\xFF\xFF\xFF", 5), 3, nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(decodificar_textos(c.resposta, c.paginas), c.esperado);
  }
}

// A small PDF whose one content stream, drawn on every page, inflates to `zeros` zero bytes.
string pdf_bomba(std::size_t zeros, int paginas) {
  z_stream z{};
  EXPECT_EQ(deflateInit(&z, Z_BEST_COMPRESSION), Z_OK);
  const std::vector<unsigned char> bloco(1 << 20, 0);
  string comprimido;
  std::vector<unsigned char> saida(1 << 16);
  std::size_t resta = zeros;
  do {
    const std::size_t agora = std::min(bloco.size(), resta);
    resta -= agora;
    z.next_in = const_cast<unsigned char*>(bloco.data());
    z.avail_in = static_cast<uInt>(agora);
    const int modo = resta == 0 ? Z_FINISH : Z_NO_FLUSH;
    do {
      z.next_out = saida.data();
      z.avail_out = static_cast<uInt>(saida.size());
      deflate(&z, modo);
      comprimido.append(reinterpret_cast<char*>(saida.data()), saida.size() - z.avail_out);
    } while (z.avail_out == 0);
  } while (resta > 0);
  deflateEnd(&z);

  std::vector<string> objetos;
  string filhos;
  for (int i = 0; i < paginas; ++i) filhos += std::to_string(4 + i) + " 0 R ";
  objetos.push_back("<< /Type /Catalog /Pages 2 0 R >>");
  objetos.push_back("<< /Type /Pages /Kids [" + filhos + "] /Count " + std::to_string(paginas) +
                    " >>");
  objetos.push_back("<< /Length " + std::to_string(comprimido.size()) +
                    " /Filter /FlateDecode >>\nstream\n" + comprimido + "\nendstream");
  for (int i = 0; i < paginas; ++i) {
    objetos.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 3 0 R >>");
  }
  string pdf = "%PDF-1.4\n";
  std::vector<std::size_t> posicoes;
  for (std::size_t i = 0; i < objetos.size(); ++i) {
    posicoes.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objetos[i] + "\nendobj\n";
  }
  const std::size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(objetos.size() + 1) + "\n0000000000 65535 f \n";
  for (const auto p : posicoes) {
    char linha[24];
    std::snprintf(linha, sizeof linha, "%010zu 00000 n \n", p);
    pdf += linha;
  }
  pdf += "trailer\n<< /Size " + std::to_string(objetos.size() + 1) +
         " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

TEST(TextosDoPdf, UmaBombaPequenaAindaSeLe) {
  const auto textos = textos_do_pdf(pdf_bomba(1 << 10, 2));
  ASSERT_TRUE(textos);
  EXPECT_EQ(textos->size(), 2u);
}

// 64 MiB of zeros drawn on ten pages: the helper is stopped by its limits and the check answers
// that the PDF could not be opened.
TEST(TextosDoPdf, BombaDeDescompressao) {
  const string bomba = pdf_bomba(std::size_t{64} << 20, 10);
  EXPECT_LT(bomba.size(), std::size_t{1} << 20);
  EXPECT_EQ(std::get<string>(conferir_boleto_pdf(bomba, 20'000)),
            traduzir_atual("boleto-pdf-nao-abriu"));
}

TEST(TextosDoPdf, LeitorAusente) {
  const string pdf = pdf_bomba(16, 1);
  ASSERT_TRUE(textos_do_pdf(pdf));
  ::setenv("MK_PDF_TEXTO", "/nao/existe/mk-pdf-texto", 1);
  EXPECT_EQ(caminho_do_leitor(), "/nao/existe/mk-pdf-texto");
  EXPECT_FALSE(textos_do_pdf(pdf));
  ::unsetenv("MK_PDF_TEXTO");
}

}  // namespace
}  // namespace motor::pdf
