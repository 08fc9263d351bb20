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
// are refused before parsing; the largest messages still read (1,000 parts, one huge body in each
// form a sender can choose) are parsed and checked whole.
//
// 0: tiny parts; 1: HTML parts; 2: header fields; 3: 1,000 large HTML parts; 4: one 50 MiB HTML
// body; 5: one 50 MiB plain-text body; 6: one HTML body in base64 (37 MiB decoded); 7: one HTML
// body in quoted-printable.
constexpr int tipos_hostis = 8;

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

// Written piece by piece, so that the peak memory of a run is the check's own.
void escrever_email_hostil(int tipo, const std::filesystem::path& caminho) {
  const std::string de = "From: Banco <aviso@banco-exemplo.com.br>\r\nSubject: Aviso\r\n";
  std::string cabeca = de + "Content-Type: multipart/mixed; boundary=F\r\n";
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
    case 4:
      unidade = "<p>Seu acesso sera bloqueado hoje, clique no link para confirmar.</p>\r\n";
      break;
    case 5:
      cabeca = de + "Content-Type: text/plain; charset=utf-8\r\n";
      unidade =
          "Seu acesso ser\u00E1 bloqueado hoje, clique em https://exemplo.com/confirmar para "
          "n\u00E3o perder a conta.\r\n";
      break;
    case 6: {
      cabeca =
          de + "Content-Type: text/html; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n";
      std::string html;
      for (int i = 0; i < 57; ++i) {
        html +=
            "<p>Seu acesso ser\u00E1 bloqueado hoje <a href=\"https://exemplo.com\">aqui</a></p>\n";
      }
      unidade = base64(html);
      break;
    }
    default:
      cabeca = de +
               "Content-Type: text/html; charset=utf-8\r\n"
               "Content-Transfer-Encoding: quoted-printable\r\n";
      unidade =
          "<p>Seu acesso ser=C3=A1 bloqueado hoje <a href=3D\"https://exemplo.com\">aqui</a>=\r\n"
          "</p>\r\n";
  }
  const bool multipart = tipo <= 4;
  std::string inicio = cabeca;
  if (tipo != 2) inicio += "\r\n";
  if (tipo == 4) inicio += "--F\r\nContent-Type: text/html\r\n\r\n";
  std::string fim = tipo == 2 ? "\r\ncorpo\r\n" : "";
  if (multipart) fim += "--F--\r\n";

  std::ofstream saida(caminho, std::ios::binary);
  const auto escrever = [&saida](std::string_view s) {
    saida.write(s.data(), static_cast<std::streamsize>(s.size()));
  };
  escrever(inicio);
  const std::size_t limite = motor::tamanho_maximo_de_arquivo - 64;
  std::size_t tamanho = inicio.size();
  std::size_t partes = 0;
  while (tamanho + unidade.size() <= limite &&
         !(tipo == 3 && partes + 1 >= motor::max_partes_do_email)) {
    escrever(unidade);
    tamanho += unidade.size();
    ++partes;
  }
  escrever(fim);
}

void BM_EmailHostil(benchmark::State& state) {
  const auto caminho =
      std::filesystem::temp_directory_path() / ("mk-bench-" + std::to_string(::getpid()) + ".eml");
  escrever_email_hostil(static_cast<int>(state.range(0)), caminho);
  for (auto _ : state) benchmark::DoNotOptimize(motor::conferir_arquivo(caminho, 20'000));
  state.SetBytesProcessed(
      static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(caminho)));
  std::filesystem::remove(caminho);
}
BENCHMARK(BM_EmailHostil)->DenseRange(0, tipos_hostis - 1)->Unit(benchmark::kMillisecond);

}  // namespace
