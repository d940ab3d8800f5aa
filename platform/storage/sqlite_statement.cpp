/*
 * Runs single SQL statements on a Database connection: compile once, bind parameters, step through
 * rows, read columns, then reset to run again. The constructor refuses text that holds no
 * statement or more than one. Failures while preparing, binding or stepping go through
 * Database::raise, which turns them into exceptions, so a Statement keeps a pointer to its
 * Database and must not be used after that is gone. As in SQLite itself, bind indexes start at 1
 * and column indexes at 0.
 */
#include <sqlite3.h>

#include <string>

#include "platform/storage/sqlite.h"
#include "platform/storage/storage_error.h"

namespace keyfall::storage {

namespace {
// SQLite takes an empty text or blob with a null pointer as NULL; this keeps them empty values.
const char emptyValue[] = "";

// What may follow the statement: "SELECT 1; ;" leaves " ;" and passes, while a trailing "-- note"
// counts as more text and is refused.
bool isBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n;") == std::string_view::npos; }
}  // namespace

void Statement::Finalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Statement::Statement(Database& database, std::string_view sql) : database_(&database) {
    sqlite3_stmt* prepared = nullptr;
    const char* tail = nullptr;
    // The length is passed along, so the view needs no terminating zero.
    int code = sqlite3_prepare_v2(database.native(), sql.data(), static_cast<int>(sql.size()), &prepared, &tail);
    statement_.reset(prepared);
    if (code != SQLITE_OK) database.raise(code, "prepare \"" + std::string(sql) + "\"");
    // A second statement in the text would be silently ignored by SQLite.
    std::string_view rest = sql.substr(static_cast<std::size_t>(tail - sql.data()));
    // SQLite reports success but gives no statement when the text is empty or only a comment,
    // hence the null test beside the result code.
    if (!statement_ || !isBlank(rest)) {
        throw StorageError("database " + database.path().string() + ": \"" + std::string(sql) +
                           "\" must hold exactly one statement");
    }
}

Statement::~Statement() = default;
Statement::Statement(Statement&&) noexcept = default;
Statement& Statement::operator=(Statement&&) noexcept = default;

void Statement::check(int resultCode, int index) const {
    if (resultCode != SQLITE_OK) database_->raise(resultCode, "bind parameter " + std::to_string(index));
}

void Statement::bindNull(int index) { check(sqlite3_bind_null(statement_.get(), index), index); }

void Statement::bindInt(int index, int value) { check(sqlite3_bind_int(statement_.get(), index, value), index); }

void Statement::bindInt64(int index, std::int64_t value) {
    check(sqlite3_bind_int64(statement_.get(), index, value), index);
}

void Statement::bindDouble(int index, double value) {
    check(sqlite3_bind_double(statement_.get(), index, value), index);
}

void Statement::bindText(int index, std::string_view value) {
    const char* text = value.empty() ? emptyValue : value.data();
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the caller's text may go
    // away before step().
    check(sqlite3_bind_text64(statement_.get(), index, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8), index);
}

void Statement::bindBlob(int index, const Bytes& value) {
    const void* blob = value.empty() ? static_cast<const void*>(emptyValue) : value.data();
    check(sqlite3_bind_blob64(statement_.get(), index, blob, value.size(), SQLITE_TRANSIENT), index);
}

bool Statement::step() {
    int code = sqlite3_step(statement_.get());
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    database_->raise(code, "run \"" + std::string(sqlite3_sql(statement_.get())) + "\"");
}

bool Statement::columnIsNull(int index) const { return sqlite3_column_type(statement_.get(), index) == SQLITE_NULL; }

int Statement::columnInt(int index) const { return sqlite3_column_int(statement_.get(), index); }

std::int64_t Statement::columnInt64(int index) const { return sqlite3_column_int64(statement_.get(), index); }

double Statement::columnDouble(int index) const { return sqlite3_column_double(statement_.get(), index); }

std::string Statement::columnText(int index) const {
    const unsigned char* text = sqlite3_column_text(statement_.get(), index);
    // Must come after sqlite3_column_text: that call may convert the value, and the size has to be
    // that of the converted UTF-8 text. Using the size also keeps zero bytes inside the text.
    int size = sqlite3_column_bytes(statement_.get(), index);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)) : std::string();
}

Bytes Statement::columnBlob(int index) const {
    const auto* blob = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_.get(), index));
    int size = sqlite3_column_bytes(statement_.get(), index);
    // SQLite gives a null pointer for an empty blob as well as for NULL, so both become empty
    // Bytes; columnIsNull tells them apart.
    return blob ? Bytes(blob, blob + size) : Bytes();
}

// Needed before binding again once step() has run, because SQLite refuses to bind to a statement
// in progress.
void Statement::reset() noexcept {
    // The result code repeats the latest step's failure, which step() has already thrown.
    sqlite3_reset(statement_.get());
    // sqlite3_reset keeps the bound values; without this a parameter left unbound in the next run
    // would reuse the old value instead of being NULL.
    sqlite3_clear_bindings(statement_.get());
}

}  // namespace keyfall::storage
