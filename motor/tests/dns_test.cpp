// What DNS can hold: exact for ASCII hosts, and for others never more than their ASCII form (UTS
// 46, punycode) would allow. The Unicode facts the measure rests on are checked here against ICU.
#include "dns.hpp"

#include <gtest/gtest.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uidna.h>
#include <unicode/utf16.h>

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "unicode.hpp"

namespace motor {
namespace {

// Whether an ASCII name fits: labels of 63 bytes at most, 253 in all, trailing dots not counted.
bool cabe_em_ascii(std::string_view h) {
  while (h.ends_with('.')) h.remove_suffix(1);
  if (h.size() > maior_nome_no_dns) return false;
  std::size_t rotulo = 0, rotulos = 1;
  for (char c : h) {
    if (c == '.') {
      rotulo = 0;
      ++rotulos;
    } else if (++rotulo > maior_rotulo_no_dns) {
      return false;
    }
  }
  return rotulos <= mais_rotulos_no_dns;
}

TEST(CabeNoDns, AsciiExato) {
  struct Caso {
    std::string host;
    bool cabe;
  } casos[] = {
      {"", true},
      {"exemplo.com.br", true},
      {std::string(63, 'a'), true},
      {std::string(64, 'a'), false},
      {std::string(253, 'a').replace(63, 1, ".").replace(127, 1, ".").replace(191, 1, "."), true},
      {std::string(254, 'a').replace(63, 1, ".").replace(127, 1, ".").replace(191, 1, "."), false},
      {std::string(253, '.'), true},  // dots alone: only trailing ones, not counted
      {"a" + std::string(300, '.'), true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.host);
    EXPECT_EQ(cabe_no_dns(c.host), c.cabe);
    EXPECT_EQ(cabe_no_dns(c.host), cabe_em_ascii(c.host));
  }
}

// The measure of a host outside ASCII rests on three facts of UTS 46 and NFC.
TEST(CabeNoDns, FatosDoUnicode) {
  UErrorCode erro = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(erro);
  ASSERT_TRUE(U_SUCCESS(erro));
  UIDNA* idna =
      uidna_openUTS46(UIDNA_NONTRANSITIONAL_TO_ASCII | UIDNA_NONTRANSITIONAL_TO_UNICODE, &erro);
  ASSERT_TRUE(U_SUCCESS(erro));
  std::vector<UChar32> pontos;
  for (UChar32 c = 0x80; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    // NFC joins at most four characters into one: no canonical decomposition is longer.
    icu::UnicodeString d;
    if (nfd->getDecomposition(c, d)) {
      ASSERT_LE(d.countChar32(), 4) << std::hex << c;
    }
    UChar origem[4];
    int32_t n = 0;
    origem[n++] = u'a';
    U16_APPEND_UNSAFE(origem, n, c);
    origem[n++] = u'b';
    UChar destino[64];
    UIDNAInfo info = UIDNA_INFO_INITIALIZER;
    UErrorCode e = U_ZERO_ERROR;
    const int32_t m = uidna_nameToUnicode(idna, origem, n, destino, 64, &info, &e);
    ASSERT_TRUE(U_SUCCESS(e));
    const std::u16string_view saida(reinterpret_cast<const char16_t*>(destino),
                                    static_cast<std::size_t>(m));
    // What UTS 46 drops is default-ignorable.
    if (saida == u"ab") {
      ASSERT_TRUE(unicode::e_ignoravel(static_cast<char32_t>(c))) << std::hex << c;
    }
    if (saida.find(u'.') != std::u16string_view::npos) pontos.push_back(c);
  }
  uidna_close(idna);
  // Only these become a label dot.
  EXPECT_EQ(pontos, (std::vector<UChar32>{0x3002, 0xFF0E, 0xFF61}));
}

// Never refuses a host whose ASCII form DNS could hold.
TEST(CabeNoDns, NuncaRecusaOQueCabe) {
  UErrorCode erro = U_ZERO_ERROR;
  UIDNA* idna =
      uidna_openUTS46(UIDNA_NONTRANSITIONAL_TO_ASCII | UIDNA_NONTRANSITIONAL_TO_UNICODE, &erro);
  ASSERT_TRUE(U_SUCCESS(erro));
  const auto para_ascii = [&](const std::string& h) -> std::optional<std::string> {
    std::string saida(4 * h.size() + 64, '\0');
    UIDNAInfo info = UIDNA_INFO_INITIALIZER;
    UErrorCode e = U_ZERO_ERROR;
    const int32_t n =
        uidna_nameToASCII_UTF8(idna, h.data(), static_cast<int32_t>(h.size()), saida.data(),
                               static_cast<int32_t>(saida.size()), &info, &e);
    if (U_FAILURE(e)) return std::nullopt;
    saida.resize(static_cast<std::size_t>(n));
    // A label that could not be converted (too long for punycode) stays as written.
    for (char c : saida) {
      if (static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
    }
    return saida;
  };
  const std::string_view pecas[] = {
      "a",      "b",      "z",          "-",      ".",      "\u3002",       "\uFF0E",
      "\u00e9", "e",      "\u0301",     "\u0323", "\u0302", "\u00ad",       "\ufe0f",
      "\u200b", "\uff21", "\u1100",     "\u1161", "\u11a8", "\u03b1\u0313", "\u0345",
      "\u4e2d", "\u05d0", "\U0001F600", "xn--",   "\u212a", "\u00df",       "\u2488"};
  std::mt19937 gerador(253);
  std::uniform_int_distribution<std::size_t> qual(0, std::size(pecas) - 1);
  std::uniform_int_distribution<int> quantas(0, 400);
  for (int n = 0; n < 3000; ++n) {
    std::string host;
    for (int i = quantas(gerador); i > 0; --i) host += pecas[qual(gerador)];
    SCOPED_TRACE(host);
    if (cabe_no_dns(host)) continue;
    const auto ascii = para_ascii(host);
    if (ascii) {
      ASSERT_FALSE(cabe_em_ascii(*ascii)) << *ascii;
    }
  }
  uidna_close(idna);
}

}  // namespace
}  // namespace motor
