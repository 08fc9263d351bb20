// The bound of a stored entry. Each text is measured only up to its room, so cutting a result
// whose texts are megabytes long costs no more than cutting a small one.
#include "corte_do_historico.hpp"

#include <algorithm>
#include <utility>

#include "json.hpp"
#include "motor/utf8.hpp"

namespace app {
namespace {

struct Medida {
  std::size_t bytes;  // of the longest beginning that fits
  bool inteiro;       // the whole text fits
};

// Walks whole characters and stops at the first that does not fit, so the returned length never
// splits one. With room 6, "a" followed by U+0001 gives {1, false}: the letter takes 1 byte and
// the escape needs 6 of the 5 left.
Medida medir(std::string_view texto, std::size_t espaco) {
  std::size_t usado = 0;
  std::size_t i = 0;
  while (i < texto.size()) {
    const auto b = static_cast<unsigned char>(texto[i]);
    std::size_t bytes = 1;
    std::size_t escritos = 0;
    if (b < 0x80) {
      escritos = tamanho_escrito(b);
    } else {
      bytes = motor::utf8::decodificar(texto, i).bytes;
      escritos = bytes == 1 ? 3 : bytes;  // a byte that is not UTF-8 is written as U+FFFD
    }
    // Subtracting cannot wrap, because usado never passes espaco.
    if (escritos > espaco - usado) return {i, false};
    usado += escritos;
    i += bytes;
  }
  return {i, true};
}

constexpr std::string_view reticencias = "\u2026";

// Keeps, in order, the elements that `manter` takes.
template <class T, class Manter>
void filtrar(std::vector<T>& lista, Manter manter) {
  std::size_t k = 0;
  for (std::size_t i = 0; i < lista.size(); ++i) {
    if (!manter(lista[i])) continue;
    // The index check avoids moving an element onto itself, which could empty it.
    if (k != i) lista[k] = std::move(lista[i]);
    ++k;
  }
  lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(k), lista.end());
}

void cortar_textos(std::vector<std::string>& lista, std::size_t espaco,
                   std::size_t espaco_da_lista) {
  Cota cota(espaco_da_lista);
  filtrar(lista, [&](std::string& texto) {
    // Once the quota has closed, the remaining texts are dropped without being measured or cut.
    if (!cota.aberta()) return false;
    cortar_texto(texto, espaco);
    return cota.aceitar(tamanho_em_json(texto));
  });
}

}  // namespace

bool Cota::aceitar(std::size_t tamanho) {
  if (!aberta_) return false;
  // Every element after the first also pays for its comma: with room 10, sizes 4 and 5 fill it
  // exactly.
  const std::size_t precisa = tamanho + (primeiro_ ? 0 : 1);
  if (precisa > livre_) {
    aberta_ = false;
    return false;
  }
  livre_ -= precisa;
  primeiro_ = false;
  return true;
}

bool CotaDeSinais::aceitar(std::string_view codigo, std::size_t tamanho) {
  namespace e = espaco_guardado;
  const bool novo = std::find(codigos_.begin(), codigos_.end(), codigo) == codigos_.end();
  // A code already kept stops at 23040 bytes, a new one at 30720. A refusal changes no state, so a
  // smaller finding can still enter later.
  const std::size_t teto = novo ? e::sinais : e::sinais - e::reserva_para_codigos_novos;
  const std::size_t precisa = usado_ + (usado_ > 0 ? 1 : 0) + tamanho;
  if (precisa > teto) return false;
  usado_ = precisa;
  if (novo) codigos_.emplace_back(codigo);
  return true;
}

void cortar_texto(std::string& texto, std::size_t espaco) {
  if (medir(texto, espaco).inteiro) return;
  encerrar_cortado(texto, espaco);
}

void encerrar_cortado(std::string& comeco, std::size_t espaco) {
  // The ellipsis takes 3 bytes, so espaco must be at least 3 or the subtraction wraps. A room of
  // 512 keeps up to 509 bytes of text.
  comeco.resize(medir(comeco, espaco - reticencias.size()).bytes);
  comeco.append(reticencias);
}

void cortar_para_o_historico(motor::Analise& a) {
  namespace e = espaco_guardado;
  cortar_texto(a.resumo, e::resumo);

  CotaDeSinais sinais;
  filtrar(a.sinais, [&](motor::Sinal& s) {
    // The texts are cut before the quota sees them, so both the code compared and the size charged
    // are those stored.
    cortar_texto(s.codigo, e::codigo);
    cortar_texto(s.titulo, e::titulo);
    cortar_texto(s.explicacao, e::explicacao);
    if (s.trecho) cortar_texto(*s.trecho, e::trecho);
    return sinais.aceitar(s.codigo, tamanho_em_json(s));
  });

  Cota dados(e::dados);
  filtrar(a.dados, [&](motor::Dado& d) {
    if (!dados.aberta()) return false;
    cortar_texto(d.rotulo, e::rotulo);
    cortar_texto(d.valor, e::valor);
    return dados.aceitar(tamanho_em_json(d));
  });

  cortar_textos(a.conselhos, e::conselho, e::conselhos);
  cortar_textos(a.dominios, e::dominio, e::dominios);
  cortar_texto(a.entrada, e::entrada);
}

}  // namespace app
