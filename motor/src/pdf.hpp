// The PDF reader behind the boleto PDF check: open a document from memory (also one encrypted
// without a user password), list its pages, and give the text of chosen pages. poppler does the
// work; this is the only file that talks to it.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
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

}  // namespace motor::pdf
