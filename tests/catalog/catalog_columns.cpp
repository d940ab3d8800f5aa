/*
 * Holds the checks that apply to a song record whatever its row. Columns with one fixed value are
 * compared directly, and the rest are checked against each other, so that path, download flag,
 * asset name and content name must agree. Failures are reported under the song's title and do not
 * stop the remaining checks.
 */
#include "tests/catalog/catalog_columns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "tests/catalog/record_reading.h"

namespace keyfall::testing {

using catalog::SongInfo;

namespace {

// Strings of different length are never equal. The casts matter because tolower is undefined for
// negative values, which a plain char can hold for non-ASCII bytes.
bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

void expectCatalogColumns(const SongInfo& song) {
    SCOPED_TRACE(song.songName);
    EXPECT_EQ(song.songId, 1);
    EXPECT_TRUE(song.typeUnlock == SongInfo::TYPE_SCORE || song.typeUnlock == SongInfo::TYPE_DIAMOND);
    EXPECT_EQ(song.bestScore, 0);
    EXPECT_EQ(song.currentScore, 0);
    EXPECT_EQ(song.desireScore, 379);
    EXPECT_EQ(song.defaultSpeed, 10.0f);
    EXPECT_EQ(song.speed, -1.0f);

    // The path's prefix decides the download flag: "AudioClips/Summit" needs none, "sq/JingleBell"
    // does.
    const bool builtIn = song.pathInEditor.starts_with("AudioClips/");
    EXPECT_EQ(song.isNeedDownload, !builtIn);
    EXPECT_TRUE(builtIn || song.pathInEditor.starts_with("sq/")) << song.pathInEditor;
    const std::string contentName = contentNameOf(song);
    EXPECT_FALSE(contentName.empty());
    // The asset name is the content name in another case, as "jinglebell" is for "JingleBell".
    EXPECT_TRUE(equalIgnoringCase(song.assetName, contentName)) << song.assetName << " plays " << contentName;
    EXPECT_FALSE(song.eventId.empty());
    EXPECT_FALSE(splitAddress(song.urlSoundTrack).pattern.empty()) << song.urlSoundTrack;

    EXPECT_EQ(song.json, "");
    EXPECT_EQ(song.pathSoundTrack, "");
    EXPECT_EQ(song.localUrlTrailer, "");
    EXPECT_EQ(song.delayStart, 0.0f);
    EXPECT_EQ(song.delayEmptyEndSong, 0.0f);
    EXPECT_FALSE(song.isPlayCustomSpeedMode);
    EXPECT_EQ(song.scoreAtSpeed, 0);
    EXPECT_EQ(song.numberStarsReach, 0);
    EXPECT_EQ(song.temporaryNumberStarsReach, 0);
}

}  // namespace keyfall::testing
