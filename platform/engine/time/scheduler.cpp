/*
 * Keeps started coroutines and delayed calls in one list, in start order, and runs those that are
 * due on each tick. Stopping only marks an entry as finished; the sweep in removeFinished erases
 * it later, so code still walking the list or running inside an entry keeps valid objects. Each
 * resume reads the next wait from the routine's promise and stores it in the entry, where isDue
 * and secondsUntilDue find it.
 */
#include "platform/engine/time/scheduler.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/engine/log.h"
#include "platform/engine/time/time.h"

namespace keyfall::engine {

namespace {
// Game time is a sum of frame times; this keeps a wait of exactly n frames from missing by a rounding.
constexpr double timeTolerance = 1e-6;

// Rethrows the stored exception to reach its message, so `failure` must not be null; resume checks
// that first.
std::string describe(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}
}  // namespace

// One started item: either `routine` or `call` is set, and an empty `routine` marks a delayed
// call. It owns the coroutine frame, which start takes over with release(), and destroys it with
// the entry.
struct Scheduler::Entry {
    std::uint64_t id = 0;
    const void* owner = nullptr;
    Routine::Handle routine;
    std::function<void()> call;
    bool waitsForSeconds = false;
    double wakeTime = 0;
    std::uint64_t waitFrame = 0;
    bool running = false;
    bool finished = false;

    ~Entry() {
        if (routine) routine.destroy();
    }
};

Scheduler::Scheduler(const Time& time, Log& log) : time_(time), log_(log) {}

// Defaulted here because destroying the entries needs the full Entry type, which the header only
// declares.
Scheduler::~Scheduler() = default;

RoutineHandle Scheduler::start(const void* owner, Routine routine) {
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->routine = routine.release();
    Entry& started = *entry;
    // Listed before its first step, so the routine can already be stopped from inside that step.
    // The reference survives growth of the vector, since entries live on the heap.
    entries_.push_back(std::move(entry));
    resume(started);
    return RoutineHandle{started.id};
}

void Scheduler::invoke(const void* owner, float delay, std::function<void()> call) {
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->call = std::move(call);
    entry->waitsForSeconds = true;
    entry->wakeTime = time_.preciseTime() + delay;
    // Even a delay of 0 waits for a later frame: a call made in frame 7 runs in frame 8 at the
    // earliest.
    entry->waitFrame = time_.frameCount();
    entries_.push_back(std::move(entry));
}

void Scheduler::stop(RoutineHandle handle) {
    for (auto& entry : entries_) {
        if (entry->id == handle.id && entry->routine) entry->finished = true;
    }
}

void Scheduler::stopRoutines(const void* owner) {
    for (auto& entry : entries_) {
        if (entry->owner == owner && entry->routine) entry->finished = true;
    }
}

void Scheduler::forget(const void* owner) {
    for (auto& entry : entries_) {
        if (entry->owner == owner) entry->finished = true;
    }
    // During a tick the loop in tick still walks the list by index, so erasing is left to the end
    // of that tick.
    if (ticking_ == 0) removeFinished();
}

void Scheduler::stopAllRoutines() {
    for (auto& entry : entries_) {
        if (entry->routine) entry->finished = true;
    }
}

bool Scheduler::isRunning(RoutineHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& entry) { return entry->id == handle.id && entry->routine && !entry->finished; });
}

int Scheduler::runningRoutines(const void* owner) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const auto& entry) {
        return entry->owner == owner && entry->routine && !entry->finished;
    }));
}

void Scheduler::tick() {
    ++ticking_;
    // New entries started by the ones resumed here are appended and wait for a later frame.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        if (entry.finished || !isDue(entry)) continue;
        if (entry.routine) {
            resume(entry);
            continue;
        }
        // Marked before the call, so it runs once even if it throws.
        entry.finished = true;
        try {
            entry.call();
        } catch (const std::exception& e) {
            log_.error(std::string("Delayed call ended by an error: ") + e.what());
        }
    }
    --ticking_;
    removeFinished();
}

double Scheduler::secondsUntilDue() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& entry : entries_) {
        if (entry->finished) continue;
        // A routine waiting for a frame makes the answer 0 at once. Otherwise the nearest wake
        // time counts: at time 3.0, wake times 5.0 and 3.5 give 0.5.
        if (!entry->waitsForSeconds) return 0;
        soonest = std::min(soonest, std::max(0.0, entry->wakeTime - time_.preciseTime()));
    }
    return soonest;
}

bool Scheduler::isDue(const Entry& entry) const {
    if (time_.frameCount() <= entry.waitFrame) return false;
    // With a wake time of 2.5, a game time of 2.4999995 already counts as due.
    return !entry.waitsForSeconds || time_.preciseTime() + timeTolerance >= entry.wakeTime;
}

void Scheduler::resume(Entry& entry) {
    auto& promise = entry.routine.promise();
    // Keeps removeFinished from destroying the frame while it executes, for instance when the
    // routine calls forget on its own owner.
    entry.running = true;
    entry.routine.resume();
    entry.running = false;
    if (promise.failure) {
        log_.error("Routine ended by an error: " + describe(promise.failure));
        entry.finished = true;
    }
    if (entry.routine.done()) entry.finished = true;
    // Covers a routine that stopped itself: its newly requested wait is ignored.
    if (entry.finished) return;
    entry.waitsForSeconds = promise.wait == Routine::promise_type::Wait::Seconds;
    entry.wakeTime = time_.preciseTime() + promise.waitSeconds;
    entry.waitFrame = time_.frameCount();
}

void Scheduler::removeFinished() {
    // A routine that stopped itself is still on the stack until it suspends.
    std::erase_if(entries_, [](const auto& entry) { return entry->finished && !entry->running; });
}

}  // namespace keyfall::engine
