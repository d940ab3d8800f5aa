#pragma once

#include <stdexcept>

namespace keyfall::crypto {

// A failed hash or cipher operation: wrong key or IV size, damaged ciphertext, bad padding.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace keyfall::crypto
