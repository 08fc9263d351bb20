// The bridge between the page and the shell: the per-launch key, the script injected into the
// top frame before any page script runs (the bridge object window.__casca__ and the drag-region
// handler), and the checks of every message the page posts: {chave, cmd, args}.
#pragma once

#include <cstddef>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>

namespace casca {

// 32 random bytes from the system's source, as 64 hexadecimal digits.
[[nodiscard]] std::string nova_chave();

// The script the shell puts into the top frame of every page, carrying `chave`.
[[nodiscard]] std::string script_da_ponte(std::string_view chave);

struct PedidoDaPagina {
  std::string comando;
  nlohmann::json argumentos;  // always an object
  // Strings of the message longer than the limit, left empty (in `argumentos` or elsewhere).
  std::size_t textos_cortados = 0;
};

// Reads one posted message: a JSON object whose `chave` equals the launch key, `cmd` a text and
// `args` an object (absent: empty). No string longer than `maior_texto` bytes is copied (see
// `ler_json`): the request says how many were left empty. The refusal is a plain text for the
// page.
[[nodiscard]] std::variant<PedidoDaPagina, std::string> ler_mensagem(
    std::string_view json, std::string_view chave,
    std::size_t maior_texto = std::numeric_limits<std::size_t>::max());

// The plug-in and command of "plugin:<group>|<command>[|...]".
struct Rota {
  std::string_view plugin;
  std::string_view comando;
};
[[nodiscard]] Rota rota_do_plugin(std::string_view nome);

}  // namespace casca
