// Our WHATWG URL parser: the basic URL parser for absolute URLs (no base URL, no setters).
// Scheme; user name and password; host as a domain (UTS 46 to ASCII, then the forbidden code
// points), an IPv4 address in any numeric form the standard accepts, an IPv6 address, or an
// opaque host for non-special schemes; port without the scheme's default; the path with dot
// segments resolved and percent-encoding applied; query and fragment; opaque paths for schemes
// such as javascript: and data:.
//
// Input that is not valid UTF-8 is read with U+FFFD in place of each bad byte, as a browser
// reading the same bytes would. Nothing here throws; a rejected input is an empty optional.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace motor::url {

enum class TipoDeHost : std::uint8_t {
  nenhum,  // no host (opaque paths, "non-special:/path")
  vazio,   // the empty host ("file:///", "sc://")
  dominio,
  ipv4,
  ipv6,
  opaco,  // the host of a non-special scheme, percent-encoded as written
};

struct Url {
  std::string esquema;  // lower case, without ":"
  std::string usuario;  // percent-encoded, possibly empty
  std::string senha;    // percent-encoded, empty when absent
  TipoDeHost tipo_de_host = TipoDeHost::nenhum;
  std::string host;                    // serialised: IPv6 in brackets, IPv4 dotted-decimal
  std::optional<std::uint16_t> porta;  // absent when none or the scheme's default
  std::string caminho;                 // serialised path (opaque or "/"-joined segments)
  bool caminho_opaco = false;
  std::optional<std::string> consulta;   // without the "?"
  std::optional<std::string> fragmento;  // without the "#"

  [[nodiscard]] bool tem_host() const noexcept { return tipo_de_host != TipoDeHost::nenhum; }
  friend bool operator==(const Url&, const Url&) = default;
};

// How far a parse may depart from the standard, for a caller that needs less.
struct Opcoes {
  // A domain outside ASCII that DNS could never hold (see dns.hpp) is kept as written, ASCII
  // lower-cased, instead of converted: UTS 46 takes time in the number of its labels times their
  // length, and the link check refuses such a host whatever it converts to.
  bool so_converte_o_que_cabe_no_dns = false;
  // The path's segments as written, dot segments resolved but nothing percent-encoded (a byte
  // outside ASCII would take three): what a reader of its file extension needs.
  bool caminho_como_escrito = false;
  // Whether there is a query and a fragment, but not what they hold.
  bool sem_consulta_nem_fragmento = false;
  // The user name and the password each kept to the first this many bytes of their encoded form
  // (ASCII throughout), the rest dropped: a reader that shows their beginning needs no more, and
  // every "@" but the last and every byte outside ASCII in them takes three bytes.
  std::size_t usuario_e_senha_ate = std::numeric_limits<std::size_t>::max();
};

// Parses an absolute URL; nullopt when the standard's parser would fail without a base URL.
[[nodiscard]] std::optional<Url> analisar(std::string_view entrada, Opcoes opcoes = {});

// The URL serialised (the standard's "href").
[[nodiscard]] std::string serializar(const Url& url);

// True for the special schemes: http, https, ws, wss, ftp, file.
[[nodiscard]] bool e_especial(std::string_view esquema) noexcept;

}  // namespace motor::url
