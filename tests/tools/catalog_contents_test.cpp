/*
 * Holds the list of contents that a build makes against the rows of the catalog. The first test
 * notes which content makes each path, then looks up the paths of the rows, those inside upgrade
 * groups included, in that map. The second picks out the built-in songs and compares their tracks.
 */
#include "tools/content_build/catalog_contents.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "catalog/built_in_catalog.h"

namespace keyfall::tools {
namespace {

TEST(CatalogContentsTest, EveryArchiveAndPreviewPathIsMadeOnceFromItsRowsContent) {
    std::map<std::string, std::string> madeFrom;
    for (const CatalogContent& content : catalogContents()) {
        for (const auto* paths : {&content.archivePaths, &content.previewPaths}) {
            for (const std::string& path : *paths) {
                // emplace reports false when the path is already there, so a path listed by two
                // contents, or twice by one, fails here.
                EXPECT_TRUE(madeFrom.emplace(path, content.contentName).second) << path << " made twice";
            }
        }
    }
    std::vector<const catalog::CatalogEntry*> rows;
    for (const auto& entry : catalog::catalogEntries()) rows.push_back(&entry);
    for (const auto& group : catalog::upgradeGroups()) {
        for (const auto& entry : group.rows) rows.push_back(&entry);
    }
    for (const catalog::CatalogEntry* row : rows) {
        const std::string archive = archivePath(*row);
        // Rows of other contents may name this file too, so its maker is checked once, by name,
        // after the loop.
        if (archive != "jingle_bell.mp3") {
            // at() throws for a path no content makes, which fails the test as well as a wrong
            // name would.
            EXPECT_EQ(madeFrom.at(archive), row->contentName) << archive;
        }
        const std::string preview = previewPath(*row);
        if (!preview.empty() && preview != "jingle_bell.mp3") {
            EXPECT_EQ(madeFrom.at(preview), row->contentName) << preview;
        }
    }
    EXPECT_EQ(madeFrom.at("jingle_bell.mp3"), "JingleBell");
    // The space at the end belongs to the path.
    EXPECT_EQ(madeFrom.at("asset_bundle/tester/old_macdonald_trailer.mp3 "), "OldMacdonald");
}

TEST(CatalogContentsTest, TheThreeBuiltInSongsCarryTheirRowsTracks) {
    std::map<std::string, std::string> builtIn;
    for (const CatalogContent& content : catalogContents()) {
        if (content.builtIn) builtIn[content.contentName] = content.trackId;
    }
    const std::map<std::string, std::string> expected = {
        {"FirstSnow", "FirstSnowTrack"}, {"TimeToGrow", "TimeToGrowTrack"}, {"Summit", "SummitTrack"}};
    EXPECT_EQ(builtIn, expected);
}

}  // namespace
}  // namespace keyfall::tools
