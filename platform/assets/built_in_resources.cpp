/*
 * Serves whole files from one folder by relative name. contains and read both go through pathOf,
 * which judges the name by its text before the disk is touched, so a bad name throws even from
 * contains.
 */
#include "platform/assets/built_in_resources.h"

#include <fstream>
#include <system_error>
#include <utility>

#include "platform/assets/asset_error.h"

namespace keyfall::assets {

BuiltInResources::BuiltInResources(std::filesystem::path folder) : folder_(std::move(folder)) {}

bool BuiltInResources::contains(const std::string& name) const {
    // With an error code, a path that cannot be examined answers false instead of throwing.
    std::error_code ignored;
    return std::filesystem::is_regular_file(pathOf(name), ignored);
}

Bytes BuiltInResources::read(const std::string& name) const {
    std::filesystem::path path = pathOf(name);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        throw AssetError(describe() + ": no resource \"" + name + "\"");
    }
    std::uintmax_t size = std::filesystem::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    // Tests the error from file_size too, before the size is used to allocate.
    if (error || !file) throw AssetError(describe() + ": cannot open resource \"" + name + "\"");
    Bytes content(static_cast<std::size_t>(size));
    file.read(reinterpret_cast<char*>(content.data()), static_cast<std::streamsize>(content.size()));
    if (file.gcount() != static_cast<std::streamsize>(content.size())) {
        throw AssetError(describe() + ": cannot read resource \"" + name + "\" whole");
    }
    return content;
}

std::string BuiltInResources::describe() const { return "asset folder " + folder_.string(); }

std::filesystem::path BuiltInResources::pathOf(const std::string& name) const {
    if (name.empty()) throw AssetError(describe() + ": empty resource name");
    std::filesystem::path relative(name);
    if (relative.has_root_path()) throw AssetError(describe() + ": resource name \"" + name + "\" is absolute");
    // Normalising folds inner steps first: "a/../b" becomes "b" and passes, while "a/../../b"
    // becomes "../b" and is refused.
    std::filesystem::path normal = relative.lexically_normal();
    if (*normal.begin() == "..") {
        throw AssetError(describe() + ": resource name \"" + name + "\" leaves the folder");
    }
    return folder_ / normal;
}

}  // namespace keyfall::assets
