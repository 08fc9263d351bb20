// Our URL parser on the forms the link check relies on; the web-platform tests cover the rest.
#include "url.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace motor::url {
namespace {

TEST(Url, ParsesAbsoluteUrls) {
  struct Caso {
    std::string entrada;
    std::optional<std::string> href;  // none: refused
    TipoDeHost tipo = TipoDeHost::dominio;
  } casos[] = {
      // numeric hosts in every form, written back in one
      {"http://0300.0250.0.1/", "http://192.168.0.1/", TipoDeHost::ipv4},
      {"http://3232235521/", "http://192.168.0.1/", TipoDeHost::ipv4},
      {"http://192.168.1/", "http://192.168.0.1/", TipoDeHost::ipv4},
      {"http://0xC0A80001./", "http://192.168.0.1/", TipoDeHost::ipv4},
      {"http://1.2.3.4.5/", std::nullopt},
      {"http://256.1.1.1/", std::nullopt},
      {"http://1.2.3.256/", std::nullopt},
      {"http://a.0x/", std::nullopt},
      {"http://[::FFFF:192.168.0.1]/", "http://[::ffff:c0a8:1]/", TipoDeHost::ipv6},
      {"http://[1:0:0:2:0:0:0:3]/", "http://[1:0:0:2::3]/", TipoDeHost::ipv6},
      {"http://[1::2::3]/", std::nullopt},
      // domains
      {"https://Bücher.DE/", "https://xn--bcher-kva.de/"},
      {"https://EXAMPLE.com./", "https://example.com./"},
      {"https://a b.com/", std::nullopt},
      {"https://xn--tešla/", std::nullopt},
      {"https://a%2Fb/", std::nullopt},
      // user part and port
      {"http://u:p@a:80/", "http://u:p@a/"},
      {"http://us:er:p w@a/", "http://us:er%3Ap%20w@a/"},
      {"http://u:p@v:q@a/", "http://u:p%40v%3Aq@a/"},
      {"http://u@v:w@a/", "http://u%40v:w@a/"},
      {"https://a:80", "https://a:80/"},
      {"http://a:/", "http://a/"},
      {"http://a:65536/", std::nullopt},
      {"http://@a/", "http://a/"},
      {"http://u@/", std::nullopt},
      // path, query and fragment
      {"http://a/b/../c/./d", "http://a/c/d"},
      {"http://a/bbbbbbbbbb/../c", "http://a/c"},
      {"http://a/bbbbbbbbbb/cccccccccc/..", "http://a/bbbbbbbbbb/"},
      {"http://a/%2e%2e/bbbbbbbbbb/%2E", "http://a/bbbbbbbbbb/"},
      {"http://a/\u00e9\u00e9\u00e9\u00e9/x", "http://a/%C3%A9%C3%A9%C3%A9%C3%A9/x"},
      {"http://a/%2e%2E/x/..", "http://a/"},
      {"http://a/ é", "http://a/%20%C3%A9"},
      {"http://a/?q'1 #f`", "http://a/?q%271%20#f%60"},
      {"ht\ttp://a\n.com\r", "http://a.com/"},
      {"  http:\\\\a\\b  ", "http://a/b"},
      {"http://a/\xff", "http://a/%EF%BF%BD"},
      // opaque paths and other schemes
      {"javascript:alert(1)", "javascript:alert(1)", TipoDeHost::nenhum},
      {"data:text/html,<b>", "data:text/html,<b>", TipoDeHost::nenhum},
      {"file:///C|/x", "file:///C:/x", TipoDeHost::vazio},
      {"ftp://a:21/", "ftp://a/"},
      // not absolute URLs
      {"", std::nullopt},
      {"http:", std::nullopt},
      {"http://", std::nullopt},
      {"1http://a/", std::nullopt},
      {"//a/b", std::nullopt},
      {"exemplo.com", std::nullopt},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.entrada);
    const auto url = analisar(c.entrada);
    ASSERT_EQ(url.has_value(), c.href.has_value());
    if (!url) {
      continue;
    }
    EXPECT_EQ(serializar(*url), *c.href);
    EXPECT_EQ(url->tipo_de_host, c.tipo);
    // Parsing what we wrote gives the same URL.
    EXPECT_EQ(analisar(serializar(*url)), url);
  }
}

// For the link check, a host outside ASCII that DNS could never hold is kept as written; any
// other parses as the standard says.
TEST(Url, SoConverteOQueCabeNoDns) {
  constexpr Opcoes so_dns{.so_converte_o_que_cabe_no_dns = true};
  const std::string longo(300, 'a');
  struct Caso {
    std::string entrada;
    std::optional<std::string> href;  // none: refused
  } casos[] = {
      {"http://" + std::string(300, 'A') + "\u00e9.com/", "http://" + longo + "\u00e9.com/"},
      {"http://\u00e9" + longo + "/x/y", "http://\u00e9" + longo + "/x/y"},
      {"http://\u00e9" + longo + "%25/", std::nullopt},  // "%" is still forbidden
      {"http://\u00e9" + longo + "%2F/", std::nullopt},
      {"http://\u00e9" + std::string(62, 'a') + "/",
       "http://xn--" + std::string(62, 'a') + "-9nf/"},
      {"https://B\u00fccher.DE/", "https://xn--bcher-kva.de/"},
      {"http://" + longo + "/", "http://" + longo + "/"},  // ASCII is only lower-cased anyway
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.entrada.substr(0, 40));
    const auto url = analisar(c.entrada, so_dns);
    ASSERT_EQ(url.has_value(), c.href.has_value());
    if (!url) continue;
    EXPECT_EQ(serializar(*url), *c.href);
    EXPECT_EQ(url->tipo_de_host, TipoDeHost::dominio);
    EXPECT_EQ(analisar(serializar(*url), so_dns), url);
  }
  // The path as written and no query or fragment, for a reader of the path's extension alone.
  constexpr Opcoes so_o_caminho{.caminho_como_escrito = true, .sem_consulta_nem_fragmento = true};
  struct Leitura {
    std::string entrada;
    std::string caminho;
    bool consulta, fragmento;
  } leituras[] = {
      {"http://a/b c/\u00e9.exe?x=\u00e9#\u00e9", "/b c/\u00e9.exe", true, true},
      {"http://a/bbbbbbbbbb/../%2e%2E/c\\d.APK", "/c/d.APK", false, false},
      {"http://a/x#f", "/x", false, true},
      {"javascript:alert(1) \u00e9?q", "alert(1) \u00e9", true, false},
  };
  for (const auto& l : leituras) {
    SCOPED_TRACE(l.entrada);
    const auto url = analisar(l.entrada, so_o_caminho);
    ASSERT_TRUE(url.has_value());
    EXPECT_EQ(url->caminho, l.caminho);
    EXPECT_EQ(url->consulta, l.consulta ? std::optional<std::string>("") : std::nullopt);
    EXPECT_EQ(url->fragmento, l.fragmento ? std::optional<std::string>("") : std::nullopt);
  }

  // Without the option the long label is converted, as the standard says.
  const auto padrao = analisar("http://\u00e9" + longo + "/");
  ASSERT_TRUE(padrao.has_value());
  EXPECT_TRUE(padrao->host.starts_with("xn--"));
}

// The user info runs to the last "@": each "@" before it is encoded as "%40" and its first ":"
// starts the password. A limit keeps the beginning of each of the two, and the rest of the URL.
TEST(Url, UsuarioESenha) {
  constexpr std::size_t todo = Opcoes{}.usuario_e_senha_ate;
  struct Caso {
    std::string entrada;
    std::size_t ate;
    std::optional<std::string> usuario;  // none: refused
    std::string senha;
    std::string host = "x.com";
  } casos[] = {
      {"http://a@b@c:d@e:f@x.com/", todo, "a%40b%40c", "d%40e%3Af"},
      {"http://@@@x.com/", todo, "%40%40", ""},
      {"http://:@x.com/", todo, "", ""},
      {"http://\u00e9:\u00e7@x.com/", todo, "%C3%A9", "%C3%A7"},
      {"http://a@b\\c@d/", todo, "a", "", "b"},  // a backslash ends a special authority
      {"http://a@b?c@d/", todo, "a", "", "b"},
      {"sc://a@b/c@d", todo, "a", "", "b"},
      {"http://a@/x", todo, std::nullopt, ""},
      {"http://a@@", todo, std::nullopt, ""},
      {"http://" + std::string(1000, '@') + "x.com/", 4, "%40%", ""},
      {"http://" + std::string(1000, '@') + "x.com/", 6, "%40%40", ""},
      {"http://\u00e9\u00e9:^^^@x.com/", 4, "%C3%", "%5E%"},
      {"http://ab:c@x.com:81/p?q#f", 4, "ab", "c"},
      {"http://a:b@x.com/", 0, "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.entrada.substr(0, 40) + " ate " + std::to_string(c.ate));
    const auto url = analisar(c.entrada, {.usuario_e_senha_ate = c.ate});
    ASSERT_EQ(url.has_value(), c.usuario.has_value());
    if (!url) continue;
    EXPECT_EQ(url->usuario, *c.usuario);
    EXPECT_EQ(url->senha, c.senha);
    EXPECT_EQ(url->host, c.host);
    // Nothing else depends on the limit.
    auto inteiro = analisar(c.entrada);
    ASSERT_TRUE(inteiro.has_value());
    EXPECT_EQ(inteiro->usuario.substr(0, c.ate), url->usuario);
    EXPECT_EQ(inteiro->senha.substr(0, c.ate), url->senha);
    inteiro->usuario = url->usuario;
    inteiro->senha = url->senha;
    EXPECT_EQ(inteiro, url);
  }
}

TEST(Url, Components) {
  const auto url = analisar("HTTPS://user:pa%20ss@Sub.Example.com:8443/a/b.APK?x=1#frag");
  ASSERT_TRUE(url.has_value());
  EXPECT_EQ(url->esquema, "https");
  EXPECT_EQ(url->usuario, "user");
  EXPECT_EQ(url->senha, "pa%20ss");
  EXPECT_EQ(url->host, "sub.example.com");
  EXPECT_EQ(url->porta, 8443);
  EXPECT_EQ(url->caminho, "/a/b.APK");
  EXPECT_EQ(url->consulta, "x=1");
  EXPECT_EQ(url->fragmento, "frag");
  EXPECT_FALSE(url->caminho_opaco);
}

}  // namespace
}  // namespace motor::url
