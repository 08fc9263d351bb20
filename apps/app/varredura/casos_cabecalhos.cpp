// Sweep cases of e-mail headers: for each bound on what GMime may be given (the header's estimated
// cost, header fields, address groups, parts), the costliest e-mail just under it, carried to
// 50 MiB by an attachment that is not read; the same at the cap, refused; and the large headers of
// ordinary mail, which must be read.
//
// The engine estimates a header's cost in nanoseconds and refuses one above half a second
// (motor/src/custo_de_cabecalho.cpp). This runner is not linked to the engine, so the cases below
// write their counts from the same weights, kept a little under the bound: the reply says "ok"
// when the case was read, as it must be.
#include <cstdint>
#include <string>
#include <string_view>

#include "caso.hpp"

namespace varredura {
namespace {

constexpr std::uint64_t custo_maximo = 500'000'000;  // nanoseconds
constexpr std::uint64_t por_byte = 100;
constexpr std::uint64_t por_campo = 8'000;
// What the cases may spend: the rest is for the fields every case has.
constexpr std::uint64_t orcamento = custo_maximo / 100 * 97;

constexpr std::size_t max_partes = 1'000;
constexpr std::size_t max_campos = 10'000;
constexpr std::size_t max_grupos = 10'000;
constexpr std::size_t max_dois_pontos = 20'000;

std::string repetida(std::string_view unidade, std::size_t n) {
  std::string r;
  r.reserve(unidade.size() * n);
  for (std::size_t i = 0; i < n; ++i) r.append(unidade);
  return r;
}

std::size_t vezes(std::size_t n, double escala) { return medida(n, escala); }

constexpr std::string_view remetente = "From: Banco <aviso@banco.example.com>\r\n";
constexpr std::string_view resto_do_cabecalho =
    "Subject: Aviso\r\nMIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"=_f\"\r\n";

// The body after a header: a short text, then an attachment of base64 lines that the check does
// not read, so that the file is `tamanho` bytes.
std::string corpo_ate(std::size_t ja, std::size_t tamanho) {
  std::string c =
      "\r\n--=_f\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nSegue o arquivo.\r\n"
      "--=_f\r\nContent-Type: application/octet-stream; name=\"dados.bin\"\r\n"
      "Content-Transfer-Encoding: base64\r\n\r\n";
  constexpr std::string_view linha =
      "QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVphYmNkZWZnaGlqa2xtbm9wcXJzdHV2d3h5ejAxMjM0\r\n";
  constexpr std::string_view fecho = "--=_f--\r\n";
  while (ja + c.size() + linha.size() + fecho.size() <= tamanho) c.append(linha);
  return c.append(fecho);
}

// A case whose header is `cabecalho` (the From line, then the rest, then these fields), carried
// to 50 MiB.
Caso caso(std::string dimensao, std::string nome,
          std::function<std::string(double escala)> campos) {
  return {std::move(dimensao), std::move(nome),
          [campos = std::move(campos)](const std::filesystem::path& pasta, double escala) {
            std::string eml = std::string(remetente) + std::string(resto_do_cabecalho);
            eml += campos(escala);
            eml += corpo_ate(eml.size(), medida(limite_de_arquivo, escala));
            return std::vector{chamada_conferir_arquivo(gravar(pasta / "cabecalho.eml", eml))};
          }};
}

// A case written whole by `eml`, as it is.
Caso inteiro(std::string dimensao, std::string nome,
             std::function<std::string(double escala)> eml) {
  return {
      std::move(dimensao), std::move(nome),
      [eml = std::move(eml)](const std::filesystem::path& pasta, double escala) {
        return std::vector{chamada_conferir_arquivo(gravar(pasta / "mensagem.eml", eml(escala)))};
      }};
}

// A unit repeated to `tamanho` bytes after `inicio`, then `fim`.
std::string ate(std::string inicio, std::string_view unidade, std::size_t tamanho,
                std::string_view fim) {
  while (inicio.size() + unidade.size() + fim.size() <= tamanho) inicio.append(unidade);
  return inicio.append(fim);
}

// ---- The large headers of ordinary mail ---------------------------------------------------------

std::string circular(std::size_t destinatarios) {
  std::string m =
      "From: Secretaria de Saude <comunicacao@saude.prefeitura.sp.gov.br>\r\n"
      "Subject: Circular 12/2026\r\nDate: Mon, 02 Mar 2026 10:30:00 -0300\r\nTo: ";
  for (std::size_t i = 0; i < destinatarios; ++i) {
    const std::string n = std::to_string(1000 + i);
    m += (i ? ",\r\n " : "") + ("\"Servidora Maria Santos " + n + "\" <maria.santos" + n +
                                "@saude.prefeitura.sp.gov.br>");
  }
  return m + "\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nSegue a circular.\r\n";
}

std::string recebido(std::size_t i) {
  const std::string n = std::to_string(i);
  return "Received: from mail-" + n + ".fornecedor.com.br (mail-" + n +
         ".fornecedor.com.br [203.0.113.7])\r\n\tby mx.google.com with ESMTPS id a" + n +
         "\r\n\tfor <compras@empresa.com.br>; Mon, 02 Mar 2026 10:30:00 -0300\r\n";
}

std::string assinatura(std::size_t i, std::string_view campo) {
  std::string b;
  while (b.size() < 344) b += "dGhpcyBpcyBub3QgYSByZWFsIHNpZ25hdHVyZQ" + std::to_string(i);
  return std::string(campo) +
         ": i=1; a=rsa-sha256; c=relaxed/relaxed; d=fornecedor.com.br; s=s1;\r\n"
         "\th=from:to:subject:date:message-id; bh=" +
         b.substr(0, 44) + ";\r\n\tb=" + b.substr(0, 72) + "\r\n\t " + b.substr(72, 72) +
         "\r\n\t " + b.substr(144, 72) + "\r\n\t " + b.substr(216, 72) + "\r\n";
}

const std::string cabeca =
    "From: Compras <compras@empresa.com.br>\r\nTo: financeiro@empresa.com.br\r\n"
    "Subject: Pedidos\r\nDate: Mon, 02 Mar 2026 10:30:00 -0300\r\n";

std::string encaminhadas(std::size_t n) {
  std::string m = cabeca + "Content-Type: multipart/mixed; boundary=\"=_fw\"\r\n\r\n";
  for (std::size_t k = 0; k < n; ++k) {
    m += "--=_fw\r\nContent-Type: message/rfc822; name=\"pedido-" + std::to_string(k) +
         ".eml\"\r\nContent-Disposition: attachment\r\n\r\n";
    const std::size_t inicio = m.size();
    for (std::size_t i = 0; m.size() - inicio < 15 * 1024; ++i) {
      m += recebido(100 * k + i);
      if (i % 3 == 0) {
        m += assinatura(i, "DKIM-Signature") + assinatura(i, "ARC-Message-Signature") +
             assinatura(i, "ARC-Seal");
      }
    }
    const std::string n = std::to_string(k);
    m += "From: Fornecedor " + n + " <vendas@fornecedor" + n +
         ".com.br>\r\nTo: compras@empresa.com.br\r\nSubject: Pedido " + n +
         "\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nSegue o pedido.\r\n";
  }
  return m + "--=_fw--\r\n";
}

std::string resumo(std::size_t mensagens, std::size_t recebidos) {
  std::string m = cabeca + "Content-Type: multipart/digest; boundary=\"=_dg\"\r\n\r\n";
  for (std::size_t k = 0; k < mensagens; ++k) {
    m += "--=_dg\r\n\r\n";
    for (std::size_t i = 0; i < recebidos; ++i) m += recebido(100 * k + i);
    m += "From: Membro <membro" + std::to_string(k) +
         "@lista.exemplo.org>\r\nSubject: Re: Encontro\r\n\r\nConcordo.\r\n";
  }
  return m + "--=_dg--\r\n";
}

std::string fotos(std::size_t n) {
  std::string m = cabeca + "Content-Type: multipart/mixed; boundary=\"=_ft\"\r\n\r\n";
  for (std::size_t k = 0; k < n; ++k) {
    const std::string nome = "IMG_20260302_14" + std::to_string(100000 + k) + "_HDR.jpg";
    m += "--=_ft\r\nContent-Type: image/jpeg;\r\n\tname=\"" + nome +
         "\"\r\nContent-Description: " + nome +
         "\r\nContent-Disposition: attachment;\r\n\tfilename=\"" + nome +
         "\"; size=" + std::to_string(150000 + k) +
         ";\r\n\tcreation-date=\"Mon, 02 Mar 2026 14:00:33 GMT\";\r\n"
         "\tmodification-date=\"Mon, 02 Mar 2026 14:00:33 GMT\"\r\n"
         "Content-Transfer-Encoding: base64\r\nContent-ID: <f_" +
         std::to_string(k) + "lt8x@anexos.mail.gmail.com>\r\nX-Attachment-Id: f_" +
         std::to_string(k) +
         "lt8x\r\nX-Image-Info: camera=Samsung Galaxy S23; lens=wide; iso=100; "
         "exposure=1/250; focal=6.3mm; gps=-23.5505,-46.6333; album=Viagem 2026\r\n"
         "X-Original-Path: /storage/emulated/0/DCIM/Camera/" +
         nome + "\r\n\r\n/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAgGBgcGBQgHBwcJCQgKDBQNDAsLDBkSEw8U\r\n";
  }
  return m + "--=_ft--\r\n";
}

std::string copia(std::string_view endereco, std::size_t n) {
  std::string m = cabeca + "Cc: ";
  for (std::size_t i = 0; i < n; ++i) {
    std::string e(endereco);
    for (auto p = e.find('#'); p != std::string::npos; p = e.find('#', p)) {
      e.replace(p, 1, std::to_string(i));
    }
    m += (i ? ",\r\n " : "") + e;
  }
  return m + "\r\n\r\nComunicado.\r\n";
}

// Recipient lists as companies send them: `primeiro`, then `n` recipients written as `endereco`
// with "#" made their number, in To.
std::string lista_para(std::string_view primeiro, std::string_view endereco, std::size_t n) {
  std::string m = cabeca + "To: " + std::string(primeiro);
  for (std::size_t i = 0; i < n; ++i) {
    std::string e(endereco);
    for (auto p = e.find('#'); p != std::string::npos; p = e.find('#', p)) {
      e.replace(p, 1, std::to_string(i));
    }
    m += (i || !primeiro.empty() ? ",\r\n " : "") + e;
  }
  return m + "\r\n\r\nComunicado.\r\n";
}

// Group `g`, of `por_grupo` "Silva, Ana".
std::string equipe(std::size_t g, std::size_t por_grupo) {
  std::string m = "Equipe " + std::to_string(g) + ": ";
  for (std::size_t i = 0; i < por_grupo; ++i) {
    m += (i ? ",\r\n " : "") +
         ("\"Silva, Ana\" <ana.silva" + std::to_string(g * por_grupo + i) + "@empresa.com.br>");
  }
  return m + ";";
}

constexpr std::string_view fim_das_equipes = "\r\n\r\nComunicado.\r\n";

// `grupos` such groups in To, each after the one before with `entre` between them.
std::string equipes(std::size_t grupos, std::size_t por_grupo, std::string_view entre = ",\r\n ") {
  std::string m = cabeca + "To: ";
  for (std::size_t g = 0; g < grupos; ++g)
    m += (g ? std::string(entre) : "") + equipe(g, por_grupo);
  return m.append(fim_das_equipes);
}

// As many such groups as `tamanho` bytes hold.
std::string equipes_ate(std::size_t tamanho, std::size_t por_grupo, std::string_view entre) {
  std::string m = cabeca + "To: ";
  for (std::size_t g = 0;; ++g) {
    const std::string e = (g ? std::string(entre) : "") + equipe(g, por_grupo);
    if (m.size() + e.size() + fim_das_equipes.size() > tamanho) break;
    m += e;
  }
  return m.append(fim_das_equipes);
}

// `niveis` multiparts one inside the other, each opening its first part, whose innermost text is
// "--zzzz" lines to `tamanho` bytes; cut short, as GMime still reads it, before any closing line.
std::string aninhadas_com_tracos(std::string inicio, std::size_t niveis, std::size_t tamanho) {
  inicio += std::string(remetente) + "Subject: Aviso\r\nMIME-Version: 1.0\r\n";
  for (std::size_t i = 0; i < niveis; ++i) {
    inicio += "Content-Type: multipart/mixed; boundary=\"=_n" + std::to_string(i) +
              "\"\r\n\r\n--=_n" + std::to_string(i) + "\r\n";
  }
  return ate(inicio + "Content-Type: text/plain; charset=utf-8\r\n\r\n", "--zzzz\r\n", tamanho, "");
}

// Honest deep mail: `niveis` messages forwarded one inside the other, each a short text signed
// with "-- " and a separator line, the innermost carrying a report of ordinary lines with a
// signature every hundred, to `tamanho` bytes.
std::string encaminhadas_uma_na_outra(std::size_t niveis, std::size_t tamanho) {
  std::string m;
  for (std::size_t i = 0; i < niveis; ++i) {
    const std::string n = std::to_string(i);
    m += "From: Pessoa " + n + " <pessoa" + n + "@empresa.com.br>\r\nSubject: Fwd: Relatorio\r\n" +
         "Content-Type: multipart/mixed; boundary=\"=_e" + n + "\"\r\n\r\n--=_e" + n +
         "\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nSegue abaixo.\r\n-- \r\nPessoa " + n +
         "\r\n----------\r\n--=_e" + n + "\r\nContent-Type: message/rfc822\r\n\r\n";
  }
  m += "From: Relatorios <relatorios@empresa.com.br>\r\nSubject: Relatorio\r\n\r\n";
  std::string fim;
  for (std::size_t i = niveis; i-- > 0;) fim += "--=_e" + std::to_string(i) + "--\r\n";
  std::string bloco;
  for (int i = 0; i < 100; ++i)
    bloco += "2026-12-14 10:42 pedido 1234 entregue ao cliente sem pendencias\r\n";
  bloco += "-- \r\nEquipe de relatorios\r\n";
  return ate(m, bloco, tamanho - fim.size(), "") + fim;
}

// Honest deep mail: `niveis` parts signed and encrypted in turn, the innermost a body of ordinary
// lines with a signature every hundred, to `tamanho` bytes.
std::string assinadas_e_cifradas(std::size_t niveis, std::size_t tamanho) {
  std::string m = std::string(remetente) + "Subject: Contrato\r\nMIME-Version: 1.0\r\n";
  for (std::size_t i = 0; i < niveis; ++i) {
    const std::string n = std::to_string(i);
    m += i % 2 ? "Content-Type: multipart/encrypted; protocol=\"application/pgp-encrypted\";"
               : "Content-Type: multipart/signed; micalg=pgp-sha256; "
                 "protocol=\"application/pgp-signature\";";
    m += " boundary=\"=_s" + n + "\"\r\n\r\n--=_s" + n + "\r\n";
  }
  m += "Content-Type: text/plain; charset=utf-8\r\n\r\n";
  std::string fim;
  for (std::size_t i = niveis; i-- > 0;) {
    fim += "--=_s" + std::to_string(i) +
           "\r\nContent-Type: application/pgp-signature\r\n\r\n-----BEGIN PGP SIGNATURE-----\r\n"
           "iQEzBAEBCAAdFiEE\r\n-----END PGP SIGNATURE-----\r\n--=_s" +
           std::to_string(i) + "--\r\n";
  }
  std::string bloco;
  for (int i = 0; i < 100; ++i)
    bloco += "Clausula 12. O contratante pagara a parcela ate o dia 10.\r\n";
  bloco += "-- \r\nJuridico\r\n";
  return ate(m, bloco, tamanho - fim.size(), "") + fim;
}

}  // namespace

std::vector<Caso> casos_de_cabecalhos() {
  using std::to_string;
  return {
      // The costliest pieces of each kind of field, as many as the bound lets through.
      caso("e-mail: custo do cabeçalho (From, Reply-To)",
           "Reply-To de enderecos a> ate o limite do custo, e-mail de 50 MiB",
           [](double escala) {
             // Each address: 2 bytes, an element of a field the check reads again, its steps.
             const std::size_t n = vezes(orcamento / (2 * por_byte + 10'000 + 64), escala);
             return "Reply-To: " + repetida("a>", n) + "\r\n";
           }),
      caso("e-mail: custo do cabeçalho (To)",
           "To de enderecos a> ate o limite do custo, e-mail de 50 MiB",
           [](double escala) {
             const std::size_t n = vezes(orcamento / (2 * por_byte + 4'000 + 32), escala);
             return "To: " + repetida("a>", n) + "\r\n";
           }),
      caso("e-mail: custo do cabeçalho (To, lido de novo a cada virgula)",
           "To de 15 KB de palavras soltas a, ate o limite do custo, e-mail de 50 MiB",
           [](double escala) {
             // n bytes cost 8 ns for each of n*n/4 steps, and 4,200 ns for each 2 bytes.
             return "To: " + repetida("a,", vezes(7'300, escala)) + "x@y.com\r\n";
           }),
      caso("e-mail: custo do cabeçalho (Date)",
           "Date de palavras ate o limite do custo, e-mail de 50 MiB",
           [](double escala) {
             const std::size_t n = vezes(orcamento / (2 * por_byte + 2'000), escala);
             return "Date: " + repetida("1 ", n) + "\r\n";
           }),
      caso("e-mail: custo do cabeçalho (Subject)",
           "Subject de palavras ate o limite do custo, e-mail de 50 MiB",
           [](double escala) {
             const std::size_t n = vezes(orcamento / (2 * por_byte + 1'000), escala);
             return "Subject: " + repetida("a ", n) + "\r\n";
           }),
      caso("e-mail: custo do cabeçalho (Content-Type)",
           "Content-Type de parametros com boundary ate o limite do custo, e-mail de 50 MiB",
           [](double escala) {
             // The message's own Content-Type comes later and counts: this one is read too.
             const std::size_t n = vezes(orcamento / (5 * por_byte + 3 * 2'000), escala);
             return "Content-Type: multipart/mixed; boundary=\"=_f\"" + repetida("; a=b", n) +
                    "\r\n";
           }),
      caso("e-mail: custo do cabeçalho (campos mantidos como texto)",
           "10.000 campos Received de 400 bytes, e-mail de 50 MiB",
           [](double escala) {
             const std::size_t n = vezes(max_campos - 10, escala);
             const std::size_t bytes = (orcamento / max_campos - por_campo) / por_byte;
             return repetida("Received: " + std::string(bytes - 12, 'a') + "\r\n", n);
           }),
      // The other bounds.
      inteiro("e-mail: partes", "1.000 partes de 52 KB em base64, e-mail de 50 MiB",
              [](double escala) {
                const std::size_t tamanho = medida(limite_de_arquivo, escala);
                const std::size_t partes = vezes(max_partes, escala);
                std::string eml = std::string(remetente) + std::string(resto_do_cabecalho) + "\r\n";
                const std::size_t por_parte = (tamanho - eml.size() - 64) / partes;
                for (std::size_t i = 0; i < partes; ++i) {
                  const std::string inicio = "--=_f\r\nContent-Type: image/jpeg; name=\"foto-" +
                                             to_string(i) +
                                             ".jpg\"\r\nContent-Transfer-Encoding: base64\r\n\r\n";
                  eml += ate(
                      inicio,
                      "QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVphYmNkZWZnaGlqa2xtbm9wcXJzdHV2d3h5\r\n",
                      por_parte, "");
                }
                return eml + "--=_f--\r\n";
              }),
      caso("e-mail: grupos de enderecos",
           "To de 10.000 grupos um dentro do outro, e-mail de 50 MiB",
           [](double escala) {
             return "To: " + repetida("a:", vezes(max_grupos, escala)) + "\r\n";
           }),
      caso("e-mail: grupos de enderecos",
           "20.000 dois-pontos num nome entre aspas, e-mail de 50 MiB",
           [](double escala) {
             return "To: \"" + repetida("a:", vezes(max_dois_pontos, escala)) + "\" <b@c.d>\r\n";
           }),
      caso("e-mail: grupos de enderecos",
           "10.000 grupos num comentario depois de <>, e-mail de 50 MiB",
           [](double escala) {
             return "To: <> (x, " + repetida("a:", vezes(max_grupos, escala)) + ")\r\n";
           }),
      // At the cap: refused before GMime reads them.
      inteiro("e-mail: custo do cabeçalho (To, lido de novo a cada virgula)",
              "To de 50 MiB de palavras soltas, recusado",
              [](double escala) {
                return ate(std::string(remetente) + "To: ", "a,", medida(limite_de_arquivo, escala),
                           "x@y.com\r\n\r\nx\r\n");
              }),
      inteiro("e-mail: custo do cabeçalho (From, Reply-To)",
              "From de 50 MiB de enderecos, recusado",
              [](double escala) {
                return ate("From: ", "a@b.c,", medida(limite_de_arquivo, escala),
                           "x@y.com\r\n\r\nx\r\n");
              }),
      inteiro("e-mail: grupos de enderecos",
              "From de 50 MiB de grupos um dentro do outro, recusado",
              [](double escala) {
                return ate("From: ", "a:", medida(limite_de_arquivo, escala), "\r\n\r\nx\r\n");
              }),
      inteiro("e-mail: partes", "e-mail de 50 MiB de partes vazias, recusado",
              [](double escala) {
                return ate(std::string(remetente) + std::string(resto_do_cabecalho) + "\r\n",
                           "--=_f\r\n\r\n", medida(limite_de_arquivo, escala), "--=_f--\r\n");
              }),
      // Ordinary mail with large headers: each is read.
      inteiro("e-mail: cabeçalho de correio comum", "To com 8.000 destinatarios com nome (620 KB)",
              [](double escala) { return circular(vezes(8'000, escala)); }),
      inteiro("e-mail: cabeçalho de correio comum",
              "35 mensagens encaminhadas com 15 KB de Received, DKIM e ARC cada (580 KB)",
              [](double escala) { return encaminhadas(vezes(35, escala)); }),
      inteiro("e-mail: cabeçalho de correio comum",
              "resumo de 100 mensagens com 40 Received cada (770 KB)",
              [](double escala) { return resumo(vezes(100, escala), 40); }),
      inteiro("e-mail: cabeçalho de correio comum",
              "600 fotos com cabecalhos de parte longos (440 KB)",
              [](double escala) { return fotos(vezes(600, escala)); }),
      inteiro("e-mail: cabeçalho de correio comum",
              "Cc com 1.001 destinatarios como Ana (Depto: Vendas)",
              [](double escala) {
                return copia("Ana Silva # (Depto: Vendas) <ana#@empresa.com.br>",
                             vezes(1'001, escala));
              }),
      inteiro("e-mail: cabeçalho de correio comum", "Cc com 1.200 grupos de enderecos",
              [](double escala) {
                return copia("Turma #: aluno#a@escola.sp.gov.br, aluno#b@x.br;",
                             vezes(1'200, escala));
              }),
      // Recipient lists whose names hold commas or colons, which GMime reads whole.
      inteiro("e-mail: listas de destinatarios",
              "To com 1.500 destinatarios ana.silva0@empresa.com.br (Silva, Ana) (66 KB)",
              [](double escala) {
                return lista_para("", "ana.silva#@empresa.com.br (Silva, Ana)",
                                  vezes(1'500, escala));
              }),
      inteiro("e-mail: listas de destinatarios", "o mesmo com 9.000 destinatarios (400 KB)",
              [](double escala) {
                return lista_para("", "ana.silva#@empresa.com.br (Silva, Ana)",
                                  vezes(9'000, escala));
              }),
      inteiro("e-mail: listas de destinatarios", "o mesmo com 15.000 destinatarios (680 KB)",
              [](double escala) {
                return lista_para("", "ana.silva#@empresa.com.br (Silva, Ana)",
                                  vezes(15'000, escala));
              }),
      inteiro("e-mail: listas de destinatarios",
              "To com \"Souza, Maria (RH: Beneficios)\" e 1.500 \"Silva, Ana\" (70 KB)",
              [](double escala) {
                return lista_para("\"Souza, Maria (RH: Beneficios)\" <maria.souza@empresa.com.br>",
                                  "\"Silva, Ana\" <ana.silva#@empresa.com.br>",
                                  vezes(1'500, escala));
              }),
      inteiro("e-mail: listas de destinatarios", "o mesmo com 15.000 \"Silva, Ana\" (710 KB)",
              [](double escala) {
                return lista_para("\"Souza, Maria (RH: Beneficios)\" <maria.souza@empresa.com.br>",
                                  "\"Silva, Ana\" <ana.silva#@empresa.com.br>",
                                  vezes(15'000, escala));
              }),
      inteiro("e-mail: listas de destinatarios",
              "To com 10.000 destinatarios Ana Silva (Vendas, SP) <...> (560 KB)",
              [](double escala) {
                return lista_para("", "Ana Silva (Vendas, SP) <ana.silva#@empresa.com.br>",
                                  vezes(10'000, escala));
              }),
      inteiro("e-mail: listas de destinatarios",
              "To com 10 grupos Equipe 0: de 150 \"Silva, Ana\" (70 KB)",
              [](double escala) { return equipes(vezes(10, escala), 150); }),
      inteiro("e-mail: listas de destinatarios", "100 grupos de 150 \"Silva, Ana\" (710 KB)",
              [](double escala) { return equipes(vezes(100, escala), 150); }),
      // Groups one after another on folded lines, with no comma between them: GMime starts an
      // address after each ";" that ends a group. As many as the bound lets through (it takes
      // 114 of 150 and 4,998 of 3), and the same to 50 MiB, refused.
      inteiro("e-mail: listas de destinatarios (grupos no limite do cabeçalho)",
              "110 grupos de 150 \"Silva, Ana\" sem virgula entre eles (780 KB)",
              [](double escala) { return equipes(vezes(110, escala), 150, "\r\n "); }),
      inteiro("e-mail: listas de destinatarios (grupos no limite do cabeçalho)",
              "4.900 grupos de 3 \"Silva, Ana\" sem virgula entre eles (760 KB)",
              [](double escala) { return equipes(vezes(4'900, escala), 3, "\r\n "); }),
      inteiro("e-mail: listas de destinatarios (grupos no limite do cabeçalho)",
              "grupos de 150 \"Silva, Ana\" sem virgula entre eles ate 50 MiB, recusado",
              [](double escala) {
                return equipes_ate(medida(limite_de_arquivo, escala), 150, "\r\n ");
              }),
      // GMime skips into a quoted string after an address it cannot read, and reads its commas
      // again one by one: the most the bound lets through, and the same at the cap, refused.
      caso("e-mail: custo do cabeçalho (To, aspas lidas por dentro)",
           "To \\ \"x, a, a, ...\" ate o limite do custo, e-mail de 50 MiB",
           [](double escala) {
             return "To: \\ \"x" + repetida(", a", vezes(4'300, escala)) + "\"\r\n";
           }),
      // So it does after a route that breaks after a comma, from the ":" it skips to.
      caso("e-mail: custo do cabeçalho (To, aspas lidas por dentro)",
           "To <@a,x: \"x, a, a, ...\" ate o limite do custo, e-mail de 50 MiB",
           [](double escala) {
             return "To: <@a,x: \"x" + repetida(", a", vezes(4'300, escala)) + "\"\r\n";
           }),
      inteiro("e-mail: custo do cabeçalho (To, aspas lidas por dentro)",
              "To <@a,x: \"x, a, a, ...\" de 50 MiB, recusado",
              [](double escala) {
                return ate(std::string(remetente) + "To: <@a,x: \"x", ", a",
                           medida(limite_de_arquivo, escala), "\"\r\n\r\nx\r\n");
              }),
      inteiro("e-mail: custo do cabeçalho (To, aspas lidas por dentro)",
              "To \\ \"x, a, a, ...\" de 50 MiB, recusado",
              [](double escala) {
                return ate(std::string(remetente) + "To: \\ \"x", ", a",
                           medida(limite_de_arquivo, escala), "\"\r\n\r\nx\r\n");
              }),
      // GMime compares each line that begins with "--" with every boundary open around it.
      inteiro("e-mail: partes aninhadas sobre linhas --", "1 nivel e 50 MiB de linhas --zzzz",
              [](double escala) {
                return aninhadas_com_tracos("", 1, medida(limite_de_arquivo, escala));
              }),
      inteiro("e-mail: partes aninhadas sobre linhas --",
              "7 niveis e 50 MiB de linhas --zzzz (o mais fundo lido)",
              [](double escala) {
                return aninhadas_com_tracos("", 7, medida(limite_de_arquivo, escala));
              }),
      inteiro("e-mail: partes aninhadas sobre linhas --",
              "10 niveis e 50 MiB de linhas --zzzz, recusado",
              [](double escala) {
                return aninhadas_com_tracos("", 10, medida(limite_de_arquivo, escala));
              }),
      inteiro("e-mail: partes aninhadas sobre linhas --",
              "100 niveis e 50 MiB de linhas --zzzz, recusado",
              [](double escala) {
                return aninhadas_com_tracos("", 100, medida(limite_de_arquivo, escala));
              }),
      inteiro("e-mail: partes aninhadas sobre linhas --",
              "990 niveis e 50 MiB de linhas --zzzz, recusado",
              [](double escala) {
                return aninhadas_com_tracos("", 990, medida(limite_de_arquivo, escala));
              }),
      {"e-mail: partes aninhadas sobre linhas --",
       "100 niveis e 50 MiB de linhas --zzzz num .txt (lido como texto)",
       [](const std::filesystem::path& pasta, double escala) {
         return std::vector{chamada_conferir_arquivo(gravar(
             pasta / "mensagem.txt", aninhadas_com_tracos("X-Mailer: Correio 1.0\r\n", 100,
                                                          medida(limite_de_arquivo, escala))))};
       }},
      inteiro("e-mail: partes aninhadas sobre linhas --",
              "50 mensagens encaminhadas uma dentro da outra, relatorio de 50 MiB",
              [](double escala) {
                return encaminhadas_uma_na_outra(vezes(50, escala),
                                                 medida(limite_de_arquivo, escala));
              }),
      inteiro("e-mail: partes aninhadas sobre linhas --",
              "45 niveis assinados e cifrados, corpo comum de 50 MiB com assinaturas --",
              [](double escala) {
                return assinadas_e_cifradas(vezes(45, escala), medida(limite_de_arquivo, escala));
              }),
  };
}

}  // namespace varredura
