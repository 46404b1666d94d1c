#pragma once
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/Constant.h"
#include "framework/SerializeHelper.h"

// What reading a saved object gave: the object, nothing (no such save), or a failure that loading
// must not go past (the main save and its backup are both unreadable).
template <typename T>
struct ObjectLoadResult {
    std::optional<T> value;
    std::string failure;  // empty unless loading has to stop
    bool Failed() const { return !failure.empty(); }
};

// The game's access to the preference store, and where whole records become stored text (Base64
// of their saved form under a key) or files (the saved form in "<key>.bat" in the data folder).
//
// Reading the main save keeps the recovery rule: a main value that is absent, empty, of another type
// or undecodable falls back to the backup file; only when neither a main value nor a backup file
// is there does reading give nothing (a new game). When no copy can be read loading stops with
// "存档反序列化失败", and from then on neither the main value nor the backup file is written again in
// this run, so the damaged copies stay for repair.
class PlayerPrefsEx {
  public:
    static constexpr const char* kSaveLoadFailure = "存档反序列化失败";

    static std::string GetString(const std::string& key) { return Store().GetString(key, ""); }
    static std::string GetString(const std::string& key, const std::string& defaultValue) {
        return Store().GetString(key, defaultValue);
    }
    static int GetInt(const std::string& key) { return Store().GetInt(key, 0); }
    static int GetInt(const std::string& key, int defaultValue) { return Store().GetInt(key, defaultValue); }
    static float GetFloat(const std::string& key) { return Store().GetFloat(key, 0.0f); }
    static float GetFloat(const std::string& key, float defaultValue) {
        return Store().GetFloat(key, defaultValue);
    }
    static void SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
    static void SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
    static void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
    static bool HasKey(const std::string& key) { return Store().HasKey(key); }
    static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    // Writes every value set since the last flush to disk; false when that failed (logged).
    static bool Save() { return Store().Save(); }

    // Stores the record as Base64 text under the key (not flushed); an unencodable record leaves the
    // previous value.
    template <Saveable T>
    static void SetObject(const std::string& key, const T& obj) {
        if (IsProtectedSave(key)) return;
        const std::string text = SerializeHelper::BinarySerilizeToString(obj);
        if (text.empty()) {
            engine::Log::Error("序列化失败：" + key);
            return;
        }
        Store().SetString(key, text);
    }

    // Reads a record stored by SetObject; for the main save with the fall-back to its backup file.
    template <Saveable T>
    static ObjectLoadResult<T> GetObject(const std::string& key) {
        const std::string text = GetString(key);
        if (!text.empty())
            if (auto obj = SerializeHelper::BinaryDeSerilalizeByString<T>(text)) return {std::move(obj), {}};
        if (key != Constant::KEY_USER_SAVE_DATA) return {};
        if (text.empty() && !HasFile(Constant::KEY_USER_SAVE_DATA_BACKUP)) return {};
        if (text.empty()) engine::Log::Error("存档主值缺失或无效，读取备份存档：" + key);
        auto backup = GetObjectFromFile<T>(Constant::KEY_USER_SAVE_DATA_BACKUP);
        engine::Log::Error(backup ? "读取备份存档成功" : "读取备份存档失败");
        ReportSaveReadFailure(backup ? 1 : 2);
        MainSaveFromBackup() = backup.has_value();
        if (backup) return {std::move(backup), {}};
        ProtectSaves();
        return {std::nullopt, kSaveLoadFailure};
    }

    // The last read of the main save gave the backup file's record.
    static bool WasMainSaveReadFromBackup() { return MainSaveFromBackup(); }
    // Neither the main value nor the backup file is written again in this run (a start that cannot
    // go on keeps both copies as they are).
    static void ProtectSaves();

    // Without recovery: none when nothing is stored, the default when the stored text is undecodable.
    template <Saveable T>
    static std::optional<T> GetObject(const std::string& key, const T& defaultValue) {
        const std::string text = GetString(key);
        if (text.empty()) return std::nullopt;
        if (auto obj = SerializeHelper::BinaryDeSerilalizeByString<T>(text)) return obj;
        return defaultValue;
    }

    // Writes the record to "<key>.bat" in the background, replacing the file atomically; the future
    // tells whether it reached the disk (false at once when nothing was written).
    template <Saveable T>
    static std::shared_future<bool> SetObjectToFile(const std::string& key, const T& obj) {
        if (IsProtectedSave(key) || !IsFileKey(key)) return Ready(false);
        auto bytes = SerializeHelper::PackageSerilizeToBytes(obj);
        if (!bytes || bytes->empty()) {
            engine::Log::Error("序列化失败：" + key);
            return Ready(false);
        }
        return StartFileWrite(key, std::move(*bytes));
    }

    // "<key>.bat" is there and not empty (a zero-length file counts as missing); also true when it
    // cannot be looked at.
    static bool HasFile(const std::string& key);
    // Reads "<key>.bat"; none when it is missing, empty or undecodable.
    template <Saveable T>
    static std::optional<T> GetObjectFromFile(const std::string& key) {
        auto bytes = ReadFile(key);
        if (!bytes) return std::nullopt;
        return SerializeHelper::PackageDeSerilizeByBytes<T>(*bytes);
    }

    // The file that holds the key's record.
    static std::string FilePathOf(const std::string& key);

  private:
    static engine::PreferenceStore& Store() { return engine::PreferenceStore::Instance(); }
    // A key names a file only when it is a plain name: letters, digits, "_", "-" and ".", not
    // starting with ".".
    static bool IsFileKey(const std::string& key);
    static std::optional<std::vector<uint8_t>> ReadFile(const std::string& key);
    static std::shared_future<bool> StartFileWrite(const std::string& key, std::vector<uint8_t> bytes);
    static std::shared_future<bool> Ready(bool value);
    // "存档读取失败" with its error code: 1 the backup was read instead, 2 it could not be.
    static void ReportSaveReadFailure(int errorCode);
    static bool& MainSaveFromBackup();
    // True (logged) for the main save and its backup after both were found unreadable.
    static bool IsProtectedSave(const std::string& key);
};
