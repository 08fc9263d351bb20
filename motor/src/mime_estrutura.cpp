// What parsing an e-mail would cost, measured on its bytes before GMime reads them: the parts, the
// header fields and what reading them costs, the groups of an address field, and the "--" lines
// GMime compares with the boundaries open around them; and, for the tests, what GMime actually
// builds.
#include <gmime/gmime.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "comum/gobjeto.hpp"
#include "mime.hpp"
#include "mime_leitura.hpp"
#include "motor/email.hpp"
#include "motor/texto_comum.hpp"

namespace motor::mime {
namespace {

// GMime builds every part and header field before anything can be read, so the limits are checked
// on the bytes first, with GMime's own reading of lines: a line ends at LF; a header block runs to
// the first empty line, skipping lines that are not fields; a part opens at a line that is "--" and
// a boundary that a Content-Type of the message declares; a message/rfc822 part (or a part of a
// multipart/digest) holds a message, whose header block follows its own. The count may exceed what
// GMime builds, never fall short of it.
//
// GMime compares each line that begins with "--" with every boundary open around it. The scan
// opens a boundary at the end of each header block that declares it, and closes it (with those
// opened after it) at its closing line, or those opened after it at its opening line, written
// exactly; a boundary GMime closes otherwise stays open here, which can only count more.

// The white space GMime allows after a boundary.
bool espaco_de_fronteira(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view sem_espaco_final(std::string_view linha) {
  while (!linha.empty() && espaco_de_fronteira(linha.back())) linha.remove_suffix(1);
  return linha;
}

// What a line is to the declared boundaries.
enum class Marca { nenhuma, fecho, abertura };

// The declared boundaries as the lines that may open a part, "--" and the boundary, and those that
// close a multipart, "--" boundary "--" (which opens nothing, unless it is also another boundary's
// opening line). GMime reads a long line in pieces and may take the tail of one for the start of a
// line, so a line counts when it *ends* so; white space after it is dropped. To find that in linear
// time, the tails of a line are hashed from its end (a polynomial hash modulo 2^61-1) and looked up
// by length; a hit is then compared.
class Fronteiras {
 public:
  void declarar(std::string_view fronteira) {
    acrescentar(std::string(sem_espaco_final("--" + std::string(fronteira))), true);
    acrescentar("--" + std::string(fronteira) + "--", false);
  }

  [[nodiscard]] bool vazia() const { return marcas_.empty(); }

  [[nodiscard]] Marca marca(std::string_view linha) const {
    linha = sem_espaco_final(linha);
    const std::size_t n = linha.size();
    if (marcas_.empty() || n < comprimentos_.front()) return Marca::nenhuma;
    // Every marker begins with "--": most lines have none near their end.
    if (linha.substr(n - std::min(n, comprimentos_.back())).find("--") == linha.npos) {
      return Marca::nenhuma;
    }
    Marca achada = Marca::nenhuma;
    std::uint64_t hash = 0, potencia = 1;
    std::size_t k = 0;
    for (const std::size_t comprimento : comprimentos_) {
      if (comprimento > n) break;
      for (; k < comprimento; ++k) {
        hash = somar(hash, multiplicar(potencia, valor(linha[n - 1 - k])));
        potencia = multiplicar(potencia, base());
      }
      const std::string_view cauda = linha.substr(n - k);
      if (!cauda.starts_with("--")) continue;
      const auto [de, ate] = por_chave_.equal_range(chave(hash, k));
      for (auto it = de; it != ate; ++it) {
        if (it->second->first != cauda) continue;
        if (it->second->second) return Marca::abertura;
        achada = Marca::fecho;
      }
    }
    return achada;
  }

 private:
  static constexpr std::uint64_t primo = (std::uint64_t{1} << 61) - 1;

  static std::uint64_t somar(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t s = a + b;
    return s >= primo ? s - primo : s;
  }
  static std::uint64_t multiplicar(std::uint64_t a, std::uint64_t b) {
    const unsigned __int128 p = static_cast<unsigned __int128>(a) * b;
    return somar(static_cast<std::uint64_t>(p & primo), static_cast<std::uint64_t>(p >> 61));
  }
  static std::uint64_t valor(char c) { return static_cast<unsigned char>(c) + 1; }
  static std::uint64_t chave(std::uint64_t hash, std::size_t comprimento) {
    return hash ^ (comprimento * 0x9E3779B97F4A7C15ULL);
  }
  // Chosen at run time, so that no message can be written to make every tail collide.
  static std::uint64_t base() {
    static const std::uint64_t b = [] {
      const auto agora =
          static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
      const auto lugar = reinterpret_cast<std::uintptr_t>(&agora);
      return (agora * 0x9E3779B97F4A7C15ULL ^ lugar) % (primo - 512) + 256;
    }();
    return b;
  }

  void acrescentar(std::string marca, bool abre) {
    auto [it, nova] = marcas_.emplace(std::move(marca), abre);
    if (!nova) {
      it->second = it->second || abre;
      return;
    }
    std::uint64_t hash = 0, potencia = 1;
    for (auto c = it->first.rbegin(); c != it->first.rend(); ++c) {
      hash = somar(hash, multiplicar(potencia, valor(*c)));
      potencia = multiplicar(potencia, base());
    }
    por_chave_.emplace(chave(hash, it->first.size()), &*it);
    const auto lugar =
        std::lower_bound(comprimentos_.begin(), comprimentos_.end(), it->first.size());
    if (lugar == comprimentos_.end() || *lugar != it->first.size()) {
      comprimentos_.insert(lugar, it->first.size());
    }
  }

  // Each marker, and whether it opens a part; the elements never move.
  std::unordered_map<std::string, bool> marcas_;
  std::unordered_multimap<std::uint64_t, const std::pair<const std::string, bool>*> por_chave_;
  std::vector<std::size_t> comprimentos_;  // of the markers, ascending, each once
};

// A line that GMime may keep as a header field: a run of bytes other than blanks and ":", then
// maybe blanks, then ":" (GMime also refuses control characters in the name; counting them too
// only over-counts). Returns the name, or none.
std::optional<std::string_view> nome_de_campo(std::string_view linha) {
  std::size_t i = 0;
  while (i < linha.size() && linha[i] != ':' && linha[i] != ' ' && linha[i] != '\t' &&
         linha[i] != '\r') {
    ++i;
  }
  const std::size_t fim_do_nome = i;
  while (i < linha.size() && (linha[i] == ' ' || linha[i] == '\t')) ++i;
  if (i == linha.size() || linha[i] != ':') return std::nullopt;
  return linha.substr(0, fim_do_nome);
}

// What of a Content-Type value the scan has GMime parse: the type and subtype come before the first
// ";" (unless a comment, which may hold one, comes first), and the parameters are read only when
// they may hold a boundary. A value of millions of parameters is then not parsed here.
std::string_view a_ler(std::string_view valor) {
  for (std::size_t i = 0; i < valor.size(); ++i) {
    if (comeca_sem_caixa(valor.substr(i), "boundary")) return valor;
  }
  const auto ponto_e_virgula = valor.find(';');
  if (ponto_e_virgula == valor.npos || valor.substr(0, ponto_e_virgula).find('(') != valor.npos) {
    return valor;
  }
  return valor.substr(0, ponto_e_virgula);
}

// GMime's reading of a Content-Type: the subtypes it parses as a whole message.
bool subtipo_de_mensagem(const char* subtipo) {
  if (subtipo == nullptr) return false;
  for (const char* s : {"rfc822", "rfc2822", "global", "news"}) {
    if (g_ascii_strcasecmp(subtipo, s) == 0) return true;
  }
  return false;
}

void somar_custo(Estrutura& e, const CustoDoCampo& custo) {
  e.custo_de_cabecalho += custo.nanossegundos;
  e.grupos = std::max(e.grupos, custo.grupos);
  e.dois_pontos = std::max(e.dois_pontos, custo.dois_pontos);
}

class Varredura {
 public:
  Varredura(std::string_view bytes, const Estrutura& limites) : bytes_(bytes), limites_(limites) {}

  // Counts until the end or until a count passes its limit.
  Estrutura contar() {
    iniciar_gmime();
    bool no_cabecalho = true;
    for (std::size_t inicio = 0; inicio < bytes_.size();) {
      const std::size_t quebra = bytes_.find('\n', inicio);
      const std::size_t fim = quebra == bytes_.npos ? bytes_.size() : quebra + 1;
      const std::string_view linha = bytes_.substr(inicio, fim - inicio - (quebra != bytes_.npos));
      if (linha.starts_with("--") && !abertas_.empty()) {
        contagem_.linhas_de_fronteira += abertas_.size();
        if (contagem_.linhas_de_fronteira > limites_.linhas_de_fronteira) return contagem_;
        fechar_fronteiras(linha);
      }
      const Marca marca = fronteiras_.marca(linha);
      const bool parte = marca != Marca::nenhuma;
      // In a header block, a closing line ends the block for GMime, which may then read it again
      // as the opening line of the boundary that the block itself declares.
      const bool abre = marca == Marca::abertura || (parte && no_cabecalho);
      if (abre && ++contagem_.partes > limites_.partes) return contagem_;
      if (no_cabecalho) {
        no_cabecalho = linha_do_cabecalho(linha, inicio, fim, parte);
        if (excede(contagem_, limites_)) return contagem_;
      } else if (parte) {
        bloco_ = Bloco{};
        bloco_.aberto_por_parte = true;
        no_cabecalho = true;
      } else if (fronteiras_.vazia()) {
        break;  // a body that no boundary can end holds no further header block
      }
      inicio = fim;
    }
    // A field that the bytes end is still read.
    guardar_campo();
    return contagem_;
  }

 private:
  // The header block being read: the Content-Type and Content-Transfer-Encoding values (from the
  // ":" to the end of the field's last line), and how it began.
  struct Bloco {
    bool aberto_por_parte = false;
    bool parte_dentro = false;  // a line in it may open a part: GMime may read two blocks here
    std::vector<std::string_view> tipos;
    std::optional<std::string_view> codificacao;  // the first one
  };

  struct Campo {
    std::string_view nome;
    std::size_t valor;  // where the value begins in the bytes
    std::size_t fim;
  };

  // One line of a header block; whether the block goes on after it.
  bool linha_do_cabecalho(std::string_view linha, std::size_t inicio, std::size_t fim, bool parte) {
    if (linha.empty() || linha == "\r") {
      guardar_campo();
      return fechar_bloco();
    }
    contagem_.bytes_de_cabecalho += fim - inicio;
    contagem_.custo_de_cabecalho += (fim - inicio) * custo_por_byte_de_cabecalho;
    if (parte) bloco_.parte_dentro = true;
    if (linha.front() == ' ' || linha.front() == '\t') {
      // It continues the last field; but where nothing comes before it in its block, GMime reads
      // blanks and ":" as a field with an empty name.
      const auto depois_dos_brancos = linha.find_first_not_of(" \t");
      if (depois_dos_brancos != linha.npos && linha[depois_dos_brancos] == ':') contar_campo();
      if (campo_) campo_->fim = fim;
      return true;
    }
    guardar_campo();
    if (const auto nome = nome_de_campo(linha)) {
      contar_campo();
      campo_ = Campo{*nome, inicio + linha.find(':') + 1, fim};
    }
    return true;
  }

  // A line written as a boundary's closing line closes it and those opened after it; its opening
  // line ends those opened after it.
  void fechar_fronteiras(std::string_view linha) {
    linha = sem_espaco_final(linha).substr(2);
    for (std::size_t k = abertas_.size(); k-- > 0;) {
      if (linha == abertas_[k]) {
        abertas_.resize(k + 1);
        return;
      }
      if (linha.size() == abertas_[k].size() + 2 && linha.starts_with(abertas_[k]) &&
          linha.ends_with("--")) {
        abertas_.resize(k);
        return;
      }
    }
  }

  void contar_campo() {
    ++contagem_.campos;
    contagem_.custo_de_cabecalho += custo_por_campo;
  }

  void guardar_campo() {
    if (!campo_) return;
    const std::string_view valor = bytes_.substr(campo_->valor, campo_->fim - campo_->valor);
    somar_custo(contagem_, custo_do_campo(campo_->nome, valor));
    if (igual_sem_caixa(campo_->nome, "content-type")) {
      bloco_.tipos.push_back(valor);
    } else if (igual_sem_caixa(campo_->nome, "content-transfer-encoding") && !bloco_.codificacao) {
      bloco_.codificacao = valor;
    }
    campo_.reset();
  }

  // At the empty line that ends a block: declares its boundaries and says whether a message's
  // header block follows. GMime takes the last Content-Type, or message/rfc822 in a digest when
  // there is none or it does not parse; an encoded message is not parsed. Every Content-Type of
  // the block is read here, and when the block may be two, neither rule is trusted to hold.
  bool fechar_bloco() {
    bool mensagem = false, octetos = false, digest = false;
    std::vector<std::string> declaradas;  // in this block, each once
    for (const std::string_view valor : bloco_.tipos) {
      // GMime parses the value unfolded (a boundary folded inside quotes keeps the blank, and a
      // line break inside a word is dropped: "bou\rndary"); the value as written is read too, in
      // case. What of each to parse is chosen after unfolding.
      const std::string escrito(a_ler(valor));
      const glib::Texto desdobrado_inteiro(g_mime_utils_header_unfold(std::string(valor).c_str()));
      const std::string desdobrado(desdobrado_inteiro ? a_ler(desdobrado_inteiro.get())
                                                      : std::string_view());
      for (const std::string* texto : {&escrito, &desdobrado}) {
        auto tipo = glib::adotar(g_mime_content_type_parse(nullptr, texto->c_str()));
        if (!tipo) continue;
        if (const char* fronteira = g_mime_content_type_get_parameter(tipo.get(), "boundary")) {
          fronteiras_.declarar(fronteira);
          std::string aberta(sem_espaco_final(fronteira));
          if (std::find(declaradas.begin(), declaradas.end(), aberta) == declaradas.end()) {
            declaradas.push_back(std::move(aberta));
          }
        }
        mensagem |= g_mime_content_type_is_type(tipo.get(), "message", "*") &&
                    subtipo_de_mensagem(g_mime_content_type_get_media_subtype(tipo.get()));
        octetos |= g_mime_content_type_is_type(tipo.get(), "application", "octet-stream");
        digest |= g_mime_content_type_is_type(tipo.get(), "multipart", "digest");
      }
    }
    const bool em_digest = digest_ && (bloco_.aberto_por_parte || bloco_.parte_dentro) &&
                           (bloco_.parte_dentro || bloco_.tipos.empty() || octetos);
    bool codificada = false;
    if (bloco_.codificacao) {
      switch (g_mime_content_encoding_from_string(std::string(*bloco_.codificacao).c_str())) {
        case GMIME_CONTENT_ENCODING_BASE64:
        case GMIME_CONTENT_ENCODING_QUOTEDPRINTABLE:
        case GMIME_CONTENT_ENCODING_UUENCODE:
          codificada = !bloco_.parte_dentro;
          break;
        default:
          break;
      }
    }
    digest_ |= digest;
    for (auto& aberta : declaradas) abertas_.push_back(std::move(aberta));
    bloco_ = Bloco{};
    return (mensagem || em_digest) && !codificada;
  }

  std::string_view bytes_;
  Estrutura limites_;
  Estrutura contagem_;
  Fronteiras fronteiras_;
  Bloco bloco_;
  std::optional<Campo> campo_;
  bool digest_ = false;               // some block declared a multipart/digest
  std::vector<std::string> abertas_;  // the boundaries open, innermost last
};

// The groups GMime builds from an address field, nested ones included.
std::size_t grupos_construidos(const char* valor) {
  auto lista = glib::adotar(internet_address_list_parse(nullptr, valor));
  std::size_t grupos = 0;
  std::vector<InternetAddressList*> pendentes;
  if (lista) pendentes.push_back(lista.get());
  while (!pendentes.empty()) {
    InternetAddressList* l = pendentes.back();
    pendentes.pop_back();
    const int n = internet_address_list_length(l);
    for (int i = 0; i < n; ++i) {
      InternetAddress* ia = internet_address_list_get_address(l, i);
      if (!INTERNET_ADDRESS_IS_GROUP(ia)) continue;
      ++grupos;
      pendentes.push_back(internet_address_group_get_members(INTERNET_ADDRESS_GROUP(ia)));
    }
  }
  return grupos;
}

void medir_cabecalho(GMimeObject* objeto, Estrutura& e) {
  GMimeHeaderList* campos = g_mime_object_get_header_list(objeto);
  const int n = campos == nullptr ? 0 : g_mime_header_list_get_count(campos);
  for (int i = 0; i < n; ++i) {
    GMimeHeader* campo = g_mime_header_list_get_header_at(campos, i);
    const char* nome = g_mime_header_get_raw_name(campo);
    const char* valor = g_mime_header_get_raw_value(campo);
    const std::string_view nome_lido = nome == nullptr ? "" : nome;
    const std::string_view valor_lido = valor == nullptr ? "" : valor;
    ++e.campos;
    e.bytes_de_cabecalho += nome_lido.size() + valor_lido.size();
    e.custo_de_cabecalho +=
        custo_por_campo + (nome_lido.size() + valor_lido.size()) * custo_por_byte_de_cabecalho;
    CustoDoCampo custo = custo_do_campo(nome_lido, valor_lido);
    // Parsing more ":" than the scan lets through could overflow this stack as well.
    if (valor != nullptr && custo.dois_pontos > 0 &&
        custo.dois_pontos <= max_dois_pontos_de_enderecos_do_email) {
      custo.grupos = grupos_construidos(valor);
    }
    somar_custo(e, custo);
  }
}

void medir(GMimeObject* objeto, Estrutura& e) {
  if (objeto == nullptr) return;
  medir_cabecalho(objeto, e);
  if (GMIME_IS_MESSAGE_PART(objeto)) {
    GMimeMessage* interna = g_mime_message_part_get_message(GMIME_MESSAGE_PART(objeto));
    if (interna == nullptr) return;
    medir_cabecalho(GMIME_OBJECT(interna), e);
    medir(g_mime_message_get_mime_part(interna), e);
  } else if (GMIME_IS_MULTIPART(objeto)) {
    const int n = g_mime_multipart_get_count(GMIME_MULTIPART(objeto));
    e.partes += static_cast<std::size_t>(n);
    for (int i = 0; i < n; ++i) medir(g_mime_multipart_get_part(GMIME_MULTIPART(objeto), i), e);
  }
}

}  // namespace

std::optional<RecusaDoEmail> excede(const Estrutura& e, const Estrutura& limites) {
  if (e.partes > limites.partes) return RecusaDoEmail::partes_demais;
  if (e.grupos > limites.grupos || e.dois_pontos > limites.dois_pontos) {
    return RecusaDoEmail::grupos_demais;
  }
  if (e.campos > limites.campos || e.custo_de_cabecalho > limites.custo_de_cabecalho) {
    return RecusaDoEmail::cabecalho_grande_demais;
  }
  if (e.linhas_de_fronteira > limites.linhas_de_fronteira) return RecusaDoEmail::fronteiras_demais;
  return std::nullopt;
}

Estrutura estrutura_declarada(std::string_view bytes, const Estrutura& limites) {
  return Varredura(bytes, limites).contar();
}

Estrutura estrutura_construida(std::string_view bytes) {
  Estrutura e;
  const Leitura leitura(bytes);
  if (!leitura.mensagem) return e;
  medir_cabecalho(GMIME_OBJECT(leitura.mensagem.get()), e);
  medir(g_mime_message_get_mime_part(leitura.mensagem.get()), e);
  return e;
}

}  // namespace motor::mime

namespace motor {

std::optional<RecusaDoEmail> recusa_do_email(std::string_view bytes) {
  const mime::Estrutura limites{max_partes_do_email,
                                max_campos_do_email,
                                SIZE_MAX,
                                max_custo_de_cabecalho_do_email,
                                max_grupos_de_enderecos_do_email,
                                max_dois_pontos_de_enderecos_do_email,
                                max_linhas_de_fronteira_do_email};
  return mime::excede(mime::estrutura_declarada(bytes, limites), limites);
}

}  // namespace motor
