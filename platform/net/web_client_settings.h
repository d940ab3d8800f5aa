#pragma once

#include <chrono>
#include <cstddef>

namespace keyfall::net {

// Limits for every request of a web client. The defaults suit a phone on a slow network.
struct WebClientSettings {
    // Longest wait for a connection to be made, name look-up included.
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(15);
    // Longest silence of a connected server before the request fails.
    std::chrono::milliseconds stallTimeout = std::chrono::seconds(60);
    // Most redirects one request follows.
    int maxRedirects = 5;
    // Largest body kept in memory: many times a song archive, a small part of a phone's memory. A
    // longer body, told or endless, fails the request when it passes this.
    std::size_t maxBodyBytes = 256u << 20;
};

}  // namespace keyfall::net
