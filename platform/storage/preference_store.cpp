#include "platform/storage/preference_store.h"

#include <exception>
#include <optional>
#include <system_error>
#include <type_traits>

#include "platform/storage/database_recovery.h"
#include "platform/storage/files.h"
#include "platform/storage/sqlite.h"
#include "platform/storage/sqlite_changes.h"

namespace keyfall::storage {

namespace {

// The type of value a key holds, as written in the file's kind column.
enum class Kind { Int = 1, Float = 2, Text = 3, Int64 = 4 };

// Resets a statement when leaving a scope, so no read stays open on an old snapshot of the file.
class ResetOnExit {
public:
    explicit ResetOnExit(Statement& statement) : statement_(statement) {}
    ~ResetOnExit() { statement_.reset(); }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    Statement& statement_;
};

// The open file with its table in place, before any statement is prepared on it.
struct PreferenceFile {
    // Synchronous FULL, one commit per write outside inOneCommit: each setter ends on the disk.
    explicit PreferenceFile(std::filesystem::path path) : database(std::move(path), Synchronous::Full) {
        database.exec(
            "CREATE TABLE IF NOT EXISTS preference ("
            "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID");
    }

    Database database;
};

}  // namespace

struct PreferenceStore::Impl {
    explicit Impl(std::filesystem::path path)
        : file(std::move(path)),
          select(file.database, "SELECT kind, value FROM preference WHERE key = ?1"),
          upsert(file.database, "INSERT OR REPLACE INTO preference (key, kind, value) VALUES (?1, ?2, ?3)"),
          remove(file.database, "DELETE FROM preference WHERE key = ?1") {}

    // Runs `read` on the key's value when the key holds one of that kind.
    template <class Read>
    std::optional<std::invoke_result_t<Read, Statement&>> lookUp(std::string_view key, Kind kind, Read read) {
        ResetOnExit done(select);
        select.bindText(1, key);
        if (!select.step() || select.columnInt(0) != static_cast<int>(kind)) return std::nullopt;
        return read(select);
    }

    template <class Bind>
    void store(std::string_view key, Kind kind, Bind bind) {
        ResetOnExit done(upsert);
        upsert.bindText(1, key);
        upsert.bindInt(2, static_cast<int>(kind));
        bind(upsert);
        upsert.step();
        if (!inCommit) shipToGoodCopy();
    }

    // Applies what was committed since the last call to the good copy, when one is kept.
    void shipToGoodCopy() {
        if (!recorder) return;
        Bytes changes = recorder->takeChangeset();
        if (changes.empty() || !storage::exists(goodCopy)) return;
        try {
            Database copy(goodCopy, Synchronous::Full);
            applyChangeset(copy, changes);
        } catch (const std::exception& e) {
            recorder.reset();
            std::error_code ignored;
            std::filesystem::remove(goodCopy, ignored);
            lost(e.what());
        }
    }

    PreferenceFile file;
    Statement select;
    Statement upsert;
    Statement remove;
    bool inCommit = false;
    // Set by keepGoodCopy.
    std::unique_ptr<ChangeRecorder> recorder;
    std::filesystem::path goodCopy;
    std::function<void(const std::string&)> lost;
};

PreferenceStore::PreferenceStore(std::filesystem::path path) : impl_(std::make_unique<Impl>(std::move(path))) {}

PreferenceStore::~PreferenceStore() = default;

int PreferenceStore::getInt(std::string_view key, int defaultValue) const {
    return impl_->lookUp(key, Kind::Int, [](Statement& s) { return s.columnInt(1); }).value_or(defaultValue);
}

void PreferenceStore::setInt(std::string_view key, int value) {
    impl_->store(key, Kind::Int, [value](Statement& s) { s.bindInt(3, value); });
}

std::int64_t PreferenceStore::getInt64(std::string_view key, std::int64_t defaultValue) const {
    return impl_->lookUp(key, Kind::Int64, [](Statement& s) { return s.columnInt64(1); }).value_or(defaultValue);
}

void PreferenceStore::setInt64(std::string_view key, std::int64_t value) {
    impl_->store(key, Kind::Int64, [value](Statement& s) { s.bindInt64(3, value); });
}

float PreferenceStore::getFloat(std::string_view key, float defaultValue) const {
    // The file holds the float widened to a double, which narrows back to the same float.
    auto read = [](Statement& s) { return static_cast<float>(s.columnDouble(1)); };
    return impl_->lookUp(key, Kind::Float, read).value_or(defaultValue);
}

void PreferenceStore::setFloat(std::string_view key, float value) {
    impl_->store(key, Kind::Float, [value](Statement& s) { s.bindDouble(3, value); });
}

std::string PreferenceStore::getString(std::string_view key, std::string_view defaultValue) const {
    auto found = impl_->lookUp(key, Kind::Text, [](Statement& s) { return s.columnText(1); });
    return found ? std::move(*found) : std::string(defaultValue);
}

void PreferenceStore::setString(std::string_view key, std::string_view value) {
    impl_->store(key, Kind::Text, [value](Statement& s) { s.bindText(3, value); });
}

bool PreferenceStore::hasKey(std::string_view key) const {
    ResetOnExit done(impl_->select);
    impl_->select.bindText(1, key);
    return impl_->select.step();
}

void PreferenceStore::deleteKey(std::string_view key) {
    {
        ResetOnExit done(impl_->remove);
        impl_->remove.bindText(1, key);
        impl_->remove.step();
    }
    if (!impl_->inCommit) impl_->shipToGoodCopy();
}

void PreferenceStore::inOneCommit(const std::function<void()>& writes) {
    if (impl_->inCommit) {
        writes();
        return;
    }
    try {
        Transaction transaction(impl_->file.database);
        impl_->inCommit = true;
        writes();
        transaction.commit();
        impl_->inCommit = false;
    } catch (...) {
        impl_->inCommit = false;
        // What was rolled back must not reach the good copy.
        if (impl_->recorder) impl_->recorder->takeChangeset();
        throw;
    }
    impl_->shipToGoodCopy();
}

const StoreShape& PreferenceStore::shape() {
    // Each kind as its setter stores it; anything else reads as the default and would pass for zero.
    static const StoreShape shape{
        {{"preference", {"key", "kind", "value"}}},
        {"SELECT count(*) FROM preference"},
        {{"SELECT key FROM preference WHERE NOT ("
          "(kind = 1 AND typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647) OR "
          "(kind = 4 AND typeof(value) = 'integer') OR (kind = 2 AND typeof(value) IN ('real', 'integer')) OR "
          "(kind = 3 AND typeof(value) = 'text')) LIMIT 1",
          "holds a value of the wrong type"}}};
    return shape;
}

void PreferenceStore::proveWritable() { impl_->file.database.proveWritable(); }

bool PreferenceStore::keepGoodCopy(std::filesystem::path goodCopy, std::function<void(const std::string&)> lost,
                                   const StoreShape& storeShape) {
    // A copy that holds more stays untouched: changes of a store that differs from it would not apply.
    if (!storage::keepGoodCopy(impl_->file.database.path(), goodCopy, storeShape)) return false;
    impl_->recorder = std::make_unique<ChangeRecorder>(impl_->file.database, std::vector<std::string>{"preference"});
    impl_->goodCopy = std::move(goodCopy);
    impl_->lost = std::move(lost);
    return true;
}

}  // namespace keyfall::storage
