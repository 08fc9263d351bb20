// The nine engine catalogues: form of the files, the same ids and variables everywhere, the
// Arabic isolation marks, and the selector of the new-domain title in every language.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fluent.hpp"
#include "motor/idioma.hpp"

namespace motor {
namespace {

// Opens a left-to-right isolate. As a narrow literal each mark is a run of UTF-8 bytes, so it can
// be searched for in the raw file.
constexpr std::string_view kLri = "\u2066";
// Opens an isolate that takes its direction from the first strong character inside, which suits a
// value whose script is not known beforehand.
constexpr std::string_view kFsi = "\u2068";
// Closes the nearest open isolate, whether LRI or FSI opened it. The counts further down depend on
// this.
constexpr std::string_view kPdi = "\u2069";

// A file that cannot be opened gives an empty string and no error here; the test of the files'
// form is where that shows up.
std::string ler(std::string_view codigo) {
  // Binary mode keeps the line endings as stored. Text mode on Windows would turn each CRLF into
  // LF and the checks on line endings would fail.
  std::ifstream f(std::string(MK_MOTOR_DIR) + "/locales/" + std::string(codigo) + ".ftl",
                  std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Moves on by one byte after each match, so overlapping matches count: "aa" is found twice in
// "aaa". The needle must not be empty, since an empty one matches at every position.
std::size_t contar(std::string_view texto, std::string_view agulha) {
  std::size_t n = 0;
  for (auto pos = texto.find(agulha); pos != std::string_view::npos;
       pos = texto.find(agulha, pos + 1))
    ++n;
  return n;
}

// Declared ahead because patterns and expressions contain each other and the two overloads call
// one another.
void variaveis(const fluent::Padrao& padrao, std::set<std::string>& saida);
// Collects the names used anywhere under an expression, including those in variants that a given
// number would never choose.
void variaveis(const fluent::Expressao& e, std::set<std::string>& saida) {
  // A set drops repeats, so later comparisons see which variables are used and not how often.
  if (e.tipo == fluent::Expressao::Tipo::variavel) saida.insert(e.nome);
  // For a selection the inner expression is the selector, so `dias` is collected even from a
  // variant that never prints it.
  if (e.interna) variaveis(*e.interna, saida);
  for (const auto& v : e.variantes) variaveis(v.valor, saida);
}
// Plain text elements have no expression and add nothing.
void variaveis(const fluent::Padrao& padrao, std::set<std::string>& saida) {
  for (const auto& el : padrao)
    if (el.expressao) variaveis(*el.expressao, saida);
}

// Every variable placeable stands between FSI and PDI; returns how many it found.
std::size_t conferir_marcas(const fluent::Padrao& padrao, const std::string& id) {
  // Counts the placeables that print something. The caller compares this total with the number of
  // marks in the file, so one missed here would show up as a surplus mark.
  std::size_t n = 0;
  for (std::size_t i = 0; i < padrao.size(); ++i) {
    const auto* e = padrao[i].expressao.get();
    if (!e) continue;
    // A selection prints nothing of its own: what appears is one of its variants. The check goes
    // down into each variant, so a variable written in two variants counts twice, as its marks do
    // in the file.
    if (e->tipo == fluent::Expressao::Tipo::selecao) {
      for (const auto& v : e->variantes) n += conferir_marcas(v.valor, id);
      continue;
    }
    ++n;
    // The mark has to be the last thing in the text just before. Another placeable there does not
    // do, so two placeables in a row need a PDI and an FSI between them.
    const bool antes = i > 0 && !padrao[i - 1].expressao && padrao[i - 1].texto.ends_with(kFsi);
    // The same test on the other side: the text that follows must begin with PDI. A placeable at
    // either end of a pattern fails, because its marks are text and would be elements of their
    // own.
    const bool depois =
        i + 1 < padrao.size() && !padrao[i + 1].expressao && padrao[i + 1].texto.starts_with(kPdi);
    // Does not stop at a failure, so one run names each badly marked variable together with its
    // message.
    EXPECT_TRUE(antes && depois) << id << ": { $" << e->nome << " }";
  }
  return n;
}

// Keeps the raw bytes beside the parsed form: line endings, tabs and stray marks are checked in
// the bytes, ids and variables in the parsed entries.
struct Catalogo {
  std::string codigo, bytes;
  fluent::Recurso recurso;
};

// Reads and parses the files on the first call and shares the result between the tests, which only
// read it. The order is that of codigos_de_idioma, and the first entry serves as the reference for
// the others.
const std::vector<Catalogo>& catalogos() {
  static const std::vector<Catalogo> todos = [] {
    std::vector<Catalogo> v;
    // Follows the engine's own list of languages. A code added there needs a catalogue file here,
    // and a row in the two tables of variants below, where `at` throws for an unknown code.
    for (const auto codigo : codigos_de_idioma) {
      // The parsed part starts empty and is filled from c.bytes in the next step.
      Catalogo c{std::string(codigo), ler(codigo), {}};
      c.recurso = fluent::analisar(c.bytes);
      v.push_back(std::move(c));
    }
    return v;
  }();
  return todos;
}

// Checks the bytes and line layout that the parser alone would not insist on.
TEST(Catalogo, FormaDosArquivos) {
  for (const auto& c : catalogos()) {
    SCOPED_TRACE(c.codigo);
    // Comes first because an empty text would make several checks below pass with nothing in them.
    // It ends the whole test, so later languages are not looked at.
    ASSERT_FALSE(c.bytes.empty());
    // A byte order mark would stand before the first "# " and the header would no longer be
    // recognised.
    EXPECT_FALSE(c.bytes.starts_with("\xEF\xBB\xBF"));
    EXPECT_EQ(c.bytes.find('\t'), std::string::npos);
    // The last line must be closed too; comparing counts would not notice an unfinished one.
    EXPECT_TRUE(c.bytes.ends_with("\r\n"));
    // Equal counts mean that each LF has a CR before it. In "a\r\nb\n" there are two LFs but one
    // pair, so a single bare LF is enough to fail.
    EXPECT_EQ(contar(c.bytes, "\n"), contar(c.bytes, "\r\n"));
    // The other direction: no CR stands without its LF.
    EXPECT_EQ(contar(c.bytes, "\r"), contar(c.bytes, "\r\n"));
    // The parser collects errors instead of stopping at the first, so an empty list means that it
    // accepted the whole file.
    EXPECT_TRUE(c.recurso.erros.empty());

    // A header of three or four "# " lines, then fourteen group comments between blank lines.
    std::vector<std::string> linhas;
    std::istringstream in(c.bytes);
    // getline splits at the LF and leaves the CR at the end of the line, and dropping the last
    // character removes it. Without this, a blank line would hold "\r" and not count as empty
    // below.
    for (std::string l; std::getline(in, l);) linhas.push_back(l.substr(0, l.size() - 1));
    // Counts from the top and stops at the first line of another kind, so a "# " comment further
    // down is not taken for the header.
    std::size_t cabecalho = 0;
    while (cabecalho < linhas.size() && linhas[cabecalho].starts_with("# ")) ++cabecalho;
    EXPECT_GE(cabecalho, 3u);
    EXPECT_LE(cabecalho, 4u);
    // Searched for in the whole file, so it may stand outside the header lines counted above.
    EXPECT_NE(c.bytes.find("Marlowen Korvane"), std::string::npos);
    std::size_t secoes = 0;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
      // The space matters: neither "# " nor "### " begins this way, so only group comments are
      // counted.
      if (!linhas[i].starts_with("## ")) continue;
      ++secoes;
      // The streamed line tells which group lacks its blank line.
      EXPECT_TRUE(linhas[i - 1].empty() && linhas[i + 1].empty()) << linhas[i];
    }
    // A group added to or removed from one language has to be changed in all of them, and in this
    // number.
    EXPECT_EQ(secoes, 14u);
  }
}

TEST(Catalogo, MesmosIdsNaMesmaOrdemEMesmasVariaveis) {
  const auto& referencia = catalogos()[0].recurso.entradas;
  // A fixed total, to be raised when a message is added. Without it, a message lost from all the
  // files at once would go unnoticed, since they would still agree with each other.
  EXPECT_EQ(referencia.size(), 250u);
  for (const auto& c : catalogos()) {
    SCOPED_TRACE(c.codigo);
    const auto& entradas = c.recurso.entradas;
    // Must hold before the loop, which reads both lists by the same index.
    ASSERT_EQ(entradas.size(), referencia.size());
    for (std::size_t i = 0; i < entradas.size(); ++i) {
      const auto& e = entradas[i];
      // Stops at the first different id. One message out of place shifts those after it, and
      // comparing them would only repeat the same failure.
      ASSERT_EQ(e.id, referencia[i].id);
      // Entries are plain messages: no terms, no attributes and no message without a value of its
      // own.
      EXPECT_FALSE(e.termo);
      EXPECT_TRUE(e.tem_valor) << e.id;
      EXPECT_TRUE(e.atributos.empty()) << e.id;
      std::set<std::string> a, b;
      variaveis(e.valor, a);
      variaveis(referencia[i].valor, b);
      // Names alone are compared, so a translation may reorder or repeat a variable. Leaving one
      // out or misspelling it fails.
      EXPECT_EQ(a, b) << e.id;
    }
  }
}

// Checks the marks in two ways: each placeable for its own pair, then the totals in the file for
// marks that belong to none.
TEST(Catalogo, MarcasDeIsolamentoSoNoArabe) {
  for (const auto& c : catalogos()) {
    SCOPED_TRACE(c.codigo);
    // The other languages must contain none of the three marks, not even in a comment, because the
    // raw bytes are searched.
    if (c.codigo != "ar") {
      EXPECT_EQ(contar(c.bytes, kLri), 0u);
      EXPECT_EQ(contar(c.bytes, kFsi), 0u);
      EXPECT_EQ(contar(c.bytes, kPdi), 0u);
      continue;
    }
    std::size_t placeables = 0;
    for (const auto& e : c.recurso.entradas) placeables += conferir_marcas(e.valor, e.id);
    // As many FSIs as placeables. With each placeable already known to have one, this leaves no
    // room for a stray mark elsewhere in the file.
    EXPECT_EQ(contar(c.bytes, kFsi), placeables);
    // PDI also closes the LRI around left-to-right runs of fixed text.
    EXPECT_EQ(contar(c.bytes, kPdi), placeables + contar(c.bytes, kLri));
  }
}

TEST(Catalogo, VariantesDoDominioNovo) {
  // The variant keys in file order, with * before the default. A number as key matches that very
  // number, while a word is a plural category of the language. In CLDR, French and Brazilian
  // Portuguese put 0 in `one` together with 1, and Japanese has `other` alone.
  const std::map<std::string, std::vector<std::string>> esperadas = {
      {"pt-BR", {"0", "1", "*other"}},
      {"pt-PT", {"0", "1", "*other"}},
      {"fr", {"0", "1", "*other"}},
      {"en", {"0", "one", "*other"}},
      {"es", {"0", "one", "*other"}},
      {"de", {"0", "one", "*other"}},
      {"it", {"0", "one", "*other"}},
      {"ja", {"0", "*other"}},
      {"ar", {"0", "one", "two", "few", "*other"}},
  };
  for (const auto& c : catalogos()) {
    SCOPED_TRACE(c.codigo);
    // Stays empty if the message is missing, and the comparison after the loop then fails.
    std::vector<std::string> chaves;
    for (const auto& e : c.recurso.entradas) {
      if (e.id != "sinal-dominio-novo-titulo") continue;
      // The message must be a single selection with no text around it, so each variant is a
      // complete sentence. It also makes element 0 the selection used next.
      ASSERT_EQ(e.valor.size(), 1u);
      const auto& sel = *e.valor[0].expressao;
      // Checked before the variants are read, since other kinds of expression have no selector to
      // compare.
      ASSERT_EQ(sel.tipo, fluent::Expressao::Tipo::selecao);
      EXPECT_EQ(sel.interna->nome, "dias");
      // sel.padrao is the index of the default variant, which is how its * gets back into the
      // list.
      for (std::size_t i = 0; i < sel.variantes.size(); ++i)
        chaves.push_back((i == sel.padrao ? "*" : "") + sel.variantes[i].chave);
    }
    EXPECT_EQ(chaves, esperadas.at(c.codigo));
  }
}

// Which variant `dias` picks, told by formatting the chosen variant on its own.
TEST(Catalogo, DiasEmTodosOsIdiomas) {
  // Columns follow the order of `dias` below. The last one matters for Arabic: 11 belongs to the
  // category `many`, which has no variant of its own there, so the default is taken. Arabic 3
  // belongs to `few`.
  const std::map<std::string, std::vector<std::string>> escolhas = {
      // dias:      0     1       2        3        11
      {"pt-BR", {"0", "1", "other", "other", "other"}},
      {"pt-PT", {"0", "1", "other", "other", "other"}},
      {"fr", {"0", "1", "other", "other", "other"}},
      {"en", {"0", "one", "other", "other", "other"}},
      {"es", {"0", "one", "other", "other", "other"}},
      {"de", {"0", "one", "other", "other", "other"}},
      {"it", {"0", "one", "other", "other", "other"}},
      {"ja", {"0", "other", "other", "other", "other"}},
      {"ar", {"0", "one", "two", "few", "other"}},
  };
  // Passed as doubles, so this also shows that 1.0 matches the key 1 and the category `one`.
  const double dias[] = {0, 1, 2, 3, 11};
  for (const auto& c : catalogos()) {
    // One per language, because the formatting is done under that language's rules.
    fluent::Pacote pacote(c.codigo);
    for (const auto& e : c.recurso.entradas) {
      if (e.id != "sinal-dominio-novo-titulo") continue;
      const auto& sel = *e.valor[0].expressao;
      for (std::size_t i = 0; i < std::size(dias); ++i) {
        SCOPED_TRACE(c.codigo + " " + std::to_string(dias[i]));
        // Both variables are given for each number, even where the chosen sentence does not print
        // `dias`.
        const std::vector<Argumento> args = {{"dias", dias[i]},
                                             {"dominio", std::string("golpe.com")}};
        std::string esperado;
        // Formats the variant the table names, skipping the selection. The expected text therefore
        // comes from the catalogue itself and need not be copied here in nine languages.
        for (const auto& v : sel.variantes)
          if (v.chave == escolhas.at(c.codigo)[i]) pacote.formatar(v.valor, args, esperado);
        // Empty means that no variant has the key in the table, so there would be nothing to
        // compare with.
        ASSERT_FALSE(esperado.empty());
        // Here the selection does run: the text equals the expected one only if the engine picked
        // that same variant.
        EXPECT_EQ(traduzir(c.codigo, "sinal-dominio-novo-titulo", args), esperado);
        // Guards against both sides agreeing on a text without the domain. The isolation marks in
        // Arabic stand around the name and do not break it up.
        EXPECT_NE(esperado.find("golpe.com"), std::string::npos);
      }
    }
  }
}

// Complete pt-BR sentences with real values, which the comparisons between languages cannot vouch
// for. The three counts 0, 1 and 5 reach the three variants, and 5.0 must print as 5 with no
// decimals.
TEST(Catalogo, TextosDeReferencia) {
  struct Caso {
    std::string_view id;
    std::vector<Argumento> args;
    std::string_view texto;
  } casos[] = {
      {"resumo-alto",
       {},
       "Sinais fortes de golpe. Não clique, não pague e não passe códigos ou senhas."},
      {"sinal-dominio-novo-titulo",
       {{"dias", 1.0}, {"dominio", std::string("x.com")}},
       "x.com foi criado há 1 dia"},
      {"sinal-dominio-novo-titulo",
       {{"dias", 0.0}, {"dominio", std::string("x.com")}},
       "x.com foi criado hoje"},
      {"relatorio-trecho", {{"trecho", std::string("pix")}}, "Trecho: “pix”"},
      {"sinal-numero-novo-titulo", {}, "\"Troquei de número\""},
      {"dado-existe-desde", {{"dominio", std::string("a.com")}}, "a.com existe desde"},
      {"sinal-dominio-novo-titulo",
       {{"dias", 5.0}, {"dominio", std::string("x.com")}},
       "x.com foi criado há 5 dias"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.id));
    // The language is named in the call, so the result does not depend on the one currently set.
    EXPECT_EQ(traduzir("pt-BR", c.id, c.args), c.texto);
  }
}

// Each variable of a reference text, written "{ $nome }", passed as that same text: formatting then
// gives the reference text back exactly when the message says it word for word.
std::vector<Argumento> marcadores(std::string_view texto) {
  // Builds one argument for each "{ $" found, in text order. A variable written twice is listed
  // twice with the same value, and a text without variables gives an empty list.
  std::vector<Argumento> args;
  for (auto pos = texto.find("{ $"); pos != std::string_view::npos;
       pos = texto.find("{ $", pos + 1)) {
    // Looks for the closing " }" from the same opening onward, so the name is whatever lies
    // between the two.
    const auto fim = texto.find(" }", pos);
    if (fim == std::string_view::npos) break;
    // In "de { $marca } é" the name starts 3 characters after the brace, giving "marca", and the
    // value runs from the brace through " }", giving "{ $marca }". Once inserted, the value looks
    // just like the reference text.
    args.push_back(
        {texto.substr(pos + 3, fim - pos - 3), std::string(texto.substr(pos, fim + 2 - pos))});
  }
  return args;
}

// The pt-BR texts fixed word for word, in catalogue order; the page shows several of them itself
// from its copy of these files.
TEST(Catalogo, TextosFixosEmPortugues) {
  // A row is both the expected result and the source of its arguments. Neighbouring literals are
  // joined before the test runs, so a placeable split over two source lines is whole by then.
  struct Caso {
    std::string_view id;
    std::string_view texto;
  } casos[] = {
      {"tipo-mensagem", "Mensagem"},
      {"tipo-link", "Link"},
      {"tipo-email", "E-mail"},
      {"tipo-boleto", "Boleto"},
      {"tipo-pix", "Código PIX"},
      {"tipo-chave-pix", "Chave PIX"},
      {"tipo-dominio", "Domínio"},
      {"resumo-alto",
       "Sinais fortes de golpe. Não clique, não pague e não passe códigos ou senhas."},
      {"resumo-atencao",
       "Há sinais de alerta. Confirme por outro caminho antes de clicar, pagar ou responder."},
      {"resumo-sem-sinais",
       "Não encontramos sinais conhecidos de golpe. Isso não garante que é seguro: na dúvida, "
       "confirme pelo canal oficial."},
      {"risco-alto", "Risco alto"},
      {"risco-atencao", "Atenção"},
      {"risco-sem-sinais", "Nenhum sinal conhecido"},
      {"gravidade-grave", "Grave"},
      {"gravidade-atencao", "Atenção"},
      {"gravidade-bom", "A favor"},
      {"gravidade-info", "Informação"},
      {"conselho-nao-abra-links",
       "Não abra os links da mensagem. Se precisar, entre no site ou app oficial por conta "
       "própria."},
      {"conselho-endereco-oficial",
       "Para falar com { $marca }, digite você mesmo o endereço oficial ({ $oficial }) ou use o "
       "app oficial."},
      {"conselho-endereco-verdadeiro",
       "O endereço verdadeiro de { $marca } é { $oficial }. Não entre pelo link."},
      {"sinal-urgencia-titulo", "Pressa e ameaça"},
      {"sinal-pede-codigo-titulo", "Pede código ou senha"},
      {"sinal-pede-dinheiro-titulo", "Pede pagamento ou transferência"},
      {"sinal-numero-novo-titulo", "\"Troquei de número\""},
      {"sinal-premio-titulo", "Prêmio, lucro ou dinheiro fácil"},
      {"sinal-falsa-central-titulo", "Fala em nome do banco ou de segurança"},
      {"sinal-falsa-entrega-titulo", "Encomenda presa ou taxa de entrega"},
      {"sinal-ameaca-oficial-titulo", "Ameaça com dívida, multa ou documento"},
      {"sinal-acesso-remoto-titulo", "Pede para instalar aplicativo ou dar acesso"},
      {"sinal-segredo-titulo", "Pede segredo"},
      {"sinal-segredo-explicacao",
       "\"Não conte para ninguém\" serve para impedir que alguém de confiança perceba o golpe a "
       "tempo."},
      {"sinal-emprego-facil-titulo", "Emprego ou tarefa paga fácil demais"},
      {"sinal-sms-de-codigo-titulo", "Parece o SMS com um código de acesso"},
      {"sinal-golpe-numero-novo-titulo", "Roteiro do golpe do número novo"},
      {"sinal-dinheiro-com-pressa-titulo", "Dinheiro com pressa"},
      {"sinal-taxa-para-receber-titulo", "Pagar para receber"},
      {"sinal-golpe-da-tarefa-titulo", "Roteiro do golpe da tarefa"},
      {"sinal-telefone-estrangeiro-titulo", "Número de outro país"},
      {"sinal-link-ilegivel-titulo", "Endereço estranho"},
      {"sinal-link-ilegivel-explicacao",
       "O endereço não segue o formato normal de um link. Não copie nem abra."},
      {"sinal-link-sem-destino-titulo", "Endereço estranho"},
      {"sinal-link-sem-destino-explicacao", "Não foi possível entender para onde o link leva."},
      {"sinal-esquema-perigoso-titulo", "Não é um link de página"},
      {"sinal-arroba-no-link-titulo", "O site real é o que vem depois do @"},
      {"sinal-arroba-no-link-explicacao",
       "Tudo o que vem antes do @ é ignorado pelo navegador. Este link leva para { $host }, não "
       "para \"{ $usuario }\"."},
      {"sinal-ip-no-lugar-do-nome-titulo", "Número no lugar do nome do site"},
      {"sinal-dominio-oficial-titulo", "Endereço oficial de { $marca }"},
      {"sinal-marca-em-dominio-alheio-titulo", "Usa o nome de { $marca } num site que não é dele"},
      {"sinal-marca-em-dominio-alheio-explicacao",
       "O endereço tem \"{ $termo }\", mas o site de verdade é { $dominio }, que não é um endereço "
       "de { $marca }. É o truque mais comum de página falsa de banco e loja."},
      {"sinal-dominio-parecido-titulo", "Imita o endereço de { $marca }"},
      {"sinal-dominio-parecido-explicacao",
       "{ $endereco } parece { $oficial }, mas não é: tem letra trocada, a mais ou de outro "
       "alfabeto. Endereços assim são feitos para enganar quem lê depressa."},
      {"sinal-outra-terminacao-titulo", "Nome de { $marca } com outra terminação"},
      {"sinal-outra-terminacao-explicacao",
       "O endereço oficial é { $oficial }; { $dominio } termina diferente e pode ser de outra "
       "pessoa."},
      {"sinal-letras-de-outro-alfabeto-titulo", "Letras especiais no endereço"},
      {"sinal-letras-de-outro-alfabeto-explicacao",
       "O endereço é escrito com letras especiais ou de outro alfabeto ({ $endereco }). Pode ser "
       "legítimo em sites de outros países, mas também é usado para imitar nomes conhecidos."},
      {"sinal-encurtador-titulo", "Link encurtado esconde o destino"},
      {"sinal-hospedagem-gratis-titulo", "Página feita num serviço grátis"},
      {"sinal-hospedagem-gratis-explicacao",
       "O endereço está em { $servico }, onde qualquer pessoa cria uma página em minutos. Banco e "
       "loja não atendem clientes por páginas assim."},
      {"sinal-terminacao-suspeita-titulo", "Terminação .{ $tld }"},
      {"sinal-terminacao-suspeita-explicacao",
       "Endereços terminados em .{ $tld } são baratos e muito usados em golpes. Não é prova, mas "
       "pede cuidado."},
      {"sinal-muitos-subdominios-titulo", "Endereço comprido demais"},
      {"sinal-muitos-subdominios-explicacao",
       "O começo do endereço ({ $comeco }) serve para distrair: o que vale é o fim, { $dominio }."},
      {"sinal-sem-https-titulo", "Sem conexão protegida (http)"},
      {"sinal-sem-https-explicacao",
       "O link começa com http:// e não https://. Nunca digite senha ou dados de cartão numa "
       "página assim."},
      {"sinal-porta-estranha-titulo", "Endereço com número de porta"},
      {"sinal-porta-estranha-explicacao",
       "O link usa a porta { $porta }, coisa rara em sites de empresas."},
      {"sinal-baixa-programa-titulo", "O link baixa um programa (.{ $ext })"},
      {"sinal-baixa-compactado-titulo", "O link baixa um arquivo compactado (.{ $ext })"},
      {"sinal-idade-desconhecida-titulo", "Idade de { $dominio } desconhecida"},
      {"sinal-idade-desconhecida-explicacao",
       "O registro do domínio não informou a data de criação."},
      {"sinal-dominio-recente-titulo", "{ $dominio } tem menos de 6 meses"},
      {"sinal-dominio-recente-explicacao",
       "Foi registrado em { $data }. Site recente pede cuidado, principalmente se diz ser de "
       "empresa antiga."},
      {"sinal-dominio-antigo-titulo", "{ $dominio } existe há mais de 6 meses"},
      {"sinal-dominio-antigo-explicacao",
       "Foi registrado em { $data }. Idade não prova que é confiável, mas golpes costumam usar "
       "domínios novos."},
      {"rede-dominio-invalido", "domínio inválido: { $dominio }"},
      {"rede-servico-respondeu", "o serviço respondeu { $status }"},
      {"email-de", "De"},
      {"sinal-nome-de-marca-remetente-alheio-titulo",
       "Diz ser { $marca }, mas o e-mail vem de outro lugar"},
      {"sinal-nome-de-marca-remetente-alheio-explicacao",
       "O nome que aparece é \"{ $nome }\", mas o endereço real é { $endereco }, que não é de { "
       "$marca }. Qualquer pessoa escolhe o nome que aparece."},
      {"sinal-endereco-falso-no-nome-titulo", "O nome do remetente finge ser outro e-mail"},
      {"sinal-endereco-falso-no-nome-explicacao",
       "O nome mostra { $outro }, mas quem mandou foi { $endereco }."},
      {"sinal-responder-para-outro-titulo", "Se você responder, vai para outro endereço"},
      {"sinal-responder-para-outro-explicacao",
       "O e-mail veio de { $remetente }, mas a resposta vai para { $resposta }. Golpistas fazem "
       "isso para conversar com você fora do endereço que fingem ter."},
      {"sinal-dmarc-falhou-titulo", "O remetente foi reprovado (DMARC)"},
      {"sinal-dmarc-falhou-explicacao",
       "O servidor que recebeu o e-mail conferiu e o domínio { $dominio } não autorizou este "
       "envio. É um sinal forte de remetente falsificado."},
      {"sinal-spf-dkim-falhou-titulo", "O remetente não passou numa das verificações"},
      {"sinal-remetente-aprovado-titulo", "Remetente confirmado"},
      {"sinal-remetente-aprovado-explicacao",
       "O e-mail saiu mesmo de { $dominio }, um domínio oficial. Ainda assim, confira o que ele "
       "pede."},
      {"sinal-sem-verificacao-titulo", "O arquivo não traz a verificação do remetente"},
      {"sinal-link-disfarcado-titulo", "O link mostra um site e leva para outro"},
      {"sinal-link-disfarcado-explicacao",
       "O texto do link é { $mostrado }, mas clicar leva para { $destino }."},
      {"sinal-anexo-extensao-dupla-titulo", "Anexo disfarçado de documento"},
      {"sinal-anexo-extensao-dupla-explicacao",
       "\"{ $nome }\" parece um .{ $parece }, mas é um .{ $ext }. É um truque clássico para "
       "esconder vírus."},
      {"sinal-anexo-perigoso-titulo", "Anexo .{ $ext }"},
      {"sinal-anexo-perigoso-explicacao",
       "Arquivos .{ $ext } executam programas ou abrem páginas falsas de login. Não abra \"{ $nome "
       "}\"."},
      {"sinal-anexo-com-macro-titulo", "Documento com macros"},
      {"sinal-anexo-com-macro-explicacao",
       "\"{ $nome }\" é um documento do Office com macros, que podem instalar programas. Não "
       "clique em \"Habilitar conteúdo\"."},
      {"sinal-anexo-compactado-titulo", "Anexo compactado"},
      {"sinal-anexo-compactado-explicacao",
       "\"{ $nome }\" esconde o que há dentro. Só abra se você estava esperando esse arquivo."},
      {"boleto-banco-fora-da-lista", "banco não listado no app"},
      {"boleto-tipo-bancario", "Boleto de banco"},
      {"boleto-tipo-arrecadacao", "Conta de consumo ou tributo"},
      {"boleto-valor-fora-da-linha", "não vem na linha"},
      {"boleto-pdf-nao-abriu",
       "não foi possível abrir o PDF (está danificado ou protegido com senha?)"},
      {"boleto-pdf-sem-linha",
       "não achamos a linha digitável no texto do PDF. Copie a linha (os números em cima do código "
       "de barras) e cole no app"},
      {"boleto-pdf-pesado-demais",
       "o PDF é pesado demais para ser lido com segurança. Copie a linha (os números em cima do "
       "código de barras) e cole no app"},
      {"segmento-prefeitura", "Prefeitura"},
      {"segmento-saneamento", "Saneamento (água e esgoto)"},
      {"segmento-energia", "Energia elétrica e gás"},
      {"segmento-telecomunicacoes", "Telecomunicações"},
      {"segmento-governo", "Órgão do governo"},
      {"segmento-carne", "Carnê ou outra empresa"},
      {"segmento-multa", "Multa de trânsito"},
      {"segmento-banco", "Uso do banco"},
      {"sinal-boleto-ilegivel-titulo", "Não é uma linha de boleto"},
      {"sinal-boleto-confere-titulo", "Os dígitos verificadores conferem"},
      {"sinal-boleto-nao-confere-titulo", "A linha digitável não confere"},
      {"sinal-boleto-intermediador-titulo", "Emitido por instituição de pagamento"},
      {"sinal-banco-desconhecido-titulo", "Banco fora da lista do app"},
      {"sinal-banco-desconhecido-explicacao",
       "O código do banco não está entre os mais comuns. Confira o nome do banco no app antes de "
       "pagar."},
      {"sinal-valor-diferente-titulo", "O valor não é o que você esperava"},
      {"sinal-valor-diferente-explicacao",
       "A linha diz { $linha }, e você esperava { $esperado }. Boleto adulterado costuma mudar o "
       "valor e o recebedor."},
      {"sinal-boleto-vencido-titulo", "Boleto vencido"},
      {"sinal-boleto-vencido-explicacao",
       "Venceu em { $data }. Para pagar com juros, prefira a segunda via no site ou app de quem "
       "cobrou."},
      {"chave-tipo-email", "e-mail"},
      {"chave-tipo-telefone", "telefone"},
      {"chave-tipo-aleatoria", "chave aleatória"},
      {"pix-valor-em-aberto", "em aberto (você digita)"},
      {"sinal-chave-cpf-titulo", "A chave é um CPF (pessoa física)"},
      {"sinal-cpf-invalido-titulo", "CPF que não existe"},
      {"sinal-cnpj-invalido-titulo", "CNPJ que não existe"},
      {"sinal-cnpj-invalido-explicacao",
       "Os dígitos finais deste CNPJ não conferem. Pode ser erro de digitação ou um número "
       "inventado."},
      {"sinal-chave-telefone-estrangeiro-titulo", "Telefone de outro país"},
      {"sinal-chave-telefone-estrangeiro-explicacao",
       "Chave PIX de telefone é sempre do Brasil (+55). Esta não é."},
      {"sinal-marca-em-email-gratis-titulo", "Usa o nome de { $marca } num e-mail comum"},
      {"sinal-marca-em-email-gratis-explicacao",
       "A chave é um e-mail do { $dominio }, que qualquer pessoa cria. { $marca } não recebe "
       "pagamentos assim."},
      {"sinal-chave-aleatoria-titulo", "Chave aleatória"},
      {"sinal-pix-alterado-titulo", "Código PIX alterado ou incompleto"},
      {"sinal-pix-integro-titulo", "Código PIX inteiro"},
      {"sinal-pix-dinamico-titulo", "PIX gerado por um banco ou loja (dinâmico)"},
      {"sinal-pix-sem-conta-titulo", "Código sem os dados do PIX"},
      {"sinal-pix-sem-conta-explicacao",
       "O código tem formato de QR de pagamento, mas não traz a parte do PIX. Não pague por ele."},
      {"dado-tipo", "Tipo"},
      {"dado-banco-que-recebe", "Banco que recebe"},
      {"dado-segmento", "Segmento"},
      {"dado-valor", "Valor"},
      {"dado-vencimento", "Vencimento"},
      {"dado-tipo-da-chave", "Tipo da chave"},
      {"dado-quem-recebe", "Quem recebe"},
      {"dado-cidade", "Cidade"},
      {"dado-chave", "Chave"},
      {"dado-descricao", "Descrição"},
      {"dado-gerado-por", "Gerado por"},
      {"dado-leva-para", "Leva para"},
      {"dado-site-de-verdade", "Site de verdade"},
      {"dado-escrito-com-as-letras", "Escrito com as letras"},
      {"dado-link-leva-para", "Link leva para"},
      {"dado-links-levam-para", "Links levam para"},
      {"dado-remetente", "Remetente de verdade"},
      {"dado-nome-que-aparece", "Nome que aparece"},
      {"dado-assunto", "Assunto"},
      {"dado-respostas-vao-para", "Respostas vão para"},
      {"dado-verificacao", "Verificação do remetente"},
      {"dado-anexos", "Anexos"},
      {"dado-enviado-em", "Enviado em"},
      {"dado-existe-desde", "{ $dominio } existe desde"},
      {"formato-grande-demais", "arquivo grande demais (máximo de 50 MB)"},
      {"formato-texto-grande-demais", "texto grande demais (máximo de 50 MB)"},
      {"formato-msg-outlook",
       "arquivo .msg do Outlook: salve o e-mail como .eml (no Outlook: Arquivo > Salvar como) ou "
       "arraste do Outlook para a área de trabalho pelo Outlook na web"},
      {"formato-nao-e-email", "não parece um e-mail (.eml)"},
      {"formato-partes-demais", "e-mail com partes demais para ser conferido com segurança"},
      {"formato-cabecalho-grande-demais",
       "e-mail com cabeçalho grande demais para ser conferido com segurança"},
      {"formato-grupos-demais",
       "e-mail com grupos de endereços demais para ser conferido com segurança"},
      {"formato-fronteiras-demais",
       "e-mail com linhas começadas por \"--\" demais dentro de partes aninhadas para ser "
       "conferido com segurança"},
      {"ja-cai-1-titulo", "Pagou por PIX"},
      {"ja-cai-1-texto",
       "Ligue já para o seu banco (número do verso do cartão ou chat do app) e peça a devolução "
       "pelo MED, o Mecanismo Especial de Devolução do PIX. Quanto antes, maior a chance: o banco "
       "pode bloquear o dinheiro na conta de quem recebeu. O pedido vale até 80 dias depois do "
       "PIX."},
      {"ja-cai-2-titulo", "Pagou boleto ou cartão"},
      {"ja-cai-2-texto",
       "Avise o banco na hora e peça a contestação. No cartão, peça o bloqueio e um cartão novo. "
       "Guarde o comprovante."},
      {"ja-cai-3-titulo", "Passou senha, código ou dados do cartão"},
      {"ja-cai-3-texto",
       "Troque a senha pelo app oficial, bloqueie o cartão no app e avise o banco. Se foi o código "
       "do WhatsApp, entre de novo no WhatsApp com o seu número e ative a confirmação em duas "
       "etapas."},
      {"ja-cai-4-titulo", "Instalou um aplicativo a pedido de alguém"},
      {"ja-cai-4-texto",
       "Desligue a internet do aparelho (modo avião), desinstale o aplicativo e ligue para o banco "
       "de outro telefone. Depois, troque as senhas."},
      {"ja-cai-5-titulo", "Roubaram seu WhatsApp ou rede social"},
      {"ja-cai-5-texto",
       "Avise seus contatos por outro canal que não é você pedindo dinheiro. Peça a recuperação da "
       "conta pelo próprio app e pelo e-mail de suporte dele."},
      {"ja-cai-6-titulo", "Faça o boletim de ocorrência"},
      {"ja-cai-6-texto",
       "Na maioria dos estados dá para registrar pela internet, na delegacia virtual da Polícia "
       "Civil. Leve (ou anexe) os prints, o comprovante e o relatório da conferência."},
      {"ja-cai-7-titulo", "Guarde as provas"},
      {"ja-cai-7-texto",
       "Não apague a conversa, os e-mails nem os comprovantes. Tire print com a data e o número de "
       "quem mandou."},
      {"relatorio-titulo", "Conferência de golpe"},
      {"relatorio-nome-padrao", "Conferência"},
      {"relatorio-encontrou", "O que a conferência encontrou"},
      {"relatorio-sinais", "Sinais"},
      {"relatorio-sinal", "{ $gravidade }: { $titulo }"},
      {"relatorio-trecho", "Trecho: “{ $trecho }”"},
      {"relatorio-o-que-fazer", "O que fazer agora"},
      {"relatorio-ja-cai", "Se você já clicou, pagou ou passou dados"},
      {"relatorio-conferido", "O que foi conferido"},
      {"relatorio-nomes-ocupados", "nomes ocupados demais"},
      {"msg-nao-e-relatorio", "não é um relatório: { $caminho }"},
      {"msg-endereco-nao-permitido", "endereço não permitido"},
      {"msg-historico-em-uso",
       "outra janela do programa está usando o histórico. Feche essa janela e tente de novo"},
  };
  // Holds views of the ids in the table, which outlives it.
  std::set<std::string_view> ids;
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.id));
    // insert reports false for an id already present, so a row repeated by mistake fails instead
    // of checking the same message twice.
    EXPECT_TRUE(ids.insert(c.id).second);
    // Any difference from the table fails, down to the kind of quotes or a space. So does a
    // variable with another name, because its marker would not be among the arguments passed.
    EXPECT_EQ(traduzir("pt-BR", c.id, marcadores(c.texto)), c.texto);
  }
}

}  // namespace
}  // namespace motor
