// The in-process PDF reader: which pages a document lists, whatever its page tree's count says,
// and their text.
#include "pdf.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pdf_bomba.hpp"

namespace motor::pdf {
namespace {

using teste::conteudo_de_texto;
using teste::pdf_de_paginas;

std::vector<std::string> paginas_de_texto(int n) {
  std::vector<std::string> conteudos;
  for (int i = 0; i < n; ++i) conteudos.push_back(conteudo_de_texto("pagina " + std::to_string(i)));
  return conteudos;
}

// The count of the page tree never lists a page that is not there: a one-page boleto whose tree
// says 9 or 50,000,000 pages lists one page, and its text is read.
TEST(Documento, PaginasQueExistem) {
  struct Caso {
    const char* nome;
    int paginas;
    std::string contagem;
    std::size_t maximo;
    std::vector<int> esperado;
  } casos[] = {
      {"contagem certa", 3, "", 10, {0, 1, 2}},
      {"so as primeiras", 12, "", 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"contagem 9 de uma pagina", 1, "9", 10, {0}},
      {"contagem 50000000 de uma pagina", 1, "50000000", 10, {0}},
      {"contagem 50000000 de tres paginas", 3, "50000000", 10, {0, 1, 2}},
      {"contagem 2 de tres paginas", 3, "2", 10, {0, 1}},
      {"nenhuma pedida", 3, "", 0, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto documento =
        Documento::abrir(pdf_de_paginas(paginas_de_texto(c.paginas), c.contagem));
    ASSERT_TRUE(documento);
    EXPECT_EQ(documento->paginas(c.maximo), c.esperado);
  }
}

TEST(Documento, TextoDaUnicaPaginaComContagemErrada) {
  const auto documento =
      Documento::abrir(pdf_de_paginas({conteudo_de_texto("linha do boleto")}, "9"));
  ASSERT_TRUE(documento);
  const auto paginas = documento->paginas(10);
  const auto textos = documento->textos(paginas);
  ASSERT_EQ(textos.size(), 1u);
  ASSERT_TRUE(textos[0]);
  EXPECT_NE(textos[0]->find("linha do boleto"), std::string::npos) << *textos[0];
}

}  // namespace
}  // namespace motor::pdf
