// The PDF reader in a child process: the helper's reply form, a decompression bomb built here, and
// a helper that cannot be started.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "motor/arquivo.hpp"
#include "motor/texto.hpp"
#include "pdf.hpp"
#include "pdf_bomba.hpp"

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

TEST(TextosDoPdf, UmaBombaPequenaAindaSeLe) {
  const auto textos = textos_do_pdf(motor::teste::pdf_bomba(1 << 10, 2));
  ASSERT_TRUE(textos);
  EXPECT_EQ(textos->size(), 2u);
}

// 64 MiB of zeros drawn on ten pages: the helper is stopped by its limits and the check answers
// that the PDF could not be opened.
TEST(TextosDoPdf, BombaDeDescompressao) {
  const string bomba = motor::teste::pdf_bomba(std::size_t{64} << 20, 10);
  EXPECT_LT(bomba.size(), std::size_t{1} << 20);
  EXPECT_EQ(std::get<string>(conferir_boleto_pdf(bomba, 20'000)),
            traduzir_atual("boleto-pdf-nao-abriu"));
}

TEST(TextosDoPdf, LeitorAusente) {
  const string pdf = motor::teste::pdf_bomba(16, 1);
  ASSERT_TRUE(textos_do_pdf(pdf));
  ::setenv("MK_PDF_TEXTO", "/nao/existe/mk-pdf-texto", 1);
  EXPECT_EQ(caminho_do_leitor(), "/nao/existe/mk-pdf-texto");
  EXPECT_FALSE(textos_do_pdf(pdf));
  ::unsetenv("MK_PDF_TEXTO");
}

}  // namespace
}  // namespace motor::pdf
