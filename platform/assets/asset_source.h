#pragma once

#include <string>

#include "platform/bytes.h"

namespace keyfall::assets {

// A place that holds named files: the built-in resource folder or an open asset archive.
class AssetSource {
public:
    virtual ~AssetSource() = default;
    // True when a file of that name is there.
    virtual bool contains(const std::string& name) const = 0;
    // The whole file; a missing or unreadable file is an AssetError naming it.
    virtual Bytes read(const std::string& name) const = 0;
    // Where the files come from, for error messages ("asset folder /x", "archive of 1234 bytes").
    virtual std::string describe() const = 0;
};

}  // namespace keyfall::assets
