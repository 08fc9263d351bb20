// The pasted-text check: the guess of what was pasted and the message check. Results of the
// link, PIX and boleto checks are compared with what those checks give on their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "codigos_pix.hpp"
#include "motor/boleto.hpp"
#include "motor/link.hpp"
#include "motor/pix.hpp"
#include "motor/texto.hpp"
#include "motor/texto_comum.hpp"
#include "motor/utf8.hpp"

namespace motor {
namespace {

constexpr std::int64_t hoje = 20'000;  // 2024-10-04

const Analise& analise(const Resultado& r) {
  static const Analise nenhuma;
  if (!std::holds_alternative<Analise>(r)) {
    ADD_FAILURE() << "expected an Analise";
    return nenhuma;
  }
  return std::get<Analise>(r);
}

std::vector<const Sinal*> com_codigo(const Analise& a, std::string_view codigo) {
  std::vector<const Sinal*> v;
  for (const auto& s : a.sinais) {
    if (s.codigo == codigo) v.push_back(&s);
  }
  return v;
}

void juntar_sinais(std::vector<Sinal>& destino, const std::vector<Sinal>& origem) {
  destino.insert(destino.end(), origem.begin(), origem.end());
}

bool tem_conselho(const Analise& a, std::string_view id) {
  return std::find(a.conselhos.begin(), a.conselhos.end(), traduzir_atual(id)) != a.conselhos.end();
}

// A PIX copy-and-paste code: its fields up to "6304", then its right check value.
std::string com_crc(std::string c) {
  char crc[5];
  std::snprintf(crc, sizeof crc, "%04X", crc16_ccitt_false(c));
  return c + crc;
}

std::string codigo_pix() {
  return com_crc(
      "00020126360014br.gov.bcb.pix0114+55119876543215204000053039865406100.005802BR"
      "5913Fulano de Tal6009Sao Paulo62070503***6304");
}

// One EMV field: its identifier, its length in characters and its value.
std::string campo(std::string_view id, std::string_view valor) {
  char n[3];
  std::snprintf(n, sizeof n, "%02zu", utf8::contar(valor));
  return std::string(id) + n + std::string(valor);
}

// A whole code whose PIX account field holds `conta` (a key "01" or a location "25"), with an
// amount when given and its transaction id.
std::string pix_de(std::string_view conta, std::string_view valor = "",
                   std::string_view txid = "***") {
  std::string c = "000201";
  if (conta.starts_with("25")) c += "010212";
  c += campo("26", campo("00", "br.gov.bcb.pix") + std::string(conta));
  c += "520400005303986";
  if (!valor.empty()) c += campo("54", valor);
  c += "5802BR" + campo("59", "Loja Exemplo Ltda") + campo("60", "Fortaleza") +
       campo("62", campo("05", txid));
  return com_crc(c + "6304");
}

constexpr std::string_view linha_boleto = "34191.79001 01043.510047 91020.150008 1 96610000010000";

TEST(ConferirTexto, TextoEmBrancoEVazio) {
  for (std::string_view t : {"", " ", " \t\r\n\u00A0\u3000"}) {
    SCOPED_TRACE(t);
    const Resultado r = conferir_texto(t, hoje);
    ASSERT_TRUE(std::holds_alternative<Erro>(r));
    EXPECT_TRUE(std::holds_alternative<erro::Vazio>(std::get<Erro>(r)));
  }
}

TEST(ConferirTexto, OrdemDoPalpite) {
  const std::string pix = codigo_pix();
  struct Caso {
    std::string texto;
    Tipo tipo;
  } casos[] = {
      {pix, Tipo::pix},
      {"  " + pix.substr(0, 20) + " \n " + pix.substr(20) + "  ", Tipo::pix},
      // Exactly 40 bytes without spaces: not a code; neither key nor link, so a message.
      {"0002010000000000000000000000000000000000", Tipo::mensagem},
      {"00020100000000000000000000000000000000001", Tipo::pix},
      {std::string(linha_boleto), Tipo::boleto},
      {"34191790010104351004791020150008196610000010000", Tipo::boleto},
      {"836200000005 667800481000 180975657313 001589636081", Tipo::boleto},
      {"34191790010104351004791020150008196610000010000\t\r\n", Tipo::boleto},
      // 46 digits with spaces is no line: a message.
      {"34191.79001 01043.510047 91020.150008 1 9661000001000", Tipo::mensagem},
      {"34191.79001 01043.510047 91020.150008 1 96610000010000x", Tipo::mensagem},
      {"34191790010104351004791020150008196610000010000a", Tipo::mensagem},
      // A key wins over a link: an e-mail address is checked as a key.
      {"fulano@banco.com.br", Tipo::chave_pix},
      {"+5511987654321", Tipo::chave_pix},
      {"123e4567-e89b-12d3-a456-426614174000", Tipo::chave_pix},
      {"  https://banco-seguro.xyz/login  ", Tipo::link},
      {"www.abcde", Tipo::link},
      {"www.abcd", Tipo::mensagem},
      {"site.xyz", Tipo::link},
      {"arquivo.zip", Tipo::mensagem},
      {"123.com", Tipo::mensagem},
      {"banco.com.br:8080/x", Tipo::link},
      {"pague o boleto", Tipo::mensagem},
      {"site.xyz agora", Tipo::mensagem},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(analise(conferir_texto(c.texto, hoje)).tipo, c.tipo);
  }
}

// A text written as an address is a link even when the loose alphanumeric CNPJ form would take
// it; every real CNPJ form stays a key.
TEST(ConferirTexto, EnderecoNuncaEChavePix) {
  struct Caso {
    std::string_view texto;
    Tipo tipo;
  } casos[] = {
      {"https://nubank.com", Tipo::link},
      {"https://paypal.com/", Tipo::link},
      {"https://github.com/", Tipo::link},
      {"http://bb.com.br/pix", Tipo::link},
      {"HTTPS://NUBANK.COM", Tipo::link},
      {"www.nubank.com/ab", Tipo::link},
      {"WWW.nubank.com/ab", Tipo::link},
      // Any scheme with "://" skips the key; only http(s) and www. pass for a link alone.
      {"ftp://nubank.com.br/", Tipo::mensagem},
      {"11.222.333/0001-81", Tipo::chave_pix},
      {"11222333000181", Tipo::chave_pix},
      {"12.ABC.345/01DE-35", Tipo::chave_pix},
      {"12ABC345/01DE35", Tipo::chave_pix},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    const Analise a = analise(conferir_texto(c.texto, hoje));
    EXPECT_EQ(a.tipo, c.tipo);
    if (c.tipo != Tipo::chave_pix) {
      EXPECT_TRUE(com_codigo(a, "cnpj_invalido").empty());
    } else {
      ASSERT_FALSE(a.dados.empty());
      EXPECT_EQ(a.dados[0].valor, "CNPJ");
    }
  }
}

// A scheme that runs code or opens a file reaches the link check, alone or inside a message.
TEST(ConferirTexto, EsquemaPerigoso) {
  struct Caso {
    std::string_view texto;
    Tipo tipo;
    bool perigoso;
  } casos[] = {
      {"javascript:alert(1)", Tipo::link, true},
      {"JavaScript:void(0)", Tipo::link, true},
      {"data:text/html,<script>alert(1)</script>", Tipo::link, true},
      {"file:///C:/Users/fulano/boleto.pdf", Tipo::link, true},
      {"  FILE://servidor/pasta/x.exe\n", Tipo::link, true},
      {"Clique em javascript:alert(1) agora", Tipo::mensagem, true},
      {"Abra data:text/html;base64,PHNjcmlwdD4= para ver", Tipo::mensagem, true},
      {"javascript:", Tipo::mensagem, false},
      {"Reunião às 10:30, dados: nenhum", Tipo::mensagem, false},
      {"metadata:x e arquivo: file:", Tipo::mensagem, false},
      // "data" is also the Portuguese word for a date.
      {"Data:25/12/2024", Tipo::mensagem, false},
      {"Entrega Data:25/12 Hora:10h", Tipo::mensagem, false},
      // A scheme word without "//" that is no link leaves an e-mail key alone.
      {"data:fulano@gmail.com", Tipo::chave_pix, false},
      // Days of the week, a file name: no data address without its ",", no file address without
      // a "/" after the colon.
      {"Data:seg/sex das 8h às 18h", Tipo::mensagem, false},
      {"Entrega: Data:hoje/amanhã", Tipo::mensagem, false},
      {"Segue o file:contrato_final.docx", Tipo::mensagem, false},
      {"Data:seg/sex", Tipo::mensagem, false},
      {"FILE:contrato_final.docx", Tipo::mensagem, false},
      {"data:text/html", Tipo::mensagem, false},
      {"data:text/html,<script>", Tipo::link, true},
      {"DATA:text/html;base64,PHNjcmlwdD4=", Tipo::link, true},
      {"file:///etc/passwd", Tipo::link, true},
      {"javascript:fulano@gmail.com", Tipo::link, true},
      // A data address cut at the markup after its ",", in a message or alone.
      {"Abra este link: data:text/html,<script>alert(1)</script>", Tipo::mensagem, true},
      {"Abra este link: data:text/html, <script>alert(1)</script>", Tipo::mensagem, true},
      {"Veja \"data:image/svg+xml;base64,\" agora", Tipo::mensagem, true},
      {"data:text/html,", Tipo::link, true},
      {"Atendimento Data:seg/sex, 8h às 18h", Tipo::mensagem, false},
      {"Entrega Data:hoje/amanhã, sem falta", Tipo::mensagem, false},
      {"Data:seg/sex,", Tipo::mensagem, false},
      {"data:,", Tipo::mensagem, false},
      // A file address whose path starts with a drive letter, ".", ".." or "~", or an encoded
      // slash.
      {"file:C:/Users/joao/Downloads/boleto.exe", Tipo::link, true},
      {"file:c:\\windows\\system32\\cmd.exe", Tipo::link, true},
      {"file:D:/fotos/ferias.zip", Tipo::link, true},
      {"file:./setup.exe", Tipo::link, true},
      {"file:../x.exe", Tipo::link, true},
      {"file:~/x.sh", Tipo::link, true},
      {"file:%2Fetc%2Fpasswd", Tipo::link, true},
      {"Baixe o boleto em file:C:/Users/joao/Downloads/boleto.exe hoje", Tipo::mensagem, true},
      {"Rode file:~/x.sh, é rápido", Tipo::mensagem, true},
      {"file:contrato.docx", Tipo::mensagem, false},
      {"Segue o file:contrato.docx e o file:C:", Tipo::mensagem, false},
      // A "," before white space or the end closes a clause after a type that is no page or
      // script; after one that is, or before data, markup or a quote, it opens the data.
      {"Data:video/chamada, 14h", Tipo::mensagem, false},
      {"Data:audio/video, qualquer horário", Tipo::mensagem, false},
      {"Data:text/csv, colunas nome e CPF", Tipo::mensagem, false},
      {"Data:image/jpeg, foto do RG", Tipo::mensagem, false},
      {"Reunião marcada. Data:video/chamada,\n14h", Tipo::mensagem, false},
      {"Data:text/csv,", Tipo::mensagem, false},
      {"data:text/html, <b>oi</b>", Tipo::mensagem, true},
      {"Veja data:image/svg+xml, <svg onload=alert(1)>", Tipo::mensagem, true},
      {"Abra data:application/xhtml+xml, agora", Tipo::mensagem, true},
      {"Rode data:text/javascript, alert(1)", Tipo::mensagem, true},
      {"data:text/csv,a;b", Tipo::link, true},
      {"Abra data:text/csv,a;b agora", Tipo::mensagem, true},
      {"Abra data:text/plain,<b>oi</b>", Tipo::mensagem, true},
      // After a parameter the "," never closes a clause: base64 read by a browser skips white
      // space, so the data after a space or a line break is still delivered.
      {"Baixe o comprovante: data:application/x-msdownload;base64, TVqQAAMAAAAEAAAA",
       Tipo::mensagem, true},
      {"Baixe: data:application/zip;base64, UEsDBBQAAAAIAA", Tipo::mensagem, true},
      {"Baixe: data:application/octet-stream;base64,\nTVqQAAMAAAAE", Tipo::mensagem, true},
      {"Segue o boleto:\ndata:application/pdf;base64,\nJVBERi0xLjQK", Tipo::mensagem, true},
      {"Veja data:text/plain;charset=utf-8, oi", Tipo::mensagem, true},
      {"Foto: data:image/png;base64,", Tipo::mensagem, true},
      {"data:application/pdf;base64,", Tipo::link, true},
      // Without a media type the data is plain text, parameter or not.
      {"Veja data:;base64, SGk=", Tipo::mensagem, false},
      // Typographic quotes end the word as the ASCII ones do.
      {"\u201cdata:text/html,<script>alert(1)</script>\u201d", Tipo::mensagem, true},
      {"Abra \u00abjavascript:alert(1)\u00bb agora", Tipo::mensagem, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    const Analise a = analise(conferir_texto(c.texto, hoje));
    EXPECT_EQ(a.tipo, c.tipo);
    const auto achados = com_codigo(a, "esquema_perigoso");
    EXPECT_EQ(achados.size(), c.perigoso ? 1u : 0u);
    for (const Sinal* s : achados) {
      EXPECT_EQ(s->gravidade, Gravidade::grave);
    }
    if (c.tipo == Tipo::link) {
      EXPECT_EQ(a.risco, Risco::alto);
    }
  }
}

// An e-mail address pasted alone is a key even when it starts with "www.": the address rule only
// keeps texts written as addresses away from the alphanumeric CNPJ form.
TEST(ConferirTexto, ChaveDeEmailComWww) {
  struct Caso {
    std::string_view texto;
    Tipo tipo;
    std::string_view achado;  // a finding it must have, or empty
  } casos[] = {
      {"www.fulano@gmail.com", Tipo::chave_pix, ""},
      {"WWW.Fulano@Gmail.com", Tipo::chave_pix, ""},
      {" www.fulano@empresa.com.br\n", Tipo::chave_pix, ""},
      {"www.itau.atendimento@gmail.com", Tipo::chave_pix, "marca_em_email_gratis"},
      {"fulano@gmail.com", Tipo::chave_pix, ""},
      {"www.fulano.com.br", Tipo::link, ""},
      {"www.fulano@gmail.com/x", Tipo::link, "arroba_no_link"},
      {"www.ab12/345CDEF", Tipo::link, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    const Analise a = analise(conferir_texto(c.texto, hoje));
    EXPECT_EQ(a.tipo, c.tipo);
    if (c.tipo == Tipo::chave_pix) {
      ASSERT_FALSE(a.dados.empty());
      EXPECT_EQ(a.dados[0].valor, nome_do_tipo_de_chave(TipoDeChave::Email));
      EXPECT_TRUE(com_codigo(a, "arroba_no_link").empty());
    }
    if (!c.achado.empty()) {
      EXPECT_EQ(com_codigo(a, c.achado).size(), 1u);
    } else {
      EXPECT_TRUE(a.sinais.empty() || a.sinais.front().gravidade != Gravidade::grave);
    }
  }
}

TEST(ConferirTexto, ChavePixSozinha) {
  const std::string chave = "fulano@gmail.com";
  const Analise a = analise(conferir_texto("  " + chave + "\n", hoje));
  const ChaveConferida k = conferir_chave_pix(chave);
  ASSERT_TRUE(k.tipo.has_value());
  EXPECT_EQ(a.entrada, chave);
  ASSERT_FALSE(a.dados.empty());
  EXPECT_EQ(a.dados[0],
            (Dado{traduzir_atual("dado-tipo-da-chave"), nome_do_tipo_de_chave(*k.tipo)}));
  EXPECT_EQ(std::vector<Dado>(a.dados.begin() + 1, a.dados.end()), k.dados);
  EXPECT_EQ(a.conselhos, (std::vector<std::string>{traduzir_atual("conselho-confirmar-pix"),
                                                   traduzir_atual("conselho-geral")}));
  EXPECT_EQ(a.dominios, k.dominios);
}

TEST(ConferirTexto, LinkSozinhoGanhaConselhoDeQuemJaAbriu) {
  const std::string link = "http://banco-seguro.xyz/login";
  const Analise a = analise(conferir_texto(link, hoje));
  const LinkConferido l = conferir_link(link);
  std::vector<std::string> esperados = l.conselhos;
  esperados.push_back(traduzir_atual("conselho-ja-abriu-link"));
  esperados.push_back(traduzir_atual("conselho-geral"));
  EXPECT_EQ(a.conselhos, esperados);
  EXPECT_EQ(a.dados, l.dados);
  EXPECT_EQ(a.dominios,
            l.dominio ? std::vector<std::string>{*l.dominio} : std::vector<std::string>{});

  const Analise m = analise(conferir_texto("Olha: " + link, hoje));
  EXPECT_FALSE(tem_conselho(m, "conselho-ja-abriu-link"));
}

TEST(ConferirTexto, LinksDaMensagem) {
  std::string texto = "Confira os sites:";
  std::vector<std::string> esperados;
  for (int i = 1; i <= 25; ++i) {
    char site[32];
    std::snprintf(site, sizeof site, "loja%02d.xyz", i);
    texto += i % 2 ? std::string(" (") + site + ")," : std::string(" ") + site + ".";
    if (i <= 20) {
      if (auto d = conferir_link(site).dominio) esperados.push_back(*d);
    }
  }
  texto += " loja01.xyz de novo";
  const Analise a = analise(conferir_texto(texto, hoje));
  EXPECT_EQ(a.tipo, Tipo::mensagem);
  EXPECT_EQ(a.dominios, esperados);
}

// Phones type “ ” ‘ ’ « » ‹ › by themselves: a link inside them is checked as inside ASCII
// quotes.
TEST(ConferirTexto, LinksEntreAspasTipograficas) {
  struct Caso {
    std::string_view texto;
    std::string_view link;
  } casos[] = {
      {"Clique em \u201chttps://bit-ly.xyz/itau-atualiza\u201d para regularizar",
       "https://bit-ly.xyz/itau-atualiza"},
      {"Acesse \u00abhttps://bit-ly.xyz/itau-atualiza\u00bb hoje",
       "https://bit-ly.xyz/itau-atualiza"},
      {"Acesse \u2018https://bit-ly.xyz/itau\u2019.", "https://bit-ly.xyz/itau"},
      {"Acesse \u2039bit-ly.xyz\u203a", "bit-ly.xyz"},
      {"\u201chttps://bit-ly.xyz/itau-atualiza\u201d", "https://bit-ly.xyz/itau-atualiza"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    const Analise a = analise(conferir_texto(c.texto, hoje));
    EXPECT_EQ(a.tipo, Tipo::mensagem);
    const LinkConferido link = conferir_link(c.link);
    ASSERT_TRUE(link.dominio.has_value());
    EXPECT_EQ(a.dominios, std::vector<std::string>{*link.dominio});
    EXPECT_FALSE(com_codigo(a, "terminacao_suspeita").empty());
    EXPECT_TRUE(tem_conselho(a, "conselho-nao-abra-links"));
  }
}

TEST(ConferirTexto, ConselhoDeNaoAbrirLinksSoComAlerta) {
  auto alerta_no_link = [](std::string_view link) {
    const LinkConferido l = conferir_link(link);
    return std::any_of(l.sinais.begin(), l.sinais.end(), [](const Sinal& s) {
      return s.gravidade == Gravidade::atencao || s.gravidade == Gravidade::grave;
    });
  };
  struct Caso {
    std::string texto;
    bool conselho;
  } casos[] = {
      {"Pague hoje, urgente", false},                      // no link
      {"Pague hoje em https://www.gov.br/receita", true},  // a tactic and a link
      {"Veja https://www.gov.br/receita", alerta_no_link("https://www.gov.br/receita")},
      {"Veja http://premio-facil.xyz/ganhe", alerta_no_link("http://premio-facil.xyz/ganhe")},
      {"Ligue +1 (415) 555-2671 agora, veja https://www.gov.br",
       alerta_no_link("https://www.gov.br")},  // a foreign number does not count
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(tem_conselho(analise(conferir_texto(c.texto, hoje)), "conselho-nao-abra-links"),
              c.conselho);
  }
}

TEST(ConferirTexto, TelefonesEstrangeiros) {
  struct Caso {
    std::string_view texto;
    std::vector<std::string_view> numeros;
  } casos[] = {
      {"Ligue +1 (415) 555-2671 hoje", {"+14155552671"}},
      {"Ligue +55 (415) 555-2671 hoje", {}},
      {"Ligue + 1 (415) 555-2671 hoje", {}},
      {"Ligue +1234567 hoje", {}},
      {"Ligue +12345678 hoje", {"+12345678"}},
      {"Ligue +351.912.345.678", {"+351912345678"}},
      {"+1234567890123456789", {"+123456789012345"}},
      {"+44 20 7946 0958+33 1 23 45 67 89", {"+442079460958", "+33123456789"}},
      {"a +1 415 555 2671, b +44 20 7946 0958, c +33 1 23 45 67 89, d +49 30 901820",
       {"+14155552671", "+442079460958", "+33123456789"}},
      {"+1 415 555 2671 e de novo +1 415 555 2671", {"+14155552671", "+14155552671"}},
      {"++1 415 555 2671", {"+14155552671"}},
      {"+1 415\u00A0555 2671", {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    // The raw findings, before the assembly drops repeats: rebuilt from the excerpts.
    const Analise a = analise(conferir_texto(c.texto, hoje));
    std::vector<std::string_view> achados;
    for (const Sinal* s : com_codigo(a, "telefone_estrangeiro")) {
      EXPECT_EQ(s->gravidade, Gravidade::atencao);
      achados.push_back(*s->trecho);
    }
    std::vector<std::string_view> esperados = c.numeros;
    esperados.erase(std::unique(esperados.begin(), esperados.end()), esperados.end());
    EXPECT_EQ(achados, esperados);
  }
}

TEST(ConferirTexto, CodigoPixDentroDaMensagem) {
  const std::string codigo = codigo_pix();
  const Analise pix = conferir_pix(codigo);
  const Analise a = analise(conferir_texto("Segue o pix: " + codigo + " obrigado!", hoje));
  EXPECT_EQ(a.tipo, Tipo::mensagem);
  for (const auto& s : pix.sinais) {
    SCOPED_TRACE(s.codigo);
    EXPECT_FALSE(com_codigo(a, s.codigo).empty());
  }
  for (const auto& d : pix.dados) {
    EXPECT_NE(std::find(a.dados.begin(), a.dados.end(), d), a.dados.end()) << d.rotulo;
  }
  EXPECT_TRUE(tem_conselho(a, "conselho-confirmar-pix"));
  // The general advice stays last and once, though the inner check had its own.
  EXPECT_EQ(a.conselhos.back(), traduzir_atual("conselho-geral"));
  EXPECT_EQ(std::count(a.conselhos.begin(), a.conselhos.end(), traduzir_atual("conselho-geral")),
            1);

  // Cut inside its check value, or ending before a character no CRC holds: altered, and no row
  // of it, as when pasted alone.
  for (const std::string& cortado :
       {codigo.substr(0, codigo.size() - 2), codigo.substr(0, codigo.size() - 1) + "\u00E9 ok"}) {
    SCOPED_TRACE(cortado);
    const Analise m = analise(conferir_texto("pix: " + cortado, hoje));
    EXPECT_FALSE(com_codigo(m, "pix_alterado").empty());
    EXPECT_TRUE(m.dados.empty());
  }
}

// A quoted code is no longer than a code can be: megabytes between "000201" and "6304" are none.
TEST(ConferirTexto, CodigoPixCitadoNaoPassaDoMaiorCodigo) {
  const std::string codigo = codigo_pix();
  // An altered code that reads as one: its account, then a stretch no field reads, then its CRC
  // field; the code ends with its 8 check characters, and line breaks inside do not count.
  const std::string conta =
      "000201" + campo("26", campo("00", "br.gov.bcb.pix") + campo("01", "+5511987654321"));
  const std::string enchimento(maior_codigo_pix - conta.size() - 8, 'x');
  struct Caso {
    std::string texto;
    std::string codigo;  // the code found, or empty
  } casos[] = {
      {"pague: " + codigo + " ok", codigo},
      {"pague: " + conta + enchimento + "6304ABCD ok", conta + enchimento + "6304ABCD"},
      {"pague: " + conta + enchimento + "\r\n\n6304ABCD ok", conta + enchimento + "\r\n\n6304ABCD"},
      // One character more: its CRC field is past a code's reach, so it is a code cut short,
      // which ends where its fields stop.
      {"pague: " + conta + enchimento + "x6304ABCD ok", conta},
      {"pague 000201 " + std::string(8 << 20, '7') + " 6304ABCD fim", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto.substr(0, 40));
    const auto codigos = codigos_pix_no_texto(c.texto);
    EXPECT_EQ(codigos.empty() ? std::string() : std::string(codigos.front()), c.codigo);
    const Analise a = analise(conferir_texto(c.texto, hoje));
    EXPECT_EQ(com_codigo(a, "pix_integro").empty() && com_codigo(a, "pix_alterado").empty(),
              c.codigo.empty());
  }
  // Digits of distinct link names that happen to hold both, far apart.
  std::string links;
  for (int i = 999'000; i < 1'007'000; ++i)
    links.append("a").append(std::to_string(i)).append(".co ");
  ASSERT_NE(links.find("000201"), std::string::npos);
  EXPECT_TRUE(codigos_pix_no_texto(links).empty());
}

// An order or protocol number may hold "000201": the code is the first span up to the CRC field
// that holds a whole code, and it is called altered only when no span does.
TEST(ConferirTexto, CodigoPixDepoisDeNumeroComFormato) {
  const std::string codigo = codigo_pix();
  std::string alterado = codigo;
  alterado[alterado.find("Fulano")] = 'B';
  // A whole code that holds "000201" in its own description.
  const std::string com_formato_dentro = com_crc(
      "00020126520014br.gov.bcb.pix0114+55119876543210212pedido000201520400005303986"
      "5406100.005802BR5913Fulano de Tal6009Sao Paulo62070503***6304");
  ASSERT_TRUE(codigo_pix_integro(com_formato_dentro));
  const std::string longe(maior_codigo_pix, 'x');
  // A whole code as long as a code can be.
  std::string no_limite = "000201";
  for (int i = 0; i < 98; ++i) no_limite += "9999" + std::string(99, 'v');
  for (int i = 0; i < 48; ++i) no_limite += "0000";
  no_limite = com_crc(no_limite + "6304");
  ASSERT_EQ(no_limite.size(), maior_codigo_pix);
  // As long, of two-byte characters, over lines of 100 characters; a "6304" ends its last long
  // field, so the first "6304" ends no whole code.
  std::string acentos =
      "000201" + campo("26", campo("00", "br.gov.bcb.pix") + campo("01", std::string(77, 'v')));
  for (int i = 0; i < 96; ++i) acentos += "9999" + std::string(99, 'v');
  acentos += "9999" + std::string(95, 'v') + "6304";
  for (int i = 0; i < 48; ++i) acentos += "0000";
  std::size_t troca = acentos.find("bcb.pix");
  while ((troca = acentos.find('v', troca)) != std::string::npos)
    acentos.replace(troca, 1, "\u00e9");
  acentos = com_crc(acentos + "6304");
  ASSERT_EQ(utf8::contar(acentos), maior_codigo_pix);
  std::string acentos_alterado = acentos;
  acentos_alterado.replace(acentos_alterado.find("\u00e9"), 2, "\u00ea");
  std::string em_linhas;
  for (std::string_view resto = acentos; !resto.empty();) {
    const std::size_t linha = utf8::bytes_dos_primeiros(resto, 100);
    em_linhas.append(resto.substr(0, linha)).append("\r\n");
    resto.remove_prefix(linha);
  }
  struct Caso {
    std::string texto;
    std::string_view achado;  // "pix_integro", "pix_alterado" or empty for no code
  } casos[] = {
      {"Pedido nº 1000201 confirmado. PIX copia e cola: " + codigo, "pix_integro"},
      {"Protocolo 20240002015. Pague com o PIX: " + codigo, "pix_integro"},
      {"Pedido 1000201, protocolo 20240002015:\n" + codigo + "\nobrigado", "pix_integro"},
      {"Pedido 1000201\r\nPIX:\r\n" + codigo.substr(0, 50) + "\r\n" + codigo.substr(50),
       "pix_integro"},
      {"Pedido 1000201. PIX: " + com_formato_dentro, "pix_integro"},
      {"PIX: " + com_formato_dentro, "pix_integro"},
      {"Pedido 1000201. PIX: " + no_limite, "pix_integro"},
      {"Pedido 1000201. PIX: " + acentos + " ok", "pix_integro"},
      {"Pedido 1000201. PIX:\r\n" + em_linhas + "ok", "pix_integro"},
      {"Pedido 1000201. PIX: " + acentos_alterado + " ok", "pix_alterado"},
      // A "6304" that ends no whole code does not hide the whole code after it.
      {"Pedido " + std::string(3000, '1') + "0002010002010002016304 PIX: " + codigo, "pix_integro"},
      // No span holds a whole code: altered, as without the number.
      {"Pedido nº 1000201 confirmado. PIX copia e cola: " + alterado, "pix_alterado"},
      {"PIX copia e cola: " + alterado, "pix_alterado"},
      // The number far above the code: the span from it is longer than a code can be.
      {"Pedido 1000201. " + longe + " PIX: " + codigo, "pix_integro"},
      {"Pedido 1000201. " + longe + " PIX: " + alterado, "pix_alterado"},
      {"Pedido 1000201 sem codigo nenhum", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto.substr(0, 60));
    const Analise a = analise(conferir_texto(c.texto, hoje));
    EXPECT_EQ(a.tipo, Tipo::mensagem);
    const bool integro = !com_codigo(a, "pix_integro").empty();
    const bool alterado_achado = !com_codigo(a, "pix_alterado").empty();
    EXPECT_EQ(integro, c.achado == "pix_integro");
    EXPECT_EQ(alterado_achado, c.achado == "pix_alterado");
  }
  // The rows are those of the code found, as when it is pasted alone.
  const Analise a = analise(conferir_texto("Protocolo 20240002015. PIX: " + codigo, hoje));
  for (const auto& d : conferir_pix(codigo).dados) {
    EXPECT_NE(std::find(a.dados.begin(), a.dados.end(), d), a.dados.end()) << d.rotulo;
  }
}

// Millions of starts before the CRC field: only those that fit in a code are tried, once each.
TEST(ConferirTexto, CodigoPixDepoisDeMuitosFormatos) {
  std::string texto = "Pedido 1";
  for (int i = 0; i < 200'000; ++i) texto.append("000201");
  const std::string codigo = codigo_pix();
  const Analise a = analise(conferir_texto(texto + " PIX: " + codigo, hoje));
  EXPECT_FALSE(com_codigo(a, "pix_integro").empty());
  // Without a code's account they are digits, not a code.
  const Analise b = analise(conferir_texto(texto + "6304ABCD", hoje));
  EXPECT_TRUE(com_codigo(b, "pix_alterado").empty());
}

// A whole code inside a message is one item: its location is no link, its key no foreign phone
// number, its digits no boleto line, and a "6304" inside a field does not end it. Whatever the
// message finds is the code's or the tactics'.
TEST(ConferirTexto, CodigoPixInteiroEUmItemSo) {
  const std::string cnpj_e_valor = pix_de(campo("01", "11222333000181"), "1200.00");
  // Without the mend its digits read as a boleto line.
  ASSERT_TRUE(achar_linha_digitavel(cnpj_e_valor).has_value());
  const std::string codigos[] = {
      pix_de(campo("25", "pix.asaas.com/qr/cobv/8b3da2f3-5f8d-4c5e-9a1b-2c3d4e5f6a7b")),
      pix_de(
          campo("25", "pix-qr.mercadopago.com/instore/o/v2/3f1c2a9e-7d4b-4c1e-8f2a-9b8c7d6e5f4a"),
          "89.90"),
      pix_de(campo("25", "api.pagseguro.com/pix/v2/2D8F4A1C-93B7-4E2A-B5C6-1F0E9D8C7B6A")),
      pix_de(campo("25", "qrcodepix.bb.com.br/pix/v2/9a8b7c6d-5e4f-4a3b-2c1d-0e9f8a7b6c5d")),
      pix_de(campo("25", "qrcodes-pix.gerencianet.com.br/v2/4c1f8e2a9b7d4e6f8a1c3b5d7e9f0a2b")),
      pix_de(campo("01", "+5588963041122")),
      pix_de(campo("01", "+14155552671")),
      pix_de(campo("01", "financeiro@lojaexemplo.com.br"), "150.00"),
      pix_de(campo("01", "12345678909"), "6304.00"),
      cnpj_e_valor,
      pix_de(campo("01", "7d9f0335-8dcc-4054-9bf9-0dbd61c36f3e"), "", "PEDIDO6304X"),
      pix_de(campo("01", "7d9f0335-8dcc-4054-9bf9-0dbd61c36f3e") + campo("02", "Pedido 6304"),
             "63.04", "6304630463046304"),
  };
  const std::string_view molduras[][2] = {
      {"Segue o pix copia e cola do seu pedido: ", ""},
      {"Oi! Segue o pix copia e cola: \u201c", "\u201d obrigado!"},
      {"Pague com o PIX:\n", "\nobrigado"},
      {"Pedido 1000201. PIX: ", ". Valeu"},
  };
  for (const std::string& codigo : codigos) {
    const Analise pix = conferir_pix(codigo);
    ASSERT_FALSE(com_codigo(pix, "pix_integro").empty()) << codigo;
    for (const auto& [antes, depois] : molduras) {
      const std::string texto = std::string(antes) + codigo + std::string(depois);
      SCOPED_TRACE(texto);
      const Analise a = analise(conferir_texto(texto, hoje));
      EXPECT_EQ(a.tipo, Tipo::mensagem);
      EXPECT_FALSE(com_codigo(a, "pix_integro").empty());
      EXPECT_TRUE(com_codigo(a, "pix_alterado").empty());
      const Taticas t = taticas(texto);
      for (const Sinal& s : a.sinais) {
        const auto mesmo = [&](const Sinal& outro) { return outro.codigo == s.codigo; };
        EXPECT_TRUE(std::any_of(pix.sinais.begin(), pix.sinais.end(), mesmo) ||
                    std::any_of(t.sinais.begin(), t.sinais.end(), mesmo))
            << s.codigo;
      }
      for (const Dado& d : pix.dados) {
        EXPECT_NE(std::find(a.dados.begin(), a.dados.end(), d), a.dados.end()) << d.rotulo;
      }
      EXPECT_TRUE(a.dominios.empty());
    }
  }
}

// Beside a whole code, the text is read as before; an altered code stays altered, and so does the
// span that no whole code gives.
TEST(ConferirTexto, CodigoPixAoLadoDoResto) {
  const std::string asaas =
      pix_de(campo("25", "pix.asaas.com/qr/cobv/8b3da2f3-5f8d-4c5e-9a1b-2c3d4e5f6a7b"));
  const std::string telefone = pix_de(campo("01", "+5588963041122"));
  std::string alterado = telefone;
  alterado[alterado.find("Loja")] = 'B';
  std::string url_alterada = asaas;
  url_alterada[url_alterada.find("asaas")] = 'x';
  const LinkConferido golpe = conferir_link("https://bit-ly.xyz/itau");
  ASSERT_TRUE(golpe.dominio.has_value());
  struct Caso {
    std::string texto;
    std::string_view pix;                  // "pix_integro" or "pix_alterado"
    std::vector<std::string_view> sinais;  // findings the text around the code gives
    std::vector<std::string> dominios;
  } casos[] = {
      {"Acesse https://bit-ly.xyz/itau e pague: " + asaas,
       "pix_integro",
       {"terminacao_suspeita"},
       {*golpe.dominio}},
      {"Pague: " + asaas + " https://bit-ly.xyz/itau",
       "pix_integro",
       {"terminacao_suspeita"},
       {*golpe.dominio}},
      {"PIX: " + telefone + " ou ligue +1 415 555 2671",
       "pix_integro",
       {"telefone_estrangeiro"},
       {}},
      {"PIX " + telefone + " ou o boleto " + std::string(linha_boleto),
       "pix_integro",
       {"boleto_confere"},
       {}},
      {"PIX copia e cola: " + alterado + " obrigado!", "pix_alterado", {}, {}},
      {"PIX copia e cola: " + url_alterada, "pix_alterado", {}, {}},
      // Two codes: each is checked.
      {"Antigo: " + alterado + " novo: " + asaas, "pix_alterado", {}, {}},
      {"Novo: " + asaas + " antigo: " + alterado, "pix_alterado", {}, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    const Analise a = analise(conferir_texto(c.texto, hoje));
    EXPECT_FALSE(com_codigo(a, c.pix).empty());
    EXPECT_EQ(
        com_codigo(a, "pix_integro").empty(),
        c.texto.find(asaas) == std::string::npos && c.texto.find(telefone) == std::string::npos);
    for (std::string_view s : c.sinais) EXPECT_FALSE(com_codigo(a, s).empty()) << s;
    EXPECT_EQ(a.dominios, c.dominios);
  }
}

// A text that starts with a code is the code alone when only white space follows its CRC field;
// anything more makes it a message, in which the code is one item. A start that reads as no code
// stays the PIX check's, which finds it altered.
TEST(ConferirTexto, TextoQueComecaComCodigo) {
  const std::string codigo = codigo_pix();
  std::string alterado = codigo;
  alterado.replace(alterado.find("Fulano"), 6, "Beltrano");
  struct Caso {
    std::string texto;
    Tipo tipo;
    std::string_view pix;  // the PIX finding
  } casos[] = {
      {codigo, Tipo::pix, "pix_integro"},
      {" \n" + codigo + "\r\n\t ", Tipo::pix, "pix_integro"},
      {codigo.substr(0, 40) + "\n" + codigo.substr(40), Tipo::pix, "pix_integro"},
      {codigo + "\nvaleu", Tipo::mensagem, "pix_integro"},
      {codigo + ".", Tipo::mensagem, "pix_integro"},
      {codigo + "\n\nAtt, Renata\n(31) 97777-1234", Tipo::mensagem, "pix_integro"},
      {codigo + " segue o pix do aluguel", Tipo::mensagem, "pix_integro"},
      {codigo + "\n" + codigo, Tipo::mensagem, "pix_integro"},
      {alterado, Tipo::pix, "pix_alterado"},
      {alterado + " valeu", Tipo::mensagem, "pix_alterado"},
      {alterado + "\nobrigado", Tipo::mensagem, "pix_alterado"},
      // No code can be told: the PIX check, as before.
      {"000201 mais de quarenta caracteres e nenhum campo de verdade", Tipo::pix, "pix_alterado"},
      // Cut short, it ends where its fields stop: alone it is the PIX check's; anything after it
      // makes a message.
      {codigo.substr(0, codigo.size() - 2), Tipo::pix, "pix_alterado"},
      {codigo.substr(0, codigo.size() - 4) + "\r\n", Tipo::pix, "pix_alterado"},
      {codigo.substr(0, codigo.find("Fulano") + 3), Tipo::pix, "pix_alterado"},
      {codigo.substr(0, codigo.size() - 3) + " fim", Tipo::mensagem, "pix_alterado"},
      {codigo.substr(0, codigo.size() - 4) + "\nhttps://bit-ly.xyz/itau", Tipo::mensagem,
       "pix_alterado"},
      {codigo.substr(0, codigo.find("Fulano") + 3) + "\nvaleu", Tipo::mensagem, "pix_alterado"},
      {codigo.substr(0, codigo.size() - 1) + "\n" + codigo, Tipo::mensagem, "pix_alterado"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    const Analise a = analise(conferir_texto(c.texto, hoje));
    EXPECT_EQ(a.tipo, c.tipo);
    EXPECT_FALSE(com_codigo(a, c.pix).empty());
    EXPECT_EQ(com_codigo(a, "pix_alterado").empty(), c.pix != "pix_alterado");
    if (c.tipo == Tipo::mensagem) {
      EXPECT_EQ(a.entrada, aparar(c.texto));
    }
  }
  // The message is the code's check with the text's own: the code's rows, once each.
  const Analise a = analise(conferir_texto(codigo + "\nvaleu", hoje));
  EXPECT_EQ(a.dados, conferir_pix(codigo).dados);
}

// A code cut short is one item wherever it stands: altered, with the rows its fields still give,
// and no link, brand or domain rule reads inside it; what follows it (a line, a link, another
// code) is read as the rest of the message.
TEST(ConferirTexto, CodigoCortadoEUmItemSo) {
  const std::string codigos[] = {
      pix_de(campo("25", "api.pagseguro.com/pix/v2/2D8F4A1C-93B7-4E2A-B5C6-1F0E9D8C7B6A")),
      pix_de(campo("25", "pix.asaas.com/qr/cobv/8b3da2f3-5f8d-4c5e-9a1b-2c3d4e5f6a7b"), "150.00"),
      pix_de(campo("25", "qrcode.stone.com.br/pix/v2/cobv/5e1a9c3b7d2f4e6a8b0c1d3e5f7a9b2c")),
      pix_de(campo("25", "pix.cielo.com.br/qr/v2/0f3b5d7e9a1c4e6f8b2d4f6a8c0e2b4d")),
      pix_de(campo("25", "qr.iugu.com/public/payload/v2/9E8F4A1B2C3D4E5F60718293A4B5C6D7")),
      pix_de(campo("25", "qrcodespix.sejaefi.com.br/v2/4c1f8e2a9b7d4e6f8a1c3b5d7e9f0a2b"),
             "320.00"),
      pix_de(campo("25", "qrcodepix.bb.com.br/pix/v2/9a8b7c6d-5e4f-4a3b-2c1d-0e9f8a7b6c5d")),
      pix_de(
          campo("25", "pix-qr.mercadopago.com/instore/o/v2/3f1c2a9e-7d4b-4c1e-8f2a-9b8c7d6e5f4a"),
          "89.90"),
      pix_de(campo("01", "+5588963041122")),
      pix_de(campo("01", "12345678909"), "6304.00"),
  };
  const std::string golpe = "https://bit-ly.xyz/itau";
  const LinkConferido link = conferir_link(golpe);
  ASSERT_TRUE(link.dominio.has_value());
  const std::string inteiro = pix_de(campo("01", "financeiro@lojaexemplo.com.br"), "150.00");
  struct Moldura {
    std::string antes;
    std::string depois;
    bool link;     // the link follows the code
    bool inteiro;  // a whole code follows it
  } molduras[] = {
      {"Segue o pix: ", "\nvaleu", false, false},
      {"", "\n" + golpe, true, false},
      {"Oi, tudo bem? Pague com o PIX:\n", "", false, false},
      {"Pix: ", "\n\nou pelo link " + golpe + " obrigado", true, false},
      {"Esse deu erro: ", "\ntenta esse: " + inteiro, false, true},
  };
  const std::string site_de_verdade = traduzir_atual("dado-site-de-verdade");
  std::vector<Dado> dados_do_link;
  for (const Dado& d : link.dados) {
    if (d.rotulo == site_de_verdade) {
      dados_do_link.push_back({traduzir_atual("dado-link-leva-para"), d.valor});
      break;
    }
  }
  for (const std::string& codigo : codigos) {
    const std::size_t conta = codigo.find("br.gov.bcb.pix") + 14;
    for (const std::string& cortado :
         {codigo.substr(0, codigo.size() - 2), codigo.substr(0, codigo.size() - 4),
          codigo.substr(0, conta + 9), codigo.substr(0, codigo.find("Loja Exemplo") + 4)}) {
      const Analise pix = conferir_pix(cortado);
      ASSERT_FALSE(com_codigo(pix, "pix_alterado").empty()) << cortado;
      for (const Moldura& m : molduras) {
        const std::string texto = m.antes + cortado + m.depois;
        SCOPED_TRACE(texto);
        const Analise a = analise(conferir_texto(texto, hoje));
        EXPECT_EQ(a.tipo, m.antes.empty() && m.depois.empty() ? Tipo::pix : Tipo::mensagem);
        EXPECT_FALSE(com_codigo(a, "pix_alterado").empty());
        EXPECT_EQ(com_codigo(a, "pix_integro").empty(), !m.inteiro);
        // Every finding is the code's, the tactics', or the link's or whole code's after it.
        std::vector<Sinal> possiveis = pix.sinais;
        juntar_sinais(possiveis, taticas(texto).sinais);
        if (m.link) juntar_sinais(possiveis, link.sinais);
        if (m.inteiro) juntar_sinais(possiveis, conferir_pix(inteiro).sinais);
        for (const Sinal& s : a.sinais) {
          EXPECT_TRUE(std::any_of(possiveis.begin(), possiveis.end(), [&](const Sinal& p) {
            return p.codigo == s.codigo;
          })) << s.codigo;
        }
        if (m.link) {
          for (const Sinal& s : link.sinais) EXPECT_FALSE(com_codigo(a, s.codigo).empty());
        }
        EXPECT_EQ(a.dominios,
                  m.link ? std::vector<std::string>{*link.dominio} : std::vector<std::string>{});
        std::vector<Dado> dados = m.link ? dados_do_link : std::vector<Dado>{};
        dados.insert(dados.end(), pix.dados.begin(), pix.dados.end());
        if (m.inteiro) {
          for (Dado& d : conferir_pix(inteiro).dados) dados.push_back(std::move(d));
        }
        EXPECT_EQ(a.dados, dados);
      }
    }
  }
}

// Numbers that hold "000201" and "6304" are no code: a boleto line keeps its finding and rows.
TEST(ConferirTexto, NumerosNaoSaoCodigo) {
  // A line whose amount field reads "0000020100" (R$ 201,00).
  const std::string boleto = "34191.79001 01043.510047 91020.150008 9 96610000020100";
  const Analise so_boleto = conferir_boleto(boleto, std::nullopt, hoje);
  std::string alterado = codigo_pix();
  alterado.replace(alterado.find("Fulano"), 6, "Sicrano");
  struct Caso {
    std::string texto;
    std::string_view pix;  // the PIX finding, or empty
    bool boleto;
  } casos[] = {
      {"Pedido 5000201 saiu para entrega. Central 96304-8800", "", false},
      {"Boleto " + boleto + ". Duvidas: (11) 96304-8800", "", true},
      {"Boleto " + boleto + " ou pague o PIX " + alterado, "pix_alterado", true},
      {"CEP 06304-000, pedido 000201, total R$ 2.000,20 em 6304 parcelas", "", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    const Analise a = analise(conferir_texto(c.texto, hoje));
    EXPECT_EQ(a.tipo, Tipo::mensagem);
    EXPECT_TRUE(com_codigo(a, c.pix == "pix_alterado" ? "pix_integro" : "pix_alterado").empty());
    if (!c.pix.empty()) {
      EXPECT_FALSE(com_codigo(a, c.pix).empty());
    }
    for (const auto& d : so_boleto.dados) {
      EXPECT_EQ(std::find(a.dados.begin(), a.dados.end(), d) != a.dados.end(), c.boleto)
          << d.rotulo;
    }
    for (const auto& s : so_boleto.sinais) {
      EXPECT_EQ(!com_codigo(a, s.codigo).empty(), c.boleto) << s.codigo;
    }
  }
}

// Each code of a message is its own item: an altered one is reported beside a whole one, in either
// order; the rows come code by code; only the first ten are checked, and no code's location is
// read as a link.
TEST(ConferirTexto, VariosCodigosNaMensagem) {
  const std::string asaas =
      pix_de(campo("25", "pix.asaas.com/qr/cobv/8b3da2f3-5f8d-4c5e-9a1b-2c3d4e5f6a7b"));
  const std::string telefone = pix_de(campo("01", "+5588963041122"), "150.00");
  std::string alterado = telefone;
  alterado.replace(alterado.find("150.00"), 6, "950.00");
  for (const auto& [primeiro, segundo] :
       {std::pair{alterado, asaas}, std::pair{asaas, alterado}, std::pair{telefone, asaas}}) {
    const std::string texto = "Esse deu erro: " + primeiro + " tenta esse: " + segundo;
    SCOPED_TRACE(texto);
    const Analise a = analise(conferir_texto(texto, hoje));
    EXPECT_EQ(a.tipo, Tipo::mensagem);
    EXPECT_FALSE(com_codigo(a, "pix_integro").empty());
    EXPECT_EQ(com_codigo(a, "pix_alterado").empty(), primeiro != alterado && segundo != alterado);
    std::vector<Dado> dados = conferir_pix(primeiro).dados;
    for (Dado& d : conferir_pix(segundo).dados) dados.push_back(std::move(d));
    EXPECT_EQ(a.dados, dados);
    EXPECT_TRUE(a.dominios.empty());
  }

  std::string muitos = "Codigos:";
  for (int i = 0; i < 12; ++i) muitos += "\n" + (i == 11 ? alterado : asaas);
  const Analise a = analise(conferir_texto(muitos, hoje));
  EXPECT_TRUE(com_codigo(a, "pix_alterado").empty());
  EXPECT_EQ(a.dados.size(), 10 * conferir_pix(asaas).dados.size());
  EXPECT_TRUE(a.dominios.empty());
  EXPECT_TRUE(com_codigo(a, "marca_em_dominio_alheio").empty());
}

// The quoted code is the first span, from a "000201" in text order, that the PIX check finds
// whole, ending at the first "6304" that makes it so: what a search of every start and every end
// finds, one span at a time.
TEST(ConferirTexto, CodigoPixCitadoComoABuscaCompleta) {
  // clang-format off
  const std::string_view pecas[] = {
      "000201", "6304", "0", "1", "9", "A", "f", "00", "01", "02", "04", "12", "26", "63", "99",
      "+", "+5", "0+", "x", " ", "\n", "\r\n", "\u00e9", "\U0001F600", "\xE9", "5802BR",
      "0014br.gov.bcb.pix", "5913Fulano de Tal"};
  // clang-format on
  std::mt19937 gerador(38);
  std::uniform_int_distribution<std::size_t> qual(0, std::size(pecas) - 1);
  std::uniform_int_distribution<int> quantas(1, 40);
  std::uniform_int_distribution<int> moeda(0, 5);
  int achados = 0;
  for (int n = 0; n < 4000; ++n) {
    std::string t;
    for (int i = quantas(gerador); i > 0; --i) {
      // Now and then a CRC field that matches the span from one of the starts so far, line breaks
      // left out as the check leaves them.
      const std::size_t formato = t.rfind("000201");
      if (moeda(gerador) == 0 && formato != std::string::npos) {
        std::size_t inicio = formato;
        for (int j = moeda(gerador); j > 0; --j) {
          const std::size_t antes = t.rfind("000201", inicio == 0 ? 0 : inicio - 1);
          if (antes == std::string::npos || antes >= inicio) break;
          inicio = antes;
        }
        t += "6304";
        char crc[5];
        std::string limpo = t.substr(inicio);
        std::erase_if(limpo, [](char c) { return c == '\n' || c == '\r'; });
        std::snprintf(crc, sizeof crc, "%04X", crc16_ccitt_false(limpo));
        t += crc;
      } else {
        t += pecas[qual(gerador)];
      }
    }
    std::optional<std::string_view> esperado;
    for (std::size_t s = t.find("000201"); s != std::string::npos && !esperado;
         s = t.find("000201", s + 1)) {
      for (std::size_t e = t.find("6304", s + 6); e != std::string::npos && e + 8 <= t.size();
           e = t.find("6304", e + 1)) {
        const std::string_view trecho = std::string_view(t).substr(s, e + 8 - s);
        if (codigo_pix_integro(trecho)) {
          esperado = trecho;
          break;
        }
      }
    }
    SCOPED_TRACE(t);
    const Analise a = analise(conferir_texto("Msg: " + t, hoje));
    ASSERT_EQ(a.tipo, Tipo::mensagem);
    EXPECT_EQ(com_codigo(a, "pix_integro").empty(), !esperado);
    if (!esperado) continue;
    ++achados;
    // Only a span holding a code's account reads as an altered code.
    if (t.find("br.gov.bcb.pix") == std::string::npos) {
      EXPECT_TRUE(com_codigo(a, "pix_alterado").empty());
    }
    for (const Dado& d : conferir_pix(*esperado).dados) {
      EXPECT_NE(std::find(a.dados.begin(), a.dados.end(), d), a.dados.end()) << d.rotulo;
    }
  }
  // The texts hold whole codes often enough to tell.
  EXPECT_GT(achados, 100);
}

TEST(ConferirTexto, LinhaDeBoletoDentroDaMensagem) {
  const Analise boleto = conferir_boleto(linha_boleto, std::nullopt, hoje);
  const Analise a =
      analise(conferir_texto("Oi, segue o boleto: " + std::string(linha_boleto) + " ok?", hoje));
  EXPECT_EQ(a.tipo, Tipo::mensagem);
  for (const auto& d : boleto.dados) {
    EXPECT_NE(std::find(a.dados.begin(), a.dados.end(), d), a.dados.end()) << d.rotulo;
  }
  for (const auto& s : boleto.sinais) {
    EXPECT_FALSE(com_codigo(a, s.codigo).empty()) << s.codigo;
  }
  EXPECT_EQ(a.conselhos.back(), traduzir_atual("conselho-geral"));
}

TEST(ConferirTexto, MensagemGuardaOTextoETaticas) {
  const std::string texto = "  Oi mãe, troquei de número. Faz um pix pra mim?\n";
  const Analise a = analise(conferir_texto(texto, hoje));
  EXPECT_EQ(a.tipo, Tipo::mensagem);
  EXPECT_EQ(a.entrada, "Oi mãe, troquei de número. Faz um pix pra mim?");
  EXPECT_FALSE(com_codigo(a, "golpe_numero_novo").empty());
  EXPECT_TRUE(tem_conselho(a, "conselho-ligar-numero-antigo"));
  EXPECT_TRUE(a.dominios.empty());
}

}  // namespace
}  // namespace motor
