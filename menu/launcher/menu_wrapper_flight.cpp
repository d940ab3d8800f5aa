/*
 * Runs a repeating relay of four sprites: within a round, each flight is started by the completion
 * callback of the one before, so they fly one after another. The last callback schedules
 * setupSantaFlying again, which draws new routes for the first three sprites.
 */
#include <stdexcept>
#include <vector>

#include "gameplay/field/game_random.h"
#include "menu/launcher/menu_wrapper.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"

namespace keyfall::menu {

namespace {

using engine::Vec3;

// Waypoints by sprite: A or E for the first, B or F for the second, C or G for the third, D for
// the fourth.
const std::vector<Vec3> pathA{{-401.6646f, -573.4635f, 2}, {-390.9327f, -571.9512f, 2}};
const std::vector<Vec3> pathB{{-411.1252f, -577.1223f, 2}};
const std::vector<Vec3> pathC{{-388.3791f, -578.747f, 2}};
const std::vector<Vec3> pathD{{-398.3861f, -574.4048f, 2}, {-408.553f, -571.822f, 2}};
const std::vector<Vec3> pathE{{-397.4048f, -570.4689f, 2}};
const std::vector<Vec3> pathF{{-398.9041f, -573.6237f, 2}, {-407.3484f, -579.0245f, 2}};
const std::vector<Vec3> pathG{{-399.7057f, -574.8234f, 2}, {-388.804f, -582.2065f, 2}};

// One of two paths, by a draw of 1 or 2: 1 picks the first.
const std::vector<Vec3>& pick(const std::vector<Vec3>& first, const std::vector<Vec3>& second) {
    return gameplay::randomRange(1, 2) == 1 ? first : second;
}

// Called for all four sprites before a tween starts, so a missing one throws with its name and
// leaves no half-run chain.
engine::Object& sprite(engine::Object* santa, const char* name) {
    if (santa == nullptr) throw std::logic_error(std::string("the flight has no ") + name);
    return *santa;
}

}  // namespace

void MenuWrapper::setupSantaFlying() {
    const std::vector<Vec3>& path1 = pick(pathA, pathE);
    const std::vector<Vec3>& path2 = pick(pathB, pathF);
    const std::vector<Vec3>& path3 = pick(pathC, pathG);
    const std::vector<Vec3>& path4 = pathD;
    engine::Object& first = sprite(santa1, "santa1");
    engine::Object& second = sprite(santa2, "santa2");
    engine::Object& third = sprite(santa3, "santa3");
    engine::Object& fourth = sprite(santa4, "santa4");
    engine::TweenManager& tweens = engine().tweens();
    // Each sprite flies 7 s at an even pace, and goes back to where it started once it has landed.
    auto fly = [&tweens](engine::Object& santa, const std::vector<Vec3>& path, float delay) {
        return tweens.path(santa, path, 7, 10).setEase(engine::Ease::Linear).setDelay(delay);
    };
    // The callbacks run after this function has returned, so later paths and fly are captured by
    // copy; the sprites are held by reference and must outlive the round.
    fly(first, path1, 4).onComplete([this, &tweens, &first, &second, &third, &fourth, path2, path3, path4, fly] {
        tweens.rewind(first);
        fly(second, path2, 4).onComplete([this, &tweens, &second, &third, &fourth, path3, path4, fly] {
            tweens.rewind(second);
            fly(third, path3, 5).onComplete([this, &tweens, &third, &fourth, path4, fly] {
                tweens.rewind(third);
                fly(fourth, path4, 6).onComplete([this, &tweens, &fourth] {
                    tweens.rewind(fourth);
                    // Delays and flights add up to 11 + 11 + 12 + 13 = 47 s, so rounds start about
                    // 62 s apart.
                    invoke(&MenuWrapper::setupSantaFlying, 15);
                });
            });
        });
    });
}

}  // namespace keyfall::menu
