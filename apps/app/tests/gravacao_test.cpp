// Whole-file writing: a new file never replaces an old one, a replacement is whole or absent,
// and only the leftovers of interrupted writes are cleared.
#include "gravacao.hpp"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace app
