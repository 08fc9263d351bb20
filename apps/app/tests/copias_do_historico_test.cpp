// The history's copies: the names in order, only files of ours counted, a file already kept not
// copied again, the names' bound, and a clearing that removes ours alone.
#include "copias_do_historico.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iterator>
#include <set>
#include <string>

#include "gravacao.hpp"
#include "pasta_temporaria.hpp"

namespace app {
namespace {

using teste::escrever;
using teste::ler;

class Copias : public testing::Test {
 protected:
  teste::PastaTemporaria tmp;
  std::filesystem::path pasta = tmp.caminho();
  std::filesystem::path arquivo = pasta / "historico.json";

  // A file as the program writes its own: closed to everyone else.
  void nosso(const std::filesystem::path& caminho, std::string_view bytes) {
    ASSERT_EQ(substituir(caminho, bytes), 0);
  }
  static ino_t inode(const std::filesystem::path& caminho) {
    struct stat info {};
    EXPECT_EQ(::lstat(caminho.c_str(), &info), 0);
    return info.st_ino;
  }
};

TEST_F(Copias, Nomes) {
  EXPECT_EQ(copia_do_historico(pasta), pasta / "historico-copia.json");
  EXPECT_EQ(copia_do_historico(pasta, 1), pasta / "historico-copia.json");
  EXPECT_EQ(copia_do_historico(pasta, 2), pasta / "historico-copia-2.json");
  EXPECT_EQ(copia_do_historico(pasta, 20), pasta / "historico-copia-20.json");
}

// What may be ours, as lstat sees it.
TEST_F(Copias, SoArquivoNossoConta) {
  const auto em = [&](std::string_view nome) { return pasta / nome; };
  nosso(em("nosso"), "x");
  escrever(em("aberto"), "x");
  std::filesystem::permissions(em("aberto"), std::filesystem::perms::owner_read |
                                                 std::filesystem::perms::owner_write |
                                                 std::filesystem::perms::others_read);
  nosso(em("vazio"), "");
  std::filesystem::create_directories(em("pasta"));
  std::filesystem::create_symlink(em("nosso"), em("link"));
  std::filesystem::create_symlink(em("nao-ha"), em("link-solto"));
  ASSERT_EQ(::mkfifo(em("fifo").c_str(), 0600), 0);
  struct Caso {
    const char* nome;
    bool nossa;
  } casos[] = {{"nosso", true}, {"aberto", false},     {"vazio", false}, {"pasta", false},
               {"link", false}, {"link-solto", false}, {"fifo", false}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    struct stat info {};
    ASSERT_EQ(::lstat(em(caso.nome).c_str(), &info), 0);
    EXPECT_EQ(copia_nossa(info), caso.nossa);
  }
}

// A file of ours gets a second name; another's, its bytes copied into a file of ours. Either is
// kept once: the same file, or the same bytes in the latest copy of their size, is not copied
// again; different bytes take the next free name.
TEST_F(Copias, GuardaUmaVezCadaConteudo) {
  nosso(arquivo, "[x");
  const auto primeiro = inode(arquivo);
  EXPECT_EQ(guardar_em_copia(pasta, arquivo), 0);
  EXPECT_EQ(inode(copia_do_historico(pasta)), primeiro);
  EXPECT_EQ(guardar_em_copia(pasta, arquivo), 0);  // the same file
  EXPECT_FALSE(std::filesystem::exists(copia_do_historico(pasta, 2)));

  escrever(pasta / "outro.json", "[x");  // the same bytes in a file of another's making
  std::filesystem::rename(pasta / "outro.json", arquivo);
  EXPECT_EQ(guardar_em_copia(pasta, arquivo), 0);
  EXPECT_FALSE(std::filesystem::exists(copia_do_historico(pasta, 2)));

  escrever(arquivo, "[y");  // the same size, other bytes
  EXPECT_EQ(guardar_em_copia(pasta, arquivo), 0);
  EXPECT_EQ(ler(copia_do_historico(pasta, 2)), "[y");
  EXPECT_NE(inode(copia_do_historico(pasta, 2)), inode(arquivo));
  struct stat info {};
  ASSERT_EQ(::lstat(copia_do_historico(pasta, 2).c_str(), &info), 0);
  EXPECT_TRUE(copia_nossa(info));
  EXPECT_EQ(ler(copia_do_historico(pasta)), "[x");
  for (const auto& entrada : std::filesystem::directory_iterator(pasta)) {
    EXPECT_FALSE(entrada.path().filename().string().find(".tmp") != std::string::npos)
        << entrada.path();
  }
}

// Every name taken: nothing is kept, and the caller is told.
TEST_F(Copias, NomesEsgotados) {
  for (std::size_t n = 1; n <= copias_no_maximo; ++n) {
    std::filesystem::create_directories(copia_do_historico(pasta, n));
  }
  escrever(arquivo, "[x");
  EXPECT_EQ(guardar_em_copia(pasta, arquivo), EEXIST);
  EXPECT_FALSE(std::filesystem::exists(copia_do_historico(pasta, copias_no_maximo + 1)));
  for (const auto& entrada : std::filesystem::directory_iterator(pasta)) {
    EXPECT_EQ(entrada.path().filename().string().find(".tmp"), std::string::npos);
  }
}

// Clearing removes ours under every name of the scheme, and nothing else.
TEST_F(Copias, RemoverSoAsNossas) {
  for (const char* nome :
       {"historico-copia.json", "historico-copia-2.json", "historico-copia-35.json"}) {
    nosso(pasta / nome, "[x");
  }
  const char* ficam[] = {"historico-copia-02.json", "historico-copia-1.json",
                         "historico-copia-x.json",  "historico-copia.json.bak",
                         "historico-copia-4.json",  "historico-copia-5.json"};
  for (const char* nome : ficam) nosso(pasta / nome, "[x");
  std::filesystem::remove(pasta / "historico-copia-4.json");
  std::filesystem::create_directories(pasta / "historico-copia-4.json");
  std::filesystem::permissions(pasta / "historico-copia-5.json", std::filesystem::perms::group_read,
                               std::filesystem::perm_options::add);
  std::filesystem::create_symlink(pasta / "historico-copia-x.json",
                                  pasta / "historico-copia-6.json");
  EXPECT_EQ(remover_copias(pasta), 0);
  std::set<std::string> restam;
  for (const auto& entrada : std::filesystem::directory_iterator(pasta)) {
    restam.insert(entrada.path().filename().string());
  }
  std::set<std::string> esperado(std::begin(ficam), std::end(ficam));
  esperado.insert("historico-copia-6.json");
  EXPECT_EQ(restam, esperado);
  EXPECT_EQ(remover_copias(pasta / "nao-ha"), 0);
}

}  // namespace
}  // namespace app
