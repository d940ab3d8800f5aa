#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/content_build/melody_generator.h"

namespace keyfall::tools {

// The builder's inputs in the content folder: manifest.json names the written sheet of each song
// that has one and the sheet of each one-shot jingle; every other song is generated from its name
// in the style of generator.json.
class ContentSources {
public:
    // Reads the manifest and the generator's style; a missing or malformed file is an error naming it.
    explicit ContentSources(std::filesystem::path folder);

    // The sheet text of a song: its written sheet, else one generated at the density of its price.
    std::string songSheet(const std::string& contentName, const catalog::Price& price) const;
    // Whether the song has a written sheet.
    bool isWritten(const std::string& contentName) const;
    // The songs that have a written sheet.
    std::vector<std::string> writtenSongs() const;
    // The jingle names, and the sheet text of one.
    std::vector<std::string> jingles() const;
    std::string jingleSheet(const std::string& name) const;

private:
    std::string sheetFile(const std::string& relative) const;

    std::filesystem::path folder_;
    std::map<std::string, std::string> songs_;    // content name -> sheet file, relative to the folder
    std::map<std::string, std::string> jingles_;  // sound name -> sheet file
    GeneratorStyle style_;
};

}  // namespace keyfall::tools
