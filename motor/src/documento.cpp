// CPF and CNPJ check digits. Both are computed on ASCII characters only; punctuation is ignored.
#include "motor/documento.hpp"

#include <algorithm>
#include <array>

namespace motor {
namespace {

constexpr bool e_digito(char c) { return c >= '0' && c <= '9'; }
constexpr bool e_minuscula(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool e_maiuscula(char c) { return c >= 'A' && c <= 'Z'; }

constexpr std::array<int, 13> pesos_do_cnpj{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};

// Both CPF check digits: 10 times the weighted sum, modulo 11, with 10 read as 0.
constexpr int dv_cpf(int soma) { return soma * 10 % 11 % 10; }

bool todos_iguais(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [&](char c) { return c == s.front(); });
}

}  // namespace

std::string so_alfanumericos(std::string_view texto) {
  std::string saida;
  saida.reserve(texto.size());
  for (char c : texto) {
    if (e_digito(c) || e_maiuscula(c)) {
      saida.push_back(c);
    } else if (e_minuscula(c)) {
      saida.push_back(static_cast<char>(c - 'a' + 'A'));
    }
  }
  return saida;
}

int dv_cnpj(std::span<const int> valores, std::size_t n) noexcept {
  if (n > pesos_do_cnpj.size() || valores.size() < n) {
    return -1;
  }
  // The first check digit drops the leading weight 6.
  const std::size_t inicio = n == 12 ? 1 : 0;
  long soma = 0;
  for (std::size_t i = 0; i < n; ++i) {
    soma += static_cast<long>(valores[i]) * pesos_do_cnpj[inicio + i];
  }
  const long r = soma % 11;
  // Values below "0" are never produced by so_alfanumericos, but a caller may pass any.
  if (r < 0) {
    return -1;
  }
  return r < 2 ? 0 : static_cast<int>(11 - r);
}

bool cpf_confere(std::string_view chave) {
  const std::string s = so_alfanumericos(chave);
  if (s.size() != 11 || !std::all_of(s.begin(), s.end(), e_digito)) {
    return false;
  }
  if (todos_iguais(s)) {
    return false;
  }
  std::array<int, 11> d{};
  for (std::size_t i = 0; i < d.size(); ++i) {
    d[i] = s[i] - '0';
  }
  int soma = 0;
  for (int i = 0; i < 9; ++i) {
    soma += d[i] * (10 - i);
  }
  const int primeiro = dv_cpf(soma);
  if (primeiro != d[9]) {
    return false;
  }
  soma = 0;
  for (int i = 0; i < 9; ++i) {
    soma += d[i] * (11 - i);
  }
  return dv_cpf(soma + 2 * primeiro) == d[10];
}

bool cnpj_confere(std::string_view chave) {
  const std::string s = so_alfanumericos(chave);
  if (s.size() != 14) {
    return false;
  }
  if (!e_digito(s[12]) || !e_digito(s[13])) {
    return false;
  }
  if (todos_iguais(s)) {
    return false;
  }
  std::array<int, 14> v{};
  for (std::size_t i = 0; i < v.size(); ++i) {
    v[i] = s[i] - '0';
  }
  return dv_cnpj(v, 12) == v[12] && dv_cnpj(v, 13) == v[13];
}

}  // namespace motor
