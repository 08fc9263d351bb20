// Start-up language and configuration folder from the environment.
#include "partida.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

#include "ajustes.hpp"

namespace app {
namespace {

// Sets the listed variables for one test and puts the old values back afterwards.
class Ambiente {
 public:
  Ambiente(std::initializer_list<std::pair<const char*, std::optional<std::string>>> valores) {
    for (const auto& [nome, valor] : valores) {
      const char* antigo = std::getenv(nome);
      antigos_.push_back({nome, antigo ? std::optional<std::string>(antigo) : std::nullopt});
      definir(nome, valor);
    }
  }
  ~Ambiente() {
    for (const auto& [nome, valor] : antigos_) definir(nome, valor);
  }

 private:
  static void definir(const char* nome, const std::optional<std::string>& valor) {
    if (valor) {
      ::setenv(nome, valor->c_str(), 1);
    } else {
      ::unsetenv(nome);
    }
  }
  std::vector<std::pair<const char*, std::optional<std::string>>> antigos_;
};

using V = std::optional<std::string>;
constexpr auto nada = std::nullopt;

TEST(IdiomaPreferido, OrdemDasFontes) {
  struct Caso {
    const char* nome;
    V idioma, language, lc_all, lc_messages, lang;
    std::string esperado;
  } casos[] = {
      {"variavel propria", "fr", "de", "it_IT", nada, "es_ES", "fr"},
      {"variavel sem aparar", " pt_br ", nada, nada, nada, nada, " pt_br "},
      {"variavel vazia", "", "de_CH:en_US", nada, nada, nada, "de_CH"},
      {"variavel em branco", " \t", nada, nada, nada, "ja_JP.UTF-8", "ja_JP"},
      {"variavel U+3000", "\u3000", nada, nada, nada, "it_IT", "it_IT"},
      {"variavel nao utf8", "\xff", nada, nada, nada, "it_IT", "it_IT"},
      {"hifen sozinho", "-", "de", nada, nada, nada, "-"},
      {"so o primeiro da lista", nada, "zh_CN:pt_BR", nada, nada, nada, "zh_CN"},
      {"entradas vazias da lista", nada, "::fr_FR", nada, nada, "de_DE", "fr_FR"},
      {"LANGUAGE vazio", nada, "", "en_US.UTF-8", nada, nada, "en_US"},
      {"LC_ALL antes", nada, nada, "ar_EG.UTF-8@latin", "de_DE", "fr_FR", "ar_EG"},
      {"LC_MESSAGES antes de LANG", nada, nada, nada, "de_DE@euro", "fr_FR", "de_DE"},
      {"LANG", nada, nada, nada, nada, "pt_PT.UTF-8", "pt_PT"},
      {"C nao e idioma", nada, nada, "C.UTF-8", nada, "fr_FR", ""},
      {"POSIX nao e idioma", nada, nada, nada, nada, "POSIX", ""},
      {"nada", nada, nada, nada, nada, nada, ""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const Ambiente ambiente{{"MARLOWEN_KORVANE_IDIOMA", caso.idioma},
                            {"LANGUAGE", caso.language},
                            {"LC_ALL", caso.lc_all},
                            {"LC_MESSAGES", caso.lc_messages},
                            {"LANG", caso.lang}};
    EXPECT_EQ(idioma_preferido(), caso.esperado);
  }
}

TEST(PastaDeConfiguracao, OrdemDasVariaveis) {
  struct Caso {
    const char* nome;
    V appdata, xdg, home;
    std::string esperado;
  } casos[] = {
      {"APPDATA", "/a", "/x", "/h", "/a/Marlowen System/Marlowen Korvane"},
      {"APPDATA com barra", "/a/", nada, nada, "/a/Marlowen System/Marlowen Korvane"},
      {"APPDATA vazio", "", "/x", "/h", "Marlowen System/Marlowen Korvane"},
      {"XDG sem .config", nada, "/x", "/h", "/x/Marlowen System/Marlowen Korvane"},
      {"XDG vazio", nada, "", "/h", "Marlowen System/Marlowen Korvane"},
      {"HOME", nada, nada, "/h", "/h/.config/Marlowen System/Marlowen Korvane"},
      {"HOME vazio", nada, nada, "", ".config/Marlowen System/Marlowen Korvane"},
      {"nenhuma", nada, nada, nada, "./Marlowen System/Marlowen Korvane"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const Ambiente ambiente{
        {"APPDATA", caso.appdata}, {"XDG_CONFIG_HOME", caso.xdg}, {"HOME", caso.home}};
    EXPECT_EQ(pasta_de_configuracao().string(), caso.esperado);
  }
}

TEST(Ajustes, UrlDoProdutoEVersao) {
  EXPECT_TRUE(url_do_produto().starts_with("https://"));
  EXPECT_EQ(url_do_produto().find('/', 8), std::string_view::npos);
  EXPECT_EQ(versao(), "0.1.1");
}

}  // namespace
}  // namespace app
