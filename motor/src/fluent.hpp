// Our Fluent layer: a parser of Fluent 1.0 resources and a bundle that formats their messages.
// The parser reads the whole syntax so that it finds junk where the reference parser does (one
// error per junk entry, the entry skipped); a bundle refuses an id it already holds.
// Formatting: text as written; string arguments as given; numbers in plain decimal form with no
// grouping (8080 stays 8080); a missing argument renders `{$name}` and is reported; a select
// tries exact numeric keys, then the plural category of the bundle's locale, then the default.
// No isolation marks are added and no functions are known. Nothing here throws on any input.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "motor/idioma.hpp"

namespace motor::fluent {

struct Expressao;

// One piece of a pattern: literal text, or a placeable when `expressao` is set.
struct Elemento {
  std::string texto;
  std::unique_ptr<Expressao> expressao;
};
using Padrao = std::vector<Elemento>;

struct Numero {
  double valor = 0;
  int casas = 0;  // fraction digits written in the literal: "1.50" keeps two
};

struct Variante {
  std::string chave;  // identifier key, when `numerica` is false
  bool numerica = false;
  Numero numero;
  Padrao valor;
};

struct Expressao {
  enum class Tipo { texto, numero, variavel, mensagem, termo, funcao, selecao, placeable };
  Tipo tipo = Tipo::texto;
  std::string nome;      // identifier, or the unescaped text of a string literal
  std::string atributo;  // `.attr` of a message or term reference
  Numero numero;
  std::vector<std::unique_ptr<Expressao>> posicionais;  // call arguments
  std::vector<std::pair<std::string, std::unique_ptr<Expressao>>> nomeados;
  std::unique_ptr<Expressao> interna;  // selector of a select, content of a nested placeable
  std::vector<Variante> variantes;
  std::size_t padrao = 0;  // index of the default variant
};

struct Atributo {
  std::string nome;
  Padrao valor;
};

// A message or (when `termo`) a term.
struct Entrada {
  std::string id;
  bool termo = false;
  bool tem_valor = false;
  Padrao valor;
  std::vector<Atributo> atributos;
};

struct ErroDeSintaxe {
  std::size_t posicao = 0;  // byte offset where the parser gave up
  std::string codigo;       // E0001 ... as the reference parser numbers them
  std::string texto;
};

struct Recurso {
  std::vector<Entrada> entradas;
  std::vector<ErroDeSintaxe> erros;  // one per junk entry
};

[[nodiscard]] Recurso analisar(std::string_view fonte);

// "E0003 at 12: expected token ="
[[nodiscard]] std::string descrever(const ErroDeSintaxe& erro);

class Pacote {
 public:
  // `idioma`: a BCP 47 tag; its plural rules choose the variants of a select on a number.
  explicit Pacote(std::string_view idioma);
  ~Pacote();
  Pacote(Pacote&&) noexcept;
  Pacote& operator=(Pacote&&) noexcept;

  // Adds the resource's entries; an id already held is refused (the first stays) with one error
  // text each.
  std::vector<std::string> acrescentar(Recurso recurso);

  // The message `id` (terms are not messages), or null.
  [[nodiscard]] const Entrada* mensagem(std::string_view id) const;

  // The value of message `id` formatted with `args`, errors dropped; nothing when the bundle has
  // no such message or the message has no value.
  [[nodiscard]] std::optional<std::string> formatar_mensagem(std::string_view id,
                                                             Argumentos args) const;

  // Appends the formatted pattern to `saida`; formatting errors go to `erros` when given.
  void formatar(const Padrao& padrao, Argumentos args, std::string& saida,
                std::vector<std::string>* erros = nullptr) const;

  struct Dados;  // opaque: the parsed resources, the id maps and the plural rules

 private:
  std::unique_ptr<Dados> d_;
};

// Plain decimal form of a number: shortest round-trip digits, no exponent, no grouping, at least
// `casas` fraction digits.
[[nodiscard]] std::string numero_em_texto(double valor, int casas = 0);

// One built-in catalogue made into a bundle for locale `codigo`, or the text of the stop that a
// broken catalogue deserves (a bad locale code, junk, or an id defined twice).
[[nodiscard]] std::variant<Pacote, std::string> montar_pacote(std::string_view codigo,
                                                              std::string_view fonte);

}  // namespace motor::fluent
