#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/music/timeline.h"

namespace keyfall::audio {

// The loaded timelines, and delivery of their events to listeners as the songs pass them. An engine
// service; the music players register their timelines with it.
class TimelinePackage {
public:
    using Listener = std::function<void(const Timeline&, const TimelineEvent&)>;
    using Subscription = std::uint64_t;

    // Calls `listener` for each event of tracks with that id as a song passes it, `delay` seconds of game
    // time later when the delay is positive.
    Subscription subscribe(std::string trackId, Listener listener, double delay = 0);
    // Ends a subscription, with its deliveries still waiting.
    void unsubscribe(Subscription subscription);

    // Adds a timeline to the loaded ones; one already loaded stays where it is.
    void load(std::shared_ptr<Timeline> timeline);
    // Takes a timeline out of the loaded ones and forgets its waiting deliveries.
    void unload(const Timeline& timeline);
    // The loaded timelines, first loaded first.
    const std::vector<std::shared_ptr<Timeline>>& loaded() const { return loaded_; }
    bool isLoaded(const Timeline& timeline) const;
    // Forgets deliveries still waiting for that timeline (the song went back to its start).
    void dropDelayedDeliveries(const Timeline& timeline);

    // The song of a loaded timeline moved from `fromSample` to `toSample` at game time `now`: delivers the
    // events in between (from included) and the waiting deliveries of that timeline that are due.
    void follow(const Timeline& timeline, int fromSample, int toSample, double now);

private:
    struct Listening {
        Subscription id;
        std::string trackId;
        Listener listener;
        double delay;
    };
    struct Waiting {
        const Timeline* timeline;
        Subscription subscription;
        TimelineEvent event;
        double due;
    };
    void deliver(Subscription subscription, const Timeline& timeline, const TimelineEvent& event);

    std::vector<std::shared_ptr<Timeline>> loaded_;
    std::vector<Listening> listening_;
    std::vector<Waiting> waiting_;
    Subscription nextSubscription_ = 1;
};

}  // namespace keyfall::audio
