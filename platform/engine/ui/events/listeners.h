#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace keyfall::ui {

// The callbacks a widget calls when something happens to it (a click, a new value).
template <class... Args>
class Listeners {
public:
    using Listener = std::function<void(Args...)>;

    void addListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void removeAllListeners() { listeners_.clear(); }
    // Calls every listener in the order added; those added during the call wait for the next one.
    void invoke(Args... args) const {
        std::vector<Listener> calling = listeners_;
        for (const Listener& listener : calling) listener(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace keyfall::ui
