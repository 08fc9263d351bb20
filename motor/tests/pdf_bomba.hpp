// PDFs built at run time by the tests and the benchmarks: a decompression bomb, and pages of text
// under a page tree whose count may say more pages than it holds.
#pragma once

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace motor::teste {

// A PDF of `objetos`, numbered from 1 (the first is the catalogue), with its cross-reference
// table and trailer.
inline std::string pdf_de_objetos(const std::vector<std::string>& objetos) {
  std::string pdf = "%PDF-1.4\n";
  std::vector<std::size_t> posicoes;
  for (std::size_t i = 0; i < objetos.size(); ++i) {
    posicoes.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objetos[i] + "\nendobj\n";
  }
  const std::size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(objetos.size() + 1) + "\n0000000000 65535 f \n";
  for (const auto p : posicoes) {
    char linha[24];
    std::snprintf(linha, sizeof linha, "%010zu 00000 n \n", p);
    pdf += linha;
  }
  pdf += "trailer\n<< /Size " + std::to_string(objetos.size() + 1) +
         " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

// A small PDF whose one content stream, drawn on every page, inflates to `zeros` zero bytes.
inline std::string pdf_bomba(std::size_t zeros, int paginas) {
  z_stream z{};
  deflateInit(&z, Z_BEST_COMPRESSION);
  const std::vector<unsigned char> bloco(1 << 20, 0);
  std::string comprimido;
  std::vector<unsigned char> saida(1 << 16);
  std::size_t resta = zeros;
  do {
    const std::size_t agora = std::min(bloco.size(), resta);
    resta -= agora;
    z.next_in = const_cast<unsigned char*>(bloco.data());
    z.avail_in = static_cast<uInt>(agora);
    const int modo = resta == 0 ? Z_FINISH : Z_NO_FLUSH;
    do {
      z.next_out = saida.data();
      z.avail_out = static_cast<uInt>(saida.size());
      deflate(&z, modo);
      comprimido.append(reinterpret_cast<char*>(saida.data()), saida.size() - z.avail_out);
    } while (z.avail_out == 0);
  } while (resta > 0);
  deflateEnd(&z);

  std::vector<std::string> objetos;
  std::string filhos;
  for (int i = 0; i < paginas; ++i) filhos += std::to_string(4 + i) + " 0 R ";
  objetos.push_back("<< /Type /Catalog /Pages 2 0 R >>");
  objetos.push_back("<< /Type /Pages /Kids [" + filhos + "] /Count " + std::to_string(paginas) +
                    " >>");
  objetos.push_back("<< /Length " + std::to_string(comprimido.size()) +
                    " /Filter /FlateDecode >>\nstream\n" + comprimido + "\nendstream");
  for (int i = 0; i < paginas; ++i) {
    objetos.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 3 0 R >>");
  }
  return pdf_de_objetos(objetos);
}

// A PDF of one page per content stream, in Helvetica, whose page tree says `contagem` pages
// (their real number when empty).
inline std::string pdf_de_paginas(const std::vector<std::string>& conteudos,
                                  std::string contagem = {}) {
  if (contagem.empty()) contagem = std::to_string(conteudos.size());
  std::vector<std::string> objetos;
  std::string filhos;
  for (std::size_t i = 0; i < conteudos.size(); ++i) filhos += std::to_string(4 + 2 * i) + " 0 R ";
  objetos.push_back("<< /Type /Catalog /Pages 2 0 R >>");
  objetos.push_back("<< /Type /Pages /Kids [" + filhos + "] /Count " + contagem + " >>");
  objetos.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
  for (std::size_t i = 0; i < conteudos.size(); ++i) {
    objetos.push_back(
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 3 0 R >> "
        ">> /Contents " +
        std::to_string(5 + 2 * i) + " 0 R >>");
    objetos.push_back("<< /Length " + std::to_string(conteudos[i].size()) + " >>\nstream\n" +
                      conteudos[i] + "\nendstream");
  }
  return pdf_de_objetos(objetos);
}

// A content stream that writes `texto` (ASCII, without parentheses or backslashes) on one line.
inline std::string conteudo_de_texto(std::string_view texto) {
  return "BT /F1 10 Tf 40 800 Td (" + std::string(texto) + ") Tj ET";
}

}  // namespace motor::teste
