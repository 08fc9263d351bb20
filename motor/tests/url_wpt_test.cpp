// Runs our URL parser over the web-platform-tests data (urltestdata, toascii, IdnaTestV2), kept
// in tests/dados/url: a missing or unreadable file fails, so the parser is guarded in any clone.
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "motor/utf8.hpp"
#include "url.hpp"

namespace {

using nlohmann::json;

const std::filesystem::path pasta = MK_MOTOR_DIR "/tests/dados/url";

// The files are kept as published, gzip-compressed. They hold lone surrogates in \u escapes,
// which a URL parser sees as U+FFFD: they are read as such.
std::optional<json> ler(const char* nome) {
  gzFile arquivo = gzopen((pasta / nome).c_str(), "rb");
  if (arquivo == nullptr) {
    return std::nullopt;
  }
  std::string texto;
  char bloco[1 << 16];
  int lidos = 0;
  while ((lidos = gzread(arquivo, bloco, sizeof bloco)) > 0) texto.append(bloco, lidos);
  const bool inteiro = lidos == 0;
  gzclose(arquivo);
  if (!inteiro) {
    return std::nullopt;
  }
  auto surrogate = [&](std::size_t i, char primeiro, char ultimo) {
    if (i + 6 > texto.size() || texto[i] != '\\' || texto[i + 1] != 'u') {
      return false;
    }
    const char c = static_cast<char>(texto[i + 2] | 0x20),
               d = static_cast<char>(texto[i + 3] | 0x20);
    return c == 'd' && d >= primeiro && d <= ultimo;
  };
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if (texto[i] != '\\') {
      continue;
    }
    if (surrogate(i, '8', 'b') && surrogate(i + 6, 'c', 'f')) {
      i += 11;
    } else if (surrogate(i, '8', 'f')) {
      texto.replace(i, 6, "\\ufffd");
      i += 5;
    } else {
      ++i;  // an escaped character, possibly a backslash
    }
  }
  auto dados = json::parse(texto, nullptr, false);
  if (dados.is_discarded()) {
    return std::nullopt;
  }
  return dados;
}

// Cases we knowingly do not follow, with the reason. Relative references (an input resolved
// against a base URL) are not listed: the parser reads absolute URLs only, so every case whose
// result depends on its base is left out by `depende_da_base` below.
const std::set<std::string, std::less<>> nao_seguimos = {};

// ICU 72 carries the IDNA data of Unicode 15.0; the test files follow Unicode 16.0, whose UTS 46
// table maps or ignores these characters where 15.0 mapped them otherwise or disallowed them.
// None of them is a look-alike of a brand name we judge, so cases holding one are left out.
constexpr std::pair<char32_t, char32_t> idna_mudou_depois_de_15[] = {
    {0x04C0, 0x04C0},  // Cyrillic palochka, now mapped to U+04CF
    {0x10A0, 0x10C5},  // Georgian capitals, now mapped to the small letters
    {0x10C7, 0x10C7},   {0x10CD, 0x10CD},   {0x115F, 0x1160},  // Hangul fillers, now ignored
    {0x180E, 0x180E},                      // Mongolian vowel separator, now ignored
    {0x1E9E, 0x1E9E},                      // capital sharp s, now mapped to U+00DF instead of "ss"
    {0x206A, 0x206F},                      // deprecated format characters, now ignored
    {0x2132, 0x2132},   {0x2183, 0x2183},  // turned F and reversed C, now mapped
    {0x17B4, 0x17B5},                      // Khmer inherent vowels, now ignored
    {0x3164, 0x3164},   {0xFFA0, 0xFFA0},  // Hangul fillers, now ignored
    {0xF951, 0xF951},   {0x2F868, 0x2F868}, {0x2F874, 0x2F874},  // CJK compatibility ideographs
    {0x2F91F, 0x2F91F}, {0x2F95F, 0x2F95F}, {0x2F9BF, 0x2F9BF},  // with corrected mappings
    {0x1D173, 0x1D17A},  // musical formatting characters, now ignored
    {0x323B0, 0x3347F},  // ideographs assigned after Unicode 15.0
};

bool usa_idna_nova(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto d = motor::utf8::decodificar(s, i);
    for (const auto& [de, ate] : idna_mudou_depois_de_15) {
      if (d.cp >= de && d.cp <= ate) {
        return true;
      }
    }
    i += d.bytes;
  }
  return false;
}

// The scheme an input would get, read leniently (empty when it has none), and what follows it.
struct Esquema {
  std::string nome;
  std::string resto;
};
Esquema esquema_de(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= 0x20) {
    s.remove_prefix(1);
  }
  std::string limpo;
  for (char c : s) {
    if (c != '\t' && c != '\n' && c != '\r') {
      limpo.push_back(c);
    }
  }
  std::string nome;
  for (std::size_t i = 0; i < limpo.size(); ++i) {
    const char c = limpo[i];
    const bool letra = (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
    if (c == ':' && i > 0) {
      return {nome, limpo.substr(i + 1)};
    }
    if (!letra && (i == 0 || !((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'))) {
      return {};
    }
    nome.push_back(static_cast<char>(letra ? (c | 0x20) : c));
  }
  return {};
}

// True when the base URL takes part in parsing the input: no scheme of its own, a file URL
// against a file base, or a special scheme equal to the base's not followed by "//".
bool depende_da_base(std::string_view entrada, const json& base) {
  if (!base.is_string()) {
    return false;
  }
  const Esquema esquema = esquema_de(entrada);
  if (esquema.nome.empty()) {
    return true;
  }
  if (esquema.nome != esquema_de(base.get<std::string>()).nome ||
      !motor::url::e_especial(esquema.nome)) {
    return false;
  }
  return esquema.nome == "file" || !esquema.resto.starts_with("//");
}

std::string porta(const motor::url::Url& url) {
  return url.porta ? std::to_string(*url.porta) : "";
}

TEST(UrlWpt, UrlTestData) {
  const auto dados = ler("wpt-urltestdata.json.gz");
  ASSERT_TRUE(dados.has_value()) << (pasta / "wpt-urltestdata.json.gz")
                                 << " is missing or not JSON";
  ASSERT_TRUE(dados->is_array());
  int rodados = 0, com_base = 0;
  for (const json& caso : *dados) {
    if (!caso.is_object()) {
      continue;
    }
    const std::string entrada = caso.at("input").get<std::string>();
    if (nao_seguimos.contains(entrada)) {
      continue;
    }
    if (depende_da_base(entrada, caso.at("base"))) {
      ++com_base;
      continue;
    }
    SCOPED_TRACE(entrada);
    ++rodados;
    const auto url = motor::url::analisar(entrada);
    if (caso.value("failure", false)) {
      EXPECT_FALSE(url.has_value()) << motor::url::serializar(*url);
      continue;
    }
    if (!url) {
      ADD_FAILURE() << "rejected";
      continue;
    }
    EXPECT_EQ(motor::url::serializar(*url), caso.at("href").get<std::string>());
    EXPECT_EQ(url->esquema + ":", caso.at("protocol").get<std::string>());
    EXPECT_EQ(url->usuario, caso.at("username").get<std::string>());
    EXPECT_EQ(url->senha, caso.at("password").get<std::string>());
    EXPECT_EQ(url->host, caso.at("hostname").get<std::string>());
    EXPECT_EQ(porta(*url), caso.at("port").get<std::string>());
    EXPECT_EQ(url->caminho, caso.at("pathname").get<std::string>());
    const std::string busca = url->consulta && !url->consulta->empty() ? "?" + *url->consulta : "";
    EXPECT_EQ(busca, caso.at("search").get<std::string>());
    const std::string hash =
        url->fragmento && !url->fragmento->empty() ? "#" + *url->fragmento : "";
    EXPECT_EQ(hash, caso.at("hash").get<std::string>());
  }
  EXPECT_GT(rodados, 500);
  RecordProperty("relative_cases_left_out", com_base);
}

// Both IDNA files: a host is tried as "https://<input>/x", as the web-platform tests do.
void conferir_hosts(const json& dados) {
  int rodados = 0;
  for (const json& caso : dados) {
    if (!caso.is_object()) {
      continue;
    }
    const std::string entrada = caso.at("input").get<std::string>();
    if (entrada.empty() || entrada.find_first_of("%#/\\?@") != std::string::npos) {
      continue;
    }
    if (nao_seguimos.contains(entrada) || usa_idna_nova(entrada)) {
      continue;
    }
    SCOPED_TRACE(entrada);
    ++rodados;
    const auto url = motor::url::analisar("https://" + entrada + "/x");
    if (caso.at("output").is_null()) {
      EXPECT_FALSE(url.has_value()) << url->host;
      continue;
    }
    if (!url) {
      ADD_FAILURE() << "rejected";
      continue;
    }
    EXPECT_EQ(url->host, caso.at("output").get<std::string>());
    EXPECT_EQ(url->caminho, "/x");
  }
  EXPECT_GT(rodados, 50);
}

TEST(UrlWpt, ToAscii) {
  const auto dados = ler("wpt-toascii.json.gz");
  ASSERT_TRUE(dados.has_value()) << (pasta / "wpt-toascii.json.gz") << " is missing or not JSON";
  conferir_hosts(*dados);
}

TEST(UrlWpt, IdnaTestV2) {
  const auto dados = ler("wpt-IdnaTestV2.json.gz");
  ASSERT_TRUE(dados.has_value()) << (pasta / "wpt-IdnaTestV2.json.gz") << " is missing or not JSON";
  conferir_hosts(*dados);
}

}  // namespace
