#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "songsheet/sheet_model.h"

namespace keyfall::songsheet {

// A sheet that cannot be read; the message names the sheet, the part, the line and the item.
class SheetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a sheet's JSON text; `sheetName` names it in the model and in errors.
Sheet parseSheet(std::string_view text, const std::string& sheetName);

// Reads one note line whose "L" unit lasts `unitSeconds`, its first item starting at `onset`. Errors
// name the item ("item 3 \"c9[K]\": ...").
std::vector<TimedItem> parseNoteLine(std::string_view line, double unitSeconds, double onset = 0);

}  // namespace keyfall::songsheet
