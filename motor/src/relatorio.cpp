// The HTML report of one result. Every text of the result is isolated (`bdi`), so it reads in
// its own direction whatever the report's language, and cannot reorder what stands around it;
// its direction controls are written by name (<U+202E>) instead of being applied, so an override
// in a file name or a sender's name shows as what it is.
#include "motor/relatorio.hpp"

#include <array>
#include <string>

#include "motor/produto.hpp"

namespace motor {
namespace {

constexpr std::string_view separador = " \u00b7 ";

constexpr std::array<std::string_view, 16> regras_de_estilo{
    "body{font:15px/1.5 system-ui,Segoe UI,Arial,sans-serif;color:#1a1a22;max-width:820px;"
    "margin:32px auto;padding:0 20px}",
    "h1{font-size:22px;margin:0}",
    "h2{font-size:16px;margin:28px 0 8px}",
    ".v{border-left:6px solid;padding:10px 14px;background:#f6f6f8;margin:16px 0}",
    ".v b{font-size:18px}",
    "table{border-collapse:collapse;width:100%}",
    "td{border-top:1px solid #ddd;padding:6px 8px;vertical-align:top}",
    "td:first-child{color:#555;width:34%}",
    "[dir=rtl] .v{border-left:0;border-right:6px solid}",
    "li{margin:6px 0}",
    ".g{color:#b91c1c}",
    ".a{color:#b45309}",
    ".b{color:#15803d}",
    ".i{color:#555}",
    "pre{white-space:pre-wrap;word-break:break-word;background:#f6f6f8;padding:12px;"
    "font-size:13px}",
    "small{color:#666}",
};

struct Veredito {
  std::string_view cor;
  std::string_view mensagem;
};
constexpr std::array<Veredito, 3> vereditos{{
    {"#15803d", "risco-sem-sinais"},  // sem_sinais
    {"#b45309", "risco-atencao"},     // atencao
    {"#b91c1c", "risco-alto"},        // alto
}};

struct NomeDeGravidade {
  std::string_view mensagem;
  std::string_view classe;
};
constexpr std::array<NomeDeGravidade, 4> gravidades{{
    {"gravidade-bom", "b"},      // bom
    {"gravidade-info", "i"},     // info
    {"gravidade-atencao", "a"},  // atencao
    {"gravidade-grave", "g"},    // grave
}};

std::string id_do_tipo(Tipo tipo) {
  std::string id = "tipo-";
  for (char c : nome(tipo)) id += c == '_' ? '-' : c;
  return id;
}

// Which direction controls a text shows by name. What the user checked: every embedding,
// override and isolate. The result's own texts: embeddings and overrides only, which no
// catalogue uses; the Arabic catalogues isolate their arguments with U+2066, U+2068 and U+2069.
enum class Controles { embutimentos, todos };

// The direction control whose UTF-8 form starts at `i`, or 0: U+202A-U+202E are E2 80 AA-AE,
// U+2066-U+2069 are E2 81 A6-A9.
char32_t controle_em(std::string_view t, std::size_t i, Controles quais) {
  if (i + 2 >= t.size()) return 0;
  const auto segundo = static_cast<unsigned char>(t[i + 1]);
  const auto terceiro = static_cast<unsigned char>(t[i + 2]);
  if (segundo == 0x80 && terceiro >= 0xAA && terceiro <= 0xAE) return 0x2000 + (terceiro & 0x3F);
  if (quais == Controles::todos && segundo == 0x81 && terceiro >= 0xA6 && terceiro <= 0xA9) {
    return 0x2040 + (terceiro & 0x3F);
  }
  return 0;
}

// `texto` escaped, each of its direction controls written as its name in a left-to-right
// isolate of its own, which reads the same in any direction and decides no direction around it.
void escrever_texto(std::string& h, std::string_view texto, Controles quais) {
  std::size_t copiado = 0;
  for (std::size_t i = texto.find('\xE2'); i != std::string_view::npos;
       i = texto.find('\xE2', i + 1)) {
    const char32_t controle = controle_em(texto, i, quais);
    if (controle == 0) continue;
    escapar_html_em(h, texto.substr(copiado, i - copiado));
    h += "<bdi dir=\"ltr\">&lt;U+";
    for (int deslocamento = 12; deslocamento >= 0; deslocamento -= 4) {
      h += "0123456789ABCDEF"[(controle >> deslocamento) & 0xF];
    }
    h += "&gt;</bdi>";
    copiado = i + 3;
    i += 2;
  }
  escapar_html_em(h, texto.substr(copiado));
}

// `texto` as an isolate of its own.
void escrever_isolado(std::string& h, std::string_view texto, Controles quais) {
  h += "<bdi>";
  escrever_texto(h, texto, quais);
  h += "</bdi>";
}

// A sender as the engine joins it, "name <address>": the whole takes the direction of the name
// and the address is isolated within it, so the closing ">" stays with the address. Any other
// text (an excerpt cut short) is isolated whole.
void escrever_remetente(std::string& h, std::string_view texto) {
  const std::size_t abre = texto.rfind(" <");
  if (abre == std::string_view::npos || !texto.ends_with('>')) {
    return escrever_isolado(h, texto, Controles::todos);
  }
  h += "<bdi>";
  escrever_texto(h, texto.substr(0, abre), Controles::todos);
  h += ' ';
  escrever_isolado(h, texto.substr(abre + 1), Controles::todos);
  h += "</bdi>";
}

// The signal whose excerpt is a sender as the engine joins it.
constexpr std::string_view sinal_do_remetente = "nome_de_marca_remetente_alheio";

// One header line of an e-mail's copy, "label: value": an isolate that takes the direction of
// its label (the language of the check), the value isolated within it.
void escrever_campo_do_email(std::string& h, std::string_view linha, bool remetente) {
  const std::size_t dois_pontos = linha.find(": ");
  if (dois_pontos == std::string_view::npos) return escrever_texto(h, linha, Controles::todos);
  h += "<bdi>";
  escrever_texto(h, linha.substr(0, dois_pontos + 1), Controles::todos);
  h += ' ';
  const std::string_view valor = linha.substr(dois_pontos + 2);
  if (remetente) {
    escrever_remetente(h, valor);
  } else {
    escrever_isolado(h, valor, Controles::todos);
  }
  h += "</bdi>";
}

// What was checked. An e-mail's copy opens with two header lines in the language of the check
// (sender, then subject); each is isolated, so the copy takes its direction from the body.
void escrever_entrada(std::string& h, const Analise& analise) {
  std::string_view resto = analise.entrada;
  if (analise.tipo == Tipo::email) {
    for (const bool remetente : {true, false}) {
      const std::size_t fim = resto.find('\n');
      escrever_campo_do_email(h, resto.substr(0, fim), remetente);
      if (fim == std::string_view::npos) return;
      h += '\n';
      resto.remove_prefix(fim + 1);
    }
  }
  escrever_texto(h, resto, Controles::todos);
}

// A message formatted with `lugar` as one argument, escaped, with `valor` written where that
// argument stands: no catalogue text holds the control character that marks the place.
constexpr std::string_view lugar = "\x01";

template <typename Escrever>
void escrever_mensagem(std::string& h, std::string_view formatada, Escrever valor) {
  std::size_t copiado = 0;
  for (std::size_t i = formatada.find(lugar); i != std::string_view::npos;
       i = formatada.find(lugar, copiado)) {
    escapar_html_em(h, formatada.substr(copiado, i - copiado));
    valor();
    copiado = i + 1;
  }
  escapar_html_em(h, formatada.substr(copiado));
}

}  // namespace

std::string relatorio_html(const Analise& analise, std::int64_t dia) {
  std::string h;
  h.reserve(8192 + analise.entrada.size() * 2);
  const auto texto = [&h](std::string_view id) { escapar_html_em(h, traduzir_atual(id)); };

  const std::string_view codigo = idioma_atual();
  const std::string data = formatar_data(idioma_atual(), dia);
  h += "<!doctype html><html lang=\"";
  h += codigo;
  h += "\" dir=\"";
  h += codigo == "ar" ? "rtl" : "ltr";
  h += "\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
       "content=\"width=device-width,initial-scale=1\"><title>";
  texto("relatorio-titulo");
  h += separador;
  escapar_html_em(h, data);
  h += "</title><style>";
  for (const auto regra : regras_de_estilo) h += regra;
  h += "</style></head><body><h1>";
  texto("relatorio-titulo");
  h += "</h1><small>";
  escapar_html_em(h, nome_do_produto);
  h += separador;
  texto(id_do_tipo(analise.tipo));
  h += separador;
  escapar_html_em(h, data);
  h += "</small>";

  const auto& veredito = vereditos[static_cast<std::size_t>(analise.risco)];
  h += "<div class=\"v\" style=\"border-color:";
  h += veredito.cor;
  h += "\"><b style=\"color:";
  h += veredito.cor;
  h += "\">";
  h += traduzir_atual(veredito.mensagem);
  h += "</b><br>";
  escrever_isolado(h, analise.resumo, Controles::embutimentos);
  h += "</div>";

  if (!analise.dados.empty()) {
    h += "<h2>";
    texto("relatorio-encontrou");
    h += "</h2><table>";
    for (const auto& dado : analise.dados) {
      h += "<tr><td>";
      escrever_isolado(h, dado.rotulo, Controles::embutimentos);
      h += "</td><td>";
      // Values are read from what was checked.
      escrever_isolado(h, dado.valor, Controles::todos);
      h += "</td></tr>";
    }
    h += "</table>";
  }

  if (!analise.sinais.empty()) {
    h += "<h2>";
    texto("relatorio-sinais");
    h += "</h2><ul>";
    for (const auto& sinal : analise.sinais) {
      const auto& g = gravidades[static_cast<std::size_t>(sinal.gravidade)];
      h += "<li><b class=\"";
      h += g.classe;
      h += "\">";
      escrever_mensagem(
          h,
          traduzir_atual("relatorio-sinal", {{"gravidade", traduzir_atual(g.mensagem)},
                                             {"titulo", std::string(lugar)}}),
          [&] { escrever_isolado(h, sinal.titulo, Controles::embutimentos); });
      h += "</b><br>";
      escrever_isolado(h, sinal.explicacao, Controles::embutimentos);
      if (sinal.trecho) {
        h += "<br><small>";
        escrever_mensagem(h, traduzir_atual("relatorio-trecho", {{"trecho", std::string(lugar)}}),
                          [&] {
                            if (sinal.codigo == sinal_do_remetente) {
                              escrever_remetente(h, *sinal.trecho);
                            } else {
                              escrever_isolado(h, *sinal.trecho, Controles::todos);
                            }
                          });
        h += "</small>";
      }
      h += "</li>";
    }
    h += "</ul>";
  }

  h += "<h2>";
  texto("relatorio-o-que-fazer");
  h += "</h2><ul>";
  for (const auto& conselho : analise.conselhos) {
    h += "<li>";
    escrever_isolado(h, conselho, Controles::embutimentos);
    h += "</li>";
  }
  h += "</ul>";

  if (analise.risco != Risco::sem_sinais) {
    h += "<h2>";
    texto("relatorio-ja-cai");
    h += "</h2><ul>";
    for (int n = 1; n <= 7; ++n) {
      const std::string base = "ja-cai-" + std::to_string(n);
      h += "<li><b>";
      texto(base + "-titulo");
      h += "</b>: ";
      texto(base + "-texto");
      h += "</li>";
    }
    h += "</ul>";
  }

  h += "<h2>";
  texto("relatorio-conferido");
  h += "</h2><pre dir=\"auto\">";
  escrever_entrada(h, analise);
  h += "</pre>\n<p><small>";
  texto("relatorio-rodape");
  h += "</small></p></body></html>";
  return h;
}

}  // namespace motor
