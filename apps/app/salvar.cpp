// Report files: name candidates and create-new writing.
#include "salvar.hpp"

#include <cerrno>
#include <system_error>

#include "gravacao.hpp"
#include "motor/idioma.hpp"

namespace app {
namespace {

// Bounds the search for a free name; the numbering starts at 2 because candidate 1 is the chosen
// path itself.
constexpr int ultimo_candidato = 999;

std::string texto_do_sistema(int erro) { return std::system_category().message(erro); }

motor::Erro gravacao(std::string caminho, std::string mensagem) {
  return motor::erro::Gravacao{std::move(caminho), std::move(mensagem)};
}

}  // namespace

// "/tmp/a.b/r.tar.gz" splits into "/tmp/a.b/", "r.tar" and "gz": the dot is looked for after the
// last slash, so dots in folder names do not count.
PartesDoNome partes_do_nome(std::string_view destino) {
  const auto barra = destino.rfind('/');
  const std::size_t inicio = barra == std::string_view::npos ? 0 : barra + 1;
  const std::string_view nome = destino.substr(inicio);
  PartesDoNome partes{std::string(destino.substr(0, inicio)), {}, "html"};
  if (nome.empty()) {
    partes.tronco = motor::traduzir_atual("relatorio-nome-padrao");
    return partes;
  }
  const auto ponto = nome.rfind('.');
  // A leading dot starts a hidden name, not an extension: ".html" is all stem and keeps the
  // extension "html", which makes its second candidate ".html (2).html".
  if (ponto == std::string_view::npos || ponto == 0) {
    partes.tronco = nome;
  } else {
    partes.tronco = nome.substr(0, ponto);
    partes.extensao = nome.substr(ponto + 1);
  }
  return partes;
}

std::string candidato(std::string_view destino, const PartesDoNome& partes, int i) {
  // The chosen path is used untouched, so "r" is tried first without an extension and then as "r
  // (2).html".
  if (i == 1) return std::string(destino);
  std::string caminho = partes.pasta;
  caminho.append(partes.tronco)
      .append(" (")
      .append(std::to_string(i))
      .append(").")
      .append(partes.extensao);
  return caminho;
}

std::variant<std::string, motor::Erro> gravar_relatorio(std::string_view destino,
                                                        std::string_view conteudo) {
  // The system would cut the name at the NUL and write another file than the one replied.
  if (destino.find('\0') != std::string_view::npos) {
    std::string visivel(destino);
    // The three bytes put in contain no NUL, so searching again from `i` moves on and the loop
    // ends.
    for (auto i = visivel.find('\0'); i != std::string::npos; i = visivel.find('\0', i)) {
      visivel.replace(i, 1, "\xEF\xBF\xBD");
    }
    return gravacao(std::move(visivel), texto_do_sistema(EINVAL));
  }
  const PartesDoNome partes = partes_do_nome(destino);
  for (int i = 1; i <= ultimo_candidato; ++i) {
    std::string caminho = candidato(destino, partes, i);
    const int erro = gravar_novo(caminho, conteudo);
    // Creating the file is itself the test for a free name, which leaves no gap between looking
    // and writing. Any other error ends the search at once with the path that was tried.
    if (erro == EEXIST) continue;
    if (erro != 0) return gravacao(std::move(caminho), texto_do_sistema(erro));
    return caminho;
  }
  return gravacao(std::string(destino), motor::traduzir_atual("relatorio-nomes-ocupados"));
}

}  // namespace app
