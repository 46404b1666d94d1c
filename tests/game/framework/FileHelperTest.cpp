/*
 * Checks listing, deleting, cleaning and copying of directory trees on real files below the test's
 * data folder. SetUp builds a small tree plus a folder beside it, and the tests compare what
 * Listed returns before and after an operation. LinkOutside adds a link between the two, so that a
 * walk leaving the tree would show.
 */
#include "framework/FileHelper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/EngineTest.h"

namespace fs = std::filesystem;

namespace {

class FileHelperTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        mRoot = fs::path(mDataDir) / "cache";
        Write(mRoot / "b.apk");
        Write(mRoot / "a.txt");
        Write(mRoot / "sub" / "c.apk");
        Write(mRoot / "sub" / "deep" / "d.apk");
        Write(mRoot / "sub2" / "e.txt");
        // Something outside the tree that a link points at.
        Write(fs::path(mDataDir) / "outside" / "keep.apk");
    }

    // Creates missing parent folders first, because opening a stream doesn't. An existing file is
    // replaced.
    static void Write(const fs::path& path, const std::string& text = "x") {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    // Keeps the order GetAllFiles gives, so comparisons check order as well as content. The paths
    // are made relative by text alone, which leaves links unresolved.
    std::vector<std::string> Listed(const fs::path& dir) const {
        std::vector<std::string> files;
        FileHelper::GetAllFiles(files, dir.string());
        for (auto& f : files) f = fs::path(f).lexically_relative(dir).string();
        return files;
    }
    void LinkOutside() {
        fs::create_directory_symlink(fs::path(mDataDir) / "outside", mRoot / "sub" / "link");
    }

    fs::path mRoot;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(FileHelperTest, ListsADirectorysOwnFilesBeforeItsSubdirectories) {
    // a.txt precedes b.apk although it was written later, and sub/c.apk precedes the deeper
    // sub/deep/d.apk.
    EXPECT_EQ(Listed(mRoot), (Names{"a.txt", "b.apk", "sub/c.apk", "sub/deep/d.apk", "sub2/e.txt"}));
}

TEST_F(FileHelperTest, DeleteFileRemovesMatchingFilesAndLogsEach) {
    FileHelper::DeleteFile(mRoot.string(), ".apk");
    EXPECT_EQ(Listed(mRoot), (Names{"a.txt", "sub2/e.txt"}));
    EXPECT_TRUE(LogContains("删除文件：" + (mRoot / "sub" / "deep" / "d.apk").string()));
    // The three are b.apk, sub/c.apk and sub/deep/d.apk.
    EXPECT_EQ(LogCount("删除文件："), 3);
    // An empty ending matches every file, but the emptied directories stay.
    FileHelper::DeleteFile(mRoot.string(), "");
    EXPECT_TRUE(Listed(mRoot).empty());
    EXPECT_TRUE(fs::exists(mRoot / "sub" / "deep"));
}

TEST_F(FileHelperTest, LinksAreNeverFollowedOutOfTheTree) {
    LinkOutside();
    // The link is listed as an entry of sub, ahead of sub/deep, and nothing behind it appears.
    EXPECT_EQ(Listed(mRoot),
              (Names{"a.txt", "b.apk", "sub/c.apk", "sub/link", "sub/deep/d.apk", "sub2/e.txt"}));
    FileHelper::DeleteFile(mRoot.string(), ".apk");
    EXPECT_TRUE(fs::exists(fs::path(mDataDir) / "outside" / "keep.apk"));
    // Cleaning may remove the link itself but must not touch its target.
    FileHelper::CleanDirectory(mRoot.string());
    EXPECT_TRUE(fs::exists(fs::path(mDataDir) / "outside" / "keep.apk"));
}

TEST_F(FileHelperTest, CleanDirectoryEmptiesButKeepsTheDirectory) {
    FileHelper::CleanDirectory(mRoot.string());
    EXPECT_TRUE(fs::is_directory(mRoot));
    EXPECT_TRUE(fs::is_empty(mRoot));
}

TEST_F(FileHelperTest, CopyDirectoryCopiesEverythingAndOverwrites) {
    const fs::path target = fs::path(mDataDir) / "copy";
    // One file that the source also has, to be overwritten, and one it lacks, which must survive
    // the copy.
    Write(target / "a.txt", "old");
    Write(target / "extra.txt");
    LinkOutside();
    FileHelper::CopyDirectory(mRoot.string(), target.string());
    EXPECT_EQ(Listed(target),
              (Names{"a.txt", "b.apk", "extra.txt", "sub/c.apk", "sub/deep/d.apk", "sub2/e.txt"}));
    std::ifstream copied(target / "a.txt");
    std::string text;
    copied >> text;
    EXPECT_EQ(text, "x");
    EXPECT_TRUE(LogContains("skipping link"));
}

TEST_F(FileHelperTest, CopyDirectoryRefusesATargetInsideTheSource) {
    // A new folder below the source, the source itself, and a path that leads back into it through
    // ".." with different case. The last is caught only if paths are normalised and compared
    // without regard to case.
    for (const fs::path& target : {mRoot / "sub" / "new", mRoot, mRoot / ".." / "CACHE" / "x"}) {
        EXPECT_THROW(
            {
                try {
                    FileHelper::CopyDirectory(mRoot.string(), target.string());
                } catch (const std::invalid_argument& e) {
                    EXPECT_STREQ(e.what(), "父目录不能拷贝到子目录！");
                    // Rethrown after the message check, so that EXPECT_THROW still sees the
                    // exception.
                    throw;
                }
            },
            std::invalid_argument)
            << target;
    }
    // The refusal has to come before the target folder is created.
    EXPECT_FALSE(fs::exists(mRoot / "sub" / "new"));
    // A sibling whose name merely begins with the source's is not inside it.
    FileHelper::CopyDirectory(mRoot.string(), (fs::path(mDataDir) / "cache2").string());
    EXPECT_TRUE(fs::exists(fs::path(mDataDir) / "cache2" / "sub" / "c.apk"));
}

// A missing source is no error here, and not even an empty target appears.
TEST_F(FileHelperTest, CopyOfAMissingSourceDoesNothing) {
    const fs::path target = fs::path(mDataDir) / "none";
    FileHelper::CopyDirectory((fs::path(mDataDir) / "missing").string(), target.string());
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(FileHelperTest, FileSystemErrorsReachTheCaller) {
    std::vector<std::string> files;
    EXPECT_THROW(FileHelper::GetAllFiles(files, (fs::path(mDataDir) / "missing").string()),
                 fs::filesystem_error);
}
