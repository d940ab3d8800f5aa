#include "services/ad_event_pump.h"

#include "platform/engine/objects/object.h"

namespace keyfall::services {

void AdEventQueue::post(const void* owner, std::function<void()> event) {
    std::lock_guard lock(mutex_);
    events_.emplace_back(owner, std::move(event));
}

void AdEventQueue::forget(const void* owner) {
    std::lock_guard lock(mutex_);
    std::erase_if(events_, [owner](const auto& entry) { return entry.first == owner; });
}

void AdEventQueue::deliver() {
    std::size_t due;
    {
        std::lock_guard lock(mutex_);
        due = events_.size();
    }
    // One at a time, so that an event whose handler forgets an owner drops that owner's later ones.
    while (due-- > 0) {
        std::function<void()> event;
        {
            std::lock_guard lock(mutex_);
            if (events_.empty()) return;
            event = std::move(events_.front().second);
            events_.pop_front();
        }
        event();
    }
}

std::size_t AdEventQueue::pending() const {
    std::lock_guard lock(mutex_);
    return events_.size();
}

std::shared_ptr<AdEventQueue> AdEventPump::queueOf(engine::Object& host) {
    AdEventPump* pump = host.getComponent<AdEventPump>();
    if (pump == nullptr) pump = &host.addComponent<AdEventPump>();
    return pump->queue_;
}

void AdEventPump::update() {
    // Held here too: a handler may destroy the host, and the pump with it.
    std::shared_ptr<AdEventQueue> queue = queue_;
    queue->deliver();
}

}  // namespace keyfall::services
