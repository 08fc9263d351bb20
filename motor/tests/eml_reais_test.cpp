// Real phishing e-mails from the shared evaluation set: each one, read as a file, must give a
// result of kind e-mail (and the sanitizers of the test build must stay quiet), and the reader must
// take the text of each of its parts as GMime's own text gives it. Skipped, saying so, when the
// shared folder is absent.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "amostras.hpp"
#include "mime.hpp"
#include "motor/arquivo.hpp"

namespace motor {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> arquivos_eml(const fs::path& pasta) {
  std::vector<fs::path> arquivos;
  for (const auto& entrada : fs::directory_iterator(pasta)) {
    if (entrada.path().extension() == ".eml") arquivos.push_back(entrada.path());
  }
  std::sort(arquivos.begin(), arquivos.end());
  return arquivos;
}

TEST(EmlReais, CadaUmDaUmaAnalise) {
  const fs::path pasta = teste::caminho_das_amostras("eml");
  if (!fs::is_directory(pasta)) GTEST_SKIP() << teste::sem_amostras("eml");
  const auto arquivos = arquivos_eml(pasta);
  ASSERT_FALSE(arquivos.empty());
  for (const auto& arquivo : arquivos) {
    SCOPED_TRACE(arquivo.filename().string());
    const auto r = conferir_arquivo(arquivo, 20'000);
    ASSERT_TRUE(std::holds_alternative<Analise>(r));
    const auto& a = std::get<Analise>(r);
    EXPECT_EQ(a.tipo, Tipo::email);
    EXPECT_FALSE(a.dados.empty());
  }
}

TEST(EmlReais, TextoDeCadaParteComoOGmimeLe) {
  const fs::path pasta = teste::caminho_das_amostras("eml");
  if (!fs::is_directory(pasta)) GTEST_SKIP() << teste::sem_amostras("eml");
  for (const auto& arquivo : arquivos_eml(pasta)) {
    SCOPED_TRACE(arquivo.filename().string());
    std::ifstream entrada(arquivo, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(entrada), {}};
    for (const auto& leituras : mime::textos_das_partes(bytes)) {
      EXPECT_EQ(leituras.lida, leituras.pelo_gmime);
    }
  }
}

// A real phishing e-mail whose HTML writes its accented letters as references: the checked text
// and the excerpts read the letters, and the tactics find what they say.
TEST(EmlReais, ReferenciasDoHtmlLidas) {
  const fs::path arquivo = fs::path(teste::caminho_das_amostras("eml")) / "sample-814.eml";
  if (!fs::is_regular_file(arquivo)) GTEST_SKIP() << teste::sem_amostras("eml");
  const auto r = conferir_arquivo(arquivo, 20'000);
  ASSERT_TRUE(std::holds_alternative<Analise>(r));
  const auto& a = std::get<Analise>(r);
  for (const char* lido : {"Voc\u00ea acabou", "instant\u00e2neo", "transa\u00e7\u00e3o"}) {
    EXPECT_NE(a.entrada.find(lido), std::string::npos) << lido << "\n" << a.entrada;
  }
  for (const char* escrito : {"&ecirc;", "&acirc;", "&ccedil;", "&atilde;"}) {
    EXPECT_EQ(a.entrada.find(escrito), std::string::npos) << escrito << "\n" << a.entrada;
  }
  // The tactics quote their normalised text: small letters without accents.
  bool no_trecho = false;
  for (const auto& s : a.sinais) {
    if (!s.trecho) continue;
    EXPECT_EQ(s.trecho->find("ecirc"), std::string::npos) << *s.trecho;
    no_trecho = no_trecho || s.trecho->find("voce acabou de receber um pagamento instantaneo") !=
                                 std::string::npos;
  }
  EXPECT_TRUE(no_trecho);
  EXPECT_TRUE(std::any_of(a.sinais.begin(), a.sinais.end(), [](const Sinal& s) {
    return s.codigo == "falsa_central";
  })) << "\"transa&ccedil;&atilde;o suspeita\" read as the words it writes";
}

}  // namespace
}  // namespace motor
