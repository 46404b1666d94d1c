/*
 * Checks background file writes and the atomic replace. Write queues bytes and returns a shared
 * future holding success or failure, and Flush blocks until the queue is empty. The tests also
 * count directory entries, because a leftover temporary file would show up there.
 */
#include "engine/storage/FileWriter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/EngineTest.h"

namespace {

using engine::FileWriter;

class FileWriterTest : public testing_support::EngineTest {
  protected:
    std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }
    size_t FileCount() const {
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(mDataDir), {}));
    }
};

TEST_F(FileWriterTest, WritesReplaceTheWholeFileInOrder) {
    const std::string path = mDataDir + "/save.bat";
    std::vector<std::shared_future<bool>> results;
    // Write i holds 100 - i copies of one letter, so the last leaves 81 times 't'. As sizes
    // shrink, a write that failed to truncate would leave an older tail.
    for (int i = 0; i < 20; ++i)
        results.push_back(FileWriter::Instance().Write(path, Bytes(std::string(100 - i, 'a' + i))));
    for (auto& r : results) EXPECT_TRUE(r.get());
    EXPECT_EQ(engine::ReadWholeFile(path), Bytes(std::string(81, 'a' + 19)));
    EXPECT_EQ(FileCount(), 1u);  // no temporary file is left behind
}

TEST_F(FileWriterTest, AFailedWriteIsReportedAndLeavesNoTrace) {
    auto result = FileWriter::Instance().Write(mDataDir + "/missing/save.bat", Bytes("x"));
    EXPECT_FALSE(result.get());
    FileWriter::Instance().Flush();
    EXPECT_TRUE(LogContains("file write failed"));
    // Zero entries also shows that the missing parent folder was not created.
    EXPECT_EQ(FileCount(), 0u);
}

TEST_F(FileWriterTest, AFailedReplaceLeavesTheTargetAndNoTemporaryFile) {
    const std::string path = mDataDir + "/save.bat";
    // The target is a directory with content, which a file cannot be renamed over.
    std::filesystem::create_directories(path + "/inside");  // a target that cannot be replaced
    std::string error;
    EXPECT_FALSE(engine::WriteFileAtomically(path, Bytes("new"), &error));
    EXPECT_NE(error.find("cannot replace"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(path + "/inside"));
    EXPECT_EQ(FileCount(), 1u);
}

TEST_F(FileWriterTest, FlushWaitsForQueuedWrites) {
    const std::string path = mDataDir + "/big.bat";
    // The future is ignored on purpose: Flush alone must make the whole mebibyte visible.
    FileWriter::Instance().Write(path, std::vector<uint8_t>(1 << 20, 7));
    FileWriter::Instance().Flush();
    EXPECT_EQ(FileWriter::Instance().Pending(), 0u);
    EXPECT_EQ(std::filesystem::file_size(path), 1u << 20);
}

}  // namespace
