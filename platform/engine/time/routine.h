#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace keyfall::engine {

// What a routine waits for: `co_await seconds(0.5f)` or `co_await nextFrame()`.
struct WaitSeconds {
    float seconds;
};
struct WaitFrame {};

inline WaitSeconds seconds(float n) { return {n}; }
inline WaitFrame nextFrame() { return {}; }

// A timed routine: a coroutine that the scheduler resumes between frames.
// It runs at once up to its first wait when started; later steps run after all updates of a frame.
class Routine {
public:
    struct promise_type {
        enum class Wait { None, Frame, Seconds };
        Wait wait = Wait::None;
        float waitSeconds = 0;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(WaitSeconds w) {
            wait = Wait::Seconds;
            waitSeconds = w.seconds;
            return {};
        }
        std::suspend_always await_transform(WaitFrame) {
            wait = Wait::Frame;
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine over to its new owner, the scheduler.
    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

}  // namespace keyfall::engine
