#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace keyfall::fuzz {

// Writes a fuzz input where a reader of files finds it. A plain write: the atomic, synced writes of
// storage would spend most of each run waiting for the disk.
inline void writeInput(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace keyfall::fuzz
