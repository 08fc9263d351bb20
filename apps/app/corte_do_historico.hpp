// How much of a result the history keeps. The screen shows a check's result whole; its stored
// entry is bounded, so that fifty of them stay a file of a few megabytes however hostile the
// inputs were (a text of control characters takes six bytes a character as written, "\u0001").
// Sizes are bytes as the history file writes them. Each text keeps its room whole, or is cut on a
// character boundary and ends with "…"; each list keeps its elements in order while they fit its
// room. Findings skip one that does not fit and go on, and a quarter of their room is kept for
// codes not yet kept, so that a thousand findings of one kind do not hide the others. A text or
// a list that fits is never touched, so cutting an entry that was already cut changes nothing.
// Ordinary results fit whole: the rooms are several times what the engine's texts take.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "motor/analise.hpp"

namespace app {

namespace espaco_guardado {
// Each text, between its quotation marks.
inline constexpr std::size_t codigo = 64;
inline constexpr std::size_t titulo = 512;
inline constexpr std::size_t explicacao = 1536;
inline constexpr std::size_t trecho = 640;  // 160 characters of up to four bytes
inline constexpr std::size_t resumo = 512;
inline constexpr std::size_t rotulo = 128;
inline constexpr std::size_t valor = 1024;
inline constexpr std::size_t conselho = 512;
inline constexpr std::size_t dominio = 512;
inline constexpr std::size_t entrada = 12 * 1024;  // 4000 characters of up to three bytes
// Each list, between its brackets.
inline constexpr std::size_t sinais = 30 * 1024;
inline constexpr std::size_t reserva_para_codigos_novos = sinais / 4;
inline constexpr std::size_t dados = 8 * 1024;
inline constexpr std::size_t conselhos = 6 * 1024;
inline constexpr std::size_t dominios = 4 * 1024;
}  // namespace espaco_guardado

// The most a stored entry (one `Item` as the history file writes it) can take.
inline constexpr std::size_t maior_item_guardado = [] {
  namespace e = espaco_guardado;
  constexpr std::string_view moldura =
      R"({"quando":-9223372036854775808,"analise":{"tipo":"chave_pix","risco":"sem_sinais",)"
      R"("pontos":4294967295,"resumo":"","sinais":[],"dados":[],"conselhos":[],"dominios":[],)"
      R"("entrada":""}})";
  return moldura.size() + e::resumo + e::sinais + e::dados + e::conselhos + e::dominios +
         e::entrada;
}();
static_assert(maior_item_guardado <= 64 * 1024);

// Room kept for each element of a list in order: it fits while the elements kept so far and
// their commas leave room for it; once one does not fit, neither does any after it.
class Cota {
 public:
  explicit Cota(std::size_t espaco) : livre_(espaco) {}
  [[nodiscard]] bool aceitar(std::size_t tamanho);
  // Whether an element of any size would still be looked at.
  [[nodiscard]] bool aberta() const { return aberta_; }

 private:
  std::size_t livre_;
  bool primeiro_ = true;
  bool aberta_ = true;
};

// The room of the findings: each that fits is kept, the others are skipped; one whose code is
// not yet kept may use the last quarter of the room.
class CotaDeSinais {
 public:
  [[nodiscard]] bool aceitar(std::string_view codigo, std::size_t tamanho);

 private:
  std::size_t usado_ = 0;
  std::vector<std::string> codigos_;
};

// Cuts `texto` to `espaco` bytes as written: unchanged when it fits, else its longest beginning
// that fits with "…" after it.
void cortar_texto(std::string& texto, std::size_t espaco);

// Ends a text of which only a beginning was kept, one that fits `espaco`: cut as `cortar_texto`
// would have cut the whole.
void encerrar_cortado(std::string& comeco, std::size_t espaco);

// The result as the history keeps it.
void cortar_para_o_historico(motor::Analise& analise);

}  // namespace app
