// Messages and languages: the nine bundles (built once, on the first lookup, then read without a
// lock), the current language behind one reader-writer lock, the lookup with its fallback, the
// choice of a locale from any language tag, and money and dates in each language's form.
#include "motor/idioma.hpp"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <shared_mutex>
#include <vector>

#include "fluent.hpp"
#include "motor/parar.hpp"
#include "motor/texto_comum.hpp"

namespace motor {
namespace detalhe {
// Generated at build time from motor/locales/<codigo>.ftl.
std::string_view catalogo_embutido(std::string_view codigo);
}  // namespace detalhe

namespace {

constexpr std::size_t kIdiomas = std::size(codigos_de_idioma);
static_assert(kIdiomas == 9);
constexpr std::string_view kReferencia = codigos_de_idioma[0];

// One bundle per locale, in the order of `codigos_de_idioma`.
std::vector<fluent::Pacote> carregar_idiomas() {
  std::vector<fluent::Pacote> pacotes;
  pacotes.reserve(kIdiomas);
  for (const auto codigo : codigos_de_idioma) {
    auto pacote = fluent::montar_pacote(codigo, detalhe::catalogo_embutido(codigo));
    // A broken built-in catalogue is a broken build: say why on one line and stop.
    if (auto* motivo = std::get_if<std::string>(&pacote)) {
      parar(*motivo);
    }
    pacotes.push_back(std::get<fluent::Pacote>(std::move(pacote)));
  }
  return pacotes;
}

// Built by the first thread that asks; the others wait for it.
const std::vector<fluent::Pacote>& idiomas() {
  static const std::vector<fluent::Pacote> tabela = carregar_idiomas();
  return tabela;
}

const fluent::Pacote* pacote_de(std::string_view codigo) {
  for (std::size_t i = 0; i < kIdiomas; ++i) {
    if (codigos_de_idioma[i] == codigo) {
      return &idiomas()[i];
    }
  }
  return nullptr;
}

std::shared_mutex trava_do_idioma;
std::string_view idioma_guardado = kReferencia;

}  // namespace

std::string traduzir(std::string_view codigo, std::string_view id, Argumentos args) {
  // Formatting errors (a missing argument) are dropped: the text as formatted is the answer.
  if (const auto* pacote = pacote_de(codigo)) {
    if (auto texto = pacote->formatar_mensagem(id, args)) {
      return *std::move(texto);
    }
  }
  if (auto texto = idiomas()[0].formatar_mensagem(id, args)) {
    return *std::move(texto);
  }
  return std::string(id);
}

std::string traduzir_atual(std::string_view id, Argumentos args) {
  return traduzir(idioma_atual(), id, args);
}

std::string_view idioma_atual() {
  std::shared_lock trava(trava_do_idioma);
  return idioma_guardado;
}

std::string_view escolher_idioma(std::string_view etiqueta) {
  std::string tag = minusculas_ascii(aparar(etiqueta));
  std::replace(tag.begin(), tag.end(), '_', '-');
  const std::string_view t = tag;
  const std::size_t traco = t.find('-');
  const std::string_view lingua = t.substr(0, traco);
  if (lingua.empty()) {
    return kReferencia;
  }
  if (lingua == "pt") {
    if (traco == std::string_view::npos) {
      return kReferencia;
    }
    const std::string_view resto = t.substr(traco + 1);
    const std::string_view regiao = resto.substr(0, resto.find('-'));
    constexpr std::string_view europeias[] = {"pt", "ao", "mz", "cv", "gw", "st", "tl"};
    for (const auto r : europeias) {
      if (regiao == r) {
        return codigos_de_idioma[1];
      }
    }
    return kReferencia;
  }
  for (std::size_t i = 2; i < kIdiomas; ++i) {
    if (lingua == codigos_de_idioma[i]) {
      return codigos_de_idioma[i];
    }
  }
  return codigos_de_idioma[2];
}

std::string_view mudar_idioma(std::string_view etiqueta) {
  const std::string_view codigo = escolher_idioma(etiqueta);
  std::unique_lock trava(trava_do_idioma);
  idioma_guardado = codigo;
  return codigo;
}

std::string formatar_valor(std::string_view codigo, double reais) {
  const double arredondado = std::round(reais * 100.0);
  std::int64_t centavos = 0;
  if (std::isnan(arredondado)) {
    centavos = 0;
  } else if (arredondado >= 9223372036854775807.0) {
    centavos = INT64_MAX;
  } else if (arredondado <= -9223372036854775808.0) {
    centavos = INT64_MIN;
  } else {
    centavos = static_cast<std::int64_t>(arredondado);
  }
  // Unsigned so that the magnitude of INT64_MIN does not overflow.
  const std::uint64_t absoluto = centavos < 0
                                     ? std::uint64_t{0} - static_cast<std::uint64_t>(centavos)
                                     : static_cast<std::uint64_t>(centavos);
  const std::string inteiro = std::to_string(absoluto / 100);
  const std::uint64_t fracao = absoluto % 100;

  std::string_view milhar = ".";
  std::string_view decimal = ",";
  if (codigo == "en" || codigo == "ja" || codigo == "ar") {
    milhar = ",";
    decimal = ".";
  } else if (codigo == "fr") {
    milhar = "\u202F";
  }
  std::string s = "R$ ";
  if (centavos < 0) {
    s += '-';
  }
  for (std::size_t i = 0; i < inteiro.size(); ++i) {
    if (i > 0 && (inteiro.size() - i) % 3 == 0) {
      s += milhar;
    }
    s += inteiro[i];
  }
  s += decimal;
  s += static_cast<char>('0' + fracao / 10);
  s += static_cast<char>('0' + fracao % 10);
  return s;
}

std::string formatar_data(std::string_view codigo, std::int64_t dia) {
  // Civil date of a day number, proleptic Gregorian, in eras of 400 years counted from 0000-03-01.
  // 128-bit arithmetic so that no day number can overflow.
  const __int128 z = static_cast<__int128>(dia) + 719468;
  const __int128 era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<std::int64_t>(z - era * 146097);                    // [0, 146096]
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);                // [0, 365]
  const std::int64_t mp = (5 * doy + 2) / 153;                                     // [0, 11]
  const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
  const auto ano = static_cast<std::int64_t>(yoe + era * 400 + (m <= 2 ? 1 : 0));

  const auto dois = [](std::int64_t v) {
    return std::string{static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
  };
  const std::string dd = dois(d);
  const std::string mm = dois(m);
  const std::string aaaa = std::to_string(ano);
  if (codigo == "de") {
    return dd + "." + mm + "." + aaaa;
  }
  if (codigo == "en") {
    return mm + "/" + dd + "/" + aaaa;
  }
  if (codigo == "ja") {
    return aaaa + "/" + mm + "/" + dd;
  }
  return dd + "/" + mm + "/" + aaaa;
}

}  // namespace motor
