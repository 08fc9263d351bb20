// Check requests in, error records out.
#include "pedido.hpp"

#include <string_view>
#include <type_traits>
#include <utility>

namespace app {
namespace {

using nlohmann::json;

// The string under `chave`, or the reason it is not there; moved out of a `json` that is not
// const.
template <class Json>
Lido<std::string> texto(Json& objeto, const char* chave) {
  // Works for both kinds of `json`: with a const one `it` points to a const value, so the branch
  // below copies; otherwise it moves.
  const auto it = objeto.find(chave);
  if (it == objeto.end()) return FalhaDeLeitura{std::string("missing key `") + chave + "`"};
  if (!it->is_string()) return FalhaDeLeitura{std::string("`") + chave + "`: expected a string"};
  if constexpr (std::is_const_v<Json>) {
    return it->template get_ref<const std::string&>();
  } else {
    // The key stays in `objeto` with a moved-from string, so its text must not be read from there
    // again.
    return std::move(it->template get_ref<std::string&>());
  }
}

template <class Variante, class Json>
Lido<motor::Pedido> com_texto(Json& objeto, const char* chave) {
  // `Variante` names the request type to build, and the text becomes its first member. The reason
  // for a failure is passed on unchanged.
  auto lido = texto(objeto, chave);
  if (auto* falha = std::get_if<FalhaDeLeitura>(&lido)) return std::move(*falha);
  return Variante{std::move(std::get<std::string>(lido))};
}

template <class Json>
Lido<motor::Pedido> boleto(Json& objeto) {
  auto linha = texto(objeto, "linha");
  if (auto* falha = std::get_if<FalhaDeLeitura>(&linha)) return std::move(*falha);
  motor::pedido::Boleto pedido{std::move(std::get<std::string>(linha)), std::nullopt};
  const auto it = objeto.find("valor");
  // Absent and null both leave `pedido.valor` without a value. A number in quotes, such as "10",
  // is refused, and an integer is converted to double.
  if (it != objeto.end() && !it->is_null()) {
    if (!it->is_number()) return FalhaDeLeitura{"`valor`: expected a number or null"};
    pedido.valor = it->template get<double>();
  }
  return pedido;
}

template <class Json>
Lido<motor::Pedido> ler(Json& valor) {
  // On a value that is no object, `find` would just answer end(), and the reply would wrongly
  // speak of a missing `tipo`.
  if (!valor.is_object()) return FalhaDeLeitura{"a request must be an object"};
  const auto tipo = valor.find("tipo");
  if (tipo == valor.end()) return FalhaDeLeitura{"missing key `tipo`"};
  if (!tipo->is_string()) return FalhaDeLeitura{"`tipo`: expected a string"};
  // A reference into `valor`, not a copy. It stays good while the texts are moved out, since
  // `tipo` itself is never moved.
  const auto& nome = tipo->template get_ref<const std::string&>();
  if (nome == "texto") return com_texto<motor::pedido::Texto>(valor, "texto");
  if (nome == "arquivo") return com_texto<motor::pedido::Arquivo>(valor, "caminho");
  if (nome == "boleto") return boleto(valor);
  std::string falha = "`tipo`: unknown value ";
  // The value is written as a JSON string, so quotes and control characters in it come out
  // escaped: `tipo`: unknown value "email".
  escrever_texto(falha, nome);
  return FalhaDeLeitura{std::move(falha)};
}

void chave_e_texto(std::string& saida, std::string_view chave, std::string_view valor) {
  escrever_texto(saida, chave);
  saida += ':';
  escrever_texto(saida, valor);
}

}  // namespace

// `ler` deduces a const `json` here, which makes `texto` copy the strings.
Lido<motor::Pedido> ler_pedido(const json& valor) { return ler(valor); }

// A named rvalue reference is an lvalue, so `ler` deduces a `json` that is not const and the
// strings are moved out.
Lido<motor::Pedido> ler_pedido(json&& valor) { return ler(valor); }

// The object is put together by hand, so the order of the calls in each branch is the order of the
// keys. `Rede` with the message "sem rede" gives {"erro":"rede","mensagem":"sem rede"}.
std::string erro_para_json(const motor::Erro& erro) {
  std::string saida = "{";
  std::visit(
      [&](const auto& e) {
        using E = std::decay_t<decltype(e)>;
        auto tipo = [&](std::string_view nome) { chave_e_texto(saida, "erro", nome); };
        if constexpr (std::is_same_v<E, motor::erro::Vazio>) {
          tipo("vazio");
        } else if constexpr (std::is_same_v<E, motor::erro::NaoExiste>) {
          chave_e_texto(saida, "caminho", e.caminho);
          saida += ',';
          tipo("nao_existe");
        } else if constexpr (std::is_same_v<E, motor::erro::Rede>) {
          tipo("rede");
          saida += ',';
          chave_e_texto(saida, "mensagem", e.mensagem);
        } else {
          // The last branch takes the kinds that have both a path and a message. "formato" is the
          // fallback name, so a new kind with these two members would compile and go out as
          // "formato" unless it is named here.
          constexpr std::string_view nome = std::is_same_v<E, motor::erro::Leitura>    ? "leitura"
                                            : std::is_same_v<E, motor::erro::Gravacao> ? "gravacao"
                                                                                       : "formato";
          chave_e_texto(saida, "caminho", e.caminho);
          saida += ',';
          tipo(nome);
          saida += ',';
          chave_e_texto(saida, "mensagem", e.mensagem);
        }
      },
      erro);
  saida += '}';
  return saida;
}

}  // namespace app
