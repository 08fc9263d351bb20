// The finding a test expects: made as the engine makes it, but with the gravity the test states,
// so that a wrong gravity in the table of codes still fails the test.
#pragma once

#include <initializer_list>
#include <string_view>

#include "motor/analise.hpp"

namespace motor::teste {

inline Sinal sinal_esperado(CodigoDeSinal codigo, Gravidade gravidade,
                            std::string_view nome_da_mensagem,
                            std::initializer_list<Argumento> args = {}) {
  Sinal s = novo_sinal(codigo, nome_da_mensagem, args);
  s.gravidade = gravidade;
  return s;
}

}  // namespace motor::teste
