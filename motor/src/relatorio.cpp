// The HTML report of one result.
#include "motor/relatorio.hpp"

#include <array>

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
  escapar_html_em(h, analise.resumo);
  h += "</div>";

  if (!analise.dados.empty()) {
    h += "<h2>";
    texto("relatorio-encontrou");
    h += "</h2><table>";
    for (const auto& dado : analise.dados) {
      h += "<tr><td>";
      escapar_html_em(h, dado.rotulo);
      h += "</td><td>";
      escapar_html_em(h, dado.valor);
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
      escapar_html_em(
          h, traduzir_atual("relatorio-sinal",
                            {{"gravidade", traduzir_atual(g.mensagem)}, {"titulo", sinal.titulo}}));
      h += "</b><br>";
      escapar_html_em(h, sinal.explicacao);
      if (sinal.trecho) {
        h += "<br><small>";
        escapar_html_em(h, traduzir_atual("relatorio-trecho", {{"trecho", *sinal.trecho}}));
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
    escapar_html_em(h, conselho);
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
  escapar_html_em(h, analise.entrada);
  h += "</pre>\n<p><small>";
  texto("relatorio-rodape");
  h += "</small></p></body></html>";
  return h;
}

}  // namespace motor
