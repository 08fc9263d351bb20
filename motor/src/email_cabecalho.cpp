// The header-field helpers of the e-mail check: the domain of an address, an address hidden in a
// display name, the raw header fields read without the MIME parser, and the authentication words.
#include <unicode/uchar.h>

#include <string>
#include <string_view>

#include "motor/email.hpp"
#include "motor/texto_comum.hpp"
#include "motor/utf8.hpp"
#include "unicode.hpp"
#include "utf8_valido.hpp"

namespace motor {
namespace {

// Letters and digits of any script: the Alphabetic property or a numeric general category.
bool alfanumerico(char32_t cp) {
  const auto c = static_cast<UChar32>(cp);
  if (u_hasBinaryProperty(c, UCHAR_ALPHABETIC)) return true;
  const auto tipo = u_charType(c);
  return tipo == U_DECIMAL_DIGIT_NUMBER || tipo == U_LETTER_NUMBER || tipo == U_OTHER_NUMBER;
}

bool fica_no_endereco(char32_t cp) {
  return cp == '-' || cp == '.' || cp == '@' || alfanumerico(cp);
}

// The byte length of the last character of a non-empty valid UTF-8 text.
std::size_t bytes_do_ultimo(std::string_view texto) {
  std::size_t inicio = texto.size() - 1;
  while (inicio > 0 && !utf8::e_inicio(texto, inicio)) --inicio;
  return texto.size() - inicio;
}

}  // namespace

std::optional<std::string> dominio_do_endereco(std::string_view endereco) {
  const auto arroba = endereco.rfind('@');
  if (arroba == endereco.npos) return std::nullopt;
  std::string_view dominio = aparar(endereco.substr(arroba + 1));
  while (dominio.ends_with('>')) dominio.remove_suffix(1);
  std::string saida(dominio);
  abaixar_ascii(saida);
  return saida;
}

std::optional<std::string> achar_endereco_no_nome(std::string_view nome) {
  std::size_t pos = 0;
  while (pos < nome.size()) {
    // One piece: the characters up to the next white space.
    std::size_t fim = pos;
    while (fim < nome.size()) {
      const auto d = utf8::decodificar(nome, fim);
      if (unicode::e_espaco_branco(d.cp)) break;
      fim += d.bytes;
    }
    std::string_view pedaco = nome.substr(pos, fim - pos);
    if (pedaco.find('@') != pedaco.npos && pedaco.find('.') != pedaco.npos) {
      while (!pedaco.empty() && !fica_no_endereco(utf8::decodificar(pedaco, 0).cp)) {
        pedaco.remove_prefix(utf8::decodificar(pedaco, 0).bytes);
      }
      while (!pedaco.empty()) {
        const std::size_t n = bytes_do_ultimo(pedaco);
        if (fica_no_endereco(utf8::decodificar(pedaco, pedaco.size() - n).cp)) break;
        pedaco.remove_suffix(n);
      }
      std::string endereco(pedaco);
      abaixar_ascii(endereco);
      return endereco;
    }
    pos = fim < nome.size() ? fim + utf8::decodificar(nome, fim).bytes : fim;
  }
  return std::nullopt;
}

std::vector<CampoBruto> campos_brutos(std::string_view mensagem) {
  // The end of the header is found in the bytes and only the header is made valid UTF-8: CR and
  // LF are never part of an ill-formed sequence, so they stand at the same places in the text, and
  // a body of 50 MiB is not copied.
  std::string_view cabecalho = mensagem;
  if (const auto fim = cabecalho.find("\r\n\r\n"); fim != cabecalho.npos) {
    cabecalho = cabecalho.substr(0, fim);
  } else if (const auto fim_lf = cabecalho.find("\n\n"); fim_lf != cabecalho.npos) {
    cabecalho = cabecalho.substr(0, fim_lf);
  }
  const std::string texto = utf8_valido(cabecalho);
  std::string_view bloco = texto;

  std::vector<CampoBruto> campos;
  while (!bloco.empty()) {
    const auto quebra = bloco.find('\n');
    std::string_view linha = bloco.substr(0, quebra);
    bloco = quebra == bloco.npos ? std::string_view() : bloco.substr(quebra + 1);
    if (linha.ends_with('\r')) linha.remove_suffix(1);
    if (linha.empty()) continue;
    if (linha.front() == ' ' || linha.front() == '\t') {
      if (!campos.empty()) {
        campos.back().valor += ' ';
        campos.back().valor += aparar(linha);
      }
      continue;
    }
    const auto dois_pontos = linha.find(':');
    if (dois_pontos == linha.npos) continue;
    CampoBruto campo{std::string(aparar(linha.substr(0, dois_pontos))),
                     std::string(aparar(linha.substr(dois_pontos + 1)))};
    abaixar_ascii(campo.nome);
    campos.push_back(std::move(campo));
  }
  return campos;
}

std::optional<std::string> resultado_autenticacao(std::string_view valor,
                                                  std::string_view mecanismo) {
  std::string baixo(valor);
  abaixar_ascii(baixo);
  const std::string procurado = std::string(mecanismo) + "=";
  for (auto p = baixo.find(procurado); p != baixo.npos; p = baixo.find(procurado, p + 1)) {
    if (p > 0 && e_alfanumerico_ascii(baixo[p - 1])) continue;
    std::string palavra;
    for (auto i = p + procurado.size(); i < baixo.size() && baixo[i] >= 'a' && baixo[i] <= 'z';
         ++i) {
      palavra += baixo[i];
    }
    return palavra;
  }
  return std::nullopt;
}

}  // namespace motor
