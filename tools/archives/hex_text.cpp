/*
 * Turns bytes into hex text through a digit table, high half first, so the byte 63 becomes "3f".
 */
#include "tools/archives/hex_text.h"

namespace keyfall::tools {

std::string hexText(std::span<const std::uint8_t> bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * bytes.size());
    for (std::uint8_t byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0xf];
    }
    return text;
}

}  // namespace keyfall::tools
