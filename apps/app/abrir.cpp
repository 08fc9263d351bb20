// Opening files and links with GIO: GUri for the origin check, GAppInfo for the launch.
#include "abrir.hpp"

#include <gio/gio.h>
#include <sys/stat.h>

#include <filesystem>

#include "comum/gobjeto.hpp"

namespace app {
namespace {

// Two origins are equal when scheme, host and port all match. `origem` fills both texts in lower
// case and replaces a missing port by the scheme's default, so the generated member-by-member
// comparison is enough.
struct Origem {
  std::string esquema, host;
  int porta;
  friend bool operator==(const Origem&, const Origem&) = default;
};

// -1 is also GUri's value for "no port", so another scheme without a port keeps -1 and equals only
// another URL that has none.
int porta_padrao(std::string_view esquema) {
  if (esquema == "https") return 443;
  if (esquema == "http") return 80;
  return -1;
}

std::string minusculas(const char* texto) {
  std::string s = texto ? texto : "";
  for (char& c : s) c = g_ascii_tolower(c);
  return s;
}

// Strict RFC 3986 parsing: anything that needs repairing is refused, so what we accept is
// read the same way by whatever opens it.
std::optional<Origem> origem(std::string_view url) {
  // `c_str()` would end at a NUL, and only the part before it would be parsed and compared.
  if (url.find('\0') != std::string_view::npos) return std::nullopt;
  const std::string texto(url);
  GError* erro = nullptr;
  const glib::Uri uri(g_uri_parse(texto.c_str(), G_URI_FLAGS_NONE, &erro));
  const glib::Erro liberar(erro);
  if (!uri || !g_uri_get_host(uri.get()) || !*g_uri_get_host(uri.get())) return std::nullopt;
  Origem o{minusculas(g_uri_get_scheme(uri.get())), minusculas(g_uri_get_host(uri.get())),
           g_uri_get_port(uri.get())};
  if (o.porta == -1) o.porta = porta_padrao(o.esquema);
  return o;
}

}  // namespace

bool e_relatorio(std::string_view caminho) {
  if (caminho.find('\0') != std::string_view::npos) return false;
  const std::string texto(caminho);
  struct stat info {};
  if (::stat(texto.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  // With no slash `rfind` gives npos, and npos + 1 wraps to 0, so the whole path is the name.
  // "/tmp/a.b.HTML" gives "a.b.HTML", whose last dot leaves "HTML".
  const std::string_view nome = caminho.substr(caminho.rfind('/') + 1);
  const auto ponto = nome.rfind('.');
  if (ponto == std::string_view::npos || ponto == 0) return false;
  return g_ascii_strcasecmp(std::string(nome.substr(ponto + 1)).c_str(), "html") == 0;
}

bool mesma_origem(std::string_view url, std::string_view produto) {
  const auto a = origem(url);
  // Two empty optionals compare equal, so without the first test two unparsable URLs would count
  // as one origin.
  return a && a == origem(produto);
}

std::optional<std::string> uri_de_arquivo(std::string_view caminho) {
  if (caminho.empty() || caminho.find('\0') != std::string_view::npos) return std::nullopt;
  std::error_code erro_absoluto;
  const auto absoluto = std::filesystem::absolute(std::filesystem::path(caminho), erro_absoluto);
  if (erro_absoluto) return std::nullopt;
  GError* erro = nullptr;
  const glib::Texto uri(g_filename_to_uri(absoluto.c_str(), nullptr, &erro));
  const glib::Erro liberar(erro);
  if (!uri) return std::nullopt;
  return std::string(uri.get());
}

std::optional<std::string> abrir_com_o_sistema(const std::string& uri) {
  GError* erro = nullptr;
  if (g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &erro)) return std::nullopt;
  // Frees the GError on leaving the scope, after its message has been copied into the returned
  // string.
  const glib::Erro liberar(erro);
  return std::string(erro ? erro->message : "the default application could not be started");
}

}  // namespace app
