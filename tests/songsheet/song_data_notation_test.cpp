#include <gtest/gtest.h>

#include <string>

#include "songsheet/sheet_parser.h"
#include "tests/songsheet/song_data_fields.h"

namespace keyfall::songsheet {
namespace {

using testing::Field;
using testing::fields;

// The notation reader is written for exactly these sheets: every one of them reads, with at least
// one note in each part, and parts that follow each other in time.
TEST(SongDataNotationTest, EverySheetReadsAsTimedParts) {
    const SongData songData;
    for (const Field& field : fields) {
        SCOPED_TRACE(field.name);
        Sheet sheet;
        ASSERT_NO_THROW(sheet = parseSheet(songData.*field.text, std::string(field.name)));
        double onset = 0;
        for (const Part& part : sheet.parts) {
            EXPECT_DOUBLE_EQ(part.onset, onset) << "part " << part.id;
            EXPECT_GT(part.duration, 0) << "part " << part.id;
            bool sounds = false;
            for (const NoteLine& line : part.lines) {
                for (const TimedItem& item : line.items) sounds = sounds || !item.isRest();
            }
            EXPECT_TRUE(sounds) << "part " << part.id << " has no note";
            onset += part.duration;
        }
    }
}

}  // namespace
}  // namespace keyfall::songsheet
