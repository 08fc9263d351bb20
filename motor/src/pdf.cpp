// poppler-cpp behind the PDF reader. poppler reports damaged files on standard error by default;
// the check reports them itself, so its messages are silenced.
#include "pdf.hpp"

#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-page.h>

#include <climits>
#include <cstdint>
#include <mutex>
#include <string>

#include "motor/arquivo.hpp"
#include "utf8_valido.hpp"

namespace motor::pdf {
namespace {

void silenciar_poppler() {
  static std::once_flag feito;
  std::call_once(
      feito, [] { poppler::set_debug_error_function([](const std::string&, void*) {}, nullptr); });
}

// A page count written as an integer after "/Count": where its digits are and what they say.
struct Contagem {
  std::size_t inicio;
  std::size_t largura;
  std::uint64_t valor;
};

constexpr bool branco(char c) {
  return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}
constexpr bool digito(char c) { return c >= '0' && c <= '9'; }

// Every "/Count" followed by an integer in the bytes; an indirect reference ("/Count 12 0 R"), a
// real number or a longer name ("/Counter") is none.
std::vector<Contagem> contagens(std::string_view bytes) {
  constexpr std::string_view chave = "/Count";
  std::vector<Contagem> achadas;
  const std::size_t n = bytes.size();
  for (auto pos = bytes.find(chave); pos != std::string_view::npos;
       pos = bytes.find(chave, pos + chave.size())) {
    std::size_t i = pos + chave.size();
    if (i == n || !branco(bytes[i])) continue;
    while (i < n && branco(bytes[i])) ++i;
    const std::size_t inicio = i;
    std::uint64_t valor = 0;
    while (i < n && digito(bytes[i]) && i - inicio < 18) valor = valor * 10 + (bytes[i++] - '0');
    if (i == inicio || (i < n && (digito(bytes[i]) || bytes[i] == '.'))) continue;
    std::size_t j = i;
    while (j < n && branco(bytes[j])) ++j;
    if (j > i && j < n && digito(bytes[j])) {
      while (j < n && digito(bytes[j])) ++j;
      while (j < n && branco(bytes[j])) ++j;
      if (j < n && bytes[j] == 'R') continue;
    }
    achadas.push_back({inicio, i - inicio, valor});
  }
  return achadas;
}

}  // namespace

Documento::Documento(std::unique_ptr<poppler::document> doc) : doc_(std::move(doc)) {}
Documento::Documento(Documento&&) noexcept = default;
Documento& Documento::operator=(Documento&& outro) noexcept {
  doc_ = std::move(outro.doc_);  // the document goes before the bytes it reads
  copia_ = std::move(outro.copia_);
  return *this;
}
Documento::~Documento() = default;

std::optional<Documento> Documento::abrir(std::string_view bytes) {
  auto documento = carregar(bytes);
  if (!documento || documento->doc_->pages() > 0) return documento;
  const auto achadas = contagens(bytes);
  if (achadas.empty()) return documento;
  // Counts that fit the file are tried from the most pages read down; an occurrence keeps its
  // width, padded with blanks, so that every offset in the file stays right.
  auto copia = std::make_unique<std::string>(bytes);
  for (std::uint64_t k = paginas_lidas_do_pdf; k >= 1; --k) {
    const std::string escrito = std::to_string(k);
    bool mudou = false;
    for (const auto& c : achadas) {
      if (c.valor <= k || c.largura < escrito.size()) continue;
      copia->replace(c.inicio, c.largura, escrito + std::string(c.largura - escrito.size(), ' '));
      mudou = true;
    }
    if (!mudou) continue;
    auto corrigido = carregar(*copia);
    if (corrigido && corrigido->doc_->pages() > 0) {
      corrigido->copia_ = std::move(copia);
      return corrigido;
    }
  }
  return documento;
}

std::optional<Documento> Documento::carregar(std::string_view bytes) {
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

std::vector<int> Documento::paginas(std::size_t maximo) const {
  std::vector<int> numeros;
  const int n = doc_->pages();
  for (int i = 0; i < n && numeros.size() < maximo; ++i) {
    // The tree's count may say more pages than it holds: the first page missing ends the list.
    try {
      const std::unique_ptr<poppler::page> pagina(doc_->create_page(i));
      if (!pagina) break;
    } catch (...) {
      break;
    }
    numeros.push_back(i);
  }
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
