/*
 * Checks PIX copy-and-paste codes from the bottom up: the CRC, the split into identifier, length
 * and value, the guess of a key's kind, the findings for a key, and last the analysis of a whole
 * code. Some codes are literals with a fixed check value; others are put together by campo and
 * closed by com_crc. Since com_crc calls the CRC function under test, the codes it builds prove
 * nothing about the CRC itself; the Crc16 tests pin that with known values and a separate bitwise
 * calculation. Expected texts go through the translation lookup, so they follow the current
 * language.
 */
#include "motor/pix.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "amostras.hpp"
#include "motor/utf8.hpp"
#include "sinal_esperado.hpp"

namespace motor {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::UnorderedElementsAre;

// Keeps order and duplicates, so the matcher at each call decides whether order counts:
// ElementsAre is strict about it, the unordered matchers are not, and Contains accepts further
// findings.
std::vector<std::string> codigos(const std::vector<Sinal>& sinais) {
  std::vector<std::string> c;
  for (const auto& s : sinais) c.push_back(s.codigo);
  return c;
}

// Looks the text up at the time of the call, so an expectation holds in whatever language is
// current when the test runs.
std::string t(std::string_view id) { return traduzir_atual(id); }
// Only the label is translated. The value is taken as it stands, so a value that is itself a
// translated text must be passed through t by the caller.
Dado dado(std::string_view rotulo, std::string valor) { return Dado{t(rotulo), std::move(valor)}; }

// Builds "id, length, value" with the length in characters, as the codes count it.
std::string campo(std::string_view id, std::string_view valor) {
  // Two digits hold a length up to 99. A value of 100 characters would print three digits and
  // shift everything after it, so callers keep values to 99. "José" gives 04 although it takes
  // five bytes in UTF-8.
  char n[8];
  std::snprintf(n, sizeof n, "%02zu", utf8::contar(valor));
  return std::string(id) + n + std::string(valor);
}

// Appends "6304" and its CRC, as a code generator does.
std::string com_crc(std::string corpo) {
  // The identifier and length of the check field go in before the CRC is calculated, because the
  // CRC covers them too; only its own four digits stay out.
  corpo += "6304";
  char crc[8];
  // Padded to four digits, since the length just written says 04: a CRC of 0x0A3 has to appear as
  // 00A3.
  std::snprintf(crc, sizeof crc, "%04X", crc16_ccitt_false(corpo));
  return corpo + crc;
}

// The static example of the PIX QR code manual: random key, no amount.
constexpr std::string_view manual =
    "00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-4266554400005204000053039865802BR59"
    "13Fulano de Tal6008BRASILIA62070503***63041D3D";
// The dynamic example of the same manual.
constexpr std::string_view dinamico =
    "00020101021226700014br.gov.bcb.pix2548pix.example.com/8b3da2f39a4140d1a91abd93113bd441520400"
    "0053039865802BR5913Fulano de Tal6008BRASILIA62070503***630464E4";

// 0x29B1 is the published check value of this CRC variant for the digits 1 to 9. Empty input gives
// back the starting register, 0xFFFF, which shows that nothing is XORed in at the end.
TEST(Crc16, CheckValue) {
  EXPECT_EQ(crc16_ccitt_false("123456789"), 0x29B1);
  EXPECT_EQ(crc16_ccitt_false(""), 0xFFFF);
}

// The table look-up agrees with the polynomial division bit by bit, for every byte value.
TEST(Crc16, AsBitByBit) {
  // A second calculation that shares no code with the function under test. The loop variable is
  // unsigned char so that bytes from 0x80 up are not sign-extended before they are XORed into the
  // upper half of the register.
  const auto bit_a_bit = [](std::string_view bytes) {
    unsigned crc = 0xFFFF;
    for (unsigned char b : bytes) {
      crc ^= static_cast<unsigned>(b) << 8;
      // The top bit is tested before the shift drops it, and the mask is needed because unsigned
      // is wider than 16 bits. From 0xFFFF, one step shifts to 0x1FFFE, XORs with 0x1021 to
      // 0x1EFDF and masks to 0xEFDF.
      for (int i = 0; i < 8; ++i) crc = (crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1) & 0xFFFF;
    }
    return crc;
  };
  std::string todos;
  for (int b = 0; b < 256; ++b) {
    // Alone, a byte meets the starting register 0xFFFF, so the 256 values of b bring each possible
    // upper byte to the division exactly once.
    const std::string um(1, static_cast<char>(b));
    EXPECT_EQ(crc16_ccitt_false(um), bit_a_bit(um)) << b;
    // Inserting at the front makes the text b, b-1, down to 0. The new byte comes first and its
    // effect has to carry through all the older ones, which a one-byte text cannot show.
    todos.insert(todos.begin(), static_cast<char>(b));
    EXPECT_EQ(crc16_ccitt_false(todos), bit_a_bit(todos)) << b;
  }
  EXPECT_EQ(crc16_ccitt_false(manual), bit_a_bit(manual));
}

// Reading is all or nothing: one bad field makes the whole result empty, even when earlier fields
// were good. Empty text is not a failure and gives a list with no fields. In "0002AB5900" the
// reader takes 00, length 02, "AB", then 59, length 00 and an empty value.
TEST(CamposEmv, Reading) {
  using Campos = std::vector<CampoEmv>;
  // The optional separates a text that does not read (nullopt) from one that reads as zero fields.
  struct Caso {
    std::string_view texto;
    std::optional<Campos> campos;
  } casos[] = {
      {"", Campos{}},
      {"0002AB", Campos{{"00", "AB"}}},
      {"0002AB5900", Campos{{"00", "AB"}, {"59", ""}}},
      {"00+1A", Campos{{"00", "A"}}},  // a leading plus sign reads
      {"XY01Z", Campos{{"XY", "Z"}}},  // identifiers need not be digits
      // Lengths count characters, not bytes.
      {"5904José", Campos{{"59", "José"}}},
      {"é102ãõ", Campos{{"é1", "ãõ"}}},
      {"000", std::nullopt},
      {"0002A", std::nullopt},
      {"0002ABC", std::nullopt},  // three characters left over
      {"00-1A", std::nullopt},
      {"00 1A", std::nullopt},
      {"001 A", std::nullopt},
      {"00++", std::nullopt},
      {"00+A", std::nullopt},
      {"5905José", std::nullopt},
      {"00١٢ab", std::nullopt},  // Arabic-Indic digits are no length
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(campos_emv(c.texto), c.campos);
  }
  // Invalid bytes count one character each.
  EXPECT_EQ(campos_emv("0002\xff\xfe"), (Campos{{"00", "\xff\xfe"}}));
}

// The guess goes by form alone and does not verify check digits: 529.982.247-24 and 111.111.111-11
// still count as CPF, and conferir_chave_pix is what reports them. Eleven bare digits are taken as
// a CPF even when they could be a mobile number; a phone needs the leading plus sign and 8 to 15
// digits.
TEST(TipoDeChave, Guess) {
  using enum TipoDeChave;
  // A null tipo means that the text has the form of no known key.
  struct Caso {
    std::string_view texto;
    std::optional<TipoDeChave> tipo;
  } casos[] = {
      {"", std::nullopt},
      {" \t\n", std::nullopt},
      {"fulano@exemplo.com.br", Email},
      {"  Fulano@Exemplo.com  ", Email},
      {"@exemplo.com", std::nullopt},
      {"fulano@.exemplo.com", std::nullopt},
      {"fulano@exemplo", std::nullopt},
      {"fulano@exemplo.com/x", std::nullopt},
      {"fulano@", std::nullopt},
      {"a@b@c.com", Email},  // the first at sign decides
      {"123e4567-e12b-12d1-a456-426655440000", Aleatoria},
      {"123E4567E12B-12D1-A456-4266-55440000", Aleatoria},    // hyphens anywhere
      {"123e4567-e12b-12d1-a456-42665544000", std::nullopt},  // 35 characters
      {"123e4567-e12b-12d1-a456-4266554400000", std::nullopt},
      {"123g4567-e12b-12d1-a456-426655440000", std::nullopt},
      {"+55 (11) 98765-4321", Telefone},
      {"+5511987654321", Telefone},
      {"+1 415 555 0123", Telefone},
      {"+1234567", std::nullopt},  // 7 digits
      {"+12345678", Telefone},
      {"+1234567890123456", std::nullopt},  // 16 digits
      {"(11) 98765-4321", std::nullopt},
      {"11 98765 4321", std::nullopt},
      {"11987654321", Cpf},
      {"529.982.247-25", Cpf},
      {"529.982.247-24", Cpf},
      {"111.111.111-11", Cpf},
      {"529 982 247 25", std::nullopt},
      {"529.982.247-25\t", Cpf},  // trimmed
      {"529.982\t247-25", std::nullopt},
      {"11.222.333/0001-81", Cnpj},
      {"11222333000181", Cnpj},
      {"1122233300018", std::nullopt},
      {"12.ABC.345/01DE-35", Cnpj},
      {"12.ABC.345.01DE-35", std::nullopt},  // alphanumeric needs the "/"
      {"12ABC34501DE35", std::nullopt},
      {"12.ABC.345/01DE-3", std::nullopt},
      {"12345678901234/", Cnpj},
      {"+55abc/defghijklmn", std::nullopt},
      {"olá", std::nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(tipo_de_chave(c.texto), c.tipo);
  }
}

// CPF and CNPJ are compared with literals because they read the same in every language; the other
// three names come from the translations.
TEST(NomeDoTipoDeChave, Texts) {
  EXPECT_EQ(nome_do_tipo_de_chave(TipoDeChave::Email), t("chave-tipo-email"));
  EXPECT_EQ(nome_do_tipo_de_chave(TipoDeChave::Telefone), t("chave-tipo-telefone"));
  EXPECT_EQ(nome_do_tipo_de_chave(TipoDeChave::Aleatoria), t("chave-tipo-aleatoria"));
  EXPECT_EQ(nome_do_tipo_de_chave(TipoDeChave::Cpf), "CPF");
  EXPECT_EQ(nome_do_tipo_de_chave(TipoDeChave::Cnpj), "CNPJ");
}

// Compares whole findings, not just their codes, so a change of severity or excerpt fails here
// too. A key whose check digits are wrong keeps its kind and gains a finding, while a valid CNPJ
// gives a data row instead of a finding.
TEST(ConferirChavePix, ByKind) {
  // Builds the expected finding. A null trecho, written {} in the table, leaves the finding
  // without an added excerpt; otherwise the excerpt is the key exactly as typed, leading space
  // included, as in the row " 529.982.247-24".
  const auto achado = [](CodigoDeSinal codigo, Gravidade g, std::optional<std::string> trecho) {
    Sinal s = teste::sinal_esperado(codigo, g, codigo.texto());
    return trecho ? com_trecho(std::move(s), *trecho) : s;
  };
  struct Caso {
    std::string_view chave;
    std::optional<TipoDeChave> tipo;
    std::vector<Sinal> sinais;
    std::vector<Dado> dados;
  } casos[] = {
      {"529.982.247-25", TipoDeChave::Cpf, {achado("chave_cpf", Gravidade::info, {})}, {}},
      {" 529.982.247-24",
       TipoDeChave::Cpf,
       {achado("cpf_invalido", Gravidade::atencao, " 529.982.247-24")},
       {}},
      {"111.111.111-11",
       TipoDeChave::Cpf,
       {achado("cpf_invalido", Gravidade::atencao, "111.111.111-11")},
       {}},
      {"11.222.333/0001-81", TipoDeChave::Cnpj, {}, {Dado{"CNPJ", "11.222.333/0001-81"}}},
      {"12.ABC.345/01DE-35", TipoDeChave::Cnpj, {}, {Dado{"CNPJ", "12.ABC.345/01DE-35"}}},
      {"00000000000000",
       TipoDeChave::Cnpj,
       {achado("cnpj_invalido", Gravidade::atencao, "00000000000000")},
       {}},
      {"12.ABC.345/01DE-36",
       TipoDeChave::Cnpj,
       {achado("cnpj_invalido", Gravidade::atencao, "12.ABC.345/01DE-36")},
       {}},
      {"+55 (11) 98765-4321", TipoDeChave::Telefone, {}, {}},
      {"+1 (415) 555-0123",
       TipoDeChave::Telefone,
       {achado("chave_telefone_estrangeiro", Gravidade::atencao, "+1 (415) 555-0123")},
       {}},
      {"123e4567-e12b-12d1-a456-426655440000",
       TipoDeChave::Aleatoria,
       {achado("chave_aleatoria", Gravidade::info, {})},
       {}},
      {"fulano@gmail.com", TipoDeChave::Email, {}, {}},
      {"fulano.silva@GMAIL.com", TipoDeChave::Email, {}, {}},
      {"nu.atendimento@gmail.com", TipoDeChave::Email, {}, {}},  // too short to look for
      {"isto nao e chave", std::nullopt, {}, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.chave);
    const ChaveConferida r = conferir_chave_pix(c.chave);
    EXPECT_EQ(r.tipo, c.tipo);
    EXPECT_EQ(r.sinais, c.sinais);
    EXPECT_EQ(r.dados, c.dados);
    // Holds for the e-mail rows as well, because their domain is a free mail service and is not
    // passed on for a further check.
    EXPECT_THAT(r.dominios, IsEmpty());
  }
}

TEST(ConferirChavePix, BrandInAFreeMailbox) {
  // The expected brand is spelled with its accent although the keys write "itau": the finding
  // carries the brand's own name, not the matched letters.
  const auto marca = [](std::string_view chave, std::string_view dominio) {
    return com_trecho(
        teste::sinal_esperado("marca_em_email_gratis", Gravidade::grave, "marca_em_email_gratis",
                              {{"marca", std::string("Itaú")}, {"dominio", std::string(dominio)}}),
        chave);
  };
  struct Caso {
    std::string_view chave;
    std::string_view dominio;
  } casos[] = {
      {"itau.atendimento@gmail.com", "gmail.com"},
      {"Atendimento_ITAU@Gmail.Com", "gmail.com"},
      {"suporte-itau@proton.me", "proton.me"},
      {"itau@yahoo.com.br", "yahoo.com.br"},
  };
  for (const auto& [chave, dominio] : casos) {
    SCOPED_TRACE(chave);
    const ChaveConferida r = conferir_chave_pix(chave);
    // ElementsAre with one element also demands that there is no second finding.
    EXPECT_THAT(r.sinais, ElementsAre(marca(chave, dominio)));
    EXPECT_THAT(r.dados, IsEmpty());
    EXPECT_THAT(r.dominios, IsEmpty());
  }
}

// A local part of megabytes is searched once; its excerpt is cut.
TEST(ConferirChavePix, LongLocalPart) {
  // Puts the brand after 4,194,304 letters, so a search that stopped early in the local part would
  // miss it.
  const std::string chave = std::string(4 << 20, 'a') + ".itau@gmail.com";
  const ChaveConferida r = conferir_chave_pix(chave);
  // Must be an ASSERT: the next check indexes the first finding, which would be out of bounds if
  // the list were empty.
  ASSERT_THAT(codigos(r.sinais), ElementsAre("marca_em_email_gratis"));
  // The excerpt is 160 characters with the ellipsis: 159 letters and the mark. It is cut from the
  // start of the key, so the brand that caused the finding does not show in it.
  EXPECT_EQ(r.sinais[0].trecho, std::string(159, 'a') + "\u2026");
  EXPECT_THAT(codigos(conferir_chave_pix(std::string(4 << 20, 'a') + "@gmail.com").sinais),
              IsEmpty());
}

// For a domain that is not a free mail service, the findings come from the domain. An official
// domain gives a finding and is not listed; an unknown one is listed in dominios, whether or not
// it also misuses a brand.
TEST(ConferirChavePix, OtherMailDomainsGoThroughTheLinkCheck) {
  struct Caso {
    std::string_view chave;
    std::vector<std::string> codigos;
    std::vector<std::string> dominios;
  } casos[] = {
      {"atendimento@itau-seguranca.com", {"marca_em_dominio_alheio"}, {"itau-seguranca.com"}},
      {"contato@itau.com.br", {"dominio_oficial"}, {}},
      {"fulano@empresa.com.br", {}, {"empresa.com.br"}},
      // A sub-domain of a free service is not the free service.
      {"itau@mail.gmail.com", {"dominio_oficial"}, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.chave);
    const ChaveConferida r = conferir_chave_pix(c.chave);
    EXPECT_EQ(r.tipo, TipoDeChave::Email);
    EXPECT_THAT(codigos(r.sinais), testing::UnorderedElementsAreArray(c.codigos));
    EXPECT_EQ(r.dominios, c.dominios);
    EXPECT_THAT(r.dados, IsEmpty());
  }
}

TEST(ConferirPix, WholeCodes) {
  const std::string inicio = "00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-426655440000";
  // The finding codes are compared in any order, but the list must be complete. When the check
  // value is wrong, the key is still examined as long as the fields read: "Golpista de T" has 13
  // characters like the name it replaces, so that code is altered and still reports its random
  // key. An inserted space shifts the fields, and only pix_alterado remains. A missing account
  // field is reported only when the check value matches.
  struct Caso {
    std::string nome;
    std::string codigo;
    std::vector<std::string> codigos;
  } casos[] = {
      {"manual", std::string(manual), {"pix_integro", "chave_aleatoria"}},
      {"lower-case check value",
       std::string(manual.substr(0, manual.size() - 4)) + "1d3d",
       {"pix_integro", "chave_aleatoria"}},
      {"over several lines",
       "  " + std::string(manual.substr(0, 40)) + "\r\n" + std::string(manual.substr(40, 50)) +
           "\n" + std::string(manual.substr(90)) + "\n",
       {"pix_integro", "chave_aleatoria"}},
      {"space inserted",
       std::string(manual.substr(0, 80)) + " " + std::string(manual.substr(80)),
       {"pix_alterado"}},
      {"tab inserted",
       std::string(manual.substr(0, 80)) + "\t" + std::string(manual.substr(80)),
       {"pix_alterado"}},
      {"name edited",
       "00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-4266554400005204000053039865802BR"
       "5913Golpista de T6008BRASILIA62070503***63041D3D",
       {"pix_alterado", "chave_aleatoria"}},
      {"name edited, check value recomputed",
       "00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-4266554400005204000053039865802BR"
       "5913Golpista de T6008BRASILIA62070503***63048F1E",
       {"pix_integro", "chave_aleatoria"}},
      {"dynamic", std::string(dinamico), {"pix_integro", "pix_dinamico"}},
      {"without the account field",
       "0002015204000053039865802BR5913Fulano de Tal6008BRASILIA62070503***6304A3E0",
       {"pix_integro", "pix_sem_conta"}},
      {"without the account field, check value wrong",
       "0002015204000053039865802BR5913Fulano de Tal6008BRASILIA62070503***6304A3E1",
       {"pix_alterado"}},
      {"no check value field", "000201520400005303986", {"pix_alterado"}},
      {"check value not hexadecimal",
       std::string(manual.substr(0, manual.size() - 4)) + "1D3G",
       {"pix_alterado", "chave_aleatoria"}},
      {"", "", {"pix_alterado"}},
      {"short", "6304", {"pix_alterado"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const Analise a = conferir_pix(c.codigo);
    // The type and the advice to confirm are expected for altered, short and empty input too.
    EXPECT_EQ(a.tipo, Tipo::pix);
    EXPECT_THAT(codigos(a.sinais), testing::UnorderedElementsAreArray(c.codigos));
    EXPECT_THAT(a.conselhos, Contains(t("conselho-confirmar-pix")));
  }
}

// The quick test a message's search for a quoted code uses: whole exactly when the check says so.
TEST(CodigoPixIntegro, AsTheCheckFindsIt) {
  // Comes to 6 + 98 * 103 + 49 * 4 = 10,296 characters, or 10,304 with the check field: four more
  // than the longest code allowed. Dropping the last empty field brings it to exactly 10,300, so
  // the two variants sit on either side of the limit.
  std::string longo = "000201";
  for (int i = 0; i < 98; ++i) longo += campo("99", std::string(99, 'v'));
  for (int i = 0; i < 49; ++i) longo += "0000";
  const std::string textos[] = {
      std::string(manual),
      std::string(dinamico),
      std::string(manual.substr(0, manual.size() - 4)) + "1d3d",
      "  " + std::string(manual.substr(0, 40)) + "\r\n" + std::string(manual.substr(40)) + "\n",
      std::string(manual.substr(0, 80)) + " " + std::string(manual.substr(80)),
      std::string(manual.substr(0, manual.size() - 1)),
      std::string(manual.substr(0, manual.size() - 4)) + "1D3G",
      "0002015204000053039865802BR5913Fulano de Tal6008BRASILIA62070503***6304A3E0",
      // The check value matches, the fields do not read.
      com_crc("0002015204000053039865802BR5913Fulano de Tal6008BRASILIA62070503***9"),
      com_crc(longo),
      com_crc(longo.substr(0, longo.size() - 4)),
      "",
      "6304",
  };
  for (const auto& texto : textos) {
    SCOPED_TRACE(texto.substr(0, 60));
    const auto sinais = codigos(conferir_pix(texto).sinais);
    // Compares the quick test with the full analysis rather than with a fixed answer, so the two
    // cannot drift apart on these texts.
    EXPECT_EQ(codigo_pix_integro(texto),
              std::find(sinais.begin(), sinais.end(), "pix_integro") != sinais.end());
  }
  // Fixed answers on top of the comparison, which would also pass if both functions were wrong in
  // the same way.
  EXPECT_TRUE(codigo_pix_integro(manual));
  EXPECT_FALSE(codigo_pix_integro(com_crc(longo)));
  EXPECT_TRUE(codigo_pix_integro(com_crc(longo.substr(0, longo.size() - 4))));
}

// Findings and domains of the key have to reach the analysis of the code that contains it. A free
// mailbox gives the brand finding and no domain; a company address gives its domain.
TEST(ConferirPix, KeyFindingsAndDomain) {
  const Analise gratis = conferir_pix(
      "00020126480014br.gov.bcb.pix0126itau.atendimento@gmail.com5204000053039865802BR5913Fulan"
      "o de Tal6008BRASILIA62070503***63047594");
  EXPECT_THAT(codigos(gratis.sinais), UnorderedElementsAre("pix_integro", "marca_em_email_gratis"));
  EXPECT_THAT(gratis.dominios, IsEmpty());

  // The inner fields are built first because the outer length counts them: 18 characters for the
  // first and 4 + 25 for the address make 47, so the account field starts with "2647".
  const Analise empresa =
      conferir_pix(com_crc("000201" + campo("26", campo("00", "br.gov.bcb.pix") +
                                                      campo("01", "financeiro@empresa.com.br"))));
  EXPECT_THAT(empresa.dominios, ElementsAre("empresa.com.br"));
  EXPECT_THAT(empresa.dados, Contains(dado("dado-tipo-da-chave", t("chave-tipo-email"))));
}

// Without its last character the check field promises four characters and has three, so the fields
// do not read at all. That is why no data rows or key findings appear here, unlike a code whose
// check value is merely wrong.
TEST(ConferirPix, CutCode) {
  const Analise a = conferir_pix(manual.substr(0, manual.size() - 1));
  EXPECT_THAT(codigos(a.sinais), ElementsAre("pix_alterado"));
  EXPECT_THAT(a.dados, IsEmpty());
  EXPECT_THAT(a.conselhos, Contains(t("conselho-confirmar-pix")));
  EXPECT_THAT(a.dominios, IsEmpty());
}

// No code is longer than 100 fields of 103 characters: past that, a text is altered whatever its
// fields and check value say, and its input is cut as it would be whole.
TEST(ConferirPix, LongerThanAnyCode) {
  // The format field, 98 full fields and empty ones: 6 + 98 * 103 + 4 * vazios characters.
  const auto corpo_com = [](std::size_t vazios) {
    std::string corpo = "000201";
    for (int i = 0; i < 98; ++i) corpo += campo("99", std::string(99, 'v'));
    for (std::size_t i = 0; i < vazios; ++i) corpo += "0000";
    return corpo;
  };
  // The longest: fields and the 8 characters of the check field.
  const std::string no_limite = com_crc(corpo_com(48));
  // Ties the constant to its origin: 6 + 98 * 103 + 48 * 4 + 8 is 10,300, the same as 100 fields
  // of 103 characters. If the constant changes, the cases on either side of it have to be rebuilt.
  ASSERT_EQ(no_limite.size(), maior_codigo_pix);
  EXPECT_THAT(codigos(conferir_pix(no_limite).sinais), Contains("pix_integro"));
  // Line breaks are not counted; white space at the ends neither.
  EXPECT_THAT(codigos(conferir_pix("  " + no_limite.substr(0, 5000) + "\r\n" +
                                   no_limite.substr(5000) + "\n ")
                          .sinais),
              Contains("pix_integro"));

  const std::string longo = com_crc(corpo_com(49));
  ASSERT_EQ(longo.size(), maior_codigo_pix + 4);
  // Together with the correct CRC from com_crc, this leaves the length as the only reason for the
  // first case to be rejected.
  ASSERT_TRUE(campos_emv(longo).has_value());
  // The other two cases are 8 MiB long. The spaces stand between fields, not at the ends, so
  // trimming does not bring that text back under the limit.
  struct Caso {
    std::string texto;
  } casos[] = {{longo},
               {"000201" + std::string(8 << 20, ' ') + "6304ABCD"},
               {"00020126" + std::string(8 << 20, '9')}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto.substr(0, 60));
    const Analise a = conferir_pix(c.texto);
    EXPECT_THAT(codigos(a.sinais), ElementsAre("pix_alterado"));
    EXPECT_THAT(a.dados, IsEmpty());
    // The echoed input is limited as well, so a text of megabytes is not carried whole into the
    // result.
    EXPECT_EQ(a.entrada, cortar(c.texto, 4000));
  }
}

TEST(ConferirPix, Rows) {
  // The description has 13 characters but 14 bytes, so this field reads correctly only if lengths
  // are counted in characters.
  const std::string conta =
      campo("26", campo("00", "br.gov.bcb.pix") + campo("01", "529.982.247-25") +
                      campo("02", "Aluguel março"));
  // The spaces around the name are part of the field and of its length; the expected row shows the
  // name trimmed.
  const std::string fim = campo("58", "BR") + campo("59", " José Conceição Ávila ") +
                          campo("60", "São Paulo") + campo("62", campo("05", "***"));
  // Rows are compared in order: recipient, city, amount, key, kind of key, then whatever else the
  // code gives. A code with no amount field shows the open-amount text, while an amount that is no
  // number shows a formatted zero. The account is recognised by the br.gov.bcb.pix value inside
  // it, in any letter case and under 27 as well as 26. If its inner fields do not read, as with
  // the trailing "01" in the last case, it counts as missing.
  struct Caso {
    std::string nome;
    std::string codigo;
    std::vector<std::string> codigos;
    std::vector<Dado> dados;
  } casos[] = {
      {"manual",
       std::string(manual),
       {"pix_integro", "chave_aleatoria"},
       {dado("dado-quem-recebe", "Fulano de Tal"), dado("dado-cidade", "BRASILIA"),
        dado("dado-valor", t("pix-valor-em-aberto")),
        dado("dado-chave", "123e4567-e12b-12d1-a456-426655440000"),
        dado("dado-tipo-da-chave", t("chave-tipo-aleatoria"))}},
      {"accented names, amount, CPF key and description",
       com_crc("000201" + conta + campo("54", "1500.50") + fim),
       {"pix_integro", "chave_cpf"},
       {dado("dado-quem-recebe", "José Conceição Ávila"), dado("dado-cidade", "São Paulo"),
        dado("dado-valor", formatar_valor(idioma_atual(), 1500.50)),
        dado("dado-chave", "529.982.247-25"), dado("dado-tipo-da-chave", "CPF"),
        dado("dado-descricao", "Aluguel março")}},
      {"amount that is no number; account field under another identifier, in capitals",
       com_crc("000201" +
               campo("27", campo("00", "BR.GOV.BCB.PIX") + campo("01", "11.222.333/0001-81")) +
               campo("54", "abc") + campo("60", "X")),
       {"pix_integro"},
       {dado("dado-cidade", "X"), dado("dado-valor", formatar_valor(idioma_atual(), 0)),
        dado("dado-chave", "11.222.333/0001-81"), dado("dado-tipo-da-chave", "CNPJ"),
        Dado{"CNPJ", "11.222.333/0001-81"}}},
      {"foreign phone key",
       com_crc("000201" + campo("26", campo("00", "br.gov.bcb.pix") + campo("01", "+14155550123"))),
       {"pix_integro", "chave_telefone_estrangeiro"},
       {dado("dado-valor", t("pix-valor-em-aberto")), dado("dado-chave", "+14155550123"),
        dado("dado-tipo-da-chave", t("chave-tipo-telefone"))}},
      {"key field that is no key",
       com_crc("000201" + campo("26", campo("00", "br.gov.bcb.pix") + campo("01", "nada"))),
       {"pix_integro"},
       {dado("dado-valor", t("pix-valor-em-aberto")), dado("dado-chave", "nada")}},
      {"dynamic, with a scheme",
       com_crc("000201" +
               campo("26", campo("00", "br.gov.bcb.pix") +
                               campo("25", "https://qr.banco.example/v2/abc")) +
               campo("54", "10.00")),
       {"pix_integro", "pix_dinamico"},
       {dado("dado-valor", formatar_valor(idioma_atual(), 10.0)),
        dado("dado-gerado-por", "https:")}},
      {"dynamic example",
       std::string(dinamico),
       {"pix_integro", "pix_dinamico"},
       {dado("dado-quem-recebe", "Fulano de Tal"), dado("dado-cidade", "BRASILIA"),
        dado("dado-valor", t("pix-valor-em-aberto")), dado("dado-gerado-por", "pix.example.com")}},
      {"description: tactics count, asking for money does not",
       com_crc("000201" +
               campo("26", campo("00", "br.gov.bcb.pix") + campo("02", "Pague urgente hoje"))),
       {"pix_integro", "urgencia", "dinheiro_com_pressa"},
       {dado("dado-valor", t("pix-valor-em-aberto")),
        dado("dado-descricao", "Pague urgente hoje")}},
      {"account field whose value does not read",
       com_crc("000201" + campo("26", "0014br.gov.bcb.pix01")),
       {"pix_integro", "pix_sem_conta"},
       {dado("dado-valor", t("pix-valor-em-aberto"))}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const Analise a = conferir_pix(c.codigo);
    EXPECT_THAT(codigos(a.sinais), testing::UnorderedElementsAreArray(c.codigos));
    EXPECT_EQ(a.dados, c.dados);
    // These codes are all far below the 4000-character cut, so the input comes back whole.
    EXPECT_EQ(a.entrada, c.codigo);
  }
}

// Codes gathered from public sources, with the check value each states and whether it is whole.
TEST(ConferirPix, SharedSamples) {
  const auto amostras = teste::ler_amostras("pix.tsv");
  // Ends the test as skipped, not failed, when the sample file cannot be had.
  if (!amostras) GTEST_SKIP() << teste::sem_amostras("pix.tsv");
  int conferidos = 0;
  for (const auto& col : *amostras) {
    // Six columns are needed because col[5] is read below, and four characters because the
    // subtraction that removes the check value is unsigned and would wrap on a shorter code.
    if (col.size() < 6 || col[0].size() < 4) continue;
    SCOPED_TRACE(col[0]);
    const std::string_view codigo = col[0];
    char crc[8];
    // Calculated over everything except the last four characters, so "6304" is included, as in
    // com_crc. The sample column has to hold four upper-case hexadecimal digits to match.
    std::snprintf(crc, sizeof crc, "%04X", crc16_ccitt_false(codigo.substr(0, codigo.size() - 4)));
    EXPECT_EQ(crc, col[5]);
    // Only the check value and the field structure decide here; the other rules of the
    // payment system (currency, required fields) are not checked.
    const std::string& valido = col[1];
    const auto c = codigos(conferir_pix(codigo).sinais);
    // Accepts further text after "true", whereas "false" must match exactly. A row with any other
    // value has only its CRC compared.
    if (valido.starts_with("true")) {
      EXPECT_THAT(c, Contains("pix_integro"));
    } else if (valido == "false") {
      EXPECT_THAT(c, Contains("pix_alterado"));
    }
    ++conferidos;
  }
  // Without this minimum, a file that was empty or had lost its columns would pass with nothing
  // checked.
  EXPECT_GT(conferidos, 20);
}

}  // namespace
}  // namespace motor
