// The PIX codes quoted in a text: codes as banks' apps, gateways and card machines emit them are
// found whole, codes changed by hand are found as the span they fill, and the other numbers of a
// text (orders, boleto lines, phones, postcodes, amounts) are no code.
#include "codigos_pix.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "motor/pix.hpp"
#include "motor/utf8.hpp"

namespace motor {
namespace {

std::string com_crc(std::string c) {
  c += "6304";
  char crc[5];
  std::snprintf(crc, sizeof crc, "%04X", crc16_ccitt_false(c));
  return c + crc;
}

std::string campo(std::string_view id, std::string_view valor) {
  char n[3];
  std::snprintf(n, sizeof n, "%02zu", utf8::contar(valor));
  return std::string(id) + n + std::string(valor);
}

// The parts of a code, so that a test can change one and leave the lengths right or wrong.
struct Partes {
  std::string antes = "000201";  // the format field and what precedes the account
  std::string dominio = "br.gov.bcb.pix";
  std::string conta;  // the sub-fields after the domain
  std::string valor;  // field 54's value, none when empty
  std::string nome = "LOJA EXEMPLO LTDA";
  std::string cidade = "SAO PAULO";
  std::string txid = "***";
  std::string depois;  // fields after 62

  std::string sem_crc() const {
    std::string c = antes + campo("26", campo("00", dominio) + conta) + "52040000" + "5303986";
    if (!valor.empty()) c += campo("54", valor);
    return c + "5802BR" + campo("59", nome) + campo("60", cidade) + campo("62", campo("05", txid)) +
           depois;
  }
  std::string codigo() const { return com_crc(sem_crc()); }
};

Partes com_chave(std::string_view chave, std::string_view valor = "") {
  Partes p;
  p.conta = campo("01", chave);
  p.valor = std::string(valor);
  return p;
}

Partes dinamico(std::string_view local, std::string_view valor = "") {
  Partes p;
  p.antes = "000201010212";
  p.conta = campo("25", local);
  p.valor = std::string(valor);
  return p;
}

// Codes as they are emitted: static and dynamic, every key kind, "6304" inside fields.
std::vector<std::string> codigos_emitidos() {
  std::vector<std::string> c = {
      com_chave("12345678909").codigo(),
      com_chave("11222333000181", "1200.00").codigo(),
      com_chave("+5511963048800").codigo(),
      com_chave("+5588963041122", "6304.00").codigo(),
      com_chave("7d9f0335-8dcc-4054-9bf9-0dbd61c36f3e", "89.90").codigo(),
      dinamico("pix.asaas.com/qr/cobv/8b3da2f3-5f8d-4c5e-9a1b-2c3d4e5f6a7b").codigo(),
      dinamico("qr.iugu.com/public/payload/v2/6304ABCD9E8F4A1B2C3D4E5F60718293", "150.00").codigo(),
      dinamico("api.pagseguro.com/pix/v2/2D8F4A1C-93B7-4E2A-B5C6-1F0E9D8C7B6A").codigo(),
      dinamico("api-pix.bancobrasil.com.br/pix/v2/cobv/9a8b7c6d5e4f4a3b2c1d0e9f8a7b6c5d").codigo(),
      dinamico("pix-qr.mercadopago.com/instore/o/v2/3f1c2a9e-7d4b-4c1e-8f2a-9b8c7d6e5f4a", "63.04")
          .codigo(),
      // The BCB samples: a card machine's code with other arrangements around the PIX one, and a
      // bank's dynamic code with the domain in capitals.
      "00020104141234567890123426580014BR.GOV.BCB.PIX0136123e4567-e12b-12d1-a456-426655440000"
      "27300012BR.COM.OUTRO011001234567895204000053039865406123.455802BR5917NOME DO RECEBEDOR"
      "6008BRASILIA61087007490062190515RP12345678-201980390012BR.COM.OUTRO01190123.ABCD.3456.WXYZ"
      "6304AD38",
      "00020101021226980014BR.GOV.BCB.PIX2576spi-qrcode.bancointer.com.br/spi/pj/v2/cobv/"
      "aa99da6d187a4b648943f8e6f2b01f6852040000530398654049.505802BR5901*6008ROLANDIA"
      "61088660152862070503***6304EE2E",
  };
  Partes email = com_chave("financeiro@lojaexemplo.com.br", "150.00");
  email.conta += campo("02", "Mensalidade 6304");
  email.txid = "PEDIDO6304ABCD";
  c.push_back(email.codigo());
  Partes acentos = com_chave("+5511987654321");
  acentos.nome = "JOS\u00c9 CONCEI\u00c7\u00c3O";
  acentos.cidade = "S\u00c3O PAULO";
  c.push_back(acentos.codigo());
  return c;
}

// A code over lines of `largura` characters, as a mail program wraps it.
std::string em_linhas(std::string_view codigo, std::size_t largura, std::string_view quebra) {
  std::string s;
  while (!codigo.empty()) {
    const std::size_t n = utf8::bytes_dos_primeiros(codigo, largura);
    s.append(codigo.substr(0, n));
    codigo.remove_prefix(n);
    if (!codigo.empty()) s.append(quebra);
  }
  return s;
}

std::vector<std::string> achados(std::string_view texto) {
  std::vector<std::string> v;
  for (const std::string_view c : codigos_pix_no_texto(texto)) v.emplace_back(c);
  return v;
}

TEST(CodigosPix, EmitidosSaoAchadosInteiros) {
  const std::string_view molduras[][2] = {
      {"", ""},
      {"Segue o pix: ", " obrigado!"},
      {"Pix copia e cola \u201c", "\u201d"},
      {"Pague com o PIX:\n", "\n\nAtt, Renata\n(31) 97777-1234"},
      {"PIX: ", "."},
      {"(", ")"},
      {"Pedido 1000201, central 96304-8800: ", " valeu"},
  };
  for (const std::string& codigo : codigos_emitidos()) {
    ASSERT_TRUE(codigo_pix_integro(codigo)) << codigo;
    for (const std::string& forma : {codigo, em_linhas(codigo, 76, "\r\n")}) {
      for (const auto& [antes, depois] : molduras) {
        const std::string texto = std::string(antes) + forma + std::string(depois);
        SCOPED_TRACE(texto);
        EXPECT_EQ(achados(texto), std::vector<std::string>{forma});
      }
    }
  }
}

// A code changed by hand still reads as a code: the span found is the whole changed code, however
// its lengths were left.
TEST(CodigosPix, AlteradosAMaoSaoAchadosInteiros) {
  const Partes telefone = com_chave("+5511963048800", "150.00");
  const Partes asaas = dinamico("pix.asaas.com/qr/cobv/8b3da2f3-5f8d-4c5e-9a1b-2c3d4e5f6a7b");
  const auto trocar = [](std::string s, std::string_view de, std::string_view para) {
    s.replace(s.find(de), de.size(), para);
    return s;
  };
  std::vector<std::string> alterados;
  for (const Partes& p : {telefone, asaas}) {
    const std::string codigo = p.codigo();
    const std::string sem_crc = p.sem_crc();
    const std::string crc = codigo.substr(codigo.size() - 8);
    // A longer or shorter key or location, its lengths left as they were.
    const std::string antigo = p.conta.substr(4);
    alterados.push_back(trocar(codigo, antigo, antigo + "99"));
    alterados.push_back(trocar(codigo, antigo, antigo.substr(0, antigo.size() - 3)));
    // The sub-field's length fixed, the account's not.
    Partes chave_nova = p;
    chave_nova.conta = campo(p.conta.substr(0, 2), antigo + "777");
    alterados.push_back(trocar(codigo, p.conta, chave_nova.conta));
    // Every length fixed, the CRC of the old code kept.
    alterados.push_back(chave_nova.sem_crc() + crc);
    // Another amount: as long, longer with its length fixed, longer without.
    Partes valor = p;
    valor.valor = "950.00";
    alterados.push_back(valor.sem_crc() + crc);
    valor.valor = "1950.00";
    alterados.push_back(valor.sem_crc() + crc);
    if (!p.valor.empty()) alterados.push_back(trocar(codigo, campo("54", p.valor), "54061950.00"));
    // Another name or transaction id, lengths fixed or not.
    Partes nome = p;
    nome.nome = "GOLPISTA DA SILVA";
    alterados.push_back(nome.sem_crc() + crc);
    alterados.push_back(trocar(codigo, "LOJA EXEMPLO LTDA", "FULANO"));
    Partes txid = p;
    txid.txid = "PEDIDO6304ABCDEF";
    alterados.push_back(txid.sem_crc() + crc);
    // Only a CRC digit.
    alterados.push_back(trocar(codigo, crc, crc.substr(0, 7) + (crc[7] == 'F' ? "E" : "F")));
  }
  const std::string_view molduras[][2] = {
      {"", ""},
      {"Esse: ", " valeu"},
      {"Pague:\n", "\nobrigado"},
      {"\u201c", "\u201d."},
  };
  for (const std::string& alterado : alterados) {
    ASSERT_FALSE(codigo_pix_integro(alterado)) << alterado;
    for (const std::string& forma : {alterado, em_linhas(alterado, 60, "\n")}) {
      for (const auto& [antes, depois] : molduras) {
        const std::string texto = std::string(antes) + forma + std::string(depois);
        SCOPED_TRACE(texto);
        EXPECT_EQ(achados(texto), std::vector<std::string>{forma});
      }
    }
  }
}

// Codes as the issuers emit them, built from their parts, so that a test can cut each inside a
// given field: static codes of every key kind, gateways' and banks' dynamic ones.
std::vector<Partes> partes_emitidas() {
  std::vector<Partes> v = {
      com_chave("12345678909"),
      com_chave("11222333000181", "1200.00"),
      com_chave("+5511963048800", "150.00"),
      com_chave("financeiro@lojaexemplo.com.br", "89.90"),
      com_chave("7d9f0335-8dcc-4054-9bf9-0dbd61c36f3e", "6304.00"),
      dinamico("pix.asaas.com/qr/cobv/8b3da2f3-5f8d-4c5e-9a1b-2c3d4e5f6a7b"),
      dinamico("qr.iugu.com/public/payload/v2/6304ABCD9E8F4A1B2C3D4E5F60718293", "150.00"),
      dinamico("api.pagseguro.com/pix/v2/2D8F4A1C-93B7-4E2A-B5C6-1F0E9D8C7B6A"),
      dinamico("qrcode.stone.com.br/pix/v2/cobv/5e1a9c3b7d2f4e6a8b0c1d3e5f7a9b2c", "49.90"),
      dinamico("pix.cielo.com.br/qr/v2/0f3b5d7e9a1c4e6f8b2d4f6a8c0e2b4d"),
      dinamico("qrcodespix.sejaefi.com.br/v2/4c1f8e2a9b7d4e6f8a1c3b5d7e9f0a2b", "320.00"),
      dinamico("api-pix.bancobrasil.com.br/pix/v2/cobv/9a8b7c6d5e4f4a3b2c1d0e9f8a7b6c5d"),
      dinamico("pix-qr.mercadopago.com/instore/o/v2/3f1c2a9e-7d4b-4c1e-8f2a-9b8c7d6e5f4a", "63.04"),
  };
  v[1].nome = "JOS\u00c9 CONCEI\u00c7\u00c3O ME";
  v[4].txid = "PEDIDO6304ABCD";
  return v;
}

// A code cut short, as a selection that misses its end or an SMS split in two leaves it, and what
// ends it on the same line: no CRC digit, field head or amount holds a letter or a space; a key, a
// location or a txid holds a letter but no space; a name might go on with either.
struct Cortado {
  std::string nome;
  std::string codigo;
  bool para_no_espaco;
  bool para_numa_letra;
};

std::vector<Cortado> cortados(const Partes& p) {
  const std::string c = p.codigo();
  const auto ate = [&](std::size_t n) { return c.substr(0, n); };
  std::vector<Cortado> v = {
      {"sem 1", ate(c.size() - 1), true, true},
      {"sem 2", ate(c.size() - 2), true, true},
      {"sem 3", ate(c.size() - 3), true, true},
      {"logo depois de 6304", ate(c.size() - 4), true, true},
      {"sem o campo do CRC", ate(c.size() - 8), true, true},
      {"no meio de 630", ate(c.size() - 6), true, true},
      {"na chave ou no local", ate(c.find(p.dominio) + p.dominio.size() + 9), true, false},
      {"no nome", ate(c.find(p.nome) + 4), false, false},
      {"no txid", ate(c.rfind(campo("05", p.txid)) + 5), true, false},
  };
  if (!p.valor.empty()) {
    v.push_back({"no valor", ate(c.find(campo("54", p.valor)) + 6), true, true});
  }
  return v;
}

// A code cut short is still a code: it ends where the walk of its fields stops (the end of the
// text, a line break, a character its field cannot hold), and what follows it is the message's.
TEST(CodigosPix, CortadosSaoCodigosAteOndeOsCamposLeem) {
  const std::string inteiro = com_chave("+5511963048800", "150.00").codigo();
  std::string alterado = inteiro;
  alterado.replace(alterado.find("LOJA"), 4, "LOJAS");
  const std::string outro_cortado = inteiro.substr(0, inteiro.size() - 2);
  const std::string_view antes[] = {"", "Segue o pix: ", "Oi!\nPague com o PIX:\n",
                                    "Pedido 1000201, central 96304-8800: "};
  struct Seguinte {
    std::string texto;
    std::vector<std::string> codigos;  // the codes in it
    bool na_mesma_linha;
    bool comeca_com_letra = false;
  };
  const Seguinte seguintes[] = {
      {"", {}, false},
      {"\nvaleu", {}, false},
      {"\r\nvaleu, qualquer coisa me chama no (11) 96304-8800", {}, false},
      {"\nhttps://bit-ly.xyz/itau", {}, false},
      {"\n" + inteiro, {inteiro}, false},
      {"\n\nMas esse outro deu erro: " + alterado, {alterado}, false},
      {"\n" + outro_cortado + "\nvaleu", {outro_cortado}, false},
      {" valeu", {}, true},
      {" https://bit-ly.xyz/itau", {}, true},
      {" ou " + inteiro, {inteiro}, true},
      {"\u00e9 ok", {}, true, true},
  };
  int casos = 0;
  for (const Partes& p : partes_emitidas()) {
    ASSERT_TRUE(codigo_pix_integro(p.codigo())) << p.codigo();
    for (const Cortado& cortado : cortados(p)) {
      ASSERT_FALSE(codigo_pix_integro(cortado.codigo)) << cortado.codigo;
      for (const std::string_view a : antes) {
        for (const Seguinte& s : seguintes) {
          if (s.na_mesma_linha &&
              !(s.comeca_com_letra ? cortado.para_numa_letra : cortado.para_no_espaco)) {
            continue;
          }
          const std::string texto = std::string(a) + cortado.codigo + s.texto;
          SCOPED_TRACE(cortado.nome + ": " + texto);
          std::vector<std::string> esperados{cortado.codigo};
          esperados.insert(esperados.end(), s.codigos.begin(), s.codigos.end());
          EXPECT_EQ(achados(texto), esperados);
          ++casos;
        }
      }
    }
  }
  EXPECT_GT(casos, 1000);
}

// A name cut short reads the words after it on the same line as far as its length goes, and the
// walk then stops at a character no field's head holds: the code ends at the name's first white
// space, and the words are the message's. At the end of the text or of a line, all that the
// fields read is code: a cut code alone is one.
TEST(CodigosPix, CortadoNumNomeParaAntesDasPalavras) {
  const std::string codigo = com_chave("+5511963048800", "150.00").codigo();
  const std::string ate_loja = codigo.substr(0, codigo.find("LOJA EXEMPLO") + 4);
  const std::string ate_exem = codigo.substr(0, codigo.find("LOJA EXEMPLO") + 9);
  struct Caso {
    std::string texto;
    std::string codigo;
    std::vector<std::string> links;
  } casos[] = {
      {"Pix: " + ate_loja + " valeu obrigado https://bit-ly.xyz/itau\nwww.a.com",
       ate_loja,
       {"https://bit-ly.xyz/itau", "www.a.com"}},
      {"Pix: " + ate_exem + " Duvidas: www.escolaexemplo.com.br",
       ate_loja,
       {"www.escolaexemplo.com.br"}},
      {ate_exem, ate_exem, {}},
      {"Pix: " + ate_exem + "\nvaleu", ate_exem, {}},
      {"Pix: " + ate_loja + " valeu", ate_loja + " valeu", {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    const auto codigos = codigos_pix_no_texto(c.texto);
    ASSERT_EQ(codigos, std::vector<std::string_view>{c.codigo});
    EXPECT_EQ(links_das_partes(fora_dos_codigos(c.texto, codigos), 20), c.links);
  }
}

// Numbers that hold "000201" and "6304" are no code, nor is a start that does not come to a PIX
// account.
TEST(CodigosPix, OutrosNumerosNaoSaoCodigo) {
  const std::string_view textos[] = {
      "Pedido 5000201 saiu para entrega. Central 96304-8800",
      "Boleto 34191.79001 01043.510047 91020.150008 9 96610000020100 ou ligue (11) 96304-8800",
      "CEP 06304-000, pedido 000201, nota 000.201.630-4, total R$ 1.000,20 em 6304 parcelas",
      "Protocolo 000201263600146304ABCD e 0002012658001463041D3D",
      "NF 0002010102112658 serie 6304ABCD",
      "000201000201000201000201 6304 6304ABCD 63041D3D",
      "Codigo 00020126580014br.gov.bcb.p",
      "Codigo 00020126580014br.gov.\nbcb.pix0136123e4567 sem fim",
      "Rastreio BR000201630400BR, tel +55 11 96304-8800",
  };
  for (const std::string_view t : textos) {
    SCOPED_TRACE(t);
    EXPECT_TRUE(achados(t).empty());
  }
}

TEST(CodigosPix, VariosCodigosCadaUmSeu) {
  const std::string inteiro = com_chave("+5511963048800", "150.00").codigo();
  const std::string asaas =
      dinamico("pix.asaas.com/qr/cobv/8b3da2f3-5f8d-4c5e-9a1b-2c3d4e5f6a7b").codigo();
  std::string alterado = inteiro;
  alterado.replace(alterado.find("150.00"), 6, "950.00");
  struct Caso {
    std::string texto;
    std::vector<std::string> codigos;
  } casos[] = {
      {"Esse deu erro: " + alterado + " tenta esse: " + inteiro, {alterado, inteiro}},
      {"Esse deu erro: " + inteiro + " tenta esse: " + alterado, {inteiro, alterado}},
      {inteiro + "\n" + asaas, {inteiro, asaas}},
      {alterado + "\n" + alterado, {alterado, alterado}},
      // Glued: each ends at its own CRC field.
      {inteiro + asaas + alterado, {inteiro, asaas, alterado}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(achados(c.texto), c.codigos);
  }

  std::string muitos;
  for (int i = 0; i < 3000; ++i) muitos += (i % 3 == 2 ? alterado : asaas) + " e ";
  const auto v = codigos_pix_no_texto(muitos);
  ASSERT_EQ(v.size(), 3000u);
  EXPECT_EQ(v[2], alterado);
  EXPECT_EQ(v[2998], asaas);
  const auto partes = fora_dos_codigos(muitos, v);
  ASSERT_EQ(partes.size(), 3001u);
  EXPECT_EQ(partes[1], " e ");
  EXPECT_TRUE(links_das_partes(partes, 20).empty());
}

TEST(CodigosPix, FimDoCodigoNoInicio) {
  const std::string inteiro = com_chave("+5511963048800", "150.00").codigo();
  std::string alterado = inteiro;
  alterado.replace(alterado.find("LOJA"), 4, "LOJAS");
  struct Caso {
    std::string texto;
    std::optional<std::size_t> fim;
  } casos[] = {
      {inteiro, inteiro.size()},
      {inteiro + "\nvaleu", inteiro.size()},
      {inteiro + ".", inteiro.size()},
      {alterado + " segue o pix", alterado.size()},
      {"000201 e mais quarenta caracteres quaisquer aqui", std::nullopt},
      // Cut before its CRC is whole: the "6304" and digits inside its key do not end it.
      {inteiro.substr(0, inteiro.size() - 2), inteiro.size() - 2},
      {inteiro.substr(0, inteiro.size() - 2) + "\nvaleu", inteiro.size() - 2},
      // Its lengths broken and no word end after its CRC field: it ends where its fields stop,
      // before the white space of the name that read past the edit.
      {alterado + "valeu", alterado.find("LOJAS") + 5},
      {"Pix: " + inteiro, std::nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(fim_do_codigo_no_inicio(c.texto), c.fim);
  }
}

TEST(CodigosPix, LinksSoForaDosCodigos) {
  const std::string asaas =
      dinamico("pix.asaas.com/qr/cobv/8b3da2f3-5f8d-4c5e-9a1b-2c3d4e5f6a7b").codigo();
  const std::string texto = "Veja bit-ly.xyz/a e pague " + asaas + " ou acesse www.exemplo.com.br";
  const auto partes = fora_dos_codigos(texto, codigos_pix_no_texto(texto));
  EXPECT_EQ(links_das_partes(partes, 20),
            (std::vector<std::string>{"bit-ly.xyz/a", "www.exemplo.com.br"}));
  EXPECT_EQ(links_das_partes(partes, 1), std::vector<std::string>{"bit-ly.xyz/a"});
}

}  // namespace
}  // namespace motor
