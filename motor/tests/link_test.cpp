// The link check: how a link is read, and its findings, rows, advice and domain.
#include "motor/link.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "motor/analise.hpp"
#include "motor/idioma.hpp"
#include "motor/utf8.hpp"
#include "sinal_esperado.hpp"
#include "url.hpp"

namespace motor {
namespace {

using namespace std::string_literals;
using G = Gravidade;

// Builds a finding as the check should return it. With no `mensagem`, the message is looked up
// under the code's own text. A name is passed only where one code has a second message, as
// "link_ilegivel" has with "link_sem_destino".
Sinal sinal(CodigoDeSinal codigo, G g, std::string_view trecho,
            std::initializer_list<Argumento> args = {}, std::string_view mensagem = {}) {
  // The excerpt goes through `com_trecho`, so rows can pass a whole link, however long, and still
  // compare equal: the expected side is cut to 160 characters as well.
  return com_trecho(
      teste::sinal_esperado(codigo, g, mensagem.empty() ? codigo.texto() : mensagem, args), trecho);
}

// The label is given as a message key and translated here, so the rows hold in whichever language
// is current. The value is kept as given.
Dado dado(std::string_view rotulo, std::string valor) {
  return Dado{traduzir_atual(rotulo), std::move(valor)};
}

// Covers the reading step alone, with no findings. Quotes, brackets and outer spaces are stripped,
// a missing scheme becomes http, and what the parser refuses gives no value.
TEST(Link, ReadsTheLinkText) {
  struct Caso {
    std::string_view texto;
    std::optional<std::string_view> href;  // none: the parser refuses it
  } casos[] = {
      {"  (\"https://Exemplo.com/a\")  ", "https://exemplo.com/a"},
      {"<exemplo.com>", "http://exemplo.com/"},
      {"[www.exemplo.com/x?y#z]", "http://www.exemplo.com/x?#"},  // query and fragment unread
      {"https://exemplo.com/\u00e9 x.APK", "https://exemplo.com/\u00e9 x.APK"},  // path as written
      {"HTTPS://exemplo.com", "https://exemplo.com/"},
      {"JavaScript:alert(1)", "javascript:alert(1"},  // the closing parenthesis is stripped
      {"ftp://exemplo.com:21/a", "ftp://exemplo.com/a"},
      {"exemplo.com:8080", "http://exemplo.com:8080/"},
      {"http://0x7f.1/", "http://127.0.0.1/"},
      {"mailto:a@b.com", "http://mailto:a@b.com/"},  // a user part before the host
      {"\"'()<>[]", std::nullopt},
      {"", std::nullopt},
      {"http://", std::nullopt},
      {"https://exemplo.com:70000", std::nullopt},
      {"https://exa mple.com", std::nullopt},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    const auto url = url_do_link(c.texto);
    // Both sides must agree on having a value before either is dereferenced. The `if` below tests
    // only `url`, and this assertion is what makes `*c.href` valid there.
    ASSERT_EQ(url.has_value(), c.href.has_value());
    if (url) {
      // Comparing the serialised form shows what the parser normalised: scheme and host in lower
      // case, "/" for an empty path, ftp's default port 21 dropped, and 0x7f.1 turned into
      // 127.0.0.1.
      EXPECT_EQ(url::serializar(*url), *c.href);
    }
  }
}

// Each row fixes the complete result for one link, so an extra finding, row or piece of advice
// fails as surely as one that is absent.
TEST(Link, Findings) {
  // Refused by the parser (a port that is no number), and longer than an excerpt.
  const std::string longo = "https://exemplo.com:x/" + std::string(200, 'a');
  struct Caso {
    std::string texto;
    // Order counts, as vectors compare element by element: the user part comes first, then what
    // the host shows, then plain http, the port and the download. Depth has its threshold between
    // two rows: "b.c" before the domain gives nothing, "a.b.c" gives "muitos_subdominios".
    std::vector<Sinal> sinais;
    // The site row holds the registrable domain, not the full host: a.b.c.itau.com.br is shown as
    // itau.com.br. A name under github.io stays whole, since there the part before the suffix is
    // what tells one site from another.
    std::vector<Dado> dados;
    std::vector<std::string> conselhos;
    // `{}` in a row means no domain at all, not an empty string. That is expected for unreadable
    // links, dangerous schemes, IP addresses, official domains and the government host, even where
    // the site row does name a domain.
    std::optional<std::string> dominio;
  } casos[] = {
      // unreadable links and dangerous schemes stop at once
      {"", {sinal("link_ilegivel", G::atencao, "")}, {}, {}, {}},
      {"\"'()<>[]", {sinal("link_ilegivel", G::atencao, "\"'()<>[]")}, {}, {}, {}},
      {"JavaScript:alert(1)",
       {sinal("esquema_perigoso", G::grave, "JavaScript:alert(1)")},
       {},
       {},
       {}},
      {"data:text/html,oi", {sinal("esquema_perigoso", G::grave, "data:text/html,oi")}, {}, {}, {}},
      {"file:///etc/passwd",
       {sinal("esquema_perigoso", G::grave, "file:///etc/passwd")},
       {},
       {},
       {}},
      {"http://a..b/",
       {sinal("link_ilegivel", G::atencao, "http://a..b/", {}, "link_sem_destino")},
       {},
       {},
       {}},
      // plain links, with and without a scheme
      {"exemplo.com/x", {}, {dado("dado-site-de-verdade", "exemplo.com")}, {}, "exemplo.com"},
      {"HTTP://exemplo.com",
       {sinal("sem_https", G::atencao, "HTTP://exemplo.com")},
       {dado("dado-site-de-verdade", "exemplo.com")},
       {},
       "exemplo.com"},
      {"ftp://arquivos.exemplo.com/a.txt",
       {},
       {dado("dado-site-de-verdade", "exemplo.com")},
       {},
       "exemplo.com"},
      // user part
      {"http://user:pw@exemplo.com",
       {sinal("arroba_no_link", G::grave, "http://user:pw@exemplo.com",
              {{"host", "exemplo.com"s}, {"usuario", "user"s}}),
        sinal("sem_https", G::atencao, "http://user:pw@exemplo.com")},
       {dado("dado-site-de-verdade", "exemplo.com")},
       {},
       "exemplo.com"},
      {"https://:senha@exemplo.com",
       {sinal("arroba_no_link", G::grave, "https://:senha@exemplo.com",
              {{"host", "exemplo.com"s}, {"usuario", ""s}})},
       {dado("dado-site-de-verdade", "exemplo.com")},
       {},
       "exemplo.com"},
      // addresses stop after their row, whatever follows
      {"http://192.168.0.1:8080/app.apk",
       {sinal("ip_no_lugar_do_nome", G::atencao, "192.168.0.1")},
       {dado("dado-leva-para", "192.168.0.1")},
       {},
       {}},
      {"https://[0:0::1]/",
       {sinal("ip_no_lugar_do_nome", G::atencao, "[::1]")},
       {dado("dado-leva-para", "[::1]")},
       {},
       {}},
      {"https://admin@0x7f.1",
       {sinal("arroba_no_link", G::grave, "https://admin@0x7f.1",
              {{"host", "127.0.0.1"s}, {"usuario", "admin"s}}),
        sinal("ip_no_lugar_do_nome", G::atencao, "127.0.0.1")},
       {dado("dado-leva-para", "127.0.0.1")},
       {},
       {}},
      // official links skip hosting, ending, depth and http, but not port or download
      {"https://www.itau.com.br/",
       {sinal("dominio_oficial", G::bom, "itau.com.br", {{"marca", "Itaú"s}})},
       {dado("dado-site-de-verdade", "itau.com.br")},
       {},
       {}},
      {"http://a.b.c.itau.com.br:8080/App.APK",
       {sinal("dominio_oficial", G::bom, "itau.com.br", {{"marca", "Itaú"s}}),
        sinal("porta_estranha", G::atencao, "http://a.b.c.itau.com.br:8080/App.APK",
              {{"porta", 8080.0}}),
        sinal("baixa_programa", G::grave, "http://a.b.c.itau.com.br:8080/App.APK",
              {{"ext", "apk"s}})},
       {dado("dado-site-de-verdade", "itau.com.br")},
       {traduzir_atual("conselho-nao-instale")},
       {}},
      {"https://lnkd.in/abc",
       {sinal("dominio_oficial", G::bom, "lnkd.in", {{"marca", "LinkedIn"s}}),
        sinal("encurtador", G::atencao, "lnkd.in")},
       {dado("dado-site-de-verdade", "lnkd.in")},
       {},
       {}},
      // brand decisions
      {"https://itau-seguro.top/login",
       {sinal("marca_em_dominio_alheio", G::grave, "itau-seguro.top",
              {{"marca", "Itaú"s}, {"termo", "itau"s}, {"dominio", "itau-seguro.top"s}}),
        sinal("terminacao_suspeita", G::atencao, "itau-seguro.top", {{"tld", "top"s}})},
       {dado("dado-site-de-verdade", "itau-seguro.top")},
       {traduzir_atual("conselho-endereco-oficial",
                       {{"marca", "Itaú"s}, {"oficial", "itau.com.br"s}})},
       "itau-seguro.top"},
      {"https://nubаnk.com.br/",
       {sinal(
           "dominio_parecido", G::grave, "xn--nubnk-6ve.com.br",
           {{"marca", "Nubank"s}, {"endereco", "nubаnk.com.br"s}, {"oficial", "nubank.com.br"s}})},
       {dado("dado-site-de-verdade", "xn--nubnk-6ve.com.br"),
        dado("dado-escrito-com-as-letras", "nubаnk.com.br")},
       {traduzir_atual("conselho-endereco-verdadeiro",
                       {{"marca", "Nubank"s}, {"oficial", "nubank.com.br"s}})},
       "xn--nubnk-6ve.com.br"},
      {"https://itau.net",
       {sinal("outra_terminacao", G::atencao, "itau.net",
              {{"marca", "Itaú"s}, {"oficial", "itau.com.br"s}, {"dominio", "itau.net"s}})},
       {dado("dado-site-de-verdade", "itau.net")},
       {},
       "itau.net"},
      {"https://Bücher.de",
       {sinal("letras_de_outro_alfabeto", G::atencao, "xn--bcher-kva.de",
              {{"endereco", "bücher.de"s}})},
       {dado("dado-site-de-verdade", "xn--bcher-kva.de"),
        dado("dado-escrito-com-as-letras", "bücher.de")},
       {},
       "xn--bcher-kva.de"},
      // shorteners, free hosting, depth
      {"https://bit.ly/abc",
       {sinal("encurtador", G::atencao, "bit.ly")},
       {dado("dado-site-de-verdade", "bit.ly")},
       {},
       "bit.ly"},
      {"https://meusite.github.io/",
       {sinal("hospedagem_gratis", G::atencao, "meusite.github.io", {{"servico", "github.io"s}})},
       {dado("dado-site-de-verdade", "meusite.github.io")},
       {},
       "meusite.github.io"},
      {"https://a.b.c.exemplo.com",
       {sinal("muitos_subdominios", G::atencao, "a.b.c.exemplo.com",
              {{"comeco", "a.b.c"s}, {"dominio", "exemplo.com"s}})},
       {dado("dado-site-de-verdade", "exemplo.com")},
       {},
       "exemplo.com"},
      {"https://b.c.exemplo.com",
       {},
       {dado("dado-site-de-verdade", "exemplo.com")},
       {},
       "exemplo.com"},
      // a government host outside gov.br: every check but no brand and no domain
      {"http://a.b.c.sistema.gov",
       {sinal("muitos_subdominios", G::atencao, "a.b.c.sistema.gov",
              {{"comeco", "a.b.c"s}, {"dominio", "sistema.gov"s}}),
        sinal("sem_https", G::atencao, "http://a.b.c.sistema.gov")},
       {dado("dado-site-de-verdade", "sistema.gov")},
       {},
       {}},
      // ports and downloads
      {"https://exemplo.com:443/",
       {},
       {dado("dado-site-de-verdade", "exemplo.com")},
       {},
       "exemplo.com"},
      {"https://exemplo.com:80/",
       {},
       {dado("dado-site-de-verdade", "exemplo.com")},
       {},
       "exemplo.com"},
      {"https://exemplo.com/pacote.tar.gz",
       {sinal("baixa_compactado", G::atencao, "https://exemplo.com/pacote.tar.gz",
              {{"ext", "gz"s}})},
       {dado("dado-site-de-verdade", "exemplo.com")},
       {},
       "exemplo.com"},
      {"https://exemplo.com/x?f=a.exe#b.zip",
       {},
       {dado("dado-site-de-verdade", "exemplo.com")},
       {},
       "exemplo.com"},
      {"https://exemplo.com/app.exe/",
       {},
       {dado("dado-site-de-verdade", "exemplo.com")},
       {},
       "exemplo.com"},
      {"https://exemplo.com/nome.",
       {},
       {dado("dado-site-de-verdade", "exemplo.com")},
       {},
       "exemplo.com"},
      // excerpts are cut
      {longo, {sinal("link_ilegivel", G::atencao, longo)}, {}, {}, {}},
  };
  // Makes sure the last row really exercises the cut: its link has 222 characters and the expected
  // excerpt must have 160. The row is found by position, so the one with `longo` has to stay last
  // in the table.
  ASSERT_EQ(utf8::contar(*casos[std::size(casos) - 1].sinais[0].trecho), 160u);

  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    const LinkConferido r = conferir_link(c.texto);
    EXPECT_EQ(r.sinais, c.sinais);
    // The equality above cannot catch a forgotten argument: the expected finding is built from the
    // arguments in the row, so both sides could carry the same unfilled placeholder.
    for (const Sinal& s : r.sinais) {
      // Every argument a message names was passed.
      EXPECT_EQ(s.titulo.find("{$"), std::string::npos) << s.titulo;
      EXPECT_EQ(s.explicacao.find("{$"), std::string::npos) << s.explicacao;
    }
    EXPECT_EQ(r.dados, c.dados);
    EXPECT_EQ(r.conselhos, c.conselhos);
    // Compares optionals, so an absent domain and an empty one count as different.
    EXPECT_EQ(r.dominio, c.dominio);
  }
}

// A host label that claims punycode but does not decode is shown as written.
TEST(Link, BadPunycodeShownAsWritten) {
  struct Caso {
    std::string_view texto, letras;
  } casos[] = {
      {"https://xn--a.com/", "xn--a.com"},
      {"https://xn--.com", "xn--.com"},
      {"http://www.XN--ZZ-.com.br/x", "www.xn--zz-.com.br"},
      {"https://xn--zn7c.com", "xn--zn7c.com"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    const LinkConferido l = conferir_link(c.texto);
    // Looks for the row anywhere in the list. The other rows and their order are left to the
    // Findings test.
    EXPECT_NE(std::find(l.dados.begin(), l.dados.end(),
                        dado("dado-escrito-com-as-letras", std::string(c.letras))),
              l.dados.end());
    // U+FFFD is the usual mark of a failed decoding. It must not reach the texts shown to the
    // user, where the host can appear as an argument.
    for (const Sinal& s : l.sinais) {
      EXPECT_EQ(s.titulo.find("\uFFFD"), std::string::npos) << s.codigo;
      EXPECT_EQ(s.explicacao.find("\uFFFD"), std::string::npos) << s.codigo;
    }
  }
}

// A host DNS could never hold is a link without a destination; one it could hold, however
// deep, is taken apart as any other.
TEST(Link, HostDnsCannotHoldHasNoDestination) {
  // Gives `n` labels with a dot after each, ready to be followed by the rest of the host. With "a"
  // and 120 that is 240 bytes.
  const auto rotulos = [](std::size_t n, std::string_view rotulo) {
    std::string h;
    // The inner `+=` returns `h` itself, so the dot is appended to the same string with no
    // temporary.
    for (std::size_t i = 0; i < n; ++i) (h += rotulo) += '.';
    return h;
  };
  // The 240 bytes of labels and the 11 of "exemplo.com" give 251, just under the 253 that a
  // written DNS name may have. One more "a." would still fit, two would not.
  const std::string fundo =
      "https://" + rotulos(120, "a") + "exemplo.com/";  // 122 labels, 251 bytes
  const LinkConferido fundo_r = conferir_link(fundo);
  // Stops here if there are no findings, because `back()` on an empty vector is undefined.
  ASSERT_FALSE(fundo_r.sinais.empty());
  EXPECT_EQ(fundo_r.sinais.back().codigo, "muitos_subdominios");
  EXPECT_EQ(fundo_r.dominio, "exemplo.com");

  // The first and fourth rows exceed the limit of 253 bytes for a whole name, though their labels
  // are short. The others exceed the 63 bytes of a single label, from one byte too many up to 4
  // MiB, so the refusal must also hold for very large input.
  struct Caso {
    std::string link;
  } casos[] = {
      {"https://" + rotulos(20000, "a") + "exemplo.com/"},
      {"https://" + std::string(64, 'a') + ".com/"},
      {"https://xn--" + std::string(4 << 20, 'a') + ".com/"},
      {"https://" + rotulos(200, "\u00e9") + "com/"},
      {"https://" +
       [] {
         // The letter takes two bytes in UTF-8, so the string constructor that repeats a single
         // `char` cannot build this label.
         std::string s;
         for (int i = 0; i < 100000; ++i) s += "\u00e9";
         return s;
       }() +
       ".com/"},
  };
  for (const auto& c : casos) {
    // Only the start of the link goes into the trace, or a failure would print megabytes.
    SCOPED_TRACE(c.link.substr(0, 60));
    const LinkConferido r = conferir_link(c.link);
    // Exactly one finding: the check ends at the host, so nothing about depth, ending or alphabet
    // may follow. It is an assertion because the next line reads element 0.
    ASSERT_EQ(r.sinais.size(), 1u);
    // The code is the same as for a link that cannot be read. Only the message differs, which is
    // why the fifth argument is given.
    EXPECT_EQ(r.sinais[0], sinal("link_ilegivel", G::atencao, c.link, {}, "link_sem_destino"));
    EXPECT_TRUE(r.dados.empty());
    EXPECT_FALSE(r.dominio.has_value());
  }
}

// What the check carries from the link is cut as an excerpt is, however long the link: the user
// part shown is the start of the whole encoded user name, whatever its length and its encoding.
TEST(Link, LongUserPartIsCut) {
  // Repeats a unit of several bytes, such as "%40" or an accented letter, which the repeating
  // constructor of `std::string` cannot do.
  const auto repetir = [](std::string_view unidade, std::size_t vezes) {
    std::string s;
    for (std::size_t i = 0; i < vezes; ++i) s.append(unidade);
    return s;
  };
  struct Caso {
    std::string usuario;  // as written, before the last "@"
    // The expected "usuario" argument, at most 160 characters. A name of exactly 160 passes whole;
    // a longer one keeps 159 and gains an ellipsis. The cut applies after percent-encoding and may
    // split a letter: 80 accented letters become 480 characters, of which 26 groups of six and one
    // "%C3" make the 159. In the last row the "@" signs belong to the password, so the name is
    // just "a".
    std::string mostrado;
  } casos[] = {
      {std::string(3 << 20, 'u'), std::string(159, 'u') + "\u2026"},
      {std::string(160, 'u'), std::string(160, 'u')},
      {std::string(161, 'u'), std::string(159, 'u') + "\u2026"},
      // every "@" but the last is written "%40": 53 of them fill 159 characters
      {std::string(53, '@'), repetir("%40", 53)},
      {std::string(54, '@'), repetir("%40", 53) + "\u2026"},
      {std::string(1 << 20, '@'), repetir("%40", 53) + "\u2026"},
      {repetir("\u00e9", 80), repetir("%C3%A9", 26) + "%C3\u2026"},
      {repetir("^", 1 << 20) + ":senha", repetir("%5E", 53) + "\u2026"},
      {"a:" + std::string(1 << 20, '@'), "a"},
  };
  for (const Caso& c : casos) {
    // The total size is added because several rows share the same first 20 bytes and would
    // otherwise look alike in a failure.
    SCOPED_TRACE(c.usuario.substr(0, 20) + " x" + std::to_string(c.usuario.size()));
    // The "@" added here is the last one in the link, so it alone separates the user part from the
    // host. Those inside `c.usuario` remain part of the name or password.
    const std::string link = "https://" + c.usuario + "@bit.ly/x";
    const LinkConferido r = conferir_link(link);
    ASSERT_FALSE(r.sinais.empty());
    // The user part is reported before anything about the host, so its finding must be at the
    // front even though bit.ly also has one as a shortener.
    const Sinal& arroba = r.sinais.front();
    EXPECT_EQ(arroba.codigo, "arroba_no_link");
    EXPECT_EQ(arroba, sinal("arroba_no_link", G::grave, link,
                            {{"host", "bit.ly"s}, {"usuario", c.mostrado}}));
    for (const Sinal& s : r.sinais) {
      // A loose ceiling in bytes: the exact text is already compared for the first finding, and
      // this makes sure that none of them carries a user part of megabytes into its message.
      EXPECT_LT(s.titulo.size() + s.explicacao.size(), 2000u) << s.codigo;
      // Counted in characters, not bytes, since the ellipsis that ends a cut excerpt takes three
      // bytes.
      EXPECT_LE(utf8::contar(*s.trecho), 160u) << s.codigo;
    }
    // The domain must still be found after megabytes of user part: the cut affects what is shown,
    // not what is analysed.
    EXPECT_EQ(r.dominio, "bit.ly");
  }
}

}  // namespace
}  // namespace motor
