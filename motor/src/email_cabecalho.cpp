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

namespace {

// The raw header fields one at a time. The end of the header is found in the bytes and each piece
// is made valid UTF-8 on its own: CR, LF and ":" are never part of an ill-formed sequence, so this
// gives the text of the whole header made valid, without a copy of a header that may hold 50 MiB.
class LeitorDeCampos {
 public:
  explicit LeitorDeCampos(std::string_view mensagem) : bloco_(mensagem) {
    if (const auto fim = bloco_.find("\r\n\r\n"); fim != bloco_.npos) {
      bloco_ = bloco_.substr(0, fim);
    } else if (const auto fim_lf = bloco_.find("\n\n"); fim_lf != bloco_.npos) {
      bloco_ = bloco_.substr(0, fim_lf);
    }
  }

  // The next field whose name is `so_o_nome` (lower-case), or the next field of any name when it is
  // empty; none at the end. Fields of other names are passed over without being built.
  std::optional<CampoBruto> proximo(std::string_view so_o_nome = {}) {
    std::optional<CampoBruto> campo;
    while (!bloco_.empty()) {
      const auto quebra = bloco_.find('\n');
      std::string_view linha = bloco_.substr(0, quebra);
      if (linha.ends_with('\r')) linha.remove_suffix(1);
      const bool continua = !linha.empty() && (linha.front() == ' ' || linha.front() == '\t');
      const auto dois_pontos = continua ? linha.npos : linha.find(':');
      // A line with ":" begins the next field; one without is ignored and ends nothing.
      if (campo && dois_pontos != linha.npos) break;
      bloco_ = quebra == bloco_.npos ? std::string_view() : bloco_.substr(quebra + 1);
      if (continua) {
        // A continuation line before any field is ignored.
        if (campo) {
          campo->valor += ' ';
          campo->valor += aparar(utf8_valido(linha));
        }
        continue;
      }
      if (dois_pontos == linha.npos) continue;
      // Invalid bytes are not white space, and in the text they become U+FFFD: a name holding one
      // matches no name either way.
      const std::string_view nome = aparar(linha.substr(0, dois_pontos));
      if (!so_o_nome.empty() && !igual_sem_caixa(nome, so_o_nome)) continue;
      campo.emplace();
      campo->nome = std::string(aparar(utf8_valido(nome)));
      abaixar_ascii(campo->nome);
      campo->valor = std::string(aparar(utf8_valido(linha.substr(dois_pontos + 1))));
    }
    return campo;
  }

 private:
  std::string_view bloco_;
};

}  // namespace

std::vector<CampoBruto> campos_brutos(std::string_view mensagem) {
  std::vector<CampoBruto> campos;
  LeitorDeCampos leitor(mensagem);
  while (auto campo = leitor.proximo()) campos.push_back(std::move(*campo));
  return campos;
}

std::optional<CampoBruto> primeiro_campo_bruto(std::string_view mensagem, std::string_view nome) {
  return LeitorDeCampos(mensagem).proximo(nome);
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
