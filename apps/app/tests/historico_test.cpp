// The history store: the limit of 50, damaged and odd files, entries of another version and the
// copy kept of a file that could not be taken whole, failures that must leave the file alone, a
// lock held by another process, overlapping updates and a writer killed at random moments.
#include "historico.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <thread>

#include "copias_do_historico.hpp"
#include "corte_do_historico.hpp"
#include "gravacao.hpp"
#include "motor/idioma.hpp"
#include "pasta_temporaria.hpp"
#include "trava_presa.hpp"

namespace app {
namespace {

using teste::escrever;
using teste::ler;

motor::Analise analise(std::string entrada) {
  motor::Analise a;
  a.entrada = std::move(entrada);
  a.resumo = "resumo";
  return a;
}

std::vector<Item> itens(std::size_t n) {
  std::vector<Item> lista;
  for (std::size_t i = 0; i < n; ++i) {
    lista.push_back({static_cast<std::int64_t>(1000 - i), analise("item " + std::to_string(i))});
  }
  return lista;
}

// A wait for the lock that a crowd of writers on a loaded machine never outlasts: what the tests
// that use it look at is entries, not waiting.
constexpr std::chrono::milliseconds sem_desistir = std::chrono::minutes(2);

class Historico : public testing::Test {
 protected:
  teste::PastaTemporaria tmp;
  std::filesystem::path pasta = tmp.caminho() / "Marlowen System" / "Marlowen Korvane";
  std::filesystem::path arquivo = pasta / "historico.json";
  std::filesystem::path temporario = pasta / "historico.json.tmp";
  std::filesystem::path copia = pasta / "historico-copia.json";

  void guardar(const std::vector<Item>& lista) {
    std::filesystem::create_directories(pasta);
    escrever(arquivo, historico_para_json(lista));
  }
};

TEST_F(Historico, SemPastaLeVazioELimparFunciona) {
  EXPECT_TRUE(ler_historico(pasta).empty());
  EXPECT_EQ(limpar_historico(pasta), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(pasta));
}

TEST_F(Historico, PrimeiraGravacaoCriaAPasta) {
  gravar_historico(pasta, analise("novo"), 7);
  const auto lido = ler_historico(pasta);
  ASSERT_EQ(lido.size(), 1u);
  EXPECT_EQ(lido[0].quando, 7);
  EXPECT_EQ(lido[0].analise.entrada, "novo");
  EXPECT_EQ(ler(arquivo), historico_para_json(lido));
  EXPECT_FALSE(std::filesystem::exists(temporario));
}

TEST_F(Historico, LimiteDeCinquenta) {
  struct Caso {
    std::size_t antes, depois;
  } casos[] = {{0, 1}, {49, 50}, {50, 50}, {60, 50}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.antes);
    const auto antigos = itens(caso.antes);
    guardar(antigos);
    EXPECT_EQ(ler_historico(pasta), antigos);  // a hand-edited file is listed whole
    gravar_historico(pasta, analise("novo"), 5);
    const auto lido = ler_historico(pasta);
    ASSERT_EQ(lido.size(), caso.depois);
    EXPECT_EQ(lido[0].analise.entrada, "novo");
    for (std::size_t i = 1; i < lido.size(); ++i) EXPECT_EQ(lido[i], antigos[i - 1]);
  }
}

TEST_F(Historico, MesmoMomentoOMaisRecenteVemPrimeiro) {
  gravar_historico(pasta, analise("a"), 9);
  gravar_historico(pasta, analise("b"), 9);
  const auto lido = ler_historico(pasta);
  ASSERT_EQ(lido.size(), 2u);
  EXPECT_EQ(lido[0].analise.entrada, "b");
}

// A file that is not a history, or only nearly one: the entries before the fault are listed, and
// the first update keeps its bytes in the copy before it writes the new entry over those entries.
// A file with nothing in it needs no copy.
TEST_F(Historico, ArquivosEstragadosGuardamCopiaESaoSubstituidos) {
  const std::string tres = historico_para_json(itens(3));
  const std::string bom = "\xEF\xBB\xBF";
  struct Caso {
    std::string nome, conteudo;
    std::size_t listados;  // the first entries of itens(3)
    bool copia;
  } casos[] = {
      {"texto depois do array", "[]x", 0, true},
      {"nao e json", "isto não é json", 0, true},
      {"objeto", "{}", 0, true},
      {"vazio", "", 0, false},
      {"bom", bom + tres, 3, true},
      {"bom e nulos depois", bom + tres + std::string(100'000, '\0'), 3, true},
      {"nulos depois", tres + std::string(10, '\0'), 3, true},
      {"cortado na terceira", tres.substr(0, tres.size() - 10), 2, true},
      {"cortado na primeira", tres.substr(0, 20), 0, true},
      {"so nulos", std::string(4096, '\0'), 0, true},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    std::filesystem::remove_all(pasta);
    std::filesystem::create_directories(pasta);
    escrever(arquivo, caso.conteudo);
    const auto todos = itens(3);
    const std::vector<Item> esperados(todos.begin(), todos.begin() + caso.listados);
    EXPECT_EQ(ler_historico(pasta), esperados);
    EXPECT_EQ(ler(arquivo), caso.conteudo);  // reading changes nothing
    EXPECT_FALSE(std::filesystem::exists(copia));
    gravar_historico(pasta, analise("novo"), 1);
    const auto lido = ler_historico(pasta);
    ASSERT_EQ(lido.size(), caso.listados + 1);
    EXPECT_EQ(lido[0].analise.entrada, "novo");
    EXPECT_EQ(std::vector<Item>(lido.begin() + 1, lido.end()), esperados);
    EXPECT_EQ(ler(arquivo), historico_para_json(lido));
    ASSERT_EQ(std::filesystem::exists(copia), caso.copia);
    if (caso.copia) {
      EXPECT_EQ(ler(copia), caso.conteudo);
    }
  }
}

// A list that holds entries this version cannot take (another version's risk or kind, a score
// with a fraction, a moment past 64 bits, a repeated key, an element that is no entry...): the
// others are listed, a check is recorded before them, and every element is written again as it
// stood, with no copy: nothing was left out. Clearing clears the history.
TEST_F(Historico, EntradaDesconhecidaEPuladaECarregadaComoEstava) {
  const auto com = [](std::string_view de, std::string_view para) {
    std::string texto = historico_para_json(itens(10));
    const auto pos = texto.rfind(de);  // in the oldest entry
    return texto.replace(pos, de.size(), para);
  };
  const std::string sinal =
      R"("sinais":[{"codigo":"c","gravidade":"gravissima","titulo":"t","explicacao":"e"}])";
  struct Caso {
    std::string nome, conteudo;
    std::size_t listados;        // the first entries of itens(10)
    std::string elementos = {};  // as written again; empty: the list's own
  } casos[] = {
      {"risco muito_alto", com(R"("risco":"sem_sinais")", R"("risco":"muito_alto")"), 9},
      {"tipo novo", com(R"("tipo":"mensagem")", R"("tipo":"qr_code")"), 9},
      {"gravidade nova", com(R"("sinais":[])", sinal), 9},
      {"pontos com fracao", com(R"("pontos":0)", R"("pontos":0.5)"), 9},
      {"pontos 1.0", com(R"("pontos":0)", R"("pontos":1.0)"), 9},
      {"quando como texto", com(R"("quando":991)", R"("quando":"991")"), 9},
      {"quando alem de 64 bits", com(R"("quando":991)", R"("quando":18446744073709551616)"), 9},
      {"sem analise", R"([{"quando":1}])", 0},
      {"entrada que nao e objeto", " [1, \"dois\", null]\r\n", 0, R"(1,"dois",null)"},
      {"chave repetida", com(R"("pontos":0)", R"("pontos":0,"pontos":1)"), 9},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    std::filesystem::create_directories(pasta);
    escrever(arquivo, caso.conteudo);
    const auto todos = itens(10);
    const std::vector<Item> esperados(todos.begin(), todos.begin() + caso.listados);
    EXPECT_EQ(ler_historico(pasta), esperados);
    EXPECT_EQ(gravar_historico(pasta, analise("novo"), 1), 0);
    const auto lido = ler_historico(pasta);
    ASSERT_EQ(lido.size(), caso.listados + 1);
    EXPECT_EQ(lido[0].analise.entrada, "novo");
    EXPECT_EQ(std::vector<Item>(lido.begin() + 1, lido.end()), esperados);
    const std::string novo = historico_para_json({lido[0]});
    const std::string elementos =
        caso.elementos.empty() ? caso.conteudo.substr(1, caso.conteudo.size() - 2) : caso.elementos;
    EXPECT_EQ(ler(arquivo), novo.substr(0, novo.size() - 1) + "," + elementos + "]");
    EXPECT_FALSE(std::filesystem::exists(copia));
    for (const auto& entrada : std::filesystem::directory_iterator(pasta)) {
      const auto nome = entrada.path().filename().string();
      EXPECT_FALSE(nome.starts_with("historico.json.tmp") || nome.starts_with("historico-copia"))
          << nome;
    }
    EXPECT_EQ(limpar_historico(pasta), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(arquivo));
  }
}

ino_t numero_do_arquivo(const std::filesystem::path& caminho) {
  struct stat info {};
  EXPECT_EQ(::stat(caminho.c_str(), &info), 0);
  return info.st_ino;
}

// A copy for each fault, not one per check: the first file that could not be carried is kept,
// the checks after it add none, and a second fault later (NULs inside an entry recorded since)
// gets a copy of its own beside the first, which stays as it was. A file the program wrote
// itself never costs one.
TEST_F(Historico, UmaCopiaPorFalha) {
  for (int i = 0; i < 5; ++i) gravar_historico(pasta, analise("limpo"), i);
  EXPECT_FALSE(std::filesystem::exists(copia));

  const std::string primeiro = "\xEF\xBB\xBF" + historico_para_json(itens(2));
  escrever(arquivo, primeiro);
  EXPECT_EQ(gravar_historico(pasta, analise("a"), 10), 0);
  const auto inode = numero_do_arquivo(copia);
  EXPECT_EQ(ler(copia), primeiro);
  for (int i = 0; i < 3; ++i) gravar_historico(pasta, analise("b"), 11 + i);
  EXPECT_EQ(ler(copia), primeiro);
  EXPECT_EQ(numero_do_arquivo(copia), inode);
  EXPECT_EQ(ler_historico(pasta).size(), 6u);
  EXPECT_FALSE(std::filesystem::exists(copia_do_historico(pasta, 2)));

  // NULs inside the third entry of six: the two before it are carried, and the file is kept.
  std::string segundo = ler(arquivo);
  const auto terceira = segundo.find(R"({"quando":11,)");
  ASSERT_NE(terceira, std::string::npos);
  segundo.replace(terceira + 30, 8, std::string(8, '\0'));
  escrever(arquivo, segundo);
  const auto antes = ler_historico(pasta);
  ASSERT_EQ(antes.size(), 2u);
  EXPECT_EQ(gravar_historico(pasta, analise("c"), 20), 0);
  EXPECT_EQ(ler(copia), primeiro);
  EXPECT_EQ(numero_do_arquivo(copia), inode);
  EXPECT_EQ(ler(copia_do_historico(pasta, 2)), segundo);
  const auto depois = ler_historico(pasta);
  ASSERT_EQ(depois.size(), 3u);
  EXPECT_EQ(std::vector<Item>(depois.begin() + 1, depois.end()), antes);

  // The same damaged bytes met again (put back by hand, say) are kept already: no third copy.
  escrever(arquivo, segundo);
  EXPECT_EQ(gravar_historico(pasta, analise("d"), 30), 0);
  EXPECT_FALSE(std::filesystem::exists(copia_do_historico(pasta, 3)));

  // Clearing removes every copy.
  EXPECT_EQ(limpar_historico(pasta), std::nullopt);
  for (const auto& entrada : std::filesystem::directory_iterator(pasta)) {
    EXPECT_EQ(entrada.path().filename(), "historico.json.lock");
  }
}

// An entry another version wrote, put at the head of the file as that version puts it.
void outra_versao_grava(const std::filesystem::path& arquivo, std::string_view elemento) {
  std::string texto = ler(arquivo);
  texto.insert(1, std::string(elemento) + (texto == "[]" ? "" : ","));
  escrever(arquivo, texto);
}

// Two versions used in turn, after a first copy exists: each entry the other version writes (a
// newer one's kind and keys, an older one's entry without a key of ours) is carried by every
// check, never listed, and ages out with the others; no copy is made for it.
TEST_F(Historico, DuasVersoesUsadasAVez) {
  guardar(itens(1));
  escrever(arquivo, ler(arquivo) + "x");  // a damage kept in a first copy
  EXPECT_EQ(gravar_historico(pasta, analise("nossa 0"), 0), 0);
  ASSERT_TRUE(std::filesystem::exists(copia));
  const std::string primeira_copia = ler(copia);

  std::vector<std::string> deles;
  for (int vez = 1; vez <= 40; ++vez) {
    SCOPED_TRACE(vez);
    const std::string nova =
        R"({"quando":)" + std::to_string(vez) +
        R"(,"analise":{"tipo":"qr_code","risco":"alto","pontos":1,"resumo":"r","sinais":[],)"
        R"("dados":[],"conselhos":[],"dominios":[],"entrada":"deles )" +
        std::to_string(vez) + R"("},"versao":3})";
    const std::string antiga = R"({"quando":)" + std::to_string(vez) +
                               R"(,"analise":{"tipo":"link","risco":"alto","pontos":2,)"
                               R"("resumo":"r","sinais":[],"dados":[],"conselhos":[],)"
                               R"("entrada":"antiga )" +
                               std::to_string(vez) + R"("}})";
    deles.push_back(vez % 2 ? nova : antiga);
    outra_versao_grava(arquivo, deles.back());
    EXPECT_EQ(gravar_historico(pasta, analise("nossa " + std::to_string(vez)), vez), 0);

    const auto lista = nlohmann::json::parse(ler(arquivo));
    ASSERT_EQ(lista.size(), std::min<std::size_t>(2 + 2 * vez, limite_do_historico));
    const std::string texto = ler(arquivo);
    for (std::size_t k = 0; k < deles.size(); ++k) {
      const bool cabe = 2 * (deles.size() - k) <= limite_do_historico;  // at 2 (size - k) - 1
      EXPECT_EQ(texto.find(deles[k]) != std::string::npos, cabe) << k;
    }
    for (const auto& item : ler_historico(pasta)) {
      EXPECT_TRUE(item.analise.entrada.starts_with("nossa") || item.analise.entrada == "item 0")
          << item.analise.entrada;
    }
  }
  EXPECT_EQ(ler(copia), primeira_copia);
  EXPECT_FALSE(std::filesystem::exists(copia_do_historico(pasta, 2)));
}

// A key this version does not have, inside an entry it reads, at each level of the entry: the
// entry is listed without it, and every update writes the entry again with it, as it stood.
TEST_F(Historico, ChaveDesconhecidaDentroDeEntradaECarregada) {
  motor::Analise a = analise("com chaves");
  a.sinais.push_back({"c", motor::Gravidade::grave, "t", "e", std::nullopt});
  a.dados.push_back({"r", "v"});
  std::string entrada = historico_para_json({Item{5, a}});
  entrada = entrada.substr(1, entrada.size() - 2);
  const auto inserir = [&](std::string_view depois_de, std::string_view chave) {
    entrada.insert(entrada.find(depois_de) + depois_de.size(), chave);
  };
  inserir(R"({"quando":5,)", R"("origem":{"app":"celular","v":[1,2]},)");
  inserir(R"("analise":{)", R"("versao":2,)");
  inserir(R"({"codigo":"c",)", R"("peso":0.75,)");
  inserir(R"({"rotulo":"r",)", R"("icone":null,)");
  std::filesystem::create_directories(pasta);
  escrever(arquivo, "[" + entrada + "]");
  ASSERT_EQ(ler_historico(pasta), (std::vector<Item>{{5, a}}));
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(gravar_historico(pasta, analise("nova"), 10 + i), 0);
  const std::string texto = ler(arquivo);
  EXPECT_TRUE(texto.ends_with("," + entrada + "]")) << texto;
  EXPECT_EQ(ler_historico(pasta).back(), (Item{5, a}));
  EXPECT_FALSE(std::filesystem::exists(copia));
}

// Something else under a copy's name (a folder, a link that leads nowhere or to a file, an empty
// file, another's file, a pipe) is not taken for a copy: the copy goes under the next name, the
// thing stays as it was, and clearing removes the copy alone. A copy an older version made
// (a file of ours) is one of ours: the next fault takes the next name, and clearing removes it.
TEST_F(Historico, NomeDaCopiaOcupado) {
  const std::string estragado = historico_para_json(itens(3)) + std::string(3, '\0');
  struct Caso {
    const char* nome;
    std::function<void()> ocupar;
    bool nossa;
  } casos[] = {
      {"pasta", [&] { std::filesystem::create_directories(copia / "dentro"); }, false},
      {"link solto", [&] { std::filesystem::create_symlink(pasta / "nao-ha", copia); }, false},
      {"link para arquivo",
       [&] {
         escrever(pasta / "alvo", "alvo");
         std::filesystem::create_symlink(pasta / "alvo", copia);
       },
       false},
      {"arquivo vazio", [&] { escrever(copia, ""); }, false},
      {"arquivo de outro",
       [&] {
         escrever(copia, "anotacoes");
         std::filesystem::permissions(copia, std::filesystem::perms::group_read,
                                      std::filesystem::perm_options::add);
       },
       false},
      {"pipe", [&] { ASSERT_EQ(::mkfifo(copia.c_str(), 0600), 0); }, false},
      {"copia de versao anterior", [&] { ASSERT_EQ(substituir(copia, "[1,"), 0); }, true},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    std::filesystem::remove_all(pasta);
    std::filesystem::create_directories(pasta);
    caso.ocupar();
    struct stat antes {};
    ASSERT_EQ(::lstat(copia.c_str(), &antes), 0);
    escrever(arquivo, estragado);
    EXPECT_EQ(gravar_historico(pasta, analise("novo"), 1), 0);
    EXPECT_EQ(ler_historico(pasta).size(), 4u);
    EXPECT_EQ(ler(copia_do_historico(pasta, 2)), estragado);
    struct stat depois {};
    ASSERT_EQ(::lstat(copia.c_str(), &depois), 0);
    EXPECT_EQ(depois.st_ino, antes.st_ino);
    EXPECT_EQ(depois.st_mode, antes.st_mode);
    EXPECT_EQ(depois.st_size, antes.st_size);
    EXPECT_EQ(limpar_historico(pasta), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(copia_do_historico(pasta, 2)));
    EXPECT_EQ(::lstat(copia.c_str(), &depois) == 0, !caso.nossa);
  }
}

// Damage at the start, in the middle and at the end of a file of five entries: the entries before
// it are listed and carried, and the file as it was is kept.
TEST_F(Historico, EstragoNoInicioNoMeioENoFim) {
  const std::string cinco = historico_para_json(itens(5));
  const auto terceira = cinco.find(R"({"quando":998,)");
  struct Caso {
    std::string nome, conteudo;
    std::size_t listados;
  } casos[] = {
      {"inicio", std::string(1, '\0') + cinco, 0},
      {"inicio dentro do array", "[\x01" + cinco.substr(1), 0},
      {"meio", cinco.substr(0, terceira + 20) + std::string(5, '\0') + cinco.substr(terceira + 25),
       2},
      {"meio sem fechar a entrada", cinco.substr(0, terceira + 20) + "}," + cinco.substr(terceira),
       2},
      {"fim cortado", cinco.substr(0, cinco.size() - 40), 4},
      {"fim com lixo", cinco + std::string("\n\0\0lixo", 7), 5},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    std::filesystem::remove_all(pasta);
    std::filesystem::create_directories(pasta);
    escrever(arquivo, caso.conteudo);
    const auto todos = itens(5);
    const std::vector<Item> esperados(todos.begin(), todos.begin() + caso.listados);
    EXPECT_EQ(ler_historico(pasta), esperados);
    EXPECT_EQ(gravar_historico(pasta, analise("novo"), 1), 0);
    const auto lido = ler_historico(pasta);
    ASSERT_EQ(lido.size(), caso.listados + 1);
    EXPECT_EQ(std::vector<Item>(lido.begin() + 1, lido.end()), esperados);
    EXPECT_EQ(ler(copia), caso.conteudo);
  }
}

// A copy that cannot be made stops the update that would leave the bytes out: the history stays
// as it was, nothing half-made stays behind, and the caller is told why.
TEST_F(Historico, CopiaQueFalhaNaoDeixaGravar) {
  const std::string estragado = historico_para_json(itens(40)) + "x";
  std::filesystem::create_directories(pasta);
  escrever(arquivo, estragado);
  for (std::size_t n = 1; n <= copias_no_maximo; ++n) {
    std::filesystem::create_directories(copia_do_historico(pasta, n));
  }
  EXPECT_EQ(gravar_historico(pasta, analise("novo"), 1), EEXIST);
  EXPECT_EQ(ler(arquivo), estragado);
  for (std::size_t n = 1; n <= copias_no_maximo; ++n) {
    std::filesystem::remove(copia_do_historico(pasta, n));
  }

  // A disk that fills up while the copy is written: a child whose file size limit stops it.
  const pid_t filho = ::fork();
  ASSERT_GE(filho, 0);
  if (filho == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limite{estragado.size() / 2, estragado.size() / 2};
    ::setrlimit(RLIMIT_FSIZE, &limite);
    ::_exit(gravar_historico(pasta, analise("novo"), 1) == EFBIG ? 0 : 1);
  }
  int estado = 0;
  ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
  EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
  EXPECT_EQ(ler(arquivo), estragado);
  for (const auto& entrada : std::filesystem::directory_iterator(pasta)) {
    const auto nome = entrada.path().filename().string();
    EXPECT_TRUE(nome == "historico.json" || nome == "historico.json.lock") << nome;
  }
  EXPECT_EQ(gravar_historico(pasta, analise("novo"), 1), 0);
  EXPECT_EQ(ler(copia), estragado);
}

// A damaged file of the program's own making (its mode) is kept under a second name, not copied.
TEST_F(Historico, CopiaDeArquivoNossoESegundoNome) {
  std::filesystem::create_directories(pasta);
  const std::string estragado = historico_para_json(itens(2)) + "x";
  ASSERT_EQ(substituir(arquivo, estragado), 0);
  const auto inode = numero_do_arquivo(arquivo);
  EXPECT_EQ(gravar_historico(pasta, analise("novo"), 1), 0);
  EXPECT_EQ(numero_do_arquivo(copia), inode);
  EXPECT_NE(numero_do_arquivo(arquivo), inode);
  EXPECT_EQ(ler(copia), estragado);
}

// Checks answered side by side over a file that could not be taken whole: each is recorded,
// and the copy holds the file as it was before the first of them.
TEST_F(Historico, ConferenciasSimultaneasSobreArquivoEstragadoFazemUmaCopia) {
  const std::string original = historico_para_json(itens(30)) + std::string(64, '\0');
  std::filesystem::create_directories(pasta);
  escrever(arquivo, original);
  constexpr int quantas = 12;
  std::vector<std::thread> fios;
  for (int i = 0; i < quantas; ++i) {
    fios.emplace_back(
        [&, i] { gravar_historico(pasta, analise("nova " + std::to_string(i)), i, sem_desistir); });
  }
  for (auto& fio : fios) fio.join();
  EXPECT_EQ(ler(copia), original);
  const auto lido = ler_historico(pasta);
  ASSERT_EQ(lido.size(), 30u + quantas);
  EXPECT_EQ(std::vector<Item>(lido.begin() + quantas, lido.end()), itens(30));
  std::size_t copias = 0;
  for (const auto& entrada : std::filesystem::directory_iterator(pasta)) {
    copias += entrada.path().filename().string().starts_with("historico-copia");
  }
  EXPECT_EQ(copias, 1u);
}

// An entry as a hostile input made it before entries were bounded: findings and a data row full
// of control characters, six bytes each as written; `n` is the length of an explanation.
motor::Analise entrada_enorme(int i, std::size_t n) {
  motor::Analise a = analise("enorme " + std::to_string(i));
  for (int k = 0; k < 40; ++k) {
    a.sinais.push_back({"anexo_perigoso", motor::Gravidade::grave, "Anexo perigoso",
                        std::string(n, '\x01'), std::to_string(k) + std::string(n / 2, '\x01')});
  }
  a.dados.push_back({"Anexos", std::string(10 * n, '\x01')});
  return a;
}

// A file that is already too large is listed cut, never dropped, and the next update makes it
// small while keeping every entry cut, the file as it was first kept in the copy.
TEST_F(Historico, ArquivoAntigoGrandeELidoECortado) {
  std::vector<Item> antigos;
  for (int i = 0; i < 50; ++i) antigos.push_back({100 - i, entrada_enorme(i, 1000)});
  guardar(antigos);
  const std::string antes = ler(arquivo);
  ASSERT_GT(antes.size(), 5 * limite_do_historico * maior_item_guardado);

  std::vector<Item> cortados = antigos;
  for (auto& item : cortados) cortar_para_o_historico(item.analise);
  EXPECT_EQ(ler_historico(pasta), cortados);
  EXPECT_EQ(ler(arquivo), antes);  // reading changes nothing

  gravar_historico(pasta, entrada_enorme(-1, 1000), 500);
  const auto lido = ler_historico(pasta);
  ASSERT_EQ(lido.size(), limite_do_historico);
  motor::Analise nova = entrada_enorme(-1, 1000);
  cortar_para_o_historico(nova);
  EXPECT_EQ(lido[0], (Item{500, nova}));
  for (std::size_t i = 1; i < lido.size(); ++i) EXPECT_EQ(lido[i], cortados[i - 1]);
  EXPECT_LE(std::filesystem::file_size(arquivo),
            limite_do_historico * (maior_item_guardado + 1) + 1);
  EXPECT_EQ(ler(copia), antes);
}

// Checks answered side by side while the history is an old oversized file: each is recorded,
// in turn, over what the one before left. The wait for the lock is long here, so a loaded
// machine cannot fail the test; how long the updates really take is measured by the sweep.
TEST_F(Historico, ConferenciasSeguidasComArquivoGrandeSaoTodasGravadas) {
  std::vector<Item> antigos;
  for (int i = 0; i < 50; ++i) antigos.push_back({100 - i, entrada_enorme(i, 150)});
  guardar(antigos);
  constexpr int quantas = 6;
  std::vector<std::thread> fios;
  for (int i = 0; i < quantas; ++i) {
    fios.emplace_back([&, i] {
      gravar_historico(pasta, analise("nova " + std::to_string(i)), i, std::chrono::minutes(5));
    });
  }
  for (auto& fio : fios) fio.join();
  const auto lido = ler_historico(pasta);
  ASSERT_EQ(lido.size(), limite_do_historico);
  std::set<std::string> novas;
  for (int i = 0; i < quantas; ++i) novas.insert(lido[static_cast<std::size_t>(i)].analise.entrada);
  EXPECT_EQ(novas.size(), static_cast<std::size_t>(quantas));
  for (const auto& entrada : novas) EXPECT_TRUE(entrada.starts_with("nova ")) << entrada;
}

// JSON that other writers make is never taken for a damaged file: the escape of a lone surrogate
// (Python's json writes them) reads as U+FFFD and the entry stays; a number beyond a double
// under a key the entry does not have is skipped; under `quando` it makes an entry this version
// cannot read, which is not listed but carried. No copy is needed.
TEST_F(Historico, JsonDeOutrosEscritoresNaoESubstituido) {
  const std::string dez = historico_para_json(itens(10));
  const auto trocar = [&](std::string_view de, std::string_view para) {
    std::string texto = dez;
    const auto pos = texto.rfind(de);  // in the oldest entry
    return texto.replace(pos, de.size(), para);
  };
  struct Caso {
    std::string nome, conteudo;
    bool lido;
    std::string entrada_do_ultimo;
  } casos[] = {
      {"surrogate alto sozinho", trocar(R"("item 9")", R"("item \ud800")"), true, "item \uFFFD"},
      {"surrogate baixo sozinho", trocar(R"("item 9")", R"("\udc00item 9")"), true, "\uFFFDitem 9"},
      {"numero enorme em chave desconhecida",
       trocar(R"({"quando":991,)", R"({"versao":1e999,"quando":991,)"), true, "item 9"},
      {"numero enorme em quando", trocar(R"("quando":991)", R"("quando":1e999)"), false, "item 8"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    std::filesystem::remove_all(pasta);
    std::filesystem::create_directories(pasta);
    escrever(arquivo, caso.conteudo);
    const auto listado = ler_historico(pasta);
    gravar_historico(pasta, analise("novo"), 1);
    ASSERT_EQ(listado.size(), caso.lido ? 10u : 9u);
    EXPECT_EQ(listado.back().analise.entrada, caso.entrada_do_ultimo);
    const auto depois = ler_historico(pasta);
    ASSERT_EQ(depois.size(), listado.size() + 1);
    EXPECT_EQ(depois[0].analise.entrada, "novo");
    EXPECT_EQ(std::vector<Item>(depois.begin() + 1, depois.end()), listado);
    EXPECT_FALSE(std::filesystem::exists(copia));
  }
}

// The lock held as another copy of the program holds it: reading does not wait for it; an update
// and a clearing wait for it a bounded time, then give up and leave the file as it is, the
// clearing saying, in the current language, that another window has the history; a lock let go
// within the wait lets them go on.
TEST_F(Historico, TravaPresaPorOutroProcesso) {
  using std::chrono::milliseconds;
  using Relogio = std::chrono::steady_clock;
  const std::string ocupada =
      "outra janela do programa está usando o histórico. Feche essa janela e tente de novo";
  ASSERT_EQ(motor::traduzir_atual("msg-historico-em-uso"), ocupada);
  const std::string estragado = historico_para_json(itens(3)) + "x";
  struct Caso {
    std::string nome;
    bool limpar;
    milliseconds solta_apos;  // zero: held throughout
    milliseconds espera;
    bool feito;
    bool estragado;  // a file that is kept in the copy before an update
  } casos[] = {
      {"gravar com a trava presa", false, milliseconds(0), milliseconds(300), false, false},
      {"limpar com a trava presa", true, milliseconds(0), milliseconds(300), false, false},
      {"gravar quando a trava se solta", false, milliseconds(100), sem_desistir, true, false},
      {"limpar quando a trava se solta", true, milliseconds(100), sem_desistir, true, false},
      {"estragado com a trava presa", false, milliseconds(0), milliseconds(300), false, true},
      {"estragado quando a trava se solta", false, milliseconds(100), sem_desistir, true, true},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    guardar(itens(3));
    if (caso.estragado) escrever(arquivo, estragado);
    const std::string antes = ler(arquivo);
    teste::TravaPresa presa(pasta);
    EXPECT_EQ(ler_historico(pasta), itens(3));
    std::optional<teste::SoltarDepois> soltar;
    if (caso.solta_apos.count() > 0) soltar.emplace(presa, caso.solta_apos);
    const auto inicio = Relogio::now();
    std::optional<std::string> falha;
    if (caso.limpar) {
      falha = limpar_historico(pasta, caso.espera);
    } else {
      gravar_historico(pasta, analise("novo"), 1, caso.espera);
    }
    const auto passou = Relogio::now() - inicio;
    soltar.reset();
    if (caso.feito) {
      EXPECT_EQ(falha, std::nullopt);
      EXPECT_EQ(std::filesystem::exists(arquivo), !caso.limpar);
      if (!caso.limpar) {
        EXPECT_EQ(ler_historico(pasta).size(), 4u);
      }
      if (caso.estragado) {
        EXPECT_EQ(ler(copia), antes);
      }
    } else {
      EXPECT_GE(passou, caso.espera);
      EXPECT_EQ(ler(arquivo), antes);
      EXPECT_FALSE(std::filesystem::exists(copia));
      if (caso.limpar) {
        EXPECT_EQ(falha, ocupada);
      }
    }
    std::filesystem::remove(copia);
  }
}

TEST_F(Historico, EspacosEmVoltaLemNormalmente) {
  std::filesystem::create_directories(pasta);
  escrever(arquivo, " \r\n\t" + historico_para_json(itens(3)) + "\n \r\n");
  EXPECT_EQ(ler_historico(pasta), itens(3));
}

TEST_F(Historico, TemporarioQueSobrouEIgnoradoESobrescrito) {
  guardar(itens(2));
  escrever(temporario, "lixo de uma gravação interrompida");
  escrever(pasta / "historico.json.tmp.a1B2c3", "lixo de outro processo");
  EXPECT_EQ(ler_historico(pasta), itens(2));
  gravar_historico(pasta, analise("novo"), 1);
  EXPECT_EQ(ler_historico(pasta).size(), 3u);
  EXPECT_FALSE(std::filesystem::exists(temporario));
  EXPECT_FALSE(std::filesystem::exists(pasta / "historico.json.tmp.a1B2c3"));
  EXPECT_TRUE(std::filesystem::exists(pasta / "historico.json.lock"));
  for (const auto& entrada : std::filesystem::directory_iterator(pasta)) {
    const auto nome = entrada.path().filename().string();
    EXPECT_TRUE(nome == "historico.json" || nome == "historico.json.lock") << nome;
  }
}

TEST_F(Historico, PastaComONomeDoTemporarioNaoAtrapalha) {
  guardar(itens(2));
  std::filesystem::create_directories(temporario / "dentro");
  gravar_historico(pasta, analise("novo"), 1);
  EXPECT_EQ(ler_historico(pasta).size(), 3u);
  EXPECT_TRUE(std::filesystem::is_directory(temporario / "dentro"));
}

TEST_F(Historico, PastaQueNaoPodeSerCriada) {
  escrever(tmp.caminho() / "arquivo", "x");
  const auto impossivel = tmp.caminho() / "arquivo" / "pasta";
  gravar_historico(impossivel, analise("novo"), 1);
  EXPECT_TRUE(ler_historico(impossivel).empty());
  EXPECT_EQ(ler(tmp.caminho() / "arquivo"), "x");
}

// A disk that fills up while the temporary file is written: a child process whose file size
// limit stops the write halfway.
TEST_F(Historico, TemporarioQueNaoPodeSerEscritoDeixaOHistorico) {
  guardar(itens(2));
  const std::string antes = ler(arquivo);
  const pid_t filho = ::fork();
  ASSERT_GE(filho, 0);
  if (filho == 0) {
    ::signal(SIGXFSZ, SIG_IGN);  // the write then fails with EFBIG
    const rlimit limite{antes.size() / 2, antes.size() / 2};
    ::setrlimit(RLIMIT_FSIZE, &limite);
    gravar_historico(pasta, analise(std::string(antes.size(), 'x')), 1);
    ::_exit(0);
  }
  int estado = 0;
  ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
  ASSERT_TRUE(WIFEXITED(estado));
  EXPECT_EQ(ler(arquivo), antes);
  for (const auto& entrada : std::filesystem::directory_iterator(pasta)) {
    EXPECT_FALSE(entrada.path().filename().string().starts_with("historico.json.tmp"))
        << entrada.path();  // the unfinished file is not left to fill the disk
  }
}

TEST_F(Historico, PastaSemPermissaoDeEscrita) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
  guardar(itens(2));
  const std::string antes = ler(arquivo);
  std::filesystem::permissions(
      pasta, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  gravar_historico(pasta, analise("novo"), 1);
  EXPECT_EQ(ler(arquivo), antes);
}

TEST_F(Historico, ArquivoIlegivelNaoESubstituido) {
  // A folder in the file's place opens but cannot be read.
  std::filesystem::create_directories(arquivo / "dentro");
  gravar_historico(pasta, analise("novo"), 1);
  EXPECT_TRUE(std::filesystem::is_directory(arquivo / "dentro"));
  EXPECT_FALSE(std::filesystem::exists(temporario));
}

TEST_F(Historico, PipeNoLugarDosArquivosNaoTrava) {
  std::filesystem::create_directories(pasta);
  ASSERT_EQ(::mkfifo(arquivo.c_str(), 0600), 0);
  EXPECT_TRUE(ler_historico(pasta).empty());
  gravar_historico(pasta, analise("novo"), 1);  // left alone: it is not a file we can read
  EXPECT_TRUE(std::filesystem::is_fifo(arquivo));
  std::filesystem::remove(arquivo);
  // A pipe under the temporary file's old name is never written to: each writer has a file of
  // its own.
  ASSERT_EQ(::mkfifo(temporario.c_str(), 0600), 0);
  gravar_historico(pasta, analise("novo"), 1);
  EXPECT_EQ(ler_historico(pasta).size(), 1u);
  // Nor does a pipe in the lock file's place hold anyone.
  const auto trava = pasta / "historico.json.lock";
  std::filesystem::remove(trava);
  ASSERT_EQ(::mkfifo(trava.c_str(), 0600), 0);
  gravar_historico(pasta, analise("novo"), 2);
  EXPECT_EQ(ler_historico(pasta).size(), 2u);
  EXPECT_EQ(limpar_historico(pasta), std::nullopt);
}

TEST_F(Historico, LimparDuasVezesELimparComFalha) {
  guardar(itens(2));
  escrever(temporario, "x");
  EXPECT_EQ(limpar_historico(pasta), std::nullopt);
  EXPECT_EQ(limpar_historico(pasta), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(arquivo));
  EXPECT_TRUE(std::filesystem::exists(temporario));  // not the clearing's business

  std::filesystem::create_directories(arquivo / "dentro");
  const auto falha = limpar_historico(pasta);
  ASSERT_TRUE(falha.has_value());
  EXPECT_FALSE(falha->empty());
}

TEST_F(Historico, GravacoesSimultaneasNaoPerdemNada) {
  constexpr int quantas = 40;
  std::vector<std::thread> fios;
  fios.reserve(quantas);
  for (int i = 0; i < quantas; ++i) {
    fios.emplace_back(
        [&, i] { gravar_historico(pasta, analise(std::to_string(i)), i, sem_desistir); });
  }
  for (auto& fio : fios) fio.join();
  const auto lido = ler_historico(pasta);
  ASSERT_EQ(lido.size(), static_cast<std::size_t>(quantas));
  std::set<std::string> vistos;
  for (const auto& item : lido) vistos.insert(item.analise.entrada);
  EXPECT_EQ(vistos.size(), static_cast<std::size_t>(quantas));
}

// Two copies of the program, or more: processes that each record checks at the same moment
// lose nothing between them, and a reader meanwhile never meets a file it cannot parse.
TEST_F(Historico, ProcessosSimultaneosNaoPerdemNadaNemMostramArquivoPelaMetade) {
  struct Caso {
    int processos, cada;
  } casos[] = {{24, 2}, {20, 3}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(testing::Message() << caso.processos << " x " << caso.cada);
    std::filesystem::remove_all(pasta);
    int largada[2];
    ASSERT_EQ(::pipe(largada), 0);
    std::vector<pid_t> filhos;
    for (int p = 0; p < caso.processos; ++p) {
      const pid_t filho = ::fork();
      ASSERT_GE(filho, 0);
      if (filho == 0) {
        ::close(largada[1]);
        char c;
        (void)::read(largada[0], &c, 1);  // all start together when the pipe closes
        for (int i = 0; i < caso.cada; ++i) {
          gravar_historico(pasta, analise(std::to_string(p) + "/" + std::to_string(i)), p,
                           sem_desistir);
        }
        ::_exit(0);
      }
      filhos.push_back(filho);
    }
    ::close(largada[0]);
    ::close(largada[1]);

    int leituras = 0;
    std::vector<std::string> estragados;
    for (std::size_t vivos = filhos.size(); vivos > 0;) {
      std::ifstream entrada(arquivo, std::ios::binary);
      if (entrada) {
        const std::string bytes{std::istreambuf_iterator<char>(entrada), {}};
        ++leituras;
        if (std::holds_alternative<FalhaDeLeitura>(historico_de_json(bytes))) {
          estragados.push_back(bytes);
        }
      }
      for (auto& filho : filhos) {
        int estado = 0;
        if (filho > 0 && ::waitpid(filho, &estado, WNOHANG) == filho) {
          EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
          filho = -1;
          --vivos;
        }
      }
    }
    EXPECT_TRUE(estragados.empty()) << estragados.size() << " of " << leituras << " reads";

    const std::size_t total = static_cast<std::size_t>(caso.processos * caso.cada);
    const auto lido = ler_historico(pasta);
    ASSERT_EQ(lido.size(), std::min(total, limite_do_historico));
    std::set<std::string> vistos;
    for (const auto& item : lido) vistos.insert(item.analise.entrada);
    EXPECT_EQ(vistos.size(), lido.size());
  }
}

// A writer killed at any moment leaves the history either as it was or as it became.
TEST_F(Historico, EscritorMortoNuncaEstragaOArquivo) {
  std::vector<Item> base = itens(50);
  for (auto& item : base) item.analise.entrada.assign(2000, 'x');  // big enough to take a while
  guardar(base);
  std::mt19937 aleatorio(12345);
  std::uniform_int_distribution<int> espera_us(0, 3000);
  for (int rodada = 0; rodada < 40; ++rodada) {
    SCOPED_TRACE(rodada);
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
      for (int i = 0;; ++i) gravar_historico(pasta, analise("filho " + std::to_string(i)), i);
    }
    ::usleep(static_cast<useconds_t>(espera_us(aleatorio)));
    ::kill(filho, SIGKILL);
    int estado = 0;
    ::waitpid(filho, &estado, 0);
    const auto lido = historico_de_json(ler(arquivo));
    ASSERT_TRUE(std::holds_alternative<std::vector<Item>>(lido))
        << std::get<FalhaDeLeitura>(lido).texto;
    EXPECT_EQ(std::get<std::vector<Item>>(lido).size(), 50u);
  }
}

}  // namespace
}  // namespace app
