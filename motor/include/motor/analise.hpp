// The result model shared by every check: findings (`Sinal`), data rows (`Dado`), the result
// (`Analise`), the failures (`Erro`), and the one routine that scores and assembles a result.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "motor/idioma.hpp"

namespace motor {

enum class Gravidade : std::uint8_t { bom, info, atencao, grave };
enum class Risco : std::uint8_t { sem_sinais, atencao, alto };
enum class Tipo : std::uint8_t { mensagem, link, email, boleto, pix, chave_pix, dominio };

struct Sinal {
  std::string codigo;
  Gravidade gravidade = Gravidade::info;
  std::string titulo;
  std::string explicacao;
  std::optional<std::string> trecho;

  friend bool operator==(const Sinal&, const Sinal&) = default;
};

struct Dado {
  std::string rotulo;
  std::string valor;

  friend bool operator==(const Dado&, const Dado&) = default;
};

struct Analise {
  Tipo tipo = Tipo::mensagem;
  Risco risco = Risco::sem_sinais;
  std::uint32_t pontos = 0;
  std::string resumo;
  std::vector<Sinal> sinais;
  std::vector<Dado> dados;
  std::vector<std::string> conselhos;
  std::vector<std::string> dominios;
  std::string entrada;

  friend bool operator==(const Analise&, const Analise&) = default;
};

// The failures of a check, of a domain-age lookup and of saving a report.
namespace erro {
struct Vazio {
  friend bool operator==(const Vazio&, const Vazio&) = default;
};
struct NaoExiste {
  std::string caminho;
  friend bool operator==(const NaoExiste&, const NaoExiste&) = default;
};
struct Leitura {
  std::string caminho, mensagem;
  friend bool operator==(const Leitura&, const Leitura&) = default;
};
struct Gravacao {
  std::string caminho, mensagem;
  friend bool operator==(const Gravacao&, const Gravacao&) = default;
};
struct Formato {
  std::string caminho, mensagem;
  friend bool operator==(const Formato&, const Formato&) = default;
};
struct Rede {
  std::string mensagem;
  friend bool operator==(const Rede&, const Rede&) = default;
};
}  // namespace erro
using Erro = std::variant<erro::Vazio, erro::NaoExiste, erro::Leitura, erro::Gravacao,
                          erro::Formato, erro::Rede>;

// What a check returns: a result, or the reason it could not check.
using Resultado = std::variant<Analise, Erro>;

// The fixed gravity of a finding code; nullopt for a code that is not one of the 67.
[[nodiscard]] std::optional<Gravidade> gravidade_do_codigo(std::string_view codigo);

// A finding whose title and explanation are the messages "sinal-<nome>-titulo" and
// "sinal-<nome>-explicacao" ("_" written "-") in the current language.
[[nodiscard]] Sinal novo_sinal(std::string_view codigo, Gravidade gravidade,
                               std::string_view nome_da_mensagem, Argumentos args = {});
[[nodiscard]] inline Sinal novo_sinal(std::string_view codigo, Gravidade gravidade,
                                      std::string_view nome_da_mensagem,
                                      std::initializer_list<Argumento> args) {
  return novo_sinal(codigo, gravidade, nome_da_mensagem, Argumentos(args.begin(), args.size()));
}

// The finding with its excerpt set to `cortar(trecho, 160)`.
[[nodiscard]] Sinal com_trecho(Sinal sinal, std::string_view trecho);
[[nodiscard]] Sinal com_trecho(Sinal sinal, std::string&& trecho);

// At most `n` characters (n >= 1): the first n-1 and "…" when the text is longer.
[[nodiscard]] std::string cortar(std::string_view texto, std::size_t n);

// Removes repeated findings, orders them gravest first, scores, gives the verdict and summary,
// ends the advice with the general advice, removes repeated advice and domains, trims and cuts
// the input.
[[nodiscard]] Analise montar_analise(Tipo tipo, std::string_view entrada, std::vector<Sinal> sinais,
                                     std::vector<Dado> dados, std::vector<std::string> conselhos,
                                     std::vector<std::string> dominios);

// Adds findings and rows to a finished result and assembles it anew.
[[nodiscard]] Analise acrescentar(Analise analise, std::vector<Sinal> sinais,
                                  std::vector<Dado> dados);

// Names of the enumerations as written in records and message ids ("chave_pix", "sem_sinais").
[[nodiscard]] std::string_view nome(Gravidade g);
[[nodiscard]] std::string_view nome(Risco r);
[[nodiscard]] std::string_view nome(Tipo t);

// Trims the Unicode White_Space characters at both ends.
[[nodiscard]] std::string_view aparar(std::string_view texto);

}  // namespace motor
