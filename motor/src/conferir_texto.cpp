// The check of a pasted text: the guess of what it is (PIX code, boleto line, PIX key, link or
// message) and the message check, which gathers its tactics, links, foreign phone numbers and any
// PIX code or boleto line quoted inside it.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "codigos_pix.hpp"
#include "motor/analise.hpp"
#include "motor/boleto.hpp"
#include "motor/idioma.hpp"
#include "motor/link.hpp"
#include "motor/pix.hpp"
#include "motor/texto.hpp"
#include "motor/texto_comum.hpp"
#include "motor/utf8.hpp"
#include "unicode.hpp"

namespace motor {
namespace {

constexpr std::size_t links_conferidos = 20;
constexpr std::size_t telefones_relatados = 3;
// A message quotes one PIX code, two or three when one failed or a bill is split: ten keep every
// such message whole while the rows (up to nine a code) stay readable and the work small. Codes
// past them are still kept apart from the links, phones and boleto lines.
constexpr std::size_t codigos_conferidos = 10;

bool e_espaco(char32_t cp) noexcept {
  return cp < 0x80 ? cp == U' ' || (cp >= 0x09 && cp <= 0x0D) : unicode::e_espaco_branco(cp);
}

bool digito(char c) noexcept { return c >= '0' && c <= '9'; }

// A PIX code starts with its format field and is longer than any key, spaces not counted.
// Only the first 41 bytes without whitespace matter, so a long text is not copied.
bool parece_codigo_pix(std::string_view aparado) {
  std::string compacto;
  for (std::size_t pos = 0; pos < aparado.size() && compacto.size() <= 40;) {
    const auto d = utf8::decodificar(aparado, pos);
    if (!e_espaco(d.cp)) compacto.append(aparado.substr(pos, d.bytes));
    pos += d.bytes;
  }
  return compacto.size() > 40 && compacto.starts_with("000201");
}

bool parece_linha_de_boleto(std::string_view aparado) noexcept {
  std::size_t digitos = 0;
  for (char c : aparado) {
    if (digito(c)) {
      ++digitos;
    } else if (std::string_view(" .-\t\r\n").find(c) == std::string_view::npos) {
      return false;
    }
  }
  return digitos == 44 || digitos == 47 || digitos == 48;
}

std::size_t letras_no_inicio(std::string_view aparado) noexcept {
  std::size_t letras = 0;
  while (letras < aparado.size() && e_letra_ascii(aparado[letras])) ++letras;
  return letras;
}

// A text written as an address (a scheme and "://", or "www.") is no CNPJ: the loose alphanumeric
// form would take "https://nubank.com" for one. Any other key stays a key: an e-mail address may
// start with "www.".
bool cnpj_escrito_como_endereco(std::string_view aparado, TipoDeChave tipo) noexcept {
  if (tipo != TipoDeChave::Cnpj) return false;
  const std::size_t letras = letras_no_inicio(aparado);
  return (letras > 0 && aparado.substr(letras).starts_with("://")) ||
         comeca_sem_caixa(aparado, "www.");
}

// A scheme that runs code or opens a file, in a text the link finder takes for a link, is a link
// whatever else the text could pass for.
bool com_esquema_perigoso(std::string_view aparado) {
  const std::size_t letras = letras_no_inicio(aparado);
  return letras > 0 && aparado.substr(letras).starts_with(":") && parece_link(aparado);
}

bool e_chave(std::string_view aparado) {
  const auto tipo = tipo_de_chave(aparado);
  return tipo && !cnpj_escrito_como_endereco(aparado, *tipo) && !com_esquema_perigoso(aparado);
}

template <typename T>
void juntar(std::vector<T>& destino, std::vector<T>&& origem) {
  destino.insert(destino.end(), std::make_move_iterator(origem.begin()),
                 std::make_move_iterator(origem.end()));
}

// An inner check's advice without the general advice its own assembly put last: the message's
// assembly puts it last again, and it must not stay in the middle.
std::vector<std::string> sem_conselho_geral(std::vector<std::string> conselhos) {
  if (!conselhos.empty() && conselhos.back() == traduzir_atual("conselho-geral")) {
    conselhos.pop_back();
  }
  return conselhos;
}

Analise conferir_chave(std::string_view aparado) {
  ChaveConferida chave = conferir_chave_pix(aparado);
  std::vector<Dado> dados;
  if (chave.tipo) {
    dados.push_back({traduzir_atual("dado-tipo-da-chave"), nome_do_tipo_de_chave(*chave.tipo)});
  }
  juntar(dados, std::move(chave.dados));
  return montar_analise(Tipo::chave_pix, aparado, std::move(chave.sinais), std::move(dados),
                        {traduzir_atual("conselho-confirmar-pix")}, std::move(chave.dominios));
}

Analise conferir_link_sozinho(std::string_view aparado) {
  LinkConferido link = conferir_link(aparado);
  link.conselhos.push_back(traduzir_atual("conselho-ja-abriu-link"));
  std::vector<std::string> dominios;
  if (link.dominio) dominios.push_back(std::move(*link.dominio));
  return montar_analise(Tipo::link, aparado, std::move(link.sinais), std::move(link.dados),
                        std::move(link.conselhos), std::move(dominios));
}

// Numbers written "+<digits>" whose country is not Brazil, as "+" and the digits alone; at most
// `limite` of them, in text order.
std::vector<std::string> telefones_estrangeiros(std::string_view texto, std::size_t limite) {
  std::vector<std::string> numeros;
  std::size_t i = 0;
  while (numeros.size() < limite) {
    i = texto.find('+', i);
    if (i == std::string_view::npos) break;
    if (i + 1 >= texto.size() || !digito(texto[i + 1])) {
      ++i;
      continue;
    }
    std::string digitos;
    std::size_t j = i + 1;
    for (; j < texto.size() && digitos.size() < 15; ++j) {
      const char c = texto[j];
      if (digito(c)) {
        digitos.push_back(c);
      } else if (std::string_view(" ()-.").find(c) == std::string_view::npos) {
        break;
      }
    }
    if (digitos.size() >= 8 && !digitos.starts_with("55")) numeros.push_back("+" + digitos);
    i = j;
  }
  return numeros;
}

Analise conferir_mensagem(std::string_view texto, std::int64_t hoje) {
  auto [sinais, conselhos] = taticas(texto);
  std::vector<Dado> dados;
  std::vector<std::string> dominios;

  // Each quoted PIX code is one item, checked by the PIX check alone: the links, phone numbers and
  // boleto lines are looked for in the text around the codes. The location of a dynamic code is
  // glued to "br.gov.bcb.pix", and a key's and an amount's digits may make 47.
  const std::vector<std::string_view> codigos = codigos_pix_no_texto(texto);
  const std::vector<std::string_view> partes = fora_dos_codigos(texto, codigos);

  // Only the links that are checked are looked for; whether there was any is all the rest tells.
  bool links_vistos = false;
  for (const std::string& texto_do_link : links_das_partes(partes, links_conferidos)) {
    LinkConferido link = conferir_link(texto_do_link);
    juntar(sinais, std::move(link.sinais));
    juntar(conselhos, std::move(link.conselhos));
    if (link.dominio) dominios.push_back(std::move(*link.dominio));
    const std::string site_de_verdade = traduzir_atual("dado-site-de-verdade");
    const auto destino = std::find_if(link.dados.begin(), link.dados.end(),
                                      [&](const Dado& d) { return d.rotulo == site_de_verdade; });
    if (destino != link.dados.end()) {
      dados.push_back({traduzir_atual("dado-link-leva-para"), std::move(destino->valor)});
    }
    links_vistos = true;
  }
  const bool algum_alerta = std::any_of(sinais.begin(), sinais.end(), [](const Sinal& s) {
    return s.gravidade == Gravidade::atencao || s.gravidade == Gravidade::grave;
  });
  if (links_vistos && algum_alerta) conselhos.push_back(traduzir_atual("conselho-nao-abra-links"));

  std::size_t telefones = 0;
  for (const std::string_view parte : partes) {
    if (telefones == telefones_relatados) break;
    for (std::string& numero : telefones_estrangeiros(parte, telefones_relatados - telefones)) {
      sinais.push_back(com_trecho(novo_sinal("telefone_estrangeiro", "telefone_estrangeiro"),
                                  std::move(numero)));
      ++telefones;
    }
  }

  // Each code's findings, rows and advice in text order, the rows of one code together.
  for (std::size_t i = 0; i < codigos.size() && i < codigos_conferidos; ++i) {
    Analise pix = conferir_pix(codigos[i]);
    juntar(sinais, std::move(pix.sinais));
    juntar(dados, std::move(pix.dados));
    juntar(conselhos, sem_conselho_geral(std::move(pix.conselhos)));
  }

  for (const std::string_view parte : partes) {
    const auto linha = achar_linha_digitavel(parte);
    if (!linha) continue;
    Analise boleto = conferir_boleto(*linha, std::nullopt, hoje);
    juntar(sinais, std::move(boleto.sinais));
    juntar(dados, std::move(boleto.dados));
    juntar(conselhos, sem_conselho_geral(std::move(boleto.conselhos)));
    break;
  }

  return montar_analise(Tipo::mensagem, texto, std::move(sinais), std::move(dados),
                        std::move(conselhos), std::move(dominios));
}

// A text that starts with a PIX code is the code alone when nothing but white space follows the
// code (its CRC field, or where a code cut short stops), or when no code can be told: the PIX
// check then judges it whole. Anything after the code makes the text a message, which checks the
// code as one of its items.
bool so_o_codigo(std::string_view aparado) {
  const auto fim = fim_do_codigo_no_inicio(aparado);
  return !fim || aparar(aparado.substr(*fim)).empty();
}

}  // namespace

Resultado conferir_texto(std::string_view texto, std::int64_t hoje) {
  const std::string_view aparado = aparar(texto);
  if (aparado.empty()) return Erro{erro::Vazio{}};
  if (parece_codigo_pix(aparado)) {
    if (so_o_codigo(aparado)) return conferir_pix(texto);
    return conferir_mensagem(texto, hoje);
  }
  if (parece_linha_de_boleto(aparado)) return conferir_boleto(texto, std::nullopt, hoje);
  if (!tem_espaco_branco(aparado)) {
    if (e_chave(aparado)) return conferir_chave(aparado);
    if (parece_link(aparado)) return conferir_link_sozinho(aparado);
  }
  return conferir_mensagem(texto, hoje);
}

}  // namespace motor
