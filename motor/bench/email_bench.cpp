// A large saved e-mail (2 MiB: an HTML body with 200 links and three attachments) through the
// whole e-mail check, and a 50 MiB text file through the file intake.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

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

// Hostile e-mails of up to 50 MiB through the file intake: millions of tiny parts or header fields
// are refused before parsing; the largest messages still read (1,000 parts, one huge body) are
// parsed and checked whole.
std::string email_hostil(int tipo) {
  const std::string cabeca =
      "From: Banco <aviso@banco-exemplo.com.br>\r\nSubject: Aviso\r\n"
      "Content-Type: multipart/mixed; boundary=F\r\n";
  std::string unidade;
  switch (tipo) {
    case 0:
      unidade = "--F\n\nx\n";
      break;
    case 1:
      unidade = "--F\r\nContent-Type: text/html\r\n\r\n<p>x</p>\r\n";
      break;
    case 2:
      unidade = "X: y\n";
      break;
    case 3: {
      unidade = "--F\r\nContent-Type: text/html\r\n\r\n";
      while (unidade.size() < 52'000) {
        unidade +=
            "<p>Seu acesso sera bloqueado hoje <a href=\"https://exemplo.com\">aqui</a></p>\r\n";
      }
      break;
    }
    default:
      unidade = "<p>Seu acesso sera bloqueado hoje, clique no link para confirmar.</p>\r\n";
  }
  std::string m = cabeca;
  if (tipo != 2) m += "\r\n";
  if (tipo == 4) m += "--F\r\nContent-Type: text/html\r\n\r\n";
  const std::size_t limite = motor::tamanho_maximo_de_arquivo - 64;
  std::size_t partes = 0;
  while (m.size() + unidade.size() <= limite &&
         !(tipo == 3 && partes + 1 >= motor::max_partes_do_email)) {
    m += unidade;
    ++partes;
  }
  if (tipo == 2) m += "\r\ncorpo\r\n";
  return m + "--F--\r\n";
}

void BM_EmailHostil(benchmark::State& state) {
  const auto caminho =
      std::filesystem::temp_directory_path() / ("mk-bench-" + std::to_string(::getpid()) + ".eml");
  {
    const std::string m = email_hostil(static_cast<int>(state.range(0)));
    std::ofstream(caminho, std::ios::binary)
        .write(m.data(), static_cast<std::streamsize>(m.size()));
  }
  for (auto _ : state) benchmark::DoNotOptimize(motor::conferir_arquivo(caminho, 20'000));
  state.SetBytesProcessed(
      static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(caminho)));
  std::filesystem::remove(caminho);
}
// 0: tiny parts; 1: HTML parts; 2: header fields; 3: 1,000 large HTML parts; 4: one 50 MiB body.
BENCHMARK(BM_EmailHostil)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
