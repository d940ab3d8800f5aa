#pragma once

#include <string>
#include <vector>

namespace keyfall::tools {

// One timeline of the catalog and every file of the content set made from it.
struct CatalogContent {
    std::string contentName;  // "JingleBell"
    std::string assetName;    // "jinglebell"
    std::string trackId;
    bool builtIn = false;                   // the game also carries it in its asset folder
    std::vector<std::string> archivePaths;  // under the content base URL
    std::vector<std::string> previewPaths;
};

// The contents of the catalog rows and of the upgrade groups, in the order they first appear, each
// with its distinct archive and preview paths. "jingle_bell.mp3" is Jingle Bell's preview, whichever
// row names it, and never an archive.
std::vector<CatalogContent> catalogContents();

}  // namespace keyfall::tools
