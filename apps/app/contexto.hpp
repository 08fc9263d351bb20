// The shell configuration of the program: what the shell is given once at start-up (identity,
// the window "main", the page's content security policy, the compiled-in page files, the window
// icon, the package identity and the access list), built on a thread of its own.
#pragma once

#include <casca/contexto.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace app {

// Reverse-domain name of the program; names the web view's data and cache folders.
inline constexpr std::string_view identificador_do_app = "br.com.marlowensystem.korvane";

// The page's content security policy as configured; the shell adds the script hashes.
inline constexpr std::string_view politica_da_pagina =
    "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; font-src 'self' "
    "data:";

// The default window icon, from the PNG compiled in; absent when there is none or it does not
// decode. Never fails.
[[nodiscard]] std::optional<casca::IconeDaJanela> carregar_icone_da_janela();

// Builds the whole context from fixed data. A broken invariant of that data (the version text,
// the access catalogue) is fatal: it is thrown as std::runtime_error, which the context thread
// reports on standard error as it ends.
[[nodiscard]] casca::Contexto montar_contexto(casca::TabelaDaPagina tabela);

// The context thread's body: montar_contexto and nothing else.
[[nodiscard]] casca::Contexto thread_do_contexto(casca::TabelaDaPagina tabela);

// How the context thread ended.
struct FalhaAoCriarThread {
  std::string texto;  // "unable to create thread with 8MiB stack: ..."
};
struct FalhaDoContexto {};
using ResultadoDoContexto = std::variant<casca::Contexto, FalhaAoCriarThread, FalhaDoContexto>;

// Runs thread_do_contexto on a new thread named "mk-contexto" with 8 MiB of stack and waits.
[[nodiscard]] ResultadoDoContexto criar_contexto_em_thread(casca::TabelaDaPagina tabela);

}  // namespace app
