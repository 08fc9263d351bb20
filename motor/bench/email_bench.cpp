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

}  // namespace
