/*
 * Moves an object into a trigger area and checks the log lines and the static game-started flag
 * afterwards. TriggerScript logs any entry, but goes on to log the hit state only when the entrant
 * carries a Rectangle, and clears the flag only when that tile is unhit. The flag outlives the
 * engine built for a case, so it is set before each case and reset at the end.
 */
#include "menu/launcher/trigger_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/field/rectangle.h"
#include "gameplay/field/rectangle_parent.h"
#include "platform/engine/engine.h"

namespace keyfall::menu {
namespace {

using engine::Object;

std::vector<std::string> logLines(engine::Engine& engine) {
    std::vector<std::string> lines;
    for (const auto& line : engine.log().lines()) lines.push_back(line.text);
    return lines;
}

TEST(TriggerScriptTest, OnlyAnUnhitTileClearsTheGameStartedFlag) {
    struct Case {
        const char* what;
        bool isTile;
        bool isHit;
        bool startedAfter;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"an unhit tile", true, false, false, {"on trigger enter 2d", "on trigger enter 2d 11 false"}},
        {"a hit tile", true, true, true, {"on trigger enter 2d", "on trigger enter 2d 11 true"}},
        {"something else", false, false, true, {"on trigger enter 2d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Engine engine;
        engine.log().setEcho(false);
        Object& area = engine.scene().createObject("TriggerArea");
        auto& box = area.addComponent<engine::BoxCollider2D>();
        box.isTrigger = true;
        area.addComponent<TriggerScript>();
        Object& entrant = engine.scene().createObject("Entrant");
        // The entrant starts 20 units away, so the first frame passes without contact and the log
        // is still empty when it moves in.
        entrant.transform().setPosition({20, 0, 0});
        entrant.addComponent<engine::BoxCollider2D>();
        if (c.isTile) entrant.addComponent<gameplay::Rectangle>().isHit = c.isHit;
        gameplay::RectangleParent::isGameStart = true;
        engine.frame(1 / 60.f);
        ASSERT_TRUE(logLines(engine).empty());

        entrant.transform().setPosition({0, 0, 0});
        engine.frame(1 / 60.f);
        // The second frame leaves the entrant inside the area, where a script that logged on every
        // frame of contact would add lines.
        engine.frame(1 / 60.f);
        EXPECT_EQ(gameplay::RectangleParent::isGameStart, c.startedAfter);
        EXPECT_EQ(logLines(engine), c.lines) << "once for an entry, however long it stays";
    }
    gameplay::RectangleParent::reset();
}

}  // namespace
}  // namespace keyfall::menu
