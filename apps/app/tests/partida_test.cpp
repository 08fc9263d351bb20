// Start-up language and configuration folder from the environment.
#include "partida.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "ajustes.hpp"

namespace app {
namespace {

// Sets the listed variables for one test and puts the old values back afterwards.
class Ambiente {
 public:
  // Applies the values in list order, noting each variable's old state just before changing it.
  // nullopt means the variable is absent, which is not the same as set to an empty string; both
  // states are saved and restored as they were.
  Ambiente(std::initializer_list<std::pair<const char*, std::optional<std::string>>> valores) {
    for (const auto& [nome, valor] : valores) {
      const char* antigo = std::getenv(nome);
      // The old text is copied into a string because the pointer from getenv may stop being valid
      // once setenv or unsetenv touches the variable.
      antigos_.push_back({nome, antigo ? std::optional<std::string>(antigo) : std::nullopt});
      definir(nome, valor);
    }
  }
  // Restores in the same order as the list, so a name must appear in it once: a repeat would put
  // back the value set by its first entry.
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
  // Names are kept as bare pointers, so they must outlive the object; the tests pass string
  // literals.
  std::vector<std::pair<const char*, std::optional<std::string>>> antigos_;
};

using V = std::optional<std::string>;
constexpr auto nada = std::nullopt;

// The program's own variable is returned untrimmed, but one that is empty, blank or not UTF-8 is
// passed over. The system variables are cut down to the bare locale: "ar_EG.UTF-8@latin" gives
// "ar_EG" and "::fr_FR" gives "fr_FR". C or POSIX ends the search with an empty result: with
// LC_ALL at "C.UTF-8", a LANG of "fr_FR" is not consulted.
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
    // All five variables are set or removed for each case, so the locale of the machine running
    // the tests cannot leak in. The object needs a name: a temporary would restore the old values
    // before the check below.
    const Ambiente ambiente{{"MARLOWEN_KORVANE_IDIOMA", caso.idioma},
                            {"LANGUAGE", caso.language},
                            {"LC_ALL", caso.lc_all},
                            {"LC_MESSAGES", caso.lc_messages},
                            {"LANG", caso.lang}};
    EXPECT_EQ(idioma_preferido(), caso.esperado);
  }
}

// A variable that is set but empty still wins over the later ones and leaves a relative path: an
// empty APPDATA hides XDG_CONFIG_HOME "/x". Only HOME gets ".config" added, and with none of the
// three the folder starts at ".".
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
    // Compared as text, since path equality would not notice a doubled slash, as "/a/" might
    // produce.
    EXPECT_EQ(pasta_de_configuracao().string(), caso.esperado);
  }
}

TEST(NomeDaInstancia, UmPorPasta) {
  const std::string id = "br.com.marlowensystem.korvane";
  const std::string a = nome_da_instancia(id, "/h/.config/Marlowen System/Marlowen Korvane");
  // 2 is for ".p" and 16 for the hexadecimal digits. This has to stop the test on failure: the
  // digit search below would find nothing wrong in a name that is too short.
  ASSERT_EQ(a.size(), id.size() + 2 + 16) << a;
  EXPECT_EQ(a.rfind(id + ".p", 0), 0u) << a;
  EXPECT_EQ(a.find_first_not_of("0123456789abcdef", id.size() + 2), std::string::npos) << a;
  EXPECT_EQ(nome_da_instancia(id, "/h/.config/Marlowen System/Marlowen Korvane"), a);
  // The same folder written another way is the same instance.
  EXPECT_EQ(nome_da_instancia(id, "/h/.config/./Marlowen System//Marlowen Korvane"), a);
  EXPECT_NE(nome_da_instancia(id, "/outra/.config/Marlowen System/Marlowen Korvane"), a);
  // A relative folder counts from the working directory.
  EXPECT_EQ(nome_da_instancia(id, "Marlowen System/Marlowen Korvane"),
            nome_da_instancia(
                id, std::filesystem::current_path() / "Marlowen System" / "Marlowen Korvane"));
}

TEST(Ajustes, UrlDoProdutoEVersao) {
  EXPECT_TRUE(url_do_produto().starts_with("https://"));
  EXPECT_EQ(url_do_produto().find('/', 8), std::string_view::npos);
  EXPECT_EQ(versao(), "0.1.1");
}

}  // namespace
}  // namespace app
