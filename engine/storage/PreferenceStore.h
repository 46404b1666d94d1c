#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "engine/storage/FailureLog.h"

struct sqlite3;

namespace engine {

// The key-value preference store: typed text, int and float values in an SQLite database (WAL)
// in the data folder. Every value is read into memory when the store opens; values set or deleted
// are held in memory and written on Save(), in one transaction, durable once Save() returns.
// A database that cannot be opened or read is moved aside (kept, never deleted), the fault is
// logged and a fresh store is used. A database that cannot be written (a read-only file or folder,
// a full disk) is left alone and not read: the store then lives in memory only, as when no database
// can be created.
class PreferenceStore {
  public:
    using Value = std::variant<std::string, int, float>;

    // What opening the database found, for the game to tell the player.
    struct OpenReport {
        bool damaged = false;    // the database could not be read and a fresh one was started
        bool keptAside = false;  // the damaged database was moved to `asidePath`
        std::string asidePath;
        bool writable = true;  // false: no database can be written; values live in memory only
        std::string problem;   // why it is damaged or not writable
    };

    static PreferenceStore& Instance();

    // A value of another type than asked for reads as absent.
    std::optional<std::string> GetString(const std::string& key);
    std::optional<int> GetInt(const std::string& key);
    std::optional<float> GetFloat(const std::string& key);
    std::string GetString(const std::string& key, const std::string& defaultValue);
    int GetInt(const std::string& key, int defaultValue);
    float GetFloat(const std::string& key, float defaultValue);
    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    bool HasKey(const std::string& key);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the pending changes; false (changes kept for the next try) when it fails, logged once
    // per kind of failure until a save succeeds again. A failed save leaves the database as the
    // last good save wrote it.
    bool Save();
    bool HasUnsavedChanges() const { return mDeleteAll || !mDirty.empty(); }
    // Saves, then closes the database; the next use opens it again from the data folder.
    void Close();
    // Closes without saving (tests; a process about to be replaced).
    void Discard();
    // The database file in the data folder.
    static std::string DatabasePath();
    const OpenReport& GetOpenReport() const { return mReport; }

    ~PreferenceStore();

  private:
    PreferenceStore() = default;
    void EnsureOpen();
    enum class OpenResult { Opened, Damaged, Unwritable };
    OpenResult OpenDatabase(const std::string& path);
    OpenResult Failed() const;
    bool LoadAll();
    // True when the database and its journal files were all moved aside.
    bool MoveAside(const std::string& path);
    void UseMemoryOnly(const std::string& problem);
    void CloseDatabase();
    void Put(const std::string& key, Value value);
    // Why the pending changes could not be written; "" when they were.
    std::string WritePending();

    sqlite3* mDb = nullptr;
    bool mOpened = false;  // an open was tried; in-memory only when it failed
    std::map<std::string, Value> mValues;
    std::set<std::string> mDirty;  // keys set or deleted since the last save
    bool mDeleteAll = false;
    OpenReport mReport;
    FailureLog mSaveFailures;
};

}  // namespace engine
