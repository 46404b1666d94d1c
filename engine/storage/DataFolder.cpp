/*
 * Works out where the game's data lives and creates that folder on demand. Path and FilePath go
 * through Location, which reads the override under the mutex and otherwise asks the environment
 * afresh on each call.
 */
#include "engine/storage/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::mutex gMutex;
std::string gOverride;

std::string DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/mantis-farm";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/mantis-farm";
}

}  // namespace

std::string DataFolder::Location() {
    std::lock_guard lock(gMutex);
    return gOverride.empty() ? DefaultPath() : gOverride;
}

std::string DataFolder::Path() {
    const std::string path = Location();
    // With an error_code a failure does not throw: it is logged and the path is still returned, so
    // callers must handle a failing open.
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) Log::Error("data folder " + path + " cannot be created: " + ec.message());
    return path;
}

void DataFolder::SetOverride(const std::string& path) {
    std::lock_guard lock(gMutex);
    gOverride = path;
    while (gOverride.size() > 1 && gOverride.back() == '/') gOverride.pop_back();
}

std::string DataFolder::FilePath(const std::string& name) {
    return Path() + "/" + name;
}

}  // namespace engine
