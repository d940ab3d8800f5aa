#pragma once

#include <string>
#include <vector>

#include "catalog/built_in_catalog.h"

namespace keyfall::tools {

// One timeline of the catalog and every file of the content set made from it.
struct CatalogContent {
    std::string contentName;  // "JingleBell"
    std::string assetName;    // "jinglebell"
    std::string trackId;
    bool builtIn = false;                               // the game also carries it in its asset folder
    catalog::Price price = catalog::Price::unlocked();  // the cheapest of its rows
    std::vector<std::string> archivePaths;              // under the content base URL
    std::vector<std::string> previewPaths;
};

// Whether a player pays less for `a` than for `b`: free rows first, then points, then diamonds.
bool cheaper(const catalog::Price& a, const catalog::Price& b);
// "free", "3000 points", "20 diamonds".
std::string priceText(const catalog::Price& price);

// The contents of the catalog rows and of the upgrade groups, in the order they first appear, each
// with its distinct archive and preview paths. "jingle_bell.mp3" is Jingle Bell's preview, whichever
// row names it, and never an archive.
std::vector<CatalogContent> catalogContents();

}  // namespace keyfall::tools
