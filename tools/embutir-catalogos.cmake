# Writes a C++ source that holds every motor/locales/*.ftl as bytes, keyed by locale code.
# Usage: cmake -DSAIDA=out.cpp -DPASTA=motor/locales -P embutir-catalogos.cmake
file(GLOB arquivos "${PASTA}/*.ftl")
list(SORT arquivos)
set(corpo "")
set(tabela "")
set(i 0)
foreach(arquivo IN LISTS arquivos)
  get_filename_component(codigo "${arquivo}" NAME_WE)
  file(READ "${arquivo}" hex HEX)
  string(LENGTH "${hex}" tamanho_hex)
  math(EXPR tamanho "${tamanho_hex} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND corpo "const unsigned char dados_${i}[] = {${bytes}0};\n")
  string(APPEND tabela "    {\"${codigo}\", {reinterpret_cast<const char*>(dados_${i}), ${tamanho}}},\n")
  math(EXPR i "${i} + 1")
endforeach()
file(WRITE "${SAIDA}.tmp" "// Generated from motor/locales at build time.
#include <cstddef>
#include <string_view>

namespace motor::detalhe {
namespace {
${corpo}
struct Embutido {
  std::string_view codigo;
  std::string_view texto;
};
const Embutido tabela[] = {
${tabela}    {\"\", {}},
};
}  // namespace

std::string_view catalogo_embutido(std::string_view codigo) {
  for (const auto& e : tabela) {
    if (!e.codigo.empty() && e.codigo == codigo) return e.texto;
  }
  return {};
}
}  // namespace motor::detalhe
")
file(COPY_FILE "${SAIDA}.tmp" "${SAIDA}" ONLY_IF_DIFFERENT)
