#pragma once

#include <chrono>

namespace keyfall::net {

// Limits for every request of a web client. The defaults suit a phone on a slow network.
struct WebClientSettings {
    // Longest wait for a connection to be made, name look-up included.
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(15);
    // Longest silence of a connected server before the request fails.
    std::chrono::milliseconds stallTimeout = std::chrono::seconds(60);
    // Most redirects one request follows.
    int maxRedirects = 5;
};

}  // namespace keyfall::net
