// Boleto lines: the typed line of a bank boleto (47 digits), of a utility or tax bill
// (arrecadação, 48 digits beginning with 8) and the 44-digit barcode behind both. Checks every
// check digit, reads the bank or segment, the amount and the due date, and compares the amount
// with the one the user expected.
//
// Only the ASCII digits of a line count; every other character is ignored. A line that cannot be
// read, or whose check digits are wrong, is a finding, never an error.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "motor/analise.hpp"

namespace motor {

// One check digit over a run of ASCII digits (other characters are skipped).
// Modulo 10: weights 2, 1, 2, ... from the right, products above 9 reduced by 9.
[[nodiscard]] int modulo_10(std::string_view digitos) noexcept;
// Modulo 11 with weights 2 to 9 from the right; r = 0 or 1 gives 0 (arrecadação blocks).
[[nodiscard]] int modulo_11_arrecadacao(std::string_view digitos) noexcept;
// The same weights; r = 0 or 1 gives 1 (general check digit of a bank barcode).
[[nodiscard]] int modulo_11_bancario(std::string_view digitos) noexcept;

enum class TipoDeBoleto : std::uint8_t { bancario, arrecadacao };

// What a 44-digit barcode says.
struct LeituraDoBoleto {
  TipoDeBoleto tipo = TipoDeBoleto::bancario;
  // Every check digit met so far (the typed line's and the barcode's general one) is right.
  bool confere = false;
  std::optional<double> valor;               // reais; absent when the line carries none
  std::optional<std::int64_t> vencimento;    // day number
  std::optional<std::string> banco;          // bank boleto: "341 · Itaú Unibanco"
  std::optional<std::string_view> segmento;  // arrecadação: "energia", ..., "banco"

  friend bool operator==(const LeituraDoBoleto&, const LeituraDoBoleto&) = default;
};

// Reads a bank barcode. `barras` must be 44 ASCII digits; anything else gives a reading that does
// not confere and carries nothing but the kind. `linha_confere`: the typed line's own check
// digits matched (true when there was no typed line). The due factor restarted at 1000 on
// 2025-02-22; of the two possible dates the one nearer `hoje` is taken, the older on a tie.
[[nodiscard]] LeituraDoBoleto ler_boleto_bancario(std::string_view barras, std::int64_t hoje,
                                                  bool linha_confere = true);

// Reads an arrecadação barcode (44 ASCII digits, else as above). It has no due date.
[[nodiscard]] LeituraDoBoleto ler_boleto_arrecadacao(std::string_view barras,
                                                     bool linha_confere = true);

// Checks a boleto line as pasted (47, 48 or 44 digits) against an optional expected amount in
// reais; `hoje` is today's day number. Never fails.
[[nodiscard]] Analise conferir_boleto(std::string_view linha, std::optional<double> esperado,
                                      std::int64_t hoje);

// The digits of the first typed line (47 or 48 digits) inside a longer text. Between digits, up
// to two separators in a row (space, "-", ".") are passed over; a run of 49 or more digits is no
// line at all.
[[nodiscard]] std::optional<std::string> achar_linha_digitavel(std::string_view texto);

}  // namespace motor
