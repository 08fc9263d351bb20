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
  // None for bytes that are no PDF, a damaged one, or one that needs a password. A page tree
  // whose count says more pages than the file has objects lists none in poppler: such a document
  // is opened again from a copy whose counts say at most `paginas_lidas_do_pdf`, so that the
  // pages it holds are found.
  [[nodiscard]] static std::optional<Documento> abrir(std::string_view bytes);

  Documento(Documento&&) noexcept;
  Documento& operator=(Documento&&) noexcept;
  ~Documento();

  // The numbers of the first `maximo` pages that exist, ascending (poppler counts from 0). A page
  // tree whose count says more pages than it holds lists only those it holds: poppler takes the
  // count as said (up to the number of objects) and finds no page past the last one.
  [[nodiscard]] std::vector<int> paginas(std::size_t maximo) const;

  // The UTF-8 text of each page asked for, in the order asked; none for a page whose text
  // cannot be extracted.
  [[nodiscard]] std::vector<std::optional<std::string>> textos(std::span<const int> paginas) const;

 private:
  explicit Documento(std::unique_ptr<poppler::document> doc);
  [[nodiscard]] static std::optional<Documento> carregar(std::string_view bytes);
  // The bytes poppler reads in place, when they are a corrected copy: declared first, so that they
  // outlive the document.
  std::unique_ptr<std::string> copia_;
  std::unique_ptr<poppler::document> doc_;
};

// The text of each page read, in order; none for a page whose text cannot be extracted.
using Textos = std::vector<std::optional<std::string>>;

// The limits of the helper. The whole check of a PDF, the program's part and the helper's, keeps
// within 2 s of CPU time and 300 MB: the program starts, reads the file (50 MiB at most), hands
// it to the helper in a memory file, which the helper maps rather than copies, and checks the
// text that comes back (16 MiB at most, about half a second); the rest is the helper's. Its CPU
// time is counted to the millisecond (a whole second, the finest a resource limit counts, would
// leave too little or too much); its address space is limited unless it runs under
// AddressSanitizer, whose shadow memory needs terabytes of address space. A busy reader ends at
// the CPU limit; the looser wall-clock limit catches one that waits, without failing an honest
// file on a machine too loaded to give the reader its CPU time. Honest boletos take a tenth of
// these limits or less.
inline constexpr std::chrono::milliseconds tempo_maximo_do_pdf{10'000};
inline constexpr std::chrono::milliseconds cpu_maxima_do_pdf{1'000};
inline constexpr std::size_t memoria_maxima_do_pdf = 192u << 20;
// More text than this from the pages read is no boleto: the reader is stopped.
inline constexpr std::size_t texto_maximo_do_pdf = 16u << 20;
// The helper's exit status when it ran out of memory or passed the text limit.
inline constexpr int status_pesado = 3;

// Why a PDF's text could not be had.
enum class FalhaDoPdf : std::uint8_t {
  ilegivel,    // no PDF, a damaged or locked one, or a reader failing
  pesado,      // the reader was stopped at its limit of CPU time, memory, wall-clock time or text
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
