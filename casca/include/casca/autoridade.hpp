// The access list: which of the shell's own commands ("plugin:<group>|<command>") a page may
// call, from which windows and which kind of page. The catalogue of the shell's permission
// manifests is carried beside the grants; grants are resolved from it once, at start-up.
// A call is decided before anything runs: denials first, then grants, then the rule for the
// program's own commands.
#pragma once

#include <glib.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace casca {

// A compiled window or web-view label pattern (GLib glob: "*" and "?").
class PadraoGlob {
 public:
  explicit PadraoGlob(std::string texto);
  [[nodiscard]] const std::string& texto() const noexcept { return texto_; }
  [[nodiscard]] bool casa(std::string_view rotulo) const;

 private:
  std::string texto_;
  std::shared_ptr<GPatternSpec> compilado_;
};

// The kind of page a call comes from: the page the shell serves itself, or any other address.
struct Origem {
  enum class Tipo { local, remota } tipo = Tipo::local;
  std::optional<PadraoGlob> padrao_de_url;  // remota: the page addresses a grant is for
};

struct ComandoPermitido {
  Origem origem;
  std::vector<PadraoGlob> janelas;
  std::vector<PadraoGlob> webviews;
  std::optional<std::uint64_t> escopo;
};

struct Permissao {
  std::vector<std::string> permite;  // command names
  std::vector<std::string> nega;
};

struct ConjuntoDePermissoes {
  std::string identificador;
  std::string descricao;
  std::vector<std::string> membros;  // "id" of this manifest or "manifest:id" of another
};

struct Manifesto {
  std::optional<ConjuntoDePermissoes> padrao;
  std::map<std::string, Permissao, std::less<>> permissoes;
  std::map<std::string, ConjuntoDePermissoes, std::less<>> conjuntos;
};

struct Escopo {
  std::vector<std::string> permitidos;
  std::vector<std::string> negados;
};

using ListaDeAcesso = std::map<std::string, std::vector<ComandoPermitido>, std::less<>>;

struct Autoridade {
  std::map<std::string, Manifesto, std::less<>> catalogo;
  ListaDeAcesso permitidos;
  ListaDeAcesso negados;
  std::map<std::uint64_t, Escopo> escopos_de_comando;
  std::map<std::string, Escopo, std::less<>> escopos_globais;
  bool checar_comandos_do_app = false;
};

// The command keys a list of grants stands for ("core:window:allow-close", "core:default",
// "dialog:allow-open"), resolved through the catalogue's permissions and sets; nothing when a
// grant names no permission or set of the catalogue.
[[nodiscard]] std::optional<std::vector<std::string>> resolver_concessoes(
    const std::map<std::string, Manifesto, std::less<>>& catalogo,
    const std::vector<std::string>& concessoes);

// The page that holds the calling web view, by its address.
struct OrigemDaChamada {
  Origem::Tipo tipo = Origem::Tipo::remota;
  std::string url;
};

// `local` for the address at which the shell serves its page ("<esquema>://<host>") or for
// "<esquema>://<esquema>.localhost"; anything else is `remota`.
[[nodiscard]] OrigemDaChamada origem_da_pagina(std::string_view url, std::string_view esquema,
                                               std::string_view host);

// The grants of `comando` that match the caller, or nothing (a denial or no matching grant).
[[nodiscard]] std::optional<std::vector<const ComandoPermitido*>> decidir_acesso(
    const Autoridade& autoridade, std::string_view comando, std::string_view janela,
    std::string_view webview, const OrigemDaChamada& origem);

// Whether the call may run: shell commands need a grant; the program's own commands pass from
// the local page unless `checar_comandos_do_app` is set.
[[nodiscard]] bool admitir(const Autoridade& autoridade, std::string_view comando,
                           std::string_view janela, std::string_view webview,
                           const OrigemDaChamada& origem);

// "Command <name> not allowed by ACL".
[[nodiscard]] std::string texto_nao_permitido(std::string_view comando);

}  // namespace casca
