#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/time/routine.h"

namespace keyfall::engine {

class Log;
class Time;

// Identifies one started routine; 0 is no routine.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// Runs timed routines and delayed calls on the main thread, by game time only.
// A wait begun in one frame ends in a later frame: a routine waiting n seconds resumes in the first
// frame whose game time is at least n seconds past the frame it began waiting in. Due entries run in
// the order they were started. A routine that throws is ended and its error logged.
class Scheduler {
public:
    Scheduler(const Time& time, Log& log);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Starts a routine owned by `owner`; it runs at once up to its first wait.
    RoutineHandle start(const void* owner, Routine routine);
    // Runs `call` once, `delay` seconds from now.
    void invoke(const void* owner, float delay, std::function<void()> call);
    // Stops one routine; a finished or unknown one is ignored.
    void stop(RoutineHandle handle);
    // Stops every routine of one owner; its delayed calls still run.
    void stopRoutines(const void* owner);
    // Forgets every routine and delayed call of one owner (an owner that is going away).
    void forget(const void* owner);
    // Stops every routine of every owner.
    void stopAllRoutines();
    // True while the routine has steps left.
    bool isRunning(RoutineHandle handle) const;
    // Routines of one owner that have steps left.
    int runningRoutines(const void* owner) const;

    // Seconds of game time until the next entry is due: 0 when a routine waits for the next frame,
    // infinity when nothing waits.
    double secondsUntilDue() const;
    // Resumes what is due in this frame; called by the engine after all updates.
    void tick();

private:
    struct Entry;
    void resume(Entry& entry);
    bool isDue(const Entry& entry) const;
    void removeFinished();

    const Time& time_;
    Log& log_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
    int ticking_ = 0;
};

}  // namespace keyfall::engine
