// Whole-file writing: a new file never replaces an old one, a replacement is whole or absent,
// only the leftovers of interrupted writes are cleared, and a file's bytes are copied whole.
#include "gravacao.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "motor/descritor.hpp"
#include "pasta_temporaria.hpp"

namespace app {
namespace {

using teste::escrever;
using teste::ler;

class Gravacao : public testing::Test {
 protected:
  teste::PastaTemporaria tmp;
  std::filesystem::path em(std::string_view nome) const { return tmp.caminho() / nome; }
  std::vector<std::string> nomes() const {
    std::vector<std::string> lista;
    for (const auto& e : std::filesystem::directory_iterator(tmp.caminho())) {
      lista.push_back(e.path().filename().string());
    }
    std::sort(lista.begin(), lista.end());
    return lista;
  }
};

TEST_F(Gravacao, NovoNuncaSubstitui) {
  EXPECT_EQ(gravar_novo(em("a.html").string(), "primeiro"), 0);
  EXPECT_EQ(gravar_novo(em("a.html").string(), "segundo"), EEXIST);
  EXPECT_EQ(ler(em("a.html")), "primeiro");
  EXPECT_EQ(gravar_novo(em("nao/existe.html").string(), "x"), ENOENT);
}

TEST_F(Gravacao, SubstituiInteiroSemDeixarTemporario) {
  escrever(em("h.json"), "antigo");
  EXPECT_EQ(substituir(em("h.json"), "novo"), 0);
  EXPECT_EQ(ler(em("h.json")), "novo");
  EXPECT_EQ(nomes(), std::vector<std::string>{"h.json"});
  EXPECT_EQ(substituir(em("nao/h.json"), "novo"), ENOENT);
}

TEST_F(Gravacao, RemoveSoOsTemporariosDoDestino) {
  for (const char* nome : {"h.json.tmp", "h.json.tmp.Ab12Cd", "h.json", "h.json.tmpx",
                           "h.json.lock", "outro.json.tmp"}) {
    escrever(em(nome), "x");
  }
  std::filesystem::create_directories(em("h.json.tmp.pasta"));
  remover_temporarios(em("h.json"));
  EXPECT_EQ(nomes(), (std::vector<std::string>{"h.json", "h.json.lock", "h.json.tmp.pasta",
                                               "h.json.tmpx", "outro.json.tmp"}));
}

// The bytes of a file copied whole into a temporary file beside the destination, whatever the
// offset of the descriptor, in more than one piece; nothing is left when the source cannot be read.
TEST_F(Gravacao, CopiaParaTemporario) {
  const std::string grande(600'000, 'g');  // more than one piece of the copy
  escrever(em("h.json"), grande);
  const motor::Descritor fd(::open(em("h.json").c_str(), O_RDONLY | O_CLOEXEC));
  ASSERT_GE(fd.get(), 0);
  ASSERT_EQ(::lseek(fd.get(), 1000, SEEK_SET), 1000);
  std::string temporario;
  ASSERT_EQ(copiar_para_temporario(fd.get(), em("h-copia.json"), temporario), 0);
  EXPECT_TRUE(temporario.starts_with(em("h-copia.json.tmp.").string())) << temporario;
  EXPECT_EQ(ler(temporario), grande);
  struct stat info {};
  ASSERT_EQ(::stat(temporario.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);  // closed to everyone else, as every file of ours

  // A folder opens for reading but gives no bytes.
  std::filesystem::create_directories(em("pasta.json"));
  const motor::Descritor pasta(::open(em("pasta.json").c_str(), O_RDONLY | O_CLOEXEC));
  ASSERT_GE(pasta.get(), 0);
  std::string outro;
  EXPECT_EQ(copiar_para_temporario(pasta.get(), em("outra.json"), outro), EISDIR);
  EXPECT_TRUE(outro.empty());
  std::filesystem::remove(temporario);
  EXPECT_EQ(nomes(), (std::vector<std::string>{"h.json", "pasta.json"}));
}

}  // namespace
}  // namespace app
