/*
 * Builds a zip archive in memory with libzip. Entries are first only registered with the archive;
 * their bytes are read and compressed when it is closed, and the result is then read back out of
 * the buffer source. Much of the code is about who frees what: each failure path releases just
 * what libzip has not taken over.
 */
#include "tools/archives/zip_writer.h"

#include <zip.h>

#include <stdexcept>

namespace keyfall::tools {

namespace {

// 2020-01-01 00:00 UTC.
constexpr time_t entryTime = 1577836800;

// The message is copied out first, because zip_error_fini may free the text it comes from.
[[noreturn]] void fail(const std::string& doing, zip_error_t* error) {
    const std::string message = "zip: " + doing + ": " + zip_error_strerror(error);
    zip_error_fini(error);
    throw std::runtime_error(message);
}

}  // namespace

Bytes zipArchive(const std::vector<ZipEntry>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (buffer == nullptr) fail("cannot make a buffer", &error);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
        zip_source_free(buffer);
        fail("cannot open the buffer", &error);
    }
    // The archive hands the buffer back on close; keep it alive to read what was written.
    zip_source_keep(buffer);
    // For failures once the archive is open: the text belongs to the archive, so it is copied
    // before the discard. The discard drops the archive's hold on the buffer and the free drops
    // the one kept above.
    auto abandon = [&](const std::string& doing) {
        const std::string message = "zip: " + doing + ": " + zip_strerror(archive);
        zip_discard(archive);
        zip_source_free(buffer);
        throw std::runtime_error(message);
    };
    for (const auto& [name, bytes, stored] : entries) {
        // The last argument 0 means libzip neither copies nor frees the bytes, so the entries must
        // stay unchanged until zip_close.
        zip_source_t* entry = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        if (entry == nullptr) abandon("cannot add " + name);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), entry, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // zip_file_add takes the source over only when it succeeds.
            zip_source_free(entry);
            abandon("cannot add " + name);
        }
        const auto at = static_cast<zip_uint64_t>(index);
        if (zip_set_file_compression(archive, at, stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) != 0 ||
            zip_file_set_mtime(archive, at, entryTime, 0) != 0) {
            abandon("cannot set up " + name);
        }
    }
    // A failed zip_close leaves the archive open, so abandon may still discard it.
    if (zip_close(archive) != 0) abandon("cannot write the archive");

    Bytes out;
    if (zip_source_open(buffer) != 0) {
        zip_source_free(buffer);
        throw std::runtime_error("zip: cannot read the written archive");
    }
    std::uint8_t chunk[1 << 16];
    zip_int64_t read = 0;
    while ((read = zip_source_read(buffer, chunk, sizeof chunk)) > 0) out.insert(out.end(), chunk, chunk + read);
    zip_source_close(buffer);
    zip_source_free(buffer);
    // Tested after the buffer is released, so a failed read does not leak it.
    if (read < 0) throw std::runtime_error("zip: cannot read the written archive");
    return out;
}

}  // namespace keyfall::tools
