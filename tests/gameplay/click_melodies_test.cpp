/*
 * Checks the melody strings played by clicks: commas part the steps and dots part the notes
 * sounded together in one step. The tests hold each note against a list of sound names, pin the
 * number of steps, and look at the opening of one melody and the chords of the other.
 */
#include "gameplay/click_melody/click_melodies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace keyfall::gameplay {
namespace {

using keyfall::split;

// The names of the MainNotes sounds the melodies may use.
const std::set<std::string_view> noteSounds = {"a",  "c",  "e",  "g",  "G-1", "a1", "c1", "d1", "e1",
                                               "f1", "g1", "a2", "b2", "c2",  "d2", "e2", "f2", "g2",
                                               "a3", "b3", "c3", "d3", "e3",  "f3", "g3", "c4"};

// How many steps of the melody sound each number of notes at once (index = notes).
std::vector<int> chordSizes(std::string_view melody) {
    // Slots 0 to 3; a step with more than three notes is counted nowhere, which the chord test
    // relies on.
    std::vector<int> sizes(4, 0);
    for (std::string_view step : split(melody, ',')) {
        const std::size_t notes = split(step, '.').size();
        if (notes < sizes.size()) ++sizes[notes];
    }
    return sizes;
}

TEST(ClickMelodies, StepsAreSoundsOfTheNoteBank) {
    struct Case {
        const char* name;
        std::string_view melody;
        std::size_t steps;
    };
    const Case cases[] = {{"notesJingleBell", notesJingleBell, 151}, {"notesSeeYouAgain", notesSeeYouAgain, 266}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string_view> steps = split(c.melody, ',');
        // The exact count catches a lost or doubled comma that would still leave valid note names.
        EXPECT_EQ(steps.size(), c.steps);
        for (std::string_view step : steps) {
            // A failure prints the whole step, so a bad note can be found inside its chord.
            for (std::string_view note : split(step, '.')) EXPECT_TRUE(noteSounds.contains(note)) << step;
        }
    }
}

TEST(ClickMelodies, JingleBellOpensWithTheChorus) {
    // The closing comma makes the eleventh step end exactly at e3.
    EXPECT_TRUE(notesJingleBell.starts_with("e3,e3,e3,e3,e3,e3,e3,g3,c3,d3,e3,"));
}

TEST(ClickMelodies, SeeYouAgainSoundsChords) {
    const std::vector<std::string_view> steps = split(notesSeeYouAgain, ',');
    const std::vector<int> sizes = chordSizes(notesSeeYouAgain);

    EXPECT_GT(sizes[2], 0);
    EXPECT_GT(sizes[3], 0);
    // The sum reaches the number of steps only if each step has one, two or three notes.
    EXPECT_EQ(sizes[1] + sizes[2] + sizes[3], static_cast<int>(steps.size()));
    EXPECT_NE(std::find(steps.begin(), steps.end(), "g2.g2"), steps.end());
    const auto lowChord = std::find(steps.begin(), steps.end(), "G-1.c");
    // Must stop the test here: a missing chord gives end(), whose distance from the start would
    // pass the check below.
    ASSERT_NE(lowChord, steps.end());
    // The search finds the first such chord, so it lies in the last ten steps: at index 256 or
    // later of 266.
    EXPECT_GE(lowChord - steps.begin(), static_cast<std::ptrdiff_t>(steps.size()) - 10);
}

}  // namespace
}  // namespace keyfall::gameplay
