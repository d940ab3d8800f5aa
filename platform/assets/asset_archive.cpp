/*
 * Opens a zip held in memory through libzip, refuses one whose directory claims too much, and
 * hands out entries as inflated copies. The constructor goes from bytes to source to open archive
 * and then checks the limits; the other methods look entries up in that archive. Problems met
 * while opening or reading are thrown as an AssetError that starts with describe(). The libzip
 * handles sit in small owners, so a throw halfway still releases them.
 */
#include "platform/assets/asset_archive.h"

#include <zip.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/assets/asset_error.h"

namespace keyfall::assets {

namespace {

// Entries are read in growing pieces, so a forged size in a small archive cannot make us set
// aside gigabytes before the data runs out.
constexpr zip_uint64_t firstPiece = 64 * 1024;

// Pairs zip_error_init with zip_error_fini. The text from zip_error_strerror belongs to the error,
// so it must be copied into a message before this object goes.
struct ZipError {
    ZipError() { zip_error_init(&error); }
    ~ZipError() { zip_error_fini(&error); }
    ZipError(const ZipError&) = delete;
    ZipError& operator=(const ZipError&) = delete;

    zip_error_t error;
};

struct CloseZipFile {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using ZipFile = std::unique_ptr<zip_file_t, CloseZipFile>;

}  // namespace

// The destructor body runs before the members are destroyed, so the archive is discarded while its
// bytes still exist. zip_discard closes without writing anything back, and the null test covers a
// constructor that threw before the archive was open.
struct AssetArchive::Zip {
    explicit Zip(Bytes content) : bytes(std::move(content)) {}
    ~Zip() {
        if (archive != nullptr) zip_discard(archive);
    }
    Zip(const Zip&) = delete;
    Zip& operator=(const Zip&) = delete;

    // libzip reads straight from these bytes for as long as the archive is open.
    const Bytes bytes;
    zip_t* archive = nullptr;
};

AssetArchive::AssetArchive(Bytes bytes, const ArchiveLimits& limits) : zip_(std::make_unique<Zip>(std::move(bytes))) {
    // libzip takes empty input for a new, empty archive.
    if (zip_->bytes.empty()) throw AssetError(describe() + ": not a zip archive (no bytes at all)");
    ZipError error;
    // The 0 tells libzip not to free the buffer, which stays the property of Zip.
    zip_source_t* source = zip_source_buffer_create(zip_->bytes.data(), zip_->bytes.size(), 0, &error.error);
    if (source == nullptr) damaged(zip_error_strerror(&error.error));
    zip_->archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error.error);
    if (zip_->archive == nullptr) {
        // An open that succeeds takes the source over; after a failed one it is still ours to
        // free.
        zip_source_free(source);
        // A download cut short loses the end record too, and libzip cannot tell that apart.
        if (zip_error_code_zip(&error.error) == ZIP_ER_NOZIP) {
            throw AssetError(describe() + ": not a zip archive (or cut short)");
        }
        damaged(zip_error_strerror(&error.error));
    }
    checkLimits(limits);
}

// Judges by the sizes recorded in the directory and inflates nothing. read() later holds an entry
// to its recorded size, so a false small size does not get past these limits.
void AssetArchive::checkLimits(const ArchiveLimits& limits) const {
    auto refuse = [&](const std::string& problem) { throw AssetError(describe() + ": refused: " + problem); };
    const zip_int64_t count = zip_get_num_entries(zip_->archive, 0);
    std::uint64_t total = 0;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        // The size fields mean something only where their bits are set in stat.valid.
        if (zip_stat_index(zip_->archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
            (stat.valid & ZIP_STAT_SIZE) == 0 || (stat.valid & ZIP_STAT_COMP_SIZE) == 0) {
            damaged("no sizes recorded for entry " + std::to_string(index));
        }
        std::string entry = "\"";
        entry.append(stat.valid & ZIP_STAT_NAME ? stat.name : "").append("\"");
        if (stat.size > limits.maxEntryBytes) {
            refuse(entry + " inflates to " + std::to_string(stat.size) + " bytes, more than the " +
                   std::to_string(limits.maxEntryBytes) + " an entry may hold");
        }
        // The division drops the remainder: at a limit of 100, 2000000 bytes from 20000 give 100
        // and are refused, while from 20001 they give 99 and pass. A compressed size of 0 counts
        // as 1, to keep from dividing by zero.
        if (stat.size > limits.anyRatioBytes &&
            stat.size / std::max<zip_uint64_t>(stat.comp_size, 1) >= limits.maxInflationRatio) {
            refuse(entry + " inflates from " + std::to_string(stat.comp_size) + " to " + std::to_string(stat.size) +
                   " bytes, " + std::to_string(limits.maxInflationRatio) + " times or more");
        }
        // Checking after each entry keeps the sum small, so with the default limits it cannot wrap
        // round.
        total += stat.size;
        if (total > limits.maxTotalBytes) {
            refuse("its entries inflate to more than the " + std::to_string(limits.maxTotalBytes) +
                   " bytes an archive may hold");
        }
    }
}

AssetArchive::~AssetArchive() = default;

std::vector<std::string> AssetArchive::entryNames() const {
    zip_int64_t count = zip_get_num_entries(zip_->archive, 0);
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(count));
    for (zip_int64_t index = 0; index < count; ++index) {
        // The name belongs to the archive, so the list takes a copy.
        const char* name = zip_get_name(zip_->archive, static_cast<zip_uint64_t>(index), 0);
        if (name == nullptr) damaged("entry " + std::to_string(index) + " has no readable name");
        names.emplace_back(name);
    }
    return names;
}

bool AssetArchive::contains(const std::string& name) const {
    return zip_name_locate(zip_->archive, name.c_str(), 0) >= 0;
}

Bytes AssetArchive::read(const std::string& name) const {
    zip_int64_t index = zip_name_locate(zip_->archive, name.c_str(), 0);
    if (index < 0) throw AssetError(describe() + ": no entry \"" + name + "\"");
    zip_stat_t stat;
    if (zip_stat_index(zip_->archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
        (stat.valid & ZIP_STAT_SIZE) == 0) {
        damaged("no size recorded for \"" + name + "\"");
    }
    ZipFile file(zip_fopen_index(zip_->archive, static_cast<zip_uint64_t>(index), 0));
    if (!file) damaged("cannot open \"" + name + "\": " + zip_strerror(zip_->archive));
    // Always throws, by way of damaged(), so the lines after a call to it run only when the read
    // went well.
    auto failure = [&](const std::string& problem) { damaged("reading \"" + name + "\": " + problem); };

    Bytes content;
    // The buffer at most doubles once past the first piece: an entry of 300 KiB read in full
    // pieces takes 64, 64, 128 and 44 KiB. An empty entry skips the loop and still gets the check
    // at the end.
    while (content.size() < stat.size) {
        zip_uint64_t have = content.size();
        zip_uint64_t piece = std::min(stat.size - have, std::max(firstPiece, have));
        content.resize(have + piece);
        zip_int64_t got = zip_fread(file.get(), content.data() + have, piece);
        if (got < 0) failure(zip_error_strerror(zip_file_get_error(file.get())));
        if (got == 0) {
            failure("ends after " + std::to_string(have) + " of " + std::to_string(stat.size) + " bytes");
        }
        // A read may give less than was asked for, so the unused tail is cut off and
        // content.size() stays the count of real bytes.
        content.resize(have + static_cast<zip_uint64_t>(got));
    }
    // libzip checks the CRC only when a read reaches the end of the entry.
    std::uint8_t beyond;
    zip_int64_t extra = zip_fread(file.get(), &beyond, 1);
    if (extra < 0) failure(zip_error_strerror(zip_file_get_error(file.get())));
    if (extra > 0) failure("longer than its recorded " + std::to_string(stat.size) + " bytes");
    return content;
}

// Needs only the bytes, so the constructor can use it in errors before the archive is open.
std::string AssetArchive::describe() const { return "archive of " + std::to_string(zip_->bytes.size()) + " bytes"; }

void AssetArchive::damaged(const std::string& problem) const {
    throw AssetError(describe() + ": archive is damaged: " + problem);
}

}  // namespace keyfall::assets
