/*
 * Reads the manifest and the generator's style once, at construction, and from then on turns names
 * into sheet text. A song found in the manifest's table gets its sheet file; one that is not there
 * gets a generated sheet. Sheet files are read at each call and not at construction, so a manifest
 * entry whose file cannot be read goes unnoticed until that sheet is asked for.
 */
#include "tools/content_build/content_sources.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/json_text.h"
#include "platform/storage/files.h"

namespace keyfall::tools {

namespace {

// A missing key, a manifest that is not an object and a value that is not a string all throw a
// type derived from the caught one, so each is reported with the file and the key.
std::map<std::string, std::string> fileTable(const nlohmann::json& manifest, const char* key,
                                             const std::filesystem::path& file) {
    try {
        return manifest.at(key).get<std::map<std::string, std::string>>();
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error("manifest " + file.string() + ": \"" + key + "\": " + e.what());
    }
}

}  // namespace

ContentSources::ContentSources(std::filesystem::path folder) : folder_(std::move(folder)) {
    const std::filesystem::path manifestFile = folder_ / "manifest.json";
    nlohmann::json manifest;
    try {
        manifest = parseJsonText(toString(storage::readWhole(manifestFile)));
    } catch (const JsonTextError& e) {
        throw std::runtime_error("manifest " + manifestFile.string() + ": not JSON: " + e.what());
    }
    songs_ = fileTable(manifest, "songs", manifestFile);
    jingles_ = fileTable(manifest, "jingles", manifestFile);
    const std::filesystem::path styleFile = folder_ / "generator.json";
    style_ = readGeneratorStyle(toString(storage::readWhole(styleFile)), styleFile.string());
}

std::string ContentSources::sheetFile(const std::string& relative) const {
    return toString(storage::readWhole(folder_ / relative));
}

// The price matters only to a generated song, where it sets the tile density; a written sheet is
// returned as it stands.
std::string ContentSources::songSheet(const std::string& contentName, const catalog::Price& price) const {
    auto it = songs_.find(contentName);
    return it != songs_.end() ? sheetFile(it->second)
                              : generateSheet(contentName, style_, style_.density.tilesPerSecond(price));
}

bool ContentSources::isWritten(const std::string& contentName) const { return songs_.contains(contentName); }

std::vector<std::string> ContentSources::writtenSongs() const {
    std::vector<std::string> names;
    for (const auto& [name, file] : songs_) names.push_back(name);
    return names;
}

std::vector<std::string> ContentSources::jingles() const {
    std::vector<std::string> names;
    for (const auto& [name, file] : jingles_) names.push_back(name);
    return names;
}

// There is no generated fallback here: a name outside `jingles()` makes `at` throw
// std::out_of_range.
std::string ContentSources::jingleSheet(const std::string& name) const { return sheetFile(jingles_.at(name)); }

}  // namespace keyfall::tools
