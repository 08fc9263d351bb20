// The link check: how a pasted or found link is read (`url_do_link`) and what its scheme, user
// part, host, port and path say about it (`conferir_link`). The check hands its findings, rows,
// advice and domain to the caller, which merges them into the result it builds.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "motor/analise.hpp"

namespace motor {

namespace url {
struct Url;  // the parsed URL record, defined by the engine's URL parser (src/url.hpp)
}

// What one checked link gave.
struct LinkConferido {
  std::vector<Sinal> sinais;           // in the order made, each with its excerpt
  std::vector<Dado> dados;             // in the order made
  std::vector<std::string> conselhos;  // translated advice, in the order made
  // The registrable domain of the link's host; absent when the check stopped before the host
  // was analysed, for an IP address, an official brand domain and a government host.
  std::optional<std::string> dominio;

  friend bool operator==(const LinkConferido&, const LinkConferido&) = default;
};

// The link as the URL parser reads it, after trimming white space and the quotes, parentheses
// and brackets around it, with "http://" put in front unless it starts with http://, https://,
// javascript:, data:, file: or ftp:// (any case). None when the parser rejects it.
// Only what the check reads is made (url::Opcoes): a host outside ASCII that DNS could never hold
// stays unconverted, the path is not percent-encoded, of the query and the fragment only whether
// there are any is kept, and the user name and password are cut past what an excerpt shows.
// Callers include "url.hpp" to use the record.
[[nodiscard]] std::optional<url::Url> url_do_link(std::string_view texto);

// The whole check of one link. Never fails: a link it cannot read is itself a finding.
[[nodiscard]] LinkConferido conferir_link(std::string_view texto);

}  // namespace motor
