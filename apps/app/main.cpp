// Start-up: language, configuration folder, the shell's builder with the dialog plug-in, the
// state record and the command handler, the page's language and the single-instance name, the
// shell context built on its own thread, the build, and the window loop. Every stop writes one
// line to standard error and exits with 101; a launch that finds the program running exits 0.
#include <unistd.h>

#include <casca/app.hpp>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <motor/idioma.hpp>
#include <motor/parar.hpp>
#include <new>
#include <string>
#include <string_view>

#include "comandos.hpp"
#include "contexto.hpp"
#include "estado.hpp"
#include "partida.hpp"

namespace app {
// The compiled-in page files of ui/dist, generated at build time.
casca::TabelaDaPagina tabela_da_pagina();
}  // namespace app

namespace {

[[noreturn]] void iniciar_app(bool automacao) {
  motor::mudar_idioma(motor::escolher_idioma(app::idioma_preferido()));
  const std::filesystem::path pasta = app::pasta_de_configuracao();
  app::Estado estado{pasta};

  casca::Construtor construtor;
  construtor.plugin(casca::plugin_de_dialogo());
  construtor.gerenciar(std::move(estado));
  // The commands read the one state record that the shell holds; every call it routes carries it.
  construtor.manipulador([](casca::Chamada& chamada) {
    return app::despachar_comando(chamada, *chamada.estado<app::Estado>());
  });
  construtor.origem("mk", "app").automacao(automacao);
  construtor.maior_texto(app::maior_texto_de_chamada);
  // The page holds a large paste beside its text box; the shell reads it without holding the page.
  construtor.colagens_pela_pagina(true);
  // The page starts in the language the engine speaks, whatever locales are installed.
  construtor.idiomas({std::string(motor::idioma_atual())});
  // A driven session needs the process it started, so only ordinary launches look for another.
  if (!automacao) {
    construtor.instancia_unica(app::nome_da_instancia(app::identificador_do_app, pasta));
  }

  // The table only refers to data of the executable: filling it allocates nothing.
  app::ResultadoDoContexto resultado = app::criar_contexto_em_thread(app::tabela_da_pagina());
  if (auto* f = std::get_if<app::FalhaAoCriarThread>(&resultado)) motor::parar(f->texto);
  if (std::holds_alternative<app::FalhaDoContexto>(resultado)) {
    motor::parar("the generated shell context failed while it was being created");
  }

  auto construida =
      std::move(construtor).construir(std::get<casca::Contexto>(std::move(resultado)));
  if (auto* erro = std::get_if<std::string>(&construida)) {
    motor::parar("erro ao iniciar o Marlowen Korvane: " + *erro);
  }
  std::get<casca::Aplicacao>(construida).executar();
}

}  // namespace

int main(int argc, char** argv) {
  std::set_new_handler([] {
    static constexpr char texto[] = "memory allocation failed\n";
    [[maybe_unused]] auto n = write(2, texto, sizeof texto - 1);
    std::abort();
  });
  bool automacao = false;
  for (int i = 1; i < argc; ++i) automacao = automacao || std::strcmp(argv[i], "--automation") == 0;
  iniciar_app(automacao);
}
