// The history file's reader on arbitrary bytes: never crashes; whatever it takes whole is written
// back to a text that reads as the same list. It agrees with nlohmann's parser, a reader written
// apart, on every text that one takes, and takes more only where that one refuses well-formed
// JSON (the escape of a lone surrogate, a number beyond a double); of a list with entries it
// cannot take, the entries it does take are ones that parser's tree gives too, in order.
// Reading with the cut gives what cutting the whole list gives, each entry within its bound, and
// cutting again changes nothing. Read from a source that gives a few bytes at a time, it reads
// the same; a byte-order mark before the text changes no entry, and the first half of a text
// gives the first entries of the whole, and so does a reading stopped by its budget of values.
// Read for an update, each element carried is well-formed JSON, within the stored entry's bound,
// found in the text in order, and the same from a source in pieces; the list written from them
// lists the new entry and then what the text listed, and read again carries every element back
// with nothing left out; a text taken whole of entries within the bound leaves nothing out.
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
#include <vector>

#include "corte_do_historico.hpp"
#include "json.hpp"
#include "json_em_partes.hpp"

namespace {

using nlohmann::json;

void exigir(bool condicao) {
  if (!condicao) std::abort();
}

// One entry read from nlohmann's tree, by the same rules as the history reader; nullopt for an
// entry that breaks them.
std::optional<app::Item> item_da_arvore(const json& e) {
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
  return item;
}

// The entries the tree gives, in order, and whether every element was one.
struct DaArvore {
  std::vector<app::Item> itens;
  bool todos = true;
};

DaArvore itens_da_arvore(const json& arvore) {
  DaArvore lidos;
  for (const json& e : arvore) {
    if (auto item = item_da_arvore(e)) {
      lidos.itens.push_back(std::move(*item));
    } else {
      lidos.todos = false;
    }
  }
  return lidos;
}

// Tells whether some object of the text holds a key twice.
class ChavesRepetidas final : public app::OuvinteSurdo {
 public:
  bool alguma = false;
  bool inicio_de_objeto() override {
    abertos_.emplace_back();
    return true;
  }
  bool fim_de_objeto() override {
    abertos_.pop_back();
    return true;
  }
  bool chave(std::string_view chave, bool inteira) override {
    auto& vistas = abertos_.back();
    const std::string k = std::string(chave) + (inteira ? "" : "+");
    if (std::find(vistas.begin(), vistas.end(), k) != vistas.end()) alguma = true;
    vistas.push_back(k);
    return true;
  }

 private:
  std::vector<std::vector<std::string>> abertos_;
};

// Counts the values of a text, as the history's reader counts them.
class Contador final : public app::OuvinteDeJson {
 public:
  std::size_t valores = 0;
  bool inicio_de_objeto() override { return contar(); }
  bool fim_de_objeto() override { return contar(); }
  bool inicio_de_array() override { return contar(); }
  bool fim_de_array() override { return contar(); }
  bool chave(std::string_view, bool) override { return contar(); }
  std::size_t espaco_para_texto() override { return 0; }
  bool texto(std::string&, bool) override { return contar(); }
  bool numero(const app::NumeroJson&) override { return contar(); }
  bool literal(app::LiteralJson) override { return contar(); }

 private:
  bool contar() {
    ++valores;
    return true;
  }
};

// Whether `parte` is `todo` with some elements left out.
bool subsequencia(const std::vector<app::Item>& parte, const std::vector<app::Item>& todo) {
  std::size_t i = 0;
  for (const auto& item : todo) {
    if (i < parte.size() && parte[i] == item) ++i;
  }
  return i == parte.size();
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
  const auto* itens = std::get_if<std::vector<app::Item>>(&lido);
  if (itens) {
    const auto relido = app::historico_de_json(app::historico_para_json(*itens));
    const auto* de_novo = std::get_if<std::vector<app::Item>>(&relido);
    exigir(de_novo && *de_novo == *itens);
  }
  const auto inteiro = app::ler_historico_de_json(texto, {});
  exigir(!inteiro.falha == (itens != nullptr));
  if (itens) exigir(inteiro.itens == *itens);

  // Against nlohmann's parser.
  app::OuvinteSurdo surdo;
  const auto desfecho = app::ler_json_em_partes(texto, surdo);
  const bool bem_formado = desfecho.bem_formado;
  if (itens) exigir(bem_formado && desfecho.array);
  if (texto.starts_with("\xEF\xBB\xBF")) {
    exigir(!bem_formado && !itens);  // nlohmann skips the mark; we tell it
    // Only one mark is passed over: a text of two gives no entries.
    const auto sem_marca = app::ler_historico_de_json(texto.substr(3), {});
    exigir(texto.substr(3).starts_with("\xEF\xBB\xBF") ? inteiro.itens.empty()
                                                       : inteiro.itens == sem_marca.itens);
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
      exigir(bem_formado && desfecho.array == arvore->is_array());
      if (arvore->is_array()) {
        const auto da_arvore = itens_da_arvore(*arvore);
        exigir(subsequencia(inteiro.itens, da_arvore.itens));
        if (itens) {
          exigir(da_arvore.todos && da_arvore.itens == *itens);
        } else if (inteiro.itens.size() != da_arvore.itens.size()) {
          // A tree keeps one value per key: a repeated key is what only we see.
          ChavesRepetidas repetidas;
          (void)app::ler_json_em_partes(texto, repetidas);
          exigir(repetidas.alguma);
        }
      } else {
        exigir(inteiro.itens.empty());
      }
    } else if (bem_formado) {
      exigir(motivo.find("surrogate") != std::string::npos ||
             motivo.find("number overflow") != std::string::npos);
    }
  }

  // The first half gives the first entries of the whole.
  const auto metade = app::ler_historico_de_json(texto.substr(0, tamanho / 2), {});
  exigir(metade.itens.size() <= inteiro.itens.size() &&
         std::equal(metade.itens.begin(), metade.itens.end(), inteiro.itens.begin()));

  // The cut while reading.
  const auto cortado = app::ler_historico_de_json(texto, {.cortar = true});
  EmPedacos fonte(texto);
  const auto em_pedacos = app::ler_historico_de_json(fonte, {.cortar = true});
  exigir(em_pedacos.itens == cortado.itens);
  exigir(em_pedacos.falha.has_value() == cortado.falha.has_value());
  exigir(!cortado.falha || em_pedacos.falha->texto == cortado.falha->texto);
  exigir(!cortado.falha == !inteiro.falha);
  std::vector<app::Item> esperado = inteiro.itens;
  for (auto& item : esperado) app::cortar_para_o_historico(item.analise);
  exigir(cortado.itens == esperado);
  for (auto item : esperado) {
    exigir(app::historico_para_json({item}).size() - 2 <= app::maior_item_guardado);
    const auto antes = item;
    app::cortar_para_o_historico(item.analise);
    exigir(item == antes);
  }

  // A budget of values: the entries read are the first of the whole, and the text is taken whole
  // only when it was, with no more values than the budget.
  const std::size_t maximo = tamanho == 0 ? 0 : (dados[tamanho - 1] * std::size_t{7}) % 300;
  const auto limitado = app::ler_historico_de_json(texto, {.maximo_de_valores = maximo});
  exigir(limitado.itens.size() <= inteiro.itens.size() &&
         std::equal(limitado.itens.begin(), limitado.itens.end(), inteiro.itens.begin()));
  if (inteiro.falha) {
    exigir(limitado.falha.has_value());
  } else {
    Contador contador;
    (void)app::ler_json_em_partes(texto, contador, {.pular_marca = true});
    exigir(!limitado.falha == (contador.valores <= maximo));
    if (!limitado.falha) exigir(limitado.itens == inteiro.itens);
  }

  // Read for an update.
  const auto carregado = app::ler_historico_de_json(texto, {.cortar = true, .carregar = true});
  exigir(carregado.itens.empty());
  if (!carregado.perda) exigir(bem_formado && desfecho.array);
  if (itens && tamanho <= app::maior_item_guardado) exigir(!carregado.perda);
  EmPedacos fonte_carregada(texto);
  const auto carregado_em_pedacos =
      app::ler_historico_de_json(fonte_carregada, {.cortar = true, .carregar = true});
  exigir(carregado_em_pedacos.elementos == carregado.elementos);
  exigir(carregado_em_pedacos.perda == carregado.perda);
  std::size_t desde = 0;
  for (const auto& elemento : carregado.elementos) {
    const auto* bytes = std::get_if<std::string>(&elemento);
    if (!bytes) continue;
    exigir(!bytes->empty() && bytes->size() <= app::maior_item_guardado);
    app::OuvinteSurdo so_sintaxe;
    exigir(app::ler_json_em_partes(*bytes, so_sintaxe).bem_formado);
    const auto onde = texto.find(*bytes, desde);
    exigir(onde != std::string_view::npos);
    desde = onde + bytes->size();
  }
  const app::Item novo{7, motor::Analise{}};
  const std::string escrito = app::historico_para_json(novo, carregado.elementos);
  const auto listado = app::ler_historico_de_json(escrito, {.cortar = true});
  exigir(!listado.itens.empty() && listado.itens[0] == novo);
  exigir(std::equal(listado.itens.begin() + 1, listado.itens.end(), cortado.itens.begin(),
                    cortado.itens.end()));
  const auto de_novo = app::ler_historico_de_json(escrito, {.cortar = true, .carregar = true});
  exigir(!de_novo.perda && de_novo.elementos.size() == carregado.elementos.size() + 1);
  for (std::size_t i = 0; i < carregado.elementos.size(); ++i) {
    const auto& antes = carregado.elementos[i];
    const auto* bytes = std::get_if<std::string>(&antes);
    const std::string esperado = bytes ? *bytes : [&] {
      const std::string lista = app::historico_para_json({std::get<app::Item>(antes)});
      return lista.substr(1, lista.size() - 2);
    }();
    exigir(de_novo.elementos[i + 1] == app::ElementoCarregado(esperado));
  }
  // Fewer elements: the first of the whole, and nothing left out that the whole does not leave.
  const std::size_t poucos = tamanho == 0 ? 0 : dados[0] % 8;
  const auto primeiros = app::ler_historico_de_json(
      texto, {.cortar = true, .maximo_de_itens = poucos, .carregar = true});
  exigir(primeiros.elementos.size() <= poucos &&
         primeiros.elementos.size() <= carregado.elementos.size() &&
         std::equal(primeiros.elementos.begin(), primeiros.elementos.end(),
                    carregado.elementos.begin()));
  exigir(!primeiros.perda || carregado.perda);
  return 0;
}
