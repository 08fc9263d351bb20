// A large saved e-mail (2 MiB: an HTML body with 200 links and three attachments) through the
// whole e-mail check, a 50 MiB text file through the file intake, and hostile e-mails of up to
// 50 MiB.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "motor/arquivo.hpp"
#include "motor/email.hpp"

namespace {

std::string email_grande() {
  std::string m =
      "From: \"Banco Exemplo\" <aviso@banco-exemplo.com.br>\r\n"
      "Reply-To: sac@outro-exemplo.net\r\n"
      "Subject: Atualize seus dados hoje\r\n"
      "Date: Mon, 02 Jan 2023 23:30:00 -0300\r\n"
      "Authentication-Results: mx.exemplo; spf=pass; dkim=pass; dmarc=fail\r\n"
      "MIME-Version: 1.0\r\n"
      "Content-Type: multipart/mixed; boundary=\"F\"\r\n\r\n"
      "--F\r\nContent-Type: text/html; charset=utf-8\r\n\r\n<html><body>";
  for (int i = 0; i < 200; ++i) {
    m += "<p>Prezado cliente, seu acesso sera bloqueado. Clique no link abaixo.</p>";
    m += "<a href=\"https://site" + std::to_string(i % 50) + ".exemplo-" + std::to_string(i) +
         ".com/login?id=" + std::to_string(i) + "\">https://www.banco-exemplo.com.br/</a>";
    m += std::string(5'100, 'x') + "\r\n";
  }
  m += "</body></html>\r\n";
  const char* nomes[] = {"fatura.pdf.exe", "fotos.zip", "contrato.docm"};
  for (const char* nome : nomes) {
    m += "--F\r\nContent-Type: application/octet-stream; name=\"" + std::string(nome) +
         "\"\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    for (int linha = 0; linha < 4'200; ++linha) m += std::string(76, 'Q') + "\r\n";
  }
  m += "--F--\r\n";
  return m;
}

void BM_ConferirEmailGrande(benchmark::State& state) {
  const std::string m = email_grande();
  for (auto _ : state) benchmark::DoNotOptimize(motor::conferir_email(m));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * m.size()));
  state.counters["bytes"] = static_cast<double>(m.size());
}
BENCHMARK(BM_ConferirEmailGrande)->Unit(benchmark::kMillisecond);

void BM_ConferirArquivoTexto50MiB(benchmark::State& state) {
  const auto caminho =
      std::filesystem::temp_directory_path() / ("mk-bench-" + std::to_string(::getpid()) + ".txt");
  {
    std::ofstream saida(caminho, std::ios::binary);
    const std::string linha =
        "[10:42] Maria: Oi! Tudo bem? Amanha a gente se ve as 15h no cafe da esquina.\n";
    std::uintmax_t escrito = 0;
    while (escrito + linha.size() <= motor::tamanho_maximo_de_arquivo) {
      saida << linha;
      escrito += linha.size();
    }
  }
  for (auto _ : state) benchmark::DoNotOptimize(motor::conferir_arquivo(caminho, 20'000));
  state.SetBytesProcessed(
      static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(caminho)));
  std::filesystem::remove(caminho);
}
BENCHMARK(BM_ConferirArquivoTexto50MiB)->Unit(benchmark::kMillisecond);

// Hostile e-mails of up to 50 MiB through the file intake: millions of tiny parts, header fields or
// addresses, a list that GMime would read again from each comma, and parts written so that a line
// scan would miss them, are refused before parsing; the largest messages still read (1,000 parts,
// one huge body in each form a sender can choose, a body of lines that look like header fields, a
// header at its cost limit) are parsed and checked whole.

// 57 bytes of each line of base64 give its 76 characters.
std::string base64(std::string_view dados) {
  static constexpr char alfabeto[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string saida;
  for (std::size_t linha = 0; linha < dados.size(); linha += 57) {
    const auto pedaco = dados.substr(linha, 57);
    for (std::size_t i = 0; i < pedaco.size(); i += 3) {
      std::uint32_t v = static_cast<unsigned char>(pedaco[i]) << 16;
      if (i + 1 < pedaco.size()) v |= static_cast<unsigned char>(pedaco[i + 1]) << 8;
      if (i + 2 < pedaco.size()) v |= static_cast<unsigned char>(pedaco[i + 2]);
      saida += alfabeto[(v >> 18) & 63];
      saida += alfabeto[(v >> 12) & 63];
      saida += i + 1 < pedaco.size() ? alfabeto[(v >> 6) & 63] : '=';
      saida += i + 2 < pedaco.size() ? alfabeto[v & 63] : '=';
    }
    saida += "\r\n";
  }
  return saida;
}

// A message written as `inicio`, then `unidade` as often as it fits under the size limit (or
// `vezes` times), then `fim`.
struct Hostil {
  const char* nome;
  std::string inicio, unidade, fim;
  std::size_t vezes = SIZE_MAX;
};

std::vector<Hostil> hostis() {
  const std::string de = "From: Banco <aviso@banco-exemplo.com.br>\r\nSubject: Aviso\r\n";
  const std::string misto = de + "Content-Type: multipart/mixed; boundary=F\r\n\r\n";
  const std::string aviso =
      "<p>Seu acesso ser=C3=A1 bloqueado hoje <a href=3D\"https://exemplo.com\">aqui</a>=\r\n"
      "</p>\r\n";
  std::string grande_html = "--F\r\nContent-Type: text/html\r\n\r\n";
  while (grande_html.size() < 52'000) {
    grande_html +=
        "<p>Seu acesso sera bloqueado hoje <a href=\"https://exemplo.com\">aqui</a></p>\r\n";
  }
  std::string html_57;
  for (int i = 0; i < 57; ++i) {
    html_57 +=
        "<p>Seu acesso ser\u00E1 bloqueado hoje <a href=\"https://exemplo.com\">aqui</a></p>\n";
  }
  // A line that GMime's 4096-byte read buffer cuts right before its "--F", then header fields.
  const std::string cortada = misto + "--F\r\n\r\n";
  std::string interna = "From: b@c.com\r\nContent-Type: multipart/mixed; boundary=G\r\n\r\n";
  for (int i = 0; i < 4'000; ++i) interna += "--G\r\n\r\nx\r\n";
  const auto from_de = [](std::size_t enderecos) {
    std::string from = "From: ";
    for (std::size_t i = 0; i < enderecos; ++i) from += "a@b.co, ";
    return from + "x@y.com\r\nSubject: Aviso\r\nContent-Type: text/plain\r\n\r\n";
  };
  // The most addresses a From may hold before the header's cost passes its limit.
  std::size_t cabem = 0;
  for (std::size_t passo = std::size_t{1} << 20; passo > 0; passo /= 2) {
    if (!motor::recusa_do_email(from_de(cabem + passo))) cabem += passo;
  }
  return {
      {"partes pequenas", misto, "--F\n\nx\n", "--F--\r\n"},
      {"partes HTML", misto, "--F\r\nContent-Type: text/html\r\n\r\n<p>x</p>\r\n", "--F--\r\n"},
      {"campos de cabecalho", de + "Content-Type: multipart/mixed; boundary=F\r\n", "X: y\n",
       "\r\ncorpo\r\n"},
      {"1.000 partes HTML grandes", misto, grande_html, "--F--\r\n",
       motor::max_partes_do_email},
      {"um corpo HTML", misto + "--F\r\nContent-Type: text/html\r\n\r\n",
       "<p>Seu acesso sera bloqueado hoje, clique no link para confirmar.</p>\r\n", "--F--\r\n"},
      {"um corpo de texto", de + "Content-Type: text/plain; charset=utf-8\r\n\r\n",
       "Seu acesso ser\u00E1 bloqueado hoje, clique em https://exemplo.com/confirmar para "
       "n\u00E3o perder a conta.\r\n",
       ""},
      {"um corpo HTML em base64",
       de + "Content-Type: text/html; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\n",
       base64(html_57), ""},
      {"um corpo HTML quoted-printable",
       de + "Content-Type: text/html; charset=utf-8\r\n"
            "Content-Transfer-Encoding: quoted-printable\r\n\r\n",
       aviso, ""},
      {"um From de enderecos", "From: ", "a@b.c,", "x@y.com\r\n\r\ncorpo\r\n"},
      {"um To de enderecos", de + "To: ", "a@b.c,", "x@y.com\r\n\r\ncorpo\r\n"},
      {"um Content-Type de parametros", de + "Content-Type: text/plain", "; a=bc",
       "\r\n\r\ncorpo\r\n"},
      {"linhas terminadas so por CR", "From: a@b.com\rSubject: Aviso\r", "X-A: b\r", "\r"},
      {"fronteira no corte de uma linha longa",
       cortada + std::string(4'096 - cortada.size(), 'x') + "--F\r\n", "X: y\n", "\r\n--F--\r\n"},
      {"fronteiras declaradas em partes aninhadas", de, "", ""},
      {"mensagem em base64 com partes",
       misto + "--F\r\nContent-Type: message/rfc822\r\nContent-Transfer-Encoding: base64\r\n\r\n",
       base64(interna), "--F--\r\n"},
      {"log com linhas de campo", misto + "--F\r\nContent-Type: text/plain\r\n\r\n",
       "2026-12-14T10:42:00 info servico respondeu ok em 12 ms\r\n", "--F--\r\n"},
      {"boletim quoted-printable com CSS",
       de + "Content-Type: text/html; charset=utf-8\r\n"
            "Content-Transfer-Encoding: quoted-printable\r\n\r\n",
       "font-size:14px;line-height:20px;color:#333333;=\r\n" + aviso, ""},
      {"grupos dentro de grupos num From", "From: ", "a:", "\r\n\r\ncorpo\r\n", 100'000},
      {"cabecalho no limite e corpo de texto", from_de(cabem),
       "Seu acesso sera bloqueado hoje, clique em https://exemplo.com/confirmar.\r\n", ""},
      {"um To de palavras soltas", de + "To: ", "a,", "x@y.com\r\n\r\ncorpo\r\n"},
  };
}

// Written piece by piece, so that the peak memory of a run is the check's own.
void escrever_email_hostil(std::size_t tipo, const std::filesystem::path& caminho) {
  auto h = hostis().at(tipo);
  std::ofstream saida(caminho, std::ios::binary);
  const auto escrever = [&saida](std::string_view s) {
    saida.write(s.data(), static_cast<std::streamsize>(s.size()));
  };
  const std::size_t limite = motor::tamanho_maximo_de_arquivo - 64;
  std::size_t tamanho = h.inicio.size();
  escrever(h.inicio);
  if (h.unidade.empty()) {
    // Each part declares the boundary of the next one.
    for (std::size_t i = 0;; ++i) {
      const std::string parte = "Content-Type: multipart/mixed; boundary=B" + std::to_string(i) +
                                "\r\n\r\n--B" + std::to_string(i) + "\r\n";
      if (tamanho + parte.size() > limite) break;
      escrever(parte);
      tamanho += parte.size();
    }
  }
  for (std::size_t n = 0;
       !h.unidade.empty() && n < h.vezes && tamanho + h.unidade.size() + h.fim.size() <= limite;
       ++n) {
    escrever(h.unidade);
    tamanho += h.unidade.size();
  }
  escrever(h.fim);
}

void BM_EmailHostil(benchmark::State& state) {
  const auto caminho =
      std::filesystem::temp_directory_path() / ("mk-bench-" + std::to_string(::getpid()) + ".eml");
  const auto tipo = static_cast<std::size_t>(state.range(0));
  escrever_email_hostil(tipo, caminho);
  state.SetLabel(hostis().at(tipo).nome);
  for (auto _ : state) benchmark::DoNotOptimize(motor::conferir_arquivo(caminho, 20'000));
  state.SetBytesProcessed(
      static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(caminho)));
  std::filesystem::remove(caminho);
}
BENCHMARK(BM_EmailHostil)
    ->DenseRange(0, static_cast<int>(hostis().size()) - 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
