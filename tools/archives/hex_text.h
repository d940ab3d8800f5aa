#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace keyfall::tools {

// Bytes as lower-case hex digits, two to a byte: how the builder writes salts, digests and stamps.
std::string hexText(std::span<const std::uint8_t> bytes);

}  // namespace keyfall::tools
