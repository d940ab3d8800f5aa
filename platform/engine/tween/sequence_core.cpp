/*
 * Plays tweens and callbacks placed on one timeline. The building calls fill items_ and stretch
 * duration_; moveTo then splits a move into the loops it crosses and has moveContent apply the
 * items touched in each. A callback can change the sequence in the middle of a move, so both
 * methods remember revision_ and stop once it differs.
 */
#include "platform/engine/tween/sequence_core.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>

#include "platform/engine/tween/tweener_core.h"

namespace keyfall::engine::detail {

void SequenceCore::append(std::shared_ptr<TweenerCore> tween) { place(duration_, std::move(tween)); }

// Shares the start of whatever was placed last, even if the sequence runs on longer.
void SequenceCore::join(std::shared_ptr<TweenerCore> tween) { place(lastPlaced_, std::move(tween)); }

void SequenceCore::insert(float time, std::shared_ptr<TweenerCore> tween) {
    // Written as a negation so that NaN is refused as well.
    if (!(time >= 0)) throw std::invalid_argument("a sequence starts at time 0");
    place(time, std::move(tween));
}

void SequenceCore::appendInterval(float seconds) {
    requireConfigurable();
    if (!(seconds >= 0)) throw std::invalid_argument("an interval cannot be negative");
    // A join after this runs alongside the interval, not after it.
    lastPlaced_ = duration_;
    duration_ += seconds;
}

void SequenceCore::prependInterval(float seconds) {
    requireConfigurable();
    if (!(seconds >= 0)) throw std::invalid_argument("an interval cannot be negative");
    for (Item& item : items_) item.start += seconds;
    lastPlaced_ = 0;
    duration_ += seconds;
}

void SequenceCore::appendCallback(std::function<void()> callback) {
    requireConfigurable();
    // A callback takes no time and leaves lastPlaced_ alone, so a later join still goes with the
    // tween before it.
    items_.push_back({duration_, nullptr, std::move(callback)});
}

bool SequenceCore::animates(const Object& object) const {
    return std::any_of(items_.begin(), items_.end(),
                       [&](const Item& item) { return item.tween && item.tween->animates(object); });
}

void SequenceCore::moveTo(double position) {
    double from = position_;
    position_ = position;
    if (position < delay()) return;
    bool firstPass = !started_;
    started_ = true;
    // The first pass starts at exactly 0, since the old position may still lie within the delay.
    LoopPoint a = firstPass ? LoopPoint{0, 0} : loopPoint(from - delay());
    LoopPoint b = loopPoint(position - delay());
    std::uint64_t revision = revision_;
    for (long long loop = a.loop; loop <= b.loop; ++loop) {
        bool entering = loop != a.loop;
        bool restarting = entering && loopType_ == LoopType::Restart;
        if (restarting) restoreStart();
        // With duration_ 2, going from 1.5 in loop 0 to 0.5 in a forward loop 1 plays 1.5 to 2,
        // then 0 to 0.5. A backwards loop begins at duration_ instead.
        double begin = entering ? (playsBackwards(loop) ? duration_ : 0) : a.time;
        double end = loop == b.loop ? b.time : (playsBackwards(loop) ? 0 : duration_);
        // A restart takes in the items at its beginning again; where the direction merely turns,
        // those at the turning point have just been applied and are left out.
        moveContent(begin, end, firstPass || restarting);
        if (revision_ != revision) return;
        firstPass = false;
    }
}

void SequenceCore::restoreStart() {
    // Latest start first, so that of two tweens of one property the earlier one's start wins.
    std::vector<const Item*> order;
    // Walking backwards before a stable sort means that, among equal starts, the tween added first
    // is restored last and wins.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->tween) order.push_back(&*it);
    }
    std::stable_sort(order.begin(), order.end(), [](const Item* a, const Item* b) {
        return a->start + a->tween->delay() > b->start + b->tween->delay();
    });
    for (const Item* item : order) item->tween->restoreStart();
}

double SequenceCore::endOf(const Item& item) const {
    return item.start + (item.tween ? item.tween->totalDuration() : 0);
}

void SequenceCore::place(double time, std::shared_ptr<TweenerCore> tween) {
    requireConfigurable();
    if (!tween->canNest()) throw std::logic_error("only a tween that has not moved can go into a sequence, once");
    // An endless tween would make duration_ infinite. Both checks come before nestInSequence, so a
    // refused tween is not marked as nested.
    if (std::isinf(tween->totalDuration())) throw std::invalid_argument("a sequence cannot hold an endless tween");
    tween->nestInSequence();
    // A tween that fits inside the present length leaves it alone: one second placed at 1 in a
    // sequence of 3 keeps it at 3.
    duration_ = std::max(duration_, time + tween->totalDuration());
    lastPlaced_ = time;
    items_.push_back({time, std::move(tween), {}});
}

void SequenceCore::moveContent(double from, double to, bool fromIncluded) {
    bool forward = to >= from;
    struct Pass {
        double time;   // when in this move the item is applied for the last time
        double order;  // then the later start wins, or the earlier end going backwards
        std::size_t index;
    };
    std::vector<Pass> passes;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        double start = items_[i].start;
        double end = endOf(items_[i]);
        // An item takes part if the move touches its span. Going from 1 to 2, a callback at 2 runs
        // but one at 1 does not, unless fromIncluded is set, so successive moves do not run it
        // twice.
        bool reached = forward ? start <= to : end >= to;
        bool behind =
            forward ? end < from || (end == from && !fromIncluded) : start > from || (start == from && !fromIncluded);
        if (!reached || behind) continue;
        // Going forward to 2, a tween ending at 1.2 gets time 1.2 and one still running gets 2, so
        // the finished one is applied first.
        passes.push_back(forward ? Pass{std::min(to, end), start, i} : Pass{std::max(to, start), end, i});
    }
    std::sort(passes.begin(), passes.end(), [forward](const Pass& a, const Pass& b) {
        auto first = std::tie(a.time, a.order, a.index);
        auto second = std::tie(b.time, b.order, b.index);
        return forward ? first < second : first > second;
    });
    std::uint64_t revision = revision_;
    for (const Pass& pass : passes) {
        const Item& item = items_[pass.index];
        if (item.tween) {
            // The tween gets time counted from its own start, which may lie past its end or, going
            // backwards, below 0.
            item.tween->moveTo(to - item.start);
            continue;
        }
        // A copy, so that the callback may do anything to the sequence, even drop it.
        std::function<void()> callback = item.callback;
        callback();
        // The callback may have changed items_, so neither the item nor the remaining indices can
        // be relied on.
        if (revision_ != revision) return;
    }
}

}  // namespace keyfall::engine::detail
