// The call reader on arbitrary bytes, against nlohmann's parser with the same nesting limit: the
// same value or the same refusal. The one known difference: nlohmann takes a NUL byte where a
// token may start as the end of the text; here the text before that NUL must read as it did.
// With a limit on strings too, the same refusal, or the same value with the long strings empty
// and counted.
#include "casca/leitor_json.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "comum/texto_json.hpp"

namespace {

using nlohmann::json;

struct FundoDemais {};

// nlohmann's reading, or the failure it meets first.
std::variant<json, casca::FalhaDoJson> referencia(std::string_view texto, std::size_t limite) {
  try {
    json valor = json::parse(
        texto,
        [limite](int nivel, json::parse_event_t evento, json&) {
          if ((evento == json::parse_event_t::object_start ||
               evento == json::parse_event_t::array_start) &&
              static_cast<std::size_t>(nivel) >= limite) {
            throw FundoDemais{};
          }
          return true;
        },
        false);
    if (valor.is_discarded()) return casca::FalhaDoJson::sintaxe;
    return valor;
  } catch (const FundoDemais&) {
    return casca::FalhaDoJson::profundidade;
  }
}

// `texto` with the escape of every lone surrogate inside a string written as \ufffd, which reads
// as this reader reads the lone one; nlohmann refuses lone surrogates. The lengths stay, so the
// first fault stays where it was.
std::string sem_surrogates_sozinhos(std::string_view texto) {
  std::string s(texto);
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  bool em_texto = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (!em_texto) {
      em_texto = s[i] == '"';
      continue;
    }
    if (s[i] == '"') {
      em_texto = false;
    } else if (s[i] == '\\' && i + 1 < s.size()) {
      if (s[i + 1] == 'u') {
        const auto escape = comum::json::escape_u(p + i, s.size() - i);
        if (escape.bytes == 6 && escape.cp == 0xFFFD) s.replace(i + 2, 4, "fffd");
        if (escape.bytes != 0) {
          i += escape.bytes - 1;
          continue;
        }
      }
      ++i;
    }
  }
  return s;
}

std::string forma(casca::FalhaDoJson falha) {
  return falha == casca::FalhaDoJson::sintaxe ? "sintaxe" : "profundidade";
}

// Compact text keeps integers, unsigned integers and floating-point numbers apart.
std::string forma(const std::variant<json, casca::FalhaDoJson>& r) {
  if (const auto* valor = std::get_if<json>(&r)) return "=" + valor->dump();
  return forma(std::get<casca::FalhaDoJson>(r));
}

std::string forma(const std::variant<casca::JsonLido, casca::FalhaDoJson>& r) {
  if (const auto* lido = std::get_if<casca::JsonLido>(&r)) return "=" + lido->valor.dump();
  return forma(std::get<casca::FalhaDoJson>(r));
}

struct Esvaziados {
  std::size_t valores = 0;
  bool chave_longa = false;  // cut keys may fall together: the value is then not compared
};

// Empties the string values of `valor` longer than `maior`, without recursion.
Esvaziados esvaziar(json& valor, std::size_t maior) {
  Esvaziados e;
  std::vector<json*> pilha{&valor};
  while (!pilha.empty()) {
    json* v = pilha.back();
    pilha.pop_back();
    if (v->is_string() && v->get_ref<const std::string&>().size() > maior) {
      *v = "";
      ++e.valores;
    } else if (v->is_object()) {
      for (auto& [chave, membro] : v->items()) {
        e.chave_longa = e.chave_longa || chave.size() > maior;
        pilha.push_back(&membro);
      }
    } else if (v->is_array()) {
      for (auto& membro : *v) pilha.push_back(&membro);
    }
  }
  return e;
}

// The reading with a limit on strings against the one without.
void comparar_com_limite(std::string_view texto, std::size_t limite, std::size_t maior,
                         const std::variant<casca::JsonLido, casca::FalhaDoJson>& inteiro) {
  const auto cortado = casca::ler_json(texto, {.profundidade = limite, .texto = maior});
  if (const auto* falha = std::get_if<casca::FalhaDoJson>(&inteiro)) {
    const auto* outra = std::get_if<casca::FalhaDoJson>(&cortado);
    if (!outra || *outra != *falha) std::abort();
    return;
  }
  const auto* lido = std::get_if<casca::JsonLido>(&cortado);
  if (!lido || std::get<casca::JsonLido>(inteiro).textos_cortados != 0) std::abort();
  json esperado = std::get<casca::JsonLido>(inteiro).valor;
  const Esvaziados e = esvaziar(esperado, maior);
  // A member replaced by a repeated key may have held long strings too: they were counted.
  if (lido->textos_cortados < e.valores + (e.chave_longa ? 1 : 0)) std::abort();
  if (!e.chave_longa && lido->valor != esperado) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  if (tamanho == 0) return 0;
  // The first byte picks small limits, so that the fuzzer reaches them.
  const std::size_t limite = dados[0] % 16;
  const std::size_t maior_texto = dados[0] / 16;
  const std::string_view texto(reinterpret_cast<const char*>(dados) + 1, tamanho - 1);
  const auto inteiro = casca::ler_json(texto, {.profundidade = limite});
  comparar_com_limite(texto, limite, maior_texto, inteiro);
  const std::string nosso = forma(inteiro);
  const std::string deles = forma(referencia(sem_surrogates_sozinhos(texto), limite));
  if (nosso == deles) return 0;
  const std::size_t nul = texto.find('\0');
  if (nosso == "sintaxe" && nul != std::string_view::npos &&
      forma(casca::ler_json(texto.substr(0, nul), {.profundidade = limite})) == deles) {
    return 0;
  }
  std::abort();
}
