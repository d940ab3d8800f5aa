#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "platform/net/web_client.h"

namespace keyfall::testing {

// Polls the client frame after frame until `done` holds; false if the deadline passes first.
inline bool pollUntil(net::WebClient& client, const std::function<bool()>& done,
                      std::chrono::milliseconds deadline = std::chrono::seconds(10)) {
    auto giveUp = std::chrono::steady_clock::now() + deadline;
    while (std::chrono::steady_clock::now() < giveUp) {
        client.poll();
        if (done()) return true;
        // A frame of a fast game, so the loop does not spin.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace keyfall::testing
