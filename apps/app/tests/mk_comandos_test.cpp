// The mk-comandos driver as a separate process: the real engine and runtime behind the line
// protocol, and the desktop's default handler receiving what abrir_link and abrir_relatorio
// open (a desktop file of our own, found through XDG_DATA_DIRS, records its argument).
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "ajustes.hpp"
#include "json.hpp"
#include "motor/idioma.hpp"
#include "pasta_temporaria.hpp"
#include "trava_presa.hpp"

namespace app {
namespace {

using nlohmann::json;
using teste::escrever;
using teste::ler;

class Driver : public testing::Test {
 protected:
  teste::PastaTemporaria tmp;
  std::filesystem::path config = tmp.caminho() / "config";
  std::filesystem::path pasta = config / "Marlowen System" / "Marlowen Korvane";
  std::string ambiente_extra;
  std::string programa = MK_COMANDOS;

  // Runs the driver over `entrada` and returns its output.
  std::string rodar_texto(std::string_view entrada) {
    escrever(tmp.caminho() / "entrada", entrada);
    const std::string t = tmp.caminho().string();
    const std::string comando =
        "cd '" + t + "' && env -u APPDATA -u LANGUAGE -u LC_ALL -u LC_MESSAGES " +
        "XDG_CONFIG_HOME='" + config.string() + "' HOME='" + t + "' XDG_DATA_HOME='" + t +
        "/dados-usuario' XDG_CACHE_HOME='" + t + "/cache' MARLOWEN_KORVANE_IDIOMA=pt-BR " +
        ambiente_extra + " '" + programa + "' < entrada > saida 2> erros";
    EXPECT_EQ(std::system(comando.c_str()), 0) << ler(tmp.caminho() / "erros");
    return ler(tmp.caminho() / "saida");
  }

  // Runs the driver over `entrada` and returns its replies by call id.
  std::map<int, json> rodar(std::string_view entrada) {
    std::map<int, json> respostas;
    std::istringstream linhas(rodar_texto(entrada));
    for (std::string linha; std::getline(linhas, linha);) {
      const json resposta = json::parse(linha);
      const int id = resposta["id"].is_number() ? resposta["id"].get<int>() : -1;
      EXPECT_FALSE(respostas.contains(id)) << linha;
      respostas[id] = resposta;
    }
    return respostas;
  }
};

TEST_F(Driver, ConfereComOMotorDeVerdadeEGrava) {
  auto r = rodar(
      R"({"id":1,"cmd":"conferir","args":{"pedido":{"tipo":"texto","texto":"Oi mãe, troquei de número. Faz um pix?"}}})"
      "\n");
  ASSERT_TRUE(r[1].contains("ok")) << r[1].dump();
  const json& analise = r[1]["ok"];
  EXPECT_EQ(analise["risco"], "alto");
  bool achou = false;
  for (const auto& sinal : analise["sinais"]) achou |= sinal["codigo"] == "golpe_numero_novo";
  EXPECT_TRUE(achou) << analise.dump();
  const json historico = json::parse(ler(pasta / "historico.json"));
  ASSERT_EQ(historico.size(), 1u);
  EXPECT_EQ(historico[0]["analise"], analise);
}

// A history with entries this version cannot take, or one that is only nearly a list: the
// screen lists the entries that can be read and a check is recorded before them; the entries of
// another version are written again as they stood, and a file with something that cannot be
// carried is first kept beside it as it was.
TEST_F(Driver, HistoricoComEntradasEstranhasContinuaGravando) {
  const auto entrada = [](int quando, std::string_view analise) {
    return R"({"quando":)" + std::to_string(quando) + R"(,"analise":)" + std::string(analise) + "}";
  };
  const std::string boa =
      R"({"tipo":"link","risco":"alto","pontos":55,"resumo":"r","sinais":[],"dados":[],)"
      R"("conselhos":[],"dominios":[],"entrada":"http://x.com"})";
  const auto trocar = [&](std::string_view de, std::string_view para) {
    std::string a = boa;
    return a.replace(a.find(de), de.size(), para);
  };
  // Appended piece by piece: g++ 12 warns of a false overlap on "[" + a temporary string.
  const auto lista = [](std::initializer_list<std::string> itens) {
    std::string s = "[";
    for (const auto& i : itens) s.append(s.size() > 1 ? "," : "").append(i);
    return s.append("]");
  };
  const std::string duas = lista({entrada(2, boa), entrada(1, boa)});
  struct Caso {
    std::string nome, meio, conteudo = {};  // meio: an entry of another version, carried
  } casos[] = {
      {"pontos 1.0", entrada(5, trocar(R"("pontos":55)", R"("pontos":1.0)"))},
      {"tipo desconhecido", entrada(5, trocar(R"("tipo":"link")", R"("tipo":"qr")"))},
      {"risco desconhecido", entrada(5, trocar(R"("risco":"alto")", R"("risco":"altissimo")"))},
      {"quando alem de 64 bits", R"({"quando":99999999999999999999,"analise":)" + boa + "}"},
      {"chave repetida", entrada(5, trocar(R"("pontos":55)", R"("pontos":55,"pontos":1)"))},
      {"marca e nulos", "", "\xEF\xBB\xBF" + duas + std::string(1000, '\0')},
      {"cortado numa entrada", "",
       duas.substr(0, duas.size() - 1) + "," + entrada(0, boa).substr(0, 60)},
  };
  for (auto& caso : casos) {
    if (!caso.meio.empty()) caso.conteudo = lista({entrada(2, boa), caso.meio, entrada(1, boa)});
  }
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    std::filesystem::remove_all(pasta);
    std::filesystem::create_directories(pasta);
    escrever(pasta / "historico.json", caso.conteudo);
    auto r = rodar(
        "{\"id\":1,\"cmd\":\"historico\"}\n"
        R"({"id":2,"cmd":"conferir","args":{"pedido":{"tipo":"texto","texto":"Oi mãe, troquei de número"}}})"
        "\n");
    ASSERT_TRUE(r[1].contains("ok")) << r[1].dump();
    ASSERT_EQ(r[1]["ok"].size(), 2u) << r[1].dump();
    EXPECT_EQ(r[1]["ok"][0]["quando"], 2);
    EXPECT_EQ(r[1]["ok"][1]["quando"], 1);
    ASSERT_TRUE(r[2].contains("ok")) << r[2].dump();
    const json listado = r[1]["ok"];
    r = rodar("{\"id\":3,\"cmd\":\"historico\"}\n");
    ASSERT_EQ(r[3]["ok"].size(), 3u) << r[3].dump();
    EXPECT_EQ(r[3]["ok"][0]["analise"]["entrada"], "Oi mãe, troquei de número");
    EXPECT_EQ(r[3]["ok"][1], listado[0]);
    EXPECT_EQ(r[3]["ok"][2], listado[1]);
    if (caso.meio.empty()) {
      EXPECT_EQ(ler(pasta / "historico-copia.json"), caso.conteudo);
    } else {
      EXPECT_FALSE(std::filesystem::exists(pasta / "historico-copia.json"));
      const std::string gravado = ler(pasta / "historico.json");
      EXPECT_TRUE(gravado.ends_with("," + caso.conteudo.substr(1))) << gravado;
    }
  }
}

// A pasted text cut inside an emoji carries a lone surrogate escape: the call is read, the text
// checked with U+FFFD in its place, and the reply carries the call's id.
TEST_F(Driver, SurrogateSozinhoNoTextoRecebeResposta) {
  struct Caso {
    const char* nome;
    std::string_view texto_json;  // the text as the page writes it in the call
    std::string_view entrada;     // what the check read
  } casos[] = {
      {"alto sozinho", R"("Oi \ud83d me faz um pix")", "Oi \uFFFD me faz um pix"},
      {"baixo sozinho", R"("Oi \ude00 me faz um pix")", "Oi \uFFFD me faz um pix"},
      {"alto seguido de outro alto", R"("Oi \ud83d\ud83d\ude00 pix")", "Oi \uFFFD\U0001F600 pix"},
      {"par inteiro", R"("Oi \ud83d\ude00 pix")", "Oi \U0001F600 pix"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    auto r = rodar(R"({"id":5,"cmd":"conferir","args":{"pedido":{"tipo":"texto","texto":)" +
                   std::string(c.texto_json) + "}}}\n");
    ASSERT_EQ(r.size(), 1u);
    ASSERT_TRUE(r[5].contains("ok")) << r.begin()->second.dump();
    EXPECT_EQ(r[5]["ok"]["entrada"], std::string(c.entrada));
  }
}

// Words that only look like a dangerous scheme, and e-mail keys that start with "www.", as the
// page's check gets them.
TEST_F(Driver, EsquemasEChavesComoAPaginaRecebe) {
  struct Caso {
    std::string_view texto, tipo, risco, achado;  // achado: the one finding, or empty for none
  } casos[] = {
      {"Data:seg/sex das 8h às 18h", "mensagem", "sem_sinais", ""},
      {"Segue o file:contrato_final.docx", "mensagem", "sem_sinais", ""},
      {"DATA:text/html;base64,PHNjcmlwdD4=", "link", "alto", "esquema_perigoso"},
      {"file:///etc/passwd", "link", "alto", "esquema_perigoso"},
      {"Abra este link: data:text/html,<script>alert(1)</script>", "mensagem", "alto",
       "esquema_perigoso"},
      {"Atendimento Data:seg/sex, 8h às 18h", "mensagem", "sem_sinais", ""},
      {"file:C:/Users/joao/Downloads/boleto.exe", "link", "alto", "esquema_perigoso"},
      {"www.fulano@gmail.com", "chave_pix", "sem_sinais", ""},
      {"www.itau.atendimento@gmail.com", "chave_pix", "alto", "marca_em_email_gratis"},
  };
  std::string entrada;
  for (std::size_t i = 0; i < std::size(casos); ++i) {
    const json pedido = {{"tipo", "texto"}, {"texto", casos[i].texto}};
    entrada += json({{"id", i}, {"cmd", "conferir"}, {"args", {{"pedido", pedido}}}}).dump() + "\n";
  }
  auto r = rodar(entrada);
  for (std::size_t i = 0; i < std::size(casos); ++i) {
    const auto& c = casos[i];
    SCOPED_TRACE(c.texto);
    const json& analise = r[static_cast<int>(i)]["ok"];
    EXPECT_EQ(analise["tipo"], c.tipo);
    EXPECT_EQ(analise["risco"], c.risco);
    std::vector<std::string> achados;
    for (const auto& sinal : analise["sinais"]) achados.push_back(sinal["codigo"]);
    EXPECT_EQ(achados, c.achado.empty() ? std::vector<std::string>{}
                                        : std::vector<std::string>{std::string(c.achado)});
  }
}

TEST_F(Driver, UmaLinhaPorResposta) {
  auto r = rodar(
      "{\"id\":1,\"cmd\":\"sobre\"}\n"
      "\n"
      "{\"id\":2,\"cmd\":\"Conferir\",\"args\":{}}\n"
      "{\"id\":3,\"cmd\":\"conferir\",\"args\":{\"pedido\":{\"tipo\":\"texto\",\"texto\":\" \"}}}\n"
      "{\"id\":4,\"cmd\":\"conferir\",\"args\":{}}\n"
      "{\"id\":5,\"cmd\":\"conferir\",\"args\":{\"pedido\":{\"tipo\":\"arquivo\","
      "\"caminho\":\"/nao/existe.eml\"}}}\n"
      "{\"id\":6,\"cmd\":\"historico\"}\n"
      "isto não é json\n");
  EXPECT_EQ(r[1]["ok"]["versao"], "0.1.1");
  EXPECT_EQ(r[2]["erro"], "Command Conferir not found");
  EXPECT_EQ(r[3]["erro"], json::parse(R"({"erro":"vazio"})"));
  EXPECT_TRUE(r[4]["erro"].is_string());
  EXPECT_EQ(r[5]["erro"]["erro"], "nao_existe");
  EXPECT_EQ(r[6]["ok"], json::array());
  EXPECT_TRUE(r[-1]["erro"].is_string());
  EXPECT_EQ(r.size(), 7u);
}

// A call nested deeper than the bridge lets a message be is answered with an error, like any
// other line that is not a call; one just within the limit is answered, its id echoed whole.
TEST_F(Driver, ChamadaFundaDemaisRecebeErro) {
  const auto aninhado = [](std::size_t n, std::string_view dentro) {
    return std::string(n, '[') + std::string(dentro) + std::string(n, ']');
  };
  const std::size_t limite = profundidade_maxima;
  struct Caso {
    std::string nome, linha;
    bool recusada;
  } casos[] = {
      {"id 100000", R"({"id":)" + aninhado(100'000, "1") + R"(,"cmd":"sobre"})", true},
      {"args 100000", R"({"id":1,"cmd":"sobre","args":{"a":)" + aninhado(100'000, "") + "}}", true},
      {"um alem do limite",
       R"({"id":1,"cmd":"sobre","args":{"a":)" + aninhado(limite - 1, "") + "}}", true},
      {"no limite", R"({"id":1,"cmd":"sobre","args":{"a":)" + aninhado(limite - 2, "") + "}}",
       false},
      {"id no limite", R"({"id":)" + aninhado(limite - 1, "7") + R"(,"cmd":"sobre"})", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const std::string saida = rodar_texto(c.linha + "\n" + R"({"id":2,"cmd":"sobre"})" + "\n");
    const auto fim = saida.find('\n');
    ASSERT_NE(fim, std::string::npos) << saida;
    const std::string primeira = saida.substr(0, fim);
    if (c.recusada) {
      const json resposta = json::parse(primeira);
      EXPECT_EQ(resposta["id"], nullptr);
      EXPECT_NE(resposta["erro"].get<std::string>().find("nested"), std::string::npos);
    } else if (c.nome == "id no limite") {
      EXPECT_TRUE(primeira.starts_with(R"({"id":)" + aninhado(limite - 1, "7") + R"(,"ok":{)"))
          << primeira.substr(0, 100);
    } else {
      EXPECT_EQ(json::parse(primeira)["id"], 1) << primeira.substr(0, 200);
    }
    // The driver goes on with the next call.
    EXPECT_NE(saida.find(R"({"id":2,"ok":{)", fim), std::string::npos) << saida.substr(0, 200);
  }
}

// A line far longer than any read buffer, then short ones, then a last line without a line feed:
// each read whole, the large text reaching the engine as sent.
TEST_F(Driver, LinhasLongasECurtas) {
  std::string texto = "Oi mãe, troquei de número. Faz um pix?\n";
  while (texto.size() < (std::size_t{1} << 20)) texto += "Olá, \"tudo\" bem?\tSim.\n";
  const json grande = {{"id", 1},
                       {"cmd", "conferir"},
                       {"args", {{"pedido", {{"tipo", "texto"}, {"texto", texto}}}}}};
  auto r = rodar(grande.dump() + "\n" + R"({"id":2,"cmd":"sobre"})" + "\n\n" +
                 R"({"id":3,"cmd":"sobre"})");
  ASSERT_TRUE(r[1].contains("ok")) << r[1].dump().substr(0, 200);
  const std::string entrada = r[1]["ok"]["entrada"];
  EXPECT_TRUE(texto.starts_with(entrada.substr(0, 1000))) << entrada.substr(0, 200);
  EXPECT_EQ(r[2]["ok"]["versao"], "0.1.1");
  EXPECT_EQ(r[3]["ok"]["versao"], "0.1.1");
  EXPECT_EQ(r.size(), 3u);
}

// A pasted text one byte past 50 MiB is refused with the engine's words and no path, and nothing
// is recorded; the next call is answered as ever.
TEST_F(Driver, TextoAcimaDoLimiteRecusado) {
  const json grande = {
      {"id", 1},
      {"cmd", "conferir"},
      {"args", {{"pedido", {{"tipo", "texto"}, {"texto", std::string(52'428'801, 'a')}}}}}};
  auto r = rodar(grande.dump() + "\n" + R"({"id":2,"cmd":"sobre"})" + "\n");
  EXPECT_EQ(r[1], json::parse(R"j({"id":1,"erro":{"caminho":"","erro":"formato",
                                   "mensagem":"texto grande demais (máximo de 50 MB)"}})j"));
  EXPECT_EQ(r[2]["ok"]["versao"], "0.1.1");
  EXPECT_FALSE(std::filesystem::exists(pasta / "historico.json"));
}

// A string of any call one byte past 50 MiB is not read into the call: whatever the command, the
// call is refused with its id and the pasted text's refusal, and not run (no check recorded, the
// language kept); a string of exactly 50 MiB is read as ever, and a name no command has is still
// not found.
TEST_F(Driver, CadeiaAcimaDoLimiteRecusadaSemRodar) {
  constexpr std::size_t limite = 52'428'800;
  const json recusa = json::parse(R"j({"caminho":"","erro":"formato",
                                       "mensagem":"texto grande demais (máximo de 50 MB)"})j");
  const std::string longa(limite + 1, 'x');
  struct Caso {
    const char* nome;
    json chamada;  // its id is its place in the table, from 1
    json esperado;
  } casos[] = {
      {"idioma no limite",
       {{"cmd", "definir_idioma"}, {"args", {{"codigo", "pt-BR" + std::string(limite - 5, ' ')}}}},
       {{"ok", "pt-BR"}}},
      {"idioma acima do limite",
       {{"cmd", "definir_idioma"}, {"args", {{"codigo", longa}}}},
       {{"erro", recusa}}},
      {"argumento a mais num pedido curto",
       {{"cmd", "conferir"},
        {"args", {{"pedido", {{"tipo", "texto"}, {"texto", "Faz um pix?"}}}, {"x", longa}}}},
       {{"erro", recusa}}},
      {"linha de boleto",
       {{"cmd", "conferir"}, {"args", {{"pedido", {{"tipo", "boleto"}, {"linha", longa}}}}}},
       {{"erro", recusa}}},
      {"chave longa", {{"cmd", "historico"}, {"args", {{longa, 1}}}}, {{"erro", recusa}}},
      {"endereco", {{"cmd", "abrir_link"}, {"args", {{"url", longa}}}}, {{"erro", recusa}}},
      {"comando que nao existe",
       {{"cmd", "desconhecido"}, {"args", {{"x", longa}}}},
       {{"erro", "Command desconhecido not found"}}},
      {"depois: idioma de sempre",
       {{"cmd", "definir_idioma"}, {"args", {{"codigo", "pt-BR"}}}},
       {{"ok", "pt-BR"}}},
  };
  std::string entrada;
  for (std::size_t i = 0; i < std::size(casos); ++i) {
    casos[i].chamada["id"] = i + 1;
    entrada += casos[i].chamada.dump() + "\n";
  }
  auto r = rodar(entrada);
  for (std::size_t i = 0; i < std::size(casos); ++i) {
    SCOPED_TRACE(casos[i].nome);
    json esperado = casos[i].esperado;
    esperado["id"] = i + 1;
    EXPECT_EQ(r[static_cast<int>(i + 1)], esperado);
  }
  EXPECT_FALSE(std::filesystem::exists(pasta / "historico.json"));
}

// Input that cannot be read is a failure on standard error, not an empty list of calls; so are
// replies that cannot be written (standard output closed, full, or a pipe nobody reads), and no
// call is run after the first reply lost.
TEST_F(Driver, EntradaIlegivelOuSaidaPerdidaEFalha) {
  int cano[2];
  ASSERT_EQ(::pipe(cano), 0);
  ::close(cano[0]);
  struct Caso {
    std::string nome, redirecao, mensagem;
  } casos[] = {
      {"entrada ilegível", "< . > saida", "reading standard input"},
      {"saída fechada", "< entrada >&-", "writing standard output"},
      {"saída cheia", "< entrada > /dev/full", "writing standard output"},
      {"cano sem leitor", "< entrada >&" + std::to_string(cano[1]), "writing standard output"},
  };
  escrever(tmp.caminho() / "entrada",
           "{\"id\":1,\"cmd\":\"sobre\"}\n"
           "{\"id\":2,\"cmd\":\"conferir\",\"args\":{\"pedido\":{\"tipo\":\"texto\","
           "\"texto\":\"oi\"}}}\n");
  const std::string t = tmp.caminho().string();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    std::filesystem::remove_all(config);
    const std::string comando = "cd '" + t + "' && HOME='" + t + "' XDG_CONFIG_HOME='" +
                                config.string() + "' '" MK_COMANDOS "' " + c.redirecao +
                                " 2> erros";
    const int estado = std::system(comando.c_str());
    // The driver's own failure status; a death by SIGPIPE comes through the shell as 141.
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 1) << estado;
    const std::string erros = ler(tmp.caminho() / "erros");
    EXPECT_NE(erros.find("mk-comandos: " + c.mensagem), std::string::npos) << erros;
    EXPECT_FALSE(std::filesystem::exists(pasta / "historico.json"));
  }
  ::close(cano[1]);
}

// A NUL byte in a path, which the system would take as the end of the name.
TEST_F(Driver, CaminhoComNuloERecusado) {
  escrever(tmp.caminho() / "legivel.txt", "From: a@loja-exemplo.com.br\nSubject: oi\n\nx");
  const std::string legivel = (tmp.caminho() / "legivel.txt").string();
  const json chamada = {
      {"id", 1},
      {"cmd", "conferir"},
      {"args",
       {{"pedido", {{"tipo", "arquivo"}, {"caminho", legivel + std::string("\0.eml", 5)}}}}}};
  auto r = rodar(chamada.dump() + "\n");
  EXPECT_EQ(r[1]["erro"], json({{"erro", "nao_existe"}, {"caminho", legivel + "\uFFFD.eml"}}))
      << r[1].dump();
  EXPECT_FALSE(std::filesystem::exists(pasta / "historico.json"));
}

// Saved e-mails as the check command reads them: a named part that is the message's body is read
// as the body, ordinary mail with many "--" and "name:" lines is checked, and one header field of
// more than a mebibyte is refused with the error of a message too large to parse.
TEST_F(Driver, EmailsConferidosPeloComando) {
  const std::string de = "From: Banco <avisos@banco-exemplo.com.br>\r\nSubject: Aviso\r\n";
  std::string sql = de + "\r\n";
  for (int i = 0; i < 1'040; ++i) {
    sql += "-- comentario sobre a tabela " + std::to_string(i) + "\r\nSELECT 1;\r\n";
  }
  std::string enderecos;
  while (enderecos.size() <= (std::size_t{1} << 20)) enderecos += "a@b.co, ";
  std::string departamentos, grupos,
      partes = de + "Content-Type: multipart/mixed; boundary=F\r\n\r\n";
  for (int i = 0; i < 1'001; ++i) {
    departamentos += (i ? ", Ana (Depto: Vendas) <ana" : "Ana (Depto: Vendas) <ana") +
                     std::to_string(i) + "@empresa.com.br>";
    partes += "--F\r\n\r\nx\r\n";
  }
  while (grupos.size() <= 20'002) grupos += "a:";
  std::string aninhadas = de;
  for (int i = 0; i < 990; ++i) {
    aninhadas += "Content-Type: multipart/mixed; boundary=b" + std::to_string(i) + "\r\n\r\n--b" +
                 std::to_string(i) + "\r\n";
  }
  aninhadas += "Content-Type: text/plain\r\n\r\n";
  while (aninhadas.size() < 500'000) aninhadas += "--zzzz\r\n";
  std::string sobrenome_nome;
  for (int i = 0; i < 1'500; ++i) {
    sobrenome_nome += (i ? ",\r\n \"Silva, Ana\" <ana.silva" : "\"Silva, Ana\" <ana.silva") +
                      std::to_string(i) + "@empresa.com.br>";
  }
  struct Caso {
    const char* nome;
    std::string eml;
    const char* sinal;           // a finding the result must hold; none for an error
    const char* erro = nullptr;  // the message of that error
  } casos[] = {
      {"corpo com nome",
       de + "Content-Type: multipart/mixed; boundary=F\r\n\r\n--F\r\n"
            "Content-Type: text/plain; name=\"corpo.txt\"\r\nContent-Disposition: inline\r\n\r\n"
            "Urgente: informe o codigo que enviamos por SMS.\r\n--F--\r\n",
       "pede_codigo"},
      {"script SQL", sql, "sem_verificacao"},
      {"To com 1.001 dois pontos em comentarios", de + "To: " + departamentos + "\r\n\r\noi\r\n",
       "sem_verificacao"},
      {"From de um mebibyte", "From: " + enderecos + "x@y.com\r\n\r\ncorpo\r\n", nullptr,
       "e-mail com cabeçalho grande demais para ser conferido com segurança"},
      {"1.001 partes", partes + "--F--\r\n", nullptr,
       "e-mail com partes demais para ser conferido com segurança"},
      {"grupos dentro de grupos", de + "To: " + grupos + "\r\n\r\ncorpo\r\n", nullptr,
       "e-mail com grupos de endereços demais para ser conferido com segurança"},
      {"linhas --zzzz em 990 partes aninhadas", aninhadas, nullptr,
       "e-mail com linhas começadas por \"--\" demais dentro de partes aninhadas para ser "
       "conferido com segurança"},
      {"1.500 destinatarios escritos Sobrenome, Nome",
       de + "To: " + sobrenome_nome + "\r\n\r\noi\r\n", "sem_verificacao"},
  };
  std::string chamadas;
  for (std::size_t i = 0; i < std::size(casos); ++i) {
    const auto caminho = tmp.caminho() / ("caso" + std::to_string(i) + ".eml");
    escrever(caminho, casos[i].eml);
    chamadas += json{{"id", i},
                     {"cmd", "conferir"},
                     {"args", {{"pedido", {{"tipo", "arquivo"}, {"caminho", caminho}}}}}}
                    .dump() +
                "\n";
  }
  auto r = rodar(chamadas);
  for (std::size_t i = 0; i < std::size(casos); ++i) {
    const auto& c = casos[i];
    SCOPED_TRACE(c.nome);
    const json& resposta = r[static_cast<int>(i)];
    if (c.sinal == nullptr) {
      ASSERT_TRUE(resposta.contains("erro")) << resposta.dump().substr(0, 300);
      EXPECT_EQ(resposta["erro"]["erro"], "formato");
      EXPECT_EQ(resposta["erro"]["mensagem"], c.erro);
      continue;
    }
    ASSERT_TRUE(resposta.contains("ok")) << resposta.dump().substr(0, 300);
    const json& analise = resposta["ok"];
    EXPECT_EQ(analise["tipo"], "email");
    bool achou = false;
    for (const auto& sinal : analise["sinais"]) achou |= sinal["codigo"] == c.sinal;
    EXPECT_TRUE(achou) << analise.dump().substr(0, 600);
    for (const auto& dado : analise["dados"]) EXPECT_NE(dado["valor"], "corpo.txt");
  }
}

// Another process holding the history's lock: the calls after a clearing are answered at once,
// the clearing gives up after its wait saying another window has the history, and a check still
// replies and leaves the file as it was.
TEST_F(Driver, TravaPresaNaoSeguraAsOutrasChamadas) {
  std::filesystem::create_directories(pasta);
  const std::string antes = historico_para_json({Item{5, {}}});
  escrever(pasta / "historico.json", antes);
  teste::TravaPresa presa(pasta);
  const std::string saida =
      rodar_texto(R"({"id":1,"cmd":"limpar_historico"})"
                  "\n"
                  R"({"id":2,"cmd":"sobre"})"
                  "\n"
                  R"({"id":3,"cmd":"conferir","args":{"pedido":{"tipo":"texto","texto":"Oi mãe"}}})"
                  "\n"
                  R"({"id":4,"cmd":"historico"})"
                  "\n");
  std::vector<json> linhas;
  std::istringstream entrada(saida);
  for (std::string linha; std::getline(entrada, linha);) linhas.push_back(json::parse(linha));
  ASSERT_EQ(linhas.size(), 4u) << saida;
  EXPECT_EQ(linhas[0]["id"], 2) << saida;
  EXPECT_EQ(linhas[1]["id"], 4) << saida;
  std::map<int, json> por_id;
  for (const auto& linha : linhas) por_id[linha["id"].get<int>()] = linha;
  EXPECT_EQ(por_id[1]["erro"], motor::traduzir("pt-BR", "msg-historico-em-uso")) << saida;
  EXPECT_NE(por_id[1]["erro"], std::system_category().message(EWOULDBLOCK)) << saida;
  EXPECT_EQ(por_id[3]["ok"]["entrada"], "Oi mãe") << saida;
  EXPECT_EQ(por_id[4]["ok"], json::parse(antes)) << saida;
  EXPECT_EQ(ler(pasta / "historico.json"), antes);
}

// A copy of the program elsewhere runs the PDF reader beside it, never the one of the build it
// came from; a reader that is missing or cannot start is the program's fault, not the file's.
TEST_F(Driver, LeitorDePdfSoAoLadoDoPrograma) {
  namespace fs = std::filesystem;
  const fs::path instalado = tmp.caminho() / "instalado";
  fs::create_directories(instalado);
  fs::copy_file(MK_COMANDOS, instalado / "mk-comandos");
  programa = (instalado / "mk-comandos").string();
  const fs::path leitor = instalado / "mk-pdf-texto";
  const fs::path construido = fs::path(MK_COMANDOS).parent_path() / "mk-pdf-texto";
  ASSERT_TRUE(fs::is_regular_file(construido));
  const auto script = [&](std::string_view corpo) {
    escrever(leitor, corpo);
    fs::permissions(leitor, fs::perms::owner_all);
  };

  const fs::path arquivo = tmp.caminho() / "boleto.pdf";
  escrever(arquivo, "%PDF-1.4 lixo");
  const json ausente = {{"erro", "leitura"},
                        {"caminho", arquivo.string()},
                        {"mensagem", motor::traduzir("pt-BR", "boleto-pdf-sem-leitor")}};
  const json danificado = {{"erro", "formato"},
                           {"caminho", arquivo.string()},
                           {"mensagem", motor::traduzir("pt-BR", "boleto-pdf-nao-abriu")}};
  struct Caso {
    std::string nome;
    std::function<void()> preparar;
    json esperado;
  } casos[] = {
      {"nenhum ao lado", [] {}, ausente},
      {"pasta ao lado", [&] { fs::create_directories(leitor); }, ausente},
      {"sem permissao de execucao",
       [&] {
         escrever(leitor, "#!/bin/sh\nexit 0\n");
         fs::permissions(leitor, fs::perms::owner_read | fs::perms::owner_write);
       },
       ausente},
      {"nao carrega", [&] { script("#!/bin/sh\nexit 127\n"); }, ausente},
      {"o construido ao lado", [&] { fs::create_symlink(construido, leitor); }, danificado},
      {"um que recusa o pdf", [&] { script("#!/bin/sh\nexit 1\n"); }, danificado},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    fs::remove_all(leitor);
    c.preparar();
    const json chamada = {
        {"id", 1},
        {"cmd", "conferir"},
        {"args", {{"pedido", {{"tipo", "arquivo"}, {"caminho", arquivo.string()}}}}}};
    auto r = rodar(chamada.dump() + "\n");
    EXPECT_EQ(r[1]["erro"], c.esperado) << r[1].dump();
  }
  EXPECT_FALSE(fs::exists(pasta / "historico.json"));
}

// A one-shot HTTP server on the loopback interface that answers one RDAP request.
class ServidorRdap {
 public:
  ServidorRdap() {
    escuta_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t tamanho = sizeof endereco;
    if (::bind(escuta_, reinterpret_cast<sockaddr*>(&endereco), tamanho) != 0 ||
        ::listen(escuta_, 1) != 0 ||
        ::getsockname(escuta_, reinterpret_cast<sockaddr*>(&endereco), &tamanho) != 0) {
      ADD_FAILURE() << "no loopback socket";
    }
    porta_ = ntohs(endereco.sin_port);
    fio_ = std::thread([this] { atender(); });
  }
  ~ServidorRdap() {
    if (fio_.joinable()) fio_.join();
    ::close(escuta_);
  }
  [[nodiscard]] std::string endereco() const {
    return "http://127.0.0.1:" + std::to_string(porta_);
  }
  // The request as received, once the exchange is over.
  std::string recebido() {
    if (fio_.joinable()) fio_.join();
    return pedido_;
  }

 private:
  void atender() {
    pollfd p{escuta_, POLLIN, 0};
    if (::poll(&p, 1, 60000) != 1) return;  // only a driver that never asks waits this long
    const int conexao = ::accept(escuta_, nullptr, nullptr);
    char bloco[4096];
    while (pedido_.find("\r\n\r\n") == std::string::npos) {
      const ssize_t n = ::read(conexao, bloco, sizeof bloco);
      if (n <= 0) break;
      pedido_.append(bloco, static_cast<std::size_t>(n));
    }
    const std::string corpo =
        R"({"events":[{"eventAction":"registration","eventDate":"2000-01-02T00:00:00Z"}]})";
    const std::string resposta =
        "HTTP/1.1 200 OK\r\nContent-Type: application/rdap+json\r\nConnection: close\r\n"
        "Content-Length: " +
        std::to_string(corpo.size()) + "\r\n\r\n" + corpo;
    (void)!::write(conexao, resposta.data(), resposta.size());
    ::close(conexao);
  }

  std::string pedido_;
  int escuta_ = -1;
  int porta_ = 0;
  std::thread fio_;
};

// The domain-age service comes from the same setting as the program's.
TEST_F(Driver, IdadeDoDominioNoServicoConfigurado) {
  ServidorRdap servidor;
  ambiente_extra = "MARLOWEN_KORVANE_RDAP='" + servidor.endereco() + "'";
  const json analise = json::parse(
      R"({"tipo":"link","risco":"sem_sinais","pontos":0,"resumo":"r","sinais":[],"dados":[],)"
      R"("conselhos":[],"dominios":["exemplo.com.br"],"entrada":"https://exemplo.com.br"})");
  const json chamada = {{"id", 1},
                        {"cmd", "idade_do_dominio"},
                        {"args", {{"analise", analise}, {"dominio", "exemplo.com.br"}}}};
  auto r = rodar(chamada.dump() + "\n");
  ASSERT_TRUE(r[1].contains("ok")) << r[1].dump();
  bool achou = false;
  for (const auto& sinal : r[1]["ok"]["sinais"]) achou |= sinal["codigo"] == "dominio_antigo";
  EXPECT_TRUE(achou) << r[1].dump();
  EXPECT_EQ(r[1]["ok"]["dominios"], analise["dominios"]);
  const std::string pedido = servidor.recebido();
  EXPECT_TRUE(pedido.starts_with("GET /domain/exemplo.com.br ")) << pedido;
  EXPECT_FALSE(std::filesystem::exists(pasta / "historico.json"));
}

// Waits for the recording handler, which runs on its own, to write `esperado`.
bool gravado(const std::filesystem::path& registro, std::string_view esperado) {
  for (int i = 0; i < 600; ++i) {
    if (ler(registro).find(esperado) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

TEST_F(Driver, AbreComOProgramaPadraoDoSistema) {
  const auto dados = tmp.caminho() / "dados";
  const auto registro = tmp.caminho() / "abertos.txt";
  std::filesystem::create_directories(dados / "applications");
  std::filesystem::create_directories(config);
  const auto gravador = tmp.caminho() / "gravador.sh";
  escrever(gravador, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + registro.string() + "'\n");
  ::chmod(gravador.c_str(), 0755);
  escrever(dados / "applications" / "mk-gravador.desktop",
           "[Desktop Entry]\nType=Application\nName=Gravador\nExec=" + gravador.string() +
               " %u\nMimeType=text/html;x-scheme-handler/https;\nNoDisplay=true\n");
  escrever(config / "mimeapps.list",
           "[Default Applications]\ntext/html=mk-gravador.desktop\n"
           "x-scheme-handler/https=mk-gravador.desktop\n");
  ambiente_extra = "XDG_DATA_DIRS='" + dados.string() + ":/usr/share'";
  const auto relatorio = tmp.caminho() / "Relatório 1.HTML";
  escrever(relatorio, "<p>r</p>");

  const std::string link = std::string(url_do_produto()) + "/ajuda?x=1";
  const json chamadas[] = {
      {{"id", 1}, {"cmd", "abrir_link"}, {"args", {{"url", link}}}},
      {{"id", 2}, {"cmd", "abrir_relatorio"}, {"args", {{"caminho", relatorio.string()}}}},
      {{"id", 3}, {"cmd", "abrir_link"}, {"args", {{"url", "https://golpe.example/"}}}},
  };
  std::string entrada;
  for (const auto& c : chamadas) entrada += c.dump() + "\n";
  auto r = rodar(entrada);
  EXPECT_EQ(r[1]["ok"], nullptr) << r[1].dump();
  EXPECT_EQ(r[2]["ok"], nullptr) << r[2].dump();
  EXPECT_TRUE(r[3]["erro"].is_string());
  EXPECT_TRUE(gravado(registro, link + "\n")) << ler(registro);
  EXPECT_TRUE(gravado(registro, "Relat")) << ler(registro);
  EXPECT_EQ(ler(registro).find("golpe"), std::string::npos);
}

}  // namespace
}  // namespace app
