#pragma once

#include <stdexcept>

namespace keyfall::assets {

// A resource or archive entry that cannot be had: missing, a bad name, or a damaged archive.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace keyfall::assets
