/*
 * Simulates and draws small particles that live in world space. Starting the effect either emits a
 * burst at once or switches on a stream; each update then ages, moves and expires particles before
 * topping up the stream, and rendering turns each one left into a draw command. Positions are
 * fixed in world space at emission, so moving the object later shifts only where new particles
 * appear.
 */
#include "platform/engine/drawing/particle_emitter.h"

#include <cmath>
#include <numbers>

#include "platform/engine/drawing/render_context.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/time/time.h"

namespace keyfall::engine {

void ParticleEmitter::play() {
    // State 0 counts as unseeded, so a seed of 0 becomes 1. Later plays carry the sequence on
    // instead of repeating the first burst.
    if (state_ == 0) state_ = seed == 0 ? 1 : seed;
    playing_ = looping;
    if (!looping) emit(burstCount);
}

void ParticleEmitter::stop() { playing_ = false; }

void ParticleEmitter::clear() {
    particles_.clear();
    owed_ = 0;
}

float ParticleEmitter::random01() {
    // A small linear congruential generator: enough for looks, and the same everywhere.
    state_ = state_ * 1664525u + 1013904223u;
    // The upper 24 bits fit a float exactly, so the result can reach 0 but not 1.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleEmitter::emit(int count) {
    Vec3 origin = transform().position();
    for (int i = 0; i < count; ++i) {
        float angle = random01() * 2 * std::numbers::pi_v<float>;
        float speed = minSpeed + (maxSpeed - minSpeed) * random01();
        particles_.push_back({origin, {std::cos(angle) * speed, std::sin(angle) * speed, 0}, 0});
    }
}

void ParticleEmitter::update() {
    float dt = time().deltaTime();
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
    if (playing_) {
        // The fraction is carried over: at rate 30 and dt 0.05, 1.5 are owed, one is thrown and
        // 0.5 waits, so the next frame throws two.
        owed_ += rate * dt;
        int count = static_cast<int>(owed_);
        owed_ -= static_cast<float>(count);
        emit(count);
    }
}

void ParticleEmitter::render(RenderContext& context) const {
    for (const Particle& p : particles_) {
        float half = size * 0.5f;
        DrawCommand command;
        command.shape = shape;
        command.color = color.withAlpha(color.a * (1 - p.age / lifetime));
        command.corners = {
            context.toScreen(p.position + Vec3{-half, -half, 0}), context.toScreen(p.position + Vec3{half, -half, 0}),
            context.toScreen(p.position + Vec3{half, half, 0}), context.toScreen(p.position + Vec3{-half, half, 0})};
        command.order = sortingOrder;
        context.add(std::move(command));
    }
}

}  // namespace keyfall::engine
