// The engine job of a check request and the file intake: which check a file goes to, the order in
// which a file can fail, and the boleto PDF check.
#include "motor/arquivo.hpp"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <system_error>

#include "motor/boleto.hpp"
#include "motor/data.hpp"
#include "motor/descritor.hpp"
#include "motor/email.hpp"
#include "motor/texto.hpp"
#include "motor/texto_comum.hpp"
#include "paginas_grandes.hpp"
#include "pdf.hpp"
#include "utf8_valido.hpp"

namespace motor {
namespace {

std::string texto_do_erro(int numero) { return std::system_category().message(numero); }

// The extension the intake looks at: after the name's last ".", unless that "." is the name's
// first character; ASCII lower-cased; none when it is not valid UTF-8.
std::optional<std::string> extensao_de(const std::filesystem::path& caminho) {
  const std::string nome = caminho.filename().string();
  const auto ponto = nome.rfind('.');
  if (ponto == std::string::npos || ponto == 0) return std::nullopt;
  std::string ext = nome.substr(ponto + 1);
  if (!e_utf8_valido(ext)) return std::nullopt;
  abaixar_ascii(ext);
  return ext;
}

// A file's bytes. The buffer is left uninitialised: zeroing 50 MiB only to overwrite it costs as
// much as reading it.
struct Conteudo {
  std::unique_ptr<char[]> dados;
  std::size_t tamanho = 0;
  int erro = 0;  // errno of the failed call; 0 when the file was read

  [[nodiscard]] std::string_view bytes() const { return {dados.get(), tamanho}; }
};

// Reads the whole of an open file. Reading stops one byte past the limit, so a file that grew
// after its size was asked for is still never loaded whole.
Conteudo ler_tudo(int fd, std::uintmax_t tamanho) {
  std::size_t capacidade = static_cast<std::size_t>(tamanho) + 1;
  Conteudo c{std::make_unique_for_overwrite<char[]>(capacidade), 0, 0};
  pedir_paginas_grandes(c.dados.get(), capacidade);
  while (c.tamanho <= tamanho_maximo_de_arquivo) {
    if (c.tamanho == capacidade) {  // the file grew since its size was read
      capacidade = tamanho_maximo_de_arquivo + 1;
      auto maior = std::make_unique_for_overwrite<char[]>(capacidade);
      std::memcpy(maior.get(), c.dados.get(), c.tamanho);
      c.dados = std::move(maior);
    }
    const ssize_t n = ::read(fd, c.dados.get() + c.tamanho, capacidade - c.tamanho);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return {nullptr, 0, errno};
    if (n == 0) break;
    c.tamanho += static_cast<std::size_t>(n);
  }
  return c;
}

// The path as the user may see it: invalid UTF-8 and NUL bytes, which no display shows, become
// U+FFFD.
std::string texto_do_caminho(const std::string& caminho) {
  std::string texto = utf8_valido(caminho);
  for (auto nulo = texto.find('\0'); nulo != std::string::npos; nulo = texto.find('\0', nulo)) {
    texto.replace(nulo, 1, "\xEF\xBF\xBD");
  }
  return texto;
}

bool parece_email(std::string_view bytes, std::string_view texto) {
  return bytes.starts_with("From ") || (texto.find("\nSubject:") != std::string_view::npos &&
                                        texto.find("\nFrom:") != std::string_view::npos);
}

// The message that says which limit an e-mail passes.
std::string_view mensagem_da_recusa(RecusaDoEmail recusa) {
  switch (recusa) {
    case RecusaDoEmail::partes_demais:
      return "formato-partes-demais";
    case RecusaDoEmail::cabecalho_grande_demais:
      return "formato-cabecalho-grande-demais";
    case RecusaDoEmail::grupos_demais:
      return "formato-grupos-demais";
    case RecusaDoEmail::fronteiras_demais:
      return "formato-fronteiras-demais";
  }
  return "formato-nao-e-email";
}

}  // namespace

Resultado conferir_pedido(const Pedido& pedido) {
  const std::int64_t hoje = motor::hoje();
  return std::visit(
      [hoje](const auto& p) -> Resultado {
        using T = std::decay_t<decltype(p)>;
        if constexpr (std::is_same_v<T, pedido::Texto>) {
          return conferir_texto(p.texto, hoje);
        } else if constexpr (std::is_same_v<T, pedido::Boleto>) {
          return conferir_boleto(p.linha, p.valor, hoje);
        } else {
          return conferir_arquivo(std::filesystem::path(p.caminho), hoje);
        }
      },
      pedido);
}

Resultado conferir_arquivo(const std::filesystem::path& caminho, std::int64_t hoje) {
  const std::string nome = texto_do_caminho(caminho.native());
  const auto formato = [&nome](std::string_view id) -> Resultado {
    return Erro(erro::Formato{nome, traduzir_atual(id)});
  };

  // The system would take the name as ending at a NUL byte and read another file.
  if (caminho.native().find('\0') != std::string::npos) return Erro(erro::NaoExiste{nome});
  std::error_code ec;
  const auto estado = std::filesystem::status(caminho, ec);
  if (ec || !std::filesystem::is_regular_file(estado)) return Erro(erro::NaoExiste{nome});

  // Only three-byte extensions are told apart; "html" or "emlx" read as text.
  const auto ext = extensao_de(caminho);
  const auto e = [&ext](std::string_view qual) { return ext && *ext == qual; };

  // What was examined may have been swapped for a pipe or a device since: the opened descriptor
  // decides, and opening it never waits.
  const auto aberto = abrir_para_leitura(caminho.c_str());
  if (aberto.erro == 0 && !aberto.comum) return Erro(erro::NaoExiste{nome});
  if (aberto.erro != 0) {
    // A file that cannot be opened (no permission, say) is still too large before unreadable.
    const auto tamanho = std::filesystem::file_size(caminho, ec);
    if (ec) return Erro(erro::Leitura{nome, ec.message()});
    if (tamanho > tamanho_maximo_de_arquivo) return formato("formato-grande-demais");
    return Erro(erro::Leitura{nome, texto_do_erro(aberto.erro)});
  }
  if (aberto.tamanho > tamanho_maximo_de_arquivo) return formato("formato-grande-demais");

  auto lido = ler_tudo(aberto.fd.get(), aberto.tamanho);
  if (lido.erro != 0) return Erro(erro::Leitura{nome, texto_do_erro(lido.erro)});
  const std::string_view bytes = lido.bytes();
  if (bytes.size() > tamanho_maximo_de_arquivo) return formato("formato-grande-demais");

  if (e("msg")) return formato("formato-msg-outlook");
  if (e("eml")) {
    if (auto analise = conferir_email(bytes)) return std::move(*analise);
    // Asked only now, so that a message that is read is scanned once.
    if (const auto recusa = recusa_do_email(bytes)) return formato(mensagem_da_recusa(*recusa));
    return formato("formato-nao-e-email");
  }
  if (e("pdf")) {
    auto boleto = conferir_boleto_pdf(bytes, hoje);
    if (auto* analise = std::get_if<Analise>(&boleto)) return std::move(*analise);
    if (auto* ausente = std::get_if<LeitorDePdfAusente>(&boleto)) {
      return Erro(erro::Leitura{nome, std::move(ausente->mensagem)});
    }
    return Erro(erro::Formato{nome, std::move(std::get<std::string>(boleto))});
  }

  // Most files are valid UTF-8 already: then the bytes serve as the text, without a 50 MiB copy.
  std::string convertido;
  std::string_view texto = bytes;
  if (!e_utf8_valido(bytes)) {
    convertido = utf8_valido(bytes);
    texto = convertido;
  }
  if (aparar(texto).empty()) return Erro(erro::Vazio{});
  if (parece_email(bytes, texto)) {
    if (auto analise = conferir_email(bytes)) return std::move(*analise);
  }
  return conferir_texto(texto, hoje);
}

std::variant<Analise, std::string, LeitorDePdfAusente> conferir_boleto_pdf(std::string_view bytes,
                                                                           std::int64_t hoje) {
  // Read in a child process with limits: a PDF can be a decompression bomb.
  const auto lido = pdf::textos_do_pdf(bytes);
  if (const auto* falha = std::get_if<pdf::FalhaDoPdf>(&lido)) {
    switch (*falha) {
      case pdf::FalhaDoPdf::sem_leitor:
        return LeitorDePdfAusente{traduzir_atual("boleto-pdf-sem-leitor")};
      case pdf::FalhaDoPdf::pesado:
        return traduzir_atual("boleto-pdf-pesado-demais");
      case pdf::FalhaDoPdf::ilegivel:
        break;
    }
    return traduzir_atual("boleto-pdf-nao-abriu");
  }

  std::string texto;
  for (const auto& pagina : std::get<pdf::Textos>(lido)) {
    // One page that cannot be read empties the text: a line split around it could be wrong.
    if (!pagina) {
      texto.clear();
      break;
    }
    texto += *pagina;
  }

  const auto linha = achar_linha_digitavel(texto);
  if (!linha) return traduzir_atual("boleto-pdf-sem-linha");
  Analise analise = conferir_boleto(*linha, std::nullopt, hoje);

  std::vector<Sinal> graves;
  for (auto& sinal : taticas(texto).sinais) {
    if (sinal.gravidade == Gravidade::grave) graves.push_back(std::move(sinal));
  }
  if (graves.empty()) return analise;
  return acrescentar(std::move(analise), std::move(graves), {});
}

}  // namespace motor
