// Whole-file writing: a new file never replaces an old one, a replacement is whole or absent,
// only the leftovers of interrupted writes are cleared, and a copy once kept is never replaced.
#include "gravacao.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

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

// Both ways to keep a copy: a second name (guardar_copia) or the bytes copied (copiar_bytes, where
// the file system has no second names). Neither replaces what is already there, and the copy
// keeps the old bytes when the file is then replaced.
TEST_F(Gravacao, CopiaGuardadaUmaVez) {
  const std::string grande(600'000, 'g');  // more than one piece of the copy
  struct Caso {
    const char* nome;
    int (*copiar)(const std::filesystem::path&, const std::filesystem::path&);
    bool mesmo_arquivo;
  } casos[] = {{"segundo nome", guardar_copia, true}, {"bytes copiados", copiar_bytes, false}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    std::filesystem::remove_all(tmp.caminho());
    std::filesystem::create_directories(tmp.caminho());
    escrever(em("h.json"), grande);
    EXPECT_EQ(caso.copiar(em("h.json"), em("h-copia.json")), 0);
    struct stat a {
    }, b{};
    ASSERT_EQ(::stat(em("h.json").c_str(), &a), 0);
    ASSERT_EQ(::stat(em("h-copia.json").c_str(), &b), 0);
    EXPECT_EQ(a.st_ino == b.st_ino, caso.mesmo_arquivo);
    EXPECT_EQ(substituir(em("h.json"), "novo"), 0);
    EXPECT_EQ(ler(em("h-copia.json")), grande);

    EXPECT_EQ(caso.copiar(em("h.json"), em("h-copia.json")), 0);  // already there: kept
    EXPECT_EQ(ler(em("h-copia.json")), grande);
    EXPECT_EQ(nomes(), (std::vector<std::string>{"h-copia.json", "h.json"}));

    EXPECT_EQ(caso.copiar(em("nao-ha.json"), em("outra.json")), ENOENT);
    EXPECT_FALSE(std::filesystem::exists(em("outra.json")));
  }
  // A folder in the file's place is nothing to copy.
  std::filesystem::create_directories(em("pasta.json"));
  EXPECT_NE(copiar_bytes(em("pasta.json"), em("outra.json")), 0);
  EXPECT_EQ(nomes(), (std::vector<std::string>{"h-copia.json", "h.json", "pasta.json"}));
}

}  // namespace
}  // namespace app
