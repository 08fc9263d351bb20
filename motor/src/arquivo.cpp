// The engine job of a check request and the file intake: which check a file goes to, how a text
// file's bytes are written (a byte-order mark), the order in which a file can fail, and the boleto
// PDF check.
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
#include "motor/utf8.hpp"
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

// The code points of UTF-16 or UTF-32 bytes, given one by one to `ao`: a surrogate pair makes one,
// a lone surrogate, a value past U+10FFFF and bytes too few for a whole unit at the end U+FFFD.
template <typename Ao>
void pontos_de_codigo(std::string_view bytes, Codificacao codificacao, Ao&& ao) {
  const auto b = [bytes](std::size_t i) -> char32_t {
    return static_cast<unsigned char>(bytes[i]);
  };
  const bool largo = codificacao == Codificacao::utf32le || codificacao == Codificacao::utf32be;
  const bool menor_primeiro =
      codificacao == Codificacao::utf16le || codificacao == Codificacao::utf32le;
  const auto e_substituto = [](char32_t u) { return u >= 0xD800 && u <= 0xDFFF; };
  const std::size_t passo = largo ? 4 : 2;
  const std::size_t inteiras = bytes.size() - bytes.size() % passo;
  const auto unidade = [&](std::size_t i) -> char32_t {
    if (largo) {
      return menor_primeiro ? b(i) | b(i + 1) << 8 | b(i + 2) << 16 | b(i + 3) << 24
                            : b(i) << 24 | b(i + 1) << 16 | b(i + 2) << 8 | b(i + 3);
    }
    return menor_primeiro ? b(i) | b(i + 1) << 8 : b(i) << 8 | b(i + 1);
  };
  for (std::size_t i = 0; i < inteiras; i += passo) {
    const char32_t u = unidade(i);
    if (!largo && u >= 0xD800 && u <= 0xDBFF && i + 2 < inteiras) {
      const char32_t baixo = unidade(i + 2);
      if (baixo >= 0xDC00 && baixo <= 0xDFFF) {
        ao(0x10000 + ((u - 0xD800) << 10) + (baixo - 0xDC00));
        i += 2;
        continue;
      }
    }
    ao(u > 0x10FFFF || e_substituto(u) ? utf8::substituto : u);
  }
  if (inteiras < bytes.size()) ao(utf8::substituto);
}

// The bytes of a file after its byte-order mark, which says how the text is written and is not
// part of it. Text written in UTF-16 or UTF-32 is made UTF-8 in `convertido` and stands for the
// file's bytes from then on, so that it goes where its UTF-8 twin would; the bytes read are let go
// (50 MiB of UTF-16 may make 75 MiB of UTF-8).
std::string_view sem_marca_de_ordem(Conteudo& lido, std::string& convertido) {
  const std::string_view bytes = lido.bytes();
  const auto [codificacao, marca] = codificacao_do_texto(bytes);
  if (codificacao == Codificacao::utf8) return bytes.substr(marca);
  convertido = decodificar_texto(bytes.substr(marca), codificacao);
  lido.dados.reset();
  lido.tamanho = 0;
  return convertido;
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

CodificacaoDoTexto codificacao_do_texto(std::string_view bytes) {
  using namespace std::string_view_literals;
  if (bytes.starts_with("\xEF\xBB\xBF"sv)) return {Codificacao::utf8, 3};
  if (bytes.starts_with("\xFF\xFE\0\0"sv)) return {Codificacao::utf32le, 4};
  if (bytes.starts_with("\0\0\xFE\xFF"sv)) return {Codificacao::utf32be, 4};
  if (bytes.starts_with("\xFF\xFE"sv)) return {Codificacao::utf16le, 2};
  if (bytes.starts_with("\xFE\xFF"sv)) return {Codificacao::utf16be, 2};
  return {};
}

std::string decodificar_texto(std::string_view bytes, Codificacao codificacao) {
  if (codificacao == Codificacao::utf8) return utf8_valido(bytes);
  // Measured first and written in place: 50 MiB of UTF-16 may make 75 MiB of UTF-8.
  std::size_t tamanho = 0;
  pontos_de_codigo(bytes, codificacao, [&tamanho](char32_t cp) {
    tamanho += cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
  });
  std::string texto(tamanho, '\0');
  char* p = texto.data();
  const auto c = [](char32_t v) { return static_cast<char>(v); };
  pontos_de_codigo(bytes, codificacao, [&p, c](char32_t cp) {
    if (cp < 0x80) {
      *p++ = c(cp);
    } else if (cp < 0x800) {
      *p++ = c(0xC0 | cp >> 6);
      *p++ = c(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      *p++ = c(0xE0 | cp >> 12);
      *p++ = c(0x80 | (cp >> 6 & 0x3F));
      *p++ = c(0x80 | (cp & 0x3F));
    } else {
      *p++ = c(0xF0 | cp >> 18);
      *p++ = c(0x80 | (cp >> 12 & 0x3F));
      *p++ = c(0x80 | (cp >> 6 & 0x3F));
      *p++ = c(0x80 | (cp & 0x3F));
    }
  });
  return texto;
}

Erro texto_grande_demais() {
  return erro::Formato{"", traduzir_atual("formato-texto-grande-demais")};
}

Resultado conferir_pedido(const Pedido& pedido) {
  const std::int64_t hoje = motor::hoje();
  return std::visit(
      [hoje](const auto& p) -> Resultado {
        using T = std::decay_t<decltype(p)>;
        if constexpr (std::is_same_v<T, pedido::Texto>) {
          if (p.texto.size() > tamanho_maximo_de_texto) return texto_grande_demais();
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
    // A mailer that saves with a byte-order mark writes it before the first header.
    std::string convertido;
    const std::string_view mensagem = sem_marca_de_ordem(lido, convertido);
    if (auto analise = conferir_email(mensagem)) return std::move(*analise);
    // Asked only now, so that a message that is read is scanned once.
    if (const auto recusa = recusa_do_email(mensagem)) return formato(mensagem_da_recusa(*recusa));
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

  std::string convertido;
  const std::string_view sem_marca = sem_marca_de_ordem(lido, convertido);
  if (convertido.empty() && !e_utf8_valido(sem_marca)) convertido = utf8_valido(sem_marca);
  // Most files are valid UTF-8 already: then the bytes serve as the text, without a 50 MiB copy.
  const std::string_view texto = convertido.empty() ? sem_marca : std::string_view(convertido);
  if (aparar(texto).empty()) return Erro(erro::Vazio{});
  if (parece_email(sem_marca, texto)) {
    if (auto analise = conferir_email(sem_marca)) return std::move(*analise);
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
