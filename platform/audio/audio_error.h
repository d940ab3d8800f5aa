#pragma once

#include <stdexcept>

namespace keyfall::audio {

// A clip, timeline or device that cannot be used; the message names the file and the problem.
class AudioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A clip refused for lasting longer than a clip may.
class ClipTooLong : public AudioError {
public:
    using AudioError::AudioError;
};

}  // namespace keyfall::audio
