#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ModelTestBase.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/WriteFault.h"
#include "framework/Constant.h"
#include "framework/PlayerPrefsEx.h"
#include "framework/SaveDataManager.h"

namespace {

// A game in play whose saves start failing: the timers go on asking for saves, each copy on disk stays
// the last good one, and each kind of failure is logged once until a save succeeds again.
class SaveWriteErrorTest : public ModelTestBase {
  protected:
    // A game past the start guide with both copies written, holding `gold`.
    void PlayWithSavedGold(int64_t gold) {
        UserModel& model = UserModel::Instance();
        FinishStartGuide(model);
        model.Init();
        SetGold(gold);
        MessageManager::Instance().EmitMessage(Constant::MSG_SAVE_DATA);
        MessageManager::Instance().EmitMessage(Constant::MSG_SAVE_DATA_BACKUP);
        WaitForFiles();
        ASSERT_EQ(SavedGold(), (Copies{gold, gold}));
        engine::World::Instance().GetActiveScene().CreateObject("Saves")->AddComponent<SaveDataManager>();
        Step();
    }
    static void SetGold(int64_t gold) {
        UserModel& model = UserModel::Instance();
        model.UpdateProps(Constant::Gold_ID, gold - model.mProps[Constant::Gold_ID]);
    }
    // The gold of the main value and of the backup file as a restart would read them (-1: none).
    struct Copies {
        int64_t main = -1;
        int64_t backup = -1;
        bool operator==(const Copies&) const = default;
    };
    // The store is reopened from disk: what it held unsaved is dropped, and the model sets it again
    // at its next save, as it sets the whole value every time.
    static Copies SavedGold() {
        WaitForFiles();
        Copies copies;
        engine::PreferenceStore::Instance().Discard();
        if (auto main = SerializeHelper::BinaryDeSerilalizeByString<UserModelRecord>(
                PlayerPrefsEx::GetString(Constant::KEY_USER_SAVE_DATA)))
            copies.main = main->mProps.at(Constant::Gold_ID);
        if (auto backup =
                PlayerPrefsEx::GetObjectFromFile<UserModelRecord>(Constant::KEY_USER_SAVE_DATA_BACKUP))
            copies.backup = backup->mProps.at(Constant::Gold_ID);
        return copies;
    }
    // Temporary copies left behind in the data folder.
    static std::vector<std::string> Strays() {
        std::vector<std::string> strays;
        for (const auto& entry : std::filesystem::directory_iterator(engine::DataFolder::Path())) {
            const std::string name = entry.path().filename().string();
            if (name.find(".tmp-") != std::string::npos) strays.push_back(name);
        }
        return strays;
    }
    // Five minutes of play: four or five saves and nine or ten backups are asked for.
    void PlayFiveMinutes() { Advance(300.0f, 0.5f); }
};

TEST_F(SaveWriteErrorTest, FailingWritesKeepTheLastGoodCopiesAndAreLoggedOncePerKind) {
    PlayWithSavedGold(1000);
    struct Case {
        int error;
        const char* text;
    };
    for (const Case& c : {Case{ENOSPC, "No space left on device"}, Case{EIO, "Input/output error"}}) {
        SCOPED_TRACE(c.text);
        engine::WriteFault::Set(c.error);
        SetGold(2000 + c.error);
        PlayFiveMinutes();
        EXPECT_EQ(SavedGold(), (Copies{1000, 1000}));
        EXPECT_EQ(LogCount(std::string("preference store save failed: ") + c.text), 1);
        EXPECT_EQ(LogCount(std::string("file write failed: cannot write a new copy of ") +
                           PlayerPrefsEx::FilePathOf(Constant::KEY_USER_SAVE_DATA_BACKUP) + ": " + c.text),
                  1);
        EXPECT_EQ(Strays(), std::vector<std::string>());
    }
    // Once the disk takes writes again the next saves write the game as it is, and a later failure
    // is told again.
    engine::WriteFault::Set(0);
    PlayFiveMinutes();
    EXPECT_EQ(SavedGold(), (Copies{2000 + EIO, 2000 + EIO}));
    engine::WriteFault::Set(ENOSPC);
    SetGold(3000);
    PlayFiveMinutes();
    EXPECT_EQ(SavedGold(), (Copies{2000 + EIO, 2000 + EIO}));
    EXPECT_EQ(LogCount("preference store save failed: No space left on device"), 2);
}

// The same on a real full disk, where the machine lets a test mount a small tmpfs (as root): the backup
// cannot be written and stays the last good one; the database may still have room in its journal,
// so its copy is the last good one or a newer whole one, never a damaged one.
class FullDiskTest : public SaveWriteErrorTest {
  protected:
    void SetUp() override {
        SaveWriteErrorTest::SetUp();
        mSmall = mDataDir + "/small";
        std::filesystem::create_directories(mSmall);
        if (::mount("tmpfs", mSmall.c_str(), "tmpfs", 0, "size=1m") != 0)
            GTEST_SKIP() << "no tmpfs can be mounted here (" << std::strerror(errno)
                         << "); the injected write errors above stand in for it";
        mMounted = true;
        engine::PreferenceStore::Instance().Discard();
        engine::DataFolder::SetOverride(mSmall);
    }
    void TearDown() override {
        WaitForFiles();
        engine::PreferenceStore::Instance().Discard();
        if (mMounted) ::umount2(mSmall.c_str(), MNT_DETACH);
        SaveWriteErrorTest::TearDown();
    }
    // Fills what is left of the disk.
    void FillDisk() const {
        std::ofstream filler(mSmall + "/filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), std::streamsize(block.size()))) {
        }
    }
    std::string mSmall;
    bool mMounted = false;
};

TEST_F(FullDiskTest, AFullDiskKeepsTheLastGoodCopies) {
    PlayWithSavedGold(1000);
    FillDisk();
    SetGold(2000);
    PlayFiveMinutes();
    const Copies copies = SavedGold();
    EXPECT_EQ(copies.backup, 1000);
    EXPECT_TRUE(copies.main == 1000 || copies.main == 2000) << copies.main;
    EXPECT_EQ(LogCount("file write failed: "), 1);
    EXPECT_LE(LogCount("preference store save failed: "), 1);
    EXPECT_EQ(Strays(), std::vector<std::string>());
}

}  // namespace
