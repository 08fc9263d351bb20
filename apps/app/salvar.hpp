// Writing a report to a new file: the chosen path itself, or beside it "stem (n).ext" for the
// first free n from 2 to 999. A file is only ever created (O_CREAT|O_EXCL), never replaced.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "motor/analise.hpp"

namespace app {

// The parts of a chosen path that the numbered names are made of.
struct PartesDoNome {
  std::string pasta;     // everything up to and including the last "/" ("" for a bare name)
  std::string tronco;    // the file name without its extension
  std::string extensao;  // after the last "." that is not the name's first character
};

// Splits `destino`; with no file name the stem is the message `relatorio-nome-padrao`, and
// with no extension the extension is "html".
[[nodiscard]] PartesDoNome partes_do_nome(std::string_view destino);

// Candidate `i` (1 to 999): `destino` itself for 1, else "<pasta><tronco> (i).<extensao>".
[[nodiscard]] std::string candidato(std::string_view destino, const PartesDoNome& partes, int i);

// Writes `conteudo` to the first candidate that does not exist and flushes it to disk.
// Replies the path written, or `gravacao` with the path tried and the system's text. A
// `destino` with a NUL byte names no file: `gravacao` with it (NUL shown as U+FFFD) and the
// system's text of EINVAL, and nothing is written.
[[nodiscard]] std::variant<std::string, motor::Erro> gravar_relatorio(std::string_view destino,
                                                                      std::string_view conteudo);

}  // namespace app
