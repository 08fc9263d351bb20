// Page-file requests: path rules, content types and the documents' security policy.
#include "casca/servidor.hpp"

#include <array>
#include <optional>

namespace casca {
namespace {

// Answers a request for a page file from the compiled-in table. servir decodes the path, tries a
// fixed list of routes in order and answers with the first one obter_arquivo can deliver, adding
// its content type and, for HTML, the security policy. If the policy may be altered,
// politica_do_documento adds the hashes of that document's scripts to it. No state is kept between
// calls. An undecodable path, or one for which no route delivers, yields a default Resposta.
int valor_hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Percent-decoding; a broken escape or an encoded NUL makes the path unusable.
std::optional<std::string> decodificar(std::string_view s) {
  std::string saida;
  saida.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      saida += s[i];
      continue;
    }
    // Both digits must lie inside the text: in "a%4" the escape starts at 1 and would need index
    // 3, which is already the size.
    if (i + 2 >= s.size()) return std::nullopt;
    const int alto = valor_hex(s[i + 1]);
    const int baixo = valor_hex(s[i + 2]);
    if (alto < 0 || baixo < 0 || (alto == 0 && baixo == 0)) return std::nullopt;
    // "%2F" gives 2 * 16 + 15 = 47, a slash. The result is not decoded again, so "%2541" ends as
    // "%41".
    saida += static_cast<char>(alto * 16 + baixo);
    i += 2;
  }
  return saida;
}

bool termina_com(std::string_view s, std::string_view fim) {
  return s.size() >= fim.size() && s.substr(s.size() - fim.size()) == fim;
}

// The sources of directive `nome` in `politica`, if it has one.
std::optional<std::string_view> fontes_da_diretiva(std::string_view politica,
                                                   std::string_view nome) {
  while (!politica.empty()) {
    const std::size_t fim = politica.find(';');
    std::string_view diretiva = politica.substr(0, fim);
    politica = fim == std::string_view::npos ? std::string_view{} : politica.substr(fim + 1);
    while (!diretiva.empty() && diretiva.front() == ' ') diretiva.remove_prefix(1);
    while (!diretiva.empty() && diretiva.back() == ' ') diretiva.remove_suffix(1);
    const std::size_t espaco = diretiva.find(' ');
    // Without a space the whole directive is its name. An empty result means the directive is
    // there without sources, nullopt that it is absent. The view points into `politica` and must
    // not outlive it.
    if (diretiva.substr(0, espaco) == nome) {
      return espaco == std::string_view::npos ? std::string_view{} : diretiva.substr(espaco + 1);
    }
  }
  return std::nullopt;
}

}  // namespace

// With one script hash H, "default-src 'self'" becomes "default-src 'self'; script-src 'self' H",
// while an existing script-src just gets H at its end. Hashes for other targets are ignored.
std::string politica_do_documento(std::string_view politica, const std::vector<HashCsp>& hashes) {
  std::string extra;
  for (const HashCsp& h : hashes) {
    if (h.alvo == Alvo::script) extra.append(" ").append(h.expressao);
  }
  if (extra.empty()) return std::string(politica);

  std::string saida;
  bool tinha_script_src = false;
  std::string_view resto = politica;
  while (!resto.empty()) {
    const std::size_t fim = resto.find(';');
    std::string_view diretiva = resto.substr(0, fim);
    resto = fim == std::string_view::npos ? std::string_view{} : resto.substr(fim + 1);
    std::string_view aparada = diretiva;
    while (!aparada.empty() && aparada.front() == ' ') aparada.remove_prefix(1);
    while (!aparada.empty() && aparada.back() == ' ') aparada.remove_suffix(1);
    // Empty directives, such as the one in "a; ; b", are dropped so that the joined text has no
    // empty part.
    if (aparada.empty()) continue;
    if (!saida.empty()) saida += "; ";
    saida += aparada;
    if (aparada.substr(0, aparada.find(' ')) == "script-src") {
      tinha_script_src = true;
      saida += extra;
    }
  }
  if (!tinha_script_src) {
    if (!saida.empty()) saida += "; ";
    saida += "script-src";
    // Browsers fall back to default-src for scripts only while script-src is absent. Adding one
    // ends that fallback, so its sources are copied first; otherwise scripts they allowed would
    // stop loading.
    if (auto padrao = fontes_da_diretiva(politica, "default-src"); padrao && !padrao->empty()) {
      saida.append(" ").append(*padrao);
    }
    saida += extra;
  }
  return saida;
}

// The first extension that ends the route wins, and case counts. The views returned point to
// string literals, so they stay valid after the call.
std::string_view tipo_de_conteudo(std::string_view rota) {
  struct Tipo {
    std::string_view extensao, mime;
  };
  static constexpr std::array<Tipo, 15> tipos{{
      {".html", "text/html; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".mjs", "text/javascript; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},
      {".json", "application/json"},
      {".svg", "image/svg+xml"},
      {".png", "image/png"},
      {".jpg", "image/jpeg"},
      {".webp", "image/webp"},
      {".ico", "image/vnd.microsoft.icon"},
      {".woff2", "font/woff2"},
      {".woff", "font/woff"},
      {".ttf", "font/ttf"},
      {".txt", "text/plain; charset=utf-8"},
      {".wasm", "application/wasm"},
  }};
  for (const Tipo& t : tipos) {
    if (termina_com(rota, t.extensao)) return t.mime;
  }
  return "application/octet-stream";
}

Resposta servir(const TabelaDaPagina& tabela, std::string_view caminho, std::string_view politica,
                bool alterar_politica) {
  // One trailing slash is dropped before decoding, so "docs/" and "docs" try the same routes,
  // while an encoded slash at the end stays.
  if (!caminho.empty() && caminho.back() == '/') caminho.remove_suffix(1);
  std::optional<std::string> decodificado = decodificar(caminho);
  if (!decodificado) return {};
  std::string_view caminho_limpo = *decodificado;
  if (!caminho_limpo.empty() && caminho_limpo.front() == '/') caminho_limpo.remove_prefix(1);
  const std::string base =
      caminho_limpo.empty() ? std::string("index.html") : std::string(caminho_limpo);

  // For "docs" the routes are /docs, /docs.html, /docs/index.html and last /index.html, so a path
  // matching no file gets the start page with status 200.
  const std::array<std::string, 4> candidatos{"/" + base, "/" + base + ".html",
                                              "/" + base + "/index.html", "/index.html"};
  for (const std::string& rota : candidatos) {
    std::optional<std::vector<std::uint8_t>> bytes = obter_arquivo(tabela, rota);
    if (!bytes) continue;
    Resposta r;
    r.status = 200;
    r.tipo = std::string(tipo_de_conteudo(rota));
    r.corpo = std::move(*bytes);
    // The route found decides, not the path asked for: "docs" answered by /docs.html still gets
    // the policy.
    if (termina_com(rota, ".html") && !politica.empty()) {
      r.politica = alterar_politica
                       ? politica_do_documento(politica, hashes_do_documento(tabela, rota))
                       : std::string(politica);
    }
    return r;
  }
  return {};
}

}  // namespace casca
