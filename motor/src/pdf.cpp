// poppler-cpp behind the PDF reader. poppler reports damaged files on standard error by default;
// the check reports them itself, so its messages are silenced.
#include "pdf.hpp"

#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-page.h>

#include <climits>
#include <mutex>

#include "utf8_valido.hpp"

namespace motor::pdf {
namespace {

void silenciar_poppler() {
  static std::once_flag feito;
  std::call_once(
      feito, [] { poppler::set_debug_error_function([](const std::string&, void*) {}, nullptr); });
}

}  // namespace

Documento::Documento(std::unique_ptr<poppler::document> doc) : doc_(std::move(doc)) {}
Documento::Documento(Documento&&) noexcept = default;
Documento& Documento::operator=(Documento&&) noexcept = default;
Documento::~Documento() = default;

std::optional<Documento> Documento::abrir(std::string_view bytes) {
  silenciar_poppler();
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
  try {
    // poppler reads the caller's bytes in place; they outlive the document within one check.
    std::unique_ptr<poppler::document> doc(
        poppler::document::load_from_raw_data(bytes.data(), static_cast<int>(bytes.size())));
    if (!doc || doc->is_locked()) return std::nullopt;
    return Documento(std::move(doc));
  } catch (...) {
    return std::nullopt;
  }
}

std::vector<int> Documento::paginas() const {
  std::vector<int> numeros;
  const int n = doc_->pages();
  numeros.reserve(n > 0 ? static_cast<std::size_t>(n) : 0);
  for (int i = 0; i < n; ++i) numeros.push_back(i);
  return numeros;
}

std::vector<std::optional<std::string>> Documento::textos(std::span<const int> paginas) const {
  std::vector<std::optional<std::string>> saida;
  saida.reserve(paginas.size());
  for (const int numero : paginas) {
    try {
      const std::unique_ptr<poppler::page> pagina(doc_->create_page(numero));
      if (!pagina) {
        saida.emplace_back();
        continue;
      }
      const auto bytes = pagina->text().to_utf8();
      saida.emplace_back(utf8_valido(std::string_view(bytes.data(), bytes.size())));
    } catch (...) {
      saida.emplace_back();
    }
  }
  return saida;
}

}  // namespace motor::pdf
