/*
 * Keeps preferences in a map in memory and mirrors them to one SQLite table. Instance opens the
 * database on first use and loads the rows; getters then read only mValues, while setters and
 * deletes change it and note what must be written. Save hands those notes to WritePending, which
 * writes them in one transaction, and forgets them only after the commit. A null mDb after opening
 * means memory only. Discard resets the state so that the next Instance call opens again. Nothing
 * here locks the maps, so calls from several threads must not overlap.
 */
#include "engine/storage/PreferenceStore.h"

#include <sqlite3.h>

#include <cstring>
#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Resettable.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/WriteFault.h"

namespace engine {

namespace {

// These numbers are stored in the type column and must equal the alternative's index in
// PreferenceStore::Value, because BindValue writes value.index(). Reordering either one would
// misread existing databases.
enum class StoredType { Text = 0, Int = 1, Float = 2 };

constexpr const char* kSaveSubject = "save";

// One prepared statement, finalised when it goes out of scope.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) {
        mOk = sqlite3_prepare_v2(db, sql, -1, &mStmt, nullptr) == SQLITE_OK;
    }
    ~Statement() { sqlite3_finalize(mStmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool Ok() const { return mOk; }
    sqlite3_stmt* Get() const { return mStmt; }
    bool BindText(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the string need not outlive the call.
        return sqlite3_bind_text(mStmt, index, text.data(), static_cast<int>(text.size()),
                                 SQLITE_TRANSIENT) == SQLITE_OK;
    }
    // Runs a statement that returns no rows, ready to be bound and run again.
    bool Run() {
        const int rc = sqlite3_step(mStmt);
        // Without the reset the statement could not be bound again for the next key; the result
        // code is kept from the step before it.
        sqlite3_reset(mStmt);
        sqlite3_clear_bindings(mStmt);
        return rc == SQLITE_DONE;
    }

  private:
    sqlite3_stmt* mStmt = nullptr;
    bool mOk = false;
};

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string LastError(sqlite3* db) {
    return db ? sqlite3_errmsg(db) : "out of memory";
}

bool BindValue(Statement& insert, const std::string& key, const PreferenceStore::Value& value) {
    if (!insert.BindText(1, key)) return false;
    sqlite3_stmt* s = insert.Get();
    sqlite3_bind_int(s, 2, static_cast<int>(value.index()));
    if (auto* text = std::get_if<std::string>(&value)) return insert.BindText(3, *text);
    if (auto* i = std::get_if<int>(&value)) return sqlite3_bind_int(s, 3, *i) == SQLITE_OK;
    return sqlite3_bind_double(s, 3, std::get<float>(value)) == SQLITE_OK;
}

std::optional<PreferenceStore::Value> ReadValue(sqlite3_stmt* row) {
    switch (static_cast<StoredType>(sqlite3_column_int(row, 1))) {
        case StoredType::Text: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
            // The text is fetched before its byte count, since the fetch may convert the value and
            // change the count. Using the count keeps zero bytes inside a string.
            return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(row, 2)));
        }
        case StoredType::Int:
            return sqlite3_column_int(row, 2);
        case StoredType::Float:
            return static_cast<float>(sqlite3_column_double(row, 2));
    }
    // Reached for a type number outside the enum, for example 7; LoadAll then skips the row.
    return std::nullopt;
}

template <typename T>
std::optional<T> Typed(const std::map<std::string, PreferenceStore::Value>& values, const std::string& key) {
    // No conversion takes place: after SetInt("volume", 3), GetFloat("volume", 0.5f) finds an int
    // and gives 0.5.
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return std::nullopt;
}

}  // namespace

PreferenceStore& PreferenceStore::Instance() {
    static PreferenceStore* store = [] {
        // The store is never deleted, so its destructor does not run at exit and changes must be
        // saved explicitly.
        auto* s = new PreferenceStore();
        RegisterReset([s] {
            s->Discard();
            s->mSaveFailures.Clear();
        });
        return s;
    }();
    // Only this call reopens a closed store. A reference kept across Close or Discard works on an
    // empty map until Instance is called again.
    store->EnsureOpen();
    return *store;
}

PreferenceStore::~PreferenceStore() {
    CloseDatabase();
}

std::string PreferenceStore::DatabasePath() {
    return DataFolder::FilePath("prefs.db");
}

void PreferenceStore::EnsureOpen() {
    if (mOpened) return;
    // Set before the attempt, so a failed open is not retried on each access; Discard clears it.
    mOpened = true;
    mReport = {};
    const std::string path = DatabasePath();
    const OpenResult opened = OpenDatabase(path);
    if (opened == OpenResult::Opened && LoadAll()) return;
    if (opened == OpenResult::Unwritable)
        return UseMemoryOnly(path + " cannot be written (" + LastError(mDb) + ")");
    mReport.damaged = true;
    mReport.problem = LastError(mDb);
    Log::Error("preference store " + path + " is damaged (" + mReport.problem + "); a fresh store is used");
    // The handle must be closed before the files are renamed, and rows read before the fault are
    // dropped so that the fresh store starts empty.
    CloseDatabase();
    mValues.clear();
    mReport.keptAside = MoveAside(path);
    // Second and last attempt, now normally on a new file; if it fails too, the store falls back
    // to memory.
    if (OpenDatabase(path) == OpenResult::Opened && LoadAll()) return;
    UseMemoryOnly("cannot be created at " + path + " (" + LastError(mDb) + ")");
}

void PreferenceStore::UseMemoryOnly(const std::string& problem) {
    Log::Error("preference store " + problem + "; preferences are kept in memory only");
    mReport.writable = false;
    // After damage the first cause is kept, as it explains the lost values better than the later
    // failure does.
    if (!mReport.damaged) mReport.problem = problem;
    CloseDatabase();
    mValues.clear();
}

// A database whose content SQLite refuses is damaged; one that cannot be opened, written or grown
// (permissions, a read-only file or folder, a full disk) is only unwritable and is left as it is.
PreferenceStore::OpenResult PreferenceStore::Failed() const {
    // The low byte is the primary result code: the extended code 267 (SQLITE_CORRUPT_VTAB) & 0xFF
    // gives 11, SQLITE_CORRUPT. A missing handle counts as a failed open.
    const int code = mDb ? sqlite3_errcode(mDb) & 0xFF : SQLITE_CANTOPEN;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT ? OpenResult::Damaged : OpenResult::Unwritable;
}

PreferenceStore::OpenResult PreferenceStore::OpenDatabase(const std::string& path) {
    // A failed open can still leave a handle in mDb, which serves LastError and is released later
    // by CloseDatabase. Damage usually shows only at the first statement, since opening does not
    // read the content.
    if (sqlite3_open_v2(path.c_str(), &mDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return OpenResult::Unwritable;
    // SQLite may quietly open a write-protected file read-only although read-write was asked for.
    if (sqlite3_db_readonly(mDb, "main") == 1) return OpenResult::Unwritable;
    // Waits up to 2000 ms for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(mDb, 2000);
    // WAL with full syncs: a committed save survives a crash or power loss.
    if (!Exec(mDb, "PRAGMA journal_mode=WAL") || !Exec(mDb, "PRAGMA synchronous=FULL")) return Failed();
    Statement check(mDb, "PRAGMA quick_check");
    if (!check.Ok() || sqlite3_step(check.Get()) != SQLITE_ROW) return Failed();
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.Get(), 0));
    // A sound database yields the single row "ok"; otherwise the rows describe the problems found.
    if (!verdict || std::string(verdict) != "ok") return OpenResult::Damaged;
    // The value column has no declared type, so SQLite keeps what was bound: the text "12" stays
    // text.
    if (!Exec(
            mDb,
            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"))
        return Failed();
    return OpenResult::Opened;
}

bool PreferenceStore::LoadAll() {
    Statement select(mDb, "SELECT key, type, value FROM prefs");
    if (!select.Ok()) return false;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(select.Get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.Get(), 0));
        auto value = ReadValue(select.Get());
        if (!key || !value) {
            Log::Warning("preference store: a row of unknown type is skipped");
            continue;
        }
        mValues[key] = std::move(*value);
    }
    // Any other code means that reading broke off midway. mValues may then be partly filled, and
    // EnsureOpen clears it.
    return rc == SQLITE_DONE;
}

bool PreferenceStore::MoveAside(const std::string& path) {
    const std::string aside = path + ".damaged-" + std::to_string(Clock::Current().NowMs());
    bool moved = true;
    // The journal files move along with the database, since SQLite finds them by name and would
    // otherwise meet the old ones beside the fresh file. "prefs.db-wal" becomes
    // "prefs.db.damaged-<ms>-wal". One failed move does not stop the others.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code ec;
        if (!std::filesystem::exists(path + suffix, ec)) continue;
        std::filesystem::rename(path + suffix, aside + suffix, ec);
        if (!ec) continue;
        Log::Error("preference store: cannot move " + path + suffix + " aside: " + ec.message());
        moved = false;
    }
    if (!moved) return false;
    mReport.asidePath = aside;
    Log::Error("preference store: the damaged database is kept aside as " + aside);
    return true;
}

void PreferenceStore::CloseDatabase() {
    // SQLite refuses to close a connection with live statements, so each Statement must have gone
    // out of scope by now.
    if (mDb) sqlite3_close(mDb);
    mDb = nullptr;
}

std::optional<std::string> PreferenceStore::GetString(const std::string& key) {
    return Typed<std::string>(mValues, key);
}
std::optional<int> PreferenceStore::GetInt(const std::string& key) {
    return Typed<int>(mValues, key);
}
std::optional<float> PreferenceStore::GetFloat(const std::string& key) {
    return Typed<float>(mValues, key);
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) {
    return GetString(key).value_or(defaultValue);
}
int PreferenceStore::GetInt(const std::string& key, int defaultValue) {
    return GetInt(key).value_or(defaultValue);
}
float PreferenceStore::GetFloat(const std::string& key, float defaultValue) {
    return GetFloat(key).value_or(defaultValue);
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    Put(key, value);
}
void PreferenceStore::SetInt(const std::string& key, int value) {
    Put(key, value);
}
void PreferenceStore::SetFloat(const std::string& key, float value) {
    Put(key, value);
}

void PreferenceStore::Put(const std::string& key, Value value) {
    mValues[key] = std::move(value);
    // The key is noted even when the value is unchanged; several sets before a save cost one row
    // write, with the last value.
    mDirty.insert(key);
}

bool PreferenceStore::HasKey(const std::string& key) {
    return mValues.count(key) > 0;
}

void PreferenceStore::DeleteKey(const std::string& key) {
    mValues.erase(key);
    // A key in mDirty but not in mValues is how WritePending recognises a deletion.
    mDirty.insert(key);
}

void PreferenceStore::DeleteAll() {
    mValues.clear();
    // Earlier notes are covered by deleting the whole table; only keys touched afterwards need
    // rows of their own.
    mDirty.clear();
    mDeleteAll = true;
}

bool PreferenceStore::Save() {
    if (!HasUnsavedChanges()) return true;
    if (!mDb) {
        mSaveFailures.Fail(kSaveSubject, "preference store is not open; changes are kept in memory only");
        return false;
    }
    const std::string problem = WritePending();
    if (problem.empty()) {
        mDirty.clear();
        mDeleteAll = false;
        mSaveFailures.Succeeded(kSaveSubject);
        return true;
    }
    mSaveFailures.Fail(kSaveSubject, "preference store save failed: " + problem);
    // WritePending has returned, so its statements are finalised. If the failure came before BEGIN
    // took effect, there is nothing to roll back and the ignored error does no harm.
    Exec(mDb, "ROLLBACK");
    return false;
}

std::string PreferenceStore::WritePending() {
    if (const int fault = WriteFault::Current()) return std::strerror(fault);
    // IMMEDIATE takes the write lock at once, so a busy database fails here rather than halfway
    // through the changes.
    if (!Exec(mDb, "BEGIN IMMEDIATE")) return LastError(mDb);
    // This must run before the loop: after DeleteAll and SetInt("a", 1), the table is emptied and
    // then receives "a" alone.
    if (mDeleteAll && !Exec(mDb, "DELETE FROM prefs")) return LastError(mDb);
    Statement insert(mDb, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?, ?, ?)");
    Statement remove(mDb, "DELETE FROM prefs WHERE key = ?");
    if (!insert.Ok() || !remove.Ok()) return LastError(mDb);
    for (const auto& key : mDirty) {
        auto it = mValues.find(key);
        const bool ok = it == mValues.end() ? remove.BindText(1, key) && remove.Run()
                                            : BindValue(insert, key, it->second) && insert.Run();
        if (!ok) return LastError(mDb);
    }
    return Exec(mDb, "COMMIT") ? "" : LastError(mDb);
}

void PreferenceStore::Close() {
    // The result is not passed on, and Discard drops whatever could not be written; a caller that
    // needs to know calls Save first.
    Save();
    Discard();
}

void PreferenceStore::Discard() {
    CloseDatabase();
    mValues.clear();
    mDirty.clear();
    mDeleteAll = false;
    mOpened = false;
    mReport = {};
}

}  // namespace engine
