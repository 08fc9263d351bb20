// mk-comandos: the program's commands without a window. Reads one call per line on standard
// input, {"id":N,"cmd":"conferir","args":{...}}, runs it through the real dispatcher and async
// runtime, and writes one line per reply as it comes: {"id":N,"ok":<reply>} or
// {"id":N,"erro":<error value>}. Exits when the input has ended and every reply is out. The
// language, configuration folder and domain-age service come from the program's own settings.
#include <cstdio>
#include <exception>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "comandos.hpp"
#include "json.hpp"
#include "motor/idioma.hpp"
#include "partida.hpp"

namespace {

using nlohmann::json;

class Saida {
 public:
  void escrever(const json& id, bool ok, std::string_view valor) {
    std::string linha = R"({"id":)" + id.dump() + (ok ? R"(,"ok":)" : R"(,"erro":)");
    linha.append(valor).append("}\n");
    const std::lock_guard trava(trava_);
    std::fwrite(linha.data(), 1, linha.size(), stdout);
    std::fflush(stdout);
  }

 private:
  std::mutex trava_;
};

std::string texto_json(std::string_view texto) {
  std::string saida;
  app::escrever_texto(saida, texto);
  return saida;
}

int rodar() {
  motor::mudar_idioma(motor::escolher_idioma(app::idioma_preferido()));
  const app::Estado estado{app::pasta_de_configuracao()};
  Saida saida;

  std::string linha;
  while (std::getline(std::cin, linha)) {
    if (linha.find_first_not_of(" \t\r") == std::string::npos) continue;
    const json chamada_json = json::parse(linha, nullptr, false);
    if (!chamada_json.is_object() || !chamada_json.contains("cmd") ||
        !chamada_json["cmd"].is_string()) {
      const json id = chamada_json.is_object() ? chamada_json.value("id", json()) : json();
      saida.escrever(id, false, texto_json("invalid call: expected {\"id\",\"cmd\",\"args\"}"));
      continue;
    }
    const json id = chamada_json.value("id", json());
    const std::string nome = chamada_json["cmd"].get<std::string>();
    casca::Chamada chamada(
        nome, chamada_json.value("args", json::object()), "main",
        [&saida, id](bool ok, const std::string& valor) { saida.escrever(id, ok, valor); });
    if (!app::despachar_comando(chamada, estado)) {
      chamada.recusar_texto("Command " + nome + " not found");
    }
  }
  app::execucao_do_programa().esperar();
  return 0;
}

}  // namespace

int main() {
  try {
    return rodar();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mk-comandos: %s\n", e.what());
    return 1;
  }
}
