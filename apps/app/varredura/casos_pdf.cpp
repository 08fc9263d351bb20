// Sweep cases of boleto PDFs: a page that inflates to gigabytes of blanks, of graphics operators
// or of glyphs, a million words placed at random, a cross-reference table that must be rebuilt
// from 50 MiB, a page tree whose count lies, 50 MiB of pages; and honest boleto PDFs beside them
// (one written here, the test fixture, and those attached to the shared sample e-mails when they
// are there), which must stay far inside the bounds. The helper that reads the PDF is a child of
// the command driver, so its CPU time and peak memory are in the driver's figures.
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "caso.hpp"

namespace varredura {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view linha_do_boleto =
    "00190.00009 01149.718601 68524.522114 6 75860000102656";

// A content stream; `filtrado` when its bytes are already deflated.
struct Conteudo {
  std::string bytes;
  bool filtrado = false;
};

// A PDF of one page per content stream, in Helvetica, whose page tree says `contagem` pages (their
// real number when empty); `depois` goes after the objects, before the cross-reference table,
// which is broken when `xref_quebrada`.
std::string montar_pdf(const std::vector<Conteudo>& paginas, std::string contagem = {},
                       std::string_view depois = {}, bool xref_quebrada = false) {
  if (contagem.empty()) contagem = std::to_string(paginas.size());
  std::vector<std::string> objetos;
  std::string filhos;
  for (std::size_t i = 0; i < paginas.size(); ++i) filhos += std::to_string(4 + 2 * i) + " 0 R ";
  objetos.push_back("<< /Type /Catalog /Pages 2 0 R >>");
  objetos.push_back("<< /Type /Pages /Kids [" + filhos + "] /Count " + contagem + " >>");
  objetos.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
  for (std::size_t i = 0; i < paginas.size(); ++i) {
    objetos.push_back(
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 3 0 R >> "
        ">> /Contents " +
        std::to_string(5 + 2 * i) + " 0 R >>");
    objetos.push_back("<< /Length " + std::to_string(paginas[i].bytes.size()) +
                      (paginas[i].filtrado ? " /Filter /FlateDecode" : "") + " >>\nstream\n" +
                      paginas[i].bytes + "\nendstream");
  }
  std::string pdf = "%PDF-1.4\n";
  std::vector<std::size_t> posicoes;
  for (std::size_t i = 0; i < objetos.size(); ++i) {
    posicoes.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objetos[i] + "\nendobj\n";
  }
  pdf += depois;
  const std::size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(objetos.size() + 1) + "\n0000000000 65535 f \n";
  if (xref_quebrada) {
    pdf += "lixo\n";
  } else {
    for (const auto p : posicoes) {
      char linha[24];
      std::snprintf(linha, sizeof linha, "%010zu 00000 n \n", p);
      pdf += linha;
    }
  }
  pdf += "trailer\n<< /Size " + std::to_string(objetos.size() + 1) +
         " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref_quebrada ? xref + 7 : xref) +
         "\n%%EOF\n";
  return pdf;
}

std::string escapar(std::string_view texto) {
  std::string s;
  for (const char c : texto) {
    if (c == '(' || c == ')' || c == '\\') s += '\\';
    s += c;
  }
  return s;
}

// A page of lines of text, as a bank's boleto has.
Conteudo texto(const std::vector<std::string_view>& linhas) {
  std::string s = "BT /F1 10 Tf 40 800 Td 14 TL\n";
  for (const auto l : linhas) s.append("(").append(escapar(l)).append(") Tj T*\n");
  return {s + "ET\n"};
}

Conteudo pagina_do_boleto() {
  return texto({"Banco do Brasil S.A.", "Pagador: Fulano de Tal",
                "Vencimento: 15/07/2018   Valor: R$ 1.026,56", linha_do_boleto});
}

// `unidade` repeated to `total` bytes, deflated (a zlib stream) without compressing it all: after
// a full flush the compressor starts afresh, so every whole piece deflates to the same bytes.
std::string deflate_repetido(std::string_view unidade, std::size_t total) {
  std::string pedaco;
  while (pedaco.size() + unidade.size() <= (std::size_t{1} << 20)) pedaco.append(unidade);
  const std::size_t vezes = total / pedaco.size();
  const std::size_t resto = total % pedaco.size();
  const auto comprimir = [](std::string_view dados, int modo) {
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    std::string saida(deflateBound(&z, dados.size()) + 64, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.data()));
    z.avail_in = static_cast<uInt>(dados.size());
    z.next_out = reinterpret_cast<Bytef*>(saida.data());
    z.avail_out = static_cast<uInt>(saida.size());
    deflate(&z, modo);
    saida.resize(saida.size() - z.avail_out);
    deflateEnd(&z);
    return saida;
  };
  const std::string bloco = comprimir(pedaco, Z_FULL_FLUSH);
  const std::string fim = comprimir(std::string_view(pedaco).substr(0, resto), Z_FINISH);
  const auto adler = [](std::string_view d) {
    return adler32(1, reinterpret_cast<const Bytef*>(d.data()), static_cast<uInt>(d.size()));
  };
  uLong soma = adler({});
  const uLong do_pedaco = adler(pedaco);
  for (std::size_t i = 0; i < vezes; ++i) {
    soma = adler32_combine(soma, do_pedaco, static_cast<z_off_t>(pedaco.size()));
  }
  soma = adler32_combine(soma, adler(std::string_view(pedaco).substr(0, resto)),
                         static_cast<z_off_t>(resto));
  std::string z = "\x78\xDA";
  z.reserve(2 + bloco.size() * vezes + fim.size() + 4);
  for (std::size_t i = 0; i < vezes; ++i) z += bloco;
  z += fim;
  for (int i = 3; i >= 0; --i) z += static_cast<char>((soma >> (8 * i)) & 0xFF);
  return z;
}

std::string comprimir(std::string_view dados) {
  uLongf tamanho = compressBound(static_cast<uLong>(dados.size()));
  std::string saida(tamanho, '\0');
  compress2(reinterpret_cast<Bytef*>(saida.data()), &tamanho,
            reinterpret_cast<const Bytef*>(dados.data()), static_cast<uLong>(dados.size()),
            Z_BEST_COMPRESSION);
  saida.resize(tamanho);
  return saida;
}

// Writes the PDF that `montar` makes (given the scale) and checks it as a file.
Caso pdf(std::string dimensao, std::string nome, std::function<std::string(double)> montar) {
  return {
      std::move(dimensao), std::move(nome),
      [montar = std::move(montar)](const fs::path& pasta, double escala) {
        return std::vector{chamada_conferir_arquivo(gravar(pasta / "caso.pdf", montar(escala)))};
      }};
}

// A page after the boleto's page whose content inflates to `total` bytes of `unidade`.
Caso inflado(std::string dimensao, std::string nome, std::string unidade, std::size_t total) {
  return pdf(std::move(dimensao), std::move(nome),
             [unidade = std::move(unidade), total](double escala) {
               const std::size_t n = medida(total, escala, 4096) / unidade.size() * unidade.size();
               return montar_pdf({pagina_do_boleto(), {deflate_repetido(unidade, n), true}});
             });
}

// The base64 body that starts after the blank line following `onde`, decoded.
std::string corpo_base64(std::string_view eml, std::size_t onde) {
  const auto lf = eml.find("\n\n", onde);
  const auto crlf = eml.find("\r\n\r\n", onde);
  std::size_t inicio = lf == std::string_view::npos ? std::string_view::npos : lf + 2;
  if (crlf != std::string_view::npos && (inicio == std::string_view::npos || crlf + 4 < inicio)) {
    inicio = crlf + 4;
  }
  std::string bytes;
  unsigned valor = 0;
  int bits = 0;
  for (std::size_t i = inicio; i < eml.size(); ++i) {
    const char c = eml[i];
    if (c == '-' || c == '=') break;  // the next boundary, or padding
    int v = -1;
    if (c >= 'A' && c <= 'Z') v = c - 'A';
    if (c >= 'a' && c <= 'z') v = c - 'a' + 26;
    if (c >= '0' && c <= '9') v = c - '0' + 52;
    if (c == '+') v = 62;
    if (c == '/') v = 63;
    if (v < 0) continue;
    valor = (valor << 6) | static_cast<unsigned>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes += static_cast<char>((valor >> bits) & 0xFF);
    }
  }
  return bytes;
}

// The first PDF attached to an e-mail (a part whose type or name says PDF, in base64); empty
// when there is none.
std::string pdf_anexado(std::string_view eml) {
  std::vector<std::size_t> marcas;
  for (const std::string_view marca : {"application/pdf", ".pdf\"", ".pdf\r\n", ".pdf\n"}) {
    for (auto p = eml.find(marca); p != std::string_view::npos; p = eml.find(marca, p + 1)) {
      marcas.push_back(p);
    }
  }
  std::sort(marcas.begin(), marcas.end());
  for (const auto onde : marcas) {
    // A reader takes a header within the first kilobyte, as some senders' junk before it asks.
    auto bytes = corpo_base64(eml, onde);
    if (bytes.substr(0, 1024).find("%PDF") != std::string::npos) return bytes;
  }
  return {};
}

std::string ler(const fs::path& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

}  // namespace

std::vector<Caso> casos_de_pdf() {
  std::vector<Caso> casos;
  // Honest boletos: as a bank writes one, the tests' fixture, one of 50 MiB.
  casos.push_back(pdf("PDF: boleto honesto", "uma página com a linha",
                      [](double) { return montar_pdf({pagina_do_boleto()}); }));
  casos.push_back(pdf("PDF: boleto honesto", "três páginas", [](double) {
    return montar_pdf({pagina_do_boleto(),
                       texto({"Instruções ao caixa", "Não receber após o vencimento"}),
                       texto({"Recibo do pagador"})});
  }));
  const fs::path fonte = MK_FONTE;
  if (fs::is_regular_file(fonte / "motor/fuzz/corpus/pdf/boleto.pdf")) {
    casos.push_back(
        pdf("PDF: boleto honesto", "o dos testes (motor/fuzz/corpus/pdf)",
            [fonte](double) { return ler(fonte / "motor/fuzz/corpus/pdf/boleto.pdf"); }));
  }
  casos.push_back(
      pdf("PDF: bytes", "boleto de uma página e 50 MiB de dados sem uso", [](double escala) {
        std::string dados = "9999 0 obj\n<< /Length 0 >>\nstream\n";
        const std::size_t n = medida(limite_de_arquivo - 4096, escala, 4096);
        dados.reserve(n + 64);
        std::mt19937 sorteio(7);
        while (dados.size() < n) dados += static_cast<char>(sorteio() & 0xFF);
        dados += "\nendstream\nendobj\n";
        return montar_pdf({pagina_do_boleto()}, {}, dados);
      }));
  // PDFs attached to the shared sample e-mails, when the shared folder is beside the checkout.
  const fs::path amostras = fonte.parent_path() / "shared/eval/eml";
  std::error_code ec;
  std::vector<fs::path> emls;
  for (const auto& e : fs::directory_iterator(amostras, ec)) {
    if (e.path().extension() == ".eml") emls.push_back(e.path());
  }
  std::sort(emls.begin(), emls.end());
  for (const auto& eml : emls) {
    const std::string bytes = pdf_anexado(ler(eml));
    if (bytes.empty()) continue;
    casos.push_back(pdf("PDF: anexo de e-mail de amostra", eml.filename().string(),
                        [eml](double) { return pdf_anexado(ler(eml)); }));
  }

  // Hostile ones.
  casos.push_back(inflado("PDF: bytes inflados de uma página", "2 GiB de espaços (2 MB)", " ",
                          std::size_t{2} << 30));
  casos.push_back(inflado("PDF: operadores gráficos", "1 bilhão de \"q Q\" (4 MB)", "q Q ",
                          std::size_t{4'000'000'000}));
  casos.push_back(inflado(
      "PDF: glifos", "400 milhões de glifos (0,7 MB)",
      "BT /F1 1 Tf 10 10 Td (" +
          [] {
            std::string s;
            for (int i = 0; i < 1000; ++i) s += "ab cd ";
            return s;
          }() +
          ") Tj ET\n",
      std::size_t{400'000'000}));
  casos.push_back(
      pdf("PDF: palavras em lugares ao acaso", "1 milhão na página 2 (6 MB)", [](double escala) {
        std::mt19937 sorteio(7);
        std::string s = "BT /F1 4 Tf\n";
        const std::size_t n = medida(1'000'000, escala, 100);
        char palavra[64];
        for (std::size_t i = 0; i < n; ++i) {
          const int k = std::snprintf(palavra, sizeof palavra, "1 0 0 1 %u %u Tm (w%zu) Tj\n",
                                      static_cast<unsigned>(sorteio() % 590),
                                      static_cast<unsigned>(sorteio() % 840), i % 1000);
          s.append(palavra, static_cast<std::size_t>(k));
        }
        s += "ET\n";
        return montar_pdf({pagina_do_boleto(), {comprimir(s), true}});
      }));
  casos.push_back(
      pdf("PDF: referências quebradas", "50 MiB de objetos a reconstruir", [](double escala) {
        const std::size_t n = medida(limite_de_arquivo - 4096, escala, 4096);
        std::string objetos;
        objetos.reserve(n + 64);
        char obj[64];
        for (std::size_t k = 1000; objetos.size() < n; ++k) {
          const int m = std::snprintf(obj, sizeof obj, "%zu 0 obj\n<< /A %zu >>\nendobj\n", k, k);
          objetos.append(obj, static_cast<std::size_t>(m));
        }
        return montar_pdf({pagina_do_boleto()}, {}, objetos, true);
      }));
  casos.push_back(pdf("PDF: contagem de páginas", "uma página, /Count 50000000",
                      [](double) { return montar_pdf({pagina_do_boleto()}, "50000000"); }));
  casos.push_back(pdf("PDF: páginas", "50 MiB de páginas vazias", [](double escala) {
    const std::size_t n = medida(limite_de_arquivo, escala, 4096) / 300;
    std::vector<Conteudo> paginas(n);
    paginas.front() = pagina_do_boleto();
    return montar_pdf(paginas);
  }));
  return casos;
}

}  // namespace varredura
