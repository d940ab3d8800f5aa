/*
 * Turns song records and their URLs into short readable forms that the catalog tests can compare.
 * The three functions share no state and do not call one another. splitAddress tries its patterns
 * in list order and takes the first that fits; an address that fits none comes back with both
 * parts empty.
 */
#include "tests/catalog/record_reading.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace keyfall::testing {

using catalog::SongInfo;

std::string priceCode(const SongInfo& song) {
    const std::string currency = song.typeUnlock == SongInfo::TYPE_DIAMOND ? "D " : "S ";
    const std::string price = currency + std::to_string(song.scoreUnlock);
    if (!song.isUnlock) return price;
    // Only a zero price in score collapses to plain "free"; an unlocked diamond song priced 0
    // reads "free, D 0".
    if (song.typeUnlock == SongInfo::TYPE_SCORE && song.scoreUnlock == 0) return "free";
    return "free, " + price;
}

ContentAddress splitAddress(const std::string& url) {
    static const std::string_view patterns[] = {
        "asset_bundle/beta/asset_sq_<name>_encrypted",         "asset_bundle/asset_sq_<name>_encrypted",
        "asset_bundle/catdog/songs/asset_sq_<name>_encrypted", "asset_bundle/tester/<name>_trailer.mp3",
        "asset_bundle/catdog/trailers/<name>_trailer.mp3",     "jingle_bell.mp3",
    };
    if (!url.starts_with(contentBaseUrl)) return {};
    const std::string_view path = std::string_view(url).substr(contentBaseUrl.size());
    constexpr std::string_view nameHole = "<name>";
    for (std::string_view pattern : patterns) {
        const std::size_t hole = pattern.find(nameHole);
        if (hole == std::string_view::npos) {
            if (path == pattern) return {std::string(pattern), {}};
            continue;
        }
        const std::string_view prefix = pattern.substr(0, hole);
        const std::string_view suffix = pattern.substr(hole + nameHole.size());
        // The size test refuses an empty name. It also stops prefix and suffix from overlapping in
        // a short path, which would make the length computed below wrap around.
        if (path.size() <= prefix.size() + suffix.size() || !path.starts_with(prefix) || !path.ends_with(suffix)) {
            continue;
        }
        const std::string_view name = path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
        const bool plainName = std::ranges::all_of(name, [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return std::islower(byte) || std::isdigit(byte) || c == '_';
        });
        if (plainName) return {std::string(pattern), std::string(name)};
    }
    return {};
}

// Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path is returned;
// "sq/Hope" gives "Hope".
std::string contentNameOf(const SongInfo& song) { return song.pathInEditor.substr(song.pathInEditor.rfind('/') + 1); }

}  // namespace keyfall::testing
