#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace keyfall::crypto {

using Sha1Digest = std::array<std::uint8_t, 20>;

// SHA-1 over data given in pieces. After finish() it starts over, so one object can hash many
// messages without setting up a new context each time. After an error, use a new object.
class Sha1 {
public:
    Sha1();
    ~Sha1();
    Sha1(Sha1&& other) noexcept;
    Sha1& operator=(Sha1&& other) noexcept;
    Sha1(const Sha1&) = delete;
    Sha1& operator=(const Sha1&) = delete;

    // Adds the next piece of the message.
    void update(std::span<const std::uint8_t> data);
    // The digest of everything added since the last finish; the object is then ready for a new message.
    Sha1Digest finish();

private:
    void begin();

    struct Context;
    std::unique_ptr<Context> context_;
};

// The SHA-1 digest of one whole message. Reuses a per-thread context, which keeps a chain of
// hundreds of short hashes cheap.
Sha1Digest sha1(std::span<const std::uint8_t> data);

}  // namespace keyfall::crypto
