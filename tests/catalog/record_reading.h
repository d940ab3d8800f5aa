#pragma once

#include <string>

#include "catalog/song_info.h"

namespace keyfall::testing {

// Where the tests' content set is served from.
inline const std::string contentBaseUrl = "https://content.keyfall.test/";

// The price as the catalog listing writes it: "free", "free, S 2000", "S 3000", "D 15".
std::string priceCode(const catalog::SongInfo& song);

// An address below the content base URL, split into the path pattern it follows and the <name> it fills in.
struct ContentAddress {
    std::string pattern;  // empty when the address follows none of the content set's patterns
    std::string name;
};
ContentAddress splitAddress(const std::string& url);

// The content name a record plays: the last part of its pathInEditor.
std::string contentNameOf(const catalog::SongInfo& song);

}  // namespace keyfall::testing
