// Unicode character properties, from ICU.
#include "unicode.hpp"

#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <bitset>

namespace motor::unicode {

bool e_espaco_branco_fora_do_ascii(char32_t cp) noexcept {
  // A text of capitals or replacement characters asks once per character: a bit each, not a call.
  static const std::bitset<0x10000> plano_basico = [] {
    std::bitset<0x10000> b;
    for (UChar32 c = 0; c < 0x10000; ++c)
      b[static_cast<std::size_t>(c)] = u_hasBinaryProperty(c, UCHAR_WHITE_SPACE) != 0;
    return b;
  }();
  if (cp < 0x10000) return plano_basico[cp];
  return u_hasBinaryProperty(static_cast<UChar32>(cp), UCHAR_WHITE_SPACE) != 0;
}

bool e_pontuacao(char32_t cp) noexcept {
  switch (u_charType(static_cast<UChar32>(cp))) {
    case U_DASH_PUNCTUATION:
    case U_START_PUNCTUATION:
    case U_END_PUNCTUATION:
    case U_INITIAL_PUNCTUATION:
    case U_FINAL_PUNCTUATION:
    case U_OTHER_PUNCTUATION:
      return true;
    default:
      return false;
  }
}

namespace {

// The answers of `pergunta` for the Basic Multilingual Plane, asked of ICU once: a text of
// ideographs and marks asks once per mark.
template <typename Pergunta>
std::bitset<0x10000> plano_basico(Pergunta pergunta) {
  std::bitset<0x10000> b;
  for (UChar32 c = 0; c < 0x10000; ++c) b[static_cast<std::size_t>(c)] = pergunta(c);
  return b;
}

bool hebraico(UChar32 c) { return uscript_hasScript(c, USCRIPT_HEBREW) != 0; }

bool kana_ou_han(UChar32 c) {
  return uscript_hasScript(c, USCRIPT_HIRAGANA) != 0 ||
         uscript_hasScript(c, USCRIPT_KATAKANA) != 0 || uscript_hasScript(c, USCRIPT_HAN) != 0;
}

}  // namespace

bool e_hebraico(char32_t cp) noexcept {
  static const std::bitset<0x10000> tabela = plano_basico(hebraico);
  return cp < 0x10000 ? tabela[cp] : hebraico(static_cast<UChar32>(cp));
}

bool e_kana_ou_han(char32_t cp) noexcept {
  static const std::bitset<0x10000> tabela = plano_basico(kana_ou_han);
  return cp < 0x10000 ? tabela[cp] : kana_ou_han(static_cast<UChar32>(cp));
}

bool e_alfanumerico(char32_t cp) noexcept {
  const auto c = static_cast<UChar32>(cp);
  if (u_hasBinaryProperty(c, UCHAR_ALPHABETIC) != 0) return true;
  const auto tipo = u_charType(c);
  return tipo == U_DECIMAL_DIGIT_NUMBER || tipo == U_LETTER_NUMBER || tipo == U_OTHER_NUMBER;
}

bool e_ignoravel(char32_t cp) noexcept {
  return u_hasBinaryProperty(static_cast<UChar32>(cp), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) != 0;
}

bool muda_em_minusculas(char32_t cp) noexcept {
  const auto c = static_cast<UChar32>(cp);
  // The simple mapping misses only the unconditional special casings (U+0130), which the
  // property covers.
  return u_tolower(c) != c || u_hasBinaryProperty(c, UCHAR_CHANGES_WHEN_LOWERCASED) != 0;
}

std::size_t minusculas(char32_t cp, std::span<char32_t, 3> saida) noexcept {
  saida[0] = cp;
  const auto c = static_cast<UChar32>(cp);
  if (c < 0 || c > 0x10FFFF || U_IS_SURROGATE(c)) return 1;
  UChar origem[2];
  int32_t n_origem = 0;
  UBool erro_de_escrita = false;
  U16_APPEND(origem, n_origem, 2, c, erro_de_escrita);
  if (erro_de_escrita) return 1;
  // One character alone gives no context; "" asks for the root locale's rules.
  UChar destino[8];
  UErrorCode estado = U_ZERO_ERROR;
  const int32_t n = u_strToLower(destino, 8, origem, n_origem, "", &estado);
  if (U_FAILURE(estado) || n <= 0 || n > 8) return 1;
  std::size_t quantos = 0;
  for (int32_t i = 0; i < n && quantos < saida.size();) {
    UChar32 r;
    U16_NEXT(destino, i, n, r);
    saida[quantos++] = static_cast<char32_t>(r);
  }
  return quantos == 0 ? 1 : quantos;
}

}  // namespace motor::unicode

#include <unicode/uidna.h>

#include <algorithm>
#include <memory>

#include "motor/texto_comum.hpp"

namespace motor::unicode {

namespace {

struct FecharIdna {
  void operator()(UIDNA* idna) const noexcept { uidna_close(idna); }
};

// The UTS 46 converter is immutable once opened and safe to share between threads.
const UIDNA* uts46() noexcept {
  static const std::unique_ptr<UIDNA, FecharIdna> idna = [] {
    UErrorCode erro = U_ZERO_ERROR;
    UIDNA* p =
        uidna_openUTS46(UIDNA_CHECK_BIDI | UIDNA_CHECK_CONTEXTJ | UIDNA_NONTRANSITIONAL_TO_ASCII |
                            UIDNA_NONTRANSITIONAL_TO_UNICODE,
                        &erro);
    return std::unique_ptr<UIDNA, FecharIdna>(U_SUCCESS(erro) ? p : nullptr);
  }();
  return idna.get();
}

// Errors that CheckHyphens=false and VerifyDnsLength=false tell us to ignore.
constexpr uint32_t erros_ignorados = UIDNA_ERROR_EMPTY_LABEL | UIDNA_ERROR_LABEL_TOO_LONG |
                                     UIDNA_ERROR_DOMAIN_NAME_TOO_LONG | UIDNA_ERROR_LEADING_HYPHEN |
                                     UIDNA_ERROR_TRAILING_HYPHEN | UIDNA_ERROR_HYPHEN_3_4;

using Conversor = int32_t (*)(const UIDNA*, const char*, int32_t, char*, int32_t, UIDNAInfo*,
                              UErrorCode*);

// Runs one ICU conversion into a string, growing it once when ICU asks for more room.
std::optional<std::string> converter(Conversor conversor, std::string_view entrada,
                                     uint32_t* erros) {
  const UIDNA* idna = uts46();
  if (idna == nullptr || entrada.size() > 0x3FFFFFFF) return std::nullopt;
  std::string saida(entrada.size() * 2 + 16, '\0');
  for (int tentativa = 0; tentativa < 2; ++tentativa) {
    UIDNAInfo info = UIDNA_INFO_INITIALIZER;
    UErrorCode erro = U_ZERO_ERROR;
    const int32_t n = conversor(idna, entrada.data(), static_cast<int32_t>(entrada.size()),
                                saida.data(), static_cast<int32_t>(saida.size()), &info, &erro);
    if (erro == U_BUFFER_OVERFLOW_ERROR && tentativa == 0) {
      saida.assign(static_cast<std::size_t>(n) + 1, '\0');
      continue;
    }
    if (U_FAILURE(erro)) return std::nullopt;
    saida.resize(static_cast<std::size_t>(n));
    *erros = info.errors;
    return saida;
  }
  return std::nullopt;
}

constexpr std::string_view substituto = "\uFFFD";

// An ASCII label that begins with "xn--" in any case: one that claims to be punycode.
bool ascii_com_prefixo_idna(std::string_view rotulo) noexcept {
  if (!comeca_sem_caixa(rotulo, "xn--")) return false;
  return std::all_of(rotulo.begin(), rotulo.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::optional<std::string> dominio_para_ascii(std::string_view dominio) {
  uint32_t erros = 0;
  auto saida = converter(uidna_nameToASCII_UTF8, dominio, &erros);
  if (!saida || (erros & ~erros_ignorados) != 0) return std::nullopt;
  return saida;
}

std::string dominio_para_unicode(std::string_view dominio) {
  // ASCII labels without the punycode prefix only change case: no need to ask ICU.
  bool simples = true;
  for (std::size_t i = 0; i < dominio.size() && simples; ++i) {
    const auto c = static_cast<unsigned char>(dominio[i]);
    simples = c < 0x80 &&
              !((i == 0 || dominio[i - 1] == '.') && comeca_sem_caixa(dominio.substr(i), "xn"));
  }
  if (simples) return minusculas_ascii(dominio);
  uint32_t erros = 0;
  auto saida = converter(uidna_nameToUnicodeUTF8, dominio, &erros);
  if (!saida) return std::string(dominio);
  if (saida->find(substituto) == std::string::npos) return std::move(*saida);

  // ICU marks a punycode label that does not decode with U+FFFD; the user is better served by
  // the label as written. Such labels are found one at a time; the others convert as before.
  std::string resultado;
  for (std::size_t inicio = 0;;) {
    const std::size_t ponto = std::min(dominio.find('.', inicio), dominio.size());
    const std::string_view rotulo = dominio.substr(inicio, ponto - inicio);
    auto convertido = converter(uidna_nameToUnicodeUTF8, rotulo, &erros);
    if (!convertido ||
        (ascii_com_prefixo_idna(rotulo) && convertido->find(substituto) != std::string::npos)) {
      convertido = minusculas_ascii(rotulo);
    }
    resultado += *convertido;
    if (ponto == dominio.size()) break;
    resultado += '.';
    inicio = ponto + 1;
  }
  return resultado;
}

}  // namespace motor::unicode
