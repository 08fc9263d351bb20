// Sweep cases of e-mail bodies: size per charset and per widening character, distinct links,
// anchors and their shown text, attachments and the length of their names, line length, each in
// an .eml file at the 50 MiB cap.
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "caso.hpp"
#include "motor/pix.hpp"

namespace varredura {
namespace {

// Stops after MIME-Version without the blank line that ends a header, so whoever uses it must
// still append a Content-Type and then "\r\n\r\n".
constexpr std::string_view remetente =
    "From: Banco <aviso@banco.example.com>\r\nTo: cliente@example.com\r\nSubject: Aviso\r\n"
    "Date: Mon, 1 Jan 2024 10:00:00 -0300\r\nMIME-Version: 1.0\r\n";

// The header of a message of one part.
std::string cabecalho(std::string_view tipo, std::string_view codificacao = "8bit") {
  // The result ends with the blank line, so whatever is appended next is already body. The
  // functions that grow a message rely on this: they take the header as their starting text and
  // only add to its end.
  std::string c(remetente);
  c.append("Content-Type: ").append(tipo).append("\r\nContent-Transfer-Encoding: ");
  c.append(codificacao).append("\r\n\r\n");
  return c;
}

// `unidade` repeated after `inicio` while the whole stays within `tamanho` bytes.
std::string repetido(std::string inicio, std::string_view unidade, std::size_t tamanho) {
  // The loop below stays within `tamanho`, so this one allocation serves the whole growth.
  // `unidade` must not be empty, or the loop would not end. Units are never cut, so the result may
  // fall short by up to one unit less a byte: 10 bytes grown by units of 4 towards 21 stop at 18.
  inicio.reserve(tamanho);
  while (inicio.size() + unidade.size() <= tamanho) inicio.append(unidade);
  return inicio;
}

// A body of `unidade` repeated, in lines of about 76 bytes as a mailer writes them.
std::string em_linhas(std::string inicio, std::string_view unidade, std::size_t tamanho) {
  // A line holds whole units, so no character or entity is split by a break: a 1-byte unit gives
  // 76 + 2 = 78 bytes, while "&eacute;" (8 bytes) fits 9 times and gives 72 + 2 = 74. A unit
  // longer than 76 bytes would leave just the CR LF, so units must be shorter than that.
  std::string linha;
  while (linha.size() + unidade.size() <= 76) linha.append(unidade);
  linha.append("\r\n");
  // The whole line becomes the unit here, so a body that gets at least one line ends in CR LF and
  // not halfway through a line.
  return repetido(std::move(inicio), linha, tamanho);
}

// Writes the .eml that `montar` makes at the scaled cap and checks it.
Caso eml(std::string dimensao, std::string nome, std::function<std::string(std::size_t)> montar) {
  // Nothing is built here. The returned function makes the message when the case is run, so the
  // bytes of one case are held in memory only during its own call. `montar` is moved into the
  // closure because the case outlives this call.
  return {std::move(dimensao), std::move(nome),
          [montar = std::move(montar)](const std::filesystem::path& pasta, double escala) {
            // `montar` receives the size for the whole file, header and closing text included, and
            // has to keep its result within it.
            const std::string bytes = montar(medida(limite_de_arquivo, escala, 4096));
            // The file name is the same for the cases made here, so two of them run in one folder
            // would write to the same path.
            return std::vector{chamada_conferir_arquivo(gravar(pasta / "caso.eml", bytes))};
          }};
}

// A body of one part, `unidade` repeated in lines of about 76 bytes up to the cap.
Caso corpo(std::string dimensao, std::string nome, std::string tipo, std::string unidade,
           std::string codificacao = "8bit") {
  // The strings are moved into the closure, which owns them: it runs after this function has
  // returned, when references to the parameters would dangle.
  return eml(std::move(dimensao), std::move(nome),
             [tipo = std::move(tipo), unidade = std::move(unidade),
              codificacao = std::move(codificacao)](std::size_t tamanho) {
               return em_linhas(cabecalho(tipo, codificacao), unidade, tamanho);
             });
}

// Words numbered from 0, each `antes` + number + `depois`, up to the cap.
std::string numerados(std::string inicio, std::string_view antes, std::string_view depois,
                      std::size_t tamanho) {
  // As in `repetido`, the final size is bounded by `tamanho`, so the string is allocated once.
  inicio.reserve(tamanho);
  for (std::size_t i = 0;; ++i) {
    const std::string palavra = std::string(antes) + std::to_string(i) + std::string(depois);
    // Checked before appending, so the last word is whole. Words never get shorter as the number
    // gains digits ("a9.co " is 6 bytes, "a10.co " is 7), so once one does not fit, no later one
    // would, and stopping at the first loses nothing.
    if (inicio.size() + palavra.size() > tamanho) break;
    inicio.append(palavra);
  }
  return inicio;
}

// Encodes three bytes at a time into four characters, with "=" padding for a short last group and
// a CR LF after every 76 characters. An empty input gives an empty string.
std::string base64(std::string_view bytes) {
  constexpr std::string_view alfabeto =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string saida;
  // Four characters for each three bytes and two for each line of 57 bytes. The 8 extra cover what
  // the integer divisions drop: up to 4 for a partial last group and 2 for a line break.
  saida.reserve(bytes.size() / 3 * 4 + bytes.size() / 57 * 2 + 8);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    // The cast to unsigned char matters where char is signed: a byte of 0x80 or more would
    // otherwise become negative and spill ones over the other bits of the group.
    std::uint32_t v = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 2]);
    // No mask is needed, as `v` has at most 24 bits and the shift leaves 6. A lone "a" (0x61)
    // gives v = 0x610000, whose first two indexes are 24 and 16, so the output is "YQ==".
    saida += alfabeto[v >> 18];
    saida += alfabeto[(v >> 12) & 63];
    // Padding depends on how many bytes the group really has: one byte left gives two "=", two
    // bytes left give one.
    saida += i + 1 < bytes.size() ? alfabeto[(v >> 6) & 63] : '=';
    saida += i + 2 < bytes.size() ? alfabeto[v & 63] : '=';
    // 19 groups of 4 characters make the 76 of a line and stand for 57 input bytes. The last line
    // gets no break unless it is full.
    if ((i / 3 + 1) % 19 == 0) saida += "\r\n";
  }
  return saida;
}

// A bill's dynamic code of a gateway, with its check value: its location is glued to the PIX
// domain, and reads as a link to nothing but the code's own finder.
std::string codigo_pix(std::string_view local) {
  // Each field is a two-digit id, a two-digit length and the value: id 00, length 14,
  // "br.gov.bcb.pix"; then id 25 and the location. std::to_string does not pad, so `local` must
  // have at least 10 characters, and at most 77 so that the 22 before it keep `conta` within two
  // digits. A location of 54 characters makes a `conta` of 76.
  const std::string conta =
      "0014br.gov.bcb.pix25" + std::to_string(local.size()) + std::string(local);
  // The text ends with "6304", the id and length of the check field, because the CRC is calculated
  // over them too; just its four digits are left out. Changing a value here means changing the
  // two-digit length before it: "5917" announces the 17 characters of the name.
  const std::string c = "00020101021226" + std::to_string(conta.size()) + conta +
                        "520400005303986540599.905802BR5917ESCOLA EXEMPLO ME6009FORTALEZA"
                        "62070503***6304";
  // Four hexadecimal digits and the terminating NUL. "%04X" keeps leading zeros, without which the
  // field would be shorter than the length of 04 it declares.
  char hexa[5];
  std::snprintf(hexa, sizeof hexa, "%04X", motor::crc16_ccitt_false(c));
  return c + hexa;
}

// A multipart/mixed with a short text body and `n` attachments named by `nome(i)`.
std::string com_anexos(std::size_t n, const std::function<std::string(std::size_t)>& nome) {
  // The parts are joined by hand with the fixed boundary "F". With `n` at 0 the message still has
  // its text part and closes properly.
  std::string m(remetente);
  m.append("Content-Type: multipart/mixed; boundary=\"F\"\r\n\r\n");
  m.append("--F\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nSegue o arquivo.\r\n");
  for (std::size_t i = 0; i < n; ++i) {
    m.append("--F\r\nContent-Type: application/octet-stream\r\n");
    // The name goes between the quotes as it is, with no escaping, so `nome` must not return a
    // quote, a backslash or a line break if the header is to stay well formed.
    m.append("Content-Disposition: attachment; filename=\"")
        .append(nome(i))
        .append("\"\r\n\r\nx\r\n");
  }
  // The final "--" marks the end of the multipart. It starts a line because both the text part and
  // each attachment end in CR LF.
  m.append("--F--\r\n");
  return m;
}

}  // namespace

// Builds the list without writing any file: each case holds its labels and a function that makes
// its message when run. Those functions run after this one has returned, so what they take from
// here, such as `arrobas` and the PIX codes, is captured by value. Three cases leave the size
// parameter unnamed, and their messages are the same at any scale.
std::vector<Caso> casos_de_email() {
  const std::string charset = "e-mail: corpo por charset";
  const std::string alarga = "e-mail: corpo por caractere que alarga";
  const std::string links = "e-mail: links distintos";
  const std::string ancoras = "e-mail: âncoras";
  const std::string anexos = "e-mail: anexos";
  const std::string linhas = "e-mail: comprimento de linha";
  const std::string host = "e-mail: host no corpo";
  const std::string fora = "e-mail: texto fora das partes";
  const std::string referencias = "e-mail: referências de caractere do HTML";
  const std::string usuario = "e-mail: usuário de um link";
  // A link whose user part is "@" after "@", to the cap: each one but the last encodes to "%40".
  const auto arrobas = [](std::string inicio, std::string_view fim, std::size_t tamanho) {
    // Room for `fim` is set aside first, and the unit is one byte, so the result is exactly
    // `tamanho` bytes. `fim` must start with the host: the last "@" then stands right before it
    // and separates it from the user part. `tamanho` must exceed `fim`, as the subtraction is
    // unsigned.
    return repetido(std::move(inicio), "@", tamanho - fim.size()).append(fim);
  };
  const std::string pontuacao = "e-mail: pontuação fora do ASCII";
  const std::string marca = "e-mail: marca de ordem dos bytes";
  const std::string pix = "e-mail: códigos PIX no corpo";
  // Locations of 54 and 53 characters, which give codes of 175 and 174 characters, both within the
  // two-digit lengths that `codigo_pix` writes.
  const std::string asaas = codigo_pix("pix.asaas.com/qr/cobv/8b3da2f35f8d4c5e9a1b2c3d4e5f6a7b");
  const std::string pagseguro = codigo_pix("api.pagseguro.com/pix/v2/2D8F4A1C93B74E2AB5C61F0E9D8C");
  return {
      {"e-mail: corpo de texto", "corpo text/plain comum de 50 MiB",
       [](const std::filesystem::path& pasta, double escala) {
         // This header is written out instead of coming from `cabecalho`: it has no Date and no
         // Content-Transfer-Encoding, so the 8-bit text below arrives with no encoding declared.
         std::string eml =
             "From: Banco <aviso@banco.example.com>\r\nTo: cliente@example.com\r\n"
             "Subject: Aviso\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; "
             "charset=utf-8\r\n\r\n";
         const std::size_t tamanho = medida(limite_de_arquivo, escala);
         // The margin of 64 is larger than the 49 bytes of the line in UTF-8, so the file ends 16
         // to 64 bytes under the size. Adding to the left side, rather than subtracting from
         // `tamanho`, avoids an unsigned wrap.
         while (eml.size() + 64 < tamanho)
           eml.append("Prezado cliente, seu extrato está disponível.\r\n");
         return std::vector{chamada_conferir_arquivo(gravar(pasta / "corpo.eml", eml))};
       }},

      // A byte of a single-byte charset becomes up to three bytes of UTF-8, a byte that is not
      // UTF-8 one U+FFFD of three, and bytes a conversion cannot read cost a step each.
      corpo(charset, "tis-620: 50 MiB de letras tailandesas (1 byte vira 3)",
            "text/plain; charset=tis-620", "\xA1"),
      corpo(charset, "windows-1252: 50 MiB de 0x80 (o euro, 1 byte vira 3)",
            "text/plain; charset=windows-1252", "\x80"),
      corpo(charset, "koi8-r: 50 MiB de cirílico", "text/plain; charset=koi8-r", "\xC1"),
      corpo(charset, "big5: 50 MiB de ideogramas (2 bytes viram 3)", "text/plain; charset=big5",
            "\xA4\xA4"),
      corpo(charset, "gb18030: 50 MiB de caracteres de 4 bytes", "text/plain; charset=gb18030",
            "\x95\x32\x82\x36"),
      // Line breaks of one byte would split the characters of these two.
      eml(charset, "utf-16le: 50 MiB de ideogramas (2 bytes viram 3)",
          [](std::size_t tamanho) {
            // The bytes 2D 4E are U+4E2D in little-endian order, which takes three bytes in UTF-8.
            // The body is a single unbroken run.
            return repetido(cabecalho("text/plain; charset=utf-16le"), "\x2D\x4E", tamanho);
          }),
      eml(charset, "utf-32le: 50 MiB de ideogramas",
          [](std::size_t tamanho) {
            // The length is given because the unit contains NUL bytes: read as a C string it would
            // end after two bytes and no longer be a UTF-32 character.
            return repetido(cabecalho("text/plain; charset=utf-32le"),
                            std::string_view("\x2D\x4E\0\0", 4), tamanho);
          }),
      eml(charset, "iso-2022-jp: 50 MiB de kanji entre escapes",
          [](std::size_t tamanho) {
            // One unit is 2,008 bytes: the 3-byte escape into the two-byte set, 2,000 bytes that
            // make 1,000 characters, the escape back to ASCII and the line break. The count must
            // stay even, and the return to ASCII comes before CR LF so that the break is not read
            // as part of a character. All bytes are below 0x80, hence "7bit".
            return repetido(cabecalho("text/plain; charset=iso-2022-jp", "7bit"),
                            "\x1B$B" + std::string(2000, '\x30') + "\x1B(B\r\n", tamanho);
          }),
      corpo(charset, "sem charset: 50 MiB de bytes que não são UTF-8 (cada um vira U+FFFD)",
            "text/plain", "\xFF"),
      corpo(charset, "utf-8 declarado: 50 MiB de bytes inválidos", "text/plain; charset=utf-8",
            "\xFF"),
      corpo(charset, "us-ascii declarado: 50 MiB de bytes inválidos",
            "text/plain; charset=us-ascii", "\xFF"),
      corpo(charset, "big5: 50 MiB de bytes inválidos", "text/plain; charset=big5", "\xFF"),
      corpo(charset, "tis-620 em text/html: 50 MiB", "text/html; charset=tis-620", "\xA1"),
      eml(charset, "texto e HTML em tis-620, 25 MiB cada",
          [](std::size_t tamanho) {
            // Holding back 256 bytes from each half leaves 512 for the headers and boundary lines,
            // which add up to about 296.
            const std::size_t metade = tamanho / 2 - 256;
            std::string m(remetente);
            m.append("Content-Type: multipart/alternative; boundary=\"A\"\r\n\r\n");
            m.append("--A\r\nContent-Type: text/plain; charset=tis-620\r\n\r\n");
            m = em_linhas(std::move(m), "\xA1", m.size() + metade);
            // The boundary has to start a line, and it does: what precedes it ends in CR LF,
            // whether that is a line of the body or the blank line of the part's header.
            m.append("--A\r\nContent-Type: text/html; charset=tis-620\r\n\r\n");
            m = em_linhas(std::move(m), "\xA1", m.size() + metade);
            return m.append("--A--\r\n");
          }),

      // The plain-text body's HTML form escapes "&" into 5 bytes and the quotation mark into 6;
      // lower-casing makes some letters longer.
      corpo(alarga, "text/plain de 50 MiB de &", "text/plain; charset=utf-8", "&"),
      corpo(alarga, "text/plain de 50 MiB de aspas", "text/plain; charset=utf-8", "\""),
      corpo(alarga, "text/plain de 50 MiB de <", "text/plain; charset=utf-8", "<"),
      corpo(alarga, "50 MiB de maiúsculas largas (U+FF21)", "text/plain; charset=utf-8",
            "\xEF\xBC\xA1"),
      corpo(alarga, "50 MiB de maiúsculas georgianas (U+1C90)", "text/plain; charset=utf-8",
            "\xE1\xB2\x90"),
      corpo(alarga, "50 MiB de U+023A (2 bytes, minúscula de 3)", "text/plain; charset=utf-8",
            "\xC8\xBA"),
      corpo(alarga, "50 MiB de U+0130 (minúscula com ponto combinante)",
            "text/plain; charset=utf-8", "\xC4\xB0"),
      corpo(alarga, "text/html de 50 MiB de &amp;", "text/html; charset=utf-8", "&amp;"),

      // Each character reference is read where it stands; a name is looked up in a table of 2,231,
      // and a name written without ";" by each of its first letters; "&nGt;" is longer decoded.
      corpo(referencias, "text/html de 50 MiB de &eacute;", "text/html; charset=utf-8", "&eacute;"),
      corpo(referencias, "text/html de 50 MiB de &#x1F600;", "text/html; charset=utf-8",
            "&#x1F600;"),
      corpo(referencias, "text/html de 50 MiB de &#0000…0233; (dígitos sem fim)",
            "text/html; charset=utf-8", "&#00000000000000000000000000000000000000000000000233;"),
      corpo(referencias, "text/html de 50 MiB de &nGt; (cresce ao ser lido)",
            "text/html; charset=utf-8", "&nGt;"),
      corpo(referencias, "text/html de 50 MiB de &fracao (nome sem ; procurado por prefixo)",
            "text/html; charset=utf-8", "&fracao"),
      corpo(referencias, "text/html de 50 MiB de &Aacutexyzwvutsrqponmlkjihgfedcba; (nome longo)",
            "text/html; charset=utf-8", "&Aacutexyzwvutsrqponmlkjihgfedcba;"),
      eml(referencias, "uma âncora cujo texto são 50 MiB de &eacute;",
          [](std::size_t tamanho) {
            // The 8 bytes held back cover the 6 of "</a>\r\n". Since whole references are
            // appended, the anchor closes right after a complete one.
            return repetido(cabecalho("text/html; charset=utf-8") + "<a href=\"http://x.co/\">",
                            "&eacute;", tamanho - 8) +
                   "</a>\r\n";
          }),
      eml(referencias, "uma âncora cujo href são 50 MiB de &nGt;",
          [](std::size_t tamanho) {
            // 16 bytes are held back for the 9 that close the attribute and the anchor. Each
            // "&nGt;" is 5 bytes and decodes to two code points of 3 bytes each, so the address
            // grows by a fifth when read.
            return repetido(cabecalho("text/html; charset=utf-8") + "<a href=\"http://x.co/",
                            "&nGt;", tamanho - 16) +
                   "\">x</a>\r\n";
          }),

      // Only 31 links are checked; the others must cost no more than reading past them.
      eml(links, "a0.co a1.co ... em text/plain de 50 MiB",
          [](std::size_t tamanho) {
            // The trailing space is what separates the names; the increasing number is what makes
            // each one a different domain.
            return numerados(cabecalho("text/plain; charset=utf-8"), "a", ".co ", tamanho);
          }),
      eml(links, "http://a0.co/ ... em text/plain de 50 MiB",
          [](std::size_t tamanho) {
            return numerados(cabecalho("text/plain; charset=utf-8"), "http://a", ".co/ ", tamanho);
          }),
      eml(links, "âncoras distintas em text/html de 50 MiB",
          [](std::size_t tamanho) {
            // The whole anchor is the numbered word, so the body never ends inside a tag or an
            // attribute.
            return numerados(cabecalho("text/html; charset=utf-8"), "<a href=\"http://a",
                             ".co/\">aqui</a> ", tamanho);
          }),
      eml(links, "a0.co a1.co ... em text/html de 50 MiB",
          [](std::size_t tamanho) {
            // The same words as in the plain-text case, now with no tag around them, so the names
            // are found in the text of the HTML and not in an href.
            return numerados(cabecalho("text/html; charset=utf-8"), "a", ".co ", tamanho);
          }),
      eml(links, "a0.co a1.co ... em base64 de 50 MiB",
          [](std::size_t tamanho) {
            const std::string c = cabecalho("text/plain; charset=utf-8", "base64");
            // Lines of 76 characters and CR LF: 57 bytes in 78.
            return c + base64(numerados("", "a", ".co ", (tamanho - c.size()) / 78 * 57 - 64));
          }),

      // At most 201 anchors are taken; the shown text of each is read whole.
      corpo(ancoras, "50 MiB de âncoras curtas", "text/html; charset=utf-8",
            "<a href=\"http://x.co/\">x</a>"),
      eml(ancoras, "uma âncora cujo texto tem 50 MiB",
          [](std::size_t tamanho) {
            return repetido(cabecalho("text/html; charset=utf-8") + "<a href=\"http://x.co/\">",
                            "a", tamanho - 8) +
                   "</a>\r\n";
          }),
      eml(ancoras, "uma âncora cujo texto são 50 MiB de &amp;",
          [](std::size_t tamanho) {
            // Each reference of 5 bytes decodes to a single "&", so the text shown is about a
            // fifth of what is read.
            return repetido(cabecalho("text/html; charset=utf-8") + "<a href=\"http://x.co/\">",
                            "&amp;", tamanho - 8) +
                   "</a>\r\n";
          }),
      eml(ancoras, "uma âncora cujo texto é um link com caminho de 50 MiB",
          [](std::size_t tamanho) {
            // The shown text is itself an address on a host other than that of the href, and the
            // filling is all path, so the host sits at the very start of the long text.
            return repetido(cabecalho("text/html; charset=utf-8") +
                                "<a href=\"http://x.co/\">http://banco.example.com/",
                            "a", tamanho - 8) +
                   "</a>\r\n";
          }),
      eml(ancoras, "uma âncora cujo href tem 50 MiB",
          [](std::size_t tamanho) {
            // The filling is inside the quoted href, so the attribute is closed only at the end of
            // the file; the 16 bytes held back cover the 9 that close it.
            return repetido(cabecalho("text/html; charset=utf-8") +
                                "<a href=\"http://banco.example.com/",
                            "a", tamanho - 16) +
                   "\">x</a>\r\n";
          }),
      corpo(ancoras, "50 MiB de <a sem fim", "text/html; charset=utf-8", "<a"),
      corpo(ancoras, "50 MiB de <a href=x> sem </a>", "text/html; charset=utf-8", "<a href=x>"),
      corpo(ancoras, "50 MiB de <style sem fim", "text/html; charset=utf-8", "<style"),

      // Punctuation outside ASCII ends the words of a body and cuts an anchor's shown text.
      corpo(pontuacao, "text/plain de 50 MiB de a.co— „b.xyz“ 「c.com」 d.com… e.jp。f.co·",
            "text/plain; charset=utf-8",
            "a.co\u2014 \u201eb.xyz\u201c \u300cc.com\u300d d.com\u2026 e.jp\u3002f.co\u00b7 "),
      corpo(pontuacao, "text/html de 50 MiB de a.co&mdash;&laquo;b.xyz&raquo;&hellip;c.com&middot;",
            "text/html; charset=utf-8", "a.co&mdash;&laquo;b.xyz&raquo;&hellip;c.com&middot; "),
      eml(pontuacao, "uma âncora cujo texto são 50 MiB de — antes de um link",
          [](std::size_t tamanho) {
            // The last dash touches the link with no space between, so the link can be told apart
            // only if the dash ends a word. The 32 bytes held back cover the 21 of the closing
            // text.
            return repetido(cabecalho("text/html; charset=utf-8") + "<a href=\"http://x.co/\">",
                            "\u2014", tamanho - 32) +
                   "www.itau.com.br</a>\r\n";
          }),
      eml(pontuacao, "uma âncora cujo texto é um link seguido de 50 MiB de l·l",
          [](std::size_t tamanho) {
            return repetido(cabecalho("text/html; charset=utf-8") +
                                "<a href=\"http://x.co/\">http://banco.example.com/",
                            "l\u00b7l", tamanho - 8) +
                   "</a>\r\n";
          }),

      // A byte-order mark before the first header: UTF-8 dropped, UTF-16 and UTF-32 made UTF-8
      // (two bytes of ideographs become three).
      eml(marca, "UTF-8 com marca: corpo de 50 MiB",
          [](std::size_t tamanho) {
            // The mark comes before the first header field, not before the body. The sentence
            // takes 48 bytes in UTF-8, so each line holds it once.
            return em_linhas("\xEF\xBB\xBF" + cabecalho("text/plain; charset=utf-8"),
                             "Prezado cliente, seu extrato est\u00e1 dispon\u00edvel. ", tamanho);
          }),
      eml(marca, "UTF-16 LE com marca: 50 MiB de ideogramas (2 bytes viram 3)",
          [](std::size_t tamanho) {
            std::string m = "\xFF\xFE";
            // The header is widened as well, since the mark applies to the whole file. Adding a
            // zero byte after each character is enough because the header is plain ASCII.
            for (const char c : cabecalho("text/plain; charset=utf-8")) m.append({c, '\0'});
            std::string linha;
            // 38 characters of two bytes fill 76 bytes, and the widened CR LF adds 4. Lines of 80
            // bytes after a start of even length keep every two-byte unit aligned.
            for (int i = 0; i < 38; ++i) linha.append("\x2D\x4E");
            linha.append(std::string_view("\r\0\n\0", 4));
            return repetido(std::move(m), linha, tamanho);
          }),
      eml(marca, "UTF-32 BE com marca: 50 MiB de texto (4 bytes viram 1)",
          [](std::size_t tamanho) {
            // The explicit length keeps the leading zeros, which a C string would take for its
            // end.
            std::string m = std::string("\0\0\xFE\xFF", 4);
            // Big-endian order puts the three zero bytes before the character, the reverse of the
            // UTF-16 case above; it holds for ASCII characters only.
            const auto unidade = [](char c) { return std::string("\0\0\0", 3) + c; };
            for (const char c : cabecalho("text/plain; charset=utf-8")) m.append(unidade(c));
            std::string linha;
            // 18 characters, the line break included, take 72 bytes in the file and 18 once
            // converted.
            for (const char c : std::string_view("Acesse www.a.com\r\n")) linha.append(unidade(c));
            return repetido(std::move(m), linha, tamanho);
          }),

      // Attachment names live in part headers: their bytes are bounded with the headers, and each
      // name is listed and judged.
      eml(anexos, "993 anexos de nomes de caracteres de controle, 510 KiB de cabeçalho",
          [](std::size_t) {
            // Each name has 428 bytes and each part about 524 with its header, which gives about
            // 508 KiB for the 993.
            return com_anexos(993, [](std::size_t) {
              std::string nome;
              // `c` runs from 1 to 31 and starts again (31 % 31 + 1 = 1), so it is never NUL. With
              // three values skipped each round gives 28 characters, and 15 rounds make the 420.
              // CR and LF must be skipped, as they would break the header line.
              for (char c = 1; nome.size() < 420; c = static_cast<char>(c % 31 + 1)) {
                if (c != '\r' && c != '\n' && c != '\t') nome += c;
              }
              return nome + ".pdf.exe";
            });
          }),
      eml(anexos, "um anexo de nome de 500 KiB",
          [](std::size_t) {
            return com_anexos(1, [](std::size_t) { return std::string(500 * 1024, 'a') + ".exe"; });
          }),

      // Each code is found once and the links looked for around it; only 31 are checked.
      eml(pix, "corpo text/plain de 50 MiB de códigos PIX, um por linha, e links no fim",
          [asaas, pagseguro](std::size_t tamanho) {
            // Added after the codes have filled the rest, so the links come last and are reached
            // only after the whole body has been read.
            std::string fim = " https://bit-ly.xyz/x www.escolaexemplo.com.br\r\n";
            // One unit is 376 bytes and carries two codes with different locations, each on a line
            // of its own behind a label.
            return repetido(cabecalho("text/plain; charset=utf-8"),
                            "Mensalidade: " + asaas + "\r\nMaterial: " + pagseguro + "\r\n",
                            tamanho - fim.size())
                .append(fim);
          }),
      eml(pix, "corpo text/html de 50 MiB de códigos PIX em parágrafos",
          [asaas](std::size_t tamanho) {
            return repetido(cabecalho("text/html; charset=utf-8"), "<p>PIX: " + asaas + "</p>\r\n",
                            tamanho);
          }),
      eml(pix, "50 MiB de códigos PIX em quoted-printable com quebras suaves",
          [asaas](std::size_t tamanho) {
            std::string linhas;
            // A code of 175 characters is cut into 70, 70 and 35, and the first cut falls inside
            // its location. The pieces that are followed by another end in "=", a soft break that
            // decoding removes; the last one gets a real line break. The code has no "=" of its
            // own, so nothing needs escaping.
            for (std::size_t i = 0; i < asaas.size(); i += 70) {
              linhas.append(asaas.substr(i, 70)).append(i + 70 < asaas.size() ? "=\r\n" : "\r\n");
            }
            return repetido(cabecalho("text/plain; charset=utf-8", "quoted-printable"), linhas,
                            tamanho);
          }),
      eml(pix, "5.000 códigos PIX num corpo text/plain e 40 links depois",
          [asaas](std::size_t) {
            std::string m = cabecalho("text/plain; charset=utf-8");
            // A fixed count: 5,000 lines of 177 bytes are 885,000 bytes at any scale, well below
            // 50 MiB.
            for (int i = 0; i < 5000; ++i) m.append(asaas).append("\r\n");
            for (int i = 0; i < 40; ++i) m.append("http://l" + std::to_string(i) + ".xyz/ ");
            return m.append("\r\n");
          }),

      // GMime reads a body a line at a time.
      eml(linhas, "uma linha de 50 MiB",
          [](std::size_t tamanho) {
            // Nothing closes the line: the body has no break at all and ends with the file.
            return repetido(cabecalho("text/plain; charset=utf-8"), "a", tamanho);
          }),
      eml(linhas, "50 MiB de linhas vazias",
          [](std::size_t tamanho) {
            // A bare LF is one byte, so there are about as many lines as bytes, the most that a
            // body of this size can have.
            return repetido(cabecalho("text/plain; charset=utf-8"), "\n", tamanho);
          }),
      eml(linhas, "50 MiB de CR CR LF",
          [](std::size_t tamanho) {
            return repetido(cabecalho("text/plain; charset=utf-8"), "\r\r\n", tamanho);
          }),
      eml(linhas, "uma linha de 50 MiB em quoted-printable",
          [](std::size_t tamanho) {
            // Each unit of 6 characters decodes to the two bytes of one "á". Whole units are
            // appended, so the body does not end inside an escape.
            return repetido(cabecalho("text/plain; charset=utf-8", "quoted-printable"), "=C3=A1",
                            tamanho);
          }),
      eml(linhas, "uma linha de 50 MiB em base64",
          [](std::size_t tamanho) {
            // "YWFh" is "aaa" encoded. Whole groups of four need no padding, so the body is valid
            // base64 wherever it stops.
            return repetido(cabecalho("text/plain; charset=utf-8", "base64"), "YWFh", tamanho);
          }),

      // The host is the link and domain code's to bound; the e-mail must get there unharmed.
      eml(host, "link de 26 milhões de rótulos em text/plain de 50 MiB",
          [](std::size_t tamanho) {
            // Each label with its dot takes two bytes, hence some 26 million in 50 MiB. The 8
            // bytes held back cover the 6 of the closing "com/\r\n", which gives the host its last
            // label.
            return repetido(cabecalho("text/plain; charset=utf-8") + "http://", "a.", tamanho - 8) +
                   "com/\r\n";
          }),
      eml(host, "âncora para host de 26 milhões de rótulos",
          [](std::size_t tamanho) {
            return repetido(cabecalho("text/html; charset=utf-8") + "<a href=\"http://", "a.",
                            tamanho - 16) +
                   "com/\">x</a>\r\n";
          }),
      eml(host, "texto de âncora com host de 26 milhões de rótulos",
          [](std::size_t tamanho) {
            // Here the href is short and the long host is in the shown text, the opposite of the
            // previous case.
            return repetido(
                       cabecalho("text/html; charset=utf-8") + "<a href=\"http://x.co/\">http://",
                       "a.", tamanho - 16) +
                   "com/</a>\r\n";
          }),

      eml(usuario, "âncora cujo texto é http://@@@…itau.com/x, 50 MiB",
          [arrobas](std::size_t tamanho) {
            return arrobas(
                cabecalho("text/html; charset=utf-8") + "<a href=\"http://x.co/\">http://",
                "itau.com/x</a>\r\n", tamanho);
          }),
      eml(usuario, "âncora cujo href é http://@@@…itau.com/x, 50 MiB",
          [arrobas](std::size_t tamanho) {
            // The closing text ends the href and also holds the shown link, which has the same
            // host but no user part.
            return arrobas(cabecalho("text/html; charset=utf-8") + "<a href=\"http://",
                           "itau.com/x\">http://itau.com/x</a>\r\n", tamanho);
          }),
      eml(usuario, "http://@@@…itau.com/x no texto de um corpo text/html, 50 MiB",
          [arrobas](std::size_t tamanho) {
            // The address stands in the text of a paragraph and not in an anchor, so it is met as
            // a word among others.
            return arrobas(cabecalho("text/html; charset=utf-8") + "<p>Veja http://",
                           "itau.com/x agora</p>\r\n", tamanho);
          }),
      eml(usuario, "http://@@@…itau.com/x num corpo text/plain, 50 MiB",
          [arrobas](std::size_t tamanho) {
            return arrobas(cabecalho("text/plain; charset=utf-8") + "Veja http://",
                           "itau.com/x agora\r\n", tamanho);
          }),

      // The raw header fields run to the first blank line written CR LF CR LF, which may lie past
      // the blank LF LF line where GMime's header ends.
      eml(fora, "Authentication-Results continuado por 50 MiB além do cabeçalho",
          [](std::size_t tamanho) {
            // Lines here end in a bare LF, so the blank line after the subject is LF LF. No CR
            // appears before the end of the file.
            std::string m =
                "From: Banco <aviso@banco.example.com>\nAuthentication-Results: mx; spf=fail\n"
                "Subject: Aviso\n\n";
            // The added lines start with a space, the form of a continued header field. The only
            // CR LF CR LF is in the last 4 bytes, exactly the room held back, so a search for it
            // crosses the whole file.
            return repetido(std::move(m), " x\n", tamanho - 4) + "\r\n\r\n";
          }),
      eml(fora, "prólogo de multipart de 50 MiB",
          [](std::size_t tamanho) {
            std::string m(remetente);
            m.append("Content-Type: multipart/mixed; boundary=\"F\"\r\n\r\n");
            // The text before the first "--F" belongs to no part. It is made of "x" lines ending
            // in CR LF, so this boundary starts a line and the small part after it is still
            // recognised.
            const std::string fim = "--F\r\nContent-Type: text/plain\r\n\r\noi\r\n--F--\r\n";
            return repetido(std::move(m), "x\r\n", tamanho - fim.size()) + fim;
          }),
  };
}

}  // namespace varredura
