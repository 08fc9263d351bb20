// Fluent 1.0 parser and bundle. The parser walks the source byte by byte (CR LF counts as one line
// end, values get LF) in the same steps as the reference parser, so that junk is found at the
// same places; it reports errors as values and recovers at the next line that can start an entry.
#include "fluent.hpp"

#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "motor/utf8.hpp"

namespace motor::fluent {
namespace {

constexpr int kFim = -1;
// Deeper nesting than this is junk: it keeps hostile input from exhausting the stack.
constexpr int kProfundidadeMaxima = 40;
// Placeables resolved by one format call; guards against references that multiply.
constexpr int kPlaceablesMaximos = 100;

[[nodiscard]] bool inicio_de_id(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
[[nodiscard]] bool digito(int c) { return c >= '0' && c <= '9'; }
[[nodiscard]] bool char_de_id(int c) {
  return inicio_de_id(c) || digito(c) || c == '_' || c == '-';
}
[[nodiscard]] bool hex(int c) {
  return digito(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

struct Peca {  // a pattern element before dedent
  enum { texto, recuo, placeable } tipo;
  std::string valor;
  std::unique_ptr<Expressao> expressao;
};

class Analisador {
 public:
  explicit Analisador(std::string_view s) : s_(s) {}

  Recurso executar() {
    Recurso r;
    pular_bloco_vazio();
    while (p_ < s_.size()) {
      const std::size_t inicio = p_;
      Entrada e;
      bool eh_entrada = false;
      if (entrada(e, eh_entrada) && fim_de_linha()) {
        if (eh_entrada) {
          r.entradas.push_back(std::move(e));
        }
      } else {
        ErroDeSintaxe erro = std::move(falha_);
        pular_para_proxima_entrada(inicio);
        erro.posicao = std::min(erro.posicao, p_);
        r.erros.push_back(std::move(erro));
      }
      profundidade_ = 0;
      pular_bloco_vazio();
    }
    return r;
  }

 private:
  std::string_view s_;
  std::size_t p_ = 0;  // cursor
  std::size_t q_ = 0;  // look-ahead, never behind the cursor
  int profundidade_ = 0;
  ErroDeSintaxe falha_;

  // The character at byte i: CR LF reads as one '\n'; past the end, kFim.
  [[nodiscard]] int em(std::size_t i) const {
    if (i >= s_.size()) {
      return kFim;
    }
    if (s_[i] == '\r' && i + 1 < s_.size() && s_[i + 1] == '\n') {
      return '\n';
    }
    return static_cast<unsigned char>(s_[i]);
  }
  [[nodiscard]] std::size_t depois(std::size_t i) const {
    if (i >= s_.size()) {
      return i;
    }
    return (s_[i] == '\r' && i + 1 < s_.size() && s_[i + 1] == '\n') ? i + 2 : i + 1;
  }
  [[nodiscard]] int atual() const { return em(p_); }
  [[nodiscard]] int espiado() const { return em(q_); }
  void avancar() {
    p_ = depois(p_);
    q_ = p_;
  }
  void espiar() { q_ = depois(q_); }
  void confirmar() { p_ = q_; }
  void voltar() { q_ = p_; }

  bool falhar(const char* codigo, std::string texto = {}) {
    falha_ = {p_, codigo, std::move(texto)};
    return false;
  }
  bool esperar(char c) {
    if (atual() != c) {
      return falhar("E0003", std::string(1, c));
    }
    avancar();
    return true;
  }
  bool fim_de_linha() {
    if (atual() == kFim) {
      return true;
    }
    if (atual() == '\n') {
      avancar();
      return true;
    }
    return falhar("E0003", "\u2424");
  }

  std::size_t espiar_espacos() {
    const std::size_t inicio = q_;
    while (espiado() == ' ') {
      espiar();
    }
    return q_ - inicio;
  }
  std::size_t pular_espacos() {
    const std::size_t n = espiar_espacos();
    confirmar();
    return n;
  }
  // Blank lines ahead of the look-ahead; returns one '\n' per line, stops at a line with text.
  std::string espiar_bloco_vazio() {
    std::string vazio;
    while (true) {
      const std::size_t linha = q_;
      espiar_espacos();
      if (espiado() == '\n') {
        vazio.push_back('\n');
        espiar();
        continue;
      }
      if (espiado() == kFim) {
        return vazio;
      }
      q_ = linha;
      return vazio;
    }
  }
  void pular_bloco_vazio() {
    while (true) {
      espiar_espacos();
      if (espiado() == '\n') {
        confirmar();
        avancar();
        continue;
      }
      if (espiado() == kFim) {  // spaces before the end are blank too
        confirmar();
        return;
      }
      voltar();
      return;
    }
  }
  void espiar_branco() {
    while (espiado() == ' ' || espiado() == '\n') {
      espiar();
    }
  }
  void pular_branco() {
    espiar_branco();
    confirmar();
  }

  [[nodiscard]] bool valor_comeca() const { return espiado() != '\n' && espiado() != kFim; }
  bool continuacao() {
    const std::size_t coluna1 = q_;
    espiar_espacos();
    if (espiado() == '{') {
      q_ = coluna1;
      return true;
    }
    if (q_ == coluna1) {
      return false;
    }
    const int c = espiado();
    if (c != kFim && c != '}' && c != '.' && c != '[' && c != '*') {
      q_ = coluna1;
      return true;
    }
    return false;
  }

  void pular_para_proxima_entrada(std::size_t inicio) {
    // Back to the start of the line when the junk began on an earlier one.
    std::size_t linha = s_.rfind('\n', std::min(p_, s_.size() - 1));
    if (linha != std::string_view::npos && s_[linha] == '\n' && linha > 0 &&
        s_[linha - 1] == '\r') {
      --linha;
    }
    if (linha != std::string_view::npos && inicio < linha) {
      p_ = linha;
    }
    while (p_ < s_.size()) {
      if (atual() != '\n') {
        avancar();
        continue;
      }
      avancar();
      const int primeiro = p_ < s_.size() ? static_cast<unsigned char>(s_[p_]) : kFim;
      if (inicio_de_id(primeiro) || primeiro == '-' || primeiro == '#') {
        break;
      }
    }
    q_ = p_;
  }

  bool entrada(Entrada& e, bool& eh_entrada) {
    if (atual() == '#') {
      return comentario();
    }
    eh_entrada = true;
    if (atual() == '-') {
      return termo(e);
    }
    if (inicio_de_id(atual())) {
      return mensagem(e);
    }
    eh_entrada = false;
    return falhar("E0002");
  }

  bool comentario() {
    int nivel = -1;
    while (true) {
      int i = 0;
      const int limite = nivel == -1 ? 3 : nivel;
      while (atual() == '#' && i < limite) {
        avancar();
        ++i;
      }
      if (nivel == -1) {
        nivel = i;
      }
      if (atual() != '\n' && atual() != kFim) {
        if (!esperar(' ')) {
          return false;
        }
        while (atual() != '\n' && atual() != kFim) {
          avancar();
        }
      }
      if (!proxima_linha_comentario(nivel)) {
        return true;
      }
      avancar();
    }
  }
  bool proxima_linha_comentario(int nivel) {
    if (atual() != '\n') {
      return false;
    }
    espiar();
    for (int i = 0; i < nivel; ++i) {
      if (espiado() != '#') {
        voltar();
        return false;
      }
      espiar();
    }
    const int c = espiado();
    voltar();
    return c == ' ' || c == '\n';
  }

  bool identificador(std::string& id) {
    if (!inicio_de_id(atual())) {
      return falhar("E0004", "a-zA-Z");
    }
    const std::size_t inicio = p_;
    while (char_de_id(atual())) {
      avancar();
    }
    id.assign(s_.substr(inicio, p_ - inicio));
    return true;
  }

  bool mensagem(Entrada& e) {
    if (!identificador(e.id)) {
      return false;
    }
    pular_espacos();
    if (!esperar('=')) {
      return false;
    }
    if (!talvez_padrao(e.valor, e.tem_valor) || !atributos(e.atributos)) {
      return false;
    }
    if (!e.tem_valor && e.atributos.empty()) {
      return falhar("E0005", e.id);
    }
    return true;
  }

  bool termo(Entrada& e) {
    e.termo = true;
    if (!esperar('-') || !identificador(e.id)) {
      return false;
    }
    pular_espacos();
    if (!esperar('=') || !talvez_padrao(e.valor, e.tem_valor)) {
      return false;
    }
    if (!e.tem_valor) {
      return falhar("E0006", e.id);
    }
    return atributos(e.atributos);
  }

  bool atributos(std::vector<Atributo>& lista) {
    espiar_branco();
    while (espiado() == '.') {
      confirmar();
      Atributo a;
      bool tem = false;
      if (!esperar('.') || !identificador(a.nome)) {
        return false;
      }
      pular_espacos();
      if (!esperar('=') || !talvez_padrao(a.valor, tem)) {
        return false;
      }
      if (!tem) {
        return falhar("E0012");
      }
      lista.push_back(std::move(a));
      espiar_branco();
    }
    return true;
  }

  bool talvez_padrao(Padrao& padrao, bool& tem) {
    tem = false;
    espiar_espacos();
    if (valor_comeca()) {
      confirmar();
      return ler_padrao(padrao, false, tem);
    }
    espiar_bloco_vazio();
    if (continuacao()) {
      confirmar();
      return ler_padrao(padrao, true, tem);
    }
    return true;
  }

  bool ler_padrao(Padrao& padrao, bool bloco, bool& tem) {
    std::vector<Peca> pecas;
    std::size_t recuo_comum = std::numeric_limits<std::size_t>::max();
    if (bloco) {
      const std::size_t n = pular_espacos();
      pecas.push_back({Peca::recuo, std::string(n, ' '), nullptr});
      recuo_comum = n;
    }
    while (true) {
      const int c = atual();
      if (c == kFim) {
        break;
      }
      if (c == '\n') {
        voltar();
        std::string vazio = espiar_bloco_vazio();
        if (continuacao()) {
          confirmar();
          const std::size_t n = pular_espacos();
          recuo_comum = std::min(recuo_comum, n);
          pecas.push_back({Peca::recuo, vazio + std::string(n, ' '), nullptr});
          continue;
        }
        voltar();
        break;
      }
      if (c == '{') {
        auto e = std::make_unique<Expressao>();
        if (!placeable(*e)) {
          return false;
        }
        pecas.push_back({Peca::placeable, {}, std::move(e)});
        continue;
      }
      if (c == '}') {
        return falhar("E0027");
      }
      const std::size_t inicio = p_;
      while (atual() != kFim && atual() != '{' && atual() != '}' && atual() != '\n') {
        avancar();
      }
      pecas.push_back({Peca::texto, std::string(s_.substr(inicio, p_ - inicio)), nullptr});
    }
    recuar(pecas, recuo_comum, padrao);
    if (padrao.empty()) {
      if (bloco) {
        return falhar("E0012");
      }
      return true;
    }
    tem = true;
    return true;
  }

  // Removes the common indent of the continuation lines, joins adjacent text and trims the end.
  static void recuar(std::vector<Peca>& pecas, std::size_t recuo_comum, Padrao& padrao) {
    for (auto& peca : pecas) {
      if (peca.tipo == Peca::placeable) {
        padrao.push_back({{}, std::move(peca.expressao)});
        continue;
      }
      if (peca.tipo == Peca::recuo) {
        peca.valor.resize(peca.valor.size() - std::min(peca.valor.size(), recuo_comum));
        if (peca.valor.empty()) {
          continue;
        }
      }
      if (!padrao.empty() && !padrao.back().expressao) {
        padrao.back().texto += peca.valor;
      } else {
        padrao.push_back({std::move(peca.valor), nullptr});
      }
    }
    if (!padrao.empty() && !padrao.back().expressao) {
      std::string& t = padrao.back().texto;
      while (!t.empty() && (t.back() == ' ' || t.back() == '\n' || t.back() == '\r')) {
        t.pop_back();
      }
      if (t.empty()) {
        padrao.pop_back();
      }
    }
  }

  bool placeable(Expressao& e) {
    if (++profundidade_ > kProfundidadeMaxima) {
      return falhar("E0028", "nesting too deep");
    }
    if (!esperar('{')) {
      return false;
    }
    pular_branco();
    if (!expressao(e) || !esperar('}')) {
      return false;
    }
    --profundidade_;
    return true;
  }

  bool expressao(Expressao& e) {
    Expressao seletor;
    if (!inline_expressao(seletor)) {
      return false;
    }
    pular_branco();
    if (atual() == '-') {
      espiar();
      if (espiado() != '>') {
        voltar();
        e = std::move(seletor);
        return true;
      }
      voltar();
      using enum Expressao::Tipo;
      if (seletor.tipo == mensagem) {
        return falhar(seletor.atributo.empty() ? "E0016" : "E0018");
      }
      if (seletor.tipo == termo && seletor.atributo.empty()) {
        return falhar("E0017");
      }
      if (seletor.tipo == placeable) {
        return falhar("E0029");
      }
      avancar();
      avancar();
      pular_espacos();
      if (!fim_de_linha()) {
        return false;
      }
      e.tipo = selecao;
      e.interna = std::make_unique<Expressao>(std::move(seletor));
      return variantes(e);
    }
    if (seletor.tipo == Expressao::Tipo::termo && !seletor.atributo.empty()) {
      return falhar("E0019");
    }
    e = std::move(seletor);
    return true;
  }

  bool variantes(Expressao& e) {
    bool tem_padrao = false;
    pular_branco();
    while (comeca_variante()) {
      Variante v;
      if (atual() == '*') {
        if (tem_padrao) {
          return falhar("E0015");
        }
        avancar();
        tem_padrao = true;
        e.padrao = e.variantes.size();
      }
      if (!esperar('[')) {
        return false;
      }
      pular_branco();
      if (atual() == kFim) {
        return falhar("E0013");
      }
      if (digito(atual()) || atual() == '-') {
        v.numerica = true;
        if (!numero(v.numero, v.chave)) {
          return false;
        }
      } else if (!identificador(v.chave)) {
        return false;
      }
      pular_branco();
      if (!esperar(']')) {
        return false;
      }
      bool tem = false;
      if (!talvez_padrao(v.valor, tem)) {
        return false;
      }
      if (!tem) {
        return falhar("E0012");
      }
      e.variantes.push_back(std::move(v));
      if (!fim_de_linha()) {
        return false;
      }
      pular_branco();
    }
    if (e.variantes.empty()) {
      return falhar("E0011");
    }
    if (!tem_padrao) {
      return falhar("E0010");
    }
    return true;
  }
  [[nodiscard]] bool comeca_variante() {
    std::size_t guardado = q_;
    if (espiado() == '*') {
      espiar();
    }
    const bool sim = espiado() == '[';
    q_ = guardado;
    return sim;
  }

  [[nodiscard]] bool comeca_numero() {
    int c = atual();
    if (c == '-') {
      c = em(depois(p_));
    }
    return digito(c);
  }

  bool digitos(std::string& saida) {
    const std::size_t inicio = p_;
    while (digito(atual())) {
      avancar();
    }
    if (p_ == inicio) {
      return falhar("E0004", "0-9");
    }
    saida.append(s_.substr(inicio, p_ - inicio));
    return true;
  }

  bool numero(Numero& n, std::string& escrito) {
    escrito.clear();
    if (atual() == '-') {
      avancar();
      escrito.push_back('-');
    }
    if (!digitos(escrito)) {
      return false;
    }
    n.casas = 0;
    if (atual() == '.') {
      avancar();
      escrito.push_back('.');
      const std::size_t antes = escrito.size();
      if (!digitos(escrito)) {
        return false;
      }
      n.casas = static_cast<int>(std::min<std::size_t>(escrito.size() - antes, 100));
    }
    n.valor = 0;
    std::from_chars(escrito.data(), escrito.data() + escrito.size(), n.valor);
    return true;
  }

  bool texto_literal(std::string& valor) {
    if (!esperar('"')) {
      return false;
    }
    while (atual() != kFim && atual() != '"' && atual() != '\n') {
      if (atual() != '\\') {
        valor.push_back(s_[p_]);
        avancar();
        continue;
      }
      avancar();
      const int c = atual();
      if (c == '\\' || c == '"') {
        valor.push_back(static_cast<char>(c));
        avancar();
      } else if (c == 'u' || c == 'U') {
        avancar();
        const int n = c == 'u' ? 4 : 6;
        char32_t cp = 0;
        for (int i = 0; i < n; ++i) {
          if (!hex(atual())) {
            return falhar("E0026");
          }
          const int d = atual();
          cp = cp * 16 + static_cast<char32_t>(digito(d) ? d - '0' : (d | 0x20) - 'a' + 10);
          avancar();
        }
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
          cp = utf8::substituto;
        }
        utf8::acrescentar(valor, cp);
      } else {
        return falhar("E0025");
      }
    }
    if (atual() == '\n') {
      return falhar("E0020");
    }
    return esperar('"');
  }

  bool inline_expressao(Expressao& e) {
    if (++profundidade_ > kProfundidadeMaxima) {
      return falhar("E0028", "nesting too deep");
    }
    const bool ok = inline_expressao_sem_limite(e);
    --profundidade_;
    return ok;
  }

  bool inline_expressao_sem_limite(Expressao& e) {
    using enum Expressao::Tipo;
    if (atual() == '{') {
      e.tipo = placeable;
      e.interna = std::make_unique<Expressao>();
      return placeable_interno(*e.interna);
    }
    if (comeca_numero()) {
      e.tipo = numero;
      return this->numero(e.numero, e.nome);
    }
    if (atual() == '"') {
      e.tipo = texto;
      return texto_literal(e.nome);
    }
    if (atual() == '$') {
      avancar();
      e.tipo = variavel;
      return identificador(e.nome);
    }
    if (atual() == '-') {
      avancar();
      e.tipo = termo;
      if (!identificador(e.nome)) {
        return false;
      }
      if (atual() == '.') {
        avancar();
        if (!identificador(e.atributo)) {
          return false;
        }
      }
      voltar();
      espiar_branco();
      if (espiado() == '(') {
        confirmar();
        return argumentos(e);
      }
      voltar();
      return true;
    }
    if (inicio_de_id(atual())) {
      if (!identificador(e.nome)) {
        return false;
      }
      voltar();
      espiar_branco();
      if (espiado() == '(') {
        const bool maiusculas = std::all_of(e.nome.begin(), e.nome.end(), [](char c) {
          return (c >= 'A' && c <= 'Z') || digito(c) || c == '_' || c == '-';
        });
        if (!maiusculas) {
          return falhar("E0008");
        }
        confirmar();
        e.tipo = funcao;
        return argumentos(e);
      }
      voltar();
      e.tipo = mensagem;
      if (atual() == '.') {
        avancar();
        return identificador(e.atributo);
      }
      return true;
    }
    return falhar("E0028");
  }

  bool placeable_interno(Expressao& e) {
    if (!esperar('{')) {
      return false;
    }
    pular_branco();
    return expressao(e) && esperar('}');
  }

  bool argumentos(Expressao& e) {
    if (!esperar('(')) {
      return false;
    }
    pular_branco();
    while (atual() != ')') {
      auto arg = std::make_unique<Expressao>();
      if (!inline_expressao(*arg)) {
        return false;
      }
      pular_branco();
      if (atual() == ':') {
        if (arg->tipo != Expressao::Tipo::mensagem || !arg->atributo.empty()) {
          return falhar("E0009");
        }
        avancar();
        pular_branco();
        auto valor = std::make_unique<Expressao>();
        if (comeca_numero()) {
          valor->tipo = Expressao::Tipo::numero;
          if (!numero(valor->numero, valor->nome)) {
            return false;
          }
        } else if (atual() == '"') {
          valor->tipo = Expressao::Tipo::texto;
          if (!texto_literal(valor->nome)) {
            return false;
          }
        } else {
          return falhar("E0014");
        }
        for (const auto& [nome, _] : e.nomeados) {
          if (nome == arg->nome) {
            return falhar("E0022");
          }
        }
        e.nomeados.emplace_back(std::move(arg->nome), std::move(valor));
      } else if (!e.nomeados.empty()) {
        return falhar("E0021");
      } else {
        e.posicionais.push_back(std::move(arg));
      }
      pular_branco();
      if (atual() != ',') {
        break;
      }
      avancar();
      pular_branco();
    }
    return esperar(')');
  }
};

// ---------------------------------------------------------------------------------------------
// Formatting

struct Valor {
  enum { texto, numero, nenhum } tipo = nenhum;
  std::string texto_;  // the text, or for `nenhum` the fallback rendering
  Numero numero_;
};

struct ArgumentoLocal {
  std::string_view nome;
  const Expressao* valor;
};

}  // namespace

struct Pacote::Dados {
  std::string idioma;
  std::unique_ptr<icu::PluralRules> plurais;
  std::vector<std::unique_ptr<Recurso>> recursos;
  std::unordered_map<std::string_view, const Entrada*> mensagens;
  std::unordered_map<std::string_view, const Entrada*> termos;
};

namespace {

class Formatador {
 public:
  Formatador(const Pacote::Dados& d, Argumentos args, std::vector<std::string>* erros)
      : d_(d), args_(args), erros_(erros) {}

  void padrao(const Padrao& p, std::string& saida) {
    if (std::find(ativos_.begin(), ativos_.end(), &p) != ativos_.end()) {
      erro("cyclic reference");
      saida += "{???}";
      return;
    }
    ativos_.push_back(&p);
    for (const auto& el : p) {
      if (!el.expressao) {
        saida += el.texto;
        continue;
      }
      if (++placeables_ > kPlaceablesMaximos) {
        erro("too many placeables");
        break;
      }
      escrever(*el.expressao, saida);
    }
    ativos_.pop_back();
  }

 private:
  const Pacote::Dados& d_;
  Argumentos args_;
  std::vector<std::string>* erros_;
  std::vector<const Padrao*> ativos_;
  // Inside a term, only the term's own named arguments are visible.
  const std::vector<std::pair<std::string, std::unique_ptr<Expressao>>>* locais_ = nullptr;
  int placeables_ = 0;

  void erro(std::string texto) {
    if (erros_) {
      erros_->push_back(std::move(texto));
    }
  }

  void escrever(const Expressao& e, std::string& saida) {
    using enum Expressao::Tipo;
    if (e.tipo == variavel && !locais_) {
      for (const auto& a : args_) {
        if (a.nome != e.nome) {
          continue;
        }
        if (const auto* t = std::get_if<std::string>(&a.valor)) {
          saida += *t;
        } else {
          saida += numero_em_texto(std::get<double>(a.valor));
        }
        return;
      }
    }
    if (e.tipo == selecao) {
      selecionar(e, saida);
      return;
    }
    if (e.tipo == mensagem || e.tipo == termo) {
      referencia(e, saida);
      return;
    }
    const Valor v = avaliar(e);
    saida += v.tipo == Valor::numero ? numero_em_texto(v.numero_.valor, v.numero_.casas) : v.texto_;
  }

  Valor avaliar(const Expressao& e) {
    using enum Expressao::Tipo;
    Valor v;
    switch (e.tipo) {
      case texto:
        v.tipo = Valor::texto;
        v.texto_ = e.nome;
        return v;
      case numero:
        v.tipo = Valor::numero;
        v.numero_ = e.numero;
        return v;
      case variavel:
        return variavel_(e.nome);
      case placeable:
        return avaliar(*e.interna);
      case funcao:
        erro("unknown function: " + e.nome + "()");
        v.texto_ = "{" + e.nome + "()}";
        return v;
      case mensagem:
      case termo:
      case selecao:
        v.tipo = Valor::texto;
        escrever(e, v.texto_);
        return v;
    }
    return v;
  }

  Valor variavel_(const std::string& nome) {
    Valor v;
    if (locais_) {
      for (const auto& [n, valor] : *locais_) {
        if (n == nome) {
          return avaliar(*valor);
        }
      }
    } else {
      for (const auto& a : args_) {
        if (a.nome != nome) {
          continue;
        }
        if (const auto* t = std::get_if<std::string>(&a.valor)) {
          v.tipo = Valor::texto;
          v.texto_ = *t;
        } else {
          v.tipo = Valor::numero;
          v.numero_.valor = std::get<double>(a.valor);
        }
        return v;
      }
    }
    erro("unknown variable: $" + nome);
    v.texto_ = "{$" + nome + "}";
    return v;
  }

  void referencia(const Expressao& e, std::string& saida) {
    const bool termo = e.tipo == Expressao::Tipo::termo;
    const auto& mapa = termo ? d_.termos : d_.mensagens;
    const std::string nome = (termo ? "-" : "") + e.nome;
    const std::string completo = e.atributo.empty() ? nome : nome + "." + e.atributo;
    const auto it = mapa.find(e.nome);
    const Padrao* p = nullptr;
    if (it != mapa.end()) {
      const Entrada& entrada = *it->second;
      if (e.atributo.empty()) {
        if (entrada.tem_valor) {
          p = &entrada.valor;
        }
      } else {
        for (const auto& a : entrada.atributos) {
          if (a.nome == e.atributo) {
            p = &a.valor;
          }
        }
      }
    }
    if (!p) {
      erro("unknown reference: " + completo);
      saida += "{" + completo + "}";
      return;
    }
    const auto* antes = locais_;
    if (termo) {
      locais_ = &e.nomeados;
    }
    padrao(*p, saida);
    locais_ = antes;
  }

  void selecionar(const Expressao& e, std::string& saida) {
    const Valor seletor = avaliar(*e.interna);
    const Padrao* escolhido = &e.variantes[e.padrao].valor;
    if (seletor.tipo == Valor::numero) {
      std::string categoria;
      bool tem_categoria = false;
      for (const auto& v : e.variantes) {
        if (v.numerica) {
          if (v.numero.valor == seletor.numero_.valor) {
            escolhido = &v.valor;
            break;
          }
          continue;
        }
        if (!tem_categoria) {
          categoria = plural(seletor.numero_.valor);
          tem_categoria = true;
        }
        if (v.chave == categoria) {
          escolhido = &v.valor;
          break;
        }
      }
    } else if (seletor.tipo == Valor::texto) {
      for (const auto& v : e.variantes) {
        if (!v.numerica && v.chave == seletor.texto_) {
          escolhido = &v.valor;
          break;
        }
      }
    }
    padrao(*escolhido, saida);
  }

  std::string plural(double n) const {
    if (!d_.plurais || std::isnan(n)) {
      return "other";
    }
    std::string categoria;
    d_.plurais->select(n).toUTF8String(categoria);
    return categoria;
  }
};

}  // namespace

Recurso analisar(std::string_view fonte) { return Analisador(fonte).executar(); }

std::string descrever(const ErroDeSintaxe& erro) {
  std::string s = erro.codigo + " at " + std::to_string(erro.posicao);
  if (!erro.texto.empty()) {
    s += ": " + erro.texto;
  }
  return s;
}

Pacote::Pacote(std::string_view idioma) : d_(std::make_unique<Dados>()) {
  d_->idioma = std::string(idioma);
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale local = icu::Locale::forLanguageTag(d_->idioma, status);
  if (U_SUCCESS(status)) {
    d_->plurais.reset(icu::PluralRules::forLocale(local, status));
    if (U_FAILURE(status)) {
      d_->plurais.reset();
    }
  }
}
Pacote::~Pacote() = default;
Pacote::Pacote(Pacote&&) noexcept = default;
Pacote& Pacote::operator=(Pacote&&) noexcept = default;

std::vector<std::string> Pacote::acrescentar(Recurso recurso) {
  std::vector<std::string> erros;
  d_->recursos.push_back(std::make_unique<Recurso>(std::move(recurso)));
  for (const Entrada& e : d_->recursos.back()->entradas) {
    auto& mapa = e.termo ? d_->termos : d_->mensagens;
    if (!mapa.emplace(e.id, &e).second) {
      erros.push_back(std::string(e.termo ? "term" : "message") +
                      " already defined: " + (e.termo ? "-" : "") + e.id);
    }
  }
  return erros;
}

const Entrada* Pacote::mensagem(std::string_view id) const {
  const auto it = d_->mensagens.find(id);
  return it == d_->mensagens.end() ? nullptr : it->second;
}

std::optional<std::string> Pacote::formatar_mensagem(std::string_view id, Argumentos args) const {
  const Entrada* m = mensagem(id);
  if (!m || !m->tem_valor) {
    return std::nullopt;
  }
  std::string saida;
  formatar(m->valor, args, saida);
  return saida;
}

void Pacote::formatar(const Padrao& padrao, Argumentos args, std::string& saida,
                      std::vector<std::string>* erros) const {
  Formatador(*d_, args, erros).padrao(padrao, saida);
}

std::string numero_em_texto(double valor, int casas) {
  if (std::isnan(valor)) {
    return "NaN";
  }
  if (std::isinf(valor)) {
    return valor < 0 ? "-inf" : "inf";
  }
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::fixed);
  std::string s(buf, r.ptr);
  if (casas > 0) {
    const auto ponto = s.find('.');
    const std::size_t tem = ponto == std::string::npos ? 0 : s.size() - ponto - 1;
    if (ponto == std::string::npos) {
      s.push_back('.');
    }
    if (tem < static_cast<std::size_t>(casas)) {
      s.append(static_cast<std::size_t>(casas) - tem, '0');
    }
  }
  return s;
}

std::variant<Pacote, std::string> montar_pacote(std::string_view codigo, std::string_view fonte) {
  UErrorCode status = U_ZERO_ERROR;
  const std::string etiqueta(codigo);
  const icu::Locale local = icu::Locale::forLanguageTag(etiqueta, status);
  if (U_FAILURE(status) || local.isBogus() || etiqueta.empty()) {
    return "código de idioma válido: " + etiqueta + " (" + u_errorName(status) + ")";
  }
  Pacote pacote(codigo);
  Recurso recurso = analisar(fonte);
  if (!recurso.erros.empty()) {
    std::string texto = "erro em locales/" + etiqueta + ": [";
    for (std::size_t i = 0; i < recurso.erros.size(); ++i) {
      texto += (i ? ", " : "") + descrever(recurso.erros[i]);
    }
    return texto + "]";
  }
  const auto repetidas = pacote.acrescentar(std::move(recurso));
  if (!repetidas.empty()) {
    std::string texto = "frases repetidas no .ftl: [";
    for (std::size_t i = 0; i < repetidas.size(); ++i) {
      texto += (i ? ", " : "") + repetidas[i];
    }
    return texto + "]";
  }
  return pacote;
}

}  // namespace motor::fluent
