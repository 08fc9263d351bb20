// Any pasted bytes, or the bytes of a text file with a byte-order mark: the file's text is valid
// UTF-8, and the check answers a result or "empty", never crashes, and finds links that each look
// like links. The PIX codes it quotes come in order, apart, each from a format field to a CRC
// field or, cut short, to where it stops on its first line.
#include "motor/texto.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "codigos_pix.hpp"
#include "motor/arquivo.hpp"
#include "motor/pix.hpp"
#include "motor/utf8.hpp"
#include "utf8_valido.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const std::string_view bytes(reinterpret_cast<const char*>(dados), tamanho);
  // As a text file gives them: a byte-order mark says how the bytes are written. The text is
  // valid UTF-8, and grows at most to three bytes per byte of UTF-8, three per two of UTF-16,
  // four per four of UTF-32 (and a U+FFFD for the bytes left over).
  const auto [codificacao, marca] = motor::codificacao_do_texto(bytes);
  const std::string_view sem_marca = bytes.substr(marca);
  const std::string lido = motor::decodificar_texto(sem_marca, codificacao);
  const std::size_t n = sem_marca.size();
  const std::size_t maximo =
      codificacao == motor::Codificacao::utf8 ? 3 * n
      : codificacao == motor::Codificacao::utf16le || codificacao == motor::Codificacao::utf16be
          ? n / 2 * 3 + 3
          : n + 3;
  if (!motor::e_utf8_valido(lido) || lido.size() > maximo) std::abort();
  // Without a mark the bytes go to the check as they are.
  const std::string_view texto = marca == 0 ? bytes : std::string_view(lido);
  const motor::Resultado r = motor::conferir_texto(texto, 20'000);
  if (const auto* a = std::get_if<motor::Analise>(&r)) {
    if (motor::utf8::contar(a->entrada) > 4000) std::abort();
    // Nothing the result carries grows with the input.
    for (const auto& s : a->sinais) {
      if (s.trecho && motor::utf8::contar(*s.trecho) > 160) std::abort();
      if (s.titulo.size() + s.explicacao.size() > 4000) std::abort();
    }
    for (const auto& d : a->dados) {
      if (motor::utf8::contar(d.valor) > 160) std::abort();
    }
    for (const auto& d : a->dominios) {
      if (motor::utf8::contar(d) > 160) std::abort();
    }
  } else if (!motor::aparar(texto).empty()) {
    std::abort();  // only a blank text may be refused
  }
  const auto links = motor::achar_links_no_texto(texto);
  for (const auto& link : links) {
    // A data address cut at the quote or markup right after its "," is one in the text; alone,
    // that "," ends the text and may close a clause, so it is judged with data after it.
    if (!motor::parece_link(link) && !(link.ends_with(',') && motor::parece_link(link + "x"))) {
      std::abort();
    }
  }
  // With a limit, the first ones of the same list.
  const std::size_t limite = tamanho % 4;
  const auto primeiros = motor::achar_links_no_texto(texto, limite);
  if (primeiros.size() != std::min(limite, links.size()) ||
      !std::equal(primeiros.begin(), primeiros.end(), links.begin())) {
    std::abort();
  }
  const char* fim_anterior = texto.data();
  for (const std::string_view codigo : motor::codigos_pix_no_texto(texto)) {
    if (codigo.data() < fim_anterior || !codigo.starts_with("000201")) std::abort();
    // Line breaks aside, it is no longer than a code can be, and it ends with its CRC field
    // unless it was cut short, which ends at its first line break or before.
    std::string limpo(codigo);
    std::erase_if(limpo, [](char c) { return c == '\n' || c == '\r'; });
    const bool com_crc =
        limpo.size() >= 14 && limpo.substr(limpo.size() - 8, 4) == "6304" &&
        limpo.substr(limpo.size() - 4).find_first_not_of("0123456789abcdefABCDEF") ==
            std::string::npos;
    if ((!com_crc && limpo.size() != codigo.size()) ||
        motor::utf8::contar(limpo) > motor::maior_codigo_pix) {
      std::abort();
    }
    fim_anterior = codigo.data() + codigo.size();
  }
  return 0;
}
