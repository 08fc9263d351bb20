// The worst-case sweep: hostile inputs at the size that costs most inside the caps, each run
// through the real command driver in a process of its own, so that its time, its peak memory and
// the size of its reply can be read from outside and held against the bounds every input must
// keep (an answer or a refusal within 2 s and 300 MB).
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace varredura {

// One hostile input at the size that costs most inside the caps.
struct Caso {
  std::string dimensao;  // what grows: "host: rótulos", "e-mail: bytes de cabeçalho (To)", ...
  std::string nome;      // the case at its cap, short
  // Writes what the case needs into `pasta` (a fresh folder, also the configuration folder: the
  // history file goes in pasta / "Marlowen System" / "Marlowen Korvane" / "historico.json") and
  // returns the call lines for mk-comandos, in order. `escala` is 1 for the real run and small in
  // the quick run that the tests make: every size is multiplied by it.
  std::function<std::vector<std::string>(const std::filesystem::path& pasta, double escala)>
      preparar;
};

// Call lines for mk-comandos.
[[nodiscard]] std::string chamada_conferir_texto(std::string_view texto);
[[nodiscard]] std::string chamada_conferir_arquivo(const std::filesystem::path& caminho);
// `args_json`: the arguments, a JSON object's text.
[[nodiscard]] std::string chamada(std::string_view cmd, std::string_view args_json);

// Writes `bytes` to `caminho`, creating its folders, and returns the path. A failure to write is a
// fault of the machine, not of the case: it ends the sweep with a message.
std::filesystem::path gravar(const std::filesystem::path& caminho, std::string_view bytes);

// The history file of the configuration folder `pasta`.
[[nodiscard]] std::filesystem::path arquivo_do_historico(const std::filesystem::path& pasta);

// A size scaled for the run, never below `minimo`.
[[nodiscard]] std::size_t medida(std::size_t tamanho, double escala, std::size_t minimo = 1);

inline constexpr std::size_t limite_de_arquivo = std::size_t{50} << 20;  // 50 MiB

std::vector<Caso> casos_de_texto();       // pasted text, links, hosts, PIX, results
std::vector<Caso> casos_de_email();       // e-mail bodies, charsets, anchors, attachments
std::vector<Caso> casos_de_cabecalhos();  // header bytes per kind of field, groups, parts
std::vector<Caso> casos_de_historico();   // history entry size, file size, listing
std::vector<Caso> casos_de_pdf();  // boleto PDFs: bombs, heavy pages, broken tables, honest ones

}  // namespace varredura
