// Semantic Versioning 2.0.0: major.minor.patch, optional "-" pre-release identifiers and
// optional "+" build metadata.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace casca {

struct Versao {
  std::uint64_t major = 0, minor = 0, patch = 0;
  std::vector<std::string> pre_lancamento;
  std::vector<std::string> metadados;
  friend bool operator==(const Versao&, const Versao&) = default;
};

struct ErroDeVersao {
  std::string texto;  // names the part and, where one is involved, the unexpected character
};

[[nodiscard]] std::variant<Versao, ErroDeVersao> ler_versao(std::string_view texto);

}  // namespace casca
