// The history file's reader on arbitrary bytes: never crashes; whatever it accepts is written
// back to a text that reads as the same list, and is a JSON array to the test that keeps a list
// of unknown entries from being replaced. It agrees with nlohmann's parser, a reader written
// apart, on every text that one takes, and takes more only where that one refuses well-formed
// JSON (the escape of a lone surrogate, a number beyond a double). Reading with the cut gives
// what cutting the whole list gives, each entry within its bound, and cutting again changes
// nothing. Read from a source that gives a few bytes at a time, it reads the same.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "corte_do_historico.hpp"
#include "json.hpp"
#include "json_em_partes.hpp"

namespace {

using nlohmann::json;

void exigir(bool condicao) {
  if (!condicao) std::abort();
}

// The list read from nlohmann's tree, by the same rules as the history reader; nullopt for a
// list that breaks them.
std::optional<std::vector<app::Item>> itens_da_arvore(const json& arvore) {
  if (!arvore.is_array()) return std::nullopt;
  std::vector<app::Item> itens;
  for (const json& e : arvore) {
    if (!e.is_object()) return std::nullopt;
    const auto quando = e.find("quando");
    const auto analise = e.find("analise");
    if (quando == e.end() || analise == e.end()) return std::nullopt;
    app::Item item;
    if (quando->is_number_unsigned()) {
      if (quando->get<std::uint64_t>() >
          static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return std::nullopt;
      item.quando = static_cast<std::int64_t>(quando->get<std::uint64_t>());
    } else if (quando->is_number_integer()) {
      item.quando = quando->get<std::int64_t>();
    } else {
      return std::nullopt;
    }
    auto lida = app::analise_de_json(*analise);
    if (!std::holds_alternative<motor::Analise>(lida)) return std::nullopt;
    item.analise = std::move(std::get<motor::Analise>(lida));
    itens.push_back(std::move(item));
  }
  return itens;
}

// Gives the text a few bytes at a time, so that every token meets the end of a piece somewhere.
class EmPedacos final : public app::FonteDeJson {
 public:
  explicit EmPedacos(std::string_view texto) : resto_(texto) {}
  std::size_t ler(char* destino, std::size_t n) override {
    const std::size_t k = std::min({n, resto_.size(), 1 + (vez_++ * 7) % 13});
    std::memcpy(destino, resto_.data(), k);
    resto_.remove_prefix(k);
    return k;
  }

 private:
  std::string_view resto_;
  std::size_t vez_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const std::string_view texto(reinterpret_cast<const char*>(dados), tamanho);
  const auto lido = app::historico_de_json(texto);
  const bool array = app::e_array_json(texto);
  const auto* itens = std::get_if<std::vector<app::Item>>(&lido);
  if (itens) {
    exigir(array);
    const auto relido = app::historico_de_json(app::historico_para_json(*itens));
    const auto* de_novo = std::get_if<std::vector<app::Item>>(&relido);
    exigir(de_novo && *de_novo == *itens);
  }

  // Against nlohmann's parser.
  app::OuvinteSurdo surdo;
  const bool bem_formado = app::ler_json_em_partes(texto, surdo).bem_formado;
  if (texto.starts_with("\xEF\xBB\xBF")) {
    exigir(!bem_formado && !array && !itens);  // nlohmann skips the mark; we do not
  } else if (texto.find('\0') != std::string_view::npos) {
    exigir(!bem_formado);  // nlohmann takes a NUL byte for the end of the text
  } else {
    std::optional<json> arvore;
    std::string motivo;
    try {
      arvore = json::parse(texto.begin(), texto.end());
    } catch (const json::exception& e) {
      motivo = e.what();
    }
    if (arvore) {
      exigir(bem_formado && array == arvore->is_array());
      const auto da_arvore = itens_da_arvore(*arvore);
      if (itens) {
        exigir(da_arvore && *da_arvore == *itens);
      } else if (da_arvore) {
        // A tree keeps one value per key: a repeated key is what only we see.
        exigir(std::get<app::FalhaDeLeitura>(lido).texto.starts_with("repeated key"));
      }
    } else if (bem_formado) {
      exigir(motivo.find("surrogate") != std::string::npos ||
             motivo.find("number overflow") != std::string::npos);
    }
  }

  // The cut while reading.
  const auto cortado = app::ler_historico_de_json(texto, {.cortar = true, .ir_ate_o_fim = true});
  exigir(cortado.array == array);
  const auto* itens_cortados = std::get_if<std::vector<app::Item>>(&cortado.itens);
  EmPedacos fonte(texto);
  const auto em_pedacos = app::ler_historico_de_json(fonte, {.cortar = true, .ir_ate_o_fim = true});
  exigir(em_pedacos.array == cortado.array);
  if (const auto* lidos = std::get_if<std::vector<app::Item>>(&em_pedacos.itens)) {
    exigir(itens_cortados && *lidos == *itens_cortados);
  } else {
    exigir(!itens_cortados && std::get<app::FalhaDeLeitura>(em_pedacos.itens).texto ==
                                  std::get<app::FalhaDeLeitura>(cortado.itens).texto);
  }
  exigir((itens_cortados != nullptr) == (itens != nullptr));
  if (itens) {
    std::vector<app::Item> esperado = *itens;
    for (auto& item : esperado) app::cortar_para_o_historico(item.analise);
    exigir(*itens_cortados == esperado);
    for (auto item : esperado) {
      exigir(app::historico_para_json({item}).size() - 2 <= app::maior_item_guardado);
      const auto antes = item;
      app::cortar_para_o_historico(item.analise);
      exigir(item == antes);
    }
  }
  return 0;
}
