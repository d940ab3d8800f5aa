#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/engine/objects/component.h"

namespace keyfall::engine {
class Object;
}

namespace keyfall::services {

// Ad events on their way to the main thread. An ad SDK may report from any thread; the handlers
// change texts and run state, so they wait here until a frame delivers them, in the order posted.
class AdEventQueue {
public:
    // Any thread.
    void post(const void* owner, std::function<void()> event);
    // Main thread: drops what an owner that is going away still has waiting.
    void forget(const void* owner);
    // Main thread: runs the events posted before the call began; those they post wait for the next.
    void deliver();
    std::size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::deque<std::pair<const void*, std::function<void()>>> events_;
};

// Delivers the ad events of its object once a frame, from its update. One per host object: the
// helpers of a host share it, so their events keep one order.
class AdEventPump : public engine::Component {
public:
    // The queue of the host's pump; the pump is added when the host has none.
    static std::shared_ptr<AdEventQueue> queueOf(engine::Object& host);

    void update() override;

private:
    std::shared_ptr<AdEventQueue> queue_ = std::make_shared<AdEventQueue>();
};

}  // namespace keyfall::services
