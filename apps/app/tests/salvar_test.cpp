// Report files: the numbered names and the create-new writing.
#include "salvar.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include "motor/data.hpp"
#include "motor/idioma.hpp"
#include "pasta_temporaria.hpp"

namespace app {
namespace {

using teste::escrever;
using teste::ler;

// Candidate 1 is the destination untouched; from 2 on, " (n)" goes before the extension, and a
// name without one gains ".html". The last dot counts, so "a.b.HTML" becomes "a.b (2).HTML", but a
// leading dot starts no extension, nor does a dot in a folder's name.
TEST(NomeDoRelatorio, Candidatos) {
  const std::string padrao = motor::traduzir_atual("relatorio-nome-padrao");
  struct Caso {
    std::string_view destino, primeiro, segundo;
  } casos[] = {
      {"/r/Conferencia.html", "/r/Conferencia.html", "/r/Conferencia (2).html"},
      {"/r/a.b.HTML", "/r/a.b.HTML", "/r/a.b (2).HTML"},
      {"/r/sem extensao", "/r/sem extensao", "/r/sem extensao (2).html"},
      {"/r/ponto.", "/r/ponto.", "/r/ponto (2)."},
      {"/r/.oculto", "/r/.oculto", "/r/.oculto (2).html"},
      {"nome.htm", "nome.htm", "nome (2).htm"},
      {"/r.d/nome", "/r.d/nome", "/r.d/nome (2).html"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.destino);
    const auto partes = partes_do_nome(caso.destino);
    EXPECT_EQ(candidato(caso.destino, partes, 1), caso.primeiro);
    EXPECT_EQ(candidato(caso.destino, partes, 2), caso.segundo);
  }
  // A destination that ends in a slash has no file name, so the translated default name is used,
  // here with the highest number the writer tries.
  const auto partes = partes_do_nome("/r/");
  EXPECT_EQ(candidato("/r/", partes, 999), "/r/" + padrao + " (999).html");
}

// GoogleTest builds a new fixture for each test, so each starts with an empty folder.
class Relatorio : public testing::Test {
 protected:
  teste::PastaTemporaria tmp;
  std::string em(std::string_view nome) const { return (tmp.caminho() / nome).string(); }
};

TEST_F(Relatorio, EscreveNoDestinoLivre) {
  const auto r = gravar_relatorio(em("Conferencia.html"), "<p>olá</p>");
  ASSERT_EQ(std::get<std::string>(r), em("Conferencia.html"));
  EXPECT_EQ(ler(em("Conferencia.html")), "<p>olá</p>");
}

TEST_F(Relatorio, NumeraSemSobrescreverEPreencheLacunas) {
  escrever(em("c.html"), "original");
  escrever(em("c (3).html"), "três");
  EXPECT_EQ(std::get<std::string>(gravar_relatorio(em("c.html"), "novo")), em("c (2).html"));
  // The call before has just taken number 2 and number 3 was there from the start, so this one
  // lands on 4.
  EXPECT_EQ(std::get<std::string>(gravar_relatorio(em("c.html"), "novo")), em("c (4).html"));
  EXPECT_EQ(ler(em("c.html")), "original");
  EXPECT_EQ(ler(em("c (3).html")), "três");
  EXPECT_EQ(ler(em("c (2).html")), "novo");
}

TEST_F(Relatorio, DestinoSemExtensaoQueExiste) {
  escrever(em("laudo"), "x");
  EXPECT_EQ(std::get<std::string>(gravar_relatorio(em("laudo"), "r")), em("laudo (2).html"));
}

TEST_F(Relatorio, NomeSemPastaERelativoAPastaAtual) {
  const auto antes = std::filesystem::current_path();
  std::filesystem::current_path(tmp.caminho());
  escrever("solto.html", "x");
  const auto r = gravar_relatorio("solto.html", "r");
  // The working directory belongs to the whole process, so it is put back before the checks. The
  // reply stays relative, as the destination was given.
  std::filesystem::current_path(antes);
  EXPECT_EQ(std::get<std::string>(r), "solto (2).html");
  EXPECT_EQ(ler(em("solto (2).html")), "r");
}

// Writing does not create missing folders: the system's own ENOENT message comes back with the
// path as requested.
TEST_F(Relatorio, PastaQueNaoExiste) {
  const std::string destino = em("nao/existe.html");
  const auto r = gravar_relatorio(destino, "r");
  const auto* erro = std::get_if<motor::erro::Gravacao>(&std::get<motor::Erro>(r));
  ASSERT_NE(erro, nullptr);
  EXPECT_EQ(erro->caminho, destino);
  EXPECT_EQ(erro->mensagem, std::system_category().message(ENOENT));
  EXPECT_FALSE(std::filesystem::exists(em("nao")));
}

// The system would stop at the NUL: a file "r" would be written and "r\0.html" replied.
TEST_F(Relatorio, NomeComNuloERecusado) {
  // `destino` holds a real NUL, so its length is given explicitly: "\0.html" is 6 bytes, and
  // without the count the string would end at once. `visivel` is the path in the error, with
  // U+FFFD (EF BF BD) in place of the NUL.
  struct Caso {
    std::string destino, visivel;
  } casos[] = {
      {em("r") + std::string("\0.html", 6), em("r") + "\xEF\xBF\xBD.html"},
      {em("r.html") + std::string(1, '\0'), em("r.html") + "\xEF\xBF\xBD"},
      {std::string(1, '\0'), "\xEF\xBF\xBD"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.visivel);
    const auto r = gravar_relatorio(c.destino, "novo");
    ASSERT_TRUE(std::holds_alternative<motor::Erro>(r)) << std::get<std::string>(r);
    const auto* erro = std::get_if<motor::erro::Gravacao>(&std::get<motor::Erro>(r));
    ASSERT_NE(erro, nullptr);
    EXPECT_EQ(erro->caminho, c.visivel);
    EXPECT_EQ(erro->mensagem, std::system_category().message(EINVAL));
  }
  // Proves that no file was left under the shortened name either.
  EXPECT_TRUE(std::filesystem::is_empty(tmp.caminho()));
}

TEST_F(Relatorio, TodosOsNomesOcupados) {
  escrever(em("r.html"), "x");
  // With the plain name this makes 999 files, one for each candidate from 1 to 999.
  for (int i = 2; i <= 999; ++i) escrever(em("r (" + std::to_string(i) + ").html"), "x");
  const auto r = gravar_relatorio(em("r.html"), "novo");
  const auto* erro = std::get_if<motor::erro::Gravacao>(&std::get<motor::Erro>(r));
  ASSERT_NE(erro, nullptr);
  // The error names the destination that was asked for, not the last candidate tried.
  EXPECT_EQ(erro->caminho, em("r.html"));
  EXPECT_EQ(erro->mensagem, motor::traduzir_atual("relatorio-nomes-ocupados"));
  EXPECT_FALSE(std::filesystem::exists(em("r (1000).html")));
}

TEST(Hoje, DiasDesde1970) {
  // Day 20000 is 4 October 2024, so the test also fails on a machine whose clock is set to that
  // day or earlier.
  EXPECT_GT(motor::hoje(), 20000);  // after 2024
}

}  // namespace
}  // namespace app
