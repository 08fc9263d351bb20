// Domains and brands: taking a host apart, the government and punycode tests, the look-alike
// skeleton, the restricted edit distance and the brand decisions. Holds the brand table, the
// free-hosting suffixes and the second-level labels.
#include "motor/dominio.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dns.hpp"
#include "motor/analise.hpp"
#include "motor/normal.hpp"
#include "motor/texto_comum.hpp"
#include "motor/utf8.hpp"
#include "termos.hpp"
#include "unicode.hpp"

namespace motor {

namespace {

using namespace std::string_view_literals;

// ---- Tables ---------------------------------------------------------------------------------

// Second-level labels under which a two-letter country ending sells names.
constexpr std::string_view segundo_nivel[] = {
    "com", "net", "org", "gov", "gob", "gouv", "edu",  "co",  "ac",  "or",
    "ne",  "go",  "mil", "nom", "art", "app",  "blog", "eco", "emp", "ind",
    "inf", "log", "srv", "tur", "adv", "med",  "eng",  "jus", "mp",  "leg",
    "def", "tc",  "ltd", "plc", "me",  "biz",  "info", "int", "sch", "nic"};
static_assert(std::size(segundo_nivel) == 40);

// Suffixes under which anyone can publish a page or a tunnel without owning a domain. The first
// entry a host lies under wins, and is what a message names as the service.
constexpr std::string_view hospedagem_gratis[] = {
    // static and app hosting
    "github.io",             // GitHub Pages
    "netlify.app",           // Netlify
    "vercel.app",            // Vercel
    "pages.dev",             // Cloudflare Pages
    "workers.dev",           // Cloudflare Workers
    "web.app",               // Firebase Hosting
    "firebaseapp.com",       // Firebase Hosting, older form
    "herokuapp.com",         // Heroku
    "glitch.me",             // Glitch
    "repl.co",               // Replit, older form
    "replit.app",            // Replit
    "onrender.com",          // Render
    "surge.sh",              // Surge
    "appspot.com",           // Google App Engine
    "azurewebsites.net",     // Azure web apps
    "web.core.windows.net",  // Azure static website storage
    // site builders and blogs
    "blogspot.com",       // Blogger
    "wixsite.com",        // Wix
    "weebly.com",         // Weebly
    "000webhostapp.com",  // 000webhost
    "square.site",        // Square Online
    "myshopify.com",      // Shopify
    "webflow.io",         // Webflow
    "carrd.co",           // Carrd
    "godaddysites.com",   // GoDaddy Sites
    "wordpress.com",      // WordPress hosted sites
    "framer.website",     // Framer
    "framer.app",         // Framer
    "weblium.site",       // Weblium
    "site123.me",         // Site123
    "jimdosite.com",      // Jimdo
    "mystrikingly.com",   // Strikingly
    // tunnels
    "ngrok.io",           // ngrok, older form
    "ngrok-free.app",     // ngrok, free plan
    "ngrok.app",          // ngrok
    "trycloudflare.com",  // Cloudflare Tunnel
    // object storage and gateways
    "r2.dev",                  // Cloudflare R2
    "storage.googleapis.com",  // Google Cloud Storage
    "s3.amazonaws.com",        // Amazon S3
    "ipfs.dweb.link",          // IPFS gateway
    "ipfs.w3s.link",           // IPFS gateway
    "translate.goog",          // Google Translate page proxy
    "linktr.ee",               // Linktree
};
static_assert(std::size(hospedagem_gratis) == 43);

struct Linha {
  std::string_view nome;
  std::array<std::string_view, 5> palavras;
  std::array<std::string_view, 12> oficiais;
  bool so_exata;
};

// The brand table: the order breaks every tie. The first official domain is the one quoted to
// the user, the brand's main Brazilian site where there is one.
constexpr Linha linhas[] = {
    {"Itaú",
     {"itau", "itaucard", "itauunibanco"},
     {"itau.com.br", "itau.com", "itaucard.com.br", "itauunibanco.com", "iti.com.br"},
     false},
    {"Bradesco",
     {"bradesco", "bradescard"},
     {"bradesco.com.br", "bradesco", "bradescard.com.br"},
     false},
    {"Santander",
     {"santander"},
     {"santander.com.br", "santander.com", "santander.pt", "santander.es", "santander.co.uk",
      "santandernet.com.br"},
     false},
    {"Caixa",
     {"caixa", "caixatem", "caixaeconomica", "fgts"},
     {"caixa.gov.br", "caixa.com.br"},
     true},
    {"Banco do Brasil", {"bb", "bancodobrasil", "bancobrasil"}, {"bb.com.br"}, true},
    {"Nubank", {"nubank", "nu"}, {"nubank.com.br", "nubank.com", "nu.com.mx", "nu.com.co"}, true},
    {"Banco Inter", {"inter", "bancointer"}, {"bancointer.com.br", "inter.co"}, true},
    {"C6 Bank", {"c6", "c6bank"}, {"c6bank.com.br"}, true},
    {"PicPay", {"picpay"}, {"picpay.com"}, false},
    {"Mercado Pago",
     {"mercadopago"},
     {"mercadopago.com.br", "mercadopago.com", "mercadopago.com.ar", "mercadopago.com.mx"},
     false},
    {"PagBank",
     {"pagbank", "pagseguro"},
     {"pagbank.com.br", "pagseguro.com.br", "pagseguro.uol.com.br", "pagbank.com"},
     false},
    {"Sicoob", {"sicoob"}, {"sicoob.com.br"}, false},
    {"Sicredi", {"sicredi"}, {"sicredi.com.br"}, false},
    {"Banrisul", {"banrisul"}, {"banrisul.com.br"}, false},
    {"Serasa", {"serasa", "serasaexperian"}, {"serasa.com.br", "serasaexperian.com.br"}, false},
    {"gov.br", {"govbr", "gov"}, {"gov.br"}, true},
    {"Receita Federal", {"receita", "receitafederal"}, {"gov.br"}, true},
    {"Correios", {"correios"}, {"correios.com.br"}, false},
    {"Detran", {"detran"}, {"gov.br"}, false},
    {"DHL", {"dhl"}, {"dhl.com", "dhl.com.br", "dhl.de"}, true},
    {"FedEx", {"fedex"}, {"fedex.com"}, false},
    {"CTT", {"ctt"}, {"ctt.pt"}, true},
    {"Correos", {"correos"}, {"correos.es", "correos.com"}, true},
    {"Mercado Livre",
     {"mercadolivre", "mercadolibre"},
     {"mercadolivre.com.br", "mercadolivre.com", "mercadolibre.com", "mercadolibre.com.ar",
      "mercadolibre.com.mx"},
     false},
    {"Amazon",
     {"amazon"},
     {"amazon.com.br", "amazon.com", "amazon.es", "amazon.co.uk", "amazon.de", "amazon.fr",
      "amazon.it", "amazon.co.jp", "amazon.ca", "amazon.com.mx", "primevideo.com",
      "media-amazon.com"},
     false},
    {"Shopee", {"shopee"}, {"shopee.com.br", "shopee.com", "shopee.sg"}, false},
    {"Magalu",
     {"magalu", "magazineluiza"},
     {"magazineluiza.com.br", "magalu.com", "magalu.com.br"},
     false},
    {"Americanas", {"americanas"}, {"americanas.com.br", "americanas.com"}, false},
    {"Casas Bahia", {"casasbahia"}, {"casasbahia.com.br"}, false},
    {"Shein", {"shein"}, {"shein.com", "shein.com.br", "sheingroup.com"}, false},
    {"AliExpress", {"aliexpress"}, {"aliexpress.com", "aliexpress.us"}, false},
    {"Temu", {"temu"}, {"temu.com"}, true},
    {"iFood", {"ifood"}, {"ifood.com.br"}, false},
    {"Uber", {"uber"}, {"uber.com"}, true},
    {"Netflix", {"netflix"}, {"netflix.com", "netflix.net", "nflxext.com", "nflximg.net"}, false},
    {"Spotify", {"spotify"}, {"spotify.com"}, false},
    {"PayPal", {"paypal"}, {"paypal.com", "paypal.com.br", "paypal.me"}, false},
    {"Apple",
     {"apple", "appleid", "icloud", "itunes"},
     {"apple.com", "icloud.com", "itunes.com", "me.com", "mzstatic.com"},
     true},
    {"Microsoft",
     {"microsoft", "outlook", "office365", "hotmail", "onedrive"},
     {"microsoft.com", "live.com", "outlook.com", "office.com", "office365.com", "hotmail.com",
      "onedrive.com", "microsoftonline.com", "msn.com", "bing.com", "xbox.com", "skype.com"},
     false},
    {"Google",
     {"google", "gmail", "youtube"},
     {"google.com.br", "google.com", "gmail.com", "youtube.com", "youtu.be", "goo.gl", "g.co",
      "android.com", "gstatic.com"},
     false},
    {"WhatsApp", {"whatsapp", "whatsap", "zap"}, {"whatsapp.com", "whatsapp.net", "wa.me"}, false},
    {"Instagram", {"instagram"}, {"instagram.com", "cdninstagram.com"}, false},
    {"Facebook",
     {"facebook", "fb", "meta"},
     {"facebook.com", "fb.com", "fb.me", "meta.com", "messenger.com", "fbcdn.net"},
     true},
    {"TikTok", {"tiktok"}, {"tiktok.com"}, false},
    {"LinkedIn", {"linkedin"}, {"linkedin.com", "lnkd.in"}, false},
    {"Binance", {"binance"}, {"binance.com"}, false},
    {"Coinbase", {"coinbase"}, {"coinbase.com"}, false},
    {"Booking", {"booking"}, {"booking.com"}, true},
    {"Airbnb", {"airbnb"}, {"airbnb.com.br", "airbnb.com"}, false},
    {"Caixa Geral de Depósitos", {"cgd", "caixadirecta"}, {"cgd.pt"}, true},
    {"Millennium bcp", {"millennium", "millenniumbcp"}, {"millenniumbcp.pt"}, false},
    {"BBVA", {"bbva"}, {"bbva.es", "bbva.com", "bbva.mx", "bbva.pe"}, false},
    {"CaixaBank", {"caixabank"}, {"caixabank.es", "caixabank.com"}, false},
};
static_assert(std::size(linhas) == 53);

template <std::size_t N>
constexpr std::size_t preenchidos(const std::array<std::string_view, N>& a) {
  std::size_t n = 0;
  while (n < N && !a[n].empty()) {
    ++n;
  }
  return n;
}

// How many official domains each row has, in table order.
constexpr std::size_t oficiais_por_marca[] = {
    5, 3, 6, 2, 1, 4, 2, 1, 1, 4, 4, 1,  1, 1, 2, 1, 1, 1, 1, 3, 1, 1, 2, 5, 12, 3, 3,
    2, 1, 3, 2, 1, 1, 1, 4, 1, 3, 5, 12, 9, 3, 2, 6, 1, 2, 1, 1, 1, 2, 1, 1, 4,  2};
static_assert(std::size(oficiais_por_marca) == std::size(linhas));
static_assert([] {
  for (std::size_t i = 0; i < std::size(linhas); ++i) {
    if (preenchidos(linhas[i].oficiais) != oficiais_por_marca[i]) {
      return false;
    }
  }
  return true;
}());

constexpr auto tabela = [] {
  std::array<Marca, std::size(linhas)> t{};
  for (std::size_t i = 0; i < t.size(); ++i) {
    const Linha& l = linhas[i];
    t[i] = Marca{l.nome, std::span(l.palavras.data(), preenchidos(l.palavras)),
                 std::span(l.oficiais.data(), preenchidos(l.oficiais)), l.so_exata};
  }
  return t;
}();

// ---- Look-alike folding ---------------------------------------------------------------------

struct Dobra {
  char32_t de;
  char32_t para;
};

// Characters that look like another on screen, folded to it (already lower-cased).
constexpr Dobra dobras[] = {
    {U'4', U'a'},   {0x00E0, U'a'}, {0x00E1, U'a'},  {0x00E2, U'a'},  {0x00E3, U'a'},
    {0x00E4, U'a'}, {0x00E5, U'a'}, {0x03B1, U'a'},  {0x0430, U'a'},  {0x0432, U'b'},
    {0x00E7, U'c'}, {0x03F2, U'c'}, {0x0441, U'c'},  {0x0501, U'd'},  {U'3', U'e'},
    {0x00E8, U'e'}, {0x00E9, U'e'}, {0x00EA, U'e'},  {0x00EB, U'e'},  {0x0435, U'e'},
    {0x0451, U'e'}, {0x0261, U'g'}, {0x043D, U'h'},  {0x0458, U'j'},  {0x03BA, U'k'},
    {0x043A, U'k'}, {U'1', U'l'},   {U'i', U'l'},    {U'|', U'l'},    {0x00EC, U'l'},
    {0x00ED, U'l'}, {0x00EE, U'l'}, {0x00EF, U'l'},  {0x0131, U'l'},  {0x03B9, U'l'},
    {0x0456, U'l'}, {0x04CF, U'l'}, {0x043C, U'm'},  {0x00F1, U'n'},  {U'0', U'o'},
    {0x00F2, U'o'}, {0x00F3, U'o'}, {0x00F4, U'o'},  {0x00F5, U'o'},  {0x00F6, U'o'},
    {0x03BF, U'o'}, {0x043E, U'o'}, {0x0585, U'o'},  {0x03C1, U'p'},  {0x0440, U'p'},
    {U'5', U's'},   {0x0455, U's'}, {U'7', U't'},    {0x03C4, U't'},  {0x0442, U't'},
    {0x00F9, U'u'}, {0x00FA, U'u'}, {0x00FB, U'u'},  {0x00FC, U'u'},  {0x03BD, U'v'},
    {0x03C9, U'w'}, {0x051D, U'w'}, {0x03C7, U'x'},  {0x0445, U'x'},  {0x03B3, U'y'},
    {0x0443, U'y'}, {U'`', U'\''},  {0x00B4, U'\''}, {0x2018, U'\''}, {0x2019, U'\''},
    {0x201C, U'"'}, {0x201D, U'"'}, {0x00A0, U' '},
};
static_assert(std::size(dobras) == 73);

// The ASCII part of the folding, as a direct lookup.
constexpr auto dobras_ascii = [] {
  std::array<char, 128> t{};
  for (int c = 0; c < 128; ++c) {
    t[c] = static_cast<char>(minuscula_ascii(c));
  }
  for (const Dobra& d : dobras) {
    if (d.de < 128) {
      t[d.de] = static_cast<char>(d.para);
    }
  }
  return t;
}();

// Folds one lower-cased character.
char32_t dobrar(char32_t cp) {
  if (cp < 128) {
    return static_cast<unsigned char>(dobras_ascii[cp]);
  }
  for (const Dobra& d : dobras) {
    if (d.de == cp) {
      return d.para;
    }
  }
  return cp;
}

// Replaces every `par` by `por`, left to right without overlaps.
void trocar_pares(std::u32string& s, std::u32string_view par, char32_t por) {
  std::size_t escrito = 0;
  for (std::size_t i = 0; i < s.size();) {
    if (i + 1 < s.size() && s[i] == par[0] && s[i + 1] == par[1]) {
      s[escrito++] = por;
      i += 2;
    } else {
      s[escrito++] = s[i++];
    }
  }
  s.resize(escrito);
}

std::u32string esqueleto32(std::string_view texto) {
  std::u32string s;
  s.reserve(texto.size());
  for (std::size_t i = 0; i < texto.size();) {
    const auto d = utf8::decodificar(texto, i);
    i += d.bytes;
    char32_t cp = minuscula_ascii(d.cp);
    if (cp >= 0xC0) {
      std::array<char32_t, 3> minusculas{};
      if (unicode::minusculas(cp, minusculas) > 0) {
        cp = minusculas[0];
      }
    }
    if (cp == U'-' || cp == U'_' || cp == 0x2013 || cp == 0x2014) {
      continue;
    }
    s.push_back(dobrar(cp));
  }
  trocar_pares(s, U"rn", U'm');
  trocar_pares(s, U"vv", U'w');
  return s;
}

std::string para_utf8(std::u32string_view s) {
  std::string saida;
  saida.reserve(s.size());
  for (char32_t cp : s) {
    utf8::acrescentar(saida, cp);
  }
  return saida;
}

// Restricted edit distance; stops early and answers `limite + 1` once every cell of a row
// exceeds `limite`, since the distance can then only grow.
std::size_t distancia32(std::u32string_view a, std::u32string_view b,
                        std::size_t limite = static_cast<std::size_t>(-1) / 2) {
  const std::size_t n = b.size();
  // Three rolling rows (the transposition looks two rows back), on the stack for short texts.
  constexpr std::size_t curto = 64;
  std::array<std::size_t, 3 * (curto + 1)> pilha;
  std::vector<std::size_t> monte;
  std::size_t* base = pilha.data();
  if (n > curto) {
    monte.resize(3 * (n + 1));
    base = monte.data();
  }
  std::size_t* antes2 = base;
  std::size_t* antes = base + (n + 1);
  std::size_t* atual = base + 2 * (n + 1);
  for (std::size_t j = 0; j <= n; ++j) {
    antes[j] = j;
  }
  for (std::size_t i = 1; i <= a.size(); ++i) {
    atual[0] = i;
    std::size_t menor = i;
    for (std::size_t j = 1; j <= n; ++j) {
      const std::size_t custo = a[i - 1] == b[j - 1] ? 0 : 1;
      atual[j] = std::min({antes[j] + 1, atual[j - 1] + 1, antes[j - 1] + custo});
      if (i >= 2 && j >= 2 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        atual[j] = std::min(atual[j], antes2[j - 2] + 1);
      }
      menor = std::min(menor, atual[j]);
    }
    // A transposition reads two rows back, so both rows must be over the limit.
    if (menor > limite && i >= 2 && *std::min_element(antes, antes + n + 1) > limite) {
      return limite + 1;
    }
    std::swap(antes2, antes);
    std::swap(antes, atual);
  }
  return antes[n];
}

// Characters counted by their low five bits. Each edit changes the surplus of one text over the
// other by at most one, so the larger surplus is a lower bound of the distance; so is the number
// of buckets one text uses and the other does not. Both cost far less than the distance itself.
struct Contagem {
  std::array<std::uint8_t, 32> n{};
  std::uint32_t presentes = 0;
};

Contagem contar(std::u32string_view s) {
  Contagem c;
  for (char32_t cp : s) {
    auto& n = c.n[cp & 31];
    if (n < 255) {
      ++n;
    }
    c.presentes |= std::uint32_t{1} << (cp & 31);
  }
  return c;
}

std::size_t limite_inferior(const Contagem& a, const Contagem& b) {
  const auto so_a = std::popcount(a.presentes & ~b.presentes);
  const auto so_b = std::popcount(b.presentes & ~a.presentes);
  if (so_a > 2 || so_b > 2) {
    return static_cast<std::size_t>(std::max(so_a, so_b));
  }
  std::size_t sobra_a = 0, sobra_b = 0;
  for (std::size_t i = 0; i < a.n.size(); ++i) {
    if (a.n[i] > b.n[i]) {
      sobra_a += a.n[i] - b.n[i];
    }
    if (b.n[i] > a.n[i]) {
      sobra_b += b.n[i] - a.n[i];
    }
  }
  return std::max(sobra_a, sobra_b);
}

// ---- Taking a host apart --------------------------------------------------------------------

std::size_t rotulos(std::string_view s) {
  return static_cast<std::size_t>(std::count(s.begin(), s.end(), '.')) + 1;
}

// What the look-alike phase needs of one official domain whose name is one of its brand's
// keywords, worked out once.
struct Candidato {
  const Marca* marca;
  std::string_view oficial;
  std::string nome, sufixo;
  std::u32string esqueleto;
  Contagem contagem;
  bool difuso;  // the edit-distance rules apply: not exact-only, no digit, 5 or more long
};

// One keyword, for the brand-word phase.
struct Termo {
  const Marca* marca;
  std::string_view palavra;
  std::u32string esqueleto;
  bool parcial;  // a token may begin with it (4+ bytes, brand not exact-only)
  bool contido;  // a token may contain it anywhere (6+ bytes too)
};

// The tables in the forms the searches read, built once, in table order.
struct Preparado {
  std::unordered_map<std::string_view, std::size_t> oficiais;  // domain -> first row naming it
  std::size_t maior_oficial = 0;                               // length of the longest
  std::vector<Candidato> candidatos;
  std::vector<Termo> termos;
  std::vector<std::vector<std::string>> no_texto;  // usable normalised name and keywords, per row
};

const Preparado& preparado() {
  static const Preparado p = [] {
    Preparado p;
    for (std::size_t i = 0; i < tabela.size(); ++i) {
      const Marca& m = tabela[i];
      for (std::string_view o : m.oficiais) {
        p.oficiais.emplace(o, i);  // keeps the earlier row
        p.maior_oficial = std::max(p.maior_oficial, o.size());
        auto d = analisar_dominio(o);
        if (!d || d->nome.empty() ||
            std::find(m.palavras.begin(), m.palavras.end(), d->nome) == m.palavras.end()) {
          continue;
        }
        Candidato c{&m, o, d->nome, d->sufixo, esqueleto32(d->nome), {}, false};
        c.contagem = contar(c.esqueleto);
        c.difuso =
            !m.so_exata && c.esqueleto.size() >= 5 &&
            std::none_of(c.nome.begin(), c.nome.end(), [](char x) { return x >= '0' && x <= '9'; });
        p.candidatos.push_back(std::move(c));
      }
      for (std::string_view k : m.palavras) {
        const bool parcial = k.size() > 3 && !m.so_exata;
        p.termos.push_back(Termo{&m, k, esqueleto32(k), parcial, parcial && k.size() >= 6});
      }
      auto& no_texto = p.no_texto.emplace_back();
      auto usar = [&](std::string_view termo) {
        std::string n = normalizar(termo);
        if (n.size() > 3 || n.find(' ') != std::string::npos) {
          no_texto.push_back(std::move(n));
        }
      };
      usar(m.nome);
      for (std::string_view k : m.palavras) {
        usar(k);
      }
    }
    return p;
  }();
  return p;
}

// The usable names and keywords of every row in one search, so a text is read once however
// many terms there are.
struct MarcasNoTexto {
  std::vector<std::string_view> termos;  // row after row, each row's in its order
  std::vector<std::size_t> linhas;       // the row of each term
  BuscaDeTermos busca;

  explicit MarcasNoTexto(const Preparado& p) : termos(todos(p)), busca(termos) {
    for (std::size_t i = 0; i < p.no_texto.size(); ++i) {
      linhas.insert(linhas.end(), p.no_texto[i].size(), i);
    }
  }

  static std::vector<std::string_view> todos(const Preparado& p) {
    std::vector<std::string_view> v;
    for (const auto& linha : p.no_texto) v.insert(v.end(), linha.begin(), linha.end());
    return v;
  }
};

const MarcasNoTexto& marcas_no_texto() {
  static const MarcasNoTexto m(preparado());
  return m;
}

bool termina_com_rotulo(std::string_view host, std::string_view sufixo) {
  return host.size() > sufixo.size() && host.ends_with(sufixo) &&
         host[host.size() - sufixo.size() - 1] == '.';
}

}  // namespace

std::span<const Marca> marcas() { return tabela; }

std::optional<Dominio> analisar_dominio(std::string_view texto) {
  std::string_view aparado = aparar(texto);
  while (!aparado.empty() && aparado.back() == '.') {
    aparado.remove_suffix(1);
  }
  if (aparado.empty()) {
    return std::nullopt;
  }
  // Measured first, before any copy: a host of megabytes is mostly refused within its first
  // few hundred bytes.
  if (!cabe_no_dns(aparado)) {
    return std::nullopt;
  }
  if (aparado.find('/') != std::string_view::npos || aparado.find('@') != std::string_view::npos ||
      tem_espaco_branco(aparado)) {
    return std::nullopt;
  }
  Dominio d;
  d.host = minusculas_ascii(aparado);
  const std::string_view host = d.host;
  if (host.front() == '.' || host.find("..") != std::string_view::npos) {
    return std::nullopt;
  }

  // Where each label begins; the dots sit just before these offsets.
  std::vector<std::size_t> inicios{0};
  for (std::size_t i = 0; i < host.size(); ++i) {
    if (host[i] == '.') {
      inicios.push_back(i + 1);
    }
  }
  const std::size_t n = inicios.size();
  auto rotulo = [&](std::size_t i) {
    const std::size_t fim = i + 1 < n ? inicios[i + 1] - 1 : host.size();
    return host.substr(inicios[i], fim - inicios[i]);
  };

  std::size_t k = 1;
  for (std::string_view s : hospedagem_gratis) {
    if (termina_com_rotulo(host, s)) {
      k = rotulos(s);
      d.hospedagem = s;
      break;
    }
  }
  if (!d.hospedagem && n >= 2 && rotulo(n - 1).size() == 2 &&
      std::find(std::begin(segundo_nivel), std::end(segundo_nivel), rotulo(n - 2)) !=
          std::end(segundo_nivel)) {
    k = 2;
  }

  d.sufixo.assign(host.substr(inicios[n - std::min(n, k)]));
  if (k < n) {
    d.registravel.assign(host.substr(inicios[n - k - 1]));
    d.nome.assign(rotulo(n - k - 1));
    for (std::size_t i = 0; i + k + 1 < n; ++i) {
      d.subdominios.emplace_back(rotulo(i));
    }
  } else {
    d.registravel = d.host;
  }
  d.unicode = unicode::dominio_para_unicode(d.host);
  return d;
}

bool tem_punycode(std::string_view host) {
  for (std::size_t inicio = 0; inicio <= host.size();) {
    const std::size_t ponto = std::min(host.find('.', inicio), host.size());
    if (host.substr(inicio, ponto - inicio).starts_with("xn--")) {
      return true;
    }
    inicio = ponto + 1;
  }
  return false;
}

bool e_governo(const Dominio& dominio) {
  const std::string_view s = dominio.sufixo;
  if (s == "gov" || s == "mil" || dominio.registravel == "gov.br") {
    return true;
  }
  for (std::string_view p :
       {"gov."sv, "gob."sv, "gouv."sv, "jus."sv, "mp."sv, "leg."sv, "mil."sv}) {
    if (s.starts_with(p)) {
      return true;
    }
  }
  return false;
}

std::string esqueleto(std::string_view texto) { return para_utf8(esqueleto32(texto)); }

std::size_t distancia(std::string_view a, std::string_view b) {
  std::u32string x, y;
  for (std::size_t i = 0; i < a.size();) {
    const auto d = utf8::decodificar(a, i);
    x.push_back(d.cp);
    i += d.bytes;
  }
  for (std::size_t i = 0; i < b.size();) {
    const auto d = utf8::decodificar(b, i);
    y.push_back(d.cp);
    i += d.bytes;
  }
  return distancia32(x, y);
}

std::optional<MarcaNoDominio> comparar_com_marcas(const Dominio& d) {
  using namespace marca_no_dominio;
  const Preparado& p = preparado();

  // 1. The host is, or lies under, an official domain: look up the host and each ending of it
  // that starts after a dot, from the right and no longer than the longest official domain;
  // the earliest row wins.
  std::optional<std::size_t> linha;
  const std::string_view host = d.host;
  for (std::size_t inicio = host.size(); inicio > 0;) {
    const std::size_t ponto = host.rfind('.', inicio - 1);
    inicio = ponto == std::string_view::npos ? 0 : ponto + 1;
    const std::string_view final = host.substr(inicio);
    if (final.size() > p.maior_oficial) {
      break;
    }
    const auto achado = p.oficiais.find(final);
    if (achado != p.oficiais.end() && (!linha || achado->second < *linha)) {
      linha = achado->second;
    }
    if (ponto == std::string_view::npos) {
      break;
    }
    inicio = ponto;
  }
  if (linha) {
    return Oficial{&tabela[*linha]};
  }

  // 2. Government hosts get no brand decision beyond that.
  if (e_governo(d)) {
    return std::nullopt;
  }

  // 3. The name imitates an official domain's name.
  const std::string registravel_unicode = unicode::dominio_para_unicode(d.registravel);
  const std::u32string nome =
      esqueleto32(std::string_view(registravel_unicode).substr(0, registravel_unicode.find('.')));
  const Contagem contagem = contar(nome);
  for (const Candidato& c : p.candidatos) {
    if (d.nome == c.nome) {
      if (d.sufixo != c.sufixo && d.nome.size() > 3 && !d.hospedagem) {
        return OutraTerminacao{c.marca, c.oficial};
      }
      continue;
    }
    if (nome == c.esqueleto) {
      return Parecido{c.marca, c.oficial};
    }
    if (!c.difuso) {
      continue;
    }
    const std::size_t l = c.esqueleto.size();
    const std::size_t diferenca = nome.size() > l ? nome.size() - l : l - nome.size();
    if (diferenca > 2 || limite_inferior(contagem, c.contagem) > 2) {
      continue;
    }
    const std::size_t dist = distancia32(nome, c.esqueleto, 2);
    if (dist == 1 || (l >= 8 && dist == 2)) {
      return Parecido{c.marca, c.oficial};
    }
  }

  // 4. A brand word among the host's tokens (the labels left of the suffix, split at "-", "_").
  std::vector<std::string_view> tokens;
  std::vector<std::u32string> esqueletos;
  auto tokenizar = [&](std::string_view rotulo) {
    std::size_t inicio = 0;
    while (inicio <= rotulo.size()) {
      const std::size_t fim = std::min(rotulo.find_first_of("-_", inicio), rotulo.size());
      if (fim > inicio) {
        tokens.push_back(rotulo.substr(inicio, fim - inicio));
        esqueletos.push_back(esqueleto32(tokens.back()));
      }
      inicio = fim + 1;
    }
  };
  for (const std::string& s : d.subdominios) {
    tokenizar(s);
  }
  tokenizar(d.nome);
  for (const Termo& k : p.termos) {
    for (std::size_t t = 0; t < tokens.size(); ++t) {
      const std::u32string& et = esqueletos[t];
      if (tokens[t] == k.palavra || et == k.esqueleto ||
          (k.parcial && et.starts_with(k.esqueleto)) ||
          (k.contido && et.find(k.esqueleto) != std::u32string::npos)) {
        return MarcaEmDominioAlheio{k.marca, k.palavra};
      }
    }
  }
  return std::nullopt;
}

const Marca* achar_marca_no_texto(std::string_view texto) {
  // The first term in table order that the text holds names the brand, as looking for each term
  // in turn would.
  const MarcasNoTexto& m = marcas_no_texto();
  const std::vector<Achado> achados = m.busca.primeiros(texto);
  for (std::size_t t = 0; t < achados.size(); ++t) {
    if (achados[t].achou) {
      return &tabela[m.linhas[t]];
    }
  }
  return nullptr;
}

}  // namespace motor
