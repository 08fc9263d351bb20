// The JSON form of results and of the history. The writers append straight into one growing
// buffer; the history reader fills the records straight from the values that the reader in
// pieces hands it, so neither side builds a tree, and cuts each entry while it reads when asked.
#include "json.hpp"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <utility>

#include "casca/leitor_json.hpp"
#include "corte_do_historico.hpp"
#include "json_em_partes.hpp"
#include "motor/utf8.hpp"

namespace app {
namespace {

using motor::Analise;
using motor::Dado;
using motor::Gravidade;
using motor::Risco;
using motor::Sinal;
using motor::Tipo;
using nlohmann::json;

// ---------------------------------------------------------------------------------------------
// Writing

template <class Inteiro>
void escrever_inteiro(std::string& saida, Inteiro n) {
  // A 64-bit integer takes at most 20 characters, sign included (-9223372036854775808), so 24
  // bytes always hold the number and the error code of to_chars needs no look. Nothing adds a
  // terminating NUL: the end pointer alone gives the length.
  char digitos[24];
  const auto fim = std::to_chars(digitos, digitos + sizeof digitos, n).ptr;
  saida.append(digitos, fim);
}

void escrever_lista_de_textos(std::string& saida, const std::vector<std::string>& textos) {
  saida += '[';
  for (std::size_t i = 0; i < textos.size(); ++i) {
    if (i > 0) saida += ',';
    escrever_texto(saida, textos[i]);
  }
  saida += ']';
}

// Writes every key even when its value is empty, because both readers refuse an analysis that
// lacks one of the nine. The commas between keys sit inside the raw literals, so a new key must
// bring its own, and must also enter `chaves_da_analise` and both readers.
void escrever_analise(std::string& saida, const Analise& a) {
  saida += R"({"tipo":)";
  escrever_texto(saida, motor::nome(a.tipo));
  saida += R"(,"risco":)";
  escrever_texto(saida, motor::nome(a.risco));
  saida += R"(,"pontos":)";
  escrever_inteiro(saida, a.pontos);
  saida += R"(,"resumo":)";
  escrever_texto(saida, a.resumo);
  saida += R"(,"sinais":[)";
  for (std::size_t i = 0; i < a.sinais.size(); ++i) {
    if (i > 0) saida += ',';
    escrever_sinal(saida, a.sinais[i]);
  }
  saida += R"(],"dados":[)";
  for (std::size_t i = 0; i < a.dados.size(); ++i) {
    if (i > 0) saida += ',';
    escrever_dado(saida, a.dados[i]);
  }
  saida += R"(],"conselhos":)";
  escrever_lista_de_textos(saida, a.conselhos);
  saida += R"(,"dominios":)";
  escrever_lista_de_textos(saida, a.dominios);
  saida += R"(,"entrada":)";
  escrever_texto(saida, a.entrada);
  saida += '}';
}

void escrever_item(std::string& saida, const Item& item) {
  saida += R"({"quando":)";
  escrever_inteiro(saida, item.quando);
  saida += R"(,"analise":)";
  escrever_analise(saida, item.analise);
  saida += '}';
}

std::string buffer_novo() {
  std::string saida;
  saida.reserve(128);
  return saida;
}

// ---------------------------------------------------------------------------------------------
// Record keys and enumeration names, shared by both readers

constexpr std::array<std::string_view, 2> chaves_do_item{"quando", "analise"};
// The position of a key here is its number everywhere in the history reader: the bit set in
// `Nivel::vistos` and the value stored in `Nivel::campo`. The order must therefore be that of
// `CampoDaAnalise`; "pontos" is element 2, so it sets bit 4 and matches the enumerator `pontos`.
constexpr std::array<std::string_view, 9> chaves_da_analise{
    "tipo", "risco", "pontos", "resumo", "sinais", "dados", "conselhos", "dominios", "entrada"};
constexpr std::array<std::string_view, 5> chaves_do_sinal{"codigo", "gravidade", "titulo",
                                                          "explicacao", "trecho"};
constexpr std::array<std::string_view, 2> chaves_do_dado{"rotulo", "valor"};

enum CampoDaAnalise { tipo, risco, pontos, resumo, sinais, dados, conselhos, dominios, entrada };
// Same order as `chaves_do_sinal`. Items and data rows have no such enumeration: the reader uses
// the bare positions 0 and 1 of their key arrays.
enum CampoDoSinal { codigo, gravidade, titulo, explicacao, trecho };
// `trecho` is key 4, so this is bit 16; `fechar_objeto` takes it out of the required keys, since a
// finding may come without an excerpt.
constexpr unsigned bit_do_trecho = 1u << trecho;

// Finds the value by comparing the text with the written name of each enumerator from 0 to N-1, so
// reading and writing share one table of names. The enumerators must be contiguous from 0 and N
// must be their count: one beyond N would be written but never read back.
template <class Enum, std::size_t N>
std::optional<Enum> enumeracao(std::string_view texto) {
  for (std::size_t i = 0; i < N; ++i) {
    const auto valor = static_cast<Enum>(i);
    if (motor::nome(valor) == texto) return valor;
  }
  return std::nullopt;
}
std::optional<Tipo> tipo_de(std::string_view t) { return enumeracao<Tipo, 7>(t); }
std::optional<Risco> risco_de(std::string_view t) { return enumeracao<Risco, 3>(t); }
std::optional<Gravidade> gravidade_de(std::string_view t) { return enumeracao<Gravidade, 4>(t); }

std::string citar(std::string_view chave) {
  std::string s = "`";
  s.append(chave).append("`");
  return s;
}

// The offending value is quoted through `escrever_texto`, so control characters and bytes that are
// not UTF-8 cannot reach the message raw.
std::string nome_invalido(std::string_view chave, std::string_view valor) {
  std::string s = citar(chave) + ": unknown value ";
  escrever_texto(s, valor);
  return s;
}

constexpr std::string_view faixa_de_pontos = ": expected an integer from 0 to 4294967295";
constexpr std::string_view faixa_de_quando = ": expected a signed 64-bit integer";

// ---------------------------------------------------------------------------------------------
// Reading from a parsed value

class LeitorDeValor {
 public:
  std::string falha;

  // The chain stops at the first failure, so the order of the calls decides which fault is
  // reported: with both "risco" and "pontos" wrong, the message is about "risco". On false, `a` is
  // left half filled and must be thrown away, as `analise_de_json` does. Keys that are not asked
  // for are ignored.
  bool analise(const json& v, Analise& a) {
    if (!v.is_object()) return falhar("an analysis must be an object");
    return enumerado(v, "tipo", tipo_de, a.tipo) && enumerado(v, "risco", risco_de, a.risco) &&
           pontos_de(v, a.pontos) && texto(v, "resumo", a.resumo) &&
           lista(v, "sinais", a.sinais, &LeitorDeValor::sinal) &&
           lista(v, "dados", a.dados, &LeitorDeValor::dado) &&
           lista(v, "conselhos", a.conselhos, &LeitorDeValor::texto_solto) &&
           lista(v, "dominios", a.dominios, &LeitorDeValor::texto_solto) &&
           texto(v, "entrada", a.entrada);
  }

 private:
  // Returns false so that a check can report and leave in one expression. Only the first reason is
  // kept.
  bool falhar(std::string texto) {
    if (falha.empty()) falha = std::move(texto);
    return false;
  }

  // The pointer looks into `objeto` and lives no longer than it. A key that is present with null
  // is not missing: it comes back as a value and fails the type check of the caller.
  const json* campo(const json& objeto, const char* chave) {
    const auto it = objeto.find(chave);
    if (it == objeto.end()) {
      falhar("missing key " + citar(chave));
      return nullptr;
    }
    return &*it;
  }

  bool texto(const json& objeto, const char* chave, std::string& destino) {
    const json* c = campo(objeto, chave);
    if (!c) return false;
    if (!c->is_string()) return falhar(citar(chave) + ": expected a string");
    destino = c->get_ref<const std::string&>();
    return true;
  }

  bool texto_solto(const json& v, std::string& destino) {
    if (!v.is_string()) return falhar("expected a string in a list of strings");
    destino = v.get_ref<const std::string&>();
    return true;
  }

  template <class Leitor, class Enum>
  bool enumerado(const json& objeto, const char* chave, Leitor ler, Enum& destino) {
    const json* c = campo(objeto, chave);
    if (!c) return false;
    if (!c->is_string()) return falhar(citar(chave) + ": expected a string");
    const auto& s = c->get_ref<const std::string&>();
    const auto valor = ler(s);
    if (!valor) return falhar(nome_invalido(chave, s));
    destino = *valor;
    return true;
  }

  // Accepts 0 to 4294967295 written as an integer. 4294967296 fails the first test by size and the
  // second by not being 0; 5.0 is a floating-point value for the library and fails both.
  bool pontos_de(const json& objeto, std::uint32_t& destino) {
    const json* c = campo(objeto, "pontos");
    if (!c) return false;
    if (c->is_number_unsigned() &&
        c->get<std::uint64_t>() <= std::numeric_limits<std::uint32_t>::max()) {
      destino = static_cast<std::uint32_t>(c->get<std::uint64_t>());
      return true;
    }
    // A number written with a minus sign is stored as signed, so "-0" misses the unsigned test
    // above although its value is in range. -1 reaches this line too and is refused.
    if (c->is_number_integer() && c->get<std::int64_t>() == 0) {  // "-0"
      destino = 0;
      return true;
    }
    return falhar(citar("pontos") + std::string(faixa_de_pontos));
  }

  // Each element is created in place and then filled by the member function given, so one loop
  // serves findings, data rows and plain strings. When an element fails, its half-read record
  // stays at the end of the list; that does no harm because the whole analysis is then refused.
  template <class T>
  bool lista(const json& objeto, const char* chave, std::vector<T>& destino,
             bool (LeitorDeValor::*ler)(const json&, T&)) {
    const json* c = campo(objeto, chave);
    if (!c) return false;
    if (!c->is_array()) return falhar(citar(chave) + ": expected an array");
    destino.reserve(c->size());
    for (const json& e : *c) {
      if (!(this->*ler)(e, destino.emplace_back())) return false;
    }
    return true;
  }

  bool sinal(const json& v, Sinal& s) {
    if (!v.is_object()) return falhar("a finding must be an object");
    if (!texto(v, "codigo", s.codigo) || !enumerado(v, "gravidade", gravidade_de, s.gravidade) ||
        !texto(v, "titulo", s.titulo) || !texto(v, "explicacao", s.explicacao))
      return false;
    // An absent "trecho" and a null one mean the same: `s.trecho` keeps the empty optional it was
    // created with. Any other type than a string is still an error.
    const auto it = v.find("trecho");
    if (it == v.end() || it->is_null()) return true;
    if (!it->is_string()) return falhar(citar("trecho") + ": expected a string or null");
    s.trecho = it->get_ref<const std::string&>();
    return true;
  }

  bool dado(const json& v, Dado& d) {
    if (!v.is_object()) return falhar("a data row must be an object");
    return texto(v, "rotulo", d.rotulo) && texto(v, "valor", d.valor);
  }
};

// ---------------------------------------------------------------------------------------------
// Reading the history text, value by value, from the reader in pieces

namespace e = espaco_guardado;

// The room for an enumeration's name: more than the longest, so that a longer value is still
// told apart from every name.
constexpr std::size_t espaco_de_nome = 32;
// The room that means "do not cut", given for kept texts when `como_.cortar` is off.
constexpr std::size_t inteiro = SIZE_MAX;

// Each entry that breaks the rules is lost alone: it is dropped and the rest of it passed over,
// and the entries around it are read. Only a text whose value is not an array is refused.
class LeitorDoHistorico final : public OuvinteDeJson {
 public:
  explicit LeitorDoHistorico(const ComoLerOHistorico& como) : como_(como) {}

  std::vector<Item> itens;
  std::string falha;  // the first thing left out
  std::vector<ElementoCarregado> elementos;
  bool elemento_perdido = false;  // one too large to carry as it stands

  // The nesting is counted before the object is looked at, so that a refusal already knows how
  // deep it is. If "analise" opens an array instead of an object, the depth is 3 and skipping
  // starts; the "]" brings it to 2, the closing brace of the entry to 1, and there the skip ends.
  bool inicio_de_objeto() override {
    if (!contar()) return false;
    ++profundidade_;
    return pulando_ || seguir(abrir_objeto());
  }
  // The depth goes down first, so an entry refused at its own closing brace (a missing key) is
  // already at depth 1 and `seguir` ends the skip at once; the next entry is read normally.
  bool fim_de_objeto() override {
    if (!contar()) return false;
    --profundidade_;
    return pulando_ ? fim_do_pulo() : seguir(fechar_objeto());
  }
  bool inicio_de_array() override {
    if (!contar()) return false;
    ++profundidade_;
    return pulando_ || seguir(abrir_array());
  }
  bool fim_de_array() override {
    if (!contar()) return false;
    --profundidade_;
    return pulando_ ? fim_do_pulo() : seguir(fechar_array());
  }
  bool chave(std::string_view c, bool inteira) override {
    if (!contar()) return false;
    return pulando_ || seguir(ler_chave(c, inteira));
  }
  // Must be answered with the state as it stands before the string is taken, and does not count
  // against the budget: the `texto` event that follows does.
  std::size_t espaco_para_texto() override { return pula_escalar() ? 0 : espaco_do_texto(); }
  bool texto(std::string& s, bool cortado) override {
    if (!contar()) return false;
    return pula_escalar() || seguir(ler_texto(s, cortado));
  }
  bool numero(const NumeroJson& n) override {
    if (!contar()) return false;
    return pula_escalar() || seguir(ler_numero(n));
  }
  bool literal(LiteralJson l) override {
    if (!contar()) return false;
    return pula_escalar() || seguir(ler_literal(l));
  }

  // Carrying, `itens` holds only the entry being read: each element's ends here.
  std::size_t espaco_para_elemento() override {
    // Elements are counted whether or not they turn out to be readable entries, and
    // `fechar_objeto` uses the same count. With `maximo_de_itens` at 49, the 50th element gets no
    // room.
    if (!como_.carregar) return 0;
    ++elementos_vistos_;
    return elementos_vistos_ <= como_.maximo_de_itens ? maior_item_guardado : 0;
  }
  bool elemento(std::string_view bytes, bool cabe) override {
    // An element that fits is carried as its exact bytes, even when it is not an entry this reader
    // understands. One that does not fit is replaced by the record just read from it, if it was a
    // valid entry; otherwise nothing of it goes on.
    if (cabe) {
      elementos.emplace_back(std::string(bytes));
    } else {
      elemento_perdido = true;
      if (!itens.empty()) elementos.emplace_back(std::move(itens.back()));
    }
    // Emptied after every element, so that a later oversized one cannot pick up the record of an
    // earlier entry.
    itens.clear();
    return true;
  }

  // The text ended inside an entry (cut short, broken, or not read past there): that entry is
  // not whole.
  void descartar_incompleta() {
    // A stack deeper than the list's own level means an entry is open and its record is the last
    // in `itens`. While skipping, `recusar` has already removed that record, and popping again
    // would take a good entry.
    if (!pulando_ && pilha_.size() > 1) itens.pop_back();
  }

 private:
  bool ler_literal(LiteralJson l) {
    if (l == LiteralJson::nulo) {
      // Nothing is stored for null: the excerpt of a new finding is already empty.
      if (em_campo(Quadro::sinal, trecho)) return fechar_campo();
      return valor_errado("null");
    }
    return valor_errado("a boolean");
  }

  // The number arrives as a sign and a magnitude. Field 0 of an item is "quando", signed 64-bit;
  // "pontos" is unsigned 32-bit; anywhere else a number is the wrong kind of value, unless it
  // belongs to an unknown key.
  bool ler_numero(const NumeroJson& n) {
    if (em_campo(Quadro::item, 0)) {
      if (!n.inteiro) return valor_errado("a number with a fraction or an exponent");
      // The negative side reaches one further than the positive: 9223372036854775808 is accepted
      // with a minus sign and refused without one.
      const std::uint64_t maior = n.negativo ? std::uint64_t{1} << 63 : INT64_MAX;
      if (!n.cabe || n.magnitude > maior) {
        return recusar([] { return citar("quando") + std::string(faixa_de_quando); });
      }
      // A magnitude of 2^63 does not fit in a signed 64-bit integer, so negating it after the cast
      // would overflow. That single value is given directly as INT64_MIN; -5 goes the ordinary
      // way, as the negation of 5.
      item().quando = !n.negativo            ? static_cast<std::int64_t>(n.magnitude)
                      : n.magnitude == maior ? INT64_MIN
                                             : -static_cast<std::int64_t>(n.magnitude);
      return fechar_campo();
    }
    if (em_campo(Quadro::analise, pontos)) {
      if (!n.inteiro) return valor_errado("a number with a fraction or an exponent");
      if (!n.cabe || n.magnitude > UINT32_MAX || (n.negativo && n.magnitude != 0)) {
        return recusar([] { return citar("pontos") + std::string(faixa_de_pontos); });
      }
      analise().pontos = static_cast<std::uint32_t>(n.magnitude);  // "-0" too
      return fechar_campo();
    }
    return valor_errado("a number");
  }

  // The twin of `ler_texto`: each field must get here the same room that `ler_texto` later hands
  // to `acabado`, or a cut text would be ended for the wrong length. Places where a string is not
  // kept give 0. A change to one switch needs the same change in the other.
  std::size_t espaco_do_texto() {
    if (pilha_.empty()) return 0;
    const Nivel& topo = pilha_.back();
    switch (topo.quadro) {
      case Quadro::lista_de_conselhos:
        return espaco_na_lista(conselhos_, e::conselho);
      case Quadro::lista_de_dominios:
        return espaco_na_lista(dominios_, e::dominio);
      case Quadro::analise:
        switch (topo.campo) {
          case tipo:
          case risco:
            // Names get this room even when entries are not cut: a value that overflows it cannot
            // be a known name, so there is no reason to hold it whole.
            return espaco_de_nome;
          case resumo:
            return espaco(e::resumo);
          case entrada:
            return espaco(e::entrada);
          default:
            return 0;
        }
      case Quadro::sinal:
        switch (topo.campo) {
          case codigo:
            return espaco(e::codigo);
          case gravidade:
            return espaco_de_nome;
          case titulo:
            return espaco(e::titulo);
          case explicacao:
            return espaco(e::explicacao);
          case trecho:
            return espaco(e::trecho);
          default:
            return 0;
        }
      case Quadro::dado:
        if (topo.campo == 0) return espaco(e::rotulo);
        if (topo.campo == 1) return espaco(e::valor);
        return 0;
      default:
        return 0;
    }
  }

  // Stores the string in the field the top of the stack is waiting for. Every case that finds no
  // such field falls out of the switch to `valor_errado`, which decides between dropping the value
  // of an unknown key and losing the entry.
  bool ler_texto(std::string& s, bool cortado) {
    if (pilha_.empty()) return valor_errado("a string");
    Nivel& topo = pilha_.back();
    switch (topo.quadro) {
      case Quadro::ignorar:
        return true;
      case Quadro::lista_de_conselhos:
        return guardar_na_lista(analise().conselhos, conselhos_, e::conselho, s, cortado);
      case Quadro::lista_de_dominios:
        return guardar_na_lista(analise().dominios, dominios_, e::dominio, s, cortado);
      case Quadro::analise:
        switch (topo.campo) {
          case tipo:
            return enumerado(s, cortado, "tipo", tipo_de, analise().tipo);
          case risco:
            return enumerado(s, cortado, "risco", risco_de, analise().risco);
          case resumo:
            analise().resumo = acabado(s, cortado, e::resumo);
            return fechar_campo();
          case entrada:
            analise().entrada = acabado(s, cortado, e::entrada);
            return fechar_campo();
        }
        break;
      case Quadro::sinal:
        switch (topo.campo) {
          case codigo:
            sinal().codigo = acabado(s, cortado, e::codigo);
            return fechar_campo();
          case gravidade:
            return enumerado(s, cortado, "gravidade", gravidade_de, sinal().gravidade);
          case titulo:
            sinal().titulo = acabado(s, cortado, e::titulo);
            return fechar_campo();
          case explicacao:
            sinal().explicacao = acabado(s, cortado, e::explicacao);
            return fechar_campo();
          case trecho:
            sinal().trecho = acabado(s, cortado, e::trecho);
            return fechar_campo();
        }
        break;
      case Quadro::dado:
        if (topo.campo == 0) {
          dado().rotulo = acabado(s, cortado, e::rotulo);
          return fechar_campo();
        }
        if (topo.campo == 1) {
          dado().valor = acabado(s, cortado, e::valor);
          return fechar_campo();
        }
        break;
      default:
        break;
    }
    return valor_errado("a string");
  }

  bool abrir_objeto() {
    if (!pilha_.empty()) {
      // This reference points into `pilha_`, and `entrar` may move the vector's storage, so every
      // branch that enters a new level returns straight away without touching `topo` again.
      Nivel& topo = pilha_.back();
      switch (topo.quadro) {
        case Quadro::ignorar:
          ++topo.profundidade;
          return true;
        case Quadro::lista_de_itens:
          itens.emplace_back();
          return entrar(Quadro::item);
        case Quadro::item:
          // Field 1 of an item is "analise". The quotas are members shared by all entries, so they
          // start afresh here; otherwise the lists of one result would use up the room of the
          // next.
          if (topo.campo == 1) {
            sinais_ = CotaDeSinais();
            dados_ = Cota(e::dados);
            conselhos_ = Cota(e::conselhos);
            dominios_ = Cota(e::dominios);
            return entrar(Quadro::analise);
          }
          break;
        case Quadro::lista_de_sinais:
          // The record is added before its fields are read, because `sinal()` reaches it as the
          // last of the list. `fechar_objeto` takes it out again if it does not fit the quota.
          analise().sinais.emplace_back();
          return entrar(Quadro::sinal);
        case Quadro::lista_de_dados:
          analise().dados.emplace_back();
          return entrar(Quadro::dado);
        default:
          break;
      }
      if (topo.campo == desconhecido) return entrar(Quadro::ignorar);
    }
    return valor_errado("an object");
  }

  bool fechar_objeto() {
    Nivel& topo = pilha_.back();
    if (topo.quadro == Quadro::ignorar) return sair_de_ignorado();
    const Quadro q = topo.quadro;
    const auto& chaves = chaves_de(q);
    // One bit per key: an item needs 3, an analysis 511, a finding 31 less the excerpt's 16, so
    // 15. Whatever is required and not in `vistos` is missing, and the message names the first
    // such key in array order.
    unsigned exigidas = (1u << chaves.size()) - 1;
    if (q == Quadro::sinal) exigidas &= ~bit_do_trecho;
    const unsigned faltando = exigidas & ~topo.vistos;
    if (faltando != 0) {
      for (std::size_t i = 0; i < chaves.size(); ++i) {
        if (faltando & (1u << i)) return recusar([&] { return "missing key " + citar(chaves[i]); });
      }
    }
    // Popped only after the check for missing keys: `recusar` looks at the stack to know whether
    // an entry is open, and with the item's level already gone it would leave the faulty record in
    // `itens`.
    pilha_.pop_back();
    switch (q) {
      case Quadro::sinal:
        // A finding can be measured only once complete, so its size as JSON is put to the quota
        // here, and it is removed again if refused. The entry itself stays valid with fewer
        // findings.
        if (como_.cortar && !sinais_.aceitar(sinal().codigo, tamanho_em_json(sinal()))) {
          analise().sinais.pop_back();
        }
        return true;
      case Quadro::dado:
        if (como_.cortar && !dados_.aceitar(tamanho_em_json(dado()))) analise().dados.pop_back();
        return true;
      case Quadro::item:
        // When listing, `itens` grows to one past the limit and the surplus entry is dropped as
        // soon as it closes, while the reading goes on. When carrying, `itens` holds a single
        // entry and its size says nothing, so the count of elements seen decides.
        if (itens.size() > como_.maximo_de_itens ||
            (como_.carregar && elementos_vistos_ > como_.maximo_de_itens)) {
          itens.pop_back();
        }
        return true;
      default:
        // An analysis closes the "analise" field of the item around it. Findings and data rows
        // need no such step, since their parent is a list and has no key waiting.
        return pilha_.empty() || pilha_.back().quadro != Quadro::item || fechar_campo();
    }
  }

  bool abrir_array() {
    // The first array of the text is the history itself. It becomes level 0 of the stack and stays
    // there until it closes.
    if (pilha_.empty()) return entrar(Quadro::lista_de_itens);
    Nivel& topo = pilha_.back();
    if (topo.quadro == Quadro::ignorar) {
      ++topo.profundidade;
      return true;
    }
    if (topo.quadro == Quadro::analise) {
      switch (topo.campo) {
        case sinais:
          return entrar(Quadro::lista_de_sinais);
        case dados:
          return entrar(Quadro::lista_de_dados);
        case conselhos:
          return entrar(Quadro::lista_de_conselhos);
        case dominios:
          return entrar(Quadro::lista_de_dominios);
      }
    }
    // Only objects can have an unknown key pending. An array directly inside any list is an error,
    // which costs the entry or, in the outer list, only that element.
    if (e_objeto(topo.quadro) && topo.campo == desconhecido) return entrar(Quadro::ignorar);
    return valor_errado("an array");
  }

  // Leaving the outer list empties the stack. The other lists all hang from a key of an analysis,
  // and that key is now served.
  bool fechar_array() {
    Nivel& topo = pilha_.back();
    if (topo.quadro == Quadro::ignorar) return sair_de_ignorado();
    pilha_.pop_back();
    return pilha_.empty() || fechar_campo();
  }

  // A key that arrived cut is longer than what was kept of it and is treated as unknown without
  // comparing. Repeating a known key loses the entry, since there would be two values for one
  // field; unknown keys may repeat.
  bool ler_chave(std::string_view chave, bool inteira) {
    Nivel& topo = pilha_.back();
    if (topo.quadro == Quadro::ignorar) return true;
    const auto& chaves = chaves_de(topo.quadro);
    for (std::size_t i = 0; inteira && i < chaves.size(); ++i) {
      if (chaves[i] != chave) continue;
      if (topo.vistos & (1u << i)) return recusar([&] { return "repeated key " + citar(chave); });
      topo.vistos |= 1u << i;
      topo.campo = static_cast<int>(i);
      return true;
    }
    topo.campo = desconhecido;
    return true;
  }

  // What each level of the stack is reading. `ignorar` stands for a whole value under an unknown
  // key, however deep, so it takes one level only.
  enum class Quadro : std::uint8_t {
    lista_de_itens,
    item,
    analise,
    lista_de_sinais,
    sinal,
    lista_de_dados,
    dado,
    lista_de_conselhos,
    lista_de_dominios,
    ignorar,
  };
  // Both marks are negative so that they can never be taken for a position in a key array;
  // `valor_errado` relies on this when it tests for `campo >= 0`.
  static constexpr int nenhum = -1;
  static constexpr int desconhecido = -2;

  struct Nivel {
    Quadro quadro;
    unsigned vistos = 0;        // keys met in this object, one bit per key
    int campo = nenhum;         // the key whose value comes next
    unsigned profundidade = 1;  // nesting inside a skipped value
  };

  const ComoLerOHistorico como_;
  // Level 0 is the list and level 1 the entry being read. Even an unknown value inside a finding
  // reaches only six levels, because nesting in ignored values is counted and not pushed.
  std::vector<Nivel> pilha_;
  // Kept apart from the size of `pilha_`, which does not grow inside ignored values and is cut
  // back to the list when an entry is lost. This count follows the text even while skipping, which
  // is how the end of the lost entry is found.
  std::size_t profundidade_ = 0;  // arrays and objects open in the text
  bool pulando_ = false;          // passing over the rest of an entry that was lost
  std::size_t valores_ = 0;       // values crossed
  std::size_t elementos_vistos_ = 0;
  // The rooms of the lists of the result being read, when entries are cut.
  CotaDeSinais sinais_;
  Cota dados_{e::dados};
  Cota conselhos_{e::conselhos};
  Cota dominios_{e::dominios};

  static bool e_objeto(Quadro q) {
    return q == Quadro::item || q == Quadro::analise || q == Quadro::sinal || q == Quadro::dado;
  }

  // Lists and ignored values have no keys and give an empty span. The spans look at the constants
  // above, so they stay valid for the whole run.
  static std::span<const std::string_view> chaves_de(Quadro q) {
    switch (q) {
      case Quadro::item:
        return chaves_do_item;
      case Quadro::analise:
        return chaves_da_analise;
      case Quadro::sinal:
        return chaves_do_sinal;
      case Quadro::dado:
        return chaves_do_dado;
      default:
        return {};
    }
  }

  // These four reach the record under construction as the last of its list. They may be called
  // only while a level of that kind is open: on an empty list `back()` is undefined.
  Item& item() { return itens.back(); }
  Analise& analise() { return itens.back().analise; }
  Sinal& sinal() { return analise().sinais.back(); }
  Dado& dado() { return analise().dados.back(); }

  [[nodiscard]] std::size_t espaco(std::size_t guardado) const {
    return como_.cortar ? guardado : inteiro;
  }

  // A list's element gets no room at all once the list is full: it will not be kept.
  [[nodiscard]] std::size_t espaco_na_lista(const Cota& cota, std::size_t guardado) const {
    if (!como_.cortar) return inteiro;
    return cota.aberta() ? guardado : 0;
  }

  // A text as it is kept: one cut by the room given ends as `cortar_texto` ends it.
  static std::string acabado(std::string& s, bool cortado, std::size_t espaco) {
    if (cortado) encerrar_cortado(s, espaco);
    return std::move(s);
  }

  bool guardar_na_lista(std::vector<std::string>& lista, Cota& cota, std::size_t espaco,
                        std::string& s, bool cortado) {
    if (!como_.cortar) {
      lista.push_back(std::move(s));
      return true;
    }
    // A full list is no error: the remaining strings are dropped and the entry goes on. The quota
    // is charged with the size after the cut, so the text is finished before it is measured.
    if (!cota.aberta()) return true;
    std::string texto = acabado(s, cortado, espaco);
    if (cota.aceitar(tamanho_em_json(texto))) lista.push_back(std::move(texto));
    return true;
  }

  bool em_campo(Quadro q, int campo) const {
    return !pilha_.empty() && pilha_.back().quadro == q && pilha_.back().campo == campo;
  }

  bool entrar(Quadro q) {
    pilha_.push_back(Nivel{q});
    return true;
  }

  // The value of the current key has been taken; an unknown key's scalar value is dropped.
  bool fechar_campo() {
    pilha_.back().campo = nenhum;
    return true;
  }

  bool sair_de_ignorado() {
    // The count starts at 1 for the opening that created the level. For the unknown value
    // {"a":[1]} it goes to 2 at the "[", to 1 at the "]" and to 0 at the brace, and only then is
    // the unknown key of the parent closed.
    if (--pilha_.back().profundidade > 0) return true;
    pilha_.pop_back();
    return fechar_campo();
  }

  // A name longer than its room is no name of ours.
  template <class Leitor, class Enum>
  bool enumerado(const std::string& s, bool cortado, const char* chave, Leitor ler, Enum& destino) {
    // A cut value is not looked up, because what was kept of it might equal a name by accident.
    const auto valor = cortado ? std::nullopt : ler(s);
    if (!valor) return recusar([&] { return nome_invalido(chave, s); });
    destino = *valor;
    return fechar_campo();
  }

  // A scalar where none fits: fine inside a skipped value or as an unknown key's value.
  bool valor_errado(std::string_view o_que) {
    if (!pilha_.empty()) {
      Nivel& topo = pilha_.back();
      if (topo.quadro == Quadro::ignorar) return true;
      if (e_objeto(topo.quadro) && topo.campo == desconhecido) return fechar_campo();
      if (e_objeto(topo.quadro) && topo.campo >= 0) {
        return recusar([&] {
          return citar(chaves_de(topo.quadro)[static_cast<std::size_t>(topo.campo)]) +
                 ": unexpected " + std::string(o_que);
        });
      }
      return recusar([&] { return "unexpected " + std::string(o_que) + " in a list"; });
    }
    return recusar([&] { return "the history must be an array, not " + std::string(o_que); });
  }

  // The first reason stays (made only then: a list of millions of entries that break the rules
  // costs no text for each). Inside the list, the entry being read is dropped and the rest of it
  // will be passed over; a text that is not a list is refused.
  template <class Motivo>
  bool recusar(Motivo motivo) {
    // The reason must be made before the stack is cut: the lambdas of `valor_errado` read the
    // level they refer to, which the erase below destroys.
    if (falha.empty()) falha = motivo();
    // With no list open, `pulando_` stays false, so `seguir` passes this false on and the reading
    // stops. In the other case the flag set below makes `seguir` go on.
    if (pilha_.empty()) return false;
    // An element of the list that is not an object has no record, and then the last of `itens` is
    // the good entry before it.
    if (pilha_.size() > 1) itens.pop_back();
    pilha_.erase(pilha_.begin() + 1, pilha_.end());
    pulando_ = true;
    return false;
  }

  // A string, number or literal that is passed over without a look: inside an entry being
  // skipped or a value under a key we do not have, or an element of the list that is no entry
  // once the first thing left out is told (the cost of a file of millions of them).
  [[nodiscard]] bool pula_escalar() const {
    if (pulando_) return true;
    if (pilha_.empty()) return false;
    const Quadro q = pilha_.back().quadro;
    return q == Quadro::ignorar || (q == Quadro::lista_de_itens && !falha.empty());
  }

  // Counts a value against the budget; past it the reading stops as at a fault, and the entry
  // being read is not whole.
  bool contar() {
    // Openings, closings and keys count as well as scalars: [{"a":1}] costs 6.
    if (++valores_ <= como_.maximo_de_valores) [[likely]]
      return true;
    return parar();
  }

  // Kept out of line so that the text building does not weigh on `contar`, which runs for every
  // event.
  [[gnu::noinline]] bool parar() {
    if (falha.empty()) {
      falha =
          "more than " + std::to_string(como_.maximo_de_valores) + " values: the rest is not read";
    }
    return false;
  }

  // After an event: one that lost an entry leaves the text going on without it.
  bool seguir(bool aceito) { return aceito || (pulando_ && fim_do_pulo()); }

  // The entry ends when the nesting is back to the list's own.
  bool fim_do_pulo() {
    if (profundidade_ == 1) pulando_ = false;
    return true;
  }
};

HistoricoLido historico_lido(const DesfechoDoJson& desfecho, LeitorDoHistorico& leitor) {
  // Comes before `itens` is moved out, so that the half-read entry does not reach the result.
  if (!desfecho.bem_formado) leitor.descartar_incompleta();
  HistoricoLido lido;
  lido.itens = std::move(leitor.itens);
  lido.elementos = std::move(leitor.elementos);
  // True when the carried elements do not account for the whole text. An entry dropped for
  // breaking the rules is not a loss by itself, since its bytes may still be carried.
  lido.perda = leitor.elemento_perdido || desfecho.marca || !desfecho.bem_formado;
  // One reason is told: the mark first, then the first entry or limit that failed, and the syntax
  // error only when nothing came before it. The entries that were read are returned in all these
  // cases.
  if (desfecho.marca) {
    lido.falha = FalhaDeLeitura{"a byte-order mark before the array"};
  } else if (!leitor.falha.empty()) {
    lido.falha = FalhaDeLeitura{std::move(leitor.falha)};
  } else if (!desfecho.bem_formado) {
    lido.falha = FalhaDeLeitura{desfecho.erro_de_sintaxe};
  }
  return lido;
}

}  // namespace

// The output is valid UTF-8 and valid JSON whatever bytes come in. `tamanho_em_json` must count
// exactly what is written here, so the two change together.
void escrever_texto(std::string& saida, std::string_view texto) {
  static constexpr char hexa[] = "0123456789abcdef";
  saida += '"';
  std::size_t i = 0;
  while (i < texto.size()) {
    // Runs of bytes that need no escaping are appended whole.
    std::size_t fim = i;
    while (fim < texto.size()) {
      const auto b = static_cast<unsigned char>(texto[fim]);
      if (b < 0x20 || b == '"' || b == '\\' || b >= 0x80) break;
      ++fim;
    }
    saida.append(texto.data() + i, fim - i);
    i = fim;
    if (i == texto.size()) break;
    const auto b = static_cast<unsigned char>(texto[i]);
    if (b >= 0x80) {
      const auto d = motor::utf8::decodificar(texto, i);
      // A real U+FFFD in the text also decodes to the substitute, but takes three bytes and is
      // copied as it is. One byte alone means a byte that is not UTF-8, and each such byte becomes
      // a U+FFFD of its own.
      if (d.cp == motor::utf8::substituto && d.bytes == 1) {
        saida += "\xEF\xBF\xBD";
      } else {
        saida.append(texto.data() + i, d.bytes);
      }
      i += d.bytes;
      continue;
    }
    switch (b) {
      case '"':
        saida += "\\\"";
        break;
      case '\\':
        saida += "\\\\";
        break;
      case '\b':
        saida += "\\b";
        break;
      case '\t':
        saida += "\\t";
        break;
      case '\n':
        saida += "\\n";
        break;
      case '\f':
        saida += "\\f";
        break;
      case '\r':
        saida += "\\r";
        break;
      default:
        saida += "\\u00";
        saida += hexa[b >> 4];
        saida += hexa[b & 0xF];
    }
    ++i;
  }
  saida += '"';
}

// Also used outside the full analysis, so its frame is repeated in the matching `tamanho_em_json`:
// a key added here must be added there, or the quotas would count too little.
void escrever_sinal(std::string& saida, const Sinal& sinal) {
  saida += R"({"codigo":)";
  escrever_texto(saida, sinal.codigo);
  saida += R"(,"gravidade":)";
  escrever_texto(saida, motor::nome(sinal.gravidade));
  saida += R"(,"titulo":)";
  escrever_texto(saida, sinal.titulo);
  saida += R"(,"explicacao":)";
  escrever_texto(saida, sinal.explicacao);
  saida += R"(,"trecho":)";
  if (sinal.trecho) {
    escrever_texto(saida, *sinal.trecho);
  } else {
    saida += "null";
  }
  saida += '}';
}

void escrever_dado(std::string& saida, const Dado& dado) {
  saida += R"({"rotulo":)";
  escrever_texto(saida, dado.rotulo);
  saida += R"(,"valor":)";
  escrever_texto(saida, dado.valor);
  saida += '}';
}

std::size_t tamanho_em_json(std::string_view texto) {
  // Starts with the two quotes. A two-byte character alone gives 4, and a single byte that is not
  // UTF-8 gives 5, because three bytes take its place.
  std::size_t n = 2;
  std::size_t i = 0;
  while (i < texto.size()) {
    const auto b = static_cast<unsigned char>(texto[i]);
    if (b < 0x80) {
      n += tamanho_escrito(b);
      ++i;
    } else {
      const std::size_t bytes = motor::utf8::decodificar(texto, i).bytes;
      n += bytes == 1 ? 3 : bytes;  // a byte that is not UTF-8 is written as U+FFFD
      i += bytes;
    }
  }
  return n;
}

std::size_t tamanho_em_json(const Sinal& sinal) {
  // Everything that is written besides the values. The quotes of "gravidade" are part of it
  // because the name is added by its bare length, which holds while the names need no escaping;
  // the other texts bring their own quotes.
  constexpr std::string_view moldura =
      R"({"codigo":,"gravidade":"","titulo":,"explicacao":,"trecho":})";
  return moldura.size() + tamanho_em_json(sinal.codigo) + motor::nome(sinal.gravidade).size() +
         tamanho_em_json(sinal.titulo) + tamanho_em_json(sinal.explicacao) +
         (sinal.trecho ? tamanho_em_json(*sinal.trecho) : std::string_view("null").size());
}

std::size_t tamanho_em_json(const Dado& dado) {
  // The frame is 20 bytes, so a row with two empty texts measures 24.
  constexpr std::string_view moldura = R"({"rotulo":,"valor":})";
  return moldura.size() + tamanho_em_json(dado.rotulo) + tamanho_em_json(dado.valor);
}

std::string analise_para_json(const Analise& analise) {
  std::string saida = buffer_novo();
  escrever_analise(saida, analise);
  return saida;
}

std::string historico_para_json(const std::vector<Item>& itens) {
  std::string saida = buffer_novo();
  saida += '[';
  for (std::size_t i = 0; i < itens.size(); ++i) {
    if (i > 0) saida += ',';
    escrever_item(saida, itens[i]);
  }
  saida += ']';
  return saida;
}

// Puts the new entry first and the others after it in their order. It sets no limit on their
// number: that was done by the reading that carried them.
std::string historico_para_json(const Item& novo, const std::vector<ElementoCarregado>& elementos) {
  // Sized once for the carried bytes, which make most of it: a full list is megabytes.
  std::size_t carregados = 0;
  for (const auto& elemento : elementos) {
    // One more byte for the comma before each element.
    if (const auto* bytes = std::get_if<std::string>(&elemento)) carregados += bytes->size() + 1;
  }
  std::string saida = buffer_novo();
  // The extra room is for the new entry and for elements that have to be written again from their
  // records; if it is not enough, the string just grows.
  saida.reserve(carregados + 2 * maior_item_guardado);
  saida += '[';
  escrever_item(saida, novo);
  for (const auto& elemento : elementos) {
    saida += ',';
    if (const auto* bytes = std::get_if<std::string>(&elemento)) {
      // Copied without parsing or escaping, which keeps unknown keys and kinds intact. Each string
      // must therefore be one complete JSON value, as `elemento` received it.
      saida += *bytes;
    } else {
      escrever_item(saida, std::get<Item>(elemento));
    }
  }
  saida += ']';
  return saida;
}

Lido<Analise> analise_de_json(const json& valor) {
  LeitorDeValor leitor;
  Analise analise;
  if (!leitor.analise(valor, analise)) return FalhaDeLeitura{std::move(leitor.falha)};
  return analise;
}

Lido<casca::JsonLido> ler_json_limitado(std::string_view texto, std::size_t profundidade,
                                        std::size_t maior_texto) {
  auto lido = casca::ler_json(texto, {.profundidade = profundidade, .texto = maior_texto});
  if (auto* valor = std::get_if<casca::JsonLido>(&lido)) return std::move(*valor);
  // Only excessive nesting has a message of its own; every other failure of the parser is told as
  // "not JSON".
  if (std::get<casca::FalhaDoJson>(lido) == casca::FalhaDoJson::profundidade) {
    return FalhaDeLeitura{"arrays and objects nested more than " + std::to_string(profundidade) +
                          " deep"};
  }
  return FalhaDeLeitura{"not JSON"};
}

HistoricoLido ler_historico_de_json(std::string_view texto, const ComoLerOHistorico& como) {
  LeitorDoHistorico leitor(como);
  // A byte-order mark is passed over so that the entries behind it can still be read, but
  // `historico_lido` reports it as a fault and a loss.
  const auto desfecho = ler_json_em_partes(texto, leitor, {.pular_marca = true});
  return historico_lido(desfecho, leitor);
}

HistoricoLido ler_historico_de_json(FonteDeJson& fonte, const ComoLerOHistorico& como) {
  LeitorDoHistorico leitor(como);
  const auto desfecho = ler_json_em_partes(fonte, leitor, {.pular_marca = true});
  return historico_lido(desfecho, leitor);
}

Lido<std::vector<Item>> historico_de_json(std::string_view texto) {
  auto lido = ler_historico_de_json(texto, ComoLerOHistorico{});
  // The strict form: one faulty entry is enough to refuse the whole text, where
  // `ler_historico_de_json` would return the others beside the reason.
  if (lido.falha) return std::move(*lido.falha);
  return std::move(lido.itens);
}

}  // namespace app
