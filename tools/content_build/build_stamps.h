#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace keyfall::tools {

// One file the builder makes under a root folder (the content set or the asset folder), with the
// digest of everything it is made from. The digests live in the root's ".stamps" folder, so a
// later build can tell a file that is up to date from one that has to be made again.
struct BuildOutput {
    std::filesystem::path root;
    std::string relative;
    std::string stamp;

    std::filesystem::path file() const { return root / relative; }
    // The file exists and was last made from the same inputs.
    bool isUpToDate() const;
    // Writes the file whole, then its stamp.
    void write(const Bytes& bytes) const;
    // Notes a file written by other means (in place, whole) as made from its inputs.
    void recordStamp() const;
};

// The folder of the stamps of the files under `root`, where the builder may keep other notes of its own.
std::filesystem::path stampsFolder(const std::filesystem::path& root);

// The digest of a list of inputs; each input counts with its length, so no two lists share one.
std::string stampOf(std::initializer_list<std::string_view> inputs);

}  // namespace keyfall::tools
