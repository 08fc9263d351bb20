// Fuzzes the URL parser: no crash on any bytes, and what it writes parses back to itself.
#include "url.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "dns.hpp"
#include "motor/texto_comum.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const std::string_view entrada(reinterpret_cast<const char*>(dados), tamanho);
  const auto url = motor::url::analisar(entrada);
  // As the link check reads it: the same, unless the host is one DNS could never hold.
  constexpr motor::url::Opcoes so_dns{.so_converte_o_que_cabe_no_dns = true};
  const auto do_link = motor::url::analisar(entrada, so_dns);
  if (do_link && (!url || *do_link != *url) &&
      (do_link->tipo_de_host != motor::url::TipoDeHost::dominio ||
       motor::cabe_no_dns(do_link->host))) {
    std::abort();
  }
  if (do_link) {
    const auto de_novo = motor::url::analisar(motor::url::serializar(*do_link), so_dns);
    if (!de_novo || *de_novo != *do_link) std::abort();
  }
  // As the link check reads it, path as written, no query or fragment and the user part cut: the
  // same parts, the beginning of the user name and password, and the same last extension, the
  // only part of the path the check reads.
  constexpr std::size_t ate = 8;
  constexpr motor::url::Opcoes do_link_todo{.so_converte_o_que_cabe_no_dns = true,
                                            .caminho_como_escrito = true,
                                            .sem_consulta_nem_fragmento = true,
                                            .usuario_e_senha_ate = ate};
  const auto lido = motor::url::analisar(entrada, do_link_todo);
  if (lido.has_value() != do_link.has_value()) std::abort();
  if (lido) {
    const auto extensao = [](std::string_view caminho) {
      const std::string_view segmento = caminho.substr(caminho.rfind('/') + 1);
      const std::size_t ponto = segmento.rfind('.');
      std::string ext(ponto == std::string_view::npos ? std::string_view{}
                                                      : segmento.substr(ponto + 1));
      for (char& c : ext) c = motor::minuscula_ascii(c);
      const bool so_letras_e_digitos = std::all_of(
          ext.begin(), ext.end(), [](char c) { return motor::e_alfanumerico_ascii(c); });
      return so_letras_e_digitos ? ext : std::string("-");
    };
    if (lido->esquema != do_link->esquema || lido->usuario != do_link->usuario.substr(0, ate) ||
        lido->senha != do_link->senha.substr(0, ate) || lido->host != do_link->host ||
        lido->tipo_de_host != do_link->tipo_de_host || lido->porta != do_link->porta ||
        lido->caminho_opaco != do_link->caminho_opaco ||
        lido->consulta.has_value() != do_link->consulta.has_value() ||
        lido->fragmento.has_value() != do_link->fragmento.has_value() ||
        (!lido->caminho_opaco && extensao(lido->caminho) != extensao(do_link->caminho))) {
      std::abort();
    }
  }
  if (!url) return 0;
  const auto de_novo = motor::url::analisar(motor::url::serializar(*url));
  if (!de_novo || *de_novo != *url) std::abort();
  return 0;
}
