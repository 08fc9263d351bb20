// The call lines the sweep's cases give the command driver, and the files they write.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "caso.hpp"

namespace varredura {

using nlohmann::json;

// Splices `args_json` in as it stands, so it must already be valid JSON, and without a raw
// newline: `preparar_a_parte` ends each call with one and counts them to know how many replies to
// expect. `chamada("x", "{}")` gives `{"id":1,"cmd":"x","args":{}}`.
std::string chamada(std::string_view cmd, std::string_view args_json) {
  std::string linha = R"({"id":1,"cmd":)";
  linha += json(std::string(cmd)).dump();
  linha.append(R"(,"args":)").append(args_json).append("}");
  return linha;
}

std::string chamada_conferir_texto(std::string_view texto) {
  // Invalid UTF-8 is replaced rather than refused: a case that means bytes writes a file.
  const json args{{"pedido", {{"tipo", "texto"}, {"texto", std::string(texto)}}}};
  return chamada("conferir", args.dump(-1, ' ', false, json::error_handler_t::replace));
}

std::string chamada_conferir_arquivo(const std::filesystem::path& caminho) {
  const json args{{"pedido", {{"tipo", "arquivo"}, {"caminho", caminho.string()}}}};
  // The default error handler is strict: a path that is not valid UTF-8 throws here instead of
  // being altered.
  return chamada("conferir", args.dump());
}

std::filesystem::path gravar(const std::filesystem::path& caminho, std::string_view bytes) {
  std::filesystem::create_directories(caminho.parent_path());
  std::ofstream saida(caminho, std::ios::binary | std::ios::trunc);
  saida.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so the check below also catches a write that fails
  // late, as on a full disk.
  saida.close();
  if (!saida) {
    std::fprintf(stderr, "mk-varredura: cannot write %s\n", caminho.c_str());
    std::exit(2);
  }
  return caminho;
}

std::filesystem::path arquivo_do_historico(const std::filesystem::path& pasta) {
  return pasta / "Marlowen System" / "Marlowen Korvane" / "historico.json";
}

// Drops the fraction, then applies the floor: 1200 at 0.002 gives 2, or 10 when `minimo` is 10.
std::size_t medida(std::size_t tamanho, double escala, std::size_t minimo) {
  const auto escalado = static_cast<std::size_t>(static_cast<double>(tamanho) * escala);
  return escalado < minimo ? minimo : escalado;
}

}  // namespace varredura
