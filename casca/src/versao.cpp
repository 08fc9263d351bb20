// Semantic version parsing (numbers without leading zeros, dot-separated identifiers).
#include "casca/versao.hpp"

namespace casca {
namespace {

// Reads a version from left to right: three numbers, then an optional pre-release after '-' and
// optional build metadata after '+', in that order. ler_versao and its lambda move one shared
// position, which on failure marks the character that erro quotes. Nothing is trimmed or skipped.
bool e_digito(char c) { return c >= '0' && c <= '9'; }
bool e_do_identificador(char c) {
  return e_digito(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
}

ErroDeVersao erro(std::string_view parte, std::string_view texto, std::size_t pos) {
  std::string t = "invalid version: ";
  t.append(parte);
  if (pos < texto.size()) {
    t.append(": unexpected character '").append(1, texto[pos]).append("'");
  } else {
    t.append(": unexpected end of input");
  }
  return {t};
}

}  // namespace

std::variant<Versao, ErroDeVersao> ler_versao(std::string_view texto) {
  Versao v;
  std::size_t pos = 0;
  constexpr std::string_view partes[] = {"major", "minor", "patch"};
  std::uint64_t* numeros[] = {&v.major, &v.minor, &v.patch};
  for (int i = 0; i < 3; ++i) {
    if (i > 0) {
      // A missing dot is charged to the number before it: "1.2" fails as minor, at the end of the
      // input.
      if (pos >= texto.size() || texto[pos] != '.') return erro(partes[i - 1], texto, pos);
      ++pos;
    }
    const std::size_t inicio = pos;
    std::uint64_t n = 0;
    while (pos < texto.size() && e_digito(texto[pos])) {
      const std::uint64_t d = static_cast<std::uint64_t>(texto[pos] - '0');
      // Tested before multiplying, since n * 10 + d fits only while n <= (UINT64_MAX - d) / 10.
      if (n > (UINT64_MAX - d) / 10) return erro(partes[i], texto, pos);
      n = n * 10 + d;
      ++pos;
    }
    if (pos == inicio || (texto[inicio] == '0' && pos - inicio > 1)) {
      // "01" is reported at the digit after the zero; a lone "0" passes.
      return erro(partes[i], texto, pos == inicio ? pos : inicio + 1);
    }
    *numeros[i] = n;
  }
  // With the flag set, "01" is refused but "0a" passes, as it is not all digits. An empty
  // identifier fails either way.
  auto identificadores = [&](std::vector<std::string>& lista, bool numerico_sem_zero) -> bool {
    for (;;) {
      const std::size_t inicio = pos;
      bool so_digitos = true;
      while (pos < texto.size() && e_do_identificador(texto[pos])) {
        so_digitos = so_digitos && e_digito(texto[pos]);
        ++pos;
      }
      if (pos == inicio) return false;
      if (numerico_sem_zero && so_digitos && pos - inicio > 1 && texto[inicio] == '0') {
        pos = inicio + 1;
        return false;
      }
      lista.emplace_back(texto.substr(inicio, pos - inicio));
      if (pos < texto.size() && texto[pos] == '.') {
        ++pos;
        continue;
      }
      return true;
    }
  };
  if (pos < texto.size() && texto[pos] == '-') {
    ++pos;
    if (!identificadores(v.pre_lancamento, true)) {
      return erro("pre-release", texto, pos);
    }
  }
  if (pos < texto.size() && texto[pos] == '+') {
    ++pos;
    if (!identificadores(v.metadados, false)) {
      return erro("build metadata", texto, pos);
    }
  }
  if (pos != texto.size()) return erro(pos == 0 ? "major" : "patch", texto, pos);
  return v;
}

}  // namespace casca
