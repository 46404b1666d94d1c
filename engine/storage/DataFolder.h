#pragma once
#include <string>

namespace engine {

// The folder that holds everything the game stores: the preference database, save files, logs.
// $XDG_DATA_HOME/mantis-farm/, else ~/.local/share/mantis-farm/; the command line (--data-dir) and
// tests set an override.
class DataFolder {
  public:
    // The folder, created when missing; ends without a separator.
    static std::string Path();
    // The same folder's path, not created (for code that asks often and makes it when it opens a
    // file there).
    static std::string Location();
    // An empty path goes back to the default.
    static void SetOverride(const std::string& path);
    // The path of a file name inside the folder.
    static std::string FilePath(const std::string& name);
};

}  // namespace engine
