// Sweep cases of e-mail bodies: size per charset and per widening character, links, anchors,
// attachments and their names, line length.
#include <string>

#include "caso.hpp"

namespace varredura {

std::vector<Caso> casos_de_email() {
  return {
      {"e-mail: corpo de texto", "corpo text/plain comum de 50 MiB",
       [](const std::filesystem::path& pasta, double escala) {
         std::string eml =
             "From: Banco <aviso@banco.example.com>\r\nTo: cliente@example.com\r\n"
             "Subject: Aviso\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; "
             "charset=utf-8\r\n\r\n";
         const std::size_t tamanho = medida(limite_de_arquivo, escala);
         while (eml.size() + 64 < tamanho)
           eml.append("Prezado cliente, seu extrato está disponível.\r\n");
         return std::vector{chamada_conferir_arquivo(gravar(pasta / "corpo.eml", eml))};
       }},
  };
}

}  // namespace varredura
