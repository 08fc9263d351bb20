// What reading one header field costs GMime and the e-mail check, estimated from its bytes before
// GMime sees them. GMime keeps most fields as text, but decodes the ones it knows as it builds the
// message: the words of Subject and the Content-* fields, the tokens of Date, the parameters of
// Content-Type and Content-Disposition, and the addresses and groups of the six address fields,
// each piece an allocation or two. The cost is the field's pieces, weighed by its kind; for an
// address field also the lengths GMime reads again and again (below), and the groups that nest.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "mime.hpp"
#include "motor/texto_comum.hpp"
#include "utf8_valido.hpp"

namespace motor::mime {
namespace {

enum class Tipo {
  texto,         // kept as written
  decodificado,  // its words decoded
  parametros,    // split into parameters or date tokens
  enderecos,     // a list of addresses
  relidos,       // a list of addresses that the check reads again for the sender or the replies
};

struct TipoDoCampo {
  std::string_view nome;  // lower case
  Tipo tipo;
};

// The fields GMime 3.2 parses as it builds a message or a part; every other field is kept as text.
constexpr TipoDoCampo tipos_de_campo[] = {
    {"from", Tipo::relidos},
    {"reply-to", Tipo::relidos},
    {"sender", Tipo::enderecos},
    {"to", Tipo::enderecos},
    {"cc", Tipo::enderecos},
    {"bcc", Tipo::enderecos},
    {"date", Tipo::parametros},
    {"content-type", Tipo::parametros},
    {"content-disposition", Tipo::parametros},
    {"subject", Tipo::decodificado},
    {"message-id", Tipo::decodificado},
    {"content-id", Tipo::decodificado},
    {"content-description", Tipo::decodificado},
    {"content-location", Tipo::decodificado},
    {"content-transfer-encoding", Tipo::decodificado},
    {"content-md5", Tipo::decodificado},
};
static_assert(std::size(tipos_de_campo) == 16);

// Nanoseconds per piece, measured on the release build with the costliest writing of each piece
// (a field of nothing else, 1 MiB, through mk-comandos), then rounded up. A word is a run of blanks
// or one of the bytes that split words ("()[]\=?/); an element is one of the bytes that may end
// an address (,;<>@); a ":" may open a group. A step is one byte that GMime reads again when it
// starts an address anew (address fields only).
struct Pesos {
  std::uint64_t palavra, elemento, dois_pontos, passo;
};

constexpr Pesos pesos_de(Tipo tipo) {
  switch (tipo) {
    case Tipo::texto:
      return {0, 0, 0, 0};
    case Tipo::decodificado:
      // "a a a": 0.5 µs a word.
      return {1'000, 1'000, 1'000, 0};
    case Tipo::parametros:
      // Date "1 1 1": 0.9 µs a word; "; a=b": 2.1 µs a parameter, 4.8 with a boundary.
      return {2'000, 2'000, 2'000, 0};
    case Tipo::enderecos:
      // To "a>a>": 2.3 µs an address; "a:;a:;": 5.5 µs a group; a step 3 ns in "a,a,", 4 to 6 in
      // ",\",\"" and "x, x, ".
      return {1'500, 4'000, 8'000, 8};
    case Tipo::relidos:
      // From "a>a>": 7.4 µs an address; "a:;a:;": 9.7 µs a group; each step read twice.
      return {3'000, 10'000, 16'000, 16};
  }
  return {};
}

Tipo tipo_do_campo(std::string_view nome) {
  for (const auto& t : tipos_de_campo) {
    if (igual_sem_caixa(nome, t.nome)) return t.tipo;
  }
  return Tipo::texto;
}

bool branco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool contem(std::string_view texto, std::string_view algum) {
  return texto.find_first_of(algum) != std::string_view::npos;
}

struct Pecas {
  std::uint64_t palavras = 0, elementos = 0, dois_pontos = 0;
};

Pecas contar_pecas(std::string_view valor) {
  Pecas p;
  bool em_branco = false;
  for (const char c : valor) {
    if (branco(c)) {
      p.palavras += !em_branco;
      em_branco = true;
      continue;
    }
    em_branco = false;
    switch (c) {
      case ':':
        ++p.dois_pontos;
        break;
      case ',':
      case ';':
      case '<':
      case '>':
      case '@':
        ++p.elementos;
        break;
      case '"':
      case '(':
      case ')':
      case '[':
      case ']':
      case '\\':
      case '=':
      case '?':
      case '/':
        ++p.palavras;
        break;
      default:
        break;
    }
  }
  return p;
}

// Where the quoted string, comment or domain literal opened at `i` ends, paired as GMime pairs them
// (a backslash escapes the next byte, comments nest, a literal ends at the first "]"); npos when it
// does not end before the end of the value or a NUL, where GMime's text ends.
std::size_t fim_do_trecho(std::string_view v, std::size_t i) {
  const char abre = v[i];
  int fundo = 1;
  for (std::size_t j = i + 1; j < v.size(); ++j) {
    const char c = v[j];
    if (c == '\0') return std::string_view::npos;
    if (abre == '[') {
      if (c == ']') return j;
      continue;
    }
    if (c == '\\') {
      if (j + 1 < v.size() && v[j + 1] == '\0') return std::string_view::npos;
      ++j;
    } else if (abre == '"' && c == '"') {
      return j;
    } else if (abre == '(' && c == '(') {
      ++fundo;
    } else if (abre == '(' && c == ')' && --fundo == 0) {
      return j;
    }
  }
  return std::string_view::npos;
}

struct LeituraDaLista {
  std::uint64_t passos = 0;
  std::size_t grupos = 0;
  // Bytes counted as pieces by `contar_pecas` that stand in a quoted string or comment read whole.
  std::uint64_t elementos_inteiros = 0, dois_pontos_inteiros = 0;
};

// Where an address stands as the list is read in step: at its start; in a first word or a
// bare address's local part; past a blank among the words of a name; past the "@" of a bare
// address; right after its domain or the ">" of an angle address (only blanks and comments since);
// or anywhere else.
enum class Lugar { comeco, local, frase, dominio, lido, outro };

bool de_atomo(char c) {
  return !branco(c) && std::string_view("()<>@,;:\\\".[]").find(c) == std::string_view::npos &&
         static_cast<unsigned char>(c) > 0x20 && c != 0x7F;
}

// The address read since the last comma or group's end, as GMime checks it before it takes the
// address. From its start, its "<" or the ":" of a group: words (a run of atom bytes in valid
// UTF-8, a quoted string, a literal right after the "@") joined by single dots and at most one "@",
// with blanks and comments only around the dots and the "@". A name before the "<" or the ":" may
// hold words and dots as it likes, but not begin with a dot or an "@", hold a literal or a byte
// that no phrase holds, nor follow an address. Any other shape fails ("<>", "<a@>", "a..b@c",
// "<a b>", "a\"b\"@c", "<h\",\"<", ".a <b@c>", "a) <b@c>", "<a@b>:", "<a <b@c>", "a.@b <c@d>",
// "a> <b@c>", "<a@b:>"), and GMime then skips to the next comma byte by byte, into any quoted
// string or comment on the way.
class FormaDoEndereco {
 public:
  void comecar() { *this = FormaDoEndereco{}; }
  // A name that holds an "@" must be an address itself, and one whose domain does not end in a dot:
  // GMime reads on past that dot for another label.
  void abrir_angulo(bool ja_aberto) {
    quebrado_ |= ja_aberto || (arroba_ && !(lida() && ultimo_ == Ultimo::palavra));
    recomecar_forma();
  }
  void fechar_angulo(bool aberto) {
    quebrado_ |= !aberto || !lida();
    fechado_ = depois_do_angulo_ = true;
  }
  // The ":" that opens a group, outside angle brackets.
  void abrir_grupo() {
    quebrado_ |= arroba_ || fechado_;
    recomecar_forma();
    fechado_ = false;
  }
  void palavra(bool utf8_valido) {
    seguir(ultimo_ == Ultimo::palavra || !utf8_valido, Ultimo::palavra);
  }
  void aspas() { seguir(ultimo_ == Ultimo::palavra || arroba_, Ultimo::palavra); }
  // A literal is only ever a domain; a name holds none.
  void literal() {
    quebrado_ |= ultimo_ != Ultimo::arroba;
    seguir(false, Ultimo::palavra);
  }
  // GMime reads what follows a ">" as a new address, which a dot or an "@" cannot begin.
  void ponto() {
    quebrado_ |= ultimo_ == Ultimo::nada || depois_do_angulo_;
    seguir(ultimo_ != Ultimo::palavra, Ultimo::ponto);
  }
  void arroba() {
    quebrado_ |= ultimo_ == Ultimo::nada || depois_do_angulo_;
    seguir(ultimo_ != Ultimo::palavra || arroba_, Ultimo::arroba);
    arroba_ = true;
  }
  void quebrar() { quebrado_ = true; }
  // Whether this address has failed for good, so that GMime skips what is left of it.
  [[nodiscard]] bool quebrado() const { return quebrado_; }
  // Whether nothing was read since the start, the "<" or the ":".
  [[nodiscard]] bool vazia() const { return ultimo_ == Ultimo::nada; }
  // Whether GMime takes what was read as an address (a domain may end in a dot).
  [[nodiscard]] bool lida() const {
    return !quebrado_ && !forma_falhou_ &&
           (ultimo_ == Ultimo::palavra || (ultimo_ == Ultimo::ponto && arroba_));
  }

 private:
  enum class Ultimo { nada, palavra, ponto, arroba };
  void recomecar_forma() {
    ultimo_ = Ultimo::nada;
    arroba_ = forma_falhou_ = depois_do_angulo_ = false;
  }
  void seguir(bool falha, Ultimo depois) {
    forma_falhou_ |= falha;
    ultimo_ = depois;
    depois_do_angulo_ = false;
  }
  Ultimo ultimo_ = Ultimo::nada;
  bool arroba_ = false;
  bool fechado_ = false;           // a ">" was read
  bool depois_do_angulo_ = false;  // only blanks and comments since a ">"
  bool forma_falhou_ = false;      // the words since the start, the "<" or the ":"
  bool quebrado_ = false;          // anything since the comma
};

// The groups GMime is reading, as far as the scan can follow them. A ":" opens one where GMime
// takes what comes before it for a group's name (the address since the last comma or group's end is
// of a sound shape), but not right after another such ":" with only blanks between: GMime skips
// those. GMime ends the innermost group at the next ";" and starts an address right after it, as
// after a comma. It may also end one at a ";" inside angle brackets (taking an address without its
// ">") or skip one there or past a "," inside them (a broken route, read on to its ":"): from then
// on the scan no longer follows, and a ";" breaks the address as a stray one does, which GMime
// skips to the next comma. So the scan counts no group GMime does not open, and never takes a ";"
// for the end of one where GMime skips on.
class GruposDoGmime {
 public:
  // Every byte read outside quoted strings, comments and literals, and the first of each of those.
  void byte(char c) {
    if (!branco(c) && c != ':') logo_depois_ = false;
  }
  // A ":" outside angle brackets; `nome` when GMime takes what comes before it for a group's name.
  void dois_pontos(bool nome) {
    if (nome && !logo_depois_) ++abertos_;
    logo_depois_ = true;
  }
  // A ";" or "," inside angle brackets.
  void perder() { perdidos_ = true; }
  // A ";" outside angle brackets: whether it ends a group GMime is reading.
  bool fechar() {
    if (perdidos_ || abertos_ == 0) return false;
    --abertos_;
    return true;
  }

 private:
  std::size_t abertos_ = 0;
  bool logo_depois_ = false;  // only blanks since the last ":"
  bool perdidos_ = false;
};

// Where the blanks and comments from `i` end, and whether they end in a comment left open: GMime
// then takes none of them for a comment read whole, but skips from before them.
std::pair<std::size_t, bool> fim_dos_comentarios_em(std::string_view v, std::size_t i) {
  while (i < v.size()) {
    if (branco(v[i])) {
      ++i;
    } else if (v[i] == '(') {
      const std::size_t fim = fim_do_trecho(v, i);
      if (fim == std::string_view::npos) return {i, true};
      i = fim + 1;
    } else {
      break;
    }
  }
  return {i, false};
}

// Where the phrase going on at `i` (words, dots, blanks, quoted strings and comments) ends, and
// whether it ends at a "<" or a ":", where GMime takes it for a name and reads on in step.
std::pair<std::size_t, bool> fim_da_frase_em(std::string_view v, std::size_t i) {
  while (i < v.size()) {
    const char c = v[i];
    if (c == '"' || c == '(') {
      const std::size_t fim = fim_do_trecho(v, i);
      if (fim == std::string_view::npos) return {v.size(), false};
      i = fim + 1;
    } else if (branco(c) || de_atomo(c) || c == '.') {
      ++i;
    } else {
      return {i, c == '<' || c == ':'};
    }
  }
  return {i, false};
}

// GMime reads a name and an address as one phrase, over words, quoted strings, comments, dots and
// even commas ("Silva, Ana" written unquoted), up to a byte that ends the phrase; when the phrase
// was a bare word it takes that word alone and starts again after the next comma. So each comma
// costs the length from it to the next byte that ends a phrase, and a field of bare words costs
// the square of its length. Past the phrase, an address is read on (its local part, domain, angle
// brackets) up to the next comma, over whole quoted strings, comments and domain literals; a
// quoted string, comment or literal left open is read to the end of the field by every address
// that reaches it.
//
// A ":" opens a group unless it stands in a quoted string or a comment. But after an address it
// cannot read, GMime skips to the next comma (or semicolon, or ":" and ">" after a broken route)
// byte by byte, quotes or not, and may land inside a quoted string or comment; from there it pairs
// the quotes the other way round. That can only happen in a quoted string, comment or literal that
// holds such a byte, and never in one GMime reads whole before anything can fail: a quoted string
// or comment that begins an address (only blanks and quiet comments after a comma, the ":" of a
// group or the ";" that ends one), whatever it holds; one among the words of a name that goes on
// to a "<" or a ":", outside angle brackets; and a comment right after an address GMime takes (a
// bare address, or the ">" of an angle address, of the shape `FormaDoEndereco` checks).
// Measured on GMime 3.2 with 24 KB of ", a" inside: read whole, each costs about 0.3 µs a byte;
// entered, the same field takes 0.2 s, and its square after that. Once it may have happened, every
// ":" counts and every comma, semicolon and colon may start an address, to the end of the field.
// The ",;<>@:" of a quoted string or comment read whole are only bytes of a name to GMime (20 to 50
// ns each), not the pieces they are elsewhere.
LeituraDaLista ler_lista(std::string_view v) {
  const std::size_t n = v.size();
  LeituraDaLista e;
  e.passos = 2 * n;  // the skips to the next comma after a failure
  bool fora_de_passo = false;
  Lugar lugar = Lugar::comeco;
  bool angulo = false;                  // a "<" is open in this address
  bool rota = false;                    // and an "@" came first in it
  bool em_atomo = false;                // the byte before was an atom byte
  std::uint64_t abertas = 0, soma = 0;  // starts whose phrase has not ended yet, and their places
  std::uint64_t vivas = 1;  // starts whose address may still be read on, since the last comma
  std::pair<std::size_t, bool> frase{0, false};  // the end of the phrase last looked ahead
  FormaDoEndereco forma;
  GruposDoGmime grupos;
  const auto frase_de_nome = [&](std::size_t depois) {
    if (depois >= frase.first) frase = fim_da_frase_em(v, depois);
    return frase.second;
  };
  std::pair<std::size_t, bool> comentarios{0, false};  // the blanks and comments last looked ahead
  const auto seguem_comentario_aberto = [&](std::size_t depois) {
    if (depois >= comentarios.first) comentarios = fim_dos_comentarios_em(v, depois);
    return comentarios.second;
  };
  const auto fim_da_frase = [&](std::size_t onde) {
    e.passos += abertas * onde - soma;
    vivas += abertas + 1;  // and an address may start after this byte
    abertas = soma = 0;
  };
  for (std::size_t i = 0; i < n;) {
    const char c = v[i];
    grupos.byte(c);
    const bool abre = c == '"' || c == '(' || c == '[';
    const std::size_t fim = abre ? fim_do_trecho(v, i) : std::string_view::npos;
    if (abre && fim == std::string_view::npos) {
      // Left open, it is read to the end of the field by every address that reaches it, which
      // then fails and skips on byte by byte.
      e.passos += (abertas + vivas) * (n - i);
      fora_de_passo = true;
    }
    if (fim != std::string_view::npos) {
      const std::string_view dentro = v.substr(i + 1, fim - i - 1);
      const bool numa_frase = lugar == Lugar::local || lugar == Lugar::frase;
      const bool inteiro =
          !fora_de_passo && c != '[' && !forma.quebrado() &&
          !(c == '(' && seguem_comentario_aberto(fim + 1)) &&
          (lugar == Lugar::comeco ||
           (c == '(' && (lugar == Lugar::dominio || lugar == Lugar::lido) && forma.lida()) ||
           (numa_frase && !angulo && frase_de_nome(fim + 1)));
      if (c == '"') forma.aspas();
      if (c == '[') forma.literal();
      em_atomo = false;
      if (contem(dentro, ",;") && !inteiro) fora_de_passo = true;
      if (fora_de_passo) {
        for (std::size_t j = i + 1; j < fim; ++j) {
          if (v[j] == ':') ++e.grupos;
          if (v[j] == ',' || v[j] == ';' || v[j] == ':') e.passos += 2 * (n - j);
        }
      } else if (inteiro) {
        for (const char d : dentro) {
          if (d == ':') {
            ++e.dois_pontos_inteiros;
          } else if (d == ',' || d == ';' || d == '<' || d == '>' || d == '@') {
            ++e.elementos_inteiros;
          }
        }
      }
      if (c == '[') fim_da_frase(i);
      // The phrases still open cross it in their length; the addresses read on cross it too.
      e.passos += vivas * (fim + 1 - i);
      if (c == '"') {
        lugar = lugar == Lugar::comeco || lugar == Lugar::local ? Lugar::local
                : lugar == Lugar::frase                         ? Lugar::frase
                                                                : Lugar::outro;
      } else if (c == '(') {
        if (lugar == Lugar::dominio) lugar = Lugar::lido;
        if (lugar == Lugar::comeco && contem(dentro, ",;:>")) lugar = Lugar::outro;
        if (lugar != Lugar::comeco && lugar != Lugar::lido && !(numa_frase && inteiro)) {
          lugar = Lugar::outro;
        }
      } else {
        lugar = lugar == Lugar::dominio ? Lugar::dominio : Lugar::outro;
      }
      i = fim + 1;
      continue;
    }
    switch (c) {
      case ',':
        // Inside angle brackets it goes on a route ("<@a,@b:c@d>"), which does not start over. A
        // route that breaks after it is skipped byte by byte to the next ":" or ">", over commas
        // and quotes, and the address from there to the next comma.
        if (angulo) {
          forma.quebrar();
          grupos.perder();
          fora_de_passo |= rota;
        } else {
          forma.comecar();
        }
        vivas = 0;
        ++abertas;
        soma += i;
        lugar = Lugar::comeco;
        angulo = false;
        break;
      case ':':
        if (angulo) {
          forma.quebrar();  // only a route, "<@a:b@c>", holds one, and a route is broken already
        } else {
          forma.abrir_grupo();
          grupos.dois_pontos(!forma.quebrado());
        }
        ++e.grupos;
        fim_da_frase(i);
        // The members of a group begin as an address does.
        lugar = angulo ? Lugar::outro : Lugar::comeco;
        break;
      case '<':
        rota = false;
        forma.abrir_angulo(angulo);
        fim_da_frase(i);
        lugar = Lugar::local;
        angulo = true;
        break;
      case '>':
        forma.fechar_angulo(angulo);
        fim_da_frase(i);
        lugar = angulo ? Lugar::lido : Lugar::outro;
        angulo = false;
        break;
      case '@':
        rota |= angulo && forma.vazia();
        forma.arroba();
        fim_da_frase(i);
        lugar = lugar == Lugar::local ? Lugar::dominio : Lugar::outro;
        break;
      case ';':
        if (angulo) {
          grupos.perder();
        } else if (!fora_de_passo && grupos.fechar()) {
          // The group ends here, and GMime starts the next address right after it.
          fim_da_frase(i);
          forma.comecar();
          vivas = 0;
          ++abertas;
          soma += i;
          lugar = Lugar::comeco;
          break;
        }
        forma.quebrar();
        fim_da_frase(i);
        lugar = Lugar::outro;
        break;
      case '[':
      case ']':
      case ')':
      case '\\':
        forma.quebrar();
        fim_da_frase(i);
        lugar = Lugar::outro;
        break;
      default:
        if (branco(c)) {
          if (lugar == Lugar::dominio) lugar = Lugar::lido;
          if (lugar == Lugar::local) lugar = Lugar::frase;
        } else if (de_atomo(c) || c == '.') {
          if (c == '.') forma.ponto();
          if (de_atomo(c) && !em_atomo) {
            std::size_t fim_da_palavra = i + 1;
            while (fim_da_palavra < n && de_atomo(v[fim_da_palavra])) ++fim_da_palavra;
            forma.palavra(e_utf8_valido(v.substr(i, fim_da_palavra - i)));
          }
          if (lugar == Lugar::comeco) lugar = Lugar::local;
          if (lugar == Lugar::lido) lugar = Lugar::outro;
        } else {
          forma.quebrar();
          lugar = Lugar::outro;
        }
        break;
    }
    em_atomo = de_atomo(c);
    ++i;
  }
  fim_da_frase(n);
  return e;
}

}  // namespace

CustoDoCampo custo_do_campo(std::string_view nome, std::string_view valor) {
  const Tipo tipo = tipo_do_campo(nome);
  if (tipo == Tipo::texto) return {};
  const Pesos pesos = pesos_de(tipo);
  const Pecas pecas = contar_pecas(valor);
  CustoDoCampo custo;
  custo.nanossegundos = pecas.palavras * pesos.palavra + pecas.elementos * pesos.elemento +
                        pecas.dois_pontos * pesos.dois_pontos;
  if (tipo == Tipo::enderecos || tipo == Tipo::relidos) {
    const LeituraDaLista e = ler_lista(valor);
    custo.nanossegundos += e.passos * pesos.passo;
    custo.nanossegundos -=
        e.elementos_inteiros * pesos.elemento + e.dois_pontos_inteiros * pesos.dois_pontos;
    custo.grupos = e.grupos;
    custo.dois_pontos = pecas.dois_pontos;
  }
  return custo;
}

}  // namespace motor::mime
