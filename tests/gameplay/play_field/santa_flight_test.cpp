#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gameplay/field/game_random.h"
#include "menu/launcher/menu_wrapper.h"
#include "platform/engine/objects/object.h"
#include "tests/gameplay/play_field/play_field_world.h"

namespace keyfall::testing {
namespace {

using engine::Vec3;

// Where each path of the flight ends.
const Vec3 endA{-390.9327f, -571.9512f, 2};
const Vec3 endB{-411.1252f, -577.1223f, 2};
const Vec3 endC{-388.3791f, -578.747f, 2};
const Vec3 endD{-408.553f, -571.822f, 2};
const Vec3 endE{-397.4048f, -570.4689f, 2};
const Vec3 endF{-407.3484f, -579.0245f, 2};
const Vec3 endG{-388.804f, -582.2065f, 2};

// A stretch of frames in which a sprite stood away from its start: when it began and where it was last.
struct Flight {
    double from;
    double to;
    Vec3 last;
};

// The launcher of the menu flies its four sprites in turn: after 4 s the first for 7 s, 4 s after it
// lands the second, 5 s after that the third, 6 s after that the fourth, each on a path of its pair
// (the fourth always on D), snapping back to its start on landing; 15 s after the fourth it all begins
// again with new draws.
TEST(SantaFlight, TheSpritesFlyInTurnAlongTheirPathsAndTheFlightRepeats15SecondsAfterTheFourth) {
    PlayFieldWorld world({evenNotes(4, 1.0, 0.25), 0, 0, 0});
    world.frames(1);
    menu::MenuWrapper& launcher = world.launcher();
    std::vector<engine::Object*> santas;
    std::vector<Vec3> starts;
    for (int i = 0; i < 4; ++i) {
        engine::Object& santa = launcher.object().createChild("Santa" + std::to_string(i + 1));
        santa.transform().setPosition({-400.0f - static_cast<float>(i), -575, 2});
        santas.push_back(&santa);
        starts.push_back(santa.transform().position());
    }
    launcher.santa1 = santas[0];
    launcher.santa2 = santas[1];
    launcher.santa3 = santas[2];
    launcher.santa4 = santas[3];

    gameplay::seedGameRandom(11);
    const bool firstA = gameplay::randomRange(1, 2) == 1;
    const bool secondB = gameplay::randomRange(1, 2) == 1;
    const bool thirdC = gameplay::randomRange(1, 2) == 1;
    gameplay::seedGameRandom(11);
    const double t0 = world.engine().time().time();
    launcher.setupSantaFlying();

    std::vector<std::vector<Flight>> flights(4);
    for (int frame = 0; frame < 75 * 60; ++frame) {
        world.frames(1);
        const double now = world.engine().time().time() - t0;
        for (std::size_t i = 0; i < 4; ++i) {
            const Vec3 at = santas[i]->transform().position();
            if (at == starts[i]) continue;
            std::vector<Flight>& own = flights[i];
            if (own.empty() || now - own.back().to > 0.02) own.push_back({now, now, at});
            own.back().to = now;
            own.back().last = at;
        }
    }

    struct Expected {
        std::size_t sprite;
        double from;
        Vec3 end;
    };
    const Expected expected[] = {
        {0, 4, firstA ? endA : endE},
        {1, 15, secondB ? endB : endF},
        {2, 27, thirdC ? endC : endG},
        {3, 40, endD},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(::testing::Message() << "sprite " << e.sprite + 1);
        ASSERT_FALSE(flights[e.sprite].empty());
        const Flight& flight = flights[e.sprite].front();
        EXPECT_NEAR(flight.from, e.from, 0.04);
        EXPECT_NEAR(flight.to - flight.from, 7, 0.04);
        EXPECT_LT(distance(flight.last, e.end), 0.05f) << "it landed on its path's end";
        EXPECT_EQ(santas[e.sprite]->transform().position(), starts[e.sprite]) << "back at its start";
    }
    EXPECT_EQ(flights[1].size(), 1u);
    EXPECT_EQ(flights[2].size(), 1u);
    EXPECT_EQ(flights[3].size(), 1u);
    ASSERT_EQ(flights[0].size(), 2u) << "the first sprite flies again";
    const Flight& again = flights[0][1];
    EXPECT_NEAR(again.from, 47 + 15 + 4, 0.04);
    EXPECT_TRUE(distance(again.last, endA) < 0.05f || distance(again.last, endE) < 0.05f);
}

}  // namespace
}  // namespace keyfall::testing
