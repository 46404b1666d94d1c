/*
 * Finds out whether progress can be saved and words what became of a damaged preference store.
 * CannotSave first tries a real write in the data folder, then asks the store's open report, on
 * which the message functions build too.
 */
#include "boot/StartChecks.h"

#include <filesystem>
#include <vector>

#include "engine/storage/DataFolder.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/PlayerPrefsEx.h"

namespace {

constexpr const char* kProbeFile = ".write-check";

// Writes a small file the way saves are written and removes it again.
std::optional<std::string> FolderWriteError() {
    const std::string probe = engine::DataFolder::FilePath(kProbeFile);
    std::string error;
    if (!engine::WriteFileAtomically(probe, std::vector<uint8_t>{'o', 'k'}, &error)) return error;
    std::error_code ec;
    // This overload reports through ec instead of throwing, and ec is ignored: a probe file left
    // behind does not make the folder count as unwritable.
    std::filesystem::remove(probe, ec);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> StartChecks::CannotSave() {
    if (const std::optional<std::string> error = FolderWriteError())
        return "数据文件夹无法写入，游戏进度无法保存：\n" + engine::DataFolder::Path() + "\n" + *error;
    const engine::PreferenceStore::OpenReport& store = engine::PreferenceStore::Instance().GetOpenReport();
    if (!store.writable) return DamagedStoreNote() + "设置存储无法写入，游戏进度无法保存：\n" + store.problem;
    return std::nullopt;
}

std::string StartChecks::DamagedStoreNote() {
    const engine::PreferenceStore::OpenReport& store = engine::PreferenceStore::Instance().GetOpenReport();
    if (!store.damaged) return "";
    if (!store.keptAside) return "设置存储已损坏，且无法另存备查。\n";
    return "设置存储已损坏，已另存为：\n" + store.asidePath + "\n";
}

std::string StartChecks::RecoveryMessage() {
    const std::string note = DamagedStoreNote();
    if (note.empty()) return "";
    // Meaningful only after the save has been read, as it asks which copy was used.
    if (PlayerPrefsEx::WasMainSaveReadFromBackup()) return note + "存档已从备份恢复。";
    return note + "没有可恢复的备份存档，已开始新游戏。";
}
