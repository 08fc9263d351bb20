// The PDF reader behind the boleto PDF check. A PDF is outside input that can inflate to gigabytes
// or loop for minutes, so the check reads it in a child process (`textos_do_pdf`, the helper
// mk-pdf-texto) under limits of memory, CPU and wall-clock time. `Documento` is the in-process
// reader the helper runs: open a document from memory (also one encrypted without a user
// password), list its pages, and give the text of chosen pages. poppler does the work; pdf.cpp is
// the only file that talks to it.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace poppler {
class document;
}

namespace motor::pdf {

class Documento {
 public:
  // None for bytes that are no PDF, a damaged one, or one that needs a password.
  [[nodiscard]] static std::optional<Documento> abrir(std::string_view bytes);

  Documento(Documento&&) noexcept;
  Documento& operator=(Documento&&) noexcept;
  ~Documento();

  // The page numbers, ascending (poppler counts from 0).
  [[nodiscard]] std::vector<int> paginas() const;

  // The UTF-8 text of each page asked for, in the order asked; none for a page whose text
  // cannot be extracted.
  [[nodiscard]] std::vector<std::optional<std::string>> textos(std::span<const int> paginas) const;

 private:
  explicit Documento(std::unique_ptr<poppler::document> doc);
  std::unique_ptr<poppler::document> doc_;
};

// The text of each page read, in order; none for a page whose text cannot be extracted.
using Textos = std::vector<std::optional<std::string>>;

// The limits of the helper. Its address space is limited unless it runs under AddressSanitizer,
// whose shadow memory needs terabytes of address space; CPU and wall-clock time are always
// limited. A busy reader ends at the CPU limit; the looser wall-clock limit catches one that waits,
// without failing an honest file on a machine too loaded to give the reader its CPU time.
inline constexpr std::chrono::milliseconds tempo_maximo_do_pdf{10'000};
inline constexpr unsigned segundos_de_cpu_do_pdf = 4;
inline constexpr std::size_t memoria_maxima_do_pdf = 384u << 20;
// More text than this from the pages read is no boleto: the reader is stopped.
inline constexpr std::size_t texto_maximo_do_pdf = 16u << 20;

// Why a PDF's text could not be had.
enum class FalhaDoPdf : std::uint8_t {
  ilegivel,    // no PDF, a damaged or locked one, or a reader stopped at a limit or failing
  sem_leitor,  // the helper is missing or cannot be started: nothing was read
};

using LeituraDoPdf = std::variant<Textos, FalhaDoPdf>;

// Reads the text of the first `paginas_lidas_do_pdf` pages in the helper beside the running
// executable (`caminho_do_leitor`).
[[nodiscard]] LeituraDoPdf textos_do_pdf(std::string_view bytes);

// As above, with the helper at `leitor`. The helper cannot be started when the path names no
// file it may run, or when it ends with status 127, as a program that the system could not load
// ends (a library of it missing, say).
[[nodiscard]] LeituraDoPdf textos_do_pdf(std::string_view bytes, const std::string& leitor);

// The helper's reply: for each page, "T", its length as four bytes (little-endian) and its text,
// or "N" for a page whose text could not be extracted.
[[nodiscard]] std::string codificar_textos(const Textos& textos);
// None for a reply that is not well formed or holds more than `paginas` pages.
[[nodiscard]] std::optional<Textos> decodificar_textos(std::string_view resposta,
                                                       std::size_t paginas);

// Where the helper is: "mk-pdf-texto" beside the running executable, and nowhere else (a path
// compiled in or taken from the environment could run whatever someone put there). Empty when
// the executable's own path cannot be read.
[[nodiscard]] std::string caminho_do_leitor();

}  // namespace motor::pdf
