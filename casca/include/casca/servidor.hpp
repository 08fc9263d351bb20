// How the shell answers the web view's requests for page files: the path rules (one trailing
// "/" dropped, percent-decoding, one leading "/" dropped, then the candidates path, path.html,
// path/index.html and index.html), the content type, and the content security policy that goes
// with every HTML document. Pure functions: the custom scheme only copies the answer out.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "casca/paginas.hpp"

namespace casca {

struct Resposta {
  int status = 404;
  std::string tipo;      // Content-Type
  std::string politica;  // Content-Security-Policy; empty: no header
  std::vector<std::uint8_t> corpo;
};

// The policy of a served document: `politica` as configured plus a script-src directive (the
// configured one, or default-src's sources when there is none) extended by the script hashes.
// Style hashes are never added: a hash in style-src would switch off 'unsafe-inline'.
[[nodiscard]] std::string politica_do_documento(std::string_view politica,
                                                const std::vector<HashCsp>& hashes);

// The MIME type for a path, by its extension.
[[nodiscard]] std::string_view tipo_de_conteudo(std::string_view rota);

// Answers a request for `caminho` (the URI's path, still percent-encoded). `politica` empty
// sends no policy; `alterar_politica` false sends it unchanged.
[[nodiscard]] Resposta servir(const TabelaDaPagina& tabela, std::string_view caminho,
                              std::string_view politica, bool alterar_politica);

}  // namespace casca
