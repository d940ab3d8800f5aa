#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <sstream>

#include "catalog/game_stats.h"
#include "gameplay/field/rectangle_parent.h"
#include "platform/ads/ad_card.h"
#include "platform/engine/drawing/sprite_renderer.h"
#include "platform/engine/objects/object.h"
#include "tests/gameplay/play_field/play_field_world.h"

namespace keyfall::testing {
namespace {

using gameplay::RectangleParent;

// A short song of random notes: close ones make chords and neighbours, far ones single rows.
WorldSetup randomSong(std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> at(1.0, 6.0);
    WorldSetup setup;
    for (int i = 0; i < 20; ++i) setup.notes.push_back(at(random));
    std::sort(setup.notes.begin(), setup.notes.end());
    setup.songSeconds = 6.5;
    // Half the worlds always have a video and the first network's interstitial ready.
    setup.mobileAdsFill = seed % 4 == 1 ? 1 : 0.5;
    setup.secondNetworkFill = 0.5;
    setup.seed = seed;
    return setup;
}

// The pool invariants, as they must hold between any two frames:
// - every tile under the field is in exactly one of the pool and trackNotes, and nothing else is;
// - noteObjectCount is the pool's size;
// - until the run has had a loss, rectanglesExtra is exactly the unhit tiles of trackNotes, in
//   trackNotes' order (a loss leaves the missed tile in it, so the check stops there);
// - countFailed is 0 or 1.
// Answers what is wrong, or an empty text.
std::string poolFaults(gameplay::RectangleControl& field, bool runHadLoss) {
    std::ostringstream faults;
    std::map<const engine::Object*, int> seen;
    for (gameplay::Rectangle* tile : field.object().findAllInChildren<gameplay::Rectangle>()) {
        seen[&tile->object()] = 0;
    }
    auto pool = field.noteObjectPool;
    const std::size_t poolSize = pool.size();
    for (; !pool.empty(); pool.pop()) {
        if (!seen.contains(pool.top().obj)) faults << "a pool entry is no tile of the field; ";
        ++seen[pool.top().obj];
    }
    for (const gameplay::MyRectObj& entry : field.trackNotes) {
        if (!seen.contains(entry.obj)) faults << "a field entry is no tile of the field; ";
        ++seen[entry.obj];
    }
    for (const auto& [tile, count] : seen) {
        if (count != 1) faults << "'" << tile->name() << "' is held " << count << " times; ";
    }
    if (static_cast<std::size_t>(field.noteObjectCount) != poolSize) {
        faults << "noteObjectCount " << field.noteObjectCount << " for a pool of " << poolSize << "; ";
    }
    if (!runHadLoss) {
        std::vector<const engine::Object*> unhit;
        for (const gameplay::MyRectObj& entry : field.trackNotes) {
            if (!entry.rec->isHit) unhit.push_back(entry.obj);
        }
        std::vector<const engine::Object*> candidates;
        for (const gameplay::MyRectObj& entry : field.rectanglesExtra) candidates.push_back(entry.obj);
        if (candidates != unhit) {
            faults << "rectanglesExtra holds " << candidates.size() << " tiles, the field " << unhit.size()
                   << " unhit ones; ";
        }
    }
    if (field.countFailed != 0 && field.countFailed != 1) faults << "countFailed " << field.countFailed << "; ";
    return faults.str();
}

// Plays random runs one after another in one world: random taps on tiles and lanes with random
// fingers, app pauses, a random answer to each offer, and a replay after each result screen.
class RandomPlayer {
public:
    RandomPlayer(PlayFieldWorld& world, std::uint32_t seed) : world_(world), random_(seed) {}

    // One run from the start tile to the result screen and the replay; false on a broken invariant.
    bool playOneRun() {
        catalog::GameStats::setTotalDiamonds(pick({0, 0, 2, 3, 6}) - catalog::GameStats::getTotalDiamonds());
        runHadLoss_ = false;
        // Mostly careless players, now and then one good enough to finish a lap.
        goodPlayer_ = chance(0.08);
        const int playFrames = goodPlayer_ ? 450 : 60;
        world_.pressStart();
        for (int frame = 0; !world_.resultsShown(); ++frame) {
            if (frame > maxFramesPerRun) {
                ADD_FAILURE() << "a run did not end within " << maxFramesPerRun << " frames: " << describe();
                return false;
            }
            act(frame > playFrames);
            if (!step()) return false;
        }
        world_.offer().reloadPlayScene();
        return step();
    }

    int framesRun() const { return frames_; }

private:
    static constexpr int maxFramesPerRun = 1500;

    std::string describe() const {
        const gameplay::RectangleControl& field = world_.field();
        std::ostringstream state;
        state << "isGameStart " << RectangleParent::isGameStart << ", isGameOver " << RectangleParent::isGameOver
              << ", isPause " << field.isPause << ", canPauseMusic " << field.canPauseMusic << ", isGameOverAlready "
              << field.isGameOverAlready << ", offer open " << world_.offerOpen() << ", " << field.trackNotes.size()
              << " tiles on the field, " << field.rectanglesExtra.size() << " unhit";
        return state.str();
    }

    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
    int pick(std::initializer_list<int> values) {
        return *(values.begin() + std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(random_));
    }

    // `finishing`: the run has gone on long enough; only wrong taps from now on. (An offer comes once
    // a run, so answering it at random still ends the run.)
    void act(bool finishing) {
        closeAdCards();
        gameplay::RectangleControl& field = world_.field();
        if (world_.offerOpen()) {
            // The panel takes 0.7 s to grow; now and then the ring is left to run out.
            if (++offerFrames_ == 1)
                answerAt_ = chance(0.05) ? -1 : std::uniform_int_distribution<int>(42, 56)(random_);
            if (offerFrames_ == answerAt_) {
                const char* control = chance(0.4)                                   ? "GiveUpButton"
                                      : world_.offer().LayoutVideoAds->activeSelf() ? "WatchButton"
                                                                                    : "ContinueButton";
                world_.click(world_.offerControl(control));
            }
            return;
        }
        offerFrames_ = 0;
        if (pausedFor_ >= 0 && ++pausedFor_ > 12) {
            world_.runner().resumeApp();
            pausedFor_ = -1;
        }
        const bool playing = RectangleParent::isGameStart && !RectangleParent::isGameOver;
        if (!playing) return;
        const int finger = pick({0, 1, 2, 3});
        if (field.isPause && field.rectanglesExtra.empty()) {
            if (chance(0.1)) world_.tap({0, 4.5f, 0}, finger);
            return;
        }
        if (finishing) {
            if (!field.rectanglesExtra.empty() && chance(0.2)) world_.tapBesideLowestTile(finger);
            return;
        }
        if (chance(goodPlayer_ ? 0.3 : 0.1) && !field.rectanglesExtra.empty()) {
            world_.tapLowestTile(finger);
        } else if (!goodPlayer_ && chance(0.04)) {
            const float y = std::uniform_real_distribution<float>(-5, 5)(random_);
            world_.tap({world_.laneCentre(pick({0, 1, 2, 3})), y, 0}, finger);
        } else if (pausedFor_ < 0 && chance(0.005)) {
            world_.runner().pauseApp();
            pausedFor_ = 0;
        }
    }

    // Interstitials are closed as soon as they can be; a rewarded video is mostly closed early and
    // now and then watched to its reward.
    void closeAdCards() {
        for (ads::LocalAdNetwork* network : {&world_.devices().mobileAds(), &world_.devices().secondNetwork()}) {
            ads::AdCard* card = network->visibleCard();
            if (card == nullptr) continue;
            if (card->countdownSeconds <= 0) {
                if (card->closable()) card->clickClose();
                continue;
            }
            if (card != video_) {
                video_ = card;
                videoCloseAt_ = chance(0.3) ? -1 : std::uniform_int_distribution<int>(5, 40)(random_);
                videoFrames_ = 0;
            }
            if (++videoFrames_ == videoCloseAt_) card->clickClose();
        }
    }

    bool step() {
        world_.frames(1);
        ++frames_;
        gameplay::RectangleControl& field = world_.field();
        runHadLoss_ = runHadLoss_ || field.isGameOverAlready || RectangleParent::isGameOver;
        const std::string faults = poolFaults(field, runHadLoss_);
        if (!faults.empty()) ADD_FAILURE() << "after frame " << frames_ << ": " << faults;
        return faults.empty();
    }

    PlayFieldWorld& world_;
    std::mt19937 random_;
    bool runHadLoss_ = false;
    bool goodPlayer_ = false;
    int pausedFor_ = -1;
    int offerFrames_ = 0;
    int answerAt_ = -1;
    const ads::AdCard* video_ = nullptr;
    int videoCloseAt_ = -1;
    int videoFrames_ = 0;
    int frames_ = 0;
};

TEST(PoolSoak, RandomRunsKeepEveryTileInThePoolOrOnTheField) {
    constexpr int runsPerSeed = 50;
    for (std::uint32_t seed : {11u, 23u, 37u, 41u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        PlayFieldWorld world(randomSong(seed));
        world.open();
        RandomPlayer player(world, seed);
        int run = 0;
        for (; run < runsPerSeed; ++run) {
            if (!player.playOneRun()) break;
        }
        EXPECT_EQ(run, runsPerSeed) << "stopped at the first broken invariant";
        RecordProperty("frames_seed_" + std::to_string(seed), player.framesRun());
    }
}

}  // namespace
}  // namespace keyfall::testing
