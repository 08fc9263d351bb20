// A child process for the display tests: environment of its own (HOME and the XDG folders in a
// fresh temporary folder, or in another child's), standard input and output through pipes, lines
// read with a time limit, and its exit status.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace casca_teste {

// What a child gets besides its program and arguments.
struct Opcoes {
  bool com_tela = true;  // false removes DISPLAY and WAYLAND_DISPLAY
  // NAME=value entries put into the environment, over any inherited value.
  std::vector<std::string> ambiente;
  // The folder of HOME and the XDG folders: empty for a fresh temporary one, removed at the
  // end; another child's folder to share its home (left in place).
  std::filesystem::path pasta;
  // Runs on the folder before the child starts (files the child must find at start).
  std::function<void(const std::filesystem::path&)> preparar;
};

class Processo {
 public:
  // Starts `programa` with `args`; `com_tela` false removes DISPLAY and WAYLAND_DISPLAY.
  Processo(const std::string& programa, std::vector<std::string> args, bool com_tela)
      : Processo(programa, std::move(args), Opcoes{com_tela, {}, {}, {}}) {}

  Processo(const std::string& programa, std::vector<std::string> args, Opcoes opcoes) {
    if (opcoes.pasta.empty()) {
      char modelo[] = "/tmp/casca-teste-XXXXXX";
      pasta_ = mkdtemp(modelo);
      propria_ = true;
    } else {
      pasta_ = opcoes.pasta;
    }
    if (opcoes.preparar) opcoes.preparar(pasta_);
    const bool com_tela = opcoes.com_tela;
    auto dada = [&](const std::string& nome) {
      for (const std::string& a : opcoes.ambiente) {
        if (a.rfind(nome + "=", 0) == 0) return true;
      }
      return false;
    };
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
      const std::string v(*e);
      const std::string nome = v.substr(0, v.find('='));
      if (nome == "HOME" || nome.rfind("XDG_", 0) == 0 || dada(nome) ||
          (!com_tela && (nome == "DISPLAY" || nome == "WAYLAND_DISPLAY"))) {
        continue;
      }
      env.push_back(v);
    }
    const std::pair<std::string, std::string> proprias[] = {
        {"HOME", pasta_.string()},
        {"XDG_CONFIG_HOME", (pasta_ / "config").string()},
        {"XDG_DATA_HOME", (pasta_ / "data").string()},
        {"XDG_CACHE_HOME", (pasta_ / "cache").string()},
        {"XDG_RUNTIME_DIR", pasta_.string()},
        {"ASAN_OPTIONS", "detect_leaks=0"},
        {"GSETTINGS_BACKEND", "memory"},  // no session bus for dconf here
    };
    for (const auto& [nome, valor] : proprias) {
      if (!dada(nome)) env.push_back(nome + "=" + valor);
    }
    for (const std::string& a : opcoes.ambiente) env.push_back(a);
    std::vector<char*> envp;
    for (std::string& v : env) envp.push_back(v.data());
    envp.push_back(nullptr);
    args.insert(args.begin(), programa);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int entrada[2], saida[2], erro[2];
    if (pipe2(entrada, O_CLOEXEC) != 0 || pipe2(saida, O_CLOEXEC) != 0 ||
        pipe2(erro, O_CLOEXEC) != 0) {
      std::abort();
    }
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_adddup2(&acoes, entrada[0], 0);
    posix_spawn_file_actions_adddup2(&acoes, saida[1], 1);
    posix_spawn_file_actions_adddup2(&acoes, erro[1], 2);
    if (posix_spawn(&pid_, programa.c_str(), &acoes, nullptr, argv.data(), envp.data()) != 0) {
      pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&acoes);
    close(entrada[0]);
    close(saida[1]);
    close(erro[1]);
    entrada_ = entrada[1];
    saida_ = saida[0];
    erro_ = erro[0];
  }

  ~Processo() {
    if (pid_ > 0 && !status_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(entrada_);
    close(saida_);
    close(erro_);
    std::error_code ec;
    if (propria_) std::filesystem::remove_all(pasta_, ec);
  }

  Processo(const Processo&) = delete;
  Processo& operator=(const Processo&) = delete;

  [[nodiscard]] pid_t pid() const { return pid_; }
  [[nodiscard]] const std::filesystem::path& pasta() const { return pasta_; }

  void escrever(const std::string& linha) {
    const std::string s = linha + "\n";
    [[maybe_unused]] ssize_t n = write(entrada_, s.data(), s.size());
  }

  // The next line of standard output, or nothing when it ended or `limite` passed.
  std::optional<std::string> linha(std::chrono::seconds limite = std::chrono::seconds(30)) {
    return ler_linha(saida_, buffer_saida_, limite);
  }
  std::optional<std::string> linha_de_erro(std::chrono::seconds limite = std::chrono::seconds(30)) {
    return ler_linha(erro_, buffer_erro_, limite);
  }

  // The exit status (-1 when killed by a signal, -2 when still running after `limite`).
  int esperar(std::chrono::seconds limite = std::chrono::seconds(30)) {
    const auto fim = std::chrono::steady_clock::now() + limite;
    while (std::chrono::steady_clock::now() < fim) {
      int st = 0;
      if (waitpid(pid_, &st, WNOHANG) == pid_) {
        status_ = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        return *status_;
      }
      usleep(20000);
    }
    return -2;
  }

 private:
  static std::optional<std::string> ler_linha(int fd, std::string& buffer,
                                              std::chrono::seconds limite) {
    const auto fim = std::chrono::steady_clock::now() + limite;
    for (;;) {
      if (auto nl = buffer.find('\n'); nl != std::string::npos) {
        std::string l = buffer.substr(0, nl);
        buffer.erase(0, nl + 1);
        return l;
      }
      const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(
          fim - std::chrono::steady_clock::now());
      if (resta.count() <= 0) return std::nullopt;
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(resta.count())) <= 0) return std::nullopt;
      char bloco[4096];
      const ssize_t n = read(fd, bloco, sizeof bloco);
      if (n <= 0) {
        if (buffer.empty()) return std::nullopt;
        std::string l = std::move(buffer);
        buffer.clear();
        return l;
      }
      buffer.append(bloco, static_cast<std::size_t>(n));
    }
  }

  pid_t pid_ = -1;
  std::filesystem::path pasta_;
  bool propria_ = false;
  int entrada_ = -1, saida_ = -1, erro_ = -1;
  std::string buffer_saida_, buffer_erro_;
  std::optional<int> status_;
};

}  // namespace casca_teste
