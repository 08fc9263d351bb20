// The dispatcher and the nine commands in-process, with a stand-in engine and launcher so that
// every path (failures, throws, blanks) can be reached; the real engine is exercised through
// mk-comandos.
#include "comandos.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>

#include "corte_do_historico.hpp"
#include "historico.hpp"
#include "motor/arquivo.hpp"
#include "motor/idioma.hpp"
#include "pasta_temporaria.hpp"
#include "trava_presa.hpp"

namespace app {
namespace {

using nlohmann::json;
using teste::escrever;
using teste::ler;

// One reply as the page would get it: `valor` is JSON text in both cases, a result when `ok` and
// an error value otherwise. `lido` throws on text that is not JSON, which fails the test.
struct Resposta {
  bool ok;
  std::string valor;
  [[nodiscard]] json lido() const { return json::parse(valor); }
};

// Every reply of every call, by call number.
class Respostas {
 public:
  // The channel keeps a pointer to this object and may be called from a worker thread, so the
  // object has to outlive the calls. The fixture sees to that by declaring `respostas` before
  // `execucao` and waiting in TearDown.
  casca::Chamada::Canal canal(int id) {
    return [this, id](bool ok, std::string valor) {
      const std::lock_guard trava(trava_);
      // A call must be answered once. A second reply fails the test and then replaces the first.
      EXPECT_FALSE(respostas_.contains(id)) << "second reply to call " << id;
      respostas_[id] = {ok, std::move(valor)};
      mudou_.notify_all();
    };
  }
  // Blocks until the call is answered. After a timeout the lookup below creates an empty failed
  // reply, so the caller goes on with `ok` false instead of hanging.
  Resposta esperar(int id) {
    std::unique_lock trava(trava_);
    // Generous: only a lost reply ever waits this long.
    if (!mudou_.wait_for(trava, std::chrono::seconds(60), [&] { return respostas_.contains(id); }))
      ADD_FAILURE() << "no reply to call " << id;
    return respostas_[id];
  }
  // Looks without waiting, to tell whether a reply was already there when `despachar` returned, or
  // that a call was left unanswered.
  bool respondida(int id) {
    const std::lock_guard trava(trava_);
    return respostas_.contains(id);
  }

 private:
  std::mutex trava_;
  std::condition_variable mudou_;
  std::map<int, Resposta> respostas_;
};

motor::Analise analise_de(std::string entrada) {
  motor::Analise a;
  a.entrada = std::move(entrada);
  a.resumo = "resumo";
  return a;
}

// The dispatcher with its engine and launcher replaced by the lambdas of `ligacoes`. The order of
// the members matters: `comandos` is built last of those that depend on one another, and is
// destroyed first.
class Comandos_ : public testing::Test {
 protected:
  teste::PastaTemporaria tmp;
  // Two levels below the temporary folder and not created here, so a test can show that nothing
  // was recorded by checking that the folder still does not exist.
  Estado estado{tmp.caminho() / "Marlowen System" / "Marlowen Korvane"};
  std::atomic<int> jobs{0};
  std::mutex trava_uris;
  std::vector<std::string> uris;
  // What the launcher answers: nothing for success, or the text of a failure. A test sets it
  // before the call.
  std::optional<std::string> falha_ao_abrir;
  Respostas respostas;
  Execucao execucao{2, 4};
  Comandos comandos{execucao, ligacoes()};
  int proximo = 0;

  // Jobs still running use the members through `this`, so they have to end before the fixture is
  // destroyed and the temporary folder goes.
  void TearDown() override { execucao.esperar(); }

  Ligacoes ligacoes() {
    return {
        .conferir_pedido = [this](const motor::Pedido& p) -> motor::Resultado {
          ++jobs;
          if (const auto* t = std::get_if<motor::pedido::Texto>(&p)) {
            if (t->texto == "lança") throw std::runtime_error("pane");
            return analise_de(t->texto);
          }
          if (const auto* a = std::get_if<motor::pedido::Arquivo>(&p)) {
            return motor::Erro{motor::erro::NaoExiste{a->caminho}};
          }
          return analise_de(std::get<motor::pedido::Boleto>(p).linha);
        },
        .consultar_idade = [this](motor::Analise a, std::string_view d) -> motor::Resultado {
          ++jobs;
          // An int, not a std::exception, so the command must cope with a failure that has no
          // message to quote.
          if (d == "lança") throw 1;
          if (d == "erro") return motor::Erro{motor::erro::Rede{"sem rede"}};
          a.resumo = "idade de " + std::string(d);
          return a;
        },
        .relatorio_html = [](const motor::Analise& a, std::int64_t) -> std::string {
          // The summary is the trigger here because a test can set it through the `analise`
          // argument of the call.
          if (a.resumo == "lança") throw std::bad_alloc();
          return "<p>" + a.resumo + "</p>";
        },
        .abrir_uri = [this](const std::string& uri) -> std::optional<std::string> {
          // Guards the list against launches from several threads. The tests read `uris` without
          // the lock, after the replies of the calls that could add to it.
          const std::lock_guard trava(trava_uris);
          uris.push_back(uri);
          return falha_ao_abrir;
        },
        .url_do_produto = "https://marlowen.com.br",
    };
  }

  // Starts a call and returns its number without waiting, so several can overlap. Numbers count up
  // from 1, which keeps -1 free for calls that must stay unanswered.
  int chamar(std::string nome, json args = json::object()) {
    const int id = ++proximo;
    casca::Chamada chamada(std::move(nome), std::move(args), "main", respostas.canal(id));
    EXPECT_TRUE(comandos.despachar(chamada, estado));
    return id;
  }
  // Starts a call and waits for its reply, so calls made this way run one after another.
  Resposta executar(std::string nome, json args = json::object()) {
    return respostas.esperar(chamar(std::move(nome), std::move(args)));
  }
  Resposta conferir_texto(std::string texto) {
    return executar("conferir", {{"pedido", {{"tipo", "texto"}, {"texto", std::move(texto)}}}});
  }
  // A valid `analise` argument, made by the program's own writer so that it has the keys and
  // number types the reader asks for.
  static json analise_json() { return json::parse(analise_para_json(analise_de("x"))); }
};

// A refusal of the shell: one JSON string naming the argument and the command.
void e_recusa(const Resposta& r, std::string_view argumento, std::string_view comando) {
  EXPECT_FALSE(r.ok);
  const json valor = r.lido();
  // An ASSERT leaves this helper at once, before `get` could throw on a value that is no string.
  ASSERT_TRUE(valor.is_string()) << r.valor;
  EXPECT_NE(valor.get<std::string>().find(argumento), std::string::npos) << r.valor;
  EXPECT_NE(valor.get<std::string>().find(comando), std::string::npos) << r.valor;
}

// Names are compared exactly: other capitals, a trailing space, one letter too many or a trailing
// NUL make another name. `despachar` then returns false and sends no reply, leaving the answer to
// its caller.
TEST_F(Comandos_, NomesQueNaoSaoComandos) {
  for (const std::string& nome :
       std::vector<std::string>{"Conferir", "sobre ", "SOBRE", "", "plugin:window|close",
                                "idade_do_dominios", std::string("sobre\0", 6)}) {
    SCOPED_TRACE(nome);
    casca::Chamada chamada(nome, json::object(), "main", respostas.canal(-1));
    EXPECT_FALSE(comandos.despachar(chamada, estado));
  }
  EXPECT_FALSE(respostas.respondida(-1));
}

TEST_F(Comandos_, SobreIgnoraArgumentos) {
  // The last case is a JSON null, so a command without parameters must not even require an object.
  for (const json& args : {json::object(), json{{"x", 1}}, json()}) {
    const auto r = executar("sobre", args);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.valor, R"({"url":"https://marlowen.com.br","versao":"0.1.1"})");
  }
}

TEST_F(Comandos_, HistoricoELimpeza) {
  // The folder does not exist yet: a missing history lists as an empty one, not as an error.
  EXPECT_EQ(executar("historico").valor, "[]");
  std::filesystem::create_directories(estado.pasta);
  // An array followed by other text is not a valid history. The listing answers with an empty one
  // instead of failing.
  escrever(arquivo_do_historico(estado.pasta), "[] e mais");
  EXPECT_EQ(executar("historico").valor, "[]");
  // The second round finds the file already gone, and clearing must succeed then too.
  for (int vez = 0; vez < 2; ++vez) {
    const auto r = executar("limpar_historico");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.valor, "null");
  }
  // A folder that is not empty now stands where the history file belongs, so removing it fails.
  // The reply is then a plain string, not an error record.
  std::filesystem::create_directories(arquivo_do_historico(estado.pasta) / "x");
  const auto r = executar("limpar_historico");
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.lido().is_string());
}

// Another copy of the program holding the history's lock: the clearing waits for it off the
// calling thread and, past the wait, replies in the page's language that another window has the
// history; a listing and the other short commands answer meanwhile; a check still replies and
// leaves the file as it was.
TEST_F(Comandos_, TravaPresaNaoSeguraQuemChama) {
  // The refusal is compared word for word below, so the language is fixed first. It belongs to the
  // whole process and not to the fixture, which is why the test ends by putting pt-BR back.
  ASSERT_TRUE(executar("definir_idioma", {{"codigo", "en"}}).ok);
  std::filesystem::create_directories(estado.pasta);
  const std::string antes = historico_para_json({Item{5, analise_de("antigo")}});
  escrever(arquivo_do_historico(estado.pasta), antes);
  // From here until `soltar` the lock belongs to someone else, so the clearing and the recording
  // of the check both have to wait.
  teste::TravaPresa presa(estado.pasta);
  struct Caso {
    std::string comando;
    json args;
    bool na_hora;  // answered before despachar returns
  } casos[] = {
      {"limpar_historico", json::object(), false},
      {"conferir", {{"pedido", {{"tipo", "texto"}, {"texto", "novo"}}}}, false},
      {"historico", json::object(), true},
      {"sobre", json::object(), true},
  };
  std::vector<int> ids;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.comando);
    ids.push_back(chamar(c.comando, c.args));
    // Asked straight after `despachar` returns. The first two calls cannot have finished, as the
    // lock they wait for is still held; the last two must have replied already.
    EXPECT_EQ(respostas.respondida(ids.back()), c.na_hora);
  }
  const auto limpeza = respostas.esperar(ids[0]);
  EXPECT_FALSE(limpeza.ok);
  EXPECT_EQ(limpeza.lido(),
            "another window of the program is using the history. Close that window and try again");
  // The result reaches the page although it could not be recorded; the unchanged file is checked
  // two lines below.
  EXPECT_EQ(respostas.esperar(ids[1]).lido()["entrada"], "novo");
  EXPECT_EQ(respostas.esperar(ids[2]).valor, antes);
  EXPECT_EQ(ler(arquivo_do_historico(estado.pasta)), antes);

  // The same clearing works once the lock is free, so the lock was what stopped it.
  presa.soltar();
  EXPECT_EQ(executar("limpar_historico").valor, "null");
  EXPECT_FALSE(std::filesystem::exists(arquivo_do_historico(estado.pasta)));
  EXPECT_TRUE(executar("definir_idioma", {{"codigo", "pt-BR"}}).ok);
}

// A tag is matched without regard to case or to "_" in place of "-": "fr_FR" gives "fr" and
// "PT_ao" gives "pt-PT". An unknown one, "xx", falls back to "en". The reply names the language
// chosen, not the code sent.
TEST_F(Comandos_, DefinirIdioma) {
  struct Caso {
    json codigo;
    std::string esperado;
  } casos[] = {{"pt", "pt-BR"}, {"fr_FR", "fr"}, {"PT_ao", "pt-PT"}, {"xx", "en"}, {"", "pt-BR"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.esperado);
    const auto r = executar("definir_idioma", {{"codigo", caso.codigo}});
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.lido(), caso.esperado);
    EXPECT_EQ(motor::idioma_atual(), caso.esperado);
  }
  e_recusa(executar("definir_idioma"), "codigo", "definir_idioma");
  e_recusa(executar("definir_idioma", {{"codigo", 5}}), "codigo", "definir_idioma");
  // The last case above left pt-BR in force, so finding it here shows that the two refused calls
  // changed nothing.
  EXPECT_EQ(motor::idioma_atual(), "pt-BR");
}

TEST_F(Comandos_, ConferirEmBrancoResponde_vazio_SemMotor) {
  // Blank goes beyond ASCII: the no-break space, the ideographic space and the line separator
  // count as well.
  for (const std::string& texto :
       std::vector<std::string>{"", "   ", "\t\r\n ", "\u00a0", "\u3000\u2003", "\u2028"}) {
    SCOPED_TRACE(texto);
    const auto r = conferir_texto(texto);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.valor, R"({"erro":"vazio"})");
  }
  // The blank texts were answered before the engine was asked, and the missing folder shows that
  // no history was written.
  EXPECT_EQ(jobs.load(), 0);
  EXPECT_FALSE(std::filesystem::exists(estado.pasta));
}

// A pasted text is held to the file's bound in bytes: one byte more is refused with the message
// that says so, before the blank test and without a job; the history is untouched.
TEST_F(Comandos_, ConferirTextoAcimaDoLimiteRecusadoSemMotor) {
  constexpr std::size_t limite = motor::tamanho_maximo_de_texto;
  // 50 × 1024 × 1024 bytes. Should the bound change, this stops the build as a reminder that the
  // "50 MB" in the expected message has to change with it.
  static_assert(limite == 52'428'800);
  const std::string recusa =
      R"j({"caminho":"","erro":"formato","mensagem":"texto grande demais (máximo de 50 MB)"})j";
  std::string emojis;  // fewer characters than the bound, more bytes
  while (emojis.size() <= limite) emojis += "\U0001F600";
  struct Caso {
    std::string nome;
    std::string texto;
    bool ao_motor;
    std::string resposta;  // when refused
  } casos[] = {
      {"exatamente o limite", std::string(limite, 'x'), true, ""},
      {"um byte a mais", std::string(limite + 1, 'x'), false, recusa},
      {"emojis: caracteres de menos, bytes demais", std::move(emojis), false, recusa},
      {"brancos acima do limite", std::string(limite + 1, ' '), false, recusa},
      {"brancos no limite", std::string(limite, ' '), false, R"({"erro":"vazio"})"},
  };
  for (auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // The cases share one fixture, so the jobs are counted as a difference. The two blank cases
    // fix the order of the tests: at the bound the answer is `vazio`, one byte above it the size
    // refusal.
    const int antes = jobs.load();
    const auto r = conferir_texto(std::move(caso.texto));
    EXPECT_EQ(r.ok, caso.ao_motor);
    EXPECT_EQ(jobs.load() - antes, caso.ao_motor ? 1 : 0);
    if (!caso.ao_motor) {
      EXPECT_EQ(r.valor, caso.resposta);
    }
  }
  EXPECT_EQ(ler_historico(estado.pasta).size(), 1u);  // only the accepted text
}

// A call whose reader left a string out (longer than any command takes) is refused at once with
// the pasted text's refusal, whatever the command and whatever is left of its arguments: no job,
// no language changed, nothing recorded. A name no command has is still left to the shell.
TEST_F(Comandos_, ChamadaComTextoCortadoRecusadaSemRodar) {
  const std::string recusa =
      R"j({"caminho":"","erro":"formato","mensagem":"texto grande demais (máximo de 50 MB)"})j";
  // A known language to start from, so that the check near the end can show that the cut
  // `definir_idioma` call with "en" did not run.
  ASSERT_TRUE(executar("definir_idioma", {{"codigo", "pt-BR"}}).ok);
  struct Caso {
    std::string comando;
    json args;
  } casos[] = {
      {"conferir", {{"pedido", {{"tipo", "texto"}, {"texto", ""}}}}},
      {"conferir", {{"pedido", {{"tipo", "texto"}, {"texto", "Faz um pix?"}}}, {"x", ""}}},
      {"definir_idioma", {{"codigo", "en"}}},
      {"sobre", json::object()},
      {"historico", json::object()},
      {"limpar_historico", json::object()},
      {"abrir_link", {{"url", "https://marlowen.com.br/ajuda"}}},
  };
  for (auto& c : casos) {
    SCOPED_TRACE(c.comando);
    const int id = ++proximo;
    // The final 1 is the number of texts the reader left out. That count alone causes the refusal:
    // most of these calls have arguments that would otherwise be accepted.
    casca::Chamada chamada(c.comando, std::move(c.args), "main", respostas.canal(id), {}, 1);
    EXPECT_TRUE(comandos.despachar(chamada, estado));
    EXPECT_TRUE(respostas.respondida(id));  // before despachar returned
    const auto r = respostas.esperar(id);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.valor, recusa);
  }
  casca::Chamada desconhecida("desconhecido", json::object(), "main", respostas.canal(-1), {}, 1);
  // The name is looked at before the cut text, so an unknown command still returns false and gets
  // no reply here.
  EXPECT_FALSE(comandos.despachar(desconhecida, estado));
  EXPECT_FALSE(respostas.respondida(-1));
  EXPECT_EQ(jobs.load(), 0);
  EXPECT_TRUE(uris.empty());
  EXPECT_EQ(motor::idioma_atual(), "pt-BR");
  EXPECT_FALSE(std::filesystem::exists(estado.pasta));
}

// U+200B has no width but is not white space in Unicode, so the text does not count as blank and
// the engine decides.
TEST_F(Comandos_, ConferirEspacoDeLarguraZeroVaiAoMotor) {
  const auto r = conferir_texto("\u200b");
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(jobs.load(), 1);
}

// The blank test belongs to pasted text. File and slip requests go to the engine as they are, and
// its own answer is passed on.
TEST_F(Comandos_, ConferirArquivoVazioEBoletoVazioVaoAoMotor) {
  const auto r = executar("conferir", {{"pedido", {{"tipo", "arquivo"}, {"caminho", ""}}}});
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.valor, R"({"caminho":"","erro":"nao_existe"})");
  const auto b = executar("conferir", {{"pedido", {{"tipo", "boleto"}, {"linha", ""}}}});
  EXPECT_TRUE(b.ok);
  EXPECT_EQ(jobs.load(), 2);
  ASSERT_EQ(ler_historico(estado.pasta).size(), 1u);  // the error was not recorded
}

TEST_F(Comandos_, ConferirGravaAntesDeResponder) {
  const auto r = conferir_texto("Oi mãe");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.valor, analise_para_json(analise_de("Oi mãe")));
  // Read straight after the reply, with no further wait: this works because the entry is on file
  // before the page hears of the result.
  const auto historico = ler_historico(estado.pasta);
  ASSERT_EQ(historico.size(), 1u);
  EXPECT_EQ(historico[0].analise.entrada, "Oi mãe");
  EXPECT_EQ(executar("historico").lido()[0]["analise"]["entrada"], "Oi mãe");
}

// The screen gets the result whole; the history keeps it cut, and lists an old oversized entry
// cut as well.
TEST_F(Comandos_, ConferirRespondeInteiroEGuardaCortado) {
  const std::string longo(100'000, 'x');
  const auto r = conferir_texto(longo);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.valor, analise_para_json(analise_de(longo)));
  const auto historico = ler_historico(estado.pasta);
  ASSERT_EQ(historico.size(), 1u);
  // The expected entry is made with the program's own cutting function, so this test does not
  // depend on the exact length kept.
  motor::Analise cortada = analise_de(longo);
  cortar_para_o_historico(cortada);
  EXPECT_EQ(historico[0].analise, cortada);
  EXPECT_TRUE(cortada.entrada.ends_with("\u2026"));

  // Written straight to the file, past the recording that would have cut the entries, as a history
  // with uncut texts would look.
  escrever(arquivo_do_historico(estado.pasta),
           historico_para_json(std::vector<Item>(3, Item{1, analise_de(longo)})));
  const auto listado = executar("historico");
  ASSERT_TRUE(listado.ok);
  EXPECT_EQ(listado.valor, historico_para_json(std::vector<Item>(3, Item{1, cortada})));
}

TEST_F(Comandos_, ConferirComPastaInutilizavelAindaResponde) {
  // A regular file stands where a parent folder would have to be, so the history folder cannot be
  // created whatever rights the test runs with.
  escrever(tmp.caminho() / "arquivo", "x");
  estado.pasta = tmp.caminho() / "arquivo" / "pasta";
  const auto r = conferir_texto("texto");
  // Recording is secondary: its failure does not turn a finished check into an error.
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.lido()["entrada"], "texto");
}

TEST_F(Comandos_, ConferirQueFalhaNoMotor) {
  const auto r = conferir_texto("lança");
  EXPECT_FALSE(r.ok);
  const json erro = r.lido();
  // An exception from the engine is turned into an error record of kind `leitura` with no path, so
  // the page gets the same shape as for other failures.
  EXPECT_EQ(erro["erro"], "leitura");
  EXPECT_EQ(erro["caminho"], "");
  const std::string mensagem = erro["mensagem"];
  EXPECT_TRUE(mensagem.starts_with("task ")) << mensagem;
  // The middle of the message is left out of the comparison; its start and the quoted text of the
  // exception are enough.
  EXPECT_TRUE(mensagem.ends_with(" failed with message \"pane\"")) << mensagem;
  EXPECT_FALSE(std::filesystem::exists(estado.pasta));
}

TEST_F(Comandos_, ConferirRecusado) {
  // Bad at different depths: arguments that are no object, a missing `pedido`, a `pedido` that is
  // a string, and a `tipo` that is unknown or written with a capital. Each refusal must name the
  // argument and the command.
  const json pedidos[] = {json(),
                          json{{"x", 1}},
                          json{{"pedido", {{"tipo", "Texto"}}}},
                          json{{"pedido", {{"tipo", "email"}, {"texto", "a"}}}},
                          json{{"pedido", "texto"}},
                          json::array()};
  for (const auto& args : pedidos) {
    SCOPED_TRACE(args.dump());
    e_recusa(executar("conferir", args), "pedido", "conferir");
  }
  EXPECT_EQ(jobs.load(), 0);
  EXPECT_FALSE(std::filesystem::exists(estado.pasta));
}

TEST_F(Comandos_, IdadeDoDominio) {
  const auto r = executar("idade_do_dominio", {{"analise", analise_json()}, {"dominio", " a.b "}});
  ASSERT_TRUE(r.ok) << r.valor;
  EXPECT_EQ(r.lido()["resumo"], "idade de  a.b ");  // passed on as it came

  const auto erro =
      executar("idade_do_dominio", {{"analise", analise_json()}, {"dominio", "erro"}});
  EXPECT_EQ(erro.valor, R"({"erro":"rede","mensagem":"sem rede"})");

  const auto pane =
      executar("idade_do_dominio", {{"analise", analise_json()}, {"dominio", "lança"}});
  // The same kind of crash in the domain-age lookup is reported as `rede`, where a check reports
  // `leitura`. What was thrown has no text, so the message ends at " failed".
  EXPECT_EQ(pane.lido()["erro"], "rede");
  EXPECT_TRUE(pane.lido()["mensagem"].get<std::string>().ends_with(" failed"));

  e_recusa(executar("idade_do_dominio", {{"dominio", "a.b"}}), "analise", "idade_do_dominio");
  json torta = analise_json();
  // 40.0 is a floating-point value in JSON and `pontos` takes integers, so the whole analysis is
  // refused although the number is a whole one.
  torta["pontos"] = 40.0;
  const auto recusa = executar("idade_do_dominio", {{"analise", torta}, {"dominio", "a.b"}});
  e_recusa(recusa, "analise", "idade_do_dominio");
  EXPECT_NE(recusa.valor.find("pontos"), std::string::npos);  // the reader's own words
  e_recusa(executar("idade_do_dominio", {{"analise", analise_json()}}), "dominio",
           "idade_do_dominio");
  e_recusa(executar("idade_do_dominio", {{"analise", analise_json()}, {"dominio", 1}}), "dominio",
           "idade_do_dominio");
  // The jobs are those for " a.b ", "erro" and "lança"; the four refused calls never reached the
  // lookup.
  EXPECT_EQ(jobs.load(), 3);
  EXPECT_FALSE(std::filesystem::exists(estado.pasta));  // never recorded
}

TEST_F(Comandos_, SalvarRelatorio) {
  const std::string destino = (tmp.caminho() / "Conferencia.html").string();
  const auto r = executar("salvar_relatorio", {{"analise", analise_json()}, {"destino", destino}});
  ASSERT_TRUE(r.ok) << r.valor;
  EXPECT_EQ(r.lido(), destino);
  EXPECT_EQ(ler(destino), "<p>resumo</p>");
  // The same destination again: the first report stays and the second goes beside it, with the
  // path really written in the reply.
  const auto segundo =
      executar("salvar_relatorio", {{"analise", analise_json()}, {"destino", destino}});
  EXPECT_EQ(segundo.lido(), (tmp.caminho() / "Conferencia (2).html").string());

  // A missing folder is not created. The error names the path that was tried, so the page can show
  // it.
  const std::string sem_pasta = (tmp.caminho() / "nao" / "r.html").string();
  const auto falha =
      executar("salvar_relatorio", {{"analise", analise_json()}, {"destino", sem_pasta}});
  EXPECT_FALSE(falha.ok);
  EXPECT_EQ(falha.lido()["erro"], "gravacao");
  EXPECT_EQ(falha.lido()["caminho"], sem_pasta);

  e_recusa(executar("salvar_relatorio", {{"analise", analise_json()}}), "destino",
           "salvar_relatorio");
  e_recusa(executar("salvar_relatorio", {{"analise", 1}, {"destino", destino}}), "analise",
           "salvar_relatorio");
  // The last refused call had a usable `destino`. Had it written anything, the next free name
  // would have been this one.
  EXPECT_FALSE(std::filesystem::exists(tmp.caminho() / "Conferencia (3).html"));
}

// A failure outside the engine still gets its one reply, here a plain string. The page is built
// before the file is created, so no empty report is left behind.
TEST_F(Comandos_, FalhaInesperadaAindaResponde) {
  json analise = analise_json();
  analise["resumo"] = "lança";
  const std::string destino = (tmp.caminho() / "r.html").string();
  const auto r = executar("salvar_relatorio", {{"analise", analise}, {"destino", destino}});
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.lido().is_string());
  EXPECT_FALSE(std::filesystem::exists(destino));
}

TEST_F(Comandos_, AbrirRelatorio) {
  const auto em = [&](std::string_view nome) { return (tmp.caminho() / nome).string(); };
  escrever(em("r.HTML"), "x");
  escrever(em("r.htm"), "x");
  std::filesystem::create_directories(em("pasta.html"));
  const auto r = executar("abrir_relatorio", {{"caminho", em("r.HTML")}});
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.valor, "null");
  ASSERT_EQ(uris.size(), 1u);
  EXPECT_EQ(uris[0], "file://" + em("r.HTML"));

  for (const std::string& caminho : {em("r.htm"), em("pasta.html"), em("nao.html"), em(".html")}) {
    SCOPED_TRACE(caminho);
    const auto recusa = executar("abrir_relatorio", {{"caminho", caminho}});
    EXPECT_FALSE(recusa.ok);
    EXPECT_EQ(recusa.lido(), motor::traduzir_atual("msg-nao-e-relatorio", {{"caminho", caminho}}));
  }
  // Still the one from the accepted file: a refused path never reaches the launcher.
  EXPECT_EQ(uris.size(), 1u);

  // The file is fine this time and the launcher fails; its text is the reply, word for word.
  falha_ao_abrir = "sem programa";
  EXPECT_EQ(executar("abrir_relatorio", {{"caminho", em("r.HTML")}}).lido(), "sem programa");
  e_recusa(executar("abrir_relatorio"), "caminho", "abrir_relatorio");
}

TEST_F(Comandos_, AbrirLink) {
  for (const std::string url : {"https://marlowen.com.br", "https://marlowen.com.br/ajuda?x=1#y"}) {
    SCOPED_TRACE(url);
    const auto r = executar("abrir_link", {{"url", url}});
    EXPECT_TRUE(r.ok);
    // The link is opened as it was sent, with its query and fragment.
    EXPECT_EQ(uris.back(), url);
  }
  for (const std::string& url :
       std::vector<std::string>{"http://marlowen.com.br", "https://marlowen.com.brx",
                                "https://marlowen.com.br.golpe.com", "nada"}) {
    SCOPED_TRACE(url);
    const auto r = executar("abrir_link", {{"url", url}});
    EXPECT_FALSE(r.ok);
    // The same message for each refused address, without repeating the address.
    EXPECT_EQ(r.lido(), motor::traduzir_atual("msg-endereco-nao-permitido"));
  }
  EXPECT_EQ(uris.size(), 2u);
  e_recusa(executar("abrir_link", {{"url", json::array()}}), "url", "abrir_link");
}

TEST_F(Comandos_, DuasConferenciasSeguidasCadaUmaComASua) {
  const int a = chamar("conferir", {{"pedido", {{"tipo", "texto"}, {"texto", "a"}}}});
  const int b = chamar("conferir", {{"pedido", {{"tipo", "texto"}, {"texto", "b"}}}});
  // The second call is awaited first: replies may come in either order, and what counts is that
  // each finds its own call.
  EXPECT_EQ(respostas.esperar(b).lido()["entrada"], "b");
  EXPECT_EQ(respostas.esperar(a).lido()["entrada"], "a");
}

// Many overlapping checks with listings and clearings between them: each reply goes to its own
// call, every listing parses, and no update is lost or undoes a clearing.
TEST_F(Comandos_, DuzentasConferenciasSobrepostas) {
  std::vector<std::pair<int, std::string>> conferencias;
  std::vector<int> listagens, limpezas;
  for (int i = 0; i < 200; ++i) {
    const std::string texto = "mensagem " + std::to_string(i);
    conferencias.emplace_back(
        chamar("conferir", {{"pedido", {{"tipo", "texto"}, {"texto", texto}}}}), texto);
    // 20 listings (5, 15, ... 195) and 4 clearings (25, 75, 125, 175) are started while checks are
    // still running.
    if (i % 10 == 5) listagens.push_back(chamar("historico"));
    if (i % 50 == 25) limpezas.push_back(chamar("limpar_historico"));
  }
  for (const auto& [id, texto] : conferencias) {
    EXPECT_EQ(respostas.esperar(id).lido()["entrada"], texto);
  }
  for (const int id : listagens) {
    const auto r = respostas.esperar(id);
    const auto lido = historico_de_json(r.valor);
    // A file read halfway through a write would not parse, so this shows that a listing sees a
    // complete history.
    ASSERT_TRUE(std::holds_alternative<std::vector<Item>>(lido)) << r.valor;
    EXPECT_LE(std::get<std::vector<Item>>(lido).size(), limite_do_historico);
  }
  for (const int id : limpezas) EXPECT_EQ(respostas.esperar(id).valor, "null");

  // After a clearing, a burst of overlapping checks is recorded whole, newest 50 kept.
  EXPECT_EQ(executar("limpar_historico").valor, "null");
  std::vector<int> rajada;
  rajada.reserve(60);
  for (int i = 0; i < 60; ++i) {
    rajada.push_back(
        chamar("conferir", {{"pedido", {{"tipo", "texto"}, {"texto", std::to_string(i)}}}}));
  }
  // Each check records before it replies, so once the replies are in, the file can be read without
  // a further wait.
  for (const int id : rajada) EXPECT_TRUE(respostas.esperar(id).ok);
  const auto historico = ler_historico(estado.pasta);
  ASSERT_EQ(historico.size(), limite_do_historico);
  // 60 checks against a bound of 50 drop ten entries. Which ones depends on the order in which the
  // checks finish, so the test asks for 50 different inputs and not for particular ones.
  std::set<std::string> distintos;
  for (const auto& item : historico) distintos.insert(item.analise.entrada);
  EXPECT_EQ(distintos.size(), limite_do_historico);
}

}  // namespace
}  // namespace app
