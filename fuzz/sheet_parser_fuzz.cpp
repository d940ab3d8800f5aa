// A song sheet's JSON text, as content sheets arrive.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "songsheet/sheet_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        keyfall::songsheet::parseSheet(text, "fuzzed");
    } catch (const keyfall::songsheet::SheetError&) {
    }
    return 0;
}
