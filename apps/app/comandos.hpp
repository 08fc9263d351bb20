// The program's nine commands behind one handler: six short ones run on the calling (UI) thread;
// `conferir` and `idade_do_dominio` become tasks on the async runtime, whose engine job runs on
// the blocking pool, and `limpar_historico`, which may wait for the history's lock, runs there
// too.
#pragma once

#include <casca/chamada.hpp>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "estado.hpp"
#include "execucao.hpp"
#include "motor/analise.hpp"
#include "motor/arquivo.hpp"

namespace app {

enum class Comando : std::uint8_t;

// The longest string a call may carry, in bytes of UTF-8: a pasted text's bound. No command takes
// a longer one (the other strings are paths, addresses, a language code, a boleto line, and the
// texts of a result, which the engine keeps to a few thousand bytes), so a call carrying one is
// refused with the pasted text's refusal, and whoever reads calls need not copy it.
inline constexpr std::size_t maior_texto_de_chamada = motor::tamanho_maximo_de_texto;

// What the commands call outside themselves: the engine's jobs and the desktop launcher. The
// defaults are the program's own; tests put their own in.
struct Ligacoes {
  std::function<motor::Resultado(const motor::Pedido&)> conferir_pedido;
  std::function<motor::Resultado(motor::Analise, std::string_view)> consultar_idade;
  std::function<std::string(const motor::Analise&, std::int64_t)> relatorio_html;
  std::function<std::optional<std::string>(const std::string& uri)> abrir_uri;
  std::string url_do_produto;

  [[nodiscard]] static Ligacoes do_programa();
};

class Comandos {
 public:
  // `execucao` must outlive every task this object starts.
  Comandos(Execucao& execucao, Ligacoes ligacoes);

  // Handles `chamada` when its name is one of the nine (exact bytes): answers it, or moves it
  // into a task that will; one that arrived with strings cut (`textos_cortados`) is refused as a
  // text too long, unrun. False, with the call untouched, for any other name.
  bool despachar(casca::Chamada& chamada, const Estado& estado) const;

 private:
  void executar(Comando comando, casca::Chamada& chamada, const Estado& estado) const;
  void conferir(casca::Chamada& chamada, const std::filesystem::path& pasta) const;
  void idade_do_dominio(casca::Chamada& chamada) const;
  void salvar_relatorio(const casca::Chamada& chamada) const;
  void abrir_relatorio(const casca::Chamada& chamada) const;
  void abrir_link(const casca::Chamada& chamada) const;

  Execucao& execucao_;
  Ligacoes ligacoes_;
};

// The program's handler: the real engine, and one async runtime for the whole process that is
// never torn down (the process ends with its window, running jobs and all).
bool despachar_comando(casca::Chamada& chamada, const Estado& estado);

// The program's async runtime, started on first use.
Execucao& execucao_do_programa();

}  // namespace app
