// Hosts taken apart, the government and punycode tests, the skeleton, the distance and the
// brand decisions.
#include "motor/dominio.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "motor/normal.hpp"

namespace motor {
namespace {

// Splits are checked field by field. The host is trimmed of spaces and trailing dots and its ASCII
// letters are lowered, so "  loja.xyz.. " becomes "loja.xyz". Only the unicode form lowers letters
// beyond ASCII: "ÉXEMPLO.com" keeps its É in host, registravel and nome.
TEST(Dominio, TakesHostsApart) {
  struct Caso {
    std::string_view entrada;
    // In these rows nome, a dot and sufixo make up registravel: "d" and "web.core.windows.net"
    // give "d.web.core.windows.net". A host that is itself a suffix, such as "com.br", or a single
    // label, such as "localhost", has an empty nome and repeats the whole host in registravel and
    // sufixo.
    std::string_view host, unicode, registravel, sufixo, nome;
    // Labels left of registravel, in reading order: "a.b.c.d.web.core.windows.net" gives a, b, c.
    std::vector<std::string> subdominios;
    // Set only when the suffix belongs to a hosting service, and then equal to sufixo. "github.io"
    // alone is an ordinary name under "io", so it has none.
    std::optional<std::string_view> hospedagem;
  } casos[] = {
      {"www.Exemplo.COM.br",
       "www.exemplo.com.br",
       "www.exemplo.com.br",
       "exemplo.com.br",
       "com.br",
       "exemplo",
       {"www"},
       std::nullopt},
      {"  loja.xyz.. ", "loja.xyz", "loja.xyz", "loja.xyz", "xyz", "loja", {}, std::nullopt},
      {"localhost", "localhost", "localhost", "localhost", "localhost", "", {}, std::nullopt},
      {"com.br", "com.br", "com.br", "com.br", "com.br", "", {}, std::nullopt},
      {"a.abc.br", "a.abc.br", "a.abc.br", "abc.br", "br", "abc", {"a"}, std::nullopt},
      {"loja.com.xyz",
       "loja.com.xyz",
       "loja.com.xyz",
       "com.xyz",
       "xyz",
       "com",
       {"loja"},
       std::nullopt},
      {"x.y.gov.br", "x.y.gov.br", "x.y.gov.br", "y.gov.br", "gov.br", "y", {"x"}, std::nullopt},
      {"meusite.github.io",
       "meusite.github.io",
       "meusite.github.io",
       "meusite.github.io",
       "github.io",
       "meusite",
       {},
       "github.io"},
      {"github.io", "github.io", "github.io", "github.io", "io", "github", {}, std::nullopt},
      {"a.b.c.d.web.core.windows.net",
       "a.b.c.d.web.core.windows.net",
       "a.b.c.d.web.core.windows.net",
       "d.web.core.windows.net",
       "web.core.windows.net",
       "d",
       {"a", "b", "c"},
       "web.core.windows.net"},
      {"ÉXEMPLO.com",
       "Éxemplo.com",
       "éxemplo.com",
       "Éxemplo.com",
       "com",
       "Éxemplo",
       {},
       std::nullopt},
      {"xn--nubnk-6ve.com.br",
       "xn--nubnk-6ve.com.br",
       "nubаnk.com.br",
       "xn--nubnk-6ve.com.br",
       "com.br",
       "xn--nubnk-6ve",
       {},
       std::nullopt},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.entrada);
    const auto d = analisar_dominio(c.entrada);
    // Must be an ASSERT, since the lines below dereference the optional.
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->host, c.host);
    EXPECT_EQ(d->unicode, c.unicode);
    EXPECT_EQ(d->registravel, c.registravel);
    EXPECT_EQ(d->sufixo, c.sufixo);
    EXPECT_EQ(d->nome, c.nome);
    EXPECT_EQ(d->subdominios, c.subdominios);
    EXPECT_EQ(d->hospedagem, c.hospedagem);
  }
}

// Trimming comes before the check for empty labels: "..." loses its trailing dots and leaves
// nothing, while "a..b" and ".a" keep an empty label inside. Spaces count beyond ASCII too, hence
// U+00A0 and U+3000.
TEST(Dominio, RefusesTextsThatAreNoHost) {
  for (std::string_view entrada :
       {"", " ", "...", "a..b", ".a", "a b", "a/b", "a@b", "a\u00A0b", "a\u3000b"}) {
    SCOPED_TRACE(entrada);
    EXPECT_FALSE(analisar_dominio(entrada).has_value());
  }
}

// A host DNS could never hold is no host: 63 bytes a label, 253 in all, so 127 labels at most.
TEST(Dominio, RefusesHostsDnsCannotHold) {
  // Builds n labels of one letter, 2n - 1 bytes long: 127 labels take 253 bytes and just fit, 128
  // take 255.
  const auto rotulos = [](std::size_t n) {
    std::string h;
    for (std::size_t i = 0; i < n; ++i) h += i == 0 ? "a" : ".a";
    return h;
  };
  const std::string e_agudo = "\u00e9";
  // Repeats a piece of text rather than a char, because "é" takes two bytes in UTF-8. With four
  // characters joined at most into one, 252 of them could shrink to 63 and pass, while 253 need at
  // least 64 and are refused.
  const auto vezes = [](std::string_view t, std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += t;
    return s;
  };
  // In the full stop rows, 40 + 40 letters pass only because U+3002 splits them into two labels.
  // In the last two rows 127 pieces plus "com" make 128 labels, one too many.
  struct Caso {
    std::string host;
    bool usavel;
  } casos[] = {
      {std::string(63, 'a') + ".com", true},
      {std::string(64, 'a') + ".com", false},
      {"sub." + std::string(64, 'b') + ".com", false},
      {std::string(63, 'a') + "." + std::string(63, 'b') + "." + std::string(63, 'c') + "." +
           std::string(57, 'd') + ".com",
       true},  // 253 bytes
      {std::string(63, 'a') + "." + std::string(63, 'b') + "." + std::string(63, 'c') + "." +
           std::string(58, 'd') + ".com",
       false},  // 254 bytes
      {rotulos(127), true},
      {rotulos(127) + ".", true},  // a trailing dot is the root's
      {rotulos(128), false},
      // Outside ASCII a label is refused when even its shortest ASCII form is too long: every
      // character but the invisible ones takes at least a byte, four joined at most into one.
      {vezes(e_agudo, 252) + ".com", true},
      {vezes(e_agudo, 253) + ".com", false},
      {std::string(63, 'a') + vezes("\ufe0f", 400) + ".com", true},
      {std::string(64, 'a') + e_agudo + ".com", false},
      // Full stops that UTS 46 reads as dots split labels, and count among them.
      {std::string(40, 'a') + "\u3002" + std::string(40, 'b') + ".com", true},
      {vezes("a\u3002", 127) + "com", false},
      {vezes(e_agudo + ".", 127) + "com", false},
  };
  for (const auto& c : casos) {
    // Cut to 80 bytes to keep failure messages readable: the row with 400 variation selectors runs
    // to well over a thousand.
    SCOPED_TRACE(c.host.substr(0, 80));
    EXPECT_EQ(analisar_dominio(c.host).has_value(), c.usavel);
  }
}

// The prefix must open a label: "axn--b.com" does not count, and "a.xn--" does even with nothing
// after it. The test takes the host as given, in lower case, so "XN--" is not recognised here;
// analisar_dominio lowers ASCII letters beforehand.
TEST(Dominio, PunycodeTest) {
  struct Caso {
    std::string_view host;
    bool esperado;
  } casos[] = {{"xn--nubnk-6ve.com", true}, {"www.xn--ita-boa.com", true},
               {"XN--ita-boa.com", false},  {"a.xn--", true},
               {"xn-.com", false},          {"", false},
               {"axn--b.com", false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.host);
    EXPECT_EQ(tem_punycode(c.host), c.esperado);
  }
}

// A label that claims punycode but does not decode is shown as written, never with U+FFFD.
TEST(Dominio, UnicodeOfBadPunycode) {
  // Labels are decoded one by one, so a bad label stays as written while a good one beside it is
  // still decoded, as in "xn--zz-.xn--80ak6aa92e.com". Bad labels are still lowered, as
  // "XN--A.COM" shows.
  struct Caso {
    std::string_view host, unicode;
  } casos[] = {
      {"xn--.com", "xn--.com"},
      {"xn--a.com", "xn--a.com"},
      {"XN--A.COM", "xn--a.com"},
      {"xn--wca.com", "xn--wca.com"},  // decodes to a capital letter: no valid label
      {"xn--zz-.xn--80ak6aa92e.com", "xn--zz-.\u0430\u0440\u0440\u04CF\u0435.com"},
      {"xn--a.xn--b.com", "xn--a.xn--b.com"},
      {"a.xn--", "a.xn--"},
      {"xn--zn7c.com", "xn--zn7c.com"},  // the punycode of U+FFFD itself
      {"xn--80ak6aa92e.com", "\u0430\u0440\u0440\u04CF\u0435.com"},
      {"xn--mnchen-3ya.de", "m\u00FCnchen.de"},
      {"www.exemplo.com.br", "www.exemplo.com.br"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.host);
    const auto d = analisar_dominio(c.host);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->unicode, c.unicode);
  }
}

// What counts is a whole label in the right place: gov or mil at the very end, or one such as gov,
// gob, gouv, jus, mp, leg or mil just before the country. "gov.example.com" has it too far left
// and "governo.com" only begins like it.
TEST(Dominio, GovernmentTest) {
  struct Caso {
    std::string_view host;
    bool esperado;
  } casos[] = {{"exemplo.gov", true},  {"base.mil", true},        {"x.gov.br", true},
               {"x.gob.es", true},     {"x.gouv.fr", true},       {"x.jus.br", true},
               {"x.mp.br", true},      {"x.leg.br", true},        {"x.mil.br", true},
               {"gov.br", true},       {"x.go.jp", false},        {"x.com.br", false},
               {"governo.com", false}, {"gov.example.com", false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.host);
    const auto d = analisar_dominio(c.host);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(e_governo(*d), c.esperado);
  }
}

// A skeleton folds case, accents and look-alike characters so that texts that look the same
// compare equal. "Itaú" loses its accent and its i becomes l, giving "ltau"; in "pay-pa1" the
// hyphen goes and 1 becomes l. Pairs are merged as well, rn to m and vv to w, so "rrn" keeps its
// first r and gives "rm". Not every digit changes: 2, 6, 8 and 9 stay.
TEST(Dominio, Skeleton) {
  struct Caso {
    std::string_view texto, esperado;
  } casos[] = {
      {"Itaú", "ltau"},
      {"rnercado", "mercado"},
      {"vvhatsapp", "whatsapp"},
      {"pay-pa1", "paypal"},
      {"nubаnk", "nubank"},
      {"C6_bank", "c6bank"},
      {"2689", "2689"},
      {"rnrn", "mm"},
      {"rrn", "rm"},
      {"0ΚЅ7", "okst"},
      {"a\u2013b\u2014c", "abc"},
      {"\u201Cx\u2019", "\"x'"},
      {"É", "e"},
      {"", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(esqueleto(c.texto), c.esperado);
  }
}

// A swap of neighbours costs one edit, but a swapped pair may not be edited again: "abc" to "ca"
// is therefore 3, where the unrestricted distance would be 2. Characters are counted, not bytes,
// so "ação" to "acao" is 2.
TEST(Dominio, RestrictedEditDistance) {
  struct Caso {
    std::string_view a, b;
    std::size_t esperado;
  } casos[] = {
      {"ab", "ba", 1},     {"abc", "ca", 3},        {"kitten", "sitting", 3},     {"", "abc", 3},
      {"ação", "acao", 2}, {"shopee", "shpoee", 1}, {"santander", "santamdar", 2}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.a) + " / " + std::string(c.b));
    EXPECT_EQ(distancia(c.a, c.b), c.esperado);
  }
}

// The decision as one comparable line: "kind brand extra".
std::string descrever(const std::optional<MarcaNoDominio>& decisao) {
  using namespace marca_no_dominio;
  if (!decisao) {
    return "-";
  }
  // The conditions depend on T, so the branches for other alternatives are discarded and each may
  // read fields that only its own type has, such as termo. An alternative added to the variant
  // needs a branch of its own here, as no return follows the last one.
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        const std::string marca(v.marca->nome);
        if constexpr (std::is_same_v<T, Oficial>) {
          return "oficial " + marca;
        }
        if constexpr (std::is_same_v<T, MarcaEmDominioAlheio>) {
          return "alheio " + marca + " " + std::string(v.termo);
        }
        if constexpr (std::is_same_v<T, Parecido>) {
          return "parecido " + marca + " " + std::string(v.oficial);
        }
        if constexpr (std::is_same_v<T, OutraTerminacao>) {
          return "terminacao " + marca + " " + std::string(v.oficial);
        }
      },
      *decisao);
}

// The rows fix which verdict wins. Official domains come before the government exemption, and a
// name under another ending beats a brand word in a subdomain: "itau.caixabank.net" goes to
// CaixaBank. Among brand words the table order decides, not the place in the host, so
// "itau-bradesco.com" and "bradesco-itau.com" both give Itaú.
TEST(Dominio, BrandDecision) {
  // In the distance rows, one edit in four letters ("itaa") is too much, one in six ("shopea") is
  // accepted, two in six ("shopaa") are not, and two in nine ("santamdar") are. Length is not the
  // only rule: "nubamk" is also one edit in six, yet gives no brand.
  struct Caso {
    std::string_view host, esperado;
  } casos[] = {
      // official, with the dot boundary
      {"www.itau.com.br", "oficial Itaú"},
      {"itau.com.br.", "oficial Itaú"},
      {"fakeitau.com.br", "-"},
      {"banco.bradesco", "oficial Bradesco"},
      {"servicos.receita.fazenda.gov.br", "oficial gov.br"},
      {"www.caixa.gov.br", "oficial Caixa"},
      {"detran.sp.gov.br", "oficial gov.br"},
      {"youtu.be", "oficial Google"},
      // government hosts outside every official domain
      {"receita.gov", "-"},
      {"itau.gob.es", "-"},
      // look-alikes: equal skeletons, exact-only brands too
      {"ltau.com.br", "parecido Itaú itau.com.br"},
      {"nubаnk.com.br", "parecido Nubank nubank.com.br"},
      {"xn--nubnk-6ve.com.br", "parecido Nubank nubank.com.br"},
      {"rnercadolivre.com", "parecido Mercado Livre mercadolivre.com.br"},
      {"paypa1.com", "parecido PayPal paypal.com"},
      // look-alikes by distance and their length rules
      {"itaa.com", "-"},
      {"shopea.com", "parecido Shopee shopee.com.br"},
      {"shpoee.com", "parecido Shopee shopee.com.br"},
      {"shopaa.com", "-"},
      {"santamdar.com", "parecido Santander santander.com.br"},
      {"nubamk.com", "-"},
      {"office366.com", "-"},
      // other ending
      {"itau.net", "terminacao Itaú itau.com.br"},
      {"itau.github.io", "alheio Itaú itau"},
      {"bb.net", "alheio Banco do Brasil bb"},
      {"itau.caixabank.net", "terminacao CaixaBank caixabank.es"},
      // brand word in a foreign host
      {"itau-bradesco.com", "alheio Itaú itau"},
      {"bradesco-itau.com", "alheio Itaú itau"},
      {"itaulogin.com", "alheio Itaú itau"},
      {"meubradesco.com", "alheio Bradesco bradesco"},
      {"minhaitau.com", "-"},
      {"nu-pagamentos.com", "alheio Nubank nu"},
      {"caixaonline.com", "-"},
      {"receita-federal.com", "alheio Receita Federal receita"},
      {"login.nubank.seguro.com", "alheio Nubank nubank"},
      {"exemplo.com.br", "-"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.host);
    const auto d = analisar_dominio(c.host);
    ASSERT_TRUE(d.has_value());
    // The comparison works from the decoded form too, so the punycode host and the same name
    // written with its Cyrillic letter get one verdict.
    EXPECT_EQ(descrever(comparar_com_marcas(*d)), c.esperado);
  }
}

TEST(Dominio, BrandTableRows) {
  // Adding or removing a brand means changing this count as well.
  ASSERT_EQ(marcas().size(), 53u);
  for (const Marca& m : marcas()) {
    SCOPED_TRACE(m.nome);
    EXPECT_FALSE(m.palavras.empty());
    ASSERT_FALSE(m.oficiais.empty());
    // Every official domain is judged official for its own brand or an earlier row.
    for (std::string_view o : m.oficiais) {
      const auto d = analisar_dominio(o);
      ASSERT_TRUE(d.has_value()) << o;
      const auto decisao = comparar_com_marcas(*d);
      ASSERT_TRUE(decisao.has_value()) << o;
      const auto* oficial = std::get_if<marca_no_dominio::Oficial>(&*decisao);
      ASSERT_NE(oficial, nullptr) << o;
      // Rows are compared by address, which follows table order. An earlier row may claim the
      // domain, a later one may not; this relies on m being a reference into the table, not a
      // copy.
      EXPECT_LE(oficial->marca, &m) << o;
    }
  }
}

// One search for every term finds what looking for each term in table order finds.
TEST(Dominio, BrandInTextAsEachTermInTurn) {
  // The plain reference search: rows in table order, the first one with a matching term wins.
  // Terms are normalised because the text is expected to be.
  const auto um_a_um = [](std::string_view texto) -> const Marca* {
    for (const Marca& m : marcas()) {
      std::vector<std::string> termos{normalizar(m.nome)};
      for (std::string_view k : m.palavras) termos.push_back(normalizar(k));
      for (const std::string& t : termos) {
        // Single words of up to three bytes, such as "bb" or "dhl", are too common in running text
        // to name a brand; a phrase with a space is accepted at any length.
        const bool usavel = t.size() > 3 || t.find(' ') != std::string::npos;
        if (usavel && contem_termo(texto, t)) return &m;
      }
    }
    return nullptr;
  };
  // Pieces are chosen to collide when joined: "ita" begins like "itau", "mazon" is the tail of
  // "amazon", "banco do" and " brasil" complete a phrase, and "whatsap" needs the "p". Separators
  // and "é" test the word boundaries.
  std::vector<std::string> pecas{" ",         " ",      "-",      "x",        "1",       "\u00e9",
                                 ".",         "itau",   "ita",    "banco do", " brasil", "caixa",
                                 "caixabank", "amazon", "mazon",  "gov",      "br",      "mercado",
                                 "pago",      "livre",  "nubank", "paypal",   "whatsap", "p"};
  for (const Marca& m : marcas()) pecas.push_back(normalizar(m.nome));
  // A fixed seed makes a failure repeatable.
  std::mt19937 gerador(2025);
  // Both bounds are inclusive, hence the minus one.
  std::uniform_int_distribution<std::size_t> qual(0, pecas.size() - 1);
  std::uniform_int_distribution<int> quantas(0, 12);
  for (int n = 0; n < 4000; ++n) {
    std::string texto;
    for (int i = quantas(gerador); i > 0; --i) texto += pecas[qual(gerador)];
    SCOPED_TRACE(texto);
    // Compares pointers, so both searches must find the same row, or both none.
    ASSERT_EQ(achar_marca_no_texto(texto), um_a_um(texto));
  }
  // A word of megabytes is read once, whichever terms begin like it.
  EXPECT_EQ(achar_marca_no_texto(std::string(8 << 20, 'a') + " amazon"), um_a_um("amazon"));
}

// Terms match whole words only: "itauzinho" names no brand, while "gov.br" is found with its dot
// inside.
TEST(Dominio, BrandInText) {
  struct Caso {
    std::string_view texto;
    std::string_view esperado;  // display name, empty for none
  } casos[] = {
      {"Pague no Banco do Brasil hoje", "Banco do Brasil"},
      {"bb e nu e c6 e dhl", ""},
      {"sua conta NUBANK", "Nubank"},
      {"conta itau bloqueada", "Itaú"},
      {"acesse gov.br agora", "gov.br"},
      {"itauzinho", ""},
      {"", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    // The search takes normalised text, which is how "NUBANK" matches.
    const Marca* m = achar_marca_no_texto(normalizar(c.texto));
    // A null result becomes an empty view, so rows without a brand need no separate check.
    EXPECT_EQ(m ? m->nome : std::string_view{}, c.esperado);
  }
}

}  // namespace
}  // namespace motor
