/*
 * Matches the movement of each song against its tracks and calls the subscribed listeners. follow
 * collects the events passed since the last position, hands over those without a delay at once and
 * parks the others in waiting_, where a later follow of the same timeline picks them up. Waiting
 * entries hold a plain timeline pointer and a subscription id, so unload and unsubscribe remove
 * theirs.
 */
#include "platform/audio/music/timeline_package.h"

#include <algorithm>

namespace keyfall::audio {

TimelinePackage::Subscription TimelinePackage::subscribe(std::string trackId, Listener listener, double delay) {
    Subscription id = nextSubscription_++;
    listening_.push_back({id, std::move(trackId), std::move(listener), delay});
    return id;
}

void TimelinePackage::unsubscribe(Subscription subscription) {
    std::erase_if(listening_, [&](const Listening& l) { return l.id == subscription; });
    std::erase_if(waiting_, [&](const Waiting& w) { return w.subscription == subscription; });
}

void TimelinePackage::load(std::shared_ptr<Timeline> timeline) {
    if (!isLoaded(*timeline)) loaded_.push_back(std::move(timeline));
}

void TimelinePackage::unload(const Timeline& timeline) {
    std::erase_if(loaded_, [&](const auto& t) { return t.get() == &timeline; });
    dropDelayedDeliveries(timeline);
}

bool TimelinePackage::isLoaded(const Timeline& timeline) const {
    return std::any_of(loaded_.begin(), loaded_.end(), [&](const auto& t) { return t.get() == &timeline; });
}

void TimelinePackage::dropDelayedDeliveries(const Timeline& timeline) {
    std::erase_if(waiting_, [&](const Waiting& w) { return w.timeline == &timeline; });
}

void TimelinePackage::follow(const Timeline& timeline, int fromSample, int toSample, double now) {
    if (!isLoaded(timeline)) return;

    // Deliveries already due are taken out before new ones are queued, so an event with a delay
    // waits for a later call at the earliest. They go out by due time, and equal times keep their
    // queue order.
    auto notDue = [&](const Waiting& w) { return w.timeline != &timeline || w.due > now; };
    auto dueFrom = std::stable_partition(waiting_.begin(), waiting_.end(), notDue);
    std::vector<Waiting> due(dueFrom, waiting_.end());
    waiting_.erase(dueFrom, waiting_.end());
    std::stable_sort(due.begin(), due.end(), [](const Waiting& a, const Waiting& b) { return a.due < b.due; });

    std::vector<std::pair<Subscription, TimelineEvent>> passed;
    // A song standing still or moved back passes no events, but the due deliveries taken out above
    // still go out.
    if (toSample > fromSample) {
        for (const Listening& l : listening_) {
            const TimelineTrack* track = timeline.track(l.trackId);
            if (track == nullptr) continue;
            // The range is half open: from 100 to 200, an event at 100 is taken and one at 200 is
            // left for a call that starts there.
            auto first = std::lower_bound(track->events.begin(), track->events.end(), fromSample,
                                          [](const TimelineEvent& e, int sample) { return e.startSample < sample; });
            for (auto e = first; e != track->events.end() && e->startSample < toSample; ++e) {
                if (l.delay > 0) {
                    waiting_.push_back({&timeline, l.id, *e, now + l.delay});
                } else {
                    passed.emplace_back(l.id, *e);
                }
            }
        }
    }
    // Listeners may subscribe or unsubscribe while being called, so each is looked up as it is reached.
    for (const Waiting& w : due) deliver(w.subscription, timeline, w.event);
    for (const auto& [subscription, event] : passed) deliver(subscription, timeline, event);
}

void TimelinePackage::deliver(Subscription subscription, const Timeline& timeline, const TimelineEvent& event) {
    auto it =
        std::find_if(listening_.begin(), listening_.end(), [&](const Listening& l) { return l.id == subscription; });
    if (it == listening_.end()) return;
    // A copy, because the listener may subscribe or unsubscribe during the call, which can move or
    // destroy the stored one.
    Listener listener = it->listener;
    listener(timeline, event);
}

}  // namespace keyfall::audio
