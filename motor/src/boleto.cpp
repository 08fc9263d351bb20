// Boleto lines and barcodes: check digits, bank list, segments, amount and due date, and the
// search for a typed line inside a longer text.
#include "motor/boleto.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

namespace motor {
namespace {

struct Banco {
  std::string_view codigo;
  std::string_view nome;
};

// Display names, shown as written.
constexpr Banco bancos[] = {
    {"001", "Banco do Brasil"},
    {"004", "Banco do Nordeste"},
    {"021", "Banestes"},
    {"033", "Santander"},
    {"037", "Banpará"},
    {"041", "Banrisul"},
    {"047", "Banese"},
    {"070", "BRB"},
    {"077", "Banco Inter"},
    {"104", "Caixa Econômica Federal"},
    {"136", "Unicred"},
    {"197", "Stone"},
    {"208", "BTG Pactual"},
    {"212", "Banco Original"},
    {"237", "Bradesco"},
    {"260", "Nu Pagamentos (Nubank)"},
    {"290", "PagSeguro (PagBank)"},
    {"323", "Mercado Pago"},
    {"336", "C6 Bank"},
    {"341", "Itaú Unibanco"},
    {"364", "Efí (Gerencianet)"},
    {"380", "PicPay"},
    {"389", "Banco Mercantil do Brasil"},
    {"403", "Cora"},
    {"422", "Safra"},
    {"461", "Asaas"},
    {"623", "Banco Pan"},
    {"633", "Banco Rendimento"},
    {"655", "Banco Votorantim (BV)"},
    {"707", "Daycoval"},
    {"745", "Citibank"},
    {"748", "Sicredi"},
    {"756", "Sicoob"},
};
static_assert(std::size(bancos) == 33);

// Payment institutions: they issue boletos for anyone who opens an account with them.
constexpr std::string_view intermediadores[] = {"197", "260", "290", "323",
                                                "364", "380", "403", "461"};
static_assert(std::size(intermediadores) == 8);

// Segment words of an arrecadação barcode by its second digit; 0, 8 and 9 are "banco".
constexpr std::string_view segmentos[] = {
    "banco",   "prefeitura", "saneamento", "energia", "telecomunicacoes",
    "governo", "carne",      "multa",      "banco",   "banco"};
static_assert(std::size(segmentos) == 10);

// Day numbers where the due factor counts from: 1997-10-07, and 2022-05-29 for the cycle that
// restarted at 1000 on 2025-02-22.
constexpr std::int64_t base_do_fator = 10141;
constexpr std::int64_t base_do_fator_novo = 19141;

constexpr std::string_view separador_do_banco = " · ";

constexpr bool e_digito(char c) { return c >= '0' && c <= '9'; }
constexpr int valor(char c) { return c - '0'; }

std::string so_digitos(std::string_view texto) {
  std::string d;
  for (char c : texto) {
    if (e_digito(c)) {
      d.push_back(c);
    }
  }
  return d;
}

bool sao_44_digitos(std::string_view barras) {
  return barras.size() == 44 && std::all_of(barras.begin(), barras.end(), e_digito);
}

// Weighted sum with weights 2..9 from the right, the base of both modulo 11 rules.
int resto_modulo_11(std::string_view digitos) {
  int soma = 0;
  int peso = 2;
  for (auto it = digitos.rbegin(); it != digitos.rend(); ++it) {
    if (!e_digito(*it)) {
      continue;
    }
    soma += valor(*it) * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  return soma % 11;
}

// Whole number of centavos from a run of digits (at most 11, so no overflow), in reais.
double reais(std::string_view digitos) {
  std::int64_t centavos = 0;
  for (char c : digitos) {
    centavos = centavos * 10 + valor(c);
  }
  return static_cast<double>(centavos) / 100.0;
}

// The barcode without the digit at `posicao`: what its general check digit is computed over.
std::string sem_posicao(std::string_view barras, std::size_t posicao) {
  std::string s(barras.substr(0, posicao));
  s.append(barras.substr(posicao + 1));
  return s;
}

const Banco* banco_do_codigo(std::string_view codigo) {
  const auto it = std::find_if(std::begin(bancos), std::end(bancos),
                               [&](const Banco& b) { return b.codigo == codigo; });
  return it == std::end(bancos) ? nullptr : &*it;
}

// `hoje` is only compared with candidates near the present; bounding it keeps the distances
// free of overflow whatever a caller passes.
std::int64_t distancia(std::int64_t dia, std::int64_t hoje) {
  constexpr std::int64_t limite = std::int64_t{1} << 40;
  hoje = std::clamp(hoje, -limite, limite);
  return dia > hoje ? dia - hoje : hoje - dia;
}

std::optional<std::int64_t> vencimento(int fator, std::int64_t hoje) {
  if (fator == 0) {
    return std::nullopt;
  }
  std::int64_t dia = base_do_fator + fator;
  if (fator >= 1000) {
    const std::int64_t novo = base_do_fator_novo + fator;
    if (distancia(novo, hoje) < distancia(dia, hoje)) {
      dia = novo;
    }
  }
  return dia;
}

Dado dado(std::string_view rotulo, std::string valor) {
  return Dado{traduzir_atual(rotulo), std::move(valor)};
}

// The barcode behind a 47-digit bank line, and whether the three field check digits match.
std::pair<std::string, bool> barras_do_bancario(std::string_view d) {
  const bool campos = modulo_10(d.substr(0, 9)) == valor(d[9]) &&
                      modulo_10(d.substr(10, 10)) == valor(d[20]) &&
                      modulo_10(d.substr(21, 10)) == valor(d[31]);
  std::string barras;
  barras.reserve(44);
  barras.append(d.substr(0, 4));
  barras.push_back(d[32]);
  barras.append(d.substr(33, 14));
  barras.append(d.substr(4, 5));
  barras.append(d.substr(10, 10));
  barras.append(d.substr(21, 10));
  return {std::move(barras), campos};
}

// The barcode behind a 48-digit arrecadação line, and whether the four block digits match.
std::pair<std::string, bool> barras_da_arrecadacao(std::string_view d) {
  const bool modulo_dez = d[2] == '6' || d[2] == '7';
  std::string barras;
  barras.reserve(44);
  bool blocos = true;
  for (std::size_t b = 0; b < 4; ++b) {
    const std::string_view bloco = d.substr(b * 12, 11);
    const int dv = modulo_dez ? modulo_10(bloco) : modulo_11_arrecadacao(bloco);
    blocos = blocos && dv == valor(d[b * 12 + 11]);
    barras.append(bloco);
  }
  return {std::move(barras), blocos};
}

// The first ASCII digit at or after `pos`, or the text's size; eight bytes at a time where there
// is none.
std::size_t proximo_digito(std::string_view texto, std::size_t pos) noexcept {
  constexpr std::uint64_t uns = 0x0101010101010101ULL;
  constexpr std::uint64_t altos = 0x8080808080808080ULL;
  for (; pos + 8 <= texto.size(); pos += 8) {
    std::uint64_t x;
    std::memcpy(&x, texto.data() + pos, 8);
    // With the top bits cleared no sum carries into the next byte; a byte that had its top bit
    // set is no digit.
    const std::uint64_t y = x & ~altos;
    const std::uint64_t desde_0 = y + uns * (0x80 - '0');
    const std::uint64_t alem_de_9 = y + uns * (0x7F - '9');
    if ((desde_0 & ~alem_de_9 & ~x & altos) != 0) break;
  }
  while (pos < texto.size() && !e_digito(texto[pos])) ++pos;
  return pos;
}

}  // namespace

int modulo_10(std::string_view digitos) noexcept {
  int soma = 0;
  int peso = 2;
  for (auto it = digitos.rbegin(); it != digitos.rend(); ++it) {
    if (!e_digito(*it)) {
      continue;
    }
    const int produto = valor(*it) * peso;
    soma += produto > 9 ? produto - 9 : produto;
    peso = 3 - peso;
  }
  return (10 - soma % 10) % 10;
}

int modulo_11_arrecadacao(std::string_view digitos) noexcept {
  const int r = resto_modulo_11(digitos);
  return r < 2 ? 0 : 11 - r;
}

int modulo_11_bancario(std::string_view digitos) noexcept {
  const int r = resto_modulo_11(digitos);
  return r < 2 ? 1 : 11 - r;
}

LeituraDoBoleto ler_boleto_bancario(std::string_view barras, std::int64_t hoje,
                                    bool linha_confere) {
  LeituraDoBoleto l;
  l.tipo = TipoDeBoleto::bancario;
  if (!sao_44_digitos(barras)) {
    return l;
  }
  l.confere = linha_confere && modulo_11_bancario(sem_posicao(barras, 4)) == valor(barras[4]);

  const std::string_view codigo = barras.substr(0, 3);
  const Banco* banco = banco_do_codigo(codigo);
  std::string texto(codigo);
  texto.append(separador_do_banco);
  texto.append(banco ? std::string(banco->nome) : traduzir_atual("boleto-banco-fora-da-lista"));
  l.banco = std::move(texto);

  if (const double v = reais(barras.substr(9, 10)); v != 0) {
    l.valor = v;
  }
  int fator = 0;
  for (char c : barras.substr(5, 4)) {
    fator = fator * 10 + valor(c);
  }
  l.vencimento = vencimento(fator, hoje);
  return l;
}

LeituraDoBoleto ler_boleto_arrecadacao(std::string_view barras, bool linha_confere) {
  LeituraDoBoleto l;
  l.tipo = TipoDeBoleto::arrecadacao;
  if (!sao_44_digitos(barras)) {
    return l;
  }
  const char identificador = barras[2];
  const std::string resto = sem_posicao(barras, 3);
  const int dv = identificador == '6' || identificador == '7' ? modulo_10(resto)
                                                              : modulo_11_arrecadacao(resto);
  l.confere = linha_confere && dv == valor(barras[3]);
  l.segmento = segmentos[static_cast<std::size_t>(valor(barras[1]))];
  if (identificador == '6' || identificador == '8') {
    if (const double v = reais(barras.substr(4, 11)); v != 0) {
      l.valor = v;
    }
  }
  return l;
}

Analise conferir_boleto(std::string_view linha, std::optional<double> esperado, std::int64_t hoje) {
  const std::string d = so_digitos(linha);
  std::optional<LeituraDoBoleto> leitura;
  if (d.size() == 48 && d[0] == '8') {
    const auto [barras, blocos] = barras_da_arrecadacao(d);
    leitura = ler_boleto_arrecadacao(barras, blocos);
  } else if (d.size() == 47) {
    const auto [barras, campos] = barras_do_bancario(d);
    leitura = ler_boleto_bancario(barras, hoje, campos);
  } else if (d.size() == 44) {
    leitura = d[0] == '8' ? ler_boleto_arrecadacao(d) : ler_boleto_bancario(d, hoje);
  }

  std::vector<Sinal> sinais;
  std::vector<Dado> dados;
  std::vector<std::string> conselhos;
  if (!leitura) {
    sinais.push_back(novo_sinal("boleto_ilegivel", "boleto_ilegivel"));
    conselhos.push_back(traduzir_atual("conselho-beneficiario"));
    return montar_analise(Tipo::boleto, linha, std::move(sinais), std::move(dados),
                          std::move(conselhos), {});
  }

  const bool bancario = leitura->tipo == TipoDeBoleto::bancario;
  const std::string_view idioma = idioma_atual();
  dados.push_back(dado(
      "dado-tipo", traduzir_atual(bancario ? "boleto-tipo-bancario" : "boleto-tipo-arrecadacao")));
  if (leitura->banco) {
    dados.push_back(dado("dado-banco-que-recebe", *leitura->banco));
  }
  if (leitura->segmento) {
    dados.push_back(
        dado("dado-segmento", traduzir_atual("segmento-" + std::string(*leitura->segmento))));
  }
  dados.push_back(dado("dado-valor", leitura->valor
                                         ? formatar_valor(idioma, *leitura->valor)
                                         : traduzir_atual("boleto-valor-fora-da-linha")));
  if (leitura->vencimento) {
    dados.push_back(dado("dado-vencimento", formatar_data(idioma, *leitura->vencimento)));
  }

  if (leitura->confere) {
    sinais.push_back(novo_sinal("boleto_confere", "boleto_confere"));
  } else {
    sinais.push_back(novo_sinal("boleto_nao_confere", "boleto_nao_confere"));
  }
  if (leitura->banco) {
    const std::string_view codigo = std::string_view(*leitura->banco).substr(0, 3);
    if (std::find(std::begin(intermediadores), std::end(intermediadores), codigo) !=
        std::end(intermediadores)) {
      sinais.push_back(novo_sinal("boleto_intermediador", "boleto_intermediador"));
    }
    if (!banco_do_codigo(codigo)) {
      sinais.push_back(novo_sinal("banco_desconhecido", "banco_desconhecido"));
    }
  }
  if (esperado && leitura->valor && std::fabs(*esperado - *leitura->valor) >= 0.01) {
    sinais.push_back(novo_sinal("valor_diferente", "valor_diferente",
                                {{"linha", formatar_valor(idioma, *leitura->valor)},
                                 {"esperado", formatar_valor(idioma, *esperado)}}));
  }
  if (leitura->vencimento && *leitura->vencimento < hoje) {
    sinais.push_back(novo_sinal("boleto_vencido", "boleto_vencido",
                                {{"data", formatar_data(idioma, *leitura->vencimento)}}));
  }

  conselhos.push_back(
      traduzir_atual(bancario ? "conselho-beneficiario" : "conselho-beneficiario-arrecadacao"));
  return montar_analise(Tipo::boleto, linha, std::move(sinais), std::move(dados),
                        std::move(conselhos), {});
}

std::optional<std::string> achar_linha_digitavel(std::string_view texto) {
  // Bytes, not characters: digits and separators are ASCII, and every byte of a multi-byte or
  // invalid sequence is at or above 0x80, so each of them simply ends a run as its character
  // would.
  const std::size_t tamanho = texto.size();
  std::size_t pos = 0;
  while (pos < tamanho) {
    pos = proximo_digito(texto, pos);
    const std::size_t inicio = pos;
    std::size_t digitos = 0;
    int separadores = 0;
    for (; pos < tamanho; ++pos) {
      const char c = texto[pos];
      if (e_digito(c)) {
        ++digitos;
        separadores = 0;
      } else if ((c == ' ' || c == '-' || c == '.') && separadores < 2) {
        ++separadores;
      } else {
        break;
      }
    }
    if (digitos == 47 || digitos == 48) {
      return so_digitos(texto.substr(inicio, pos - inicio));
    }
  }
  return std::nullopt;
}

}  // namespace motor
