// Fuzzes the URL parser: no crash on any bytes, and what it writes parses back to itself.
#include "url.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "dns.hpp"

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
  if (!url) return 0;
  const auto de_novo = motor::url::analisar(motor::url::serializar(*url));
  if (!de_novo || *de_novo != *url) std::abort();
  return 0;
}
