/*
 * Holds the non-template half of the save access: it checks key names, reads and writes the record
 * files, and keeps two flags of the run. The templates in the header encode and decode, and come
 * here for bytes and futures. Once ProtectSaves has set its flag, SetObject and SetObjectToFile
 * refuse the main save and its backup, while other keys stay writable.
 */
#include "framework/PlayerPrefsEx.h"

#include <filesystem>

#include "engine/storage/DataFolder.h"
#include "engine/storage/FileWriter.h"
#include "framework/IssueReport.h"
#include "framework/ResettableSlot.h"

namespace {

struct SavesProtectedTag;
struct FromBackupTag;

// Set when no copy of the save could be read, or the start stopped: neither is written again this run.
bool& SavesProtected() {
    return ResettableSlot<SavesProtectedTag, bool>::Get();
}

}  // namespace

bool& PlayerPrefsEx::MainSaveFromBackup() {
    return ResettableSlot<FromBackupTag, bool>::Get();
}

bool PlayerPrefsEx::HasFile(const std::string& key) {
    if (!IsFileKey(key)) return false;
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(FilePathOf(key), ec);
    // Tested before ec, because a missing path may set ec too. Any other error, or something there
    // that is no regular file, counts as present, so GetObject tries the backup and stops loading
    // instead of starting a new game.
    if (status.type() == std::filesystem::file_type::not_found) return false;
    if (ec || !std::filesystem::is_regular_file(status)) return true;
    const auto size = std::filesystem::file_size(FilePathOf(key), ec);
    return ec || size > 0;
}

std::string PlayerPrefsEx::FilePathOf(const std::string& key) {
    return engine::DataFolder::FilePath(key + ".bat");
}

bool PlayerPrefsEx::IsFileKey(const std::string& key) {
    const bool plain =
        !key.empty() && key.size() <= 128 && key[0] != '.' &&
        key.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-.") ==
            std::string::npos;
    if (!plain) engine::Log::Error("存档文件名无效：" + key);
    return plain;
}

std::optional<std::vector<uint8_t>> PlayerPrefsEx::ReadFile(const std::string& key) {
    if (!IsFileKey(key)) return std::nullopt;
    const std::string path = FilePathOf(key);
    std::error_code ec;
    // A failing file_size returns the largest value, not 0, so ec has to be tested after it.
    if (!std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) == 0 || ec)
        return std::nullopt;
    auto bytes = engine::ReadWholeFile(path);
    if (!bytes) engine::Log::Error("读取文件存档失败:" + path + " cannot be read");
    return bytes;
}

std::shared_future<bool> PlayerPrefsEx::StartFileWrite(const std::string& key, std::vector<uint8_t> bytes) {
    // An exception becomes a finished future holding false, so callers have just one way to learn
    // of a failed write.
    try {
        return engine::FileWriter::Instance().Write(FilePathOf(key), std::move(bytes));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("保存文件存档失败:") + e.what());
        return Ready(false);
    }
}

std::shared_future<bool> PlayerPrefsEx::Ready(bool value) {
    std::promise<bool> p;
    p.set_value(value);
    return p.get_future().share();
}

void PlayerPrefsEx::ReportSaveReadFailure(int errorCode) {
    IssueReport::Commit("存档读取失败", "错误code:" + std::to_string(errorCode));
}

void PlayerPrefsEx::ProtectSaves() {
    SavesProtected() = true;
}

bool PlayerPrefsEx::IsProtectedSave(const std::string& key) {
    if (!SavesProtected()) return false;
    if (key != Constant::KEY_USER_SAVE_DATA && key != Constant::KEY_USER_SAVE_DATA_BACKUP) return false;
    engine::Log::Error("存档已损坏，不覆盖：" + key);
    return true;
}
