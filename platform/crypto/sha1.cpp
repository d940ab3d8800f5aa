#include "platform/crypto/sha1.h"

#include <openssl/evp.h>

#include "platform/crypto/openssl_error.h"

namespace keyfall::crypto {

namespace {

// A context already set up for SHA-1, copied to start each message: copying is cheaper than
// initialising, and OpenSSL 3 would otherwise look the algorithm up again on every start.
const EVP_MD_CTX* pristineSha1() {
    static EVP_MD_CTX* const pristine = [] {
        EVP_MD* method = EVP_MD_fetch(nullptr, "SHA1", nullptr);
        if (method == nullptr) throwOpenSslError("looking up SHA-1");
        EVP_MD_CTX* context = EVP_MD_CTX_new();
        bool ready = context != nullptr && EVP_DigestInit_ex2(context, method, nullptr) == 1;
        EVP_MD_free(method);
        if (!ready) {
            EVP_MD_CTX_free(context);
            throwOpenSslError("setting up SHA-1");
        }
        return context;
    }();
    return pristine;
}

}  // namespace

struct Sha1::Context {
    Context() : digest(EVP_MD_CTX_new()) {
        if (digest == nullptr) throwOpenSslError("creating a SHA-1 context");
    }
    ~Context() { EVP_MD_CTX_free(digest); }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    EVP_MD_CTX* digest;
};

Sha1::Sha1() : context_(std::make_unique<Context>()) { begin(); }

Sha1::~Sha1() = default;
Sha1::Sha1(Sha1&& other) noexcept = default;
Sha1& Sha1::operator=(Sha1&& other) noexcept = default;

void Sha1::begin() {
    if (EVP_MD_CTX_copy_ex(context_->digest, pristineSha1()) != 1) throwOpenSslError("starting SHA-1");
}

void Sha1::update(std::span<const std::uint8_t> data) {
    if (EVP_DigestUpdate(context_->digest, data.data(), data.size()) != 1) throwOpenSslError("SHA-1 update");
}

Sha1Digest Sha1::finish() {
    Sha1Digest digest;
    if (EVP_DigestFinal_ex(context_->digest, digest.data(), nullptr) != 1) throwOpenSslError("SHA-1 finish");
    begin();
    return digest;
}

Sha1Digest sha1(std::span<const std::uint8_t> data) {
    thread_local Sha1 hasher;
    try {
        hasher.update(data);
        return hasher.finish();
    } catch (...) {
        // A half-fed context must not leak into the next message.
        hasher = Sha1();
        throw;
    }
}

}  // namespace keyfall::crypto
