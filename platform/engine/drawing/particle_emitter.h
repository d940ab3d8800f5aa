#pragma once

#include <vector>

#include "platform/engine/drawing/draw_list.h"
#include "platform/engine/math.h"
#include "platform/engine/objects/component.h"

namespace keyfall::engine {

// A simple particle effect in world space: small shapes thrown out from the object with random
// speeds, fading out over their lifetime. A burst throws `burstCount` at once; a looping emitter
// keeps throwing `rate` a second until stopped. Chance comes from the emitter's own seed, so an
// effect looks the same in every run.
class ParticleEmitter : public Component {
public:
    Shape shape = Shape::Ellipse;
    Color color = colors::white;
    float size = 0.15f;     // world units
    float lifetime = 0.6f;  // seconds
    float minSpeed = 1.5f;  // world units per second
    float maxSpeed = 4.0f;
    int burstCount = 20;
    bool looping = false;
    float rate = 30;    // particles per second while looping
    float gravity = 0;  // world units per second squared, downwards
    int sortingOrder = 10;
    unsigned seed = 1;

    // Starts the effect: a burst, or the stream of a looping emitter.
    void play();
    // Stops throwing new particles; those in flight finish.
    void stop();
    // Removes every particle at once.
    void clear();
    bool isPlaying() const { return playing_ || !particles_.empty(); }
    std::size_t particleCount() const { return particles_.size(); }

    void update() override;
    void render(RenderContext& context) const override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
    };
    void emit(int count);
    float random01();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float owed_ = 0;
    unsigned state_ = 0;
};

}  // namespace keyfall::engine
