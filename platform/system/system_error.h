#pragma once

#include <stdexcept>

namespace keyfall::system {

// The system refused a request (no clipboard, no app for an address).
class SystemError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace keyfall::system
