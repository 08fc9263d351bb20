// Online domain age: asks an RDAP service for a domain's registration date and adds the age as
// one finding (and, when the date is known, one data row) to a shown result. The only place the
// engine uses the network; only the domain name is sent.
#pragma once

#include <chrono>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "motor/analise.hpp"

namespace motor {

struct ConsultaRdap {
  // Base address of the RDAP service; "/domain/<name>" is appended.
  std::string servico;
  // One limit for the whole exchange, redirects and body included.
  std::chrono::milliseconds limite{15000};
  // Today's day number; the system clock when absent.
  std::optional<std::int64_t> hoje;
};

// The RDAP service: $MARLOWEN_KORVANE_RDAP when set and not empty, else "https://rdap.org".
[[nodiscard]] std::string servico_rdap();

// Looks `dominio` up with the default service and a 15-second limit.
[[nodiscard]] Resultado consultar_idade_do_dominio(Analise analise, std::string_view dominio);
[[nodiscard]] Resultado consultar_idade_do_dominio(Analise analise, std::string_view dominio,
                                                   const ConsultaRdap& consulta);

// Reads the body of an RDAP reply: the day that `data_de_registro` finds in it (none when there
// is none), or the failure `rede` with the JSON reader's error text. Nothing of the reply but
// that is stored, and arrays and objects nested more than 512 deep are refused, so a hostile
// reply costs neither memory nor time.
[[nodiscard]] std::variant<std::optional<std::int64_t>, Erro> registro_da_resposta(
    std::string_view corpo);

// The day of the first "registration" event of an RDAP reply, if readable.
[[nodiscard]] std::optional<std::int64_t> data_de_registro(const nlohmann::json& resposta);

// Reads "YYYY-MM-DD..." (the year may be "+ddd"/"-ddd", month and day "+d"); the rest is ignored.
[[nodiscard]] std::optional<std::int64_t> ler_data_rdap(std::string_view texto);

}  // namespace motor
