/*
 * Walks directory trees in a fixed, name-sorted order to list, empty, filter-delete or copy them.
 * Every operation starts from ListEntries, which takes a complete snapshot of one directory and
 * separates real subdirectories from everything else; recursion enters only the first group.
 * CopyDirectory first compares resolved paths, then leaves the work to CopyTree.
 */
#include "framework/FileHelper.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

#include "framework/Log.h"

namespace fs = std::filesystem;

namespace {

struct Entries {
    std::vector<fs::path> directories;  // real directories, not links to them
    std::vector<fs::path> others;       // files, links and anything else
};

// The entries directly in dir, each group by name.
Entries ListEntries(const fs::path& dir) {
    Entries entries;
    for (const auto& entry : fs::directory_iterator(dir)) {
        // The status is that of the entry itself, not of a link's target, so a link to a directory
        // lands in the second group and is never descended into.
        auto& group =
            entry.symlink_status().type() == fs::file_type::directory ? entries.directories : entries.others;
        group.push_back(entry.path());
    }
    std::sort(entries.directories.begin(), entries.directories.end());
    std::sort(entries.others.begin(), entries.others.end());
    return entries;
}

bool SameNameIgnoringCase(const fs::path& a, const fs::path& b) {
    const std::string x = a.string(), y = b.string();
    return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                      [](unsigned char p, unsigned char q) { return std::tolower(p) == std::tolower(q); });
}

// Whether `inner` is `outer` or lies below it, comparing whole names of resolved paths.
bool IsWithin(const fs::path& inner, const fs::path& outer) {
    // Both paths are walked name by name, so /data/ab is not within /data/a, although its text
    // starts the same. Running out of outer names means inner is equal or deeper.
    auto i = inner.begin();
    for (const auto& part : outer) {
        // A trailing separator yields an empty last name, which would otherwise match nothing.
        if (part.empty()) continue;
        if (i == inner.end() || !SameNameIgnoringCase(part, *i)) return false;
        ++i;
    }
    return true;
}

fs::path Resolved(const std::string& dir) {
    // Weak canonicalisation accepts a path whose last parts do not exist yet, so a target still to
    // be created can be compared as well.
    return fs::weakly_canonical(fs::absolute(dir)).lexically_normal();
}

// Requires a target outside the source: the target is created before the source is listed, so a
// nested one would be found as a subdirectory and copied into itself without end.
void CopyTree(const fs::path& src, const fs::path& tgt) {
    fs::create_directories(tgt);
    const Entries entries = ListEntries(src);
    for (const auto& file : entries.others) {
        if (fs::is_symlink(fs::symlink_status(file))) {
            Log::Warning("skipping link " + file.string());
            continue;
        }
        fs::copy_file(file, tgt / file.filename(), fs::copy_options::overwrite_existing);
    }
    for (const auto& sub : entries.directories) CopyTree(sub, tgt / sub.filename());
}

}  // namespace

void FileHelper::GetAllFiles(std::vector<std::string>& files, const std::string& dir) {
    const Entries entries = ListEntries(dir);
    for (const auto& file : entries.others) files.push_back(file.string());
    for (const auto& sub : entries.directories) GetAllFiles(files, sub.string());
}

void FileHelper::CleanDirectory(const std::string& dir) {
    const Entries entries = ListEntries(dir);
    for (const auto& sub : entries.directories) fs::remove_all(sub);
    for (const auto& file : entries.others) fs::remove(file);
}

void FileHelper::DeleteFile(const std::string& dir, const std::string& ext) {
    std::vector<std::string> files;
    GetAllFiles(files, dir);
    // The list is complete before the first removal, so deleting does not disturb a running
    // directory walk. The match is case-sensitive and covers the end of the whole path: "txt"
    // without a dot also matches a file named "notxt".
    for (const auto& file : files) {
        if (!file.ends_with(ext)) continue;
        Log::Debug("删除文件：" + file);
        fs::remove(file);
    }
}

void FileHelper::CopyDirectory(const std::string& srcDir, const std::string& tgtDir) {
    const fs::path src = Resolved(srcDir);
    // Names are compared without regard to case, so a target that differs from the source only in
    // case is refused too. This check comes before the existence test, so a nested target throws
    // even when the source is missing.
    if (IsWithin(Resolved(tgtDir), src)) throw std::invalid_argument("父目录不能拷贝到子目录！");
    if (!fs::exists(src)) return;
    CopyTree(src, tgtDir);
}
