// PIX keys and copy-and-paste codes: the kind of a key and its offline checks, the EMV fields of
// a code, its CRC-16 check value and the rows and findings of a code.
#include "motor/pix.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "motor/dominio.hpp"
#include "motor/link.hpp"
#include "motor/normal.hpp"
#include "motor/texto.hpp"
#include "motor/texto_comum.hpp"
#include "motor/utf8.hpp"
#include "unicode.hpp"

namespace motor {
namespace {

// Domains of free mailboxes: Gmail, Hotmail, Outlook, Live, Yahoo (international and
// Brazilian), iCloud, BOL, UOL, Proton (two), Terra, iG, GMX, AOL and mail.com.
constexpr std::string_view emails_gratis[] = {
    "gmail.com",  "hotmail.com", "outlook.com", "live.com",  "yahoo.com",      "yahoo.com.br",
    "icloud.com", "bol.com.br",  "uol.com.br",  "proton.me", "protonmail.com", "terra.com.br",
    "ig.com.br",  "gmx.com",     "aol.com",     "mail.com"};
static_assert(std::size(emails_gratis) == 16);

// The globally unique identifier of the PIX arrangement inside the merchant account field.
constexpr std::string_view identificador_pix = "br.gov.bcb.pix";

constexpr bool e_digito(char32_t c) { return c >= U'0' && c <= U'9'; }
constexpr bool e_hexadecimal(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

template <typename Predicado>
bool todos(std::string_view texto, Predicado aceita) {
  for (std::size_t pos = 0; pos < texto.size();) {
    const auto d = utf8::decodificar(texto, pos);
    if (!aceita(d.cp)) {
      return false;
    }
    pos += d.bytes;
  }
  return true;
}

std::size_t contar_digitos(std::string_view texto) {
  return static_cast<std::size_t>(
      std::count_if(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

bool em(std::u32string_view conjunto, char32_t c) {
  return conjunto.find(c) != std::u32string_view::npos;
}

std::optional<TipoDeChave> tipo_de_email(std::string_view t, std::size_t arroba) {
  const std::string_view depois = t.substr(arroba + 1);
  if (arroba == 0 || depois.find('.') == std::string_view::npos || depois.front() == '.' ||
      t.find('/') != std::string_view::npos) {
    return std::nullopt;
  }
  return TipoDeChave::Email;
}

bool e_aleatoria(std::string_view t) {
  if (t.size() != 36) {
    return false;
  }
  std::size_t hex = 0;
  for (char c : t) {
    if (c == '-') {
      continue;
    }
    if (!e_hexadecimal(c)) {
      return false;
    }
    ++hex;
  }
  return hex == 32;
}

Sinal sinal(CodigoDeSinal codigo) { return novo_sinal(codigo, codigo.texto()); }

Dado dado(std::string_view rotulo, std::string valor) {
  return Dado{traduzir_atual(rotulo), std::move(valor)};
}

}  // namespace

bool e_email_gratis(std::string_view dominio) {
  return std::find(std::begin(emails_gratis), std::end(emails_gratis), dominio) !=
         std::end(emails_gratis);
}

namespace {

void conferir_email(std::string_view chave, ChaveConferida& r) {
  // Lower-casing leaves the at sign where it is: each part is copied once, lowered on the way.
  const std::size_t arroba = chave.find('@');
  const std::string dominio = minusculas_ascii(chave.substr(arroba + 1));
  if (e_email_gratis(dominio)) {
    // Anyone can open such a mailbox: only a brand's name in it says something.
    std::string local = minusculas_ascii(chave.substr(0, arroba));
    std::replace_if(
        local.begin(), local.end(), [](char c) { return c == '.' || c == '-' || c == '_'; }, ' ');
    const std::string normal = normalizar(local);
    std::string().swap(local);
    if (const Marca* marca = achar_marca_no_texto(normal)) {
      r.sinais.push_back(
          com_trecho(novo_sinal("marca_em_email_gratis", "marca_em_email_gratis",
                                {{"marca", std::string(marca->nome)}, {"dominio", dominio}}),
                     chave));
    }
    return;
  }
  // A mail domain is no web address, so a missing https says nothing about it.
  LinkConferido link = conferir_link(dominio);
  for (Sinal& s : link.sinais) {
    if (s.codigo != "sem_https") {
      r.sinais.push_back(std::move(s));
    }
  }
  if (link.dominio) {
    r.dominios.push_back(std::move(*link.dominio));
  }
}

void conferir_telefone(std::string_view chave, ChaveConferida& r) {
  std::string digitos;
  for (char c : chave) {
    if (c >= '0' && c <= '9') {
      digitos.push_back(c);
    }
  }
  if (digitos.starts_with("55")) {
    return;
  }
  r.sinais.push_back(com_trecho(sinal("chave_telefone_estrangeiro"), chave));
}

// The value of the amount field as a number: plain decimal with a dot, optional sign and
// exponent. Anything else, and amounts too large to be finite, count as 0.
double ler_valor(std::string_view texto) {
  if (texto.starts_with('+') && texto.size() > 1 && texto[1] != '-') {
    texto.remove_prefix(1);
  }
  if (texto.empty() || !todos(texto, [](char32_t c) {
        return e_digito(c) || c == U'.' || c == U'-' || c == U'+' || c == U'e' || c == U'E';
      })) {
    return 0;
  }
  double v = 0;
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), v);
  if (erro != std::errc() || fim != texto.data() + texto.size() || !std::isfinite(v)) {
    return 0;
  }
  return v;
}

// Whether the code ends in "6304" and the CRC of everything up to it, in hexadecimal.
bool crc_confere(std::string_view codigo) {
  if (codigo.size() < 9) {
    return false;
  }
  const std::string_view fim = codigo.substr(codigo.size() - 8);
  if (!fim.starts_with("6304")) {
    return false;
  }
  unsigned valor = 0;
  for (char c : fim.substr(4)) {
    if (!e_hexadecimal(c)) {
      return false;
    }
    valor = valor * 16 + static_cast<unsigned>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
  }
  return valor == crc16_ccitt_false(codigo.substr(0, codigo.size() - 4));
}

// Whether the text holds exactly 14 ASCII letters and digits, a letter among them: the letters
// and digits of an alphanumeric CNPJ, counted without copying a text of any length.
bool quatorze_alfanumericos_com_letra(std::string_view texto) noexcept {
  std::size_t n = 0;
  bool letra = false;
  for (char c : texto) {
    if (!e_alfanumerico_ascii(c)) continue;
    if (++n > 14) return false;
    letra = letra || e_letra_ascii(c);
  }
  return n == 14 && letra;
}

const CampoEmv* primeiro(const std::vector<CampoEmv>& campos, std::string_view id) {
  const auto it =
      std::find_if(campos.begin(), campos.end(), [&](const CampoEmv& c) { return c.id == id; });
  return it == campos.end() ? nullptr : &*it;
}

// The code as checked: trimmed, without line breaks. Kept up to one character past the longest
// code: a longer text is no code, and its start is all its result shows.
struct CodigoLimpo {
  std::string texto;
  bool longo = false;  // more than `maior_codigo_pix` characters
};

CodigoLimpo limpar_codigo(std::string_view texto) {
  CodigoLimpo codigo;
  const std::string_view aparado = aparar(texto);
  std::size_t caracteres = 0;
  for (std::size_t pos = 0; pos < aparado.size();) {
    const auto d = utf8::decodificar(aparado, pos);
    if (d.cp != U'\n' && d.cp != U'\r') {
      if (++caracteres > maior_codigo_pix + 1) {
        break;
      }
      codigo.longo = caracteres > maior_codigo_pix;
      codigo.texto.append(aparado.substr(pos, d.bytes));
    }
    pos += d.bytes;
  }
  return codigo;
}

}  // namespace

std::optional<TipoDeChave> tipo_de_chave(std::string_view texto) {
  const std::string_view t = aparar(texto);
  if (t.empty()) {
    return std::nullopt;
  }
  if (tem_espaco_branco(t) &&
      !todos(t, [](char32_t c) { return e_digito(c) || em(U" .-/()+", c); })) {
    return std::nullopt;
  }
  if (const std::size_t arroba = t.find('@'); arroba != std::string_view::npos) {
    return tipo_de_email(t, arroba);
  }
  if (e_aleatoria(t)) {
    return TipoDeChave::Aleatoria;
  }
  if (t.starts_with('+') &&
      todos(t.substr(1), [](char32_t c) { return e_digito(c) || em(U" ()-", c); })) {
    const std::size_t n = contar_digitos(t);
    if (n >= 8 && n <= 15) {
      return TipoDeChave::Telefone;
    }
    return std::nullopt;
  }
  if (todos(t, [](char32_t c) { return e_digito(c) || em(U".-/", c); })) {
    switch (contar_digitos(t)) {
      case 11:
        return TipoDeChave::Cpf;
      case 14:
        return TipoDeChave::Cnpj;
      default:
        return std::nullopt;
    }
  }
  // The "/" first: a memchr, where the count goes byte by byte through a text of any length.
  if (t.find('/') != std::string_view::npos && quatorze_alfanumericos_com_letra(t)) {
    return TipoDeChave::Cnpj;
  }
  return std::nullopt;
}

std::string nome_do_tipo_de_chave(TipoDeChave tipo) {
  switch (tipo) {
    case TipoDeChave::Email:
      return traduzir_atual("chave-tipo-email");
    case TipoDeChave::Telefone:
      return traduzir_atual("chave-tipo-telefone");
    case TipoDeChave::Cpf:
      return "CPF";
    case TipoDeChave::Cnpj:
      return "CNPJ";
    case TipoDeChave::Aleatoria:
      return traduzir_atual("chave-tipo-aleatoria");
  }
  return {};
}

ChaveConferida conferir_chave_pix(std::string_view chave) {
  ChaveConferida r;
  r.tipo = tipo_de_chave(chave);
  if (!r.tipo) {
    return r;
  }
  switch (*r.tipo) {
    case TipoDeChave::Email:
      conferir_email(chave, r);
      break;
    case TipoDeChave::Telefone:
      conferir_telefone(chave, r);
      break;
    case TipoDeChave::Cpf:
      if (cpf_confere(chave)) {
        r.sinais.push_back(sinal("chave_cpf"));
      } else {
        r.sinais.push_back(com_trecho(sinal("cpf_invalido"), chave));
      }
      break;
    case TipoDeChave::Cnpj:
      if (cnpj_confere(chave)) {
        r.dados.push_back(Dado{"CNPJ", std::string(chave)});
      } else {
        r.sinais.push_back(com_trecho(sinal("cnpj_invalido"), chave));
      }
      break;
    case TipoDeChave::Aleatoria:
      r.sinais.push_back(sinal("chave_aleatoria"));
      break;
  }
  return r;
}

std::optional<std::vector<CampoEmv>> campos_emv(std::string_view texto) {
  std::vector<CampoEmv> campos;
  std::size_t p = 0;
  while (p < texto.size()) {
    // The identifier and the length: 4 characters.
    std::array<std::size_t, 5> marcas{p};
    for (std::size_t i = 1; i < marcas.size(); ++i) {
      if (marcas[i - 1] >= texto.size()) {
        return std::nullopt;
      }
      marcas[i] = marcas[i - 1] + utf8::decodificar(texto, marcas[i - 1]).bytes;
    }
    std::string_view comprimento = texto.substr(marcas[2], marcas[4] - marcas[2]);
    if (comprimento.starts_with('+')) {
      comprimento.remove_prefix(1);
    }
    if (comprimento.empty() || !todos(comprimento, e_digito)) {
      return std::nullopt;
    }
    std::size_t n = 0;
    for (char c : comprimento) {
      n = n * 10 + static_cast<std::size_t>(c - '0');
    }

    std::size_t fim = marcas[4];
    for (; n > 0; --n) {
      if (fim >= texto.size()) {
        return std::nullopt;
      }
      fim += utf8::decodificar(texto, fim).bytes;
    }
    campos.push_back(
        CampoEmv{texto.substr(p, marcas[2] - p), texto.substr(marcas[4], fim - marcas[4])});
    p = fim;
  }
  return campos;
}

namespace {

// The CRC of each byte value alone, so a byte costs one look-up: a message's search for a quoted
// code may check a thousand spans.
constexpr std::array<std::uint16_t, 256> tabela_crc = [] {
  std::array<std::uint16_t, 256> t{};
  for (unsigned b = 0; b < 256; ++b) {
    auto crc = static_cast<std::uint16_t>(b << 8);
    for (int bit = 0; bit < 8; ++bit) {
      crc = static_cast<std::uint16_t>(crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    t[b] = crc;
  }
  return t;
}();

}  // namespace

std::uint16_t crc16_ccitt_false(std::string_view bytes, std::uint16_t crc) noexcept {
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    crc = static_cast<std::uint16_t>((crc << 8) ^ tabela_crc[(crc >> 8) ^ b]);
  }
  return crc;
}

bool codigo_pix_integro(std::string_view texto) {
  // Most texts asked about are no code: without line breaks to remove, the check value is tested
  // before anything is counted or copied.
  const std::string_view aparado = aparar(texto);
  if (aparado.find_first_of("\r\n") == std::string_view::npos) {
    return crc_confere(aparado) && utf8::contar(aparado) <= maior_codigo_pix &&
           campos_emv(aparado).has_value();
  }
  const CodigoLimpo limpo = limpar_codigo(texto);
  return !limpo.longo && crc_confere(limpo.texto) && campos_emv(limpo.texto).has_value();
}

Analise conferir_pix(std::string_view texto) {
  const CodigoLimpo limpo = limpar_codigo(texto);
  const std::string& codigo = limpo.texto;
  std::vector<Sinal> sinais;
  std::vector<Dado> dados;
  std::vector<std::string> conselhos{traduzir_atual("conselho-confirmar-pix")};
  std::vector<std::string> dominios;

  // Longer than any code can be: not one, however its fields would read. Its input is cut here
  // from the start that was kept, as the whole text would be.
  if (limpo.longo) {
    sinais.push_back(sinal("pix_alterado"));
    return montar_analise(Tipo::pix, cortar(codigo, 4000), std::move(sinais), std::move(dados),
                          std::move(conselhos), std::move(dominios));
  }

  const bool crc = crc_confere(codigo);
  const auto campos = campos_emv(codigo);
  sinais.push_back(crc && campos ? sinal("pix_integro") : sinal("pix_alterado"));
  if (!campos) {
    return montar_analise(Tipo::pix, codigo, std::move(sinais), std::move(dados),
                          std::move(conselhos), std::move(dominios));
  }

  std::optional<std::vector<CampoEmv>> conta;
  for (const CampoEmv& c : *campos) {
    if (normalizar(c.valor).find(identificador_pix) != std::string::npos) {
      conta = campos_emv(c.valor);
      break;
    }
  }

  if (const CampoEmv* nome = primeiro(*campos, "59")) {
    dados.push_back(dado("dado-quem-recebe", std::string(aparar(nome->valor))));
  }
  if (const CampoEmv* cidade = primeiro(*campos, "60")) {
    dados.push_back(dado("dado-cidade", std::string(aparar(cidade->valor))));
  }
  const CampoEmv* valor = primeiro(*campos, "54");
  dados.push_back(dado("dado-valor", valor ? formatar_valor(idioma_atual(), ler_valor(valor->valor))
                                           : traduzir_atual("pix-valor-em-aberto")));

  if (conta) {
    if (const CampoEmv* chave = primeiro(*conta, "01")) {
      dados.push_back(dado("dado-chave", std::string(chave->valor)));
      ChaveConferida c = conferir_chave_pix(chave->valor);
      if (c.tipo) {
        dados.push_back(dado("dado-tipo-da-chave", nome_do_tipo_de_chave(*c.tipo)));
      }
      std::move(c.dados.begin(), c.dados.end(), std::back_inserter(dados));
      std::move(c.sinais.begin(), c.sinais.end(), std::back_inserter(sinais));
      std::move(c.dominios.begin(), c.dominios.end(), std::back_inserter(dominios));
    }
    if (const CampoEmv* descricao = primeiro(*conta, "02")) {
      dados.push_back(dado("dado-descricao", std::string(descricao->valor)));
      // Every payment description asks for money; the other tactics still count.
      Taticas t = taticas(descricao->valor);
      for (Sinal& s : t.sinais) {
        if (s.codigo != "pede_dinheiro") {
          sinais.push_back(std::move(s));
        }
      }
      std::move(t.conselhos.begin(), t.conselhos.end(), std::back_inserter(conselhos));
    }
    if (const CampoEmv* url = primeiro(*conta, "25")) {
      const std::string_view gerado = url->valor.substr(0, url->valor.find('/'));
      dados.push_back(dado("dado-gerado-por", std::string(gerado)));
      sinais.push_back(sinal("pix_dinamico"));
    }
  } else if (crc) {
    sinais.push_back(sinal("pix_sem_conta"));
  }

  return montar_analise(Tipo::pix, codigo, std::move(sinais), std::move(dados),
                        std::move(conselhos), std::move(dominios));
}

}  // namespace motor
