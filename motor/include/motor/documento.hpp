// Brazilian taxpayer numbers: the check digits of a CPF (a person, 11 digits) and of a CNPJ (a
// company, 14 characters, the first 12 digits or, in the newer form, upper-case letters). Only
// ASCII letters and digits count; any other Unicode digit is an ordinary character.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace motor {

// The ASCII letters and digits of `texto`, in order, lower-case letters made upper-case.
[[nodiscard]] std::string so_alfanumericos(std::string_view texto);

// One CNPJ check digit over the first `n` values (12 for the first digit, 13 for the second).
// A character's value is its code minus 48: "0" is 0, "A" is 17, "Z" is 42. Needs n <= 13 and
// at least n values; otherwise it answers -1, which no check digit equals.
[[nodiscard]] int dv_cnpj(std::span<const int> valores, std::size_t n) noexcept;

// True for a CPF with right check digits, punctuation aside; 11 equal digits are never valid.
[[nodiscard]] bool cpf_confere(std::string_view chave);

// True for a CNPJ (numeric or alphanumeric) with right check digits, punctuation aside;
// 14 equal characters are never valid.
[[nodiscard]] bool cnpj_confere(std::string_view chave);

}  // namespace motor
