#include "tests/assets/zip_fixture.h"

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace keyfall::testing {

namespace {

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error("building a zip fixture: " + what); }

void add(zip_t* archive, const ZipEntry& entry) {
    zip_source_t* data = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
    if (data == nullptr) fail("source for " + entry.name);
    zip_int64_t index = zip_file_add(archive, entry.name.c_str(), data, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(data);
        fail("adding " + entry.name + ": " + zip_strerror(archive));
    }
    zip_int32_t method = entry.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    if (zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), method, 0) != 0) {
        fail("compression of " + entry.name);
    }
}

Bytes readAll(zip_source_t* source) {
    if (zip_source_open(source) != 0) fail("reopening the result");
    Bytes bytes;
    std::uint8_t piece[4096];
    zip_int64_t got;
    while ((got = zip_source_read(source, piece, sizeof piece)) > 0) bytes.insert(bytes.end(), piece, piece + got);
    zip_source_close(source);
    if (got < 0) fail("reading the result");
    return bytes;
}

}  // namespace

Bytes makeZip(const std::vector<ZipEntry>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_TRUNCATE, &error) : nullptr;
    zip_error_fini(&error);
    if (archive == nullptr) {
        if (source) zip_source_free(source);
        fail("opening an empty archive");
    }
    // The written archive lives in the source; keep it past zip_close.
    zip_source_keep(source);
    try {
        for (const ZipEntry& entry : entries) add(archive, entry);
    } catch (...) {
        zip_discard(archive);
        zip_source_free(source);
        throw;
    }
    if (zip_close(archive) != 0) {
        std::string reason = zip_strerror(archive);
        zip_discard(archive);
        zip_source_free(source);
        fail("closing: " + reason);
    }
    Bytes bytes = readAll(source);
    zip_source_free(source);
    return bytes;
}

std::size_t firstEntryDataOffset(const Bytes& zip) {
    auto le16 = [&](std::size_t at) { return static_cast<std::size_t>(zip.at(at) | zip.at(at + 1) << 8); };
    // Local file header: 30 fixed bytes, then the name and the extra field.
    return 30 + le16(26) + le16(28);
}

void forgeFirstEntrySize(Bytes& zip, std::uint32_t size) {
    auto put32 = [&](std::size_t at) {
        for (int i = 0; i < 4; ++i) zip.at(at + i) = static_cast<std::uint8_t>(size >> (8 * i));
    };
    const Bytes centralSignature = {'P', 'K', 1, 2};
    auto central = std::search(zip.begin(), zip.end(), centralSignature.begin(), centralSignature.end());
    if (central == zip.end()) fail("no central directory to forge");
    put32(22);
    put32(static_cast<std::size_t>(central - zip.begin()) + 24);
}

}  // namespace keyfall::testing
