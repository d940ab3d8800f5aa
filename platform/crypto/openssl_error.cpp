/*
 * Turns a failed OpenSSL call into a CryptoError and leaves the thread's error queue empty.
 */
#include "platform/crypto/openssl_error.h"

#include <openssl/err.h>

#include <string>

#include "platform/crypto/crypto_error.h"

namespace keyfall::crypto {

void throwOpenSslError(std::string_view operation) {
    std::string message(operation);
    message += " failed";
    // This takes the earliest queued entry; with none, the message ends at "failed".
    if (unsigned long code = ERR_get_error(); code != 0) {
        char reason[256];
        ERR_error_string_n(code, reason, sizeof reason);
        message += ": ";
        message += reason;
    }
    clearOpenSslErrors();
    throw CryptoError(message);
}

void clearOpenSslErrors() { ERR_clear_error(); }

}  // namespace keyfall::crypto
