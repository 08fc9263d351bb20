// Unicode character properties, from ICU. The rest of the engine works on UTF-8 and asks here.
#pragma once

namespace motor::unicode {

// The Unicode White_Space property.
[[nodiscard]] bool e_espaco_branco(char32_t cp) noexcept;

}  // namespace motor::unicode
