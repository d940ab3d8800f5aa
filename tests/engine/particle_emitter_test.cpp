/*
 * Runs particle emitters inside a real engine at 60 frames a second and checks how many particles
 * live, how they fade and where they are drawn, for single bursts and for a steady stream.
 */
#include "platform/engine/drawing/particle_emitter.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"

namespace keyfall::engine {
namespace {

class ParticleEmitterTest : public ::testing::Test {
protected:
    ParticleEmitterTest() { emitter = &engine.scene().createObject("burst").addComponent<ParticleEmitter>(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0f / 60);
    }
    Engine engine;
    ParticleEmitter* emitter = nullptr;
};

TEST_F(ParticleEmitterTest, BurstFlysOutFadesAndIsGoneAfterItsLifetime) {
    emitter->burstCount = 12;
    emitter->lifetime = 0.5f;
    frames(1);
    emitter->play();
    EXPECT_EQ(emitter->particleCount(), 12u);
    // Fifteen frames are 0.25 s, half the lifetime, so alpha has dropped to about 0.5. Sixteen
    // more reach about 0.517 s, just past the end.
    frames(15);
    DrawList halfway = engine.draw();
    ASSERT_EQ(halfway.commands.size(), 12u);
    EXPECT_NEAR(halfway.commands[0].color.a, 0.5f, 0.05f);
    frames(16);
    EXPECT_EQ(emitter->particleCount(), 0u);
    EXPECT_FALSE(emitter->isPlaying());
}

TEST_F(ParticleEmitterTest, LoopingEmitterStreamsUntilStopped) {
    emitter->looping = true;
    emitter->rate = 60;
    emitter->lifetime = 10;
    frames(1);
    emitter->play();
    frames(60);
    // One second at 60 a second; with a 10 s lifetime none has died yet, so stopping leaves the
    // count as it was.
    EXPECT_NEAR(static_cast<double>(emitter->particleCount()), 60, 1);
    emitter->stop();
    frames(30);
    EXPECT_NEAR(static_cast<double>(emitter->particleCount()), 60, 1);
    emitter->clear();
    EXPECT_EQ(emitter->particleCount(), 0u);
}

TEST_F(ParticleEmitterTest, SameSeedGivesTheSameEffect) {
    ParticleEmitter& twin = engine.scene().createObject("twin").addComponent<ParticleEmitter>();
    frames(1);
    emitter->play();
    twin.play();
    frames(10);
    DrawList list = engine.draw();
    ASSERT_EQ(list.commands.size(), 40u);
    // Each emitter draws 20 particles, so commands 5 and 25 are the same particle of either one.
    EXPECT_EQ(list.commands[5].corners, list.commands[25].corners);
}

}  // namespace
}  // namespace keyfall::engine
