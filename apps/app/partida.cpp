// Start-up language and configuration folder, from the environment.
#include "partida.hpp"

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "motor/analise.hpp"
#include "motor/produto.hpp"
#include "motor/utf8.hpp"

namespace app {
namespace {

bool utf8_valido(std::string_view texto) {
  for (std::size_t pos = 0; pos < texto.size();) {
    const auto d = motor::utf8::decodificar(texto, pos);
    if (d.cp == motor::utf8::substituto && d.bytes == 1) return false;
    pos += d.bytes;
  }
  return true;
}

// A locale name as the C library takes it ("pt_BR.UTF-8@euro") reduced to its language tag.
std::string sem_codificacao(std::string_view nome) {
  nome = nome.substr(0, nome.find_first_of(".@"));
  if (nome == "C" || nome == "POSIX" || !utf8_valido(nome)) return {};
  return std::string(nome);
}

std::string_view variavel(const char* nome) {
  const char* valor = std::getenv(nome);
  return valor ? std::string_view(valor) : std::string_view();
}

}  // namespace

std::string idioma_preferido() {
  if (const char* valor = std::getenv("MARLOWEN_KORVANE_IDIOMA")) {
    const std::string_view texto(valor);
    if (utf8_valido(texto) && !motor::aparar(texto).empty()) return std::string(texto);
  }
  // LANGUAGE is a list of names separated by ":"; only the first usable one counts.
  std::string_view lista = variavel("LANGUAGE");
  while (!lista.empty()) {
    const auto fim = lista.find(':');
    std::string nome = sem_codificacao(lista.substr(0, fim));
    if (!nome.empty()) return nome;
    if (fim == std::string_view::npos) break;
    lista.remove_prefix(fim + 1);
  }
  // The locale in force for messages: LC_ALL overrides LC_MESSAGES, which overrides LANG.
  for (const char* nome : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string_view valor = variavel(nome);
    if (!valor.empty()) return sem_codificacao(valor);
  }
  return {};
}

std::filesystem::path pasta_de_configuracao() {
  std::filesystem::path base;
  if (const char* appdata = std::getenv("APPDATA")) {
    base = appdata;
  } else if (const char* xdg = std::getenv("XDG_CONFIG_HOME")) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME")) {
    base = std::filesystem::path(home) / ".config";
  } else {
    base = ".";
  }
  return base / "Marlowen System" / motor::nome_do_produto;
}

std::string nome_da_instancia(std::string_view identificador, const std::filesystem::path& pasta) {
  std::error_code erro;
  std::filesystem::path absoluta = std::filesystem::absolute(pasta, erro);
  if (erro) absoluta = pasta;
  const std::string texto = absoluta.lexically_normal().native();
  // FNV-1a: stable across runs and builds, which std::hash need not be.
  std::uint64_t h = 14695981039346656037ull;
  for (const char c : texto) {
    h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  }
  static constexpr char hex[] = "0123456789abcdef";
  std::string nome(identificador);
  nome += ".p";
  for (int i = 60; i >= 0; i -= 4) nome += hex[(h >> i) & 15];
  return nome;
}

}  // namespace app
