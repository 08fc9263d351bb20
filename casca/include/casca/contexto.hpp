// Everything a program hands the shell once, at start-up: its configuration (identity, windows,
// security policy), the compiled-in page files, the default window icon, the package identity
// and the access list. The shell reads it and never changes it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "casca/autoridade.hpp"
#include "casca/paginas.hpp"
#include "casca/versao.hpp"

namespace casca {

// An opaque colour, one byte per channel.
struct Cor {
  std::uint8_t vermelho = 0, verde = 0, azul = 0;
  bool operator==(const Cor&) const = default;
};

// One window and its web view. Sizes are logical pixels.
struct Janela {
  std::string rotulo = "main";
  std::string pagina = "index.html";  // a page file, never an outside address
  std::string titulo;
  double largura = 800, altura = 600;
  std::optional<double> largura_minima, altura_minima;
  std::optional<double> largura_maxima, altura_maxima;
  std::optional<double> x, y;
  bool centralizada = false;
  bool moldura = true;          // the system's title bar and borders
  bool soltar_arquivos = true;  // the web view's own handling of dropped files
  bool criar_ao_iniciar = true;
  bool visivel = true;
  bool focar = true;
  bool focavel = true;
  bool redimensionavel = true;
  bool maximizavel = true, minimizavel = true, fechavel = true;
  bool sombra = true;
  bool maximizada = false, tela_cheia = false;
  bool transparente = false;
  // What the view shows until the page paints, in the system's light and dark theme: the page's
  // own background, so the first frame does not flash. Absent: the web view's white.
  std::optional<Cor> cor_de_fundo, cor_de_fundo_escura;
  bool sempre_acima = false, sempre_abaixo = false;
  bool em_todas_as_areas = false;
  bool fora_da_barra_de_tarefas = false;
  bool protegida_de_captura = false;
  bool zoom_pelo_teclado = false;
  bool navegacao_privada = false;
  bool preenchimento_automatico = true;
  bool scripts_desligados = false;
  std::optional<bool> ferramentas_de_desenvolvedor;  // absent: on in debug builds only
};

struct Seguranca {
  std::optional<std::string> politica;  // the page's content security policy, one text
  std::optional<std::string> politica_de_desenvolvimento;
  std::map<std::string, std::string> cabecalhos_extras;
  bool manter_politica_intacta = false;  // true: no hashes added to the served policy
  bool congelar_prototipos = false;
};

struct Configuracao {
  std::optional<std::string> nome_do_produto;
  std::optional<std::string> versao;
  std::string identificador;  // reverse-domain; names the web view's data folders
  std::vector<Janela> janelas;
  Seguranca seguranca;
  std::string pasta_da_pagina;                                  // where the page was built from
  std::vector<std::string> icones;                              // packaging: icon files
  std::map<std::string, std::string> configuracao_dos_plugins;  // name → JSON text
};

// RGBA pixels, rows top to bottom.
struct IconeDaJanela {
  std::vector<std::uint8_t> rgba;
  std::uint32_t largura = 0, altura = 0;
};

struct Pacote {
  std::string nome;
  Versao versao;
  std::string_view autores;
  std::string_view descricao;
  std::string_view nome_do_pacote;
};

struct Contexto {
  Configuracao configuracao;
  TabelaDaPagina tabela_da_pagina;
  std::optional<IconeDaJanela> icone_da_janela;
  Pacote pacote;
  Autoridade autoridade;
  std::optional<std::vector<std::string>> scripts_globais;
};

}  // namespace casca
