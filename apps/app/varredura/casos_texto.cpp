// Sweep cases of pasted text: its length, its links and hosts, PIX keys and codes, and the size of
// the result it gives. Each grows one thing to the cap (a pasted text or a .txt of 50 MiB).
#include <cstdio>
#include <string>
#include <string_view>

#include "caso.hpp"

namespace varredura {
namespace {

// Ordinary chat messages repeated to `tamanho` bytes: the anchor the hostile texts are read beside.
std::string conversa(std::size_t tamanho) {
  // Each phrase stays under 128 bytes, which is the slack that the reserve below counts on. The
  // first and third end in a line break, the second in a space, so its link never runs into the
  // next phrase.
  constexpr std::string_view frases[] = {
      "Oi mãe, troquei de número. Faz um pix de R$ 1.500,00 urgente?\n",
      "Seu pedido está retido na alfândega: pague a taxa em https://correios-taxa.example.com/r ",
      "Olá! Você foi selecionado para receber o benefício. Confirme seus dados: CPF, senha.\n",
  };
  std::string t;
  t.reserve(tamanho + 128);
  // Whole phrases go in until the size is reached or passed, so the text overshoots by less than
  // one phrase and the reserved room is never outgrown.
  for (std::size_t i = 0; t.size() < tamanho; ++i) t.append(frases[i % std::size(frases)]);
  // Cuts the overshoot so that the length is exact, as the cases at the cap and one byte past it
  // need. The cut counts bytes, so it may fall inside a word, a link or an accented letter.
  t.resize(tamanho);
  return t;
}

// `antes`, then `unidade` as many whole times as fit, then `depois`: `tamanho` bytes at most.
std::string encher(std::string_view antes, std::string_view unidade, std::string_view depois,
                   std::size_t tamanho) {
  std::string t(antes);
  const std::size_t vezes = tamanho > antes.size() + depois.size()
                                ? (tamanho - antes.size() - depois.size()) / unidade.size()
                                : 1;
  t.reserve(antes.size() + vezes * unidade.size() + depois.size());
  for (std::size_t i = 0; i < vezes; ++i) t.append(unidade);
  t.append(depois);
  return t;
}

// Distinct link words, "a0.co a1.co a2.co ...", to `tamanho` bytes.
std::string links_distintos(std::size_t tamanho) {
  std::string t;
  t.reserve(tamanho);
  // Room for the longest word: "a", up to 20 digits of a 64-bit counter, ".co " and the terminator
  // take 26 bytes.
  char palavra[32];
  for (std::size_t i = 0;; ++i) {
    const int n = std::snprintf(palavra, sizeof palavra, "a%zu.co ", i);
    // Checked before appending, so no word is cut and the text ends in a space. At 13 bytes,
    // "a0.co " and "a1.co " make 12 and the third word is left out. This is the loop's only exit.
    if (t.size() + static_cast<std::size_t>(n) > tamanho) break;
    t.append(palavra, static_cast<std::size_t>(n));
  }
  return t;
}

// A PIX copy-and-paste code with its check value; `meio` goes between the format field and the
// rest, which ends with "6304".
std::string codigo_pix(std::string_view meio,
                       std::string_view resto =
                           "26360014br.gov.bcb.pix0114+55119876543215204000053039865406100.005802BR"
                           "5913Fulano de Tal6009Sao Paulo62070503***6304") {
  std::string c = "000201";
  c.append(meio);
  c.append(resto);
  // CRC-16 with polynomial 0x1021 and initial value 0xFFFF, taken over everything before the check
  // value, the "6304" included. A change made to the code after this point leaves the check value
  // stale, which is how the cases below make altered codes.
  unsigned crc = 0xFFFF;
  // Read as unsigned char so that a byte above 0x7F is not sign-extended into the upper bits of
  // `crc`.
  for (unsigned char b : c) {
    crc ^= static_cast<unsigned>(b) << 8;
    // The mask drops the bit shifted out at the top, so `crc` stays within 16 bits and the format
    // below gives exactly four digits.
    for (int i = 0; i < 8; ++i) crc = (crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1) & 0xFFFF;
  }
  char hexa[5];
  // Zero-padded upper-case hexadecimal, to match the length 04 that "6304" declares: a value of
  // 0x1A becomes "001A".
  std::snprintf(hexa, sizeof hexa, "%04X", crc);
  return c + hexa;
}

// A dynamic code of a gateway, whose location is glued to the PIX domain, with its check value.
std::string codigo_dinamico(std::string_view local) {
  // Fields are a two-digit id, a two-digit length and the value. Lengths are written without
  // padding, so `local` must have 10 to 77 characters: the account adds 22 to it, and 99 is the
  // most that two digits hold. A location of 48 characters gives "2548" here and "2670" for the
  // account below.
  std::string conta = "0014br.gov.bcb.pix25" + std::to_string(local.size()) + std::string(local);
  // "010212" is a field of its own (id 01, length 02, value 12) that lands right after the format
  // field. The check value is computed over the assembled whole, so this code is intact.
  return codigo_pix("010212", "26" + std::to_string(conta.size()) + conta +
                                  "520400005303986540599.905802BR5917ESCOLA EXEMPLO ME"
                                  "6009FORTALEZA62070503***6304");
}

// One link that gives every finding it can, with what it carries at the longest the checks allow:
// a long user part, a host of 253 bytes in many labels (one in another alphabet) under a brand's
// name on free hosting, a strange port, a program to download.
std::string link_com_tudo(std::size_t i, std::size_t tamanho_do_usuario) {
  // The number makes each link's host different, so that repeated calls give separate links.
  const std::string fim = "itau" + std::to_string(i) + ".netlify.app";
  // The punycode label comes first and the brand's name last, just before the hosting domain. The
  // filler labels go in between.
  std::string host = "xn--80ak6aa92e.";
  while (host.size() + 2 + fim.size() <= 253) host.append("x.");
  // The filler grows two bytes at a time, so the host ends at 252 bytes for a one-digit `i` (235 +
  // 17) and at 253 for a two-digit one (235 + 18).
  host.append(fim);
  return "http://" + std::string(tamanho_do_usuario, 'u') + ":senha@" + host + ":8080/" +
         std::string(200, 'p') + ".apk?x=" + std::string(200, 'q');
}

// A pasted text: one call.
template <typename Texto>
Caso colado(std::string dimensao, std::string nome, Texto texto) {
  // `Texto` is anything callable with a size, so both the lambdas and plain functions such as
  // `conversa` fit. It is copied into the case, because the case outlives the list that builds it.
  return {std::move(dimensao), std::move(nome),
          [texto](const std::filesystem::path&, double escala) {
            // The text is made when the case runs, from the scale given then, and not when the
            // cases are listed. Otherwise the list would hold dozens of 50 MiB strings at once.
            return std::vector{chamada_conferir_texto(texto(medida(limite_de_arquivo, escala)))};
          }};
}

// The same text as a .txt file: one call.
template <typename Texto>
Caso em_arquivo(std::string dimensao, std::string nome, Texto texto) {
  return {std::move(dimensao), std::move(nome),
          [texto](const std::filesystem::path& pasta, double escala) {
            // Writes the bytes as they are into the case's folder. This is the way in for invalid
            // UTF-8 and for UTF-16 or UTF-32 with a byte-order mark, which are tried only as files
            // here.
            const auto arquivo =
                gravar(pasta / "texto.txt", texto(medida(limite_de_arquivo, escala)));
            return std::vector{chamada_conferir_arquivo(arquivo)};
          }};
}

}  // namespace

// Gives the cases in order, with nothing of their size built yet: each holds a lambda that makes
// its text on demand. Cases that share a dimension vary one thing, often the same generator pasted
// and as a file.
std::vector<Caso> casos_de_texto() {
  // These generators have names because a pasted case and a file case share them, or to keep the
  // list short. Each takes the size in bytes and leaves the fixed ends whole, so the link or key
  // still has its scheme or domain at any size.
  const auto host_de_rotulos = [](std::size_t n) { return encher("http://", "a.", "com/", n); };
  const auto usuario = [](std::size_t n) { return encher("https://", "a", "@bit.ly/x", n); };
  // Each "@" but the last, and each byte of "^" or "`", encodes to three bytes in a user part.
  const auto arrobas = [](std::size_t n) { return encher("http://", "@", "x.com/", n); };
  const auto crases = [](std::size_t n) {
    return encher("Veja http://", "`", "@itau.com/x agora", n);
  };
  const auto chave_de_arrobas = [](std::size_t n) { return encher("a", "@", "gmail.com", n); };
  const auto chave_de_circunflexos = [](std::size_t n) { return encher("a@", "^", "@x.com", n); };
  // No space or line break anywhere, so the whole text is one line and one word.
  const auto linha = [](std::size_t n) { return encher("", "palavra", "", n); };
  return {
      {"texto: tamanho (âncora)", "conversa comum de 8 MiB colada",
       [](const std::filesystem::path&, double escala) {
         // Built by hand and not with `colado`, which takes its size from the cap; this one is 8
         // MiB at full scale.
         return std::vector{chamada_conferir_texto(conversa(medida(std::size_t{8} << 20, escala)))};
       }},
      em_arquivo("texto: tamanho", "conversa comum de 50 MiB num .txt", conversa),
      colado("texto: tamanho", "conversa comum de 50 MiB colada", conversa),
      // Past the bound a pasted text is refused before it is checked; what it still costs is
      // reading the call.
      {"texto: tamanho além do limite", "conversa de 50 MiB + 1 byte colada (recusada)",
       [](const std::filesystem::path&, double escala) {
         // The byte is added outside `medida`, so scaling and rounding do not touch it.
         return std::vector{
             chamada_conferir_texto(conversa(medida(limite_de_arquivo, escala) + 1))};
       }},
      {"texto: tamanho além do limite", "conversa de 200 MiB colada (recusada)",
       [](const std::filesystem::path&, double escala) {
         return std::vector{
             chamada_conferir_texto(conversa(medida(4 * limite_de_arquivo, escala)))};
       }},
      colado("texto: comprimento da linha", "uma palavra de 50 MiB colada", linha),
      em_arquivo("texto: comprimento da linha", "uma palavra de 50 MiB num .txt", linha),
      colado("texto: minúsculas mais largas", "50 MiB de Ⱥ (2 bytes, minúscula de 3) colados",
             [](std::size_t n) { return encher("", "\u023a", "", n); }),
      colado("texto: maiúsculas fora da tabela", "50 MiB de maiúsculas largas (Ａ) coladas",
             [](std::size_t n) { return encher("", "\uff21", "", n); }),
      colado("texto: maiúsculas fora da tabela", "50 MiB de maiúsculas georgianas coladas",
             [](std::size_t n) { return encher("", "\u1c90", "", n); }),
      em_arquivo("texto: bytes inválidos", "50 MiB de bytes inválidos num .txt (U+FFFD x3)",
                 [](std::size_t n) { return std::string(n, '\xff'); }),
      // A byte-order mark makes the file UTF-16 or UTF-32: two bytes of UTF-16 become up to three.
      em_arquivo("texto: UTF-16 com marca", "50 MiB de UTF-16 LE de ideogramas (2 bytes viram 3)",
                 [](std::size_t n) { return encher("\xFF\xFE", "\x2D\x4E", "", n); }),
      em_arquivo(
          "texto: UTF-16 com marca",
          "50 MiB de UTF-16 LE de substitutos soltos (cada um vira U+FFFD)",
          [](std::size_t n) { return encher("\xFF\xFE", std::string_view("\x00\xD8", 2), "", n); }),
      em_arquivo("texto: UTF-16 com marca", "50 MiB de UTF-16 BE de maiúsculas largas (Ａ)",
                 [](std::size_t n) { return encher("\xFE\xFF", "\xFF\x21", "", n); }),
      em_arquivo("texto: UTF-32 com marca", "50 MiB de UTF-32 LE de emojis",
                 [](std::size_t n) {
                   // The lengths are explicit because the mark and the character hold zero bytes,
                   // at which a plain literal would end. The mark would then shrink to FF FE,
                   // which is the UTF-16 one. The unit 00 F6 01 00 is U+1F600 in little-endian
                   // order.
                   return encher(std::string_view("\xFF\xFE\0\0", 4),
                                 std::string_view("\x00\xF6\x01\x00", 4), "", n);
                 }),
      colado("texto: brancos", "uma frase entre 50 MiB de espaços ideográficos (U+3000)",
             [](std::size_t n) {
               // The phrase and both halves within the pasted text's bound.
               const std::string metade = encher("", "\u3000", "", (n - 7) / 2);
               // "urgente" is the 7 bytes taken off first. Each half then rounds down to whole
               // 3-byte spaces: at 100 bytes, 46 per half gives 15 spaces, and 45 + 7 + 45 = 97.
               // `n` must be at least 7, as the subtraction is unsigned.
               return metade + "urgente" + metade;
             }),
      colado("texto: quebras de linha", "uma frase entre 50 MiB de quebras de linha coladas",
             [](std::size_t n) {
               const std::string metade((n - 7) / 2, '\n');
               return metade + "urgente" + metade;
             }),
      colado("texto: dígitos", "50 MiB de dígitos e separadores colados",
             [](std::size_t n) { return encher("", "+1 2345.6789-0 ", "", n); }),
      colado("host: rótulos", "host de rótulos de 1 byte (http://a.a.a…com/) colado de 50 MiB",
             host_de_rotulos),
      em_arquivo("host: rótulos", "host de rótulos de 1 byte num .txt de 50 MiB", host_de_rotulos),
      colado("host: comprimento", "um rótulo de 50 MiB (http://aaaa….com/) colado",
             [](std::size_t n) { return encher("http://", "a", ".com/", n); }),
      colado("host: comprimento", "um rótulo xn-- de 50 MiB colado",
             [](std::size_t n) { return encher("http://xn--", "a", ".com/", n); }),
      colado("host: fora do ASCII", "um rótulo de 50 MiB de é colado",
             [](std::size_t n) { return encher("http://", "\u00e9", ".com/", n); }),
      colado("host: fora do ASCII", "rótulos de é (http://é.é.é…com/) colados de 50 MiB",
             [](std::size_t n) { return encher("http://", "\u00e9.", "com/", n); }),
      colado("links: longos", "31 links de 1,6 MiB (hosts de rótulos) colados",
             [](std::size_t n) {
               std::string t;
               for (int i = 0; i < 31; ++i) {
                 // The "- 1" leaves room for the space after each link, so the 31 together stay
                 // within `n`. The number in the first label keeps the hosts distinct.
                 t.append(encher("http://x" + std::to_string(i) + ".", "a.", "com/", n / 31 - 1));
                 t.push_back(' ');
               }
               return t;
             }),
      colado("links: entre aspas", "“a.co” «b.xyz» ‹c.com› ‘d.’ repetidos, 50 MiB",
             [](std::size_t n) {
               return encher("", "\u201ca.co\u201d\u00abb.xyz\u00bb\u2039c.com\u203a\u2018d.\u2019",
                             "", n);
             }),
      // Punctuation outside ASCII ends a word; a few marks only away from the characters beside
      // which a host holds them, so those are decoded with their neighbours.
      colado("links: pontuação fora do ASCII",
             "a.co— „b.xyz“ 「c.com」 d.com… e.jp。f.co，g.io·h.me• repetidos, 50 MiB",
             [](std::size_t n) {
               // Some marks have a space beside them and others touch the next address, as in
               // "e.jp。f.co". The unit ends without a space too, so "h.me•" runs into the next
               // "a.co—".
               return encher("",
                             "a.co\u2014 \u201eb.xyz\u201c \u300cc.com\u300d d.com\u2026 "
                             "e.jp\u3002f.co\uff0cg.io\u00b7h.me\u2022",
                             "", n);
             }),
      em_arquivo("links: pontuação fora do ASCII", "a.—b.…c.「 repetidos num .txt de 50 MiB",
                 [](std::size_t n) { return encher("", "a.\u2014b.\u2026c.\u300c", "", n); }),
      colado("links: pontuação fora do ASCII", "uma palavra de 50 MiB de l·l. (o ponto fica)",
             [](std::size_t n) { return encher("http://", "l\u00b7l.", "com/", n); }),
      colado("links: pontuação fora do ASCII", "uma palavra de 50 MiB de ア・ア. (o ponto fica)",
             [](std::size_t n) { return encher("http://", "\u30a2\u30fb\u30a2.", "com/", n); }),
      colado("links: pontuação fora do ASCII", "uma palavra de 50 MiB de a。a. (o ponto fica)",
             [](std::size_t n) { return encher("http://", "a\u3002a.", "com/", n); }),
      colado("links: pontuação fora do ASCII", "50 MiB de a·.・.。 (cada marca separa)",
             [](std::size_t n) { return encher("", "a\u00b7.\u30fb.\u3002", "", n); }),
      colado("links: data:", "Data:video/chamada, e data:text/html, repetidos, 50 MiB",
             [](std::size_t n) {
               // In the first two the comma is followed by a space, as in ordinary prose. Only the
               // third has something right after the comma.
               return encher("", "Data:video/chamada, data:text/html, data:text/csv,a;b ", "", n);
             }),
      colado("links: data:", "data:…;base64, e data:…;charset=utf-8, antes de espaços, 50 MiB",
             [](std::size_t n) {
               // Both name a type and a parameter, but white space follows the comma: a space in
               // the first, a line break in the second.
               return encher("",
                             "data:application/pdf;base64, JVBERi0x Data:text/csv;charset=utf-8,\n",
                             "", n);
             }),
      em_arquivo("links: distintos", "a0.co a1.co … num .txt de 50 MiB", links_distintos),
      colado("links: distintos", "a0.co a1.co … colados, 50 MiB", links_distintos),
      em_arquivo("link: parte do usuário", "https://aaaa…@bit.ly/x num .txt de 50 MiB", usuario),
      colado("link: parte do usuário", "https://aaaa…@bit.ly/x colado, 50 MiB", usuario),
      colado("link: parte do usuário", "http://@@@@…x.com/ colado, 50 MiB", arrobas),
      em_arquivo("link: parte do usuário", "http://@@@@…x.com/ num .txt de 50 MiB", arrobas),
      colado("link: parte do usuário", "Veja http://````…@itau.com/x agora, 50 MiB", crases),
      em_arquivo("link: parte do usuário", "Veja http://````…@itau.com/x agora num .txt", crases),
      colado("chave PIX: e-mail", "a@@@@…gmail.com colada, 50 MiB (domínio lido como link)",
             chave_de_arrobas),
      em_arquivo("chave PIX: e-mail", "a@@@@…gmail.com num .txt de 50 MiB", chave_de_arrobas),
      colado("chave PIX: e-mail", "a@^^^^…@x.com colada, 50 MiB", chave_de_circunflexos),
      colado("link: caminho", "https://exemplo.com/éééé… colado, 50 MiB (codificado x3)",
             [](std::size_t n) { return encher("https://exemplo.com/", "\u00e9", "", n); }),
      colado("link: consulta", "https://exemplo.com/?éééé… colado, 50 MiB",
             [](std::size_t n) { return encher("https://exemplo.com/?", "\u00e9", "#f", n); }),
      colado("chave PIX: e-mail", "parte local de 50 MiB (aaaa…@gmail.com) colada",
             [](std::size_t n) { return encher("", "a", "@gmail.com", n); }),
      colado("chave PIX: e-mail", "parte local de 50 MiB com pontos (a.a.a…itau@gmail.com)",
             [](std::size_t n) { return encher("", "a.", "itau@gmail.com", n); }),
      colado("código PIX: colado", "código com 50 MiB de espaços colado",
             [](std::size_t n) { return codigo_pix(std::string(n > 200 ? n - 200 : 1, ' ')); }),
      colado("código PIX: colado", "código de um campo de 50 MiB colado",
             [](std::size_t n) { return encher("00020126", "9", "6304ABCD", n); }),
      colado("código PIX: citado", "000201 … 50 MiB … 6304 citados numa mensagem",
             [](std::size_t n) { return encher("pague 000201 ", "7 ", " 6304ABCD hoje", n); }),
      // Each "000201" before the CRC field may start the code: those that fit in a code are
      // tried, on spans as long as a code, or as long as the text when line breaks fill them.
      colado("código PIX: citado", "Pedido 1000201…: milhões de 000201 antes do 6304, 50 MiB",
             [](std::size_t n) { return encher("Pedido 1", "000201", "6304ABCD", n); }),
      em_arquivo("código PIX: citado", "milhões de 000201 antes do 6304 num .txt de 50 MiB",
                 [](std::size_t n) { return encher("Pedido 1", "000201", "6304ABCD", n); }),
      colado("código PIX: citado", "000201 e 😀😀😀 repetidos antes do 6304, 50 MiB",
             [](std::size_t n) {
               // The unit is 9 characters but 18 bytes, so a span measured in characters covers
               // twice as many bytes here.
               return encher("Pedido 1", "000201\U0001F600\U0001F600\U0001F600", "6304ABCD", n);
             }),
      colado("código PIX: citado", "000201 e 30.000 quebras de linha repetidos antes do 6304",
             [](std::size_t n) {
               // One unit is 30,006 bytes, so 50 MiB holds some 1,700 starts, far fewer than in
               // the cases above but each with a long run of line breaks behind it.
               return encher("Pedido 1", "000201" + std::string(30000, '\n'), "6304ABCD", n);
             }),
      em_arquivo("código PIX: citado", "000201 e 30.000 quebras de linha repetidos num .txt",
                 [](std::size_t n) {
                   return encher("Pedido 1", "000201" + std::string(30000, '\n'), "6304ABCD", n);
                 }),
      // A whole code ends at any "6304" whose CRC matches: each start within a code's reach of
      // a "6304" is walked once along its fields, 2048 starts at most.
      colado("código PIX: citado", "um 000201 e milhões de 6304 depois, 50 MiB",
             [](std::size_t n) { return encher("pague 000201", "6304", " hoje", n); }),
      colado("código PIX: citado", "um 000201 e milhões de \"6304 \" depois, 50 MiB",
             [](std::size_t n) { return encher("pague 000201 ", "6304 ", " hoje", n); }),
      colado("código PIX: citado", "000201 e 6304 intercalados, 50 MiB",
             [](std::size_t n) { return encher("", "0002016304", "", n); }),
      em_arquivo("código PIX: citado", "000201 e 6304 intercalados num .txt de 50 MiB",
                 [](std::size_t n) { return encher("", "0002016304", "", n); }),
      colado("código PIX: citado", "000201 e 6304ABCD em campos que se leem, 50 MiB",
             [](std::size_t n) { return encher("", "0002016304ABCD", "", n); }),
      colado("código PIX: citado", "000201, campo de 😀 e 6304ABCD em campos que se leem, 50 MiB",
             [](std::size_t n) {
               // Laid out as a field whose id is two emojis, whose length is 99 and whose value is
               // the 99 emojis added below. The length counts characters: the value takes 396
               // bytes, and only by characters does the field end right where "6304ABCD" begins.
               std::string unidade = "000201\U0001F600\U0001F60099";
               for (int i = 0; i < 99; ++i) unidade.append("\U0001F600");
               return encher("", unidade + "6304ABCD", "", n);
             }),
      colado("código PIX: citado", "000201, 10.000 quebras de linha e 6304ABCD repetidos",
             [](std::size_t n) {
               return encher("", "000201" + std::string(10000, '\n') + "6304ABCD", "", n);
             }),
      colado("código PIX: citado", "códigos inteiros repetidos numa mensagem de 50 MiB",
             [](std::size_t n) { return encher("Segue: ", codigo_pix("") + " ", "", n); }),
      colado("código PIX: citado", "códigos alterados repetidos numa mensagem de 50 MiB",
             [](std::size_t n) {
               std::string alterado = codigo_pix("");
               // "Bulano" is as long as "Fulano", so the fields still read to the end, but the
               // check value was computed for the other name and no longer matches.
               alterado[alterado.find("Fulano")] = 'B';
               return encher("Segue: ", alterado + " ", "", n);
             }),
      colado("código PIX: citado", "códigos alterados colados uns nos outros, 50 MiB",
             [](std::size_t n) {
               std::string alterado = codigo_pix("");
               alterado[alterado.find("Fulano")] = 'B';
               // Without a separator, the check value of one code touches the "000201" of the
               // next.
               return encher("Segue: ", alterado, "", n);
             }),
      colado("código PIX: citado", "2.000 códigos alterados e um inteiro com links e boleto depois",
             [](std::size_t n) {
               std::string alterado = codigo_pix("");
               alterado[alterado.find("Fulano")] = 'B';
               std::string t = encher("Segue: ", alterado + " ", "", 2000 * (alterado.size() + 1));
               // The intact code comes after all the altered ones, and the link, the phone and the
               // boleto after it, so they are reached only once the altered codes have been
               // passed.
               t.append(codigo_pix("")).append(" https://bit-ly.xyz/x +1 415 555 2671 ");
               t.append("34191.79001 01043.510047 91020.150008 1 96610000010000 ");
               // Chat fills what is left up to `n`. At a small scale the head may already be
               // longer, and a single byte is then added instead of letting the subtraction wrap.
               return t + conversa(n > t.size() ? n - t.size() : 1);
             }),
      // A text that starts with a code and goes on is a message: the code's end is found from
      // its start, once.
      colado("código PIX: colado", "código seguido de 50 MiB de conversa",
             [](std::size_t n) {
               const std::string c = codigo_pix("");
               // The 1 taken off is the line break, so the whole is `n` bytes when the code fits.
               return c + "\n" + conversa(n > c.size() + 1 ? n - c.size() - 1 : 1);
             }),
      colado("código PIX: colado",
             "código alterado (chave mais longa) seguido de 50 MiB de conversa",
             [](std::size_t n) {
               std::string c = codigo_pix("");
               // The digits land at the end of the phone key, while the lengths before it stay as
               // they were. A reader of fields therefore takes "99" as an id and the following
               // "52" as its length, skips 52 characters to the middle of "Sao Paulo", and finds
               // no digits there.
               c.insert(c.find("5204"), "99");
               return c + " valeu\n" + conversa(n > c.size() + 7 ? n - c.size() - 7 : 1);
             }),
      // Other numbers that hold "000201" and "6304" are no code, each start read a few fields.
      colado("código PIX: citado", "pedidos, boletos, telefones e CEPs com 000201 e 6304, 50 MiB",
             [](std::size_t n) {
               // Each number holds one of the marks by chance: "5000201" and "96610000020100" the
               // start, "96304-8800" and "06304-000" the end. The last item does begin like a
               // code, with an account said to be 58 characters long, but a space follows.
               return encher("",
                             "Pedido 5000201 saiu. Central 96304-8800. Boleto 34191.79001 "
                             "01043.510047 91020.150008 9 96610000020100, CEP 06304-000. "
                             "0002010102112658 ",
                             "", n);
             }),
      // A start that reads up to the PIX domain and finds no end walks a code's reach, fields and
      // then shape: 2048 such walks at most.
      colado("código PIX: citado", "contas PIX que se leem por 10.300 caracteres sem CRC, 50 MiB",
             [](std::size_t n) {
               // The account (id 26, length 18) is followed by a field with id 99 and length 99,
               // filled by the sevens. That field ends exactly where the next repeat starts, whose
               // "000201" reads as one more field, so the walk goes on from repeat to repeat
               // without meeting a "6304".
               return encher("", "00020126180014br.gov.bcb.pix9999" + std::string(99, '7'), "", n);
             }),
      colado("código PIX: citado", "contas PIX sem campo algum depois, repetidas em 50 MiB",
             [](std::size_t n) { return encher("", "00020126580014br.gov.bcb.pix ", "", n); }),
      colado("código PIX: citado", "códigos alterados de comprimento quebrado, 50 MiB",
             [](std::size_t n) {
               std::string c = codigo_pix("");
               // The same lengthened key as above, here in code after code with only a space
               // between them.
               c.insert(c.find("5204"), "99");
               return encher("Segue: ", c + " ", "", n);
             }),
      colado("código PIX: citado", "códigos dinâmicos de gateways, um por linha, 50 MiB",
             [](std::size_t n) {
               // Two codes of different lengths alternate. The second location contains "6304AB",
               // so a "6304" turns up inside a field, before the code's real check field.
               return encher("Boletos do mês:\n",
                             codigo_dinamico("pix.asaas.com/qr/cobv/8b3da2f35f8d4c5e9a1b2c3d4e") +
                                 "\n" + codigo_dinamico("qr.iugu.com/public/payload/v2/6304AB") +
                                 "\n",
                             " https://bit-ly.xyz/x", n);
             }),
      // A code cut short ends where its fields stop; the search of a CRC field that a changed
      // code would have walks a code's reach first, 2048 times at most, and a code never runs
      // into the next one.
      colado("código PIX: citado", "códigos cortados, um por linha entre palavras, 50 MiB",
             [](std::size_t n) {
               const std::string c = codigo_pix("");
               // The cut leaves "6304" with two of its four digits, and the line break comes where
               // the other two would be.
               return encher("Segue:\n", c.substr(0, c.size() - 2) + "\nvaleu\n", "", n);
             }),
      colado("código PIX: citado", "códigos cortados seguidos de códigos alterados, 50 MiB",
             [](std::size_t n) {
               const std::string c = codigo_pix("");
               std::string alterado = c;
               alterado[alterado.find("Fulano")] = 'B';
               // One check digit is left before the line break, and a full-length code with a
               // stale check value follows, so a search that ran past the cut would find a "6304"
               // that belongs to the next code.
               return encher("", c.substr(0, c.size() - 3) + "\n" + alterado + "\n", "", n);
             }),
      colado("código PIX: citado", "nomes cortados seguidos de palavras na mesma linha, 50 MiB",
             [](std::size_t n) {
               const std::string c = codigo_pix("");
               // The name field still declares 13 characters but only "Ful" is left, so read by
               // its length it takes in the words after it: "Ful valeu pel".
               return encher("", c.substr(0, c.find("Fulano") + 3) + " valeu pela compra ", "", n);
             }),
      colado("código PIX: citado", "códigos alterados com 000201 na descrição, 50 MiB",
             [](std::size_t n) {
               std::string conta = "0014br.gov.bcb.pix0114+55119876543210254";
               // Nine repeats make the 54 characters that "0254" declares and bring the account to
               // 94. A tenth would make it 100, too long for a two-digit length.
               for (int i = 0; i < 9; ++i) conta += "000201";
               std::string c = codigo_pix("", "26" + std::to_string(conta.size()) + conta +
                                                  "5204000053039865802BR5913Fulano de Tal"
                                                  "6009Sao Paulo62070503***6304");
               // Changed after the check value was computed, so no start, neither the real one nor
               // the nine in the description, leads to a matching end.
               c[c.find("Fulano")] = 'B';
               return encher("", c + " ", "", n);
             }),
      colado("código PIX: colado", "código cortado seguido de 50 MiB de conversa",
             [](std::size_t n) {
               const std::string c = codigo_pix("");
               // The sum uses the uncut length, so the text comes out two bytes under `n`.
               return c.substr(0, c.size() - 2) + "\n" +
                      conversa(n > c.size() + 1 ? n - c.size() - 1 : 1);
             }),
      {"resultado: tamanho da resposta",
       "20 links com todos os sinais e o que carregam no limite, táticas, telefones, PIX e "
       "boleto, num texto de 50 MiB",
       [](const std::filesystem::path&, double escala) {
         const std::size_t tamanho = medida(limite_de_arquivo, escala);
         // The part that gives findings does not scale: with the links it takes about 2 MB, even
         // when `tamanho` is smaller.
         std::string t = conversa(4096);
         t.append(" +1 415 555 2671 +44 20 7946 0958 +33 1 23 45 67 89 pix: ");
         t.append(codigo_pix("")).append(" boleto 34191.79001 01043.510047 91020.150008 1 ");
         t.append("96610000010000 ");
         // Each link is about 100 KB, nearly all of it the user part. The space ends the link, so
         // the next one, or the filler, starts a new word.
         for (std::size_t i = 0; i < 20; ++i) t.append(link_com_tudo(i, 100000)).push_back(' ');
         // The rest is one long word of "x", which brings the text to exactly `tamanho` when there
         // is room, or adds a single byte when there is none.
         t.append(encher("", "x", "", tamanho > t.size() ? tamanho - t.size() : 1));
         return std::vector{chamada_conferir_texto(t)};
       }},
  };
}

}  // namespace varredura
