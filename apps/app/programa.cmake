# The desktop program `marlowen-korvane`: start-up and the shell configuration over app_nucleo
# and casca, with the page of ui/dist and the window icon compiled in. Included at the end of
# this folder's CMakeLists.txt.
if(NOT TARGET casca)
  return()
endif()

# The page files: `make build` runs the page's build first, so ui/dist is complete here.
casca_tabela_da_pagina(app_tabela PASTA "${CMAKE_SOURCE_DIR}/ui/dist" ESPACO app
                       FUNCAO tabela_da_pagina)

# The window icon: the first PNG of these that exists, as bytes in a generated source.
set(app_icone "")
foreach(candidato icons/128x128.png icons/128.png)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${candidato}")
  if(NOT app_icone AND EXISTS "${CMAKE_SOURCE_DIR}/${candidato}")
    set(app_icone "${CMAKE_SOURCE_DIR}/${candidato}")
  endif()
endforeach()
set(app_icone_bytes "")
if(app_icone)
  file(READ "${app_icone}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," app_icone_bytes "${hex}")
endif()
file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/icone_png.cpp" CONTENT
"// Generated from ${app_icone}: do not edit.
#include <cstdint>
#include <span>
namespace app {
namespace {
const std::uint8_t png[] = {${app_icone_bytes} 0};
}  // namespace
std::span<const std::uint8_t> icone_png() { return {png, sizeof png - 1}; }
}  // namespace app
")

add_library(app_contexto STATIC contexto.cpp "${app_tabela}"
                                "${CMAKE_CURRENT_BINARY_DIR}/icone_png.cpp")
target_include_directories(app_contexto PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(app_contexto PUBLIC casca Threads::Threads PRIVATE comum motor)

add_executable(marlowen-korvane main.cpp)
target_link_libraries(marlowen-korvane PRIVATE app_contexto app_nucleo casca)
# The PDF reader it runs from beside itself.
add_dependencies(marlowen-korvane mk-pdf-texto)
# Only the libraries the window itself calls are loaded at start: the PDF reader's poppler stays
# in mk-pdf-texto, whatever the toolchain's default.
target_link_options(marlowen-korvane PRIVATE LINKER:--as-needed)

if(MK_TESTS)
  # These two test files are ours: take them out of any test binary that globbed them.
  set(app_testes_do_programa "${CMAKE_CURRENT_SOURCE_DIR}/tests/contexto_test.cpp"
                             "${CMAKE_CURRENT_SOURCE_DIR}/tests/inicio_test.cpp")
  get_property(alvos DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
  foreach(alvo IN LISTS alvos)
    get_target_property(fontes ${alvo} SOURCES)
    if(fontes)
      set(restantes "")
      foreach(f IN LISTS fontes)
        get_filename_component(absoluto "${f}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
        if(NOT absoluto IN_LIST app_testes_do_programa)
          list(APPEND restantes "${f}")
        endif()
      endforeach()
      set_property(TARGET ${alvo} PROPERTY SOURCES ${restantes})
    endif()
  endforeach()

  add_executable(programa_tests tests/contexto_test.cpp)
  target_link_libraries(programa_tests PRIVATE app_contexto GTest::gtest_main)
  target_compile_definitions(programa_tests PRIVATE MK_UI_DIST="${CMAKE_SOURCE_DIR}/ui/dist"
    MK_ESTILO_DA_PAGINA="${CMAKE_SOURCE_DIR}/ui/src/visual/estilo.css")
  gtest_discover_tests(programa_tests DISCOVERY_TIMEOUT ${MK_TEMPO_DE_LISTAGEM} PROPERTIES LABELS unit)

  add_test(NAME programa_sem_poppler
           COMMAND sh -c "! readelf -d \"$1\" | grep -i 'NEEDED.*poppler'" sh
                   $<TARGET_FILE:marlowen-korvane>)
  set_tests_properties(programa_sem_poppler PROPERTIES LABELS unit)

  add_executable(inicio_tests tests/inicio_test.cpp)
  target_include_directories(inicio_tests PRIVATE ${CMAKE_SOURCE_DIR}/casca/tests)
  target_link_libraries(inicio_tests PRIVATE GTest::gtest_main)
  target_compile_definitions(inicio_tests PRIVATE
    MK_PROGRAMA="$<TARGET_FILE:marlowen-korvane>")
  add_dependencies(inicio_tests marlowen-korvane)
  gtest_discover_tests(inicio_tests DISCOVERY_TIMEOUT ${MK_TEMPO_DE_LISTAGEM} PROPERTIES LABELS display RESOURCE_LOCK tela TIMEOUT 120)
endif()
