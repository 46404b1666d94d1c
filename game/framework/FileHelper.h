#pragma once
#include <string>
#include <vector>

// Directory listing, cleaning, deleting and copying. Symbolic links are never followed: a link is
// handled as an entry of its own (listed and deleted as itself, skipped when copying), so no
// operation reaches outside the directory it was given. File-system errors throw
// std::filesystem::filesystem_error.
class FileHelper {
  public:
    // Appends every file directly in dir (by name), then recurses into each subdirectory in turn.
    static void GetAllFiles(std::vector<std::string>& files, const std::string& dir);
    // Deletes every subdirectory of dir with its contents, then every file; dir itself stays.
    static void CleanDirectory(const std::string& dir);
    // Deletes, and logs, every file below dir whose path ends with ext (every file for an empty ext).
    static void DeleteFile(const std::string& dir, const std::string& ext);
    // Copies the source's files (overwriting), then its subdirectories, into the target. A target
    // inside the source (or the source itself) throws std::invalid_argument before anything is copied;
    // a missing source does nothing.
    static void CopyDirectory(const std::string& srcDir, const std::string& tgtDir);
};
