// PIX: the kind of a pasted key and what can be told about it offline, and the copy-and-paste
// code (BR Code): its EMV fields, its CRC-16 check value and what it says about the payment.
//
// EMV field lengths count Unicode characters, not bytes; the CRC runs over the UTF-8 bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "motor/analise.hpp"
#include "motor/documento.hpp"

namespace motor {

enum class TipoDeChave : std::uint8_t { Email, Telefone, Cpf, Cnpj, Aleatoria };

// The result of checking one key. Every list is empty when the text is no key.
struct ChaveConferida {
  std::vector<Sinal> sinais;  // in the order made
  std::vector<Dado> dados;
  std::optional<TipoDeChave> tipo;
  std::vector<std::string> dominios;  // at most one

  friend bool operator==(const ChaveConferida&, const ChaveConferida&) = default;
};

// The kind of key `texto` is (trimmed here), or none. A phone counts only in the "+" form; 11 bare
// digits are a CPF; a text with spaces can only be a phone.
[[nodiscard]] std::optional<TipoDeChave> tipo_de_chave(std::string_view texto);

// Display text of a kind: translated for e-mail, phone and random keys, "CPF" and "CNPJ" as is.
[[nodiscard]] std::string nome_do_tipo_de_chave(TipoDeChave tipo);

// Whether a lower-cased domain is one of the free mailbox services, compared whole (no
// sub-domains): anyone can send from there.
[[nodiscard]] bool e_email_gratis(std::string_view dominio);

// Checks one key as passed (untrimmed: excerpts and rows use it unchanged). Never fails.
[[nodiscard]] ChaveConferida conferir_chave_pix(std::string_view chave);

// One EMV field; both views point into the text given to `campos_emv`.
struct CampoEmv {
  std::string_view id;
  std::string_view valor;

  friend bool operator==(const CampoEmv&, const CampoEmv&) = default;
};

// The fields of `texto` in order, or none when it is not a well-formed field sequence. An empty
// text gives an empty list.
[[nodiscard]] std::optional<std::vector<CampoEmv>> campos_emv(std::string_view texto);

// The longest a copy-and-paste code can be, in characters: a code holds each two-digit field
// identifier ("00" to "99") at most once, and a field is its identifier, a two-digit length and at
// most 99 characters of value, so 100 fields of 103 characters. A longer text is not one code.
inline constexpr std::size_t maior_codigo_pix = 100 * (2 + 2 + 99);

// CRC-16/CCITT-FALSE (polynomial 0x1021, initial 0xFFFF, no reflection, no final XOR). `crc`
// carries on from the value of the bytes before, so a text can be checked as it is crossed.
[[nodiscard]] std::uint16_t crc16_ccitt_false(std::string_view bytes,
                                              std::uint16_t crc = 0xFFFF) noexcept;

// Whether `conferir_pix` would find `texto` whole (`pix_integro`): no longer than
// `maior_codigo_pix` characters once cleaned, its check value matching and its fields reading.
// Without rows or texts, and the fields read only once the check value matches.
[[nodiscard]] bool codigo_pix_integro(std::string_view texto);

// Checks a PIX copy-and-paste code as pasted: whole or altered, receiver, city, amount, key,
// description and where a dynamic code was generated. A text that stays longer than
// `maior_codigo_pix` characters once trimmed and rid of line breaks is altered, whatever it
// holds. Never fails.
[[nodiscard]] Analise conferir_pix(std::string_view texto);

}  // namespace motor
