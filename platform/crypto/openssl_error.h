#pragma once

#include <string_view>

namespace keyfall::crypto {

// Throws a CryptoError for a failed OpenSSL call, with OpenSSL's own reason appended. Empties
// this thread's OpenSSL error queue so a stale entry never shows up in a later, unrelated failure.
[[noreturn]] void throwOpenSslError(std::string_view operation);

// Empties this thread's OpenSSL error queue after a failure we report in our own words.
void clearOpenSslErrors();

}  // namespace keyfall::crypto
