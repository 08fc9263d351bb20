// The Unicode properties the engine asks for, where it answers some without ICU.
#include "unicode.hpp"

#include <gtest/gtest.h>
#include <unicode/uchar.h>

namespace motor {
namespace {

TEST(Unicode, EspacoBrancoComoOIcu) {
  for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
    ASSERT_EQ(unicode::e_espaco_branco(static_cast<char32_t>(c)),
              u_hasBinaryProperty(c, UCHAR_WHITE_SPACE) != 0)
        << std::hex << c;
  }
}

}  // namespace
}  // namespace motor
