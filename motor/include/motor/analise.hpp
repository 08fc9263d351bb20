// The result model shared by every check: findings (`Sinal`), data rows (`Dado`), the result
// (`Analise`), the failures (`Erro`), and the one routine that scores and assembles a result.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "motor/idioma.hpp"
#include "motor/texto_comum.hpp"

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

// One finding code and its fixed gravity.
struct GravidadeFixa {
  std::string_view codigo;
  Gravidade gravidade;
};

// The 67 finding codes: the one place that gives each its gravity.
inline constexpr auto codigos_de_sinal = [] {
  using enum Gravidade;
  return std::array<GravidadeFixa, 67>{{
      // Message tactics.
      {"urgencia", atencao},
      {"pede_codigo", grave},
      {"pede_dinheiro", atencao},
      {"numero_novo", atencao},
      {"premio", atencao},
      {"falsa_central", atencao},
      {"falsa_entrega", atencao},
      {"ameaca_oficial", atencao},
      {"acesso_remoto", grave},
      {"segredo", atencao},
      {"emprego_facil", atencao},
      {"sms_de_codigo", info},
      {"golpe_numero_novo", grave},
      {"dinheiro_com_pressa", atencao},
      {"taxa_para_receber", grave},
      {"golpe_da_tarefa", grave},
      {"telefone_estrangeiro", atencao},
      // Links and domains.
      {"link_ilegivel", atencao},
      {"esquema_perigoso", grave},
      {"arroba_no_link", grave},
      {"ip_no_lugar_do_nome", atencao},
      {"dominio_oficial", bom},
      {"marca_em_dominio_alheio", grave},
      {"dominio_parecido", grave},
      {"outra_terminacao", atencao},
      {"letras_de_outro_alfabeto", atencao},
      {"encurtador", atencao},
      {"hospedagem_gratis", atencao},
      {"terminacao_suspeita", atencao},
      {"muitos_subdominios", atencao},
      {"sem_https", atencao},
      {"porta_estranha", atencao},
      {"baixa_programa", grave},
      {"baixa_compactado", atencao},
      // Domain age.
      {"idade_desconhecida", info},
      {"dominio_novo", grave},
      {"dominio_recente", atencao},
      {"dominio_antigo", info},
      // E-mail.
      {"nome_de_marca_remetente_alheio", grave},
      {"endereco_falso_no_nome", grave},
      {"responder_para_outro", atencao},
      {"dmarc_falhou", grave},
      {"spf_dkim_falhou", atencao},
      {"remetente_aprovado", bom},
      {"sem_verificacao", info},
      {"link_disfarcado", grave},
      {"anexo_extensao_dupla", grave},
      {"anexo_perigoso", grave},
      {"anexo_com_macro", grave},
      {"anexo_compactado", atencao},
      // Boleto.
      {"boleto_ilegivel", atencao},
      {"boleto_confere", bom},
      {"boleto_nao_confere", grave},
      {"boleto_intermediador", info},
      {"banco_desconhecido", info},
      {"valor_diferente", grave},
      {"boleto_vencido", info},
      // PIX keys and codes.
      {"chave_cpf", info},
      {"cpf_invalido", atencao},
      {"cnpj_invalido", atencao},
      {"chave_telefone_estrangeiro", atencao},
      {"marca_em_email_gratis", grave},
      {"chave_aleatoria", info},
      {"pix_alterado", grave},
      {"pix_integro", bom},
      {"pix_dinamico", info},
      {"pix_sem_conta", atencao},
  }};
}();

// The fixed gravity of a finding code; nullopt for a code that is not one of the 67.
[[nodiscard]] constexpr std::optional<Gravidade> gravidade_do_codigo(
    std::string_view codigo) noexcept {
  for (const auto& c : codigos_de_sinal) {
    if (c.codigo == codigo) return c.gravidade;
  }
  return std::nullopt;
}

namespace detalhe {
// Never defined and not constexpr: reaching it while compiling a `CodigoDeSinal` stops the build.
void codigo_de_sinal_desconhecido();
}  // namespace detalhe

// A finding code, checked against `codigos_de_sinal` when the program is compiled: it is written
// as a string literal where the finding is made (`novo_sinal("urgencia", ...)`), and a code that
// is not one of the 67 does not compile. It carries the code's fixed gravity.
class CodigoDeSinal {
 public:
  template <std::size_t N>
  consteval CodigoDeSinal(const char (&codigo)[N])  // NOLINT(google-explicit-constructor)
      : linha_(linha_de(std::string_view(codigo, N - 1))) {}

  [[nodiscard]] constexpr std::string_view texto() const noexcept {
    return codigos_de_sinal[linha_].codigo;
  }
  [[nodiscard]] constexpr Gravidade gravidade() const noexcept {
    return codigos_de_sinal[linha_].gravidade;
  }

  friend constexpr bool operator==(CodigoDeSinal, CodigoDeSinal) = default;

 private:
  static consteval std::uint8_t linha_de(std::string_view codigo) {
    for (std::size_t i = 0; i < codigos_de_sinal.size(); ++i) {
      if (codigos_de_sinal[i].codigo == codigo) return static_cast<std::uint8_t>(i);
    }
    detalhe::codigo_de_sinal_desconhecido();
    return 0;
  }

  std::uint8_t linha_;
};

// A finding of `codigo`, with the code's gravity, whose title and explanation are the messages
// "sinal-<nome>-titulo" and "sinal-<nome>-explicacao" ("_" written "-") in the current language.
// Each text argument is cut to 160 characters first, as an excerpt is.
[[nodiscard]] Sinal novo_sinal(CodigoDeSinal codigo, std::string_view nome_da_mensagem,
                               Argumentos args = {});
[[nodiscard]] inline Sinal novo_sinal(CodigoDeSinal codigo, std::string_view nome_da_mensagem,
                                      std::initializer_list<Argumento> args) {
  return novo_sinal(codigo, nome_da_mensagem, Argumentos(args.begin(), args.size()));
}

// How many characters an excerpt keeps; a text argument, a row's value and a domain too.
inline constexpr std::size_t tamanho_de_trecho = 160;

// The finding with its excerpt set to `cortar(trecho, 160)`.
[[nodiscard]] Sinal com_trecho(Sinal sinal, std::string_view trecho);
[[nodiscard]] Sinal com_trecho(Sinal sinal, std::string&& trecho);

// At most `n` characters (n >= 1): the first n-1 and "…" when the text is longer.
[[nodiscard]] std::string cortar(std::string_view texto, std::size_t n);

// Removes repeated findings, orders them gravest first, scores, gives the verdict and summary,
// ends the advice with the general advice, removes repeated advice and domains, trims and cuts
// the input (4000 characters). Each row's value and each domain is cut to 160 characters, as an
// excerpt is, so that a result never grows with the input.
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

}  // namespace motor
