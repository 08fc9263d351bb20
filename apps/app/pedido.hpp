// The JSON form of a check request (read) and of a failure (written).
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "json.hpp"
#include "motor/analise.hpp"
#include "motor/arquivo.hpp"

namespace app {

// Reads a request tagged by `tipo` ("texto", "arquivo" or "boleto", exactly); the tag may stand
// anywhere among the keys, and keys of other kinds are ignored. `valor` is absent, null or any
// JSON number.
[[nodiscard]] Lido<motor::Pedido> ler_pedido(const nlohmann::json& valor);
// The same, taking the texts out of `valor` instead of copying them: a text may be megabytes.
[[nodiscard]] Lido<motor::Pedido> ler_pedido(nlohmann::json&& valor);

// The error record: `erro` names the kind; its keys come out in byte order (`caminho`, `erro`,
// `mensagem`, of those present).
[[nodiscard]] std::string erro_para_json(const motor::Erro& erro);

}  // namespace app
