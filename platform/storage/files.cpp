#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/storage/storage_error.h"

namespace keyfall::storage {

namespace {

// What every temporary file name carries after the final name it stands in for.
constexpr std::string_view temporaryMark = ".tmp-";

[[noreturn]] void fail(std::string_view doing, const std::filesystem::path& path, int error) {
    throw StorageError(std::string(doing) + " " + path.string() + ": " + std::generic_category().message(error));
}

// Owns one open file descriptor.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Closes now, so that a late write error (some file systems report it here) is not lost.
    int close() { return ::close(std::exchange(fd_, -1)); }

private:
    // -1 after a failed open or once close() has run, so the destructor does not close the number
    // a second time, when it may already belong to another file.
    int fd_;
};

// Creates a file of a fresh name beside the final one and returns its descriptor.
int createBeside(const std::filesystem::path& finalPath, mode_t mode, std::filesystem::path& created) {
    thread_local std::mt19937_64 random{std::random_device{}()};
    constexpr int attempts = 16;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        created = temporaryBeside(finalPath, std::to_string(random()));
        int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) return fd;
        // Just a name already taken is worth another try; O_EXCL reports it instead of opening the
        // other file.
        if (errno != EEXIST) fail("cannot write", finalPath, errno);
    }
    fail("cannot write", finalPath, EEXIST);
}

// A temporary file beside the final one; removed unless it was renamed into place.
class TemporaryFile {
public:
    TemporaryFile(const std::filesystem::path& finalPath, mode_t mode)
        : finalPath_(finalPath), file_(createBeside(finalPath, mode, path_)) {}
    ~TemporaryFile() {
        if (!renamed_) ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Writes everything, flushes it to the disk and closes the file.
    void write(const Bytes& bytes, std::optional<std::filesystem::perms> permissions) {
        // The umask may have narrowed the creation mode; asked-for permissions are exact.
        if (permissions && ::fchmod(file_.get(), static_cast<mode_t>(*permissions) & 07777) != 0) {
            fail("cannot set the permissions of", finalPath_, errno);
        }
        const std::uint8_t* next = bytes.data();
        std::size_t left = bytes.size();
        // write() may take less than it was given: if 6 of 10 bytes go out, next moves on by 6 and
        // 4 are left. An interrupted call wrote nothing and is repeated.
        while (left > 0) {
            ssize_t written = ::write(file_.get(), next, left);
            if (written < 0) {
                if (errno == EINTR) continue;
                fail("cannot write", finalPath_, errno);
            }
            next += written;
            left -= static_cast<std::size_t>(written);
        }
        // The content has to reach the disk before the rename does, or a crash could leave the
        // final name on an incomplete file.
        if (::fsync(file_.get()) != 0) fail("cannot write", finalPath_, errno);
        if (file_.close() != 0) fail("cannot write", finalPath_, errno);
    }

    void renameIntoPlace() {
        if (::rename(path_.c_str(), finalPath_.c_str()) != 0) fail("cannot replace", finalPath_, errno);
        renamed_ = true;
    }

private:
    std::filesystem::path finalPath_;
    // Declared before file_ because members are initialised in this order and createBeside() fills
    // in path_ while file_ is being set up.
    std::filesystem::path path_;
    Descriptor file_;
    bool renamed_ = false;
};

// Makes a rename in the folder durable: the new name is only on the disk once the folder is.
void syncFolderOf(const std::filesystem::path& path) {
    // A bare file name has no parent path and lies in the current folder.
    std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    Descriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!descriptor) fail("cannot open the folder of", path, errno);
    if (::fsync(descriptor.get()) != 0) fail("cannot flush the folder of", path, errno);
}

// Reads to the end of the file into `bytes`, telling `check` the size it would reach before each chunk goes in.
template <typename Check>
void readRest(const Descriptor& file, const std::filesystem::path& path, Bytes& bytes, Check check) {
    std::array<std::uint8_t, 64 * 1024> chunk;
    while (true) {
        ssize_t got = ::read(file.get(), chunk.data(), chunk.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            fail("cannot read", path, errno);
        }
        if (got == 0) return;
        check(bytes.size() + static_cast<std::size_t>(got));
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + got);
    }
}

}  // namespace

Bytes readWhole(const std::filesystem::path& path) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file) fail("cannot read", path, errno);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) fail("cannot read", path, errno);

    Bytes bytes;
    if (S_ISREG(info.st_mode)) bytes.reserve(static_cast<std::size_t>(info.st_size));
    readRest(file, path, bytes, [](std::size_t) {});
    return bytes;
}

Bytes readWholeFile(const std::filesystem::path& path, std::size_t mostBytes) {
    // Not blocking: opening a pipe for reading would wait for a writer.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file) fail("cannot read", path, errno);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) fail("cannot read", path, errno);
    if (S_ISDIR(info.st_mode)) throw StorageError("cannot read " + path.string() + ": it is a folder");
    if (!S_ISREG(info.st_mode)) throw StorageError("cannot read " + path.string() + ": it is not a file");
    auto tooLong = [&](std::uintmax_t size) {
        return StorageError("cannot read " + path.string() + ": it holds " + std::to_string(size) +
                            " bytes, more than the " + std::to_string(mostBytes) + " it may");
    };
    if (static_cast<std::uintmax_t>(info.st_size) > mostBytes) throw tooLong(static_cast<std::uintmax_t>(info.st_size));
    Bytes bytes;
    // A file that grows while it is read is held to the same bound.
    readRest(file, path, bytes, [&](std::size_t size) {
        if (size > mostBytes) throw tooLong(size);
    });
    return bytes;
}

bool exists(const std::filesystem::path& path) {
    std::error_code error;
    // A missing path is a plain false; the error is for a path that could not be looked up, say
    // for want of permission on a folder above it.
    bool found = std::filesystem::exists(path, error);
    if (error) throw StorageError("cannot look for " + path.string() + ": " + error.message());
    return found;
}

std::filesystem::path temporaryBeside(const std::filesystem::path& path, const std::string& tag) {
    std::filesystem::path temporary = path;
    // += adds to the name without a separator: credentials.json with the tag 42 becomes
    // credentials.json.tmp-42. Staying in the same folder keeps the later rename within one file
    // system.
    temporary += std::string(temporaryMark) + tag;
    return temporary;
}

void removeLeftoverTemporaries(const std::filesystem::path& folder) {
    std::error_code listing;
    // If the folder cannot be opened the range is empty, and the error kept in listing is thrown
    // after the loop.
    for (const auto& entry : std::filesystem::directory_iterator(folder, listing)) {
        std::error_code error;
        if (!entry.is_regular_file(error)) continue;
        if (entry.path().filename().string().find(temporaryMark) == std::string::npos) continue;
        std::filesystem::remove(entry.path(), error);
        if (error) throw StorageError("cannot remove the leftover " + entry.path().string() + ": " + error.message());
    }
    if (listing) throw StorageError("cannot look through " + folder.string() + ": " + listing.message());
}

void writeWhole(const std::filesystem::path& path, const Bytes& bytes,
                std::optional<std::filesystem::perms> permissions) {
    constexpr mode_t usualMode = 0666;
    // Asked-for permissions apply from creation, so a private file is not open to others even for
    // a moment. Without them the umask narrows 0666 as for any ordinary file.
    TemporaryFile temporary(path, permissions ? static_cast<mode_t>(*permissions) & 0777 : usualMode);
    temporary.write(bytes, permissions);
    temporary.renameIntoPlace();
    syncFolderOf(path);
}

}  // namespace keyfall::storage
