#include "end_of_run/particle_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/drawing/sprite_renderer.h"
#include "platform/engine/engine.h"

namespace keyfall::end_of_run {
namespace {

using engine::Object;
using engine::Vec3;

constexpr float frameTime = 1.0f / 60;

void expectNear(Vec3 actual, Vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The distance between two angles in degrees, whole turns aside.
float angleGap(float a, float b) {
    float gap = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(gap, 360 - gap);
}

// A play field as the scene builds it: the controller, two lights, the hidden circle effect and
// nine stars, each with a start position of its own.
class ParticleControllerTest : public ::testing::Test {
protected:
    static constexpr Vec3 light1Home{-1.5f, -3, 0};
    static constexpr Vec3 light1Far{2.35f, 4.01f, 0};
    static constexpr Vec3 lightHome{1.2f, -3.5f, 0};
    static constexpr Vec3 lightFar{-0.75f, 4.07f, 0};

    ParticleControllerTest() {
        engine.log().setEcho(false);
        light1.transform().localPosition = light1Home;
        light.transform().localPosition = lightHome;
        circle.setActive(false);
        for (int i = 0; i < 9; ++i) {
            Object& star = engine.scene().createObject("Star" + std::to_string(i));
            star.transform().localPosition = starHome(i);
            star.transform().localRotation = starTurn(i);
            effects.starSprites.push_back(&star.addComponent<engine::SpriteRenderer>());
        }
        effects.objLight1 = &light1;
        effects.objLight = &light;
        effects.circleParticle = &circle;
    }

    static Vec3 starHome(int i) { return {-2 + 0.5f * i, -4.5f, 0}; }
    static float starTurn(int i) { return 10.0f * i; }
    const engine::Transform& star(int i) const { return effects.starSprites[i]->object().transform(); }

    // Seconds since the fixture was made.
    double now() const { return engine.time().preciseTime(); }
    // Steps frames of 1/60 s until `seconds` have passed since the fixture was made.
    void runUntil(double seconds) {
        while (now() < seconds - 1e-4) engine.frame(frameTime);
    }

    void expectEverythingHome() const {
        EXPECT_EQ(light1.transform().position(), light1Home);
        EXPECT_EQ(light.transform().position(), lightHome);
        for (int i = 0; i < 9; ++i) {
            SCOPED_TRACE(::testing::Message() << "star " << i);
            EXPECT_EQ(star(i).position(), starHome(i));
            EXPECT_NEAR(star(i).rotation(), starTurn(i), 1e-4f);
        }
    }

    engine::Engine engine;
    ParticleController& effects = engine.scene().createObject("PlayField").addComponent<ParticleController>();
    Object& light1 = engine.scene().createObject("Light1");
    Object& light = engine.scene().createObject("Light");
    Object& circle = engine.scene().createObject("Circle");
};

TEST_F(ParticleControllerTest, ARunThatEndsBefore20SecondsShowsNeitherTheCircleNorTheLights) {
    effects.countDownAnimation();
    runUntil(19.5);
    effects.stopAll();
    // By 50 s both lights would be far out on their sweeps.
    runUntil(50);
    EXPECT_FALSE(circle.activeSelf());
    EXPECT_TRUE(effects.sequences.empty());
    expectEverythingHome();
}

TEST_F(ParticleControllerTest, ARunRestartedWithin20SecondsShowsTheCircleOnce20SecondsAfterTheSecondStart) {
    effects.countDownAnimation();
    runUntil(5);
    effects.stopAll();
    runUntil(8);
    effects.countDownAnimation();

    runUntil(21);
    EXPECT_FALSE(circle.activeSelf()) << "the first run's countdown acted";
    runUntil(27.9);
    EXPECT_FALSE(circle.activeSelf());
    runUntil(28.1);
    EXPECT_TRUE(circle.activeSelf());
    runUntil(60);
    EXPECT_EQ(effects.sequences.size(), 2u) << "the lights were sent more than once";
}

TEST_F(ParticleControllerTest, CallingCountDownTwiceInOneRunStartsOneCountdown) {
    effects.countDownAnimation();
    effects.countDownAnimation();
    runUntil(10);
    effects.countDownAnimation();
    EXPECT_EQ(effects.step, 1);

    runUntil(20.1);
    EXPECT_TRUE(circle.activeSelf());
    runUntil(40);
    EXPECT_EQ(effects.sequences.size(), 2u);
}

TEST_F(ParticleControllerTest, TheLightsWaitSweepOutRestAndComeBackTheSameWay) {
    // Halfway through a 15 s move the default ease has covered three quarters of the way, either way.
    const Vec3 light1Mid = engine::lerp(light1Home, light1Far, 0.75f);
    const Vec3 lightMid = engine::lerp(lightHome, lightFar, 0.75f);
    struct Sample {
        double time;  // since the run started
        const Object* light;
        Vec3 position;
        float tolerance;
    };
    // The first light leaves at 30 s and the second at 37 s; each is out 15 s, rests 8 s twice, and
    // takes 15 s to come back.
    const Sample samples[] = {
        {29.9, &light1, light1Home, 0},    {36.9, &light, lightHome, 0},       {37.5, &light1, light1Mid, 0.05f},
        {44.5, &light, lightMid, 0.05f},   {45.2, &light1, light1Far, 1e-3f},  {52.2, &light, lightFar, 1e-3f},
        {60.9, &light1, light1Far, 1e-3f}, {67.9, &light, lightFar, 1e-3f},    {68.5, &light1, light1Mid, 0.05f},
        {75.5, &light, lightMid, 0.05f},   {76.2, &light1, light1Home, 1e-3f}, {83.2, &light, lightHome, 1e-3f},
        {110, &light1, light1Home, 1e-3f}, {110, &light, lightHome, 1e-3f},
    };
    effects.countDownAnimation();
    for (const Sample& s : samples) {
        runUntil(s.time);
        SCOPED_TRACE(::testing::Message() << s.light->name() << " at " << s.time << " s");
        expectNear(s.light->transform().position(), s.position, s.tolerance);
    }
    // Both sweeps have ended by themselves, and stay listed until the run ends.
    EXPECT_EQ(effects.sequences.size(), 2u);
}

TEST_F(ParticleControllerTest, TheFirstLightLeavesHomeAt30Seconds) {
    effects.countDownAnimation();
    runUntil(29.95);
    EXPECT_EQ(light1.transform().position(), light1Home);
    runUntil(30.1);
    EXPECT_GT(light1.transform().position().y, light1Home.y);
    EXPECT_EQ(light.transform().position(), lightHome);
}

TEST_F(ParticleControllerTest, EachStarDriftsByItsRowAndTurnsTwiceThenStartsOverFromWhereItStood) {
    struct Row {
        float y;
        double seconds;  // of one drift
    };
    // The first three rows of the motion table; stars start one second apart.
    const Row rows[] = {{15, 25}, {19, 22}, {18, 25}};
    struct Sample {
        double time;
        int star;
        bool position;   // else the rotation
        float progress;  // into the current drift or turn, before the default ease
    };
    std::vector<Sample> samples;
    for (int i = 0; i < 3; ++i) {
        double start = 2 + i;
        // Half way through the first drift, a quarter into the second: a yoyo would be three quarters
        // back by then, and a drift that went on from its end would be far off.
        samples.push_back({start + rows[i].seconds / 2, i, true, 0.5f});
        samples.push_back({start + rows[i].seconds * 1.25, i, true, 0.25f});
        samples.push_back({start + 10, i, false, 0.5f});
        samples.push_back({start + 22.5, i, false, 0.125f});
    }
    std::sort(samples.begin(), samples.end(), [](const Sample& a, const Sample& b) { return a.time < b.time; });

    effects.countDownAnimation();
    runUntil(2);
    effects.animateStars();
    for (const Sample& s : samples) {
        runUntil(s.time);
        SCOPED_TRACE(::testing::Message() << "star " << s.star << " at " << s.time << " s");
        float eased = engine::applyEase(engine::Ease::OutQuad, s.progress);
        if (s.position) {
            Vec3 drift{3, rows[s.star].y, 0};
            expectNear(star(s.star).position(), starHome(s.star) + drift * eased, 0.05f);
        } else {
            EXPECT_LT(angleGap(star(s.star).rotation(), starTurn(s.star) - 720 * eased), 3.0f);
        }
    }
}

TEST_F(ParticleControllerTest, StarsLeftWhenTheRunEndsAreSkipped) {
    const struct {
        const char* name;
        bool newRunAtOnce;
    } cases[] = {
        {"the run stays stopped", false},
        {"a new run starts a moment later", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine engine;
        engine.log().setEcho(false);
        auto& effects = engine.scene().createObject("PlayField").addComponent<ParticleController>();
        std::vector<Object*> stars;
        for (int i = 0; i < 9; ++i) {
            stars.push_back(&engine.scene().createObject("Star"));
            effects.starSprites.push_back(&stars.back()->addComponent<engine::SpriteRenderer>());
        }
        auto runUntil = [&](double seconds) {
            while (engine.time().preciseTime() < seconds - 1e-4) engine.frame(frameTime);
        };
        auto moved = [&](int i) { return stars[i]->transform().position() != Vec3{}; };

        effects.countDownAnimation();
        runUntil(10);
        effects.animateStars();
        // Each star starts a second after the one before: at 10, 11 and 12 s.
        runUntil(10.5);
        EXPECT_TRUE(moved(0));
        EXPECT_FALSE(moved(1));
        runUntil(11.5);
        EXPECT_TRUE(moved(1));
        EXPECT_FALSE(moved(2));
        runUntil(12.5);
        EXPECT_TRUE(moved(2));
        EXPECT_EQ(effects.sequences.size(), 6u);

        effects.stopAll();
        if (c.newRunAtOnce) {
            engine.frame(frameTime);
            effects.countDownAnimation();
        }
        // Past 20 s, so that the first run's countdown has come and gone.
        runUntil(21);
        for (int i = 0; i < 9; ++i) EXPECT_FALSE(moved(i)) << "star " << i;
        EXPECT_TRUE(effects.sequences.empty());
        EXPECT_EQ(engine.scheduler().runningRoutines(&effects), c.newRunAtOnce ? 1 : 0)
            << "only the new run's countdown may still wait";
    }
}

TEST_F(ParticleControllerTest, StopAllPutsEveryLightAndStarBackOneFrameLaterAndStopsThem) {
    effects.countDownAnimation();
    runUntil(32);
    effects.animateStars();
    runUntil(42);
    ASSERT_EQ(effects.sequences.size(), 2u + 9 * 2);
    ASSERT_NE(light1.transform().position(), light1Home);

    effects.stopAll();
    EXPECT_FALSE(circle.activeSelf());
    engine.frame(frameTime);
    EXPECT_TRUE(effects.sequences.empty());
    expectEverythingHome();

    // Rewound means stopped, first waits included.
    runUntil(90);
    expectEverythingHome();

    // The next run sweeps again from the same start.
    double next = now();
    effects.countDownAnimation();
    runUntil(next + 45.5);
    EXPECT_TRUE(circle.activeSelf());
    expectNear(light1.transform().position(), light1Far, 0.001f);
}

}  // namespace
}  // namespace keyfall::end_of_run
