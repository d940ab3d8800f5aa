#pragma once

#include <stdexcept>

namespace keyfall::net {

// The web client itself cannot work (libcurl would not start). Failed requests are not errors of
// this kind: they report their error text on the request.
class NetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace keyfall::net
