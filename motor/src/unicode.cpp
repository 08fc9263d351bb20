// Unicode character properties, from ICU.
#include "unicode.hpp"

#include <unicode/uchar.h>

namespace motor::unicode {

bool e_espaco_branco(char32_t cp) noexcept {
  return u_hasBinaryProperty(static_cast<UChar32>(cp), UCHAR_WHITE_SPACE) != 0;
}

}  // namespace motor::unicode
