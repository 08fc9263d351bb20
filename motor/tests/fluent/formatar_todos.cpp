// Prints every message of the nine built-in catalogues, formatted by `traduzir`, one JSON object
// per line: {"idioma":...,"id":...,"args":{...},"texto":...}. Every variable gets a text argument;
// the new-domain title is printed once more for each day count, with `dias` as a number.
// compara.mjs formats the same messages with @fluent/bundle and compares.
#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fluent.hpp"
#include "motor/idioma.hpp"

namespace motor::detalhe {
// Parses each built-in catalogue, collects the variable names used in an entry's value and builds
// one placeholder argument for each. The same argument list goes to `traduzir` and into the
// printed line, so whoever reads a line can repeat the call exactly. Strings are escaped by `json`
// and numbers are written bare, which keeps each object on one line.
std::string_view catalogo_embutido(std::string_view codigo);
}

namespace {

using motor::fluent::Expressao;
using motor::fluent::Padrao;

void json(std::string& saida, std::string_view texto) {
  saida += '"';
  for (const char c : texto) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      saida += '\\';
      saida += c;
    } else if (u < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", u);
      saida += buf;
    } else {
      saida += c;
    }
  }
  saida += '"';
}

// Declared ahead because the two overloads call each other: a pattern holds expressions, and an
// expression can hold patterns.
void variaveis(const Padrao& padrao, std::set<std::string>& saida);
void variaveis(const Expressao& e, std::set<std::string>& saida) {
  if (e.tipo == Expressao::Tipo::variavel) saida.insert(e.nome);
  if (e.interna) variaveis(*e.interna, saida);
  // Walks every variant, not just one that would be chosen, so a name used in a single variant
  // still gets its argument.
  for (const auto& v : e.variantes) variaveis(v.valor, saida);
}
void variaveis(const Padrao& padrao, std::set<std::string>& saida) {
  for (const auto& el : padrao)
    if (el.expressao) variaveis(*el.expressao, saida);
}

void imprimir(std::string_view idioma, const std::string& id,
              const std::vector<motor::Argumento>& args) {
  std::string linha = "{\"idioma\":";
  json(linha, idioma);
  linha += ",\"id\":";
  json(linha, id);
  linha += ",\"args\":{";
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i) linha += ',';
    json(linha, args[i].nome);
    linha += ':';
    if (const auto* t = std::get_if<std::string>(&args[i].valor)) {
      json(linha, *t);
    } else {
      linha += motor::fluent::numero_em_texto(std::get<double>(args[i].valor));
    }
  }
  linha += "},\"texto\":";
  json(linha, motor::traduzir(idioma, id, args));
  linha += "}\n";
  std::fputs(linha.c_str(), stdout);
}

}  // namespace

int main() {
  for (const auto idioma : motor::codigos_de_idioma) {
    const auto recurso = motor::fluent::analisar(motor::detalhe::catalogo_embutido(idioma));
    for (const auto& e : recurso.entradas) {
      std::set<std::string> nomes;
      variaveis(e.valor, nomes);
      std::vector<motor::Argumento> args;
      for (const auto& n : nomes) args.push_back({n, "<" + n + ">"});
      imprimir(idioma, e.id, args);
      if (e.id != "sinal-dominio-novo-titulo") continue;
      for (const double dias : {0, 1, 2, 3, 11, 100}) {
        // Overwrites `dias` in place on each pass; the other arguments keep their placeholder
        // text.
        for (auto& a : args)
          if (a.nome == "dias") a.valor = dias;
        imprimir(idioma, e.id, args);
      }
    }
  }
  return 0;
}
