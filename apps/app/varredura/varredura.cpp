// mk-varredura: runs every hostile case of the sweep through the command driver, one process a
// case, and prints a table of what each cost against the bounds: time, peak memory, the largest
// reply, and what the reply was. Exits 1 when a case went unanswered, and in the full run also
// when one went over a bound.
//
//   mk-varredura [--rapido] [--filtro TEXT] [--mk-comandos PATH]
//
// --rapido shrinks every case (the tests run it so, under the sanitizers, to keep the cases
// working); --filtro runs only the cases whose dimension or name holds TEXT.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "caso.hpp"

extern char** environ;

namespace varredura {
namespace {

constexpr double segundos_maximos = 2.0;
constexpr double megabytes_maximos = 300.0;
// A case still running after this is stopped and counted as unanswered.
constexpr auto tempo_de_desistir = std::chrono::seconds(120);

struct Medicao {
  bool terminou = false;  // exited on its own with status 0
  std::string fim;        // how it ended, when not so
  double parede = 0;      // seconds, wall clock
  double cpu = 0;         // seconds, user + system
  double megabytes = 0;   // peak resident memory, 10^6 bytes
  std::size_t respostas = 0;
  std::size_t maior_resposta = 0;  // bytes of the largest reply line
  std::string ultima;              // what the last reply was, in a few words
};

// The environment of the driver: the caller's, with the configuration folder and language fixed.
std::vector<std::string> ambiente(const std::filesystem::path& pasta) {
  constexpr std::string_view trocados[] = {
      "APPDATA=",       "XDG_CONFIG_HOME=", "HOME=",
      "XDG_DATA_HOME=", "XDG_CACHE_HOME=",  "MARLOWEN_KORVANE_IDIOMA="};
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string_view var(*e);
    bool trocar = false;
    for (auto t : trocados) trocar = trocar || var.starts_with(t);
    if (!trocar) env.emplace_back(var);
  }
  env.push_back("XDG_CONFIG_HOME=" + pasta.string());
  env.push_back("HOME=" + pasta.string());
  env.push_back("XDG_DATA_HOME=" + (pasta / "dados").string());
  env.push_back("XDG_CACHE_HOME=" + (pasta / "cache").string());
  env.emplace_back("MARLOWEN_KORVANE_IDIOMA=pt-BR");
  return env;
}

// The value of `"chave":"…"` in the start of a reply, or empty.
std::string valor_de(std::string_view inicio, std::string_view chave) {
  std::string procurado = "\"";
  procurado.append(chave).append("\":\"");
  const auto pos = inicio.find(procurado);
  if (pos == std::string_view::npos) return {};
  const auto comeco = pos + procurado.size();
  auto fim = inicio.find('"', comeco);
  while (fim != std::string_view::npos && inicio[fim - 1] == '\\') fim = inicio.find('"', fim + 1);
  return std::string(inicio.substr(comeco, fim == std::string_view::npos ? 80 : fim - comeco));
}

// What a reply was, in a few words, from its first bytes: a reply may be megabytes long, and what
// this process holds stays out of the next case's figures.
std::string resumo_da_resposta(std::string_view inicio) {
  if (inicio.find(R"("ok":)") != std::string_view::npos) {
    if (const auto risco = valor_de(inicio, "risco"); !risco.empty()) return "ok, " + risco;
    return inicio.find(R"("ok":[)") != std::string_view::npos ? "ok, lista" : "ok";
  }
  if (inicio.find(R"("erro":)") != std::string_view::npos) {
    std::string texto = "erro";
    if (const auto tipo = valor_de(inicio, "erro"); !tipo.empty()) texto += " " + tipo;
    if (const auto mensagem = valor_de(inicio, "mensagem"); !mensagem.empty()) {
      texto += ": " + mensagem;
    }
    return texto;
  }
  return "resposta sem ok nem erro";
}

// Reads the replies in pieces: their sizes, and the start of the last one.
void ler_respostas(const std::filesystem::path& arquivo, Medicao& m) {
  constexpr std::size_t guardado = 4096;
  std::ifstream entrada(arquivo, std::ios::binary);
  std::string inicio;
  std::size_t tamanho = 0;
  bool em_linha = false;
  char bloco[1 << 16];
  while (entrada.read(bloco, sizeof bloco) || entrada.gcount() > 0) {
    const std::string_view lido(bloco, static_cast<std::size_t>(entrada.gcount()));
    for (const char c : lido) {
      if (c == '\n') {
        ++m.respostas;
        m.maior_resposta = std::max(m.maior_resposta, tamanho);
        m.ultima = resumo_da_resposta(inicio);
        inicio.clear();
        tamanho = 0;
        em_linha = false;
        continue;
      }
      em_linha = true;
      if (tamanho++ < guardado) inicio.push_back(c);
    }
  }
  if (em_linha) m.ultima = "resposta cortada";
}

// Prepares a case in a child process, so that its inputs, however large, never swell this one:
// a process started from here inherits its peak memory as its own starting figure. Returns how
// many calls the case wrote to `entrada`.
std::size_t preparar_a_parte(const Caso& caso, const std::filesystem::path& pasta, double escala,
                             const std::filesystem::path& entrada) {
  const pid_t filho = fork();
  if (filho < 0) {
    std::perror("mk-varredura: fork");
    std::exit(2);
  }
  if (filho == 0) {
    const auto chamadas = caso.preparar(pasta, escala);
    std::string tudo;
    for (const auto& c : chamadas) tudo.append(c).push_back('\n');
    gravar(entrada, tudo);
    _exit(0);
  }
  int status = 0;
  while (waitpid(filho, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "mk-varredura: could not prepare %s\n", caso.nome.c_str());
    std::exit(2);
  }
  std::ifstream lido(entrada, std::ios::binary);
  std::size_t linhas = 0;
  char bloco[1 << 16];
  while (lido.read(bloco, sizeof bloco) || lido.gcount() > 0) {
    linhas += static_cast<std::size_t>(std::count(bloco, bloco + lido.gcount(), '\n'));
  }
  return linhas;
}

Medicao medir(const std::string& mk_comandos, const std::filesystem::path& pasta,
              const std::filesystem::path& entrada) {
  const auto saida = pasta / "respostas.jsonl";
  const auto erros = pasta / "erros.txt";

  posix_spawn_file_actions_t acoes;
  posix_spawn_file_actions_init(&acoes);
  posix_spawn_file_actions_addopen(&acoes, 0, entrada.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&acoes, 1, saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&acoes, 2, erros.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  auto env = ambiente(pasta);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string programa = mk_comandos;
  char* argv[] = {programa.data(), nullptr};

  Medicao m;
  const auto inicio = std::chrono::steady_clock::now();
  pid_t filho = 0;
  const int falha = posix_spawn(&filho, programa.c_str(), &acoes, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&acoes);
  if (falha != 0) {
    std::fprintf(stderr, "mk-varredura: cannot start %s: %s\n", programa.c_str(),
                 std::strerror(falha));
    std::exit(2);
  }
  int status = 0;
  rusage uso{};
  bool parado = false;
  while (true) {
    const pid_t r = wait4(filho, &status, WNOHANG, &uso);
    if (r == filho) break;
    if (r < 0 && errno != EINTR) {
      std::perror("mk-varredura: wait4");
      std::exit(2);
    }
    if (!parado && std::chrono::steady_clock::now() - inicio > tempo_de_desistir) {
      kill(filho, SIGKILL);
      parado = true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  m.parede = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  m.cpu = static_cast<double>(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) +
          static_cast<double>(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e6;
  m.megabytes = static_cast<double>(uso.ru_maxrss) * 1024.0 / 1e6;
  if (parado) {
    m.fim = "parado após " + std::to_string(tempo_de_desistir.count()) + " s";
  } else if (WIFSIGNALED(status)) {
    m.fim = std::string("morto por ") + strsignal(WTERMSIG(status));
  } else if (WEXITSTATUS(status) != 0) {
    m.fim = "saiu com " + std::to_string(WEXITSTATUS(status));
  } else {
    m.terminou = true;
  }
  ler_respostas(saida, m);
  return m;
}

// Display width of UTF-8 text, one column a character: enough to line up the table.
std::size_t largura(std::string_view s) {
  std::size_t n = 0;
  for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

std::string ajustado(std::string_view s, std::size_t colunas) {
  std::string r(s);
  for (std::size_t w = largura(s); w < colunas; ++w) r.push_back(' ');
  return r;
}

// At most `n` bytes of `s`, never cutting a character.
std::string inicio_de(const std::string& s, std::size_t n) {
  if (s.size() <= n) return s;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  return s.substr(0, n);
}

std::string tamanho_legivel(std::size_t bytes) {
  char buf[32];
  if (bytes >= 1'000'000) {
    std::snprintf(buf, sizeof buf, "%.1f MB", static_cast<double>(bytes) / 1e6);
  } else if (bytes >= 1'000) {
    std::snprintf(buf, sizeof buf, "%.1f kB", static_cast<double>(bytes) / 1e3);
  } else {
    std::snprintf(buf, sizeof buf, "%zu B", bytes);
  }
  return buf;
}

int rodar(int argc, char** argv) {
  bool rapido = false;
  std::string filtro;
  std::string mk_comandos = MK_COMANDOS;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg(argv[i]);
    if (arg == "--rapido") {
      rapido = true;
    } else if (arg == "--filtro" && i + 1 < argc) {
      filtro = argv[++i];
    } else if (arg == "--mk-comandos" && i + 1 < argc) {
      mk_comandos = argv[++i];
    } else {
      std::fprintf(stderr, "usage: mk-varredura [--rapido] [--filtro TEXT] [--mk-comandos PATH]\n");
      return 2;
    }
  }
  const double escala = rapido ? 0.002 : 1.0;

  std::vector<Caso> casos;
  for (auto&& grupo : {casos_de_texto(), casos_de_email(), casos_de_cabecalhos(),
                       casos_de_historico(), casos_de_pdf()}) {
    for (auto&& c : grupo) {
      if (filtro.empty() || c.dimensao.find(filtro) != std::string::npos ||
          c.nome.find(filtro) != std::string::npos) {
        casos.push_back(c);
      }
    }
  }

  std::printf("Each case in a process of its own (%s); bounds: %.0f s of CPU time, %.0f MB peak.\n",
              mk_comandos.c_str(), segundos_maximos, megabytes_maximos);
  std::printf("%s %s %8s %8s %9s %10s  %s\n", ajustado("dimensão", 34).c_str(),
              ajustado("caso", 58).c_str(), "CPU s", "parede s", "pico MB", "resposta",
              "veredito  o que respondeu");
  int falhas = 0;
  for (const auto& caso : casos) {
    char modelo[] = "/var/tmp/mk-varredura.XXXXXX";
    const char* criada = mkdtemp(modelo);
    if (!criada) {
      std::perror("mk-varredura: mkdtemp");
      return 2;
    }
    const std::filesystem::path pasta(criada);
    const auto entrada = pasta / "chamadas.jsonl";
    const std::size_t chamadas = preparar_a_parte(caso, pasta, escala, entrada);
    const Medicao m = medir(mk_comandos, pasta, entrada);
    std::error_code ignorado;
    std::filesystem::remove_all(pasta, ignorado);

    std::string veredito;
    if (!m.terminou || m.respostas != chamadas) {
      veredito = "SEM RESPOSTA (" +
                 (m.fim.empty() ? "respostas: " + std::to_string(m.respostas) : m.fim) + ")";
      ++falhas;
    } else if (m.cpu > segundos_maximos || m.megabytes > megabytes_maximos) {
      veredito = "ACIMA";
      if (!rapido) ++falhas;
    } else {
      veredito = "ok";
    }
    std::printf("%s %s %8.2f %8.2f %9.1f %10s  %s  %s\n", ajustado(caso.dimensao, 34).c_str(),
                ajustado(caso.nome, 58).c_str(), m.cpu, m.parede, m.megabytes,
                tamanho_legivel(m.maior_resposta).c_str(), ajustado(veredito, 8).c_str(),
                inicio_de(m.ultima, 100).c_str());
    std::fflush(stdout);
  }
  std::printf("%zu cases, %d over a bound or unanswered\n", casos.size(), falhas);
  return falhas == 0 ? 0 : 1;
}

}  // namespace
}  // namespace varredura

int main(int argc, char** argv) { return varredura::rodar(argc, argv); }
