// Sample files of the shared evaluation folder: tab-separated rows after a header line.
#pragma once

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace motor::teste {

// Where the real samples live: outside the repository, so a clone may lack them.
inline std::string caminho_das_amostras(const std::string& nome) {
  return std::string(MK_SHARED_DIR "/eval/") + nome;
}

// The skip message of a test whose samples are absent: it names what did not run and why.
inline std::string sem_amostras(const std::string& nome) {
  return "NOT RUN: the real samples " + caminho_das_amostras(nome) +
         " are absent (they live only in the shared evaluation folder)";
}

// The rows of MK_SHARED_DIR/eval/<nome>, each split at tabs; none when the file is absent.
inline std::optional<std::vector<std::vector<std::string>>> ler_amostras(const std::string& nome) {
  std::ifstream arquivo(caminho_das_amostras(nome));
  if (!arquivo) return std::nullopt;
  std::vector<std::vector<std::string>> linhas;
  std::string registro;
  std::getline(arquivo, registro);  // header
  while (std::getline(arquivo, registro)) {
    std::vector<std::string> colunas;
    std::stringstream ss(registro);
    for (std::string c; std::getline(ss, c, '\t');) colunas.push_back(c);
    linhas.push_back(std::move(colunas));
  }
  return linhas;
}

}  // namespace motor::teste
