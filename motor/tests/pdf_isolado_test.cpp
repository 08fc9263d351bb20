// The PDF reader in a child process: the helper's reply form, a decompression bomb built here,
// where the helper is looked for, and a helper that is missing or cannot be started.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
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
  ASSERT_TRUE(std::holds_alternative<Textos>(textos));
  EXPECT_EQ(std::get<Textos>(textos).size(), 2u);
}

// 64 MiB of zeros drawn on ten pages: the helper is stopped by its limits and the check answers
// that the PDF is too heavy to read, not that it is damaged.
TEST(TextosDoPdf, BombaDeDescompressao) {
  const string bomba = motor::teste::pdf_bomba(std::size_t{64} << 20, 10);
  EXPECT_LT(bomba.size(), std::size_t{1} << 20);
  EXPECT_EQ(std::get<string>(conferir_boleto_pdf(bomba, 20'000)),
            traduzir_atual("boleto-pdf-pesado-demais"));
}

// The helper is looked for beside the running executable only: no setting moves it.
TEST(TextosDoPdf, LeitorAoLadoDoExecutavel) {
  const auto proprio = std::filesystem::read_symlink("/proc/self/exe");
  EXPECT_EQ(caminho_do_leitor(), (proprio.parent_path() / "mk-pdf-texto").string());
  const string pdf = motor::teste::pdf_bomba(16, 1);
  ::setenv("MK_PDF_TEXTO", "/nao/existe/mk-pdf-texto", 1);
  EXPECT_EQ(caminho_do_leitor(), (proprio.parent_path() / "mk-pdf-texto").string());
  EXPECT_TRUE(std::holds_alternative<Textos>(textos_do_pdf(pdf)));
  ::unsetenv("MK_PDF_TEXTO");
}

// A helper that is missing or cannot be started is told apart from a PDF that the helper could
// not read.
TEST(TextosDoPdf, LeitorAusenteOuQueNaoInicia) {
  namespace fs = std::filesystem;
  const fs::path pasta = fs::temp_directory_path() / ("mk-leitor-" + std::to_string(::getpid()));
  fs::remove_all(pasta);
  fs::create_directories(pasta / "pasta");
  const auto criar = [&](const string& nome, std::string_view conteudo, fs::perms modo) {
    const auto caminho = pasta / nome;
    std::ofstream(caminho, std::ios::binary).write(conteudo.data(), std::ssize(conteudo));
    fs::permissions(caminho, modo);
    return caminho.string();
  };
  const auto executavel = fs::perms::owner_all;
  const auto sem_execucao = fs::perms::owner_read | fs::perms::owner_write;
  using Esperado = std::optional<FalhaDoPdf>;  // none: the pages' texts
  struct Caso {
    string nome, leitor;
    Esperado esperado;
  } casos[] = {
      {"o de verdade", caminho_do_leitor(), std::nullopt},
      {"caminho vazio", "", FalhaDoPdf::sem_leitor},
      {"nao existe", (pasta / "nao-existe").string(), FalhaDoPdf::sem_leitor},
      {"pasta", (pasta / "pasta").string(), FalhaDoPdf::sem_leitor},
      {"sem permissao de execucao", criar("sem-x", "#!/bin/sh\nexit 0\n", sem_execucao),
       FalhaDoPdf::sem_leitor},
      {"nao e programa", criar("lixo", "nada de programa aqui", executavel),
       FalhaDoPdf::sem_leitor},
      {"nao carrega", criar("127", "#!/bin/sh\nexit 127\n", executavel), FalhaDoPdf::sem_leitor},
      {"recusa o pdf", criar("1", "#!/bin/sh\nexit 1\n", executavel), FalhaDoPdf::ilegivel},
      {"morre", criar("morre", "#!/bin/sh\nkill -9 $$\n", executavel), FalhaDoPdf::ilegivel},
      {"aborta", criar("aborta", "#!/bin/sh\nkill -ABRT $$\n", executavel), FalhaDoPdf::ilegivel},
      {"sem memoria", criar("3", "#!/bin/sh\nexit 3\n", executavel), FalhaDoPdf::pesado},
      {"limite de cpu em ms", criar("prof", "#!/bin/sh\nkill -PROF $$\n", executavel),
       FalhaDoPdf::pesado},
      {"limite de cpu em s", criar("xcpu", "#!/bin/sh\nkill -XCPU $$\n", executavel),
       FalhaDoPdf::pesado},
      {"resposta torta", criar("torta", "#!/bin/sh\nprintf X\n", executavel), FalhaDoPdf::ilegivel},
  };
  const string pdf = motor::teste::pdf_bomba(16, 1);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto lido = textos_do_pdf(pdf, c.leitor);
    if (c.esperado) {
      ASSERT_TRUE(std::holds_alternative<FalhaDoPdf>(lido));
      EXPECT_EQ(std::get<FalhaDoPdf>(lido), *c.esperado);
    } else {
      ASSERT_TRUE(std::holds_alternative<Textos>(lido));
      EXPECT_EQ(std::get<Textos>(lido).size(), 1u);
    }
  }
  fs::remove_all(pasta);
}

}  // namespace
}  // namespace motor::pdf
