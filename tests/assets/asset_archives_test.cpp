/*
 * Opens several small archives through one AssetArchives, and checks that they can be read side by
 * side, closed together and opened anew.
 */
#include "platform/assets/asset_archives.h"

#include <gtest/gtest.h>

#include "platform/assets/asset_error.h"
#include "tools/archives/zip_writer.h"

namespace keyfall::assets {
namespace {

using tools::zipArchive;

TEST(AssetArchives, UnloadAllClosesEveryArchive) {
    AssetArchives archives;
    AssetArchive& first = archives.open(zipArchive({{"First.timeline.json", toBytes("first")}}));
    AssetArchive& second = archives.open(zipArchive({{"Second.timeline.json", toBytes("second")}}));
    EXPECT_EQ(archives.count(), 2u);
    // The first archive is read after the second was opened, so adding an archive must not
    // invalidate references handed out before.
    EXPECT_EQ(toString(first.read("First.timeline.json")), "first");
    EXPECT_EQ(toString(second.read("Second.timeline.json")), "second");

    // `first` and `second` must not be used after this call.
    archives.unloadAll();
    EXPECT_EQ(archives.count(), 0u);

    AssetArchive& next = archives.open(zipArchive({{"Next.timeline.json", toBytes("next")}}));
    EXPECT_EQ(archives.count(), 1u);
    EXPECT_EQ(toString(next.read("Next.timeline.json")), "next");
}

TEST(AssetArchives, DamagedArchiveIsNotKept) {
    AssetArchives archives;
    archives.open(zipArchive({{"First.timeline.json", toBytes("first")}}));
    // The failed open must leave the collection as it was, with its one good archive.
    EXPECT_THROW(archives.open(toBytes("not a zip")), AssetError);
    EXPECT_EQ(archives.count(), 1u);
}

}  // namespace
}  // namespace keyfall::assets
