/*
 * Tests how clicks on a button step through a melody, by recording the sound events that
 * SongController sends instead of playing them. The fixture registers the recorder as the engine's
 * sound player, and click() returns what each click sent. The controller's notes and position are
 * shared by the whole process, so the fixture resets the position before each test and puts the
 * notes back after it.
 */
#include "gameplay/click_melody/song_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/game_stats.h"
#include "gameplay/click_melody/click_melodies.h"
#include "platform/audio/sound_events/sound_event_player.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "platform/storage/file_credential_store.h"
#include "platform/storage/preference_store.h"
#include "tests/support/temp_dir.h"

namespace keyfall::gameplay {
namespace {

using Clicks = std::vector<std::vector<std::string>>;

class RecordedSounds : public audio::SoundEventPlayer {
public:
    void play(const std::string& path, float) override { played.push_back(path); }
    std::vector<std::string> played;
};

class ClickMelodyTest : public ::testing::Test {
protected:
    ClickMelodyTest() {
        catalog::GameStats::attach(preferences, credentials, {"com.example.keyfall", "", ""});
        engine.services().provide<audio::SoundEventPlayer>(sounds);
        SongController::currentPos = 0;
    }
    // Tests overwrite the notes of the shared controller; without this the next fixture would save
    // a test melody as the chosen one.
    ~ClickMelodyTest() override { SongController::getInstance().notes = chosenMelody; }

    // The events each click sends, one list per click.
    Clicks click(int times) {
        Clicks clicks;
        for (int i = 0; i < times; ++i) {
            // Cleared before every click so that each list holds one click's events; a silent
            // click gives an empty list.
            sounds.played.clear();
            SongController::getInstance().playNoteSAccordingClick(button);
            clicks.push_back(sounds.played);
        }
        return clicks;
    }

    // Takes the names by value and prefixes them in place, so "c3" becomes
    // "event:/Sound/MainNotes/c3".
    static std::vector<std::string> events(std::vector<std::string> names) {
        for (std::string& name : names) name = "event:/Sound/MainNotes/" + name;
        return names;
    }

    testing::TempDir dir;
    // Declared after dir because its path is built from it.
    storage::PreferenceStore preferences{dir / "preferences.sqlite"};
    storage::FileCredentialStore credentials{dir / "credentials.json"};
    engine::Engine engine;
    RecordedSounds sounds;
    engine::Component& button = engine.scene().createObject("button").addComponent<engine::Component>();
    // A copy, taken before the constructor body runs and before a test can replace the notes.
    const std::vector<std::string> chosenMelody = SongController::getInstance().notes;
};

TEST_F(ClickMelodyTest, TheChosenMelodyIsOneOfTheTwoSplitIntoSteps) {
    const std::size_t steps = chosenMelody.size();
    // The step count tells which of the two texts was split. Joining the steps with commas must
    // then give that text back exactly.
    ASSERT_TRUE(steps == 151 || steps == 266) << steps;
    const std::string_view text = steps == 151 ? notesJingleBell : notesSeeYouAgain;
    std::string joined;
    for (const std::string& step : chosenMelody) joined += (joined.empty() ? "" : ",") + step;
    EXPECT_EQ(joined, text);
}

TEST_F(ClickMelodyTest, EachClickSoundsTheNextStepWithItsChordTogether) {
    SongController::getInstance().notes = {"c3", "g2.g2", "G-1.c", "a.c1.e1"};
    // A dot joins notes that sound in one click, even the same note twice. With four steps the
    // fifth click wraps to the first, which leaves the position at 1.
    const Clicks expected = {events({"c3"}), events({"g2", "g2"}), events({"G-1", "c"}), events({"a", "c1", "e1"}),
                             events({"c3"})};
    EXPECT_EQ(click(5), expected);
    EXPECT_EQ(SongController::currentPos, 1);
}

TEST_F(ClickMelodyTest, WithSoundOffClicksNeitherSoundNorAdvance) {
    SongController::getInstance().notes = {"e3", "g3", "c3"};
    click(1);
    catalog::GameStats::toggleSound(0);
    EXPECT_EQ(click(2), (Clicks{{}, {}}));
    // The click before the switch moved the position to 1 and the two silent ones left it there,
    // so play resumes at g3 and wraps round to e3.
    EXPECT_EQ(SongController::currentPos, 1);

    catalog::GameStats::toggleSound(1);
    EXPECT_EQ(click(3), (Clicks{events({"g3"}), events({"c3"}), events({"e3"})}));
}

}  // namespace
}  // namespace keyfall::gameplay
