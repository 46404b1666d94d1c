/*
 * Writes plain values and whole objects through PlayerPrefsEx, then damages the stored copies to
 * pin down when a read gives a value, nothing or a failure. The fixture turns issue reports into
 * strings in mReports, and the tests compare these and the log with each result. The object under
 * kMain sits in the preference store and falls back to the file under kBackup; the other keys
 * tested have no fallback. Once a read of kMain has failed on both copies, writes to either are
 * refused, so the order of reads and writes within a test matters.
 */
#include "framework/IssueReport.h"
#include "framework/PlayerPrefsEx.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Resettable.h"
#include "engine/core/World.h"
#include "engine/storage/FileWriter.h"
#include "framework/CommonEvent.h"
#include "framework/SaveDataManager.h"
#include "framework/SerializableDictionary.h"
#include "support/EngineTest.h"

namespace {

// The main payload. Its fields cover a number, text, a list and an ordered dictionary, so one
// round trip exercises each kind.
struct TestRecord {
    static constexpr std::string_view kSaveTypeTag = "TestRecord";
    int64_t gold = 0;
    // A non-empty default lets a test tell a name that was absent from the stored bytes from one
    // stored as empty text.
    std::string name = "新手";
    std::vector<int> list;
    Serialization::SerializableDictionary<std::string, std::string> flags;
};
// The WITH_DEFAULT form takes absent fields from a default-constructed record instead of throwing.
// A field that is present with the wrong kind still throws. The macro has to stay in the type's
// own namespace, or the JSON library will not find the conversions.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TestRecord, gold, name, list, flags)

struct OtherRecord {
    // The tag alone keeps the two records apart: gold exists in both, and the fields TestRecord
    // adds would simply take their defaults.
    static constexpr std::string_view kSaveTypeTag = "OtherRecord";
    int64_t gold = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OtherRecord, gold)

struct Unencodable {
    static constexpr std::string_view kSaveTypeTag = "Unencodable";
};
// Throws while the object is being turned into JSON, which gives the tests a serialization failure
// on demand.
void to_json(nlohmann::json&, const Unencodable&) {
    throw std::runtime_error("cannot encode");
}
void from_json(const nlohmann::json&, Unencodable&) {}

// Also used when an optional record is compared with a plain one, as in the checks on
// GetObjectFromFile.
bool operator==(const TestRecord& a, const TestRecord& b) {
    return a.gold == b.gold && a.name == b.name && a.list == b.list && a.flags == b.flags;
}

// Records made here differ only in gold, so that number shows which copy was read: in the damage
// tests 5 is the backup and 1 is a write that must be refused.
TestRecord Record(int64_t gold) {
    TestRecord r;
    r.gold = gold;
    r.list = {1, 2, 3};
    // Keys go in out of alphabetical order, so a container or encoding that sorted them would give
    // a, z and fail the order check.
    r.flags.Set("z", "last");
    r.flags.Set("a", "first");
    return r;
}

const std::string kMain = Constant::KEY_USER_SAVE_DATA;
const std::string kBackup = Constant::KEY_USER_SAVE_DATA_BACKUP;

class PlayerPrefsExTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        RecordReports();
    }
    // Separate from SetUp so that a test which resets the engine can install the reporter again.
    void RecordReports() {
        IssueReport::SetReporter([this](const std::string& title, const std::string& content) {
            mReports.push_back(title + " " + content);
        });
    }
    // get() waits for the write to finish, so the file is complete before the test goes on. A
    // failed ASSERT here leaves only this helper, not the calling test.
    void WriteBackup(const TestRecord& r) { ASSERT_TRUE(PlayerPrefsEx::SetObjectToFile(kBackup, r).get()); }
    // Bypasses the encoding to plant arbitrary bytes. The temporary stream closes at the end of
    // the statement, so a read straight afterwards sees them; an empty string leaves a zero-length
    // file.
    void WriteRaw(const std::string& key, const std::string& bytes) {
        std::ofstream(PlayerPrefsEx::FilePathOf(key), std::ios::binary) << bytes;
    }
    // A missing file and an empty one both come back as "", so a comparison of two results cannot
    // tell these states apart.
    std::string ReadRaw(const std::string& key) {
        auto bytes = engine::ReadWholeFile(PlayerPrefsEx::FilePathOf(key));
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    }
    // Tests compare the whole vector, so an extra report fails them too. Loops have to clear it
    // between rounds.
    std::vector<std::string> mReports;
};

TEST_F(PlayerPrefsExTest, PlainValuesPassThroughAndReachTheDiskOnSave) {
    PlayerPrefsEx::SetString("s", "文字");
    PlayerPrefsEx::SetInt("i", 7);
    PlayerPrefsEx::SetFloat("f", 2.5f);
    EXPECT_EQ(PlayerPrefsEx::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefsEx::GetString("missing"), "");
    EXPECT_EQ(PlayerPrefsEx::GetFloat("missing", 1.0f), 1.0f);
    ASSERT_TRUE(PlayerPrefsEx::Save());
    // Drops the values held in memory, so the reads below can succeed only from what Save put on
    // disk.
    engine::PreferenceStore::Instance().Discard();
    EXPECT_EQ(PlayerPrefsEx::GetString("s"), "文字");
    EXPECT_EQ(PlayerPrefsEx::GetInt("i"), 7);
    EXPECT_EQ(PlayerPrefsEx::GetFloat("f"), 2.5f);
    PlayerPrefsEx::DeleteKey("s");
    EXPECT_FALSE(PlayerPrefsEx::HasKey("s"));
    PlayerPrefsEx::DeleteAll();
    EXPECT_FALSE(PlayerPrefsEx::HasKey("i"));
}

TEST_F(PlayerPrefsExTest, AnObjectIsStoredAsBase64AndReadBackWhole) {
    PlayerPrefsEx::SetObject("slot", Record(99));
    const std::string text = PlayerPrefsEx::GetString("slot");
    EXPECT_TRUE(engine::Base64::Decode(text).has_value());
    auto loaded = PlayerPrefsEx::GetObject<TestRecord>("slot");
    ASSERT_TRUE(loaded.value.has_value());
    EXPECT_EQ(*loaded.value, Record(99));
    std::vector<std::string> order;
    for (const auto& [k, v] : loaded.value->flags) order.push_back(k);
    EXPECT_EQ(order, (std::vector<std::string>{"z", "a"}));
}

// No value together with no failure is the sign of a first launch; a damaged save has no value
// either, but Failed() is true.
TEST_F(PlayerPrefsExTest, FirstLaunchGivesNothingWithoutAWord) {
    auto loaded = PlayerPrefsEx::GetObject<TestRecord>(kMain);
    EXPECT_FALSE(loaded.value.has_value());
    EXPECT_FALSE(loaded.Failed());
    EXPECT_TRUE(mLog.empty());
    EXPECT_TRUE(mReports.empty());
}

// IntTyped stores a number under the key, so the store has a value there but no text to decode.
enum class MainValue { Absent, Empty, IntTyped, Undecodable };
enum class BackupFile { Intact, Damaged, ZeroLength, Absent };
// Backup means the value came from the file, with report code 1. NewGame means no value, no
// failure and no report. Stop means a failure with code 2, after which both copies are protected.
enum class Outcome { Backup, NewGame, Stop };

struct DamageCase {
    // Becomes part of the test's name, so gtest needs it to be unique, non-empty and free of
    // spaces and dashes.
    const char* name;
    MainValue main;
    BackupFile backup;
    Outcome outcome;
};

class SaveDamageTest : public PlayerPrefsExTest, public testing::WithParamInterface<DamageCase> {
  protected:
    void Arrange() {
        // Starts without a file, so the Absent case holds; removing a file that does not exist is
        // not an error.
        std::filesystem::remove(PlayerPrefsEx::FilePathOf(kBackup));
        if (GetParam().backup == BackupFile::Intact) WriteBackup(Record(5));
        if (GetParam().backup == BackupFile::Damaged) WriteRaw(kBackup, "MFSV broken");
        if (GetParam().backup == BackupFile::ZeroLength) WriteRaw(kBackup, "");
        if (GetParam().main == MainValue::Empty) PlayerPrefsEx::SetString(kMain, "");
        if (GetParam().main == MainValue::IntTyped) PlayerPrefsEx::SetInt(kMain, 7);
        if (GetParam().main == MainValue::Undecodable) PlayerPrefsEx::SetString(kMain, "not base64!");
        ASSERT_TRUE(PlayerPrefsEx::Save());
        // Together with the Save above, this makes the read under test start from disk, as after a
        // restart.
        engine::PreferenceStore::Instance().Discard();
        mLog.clear();
    }
    // The prefix keeps the stored type in the comparison: the number 7 gives "int:7" and the text
    // 7 would give "text:7", so a rewrite that changed only the type is noticed.
    std::string MainBytes() {
        if (!PlayerPrefsEx::HasKey(kMain)) return "(absent)";
        auto text = engine::PreferenceStore::Instance().GetString(kMain);
        return text ? "text:" + *text : "int:" + std::to_string(PlayerPrefsEx::GetInt(kMain));
    }
};

// Every damaged start: what is read, and that reading and a refused save leave every copy's bytes.
TEST_P(SaveDamageTest, ANewGameOnlyWhenNoCopyIsThere) {
    Arrange();
    const std::string mainBefore = MainBytes(), backupBefore = ReadRaw(kBackup);
    auto loaded = PlayerPrefsEx::GetObject<TestRecord>(kMain);
    EXPECT_EQ(MainBytes(), mainBefore);
    EXPECT_EQ(ReadRaw(kBackup), backupBefore);
    switch (GetParam().outcome) {
        case Outcome::Backup:
            ASSERT_TRUE(loaded.value.has_value());
            EXPECT_EQ(*loaded.value, Record(5));
            EXPECT_TRUE(PlayerPrefsEx::WasMainSaveReadFromBackup());
            EXPECT_TRUE(LogContains("读取备份存档成功"));
            EXPECT_EQ(mReports, std::vector<std::string>{"存档读取失败 错误code:1"});
            break;
        case Outcome::NewGame:
            EXPECT_FALSE(loaded.value.has_value());
            EXPECT_FALSE(loaded.Failed());
            EXPECT_FALSE(PlayerPrefsEx::WasMainSaveReadFromBackup());
            EXPECT_TRUE(mReports.empty());
            break;
        case Outcome::Stop:
            EXPECT_EQ(loaded.failure, "存档反序列化失败");
            EXPECT_TRUE(LogContains("读取备份存档失败"));
            EXPECT_EQ(mReports, std::vector<std::string>{"存档读取失败 错误code:2"});
            // The file write is judged by its result and both writes by the bytes compared below.
            // With an absent main value MainBytes must still give "(absent)", so the refusal also
            // covers creating the key.
            PlayerPrefsEx::SetObject(kMain, Record(1));
            EXPECT_FALSE(PlayerPrefsEx::SetObjectToFile(kBackup, Record(1)).get());
            EXPECT_EQ(MainBytes(), mainBefore);
            EXPECT_EQ(ReadRaw(kBackup), backupBefore);
            break;
    }
}

// While main holds no text, the backup decides: intact gives Backup, damaged gives Stop,
// zero-length or absent gives NewGame. An undecodable main turns that last group into Stop,
// because a save was there and starting afresh would overwrite it.
INSTANTIATE_TEST_SUITE_P(
    Copies, SaveDamageTest,
    testing::Values(
        DamageCase{"AbsentMainIntactBackup", MainValue::Absent, BackupFile::Intact, Outcome::Backup},
        DamageCase{"AbsentMainDamagedBackup", MainValue::Absent, BackupFile::Damaged, Outcome::Stop},
        DamageCase{"AbsentMainEmptyBackup", MainValue::Absent, BackupFile::ZeroLength, Outcome::NewGame},
        DamageCase{"AbsentMainNoBackup", MainValue::Absent, BackupFile::Absent, Outcome::NewGame},
        DamageCase{"EmptyMainIntactBackup", MainValue::Empty, BackupFile::Intact, Outcome::Backup},
        DamageCase{"EmptyMainDamagedBackup", MainValue::Empty, BackupFile::Damaged, Outcome::Stop},
        DamageCase{"EmptyMainNoBackup", MainValue::Empty, BackupFile::Absent, Outcome::NewGame},
        DamageCase{"IntMainIntactBackup", MainValue::IntTyped, BackupFile::Intact, Outcome::Backup},
        DamageCase{"IntMainDamagedBackup", MainValue::IntTyped, BackupFile::Damaged, Outcome::Stop},
        DamageCase{"IntMainNoBackup", MainValue::IntTyped, BackupFile::Absent, Outcome::NewGame},
        DamageCase{"UndecodableMainIntactBackup", MainValue::Undecodable, BackupFile::Intact,
                   Outcome::Backup},
        DamageCase{"UndecodableMainDamagedBackup", MainValue::Undecodable, BackupFile::Damaged,
                   Outcome::Stop},
        DamageCase{"UndecodableMainEmptyBackup", MainValue::Undecodable, BackupFile::ZeroLength,
                   Outcome::Stop},
        DamageCase{"UndecodableMainNoBackup", MainValue::Undecodable, BackupFile::Absent, Outcome::Stop}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerPrefsExTest, AnUndecodableMainSaveFallsBackToTheBackup) {
    const char* mainTexts[] = {"not base64!", "Zm9vYmFy"};  // not Base64; Base64 of no saved object
    for (const char* text : mainTexts) {
        WriteBackup(Record(5));
        PlayerPrefsEx::SetString(kMain, text);
        auto loaded = PlayerPrefsEx::GetObject<TestRecord>(kMain);
        ASSERT_TRUE(loaded.value.has_value()) << text;
        EXPECT_EQ(*loaded.value, Record(5));
        EXPECT_TRUE(LogContains("无法反序列化二级制字符串："));
        EXPECT_TRUE(LogContains("读取备份存档成功"));
        EXPECT_EQ(mReports, std::vector<std::string>{"存档读取失败 错误code:1"});
        mReports.clear();
        // The next save may replace the damaged main value.
        PlayerPrefsEx::SetObject(kMain, Record(6));
        // The backup still holds 5, so reading 6 shows that the main value was replaced and is
        // used again.
        EXPECT_EQ(PlayerPrefsEx::GetObject<TestRecord>(kMain).value, Record(6));
    }
}

TEST_F(PlayerPrefsExTest, BothCopiesUnreadableStopsLoadingAndProtectsThem) {
    const char* backups[] = {nullptr, "", "MFSV broken"};  // missing, empty, damaged
    for (const char* backup : backups) {
        // A failed load leaves both copies refusing writes, so each round resets the engine before
        // planting its own damage.
        engine::ResetAll();
        RecordReports();
        std::filesystem::remove(PlayerPrefsEx::FilePathOf(kBackup));
        if (backup) WriteRaw(kBackup, backup);
        PlayerPrefsEx::SetString(kMain, "damaged");
        auto loaded = PlayerPrefsEx::GetObject<TestRecord>(kMain);
        EXPECT_TRUE(loaded.Failed());
        EXPECT_EQ(loaded.failure, "存档反序列化失败");
        EXPECT_TRUE(LogContains("读取备份存档失败"));
        EXPECT_EQ(mReports, std::vector<std::string>{"存档读取失败 错误code:2"});
        mReports.clear();
        PlayerPrefsEx::SetObject(kMain, Record(1));
        EXPECT_FALSE(PlayerPrefsEx::SetObjectToFile(kBackup, Record(1)).get());
        EXPECT_EQ(PlayerPrefsEx::GetString(kMain), "damaged");
        // nullptr maps to "" because ReadRaw gives that for a missing file.
        EXPECT_EQ(ReadRaw(kBackup), backup ? backup : "");
        EXPECT_TRUE(LogContains("存档已损坏，不覆盖："));
    }
}

TEST_F(PlayerPrefsExTest, OtherKeysGiveNothingOrTheDefaultWhenDamaged) {
    PlayerPrefsEx::SetString("REFLASH_DATA_KEY", "damaged");
    auto loaded = PlayerPrefsEx::GetObject<TestRecord>("REFLASH_DATA_KEY");
    EXPECT_FALSE(loaded.value.has_value());
    EXPECT_FALSE(loaded.Failed());
    EXPECT_FALSE(LogContains("读取备份存档"));
    EXPECT_TRUE(mReports.empty());
    // The default replaces a value that is present but cannot be decoded.
    EXPECT_EQ(PlayerPrefsEx::GetObject<TestRecord>("REFLASH_DATA_KEY", Record(3)), Record(3));
    // An absent key gives nothing even though a default is passed.
    EXPECT_FALSE(PlayerPrefsEx::GetObject<TestRecord>("absent", Record(3)).has_value());
}

TEST_F(PlayerPrefsExTest, ARecordOfAnotherTypeIsUndecodable) {
    PlayerPrefsEx::SetObject("slot", OtherRecord{12});
    EXPECT_FALSE(PlayerPrefsEx::GetObject<TestRecord>("slot").value.has_value());
    EXPECT_TRUE(PlayerPrefsEx::GetObject<OtherRecord>("slot").value.has_value());
}

TEST_F(PlayerPrefsExTest, MissingFieldsKeepDefaultsAndUnknownFieldsAreIgnored) {
    // Built by hand to imitate a save with fewer fields and one unknown field. Only gold is taken
    // from it.
    const auto bytes = engine::SaveEnvelope::Encode("TestRecord", {{"gold", 8}, {"futureField", true}});
    PlayerPrefsEx::SetString("slot", engine::Base64::Encode(bytes));
    auto loaded = PlayerPrefsEx::GetObject<TestRecord>("slot").value;
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->gold, 8);
    EXPECT_EQ(loaded->name, "新手");
}

TEST_F(PlayerPrefsExTest, AFieldOfTheWrongKindIsUndecodable) {
    // Defaults cover absent fields only. Here gold is present as text, so its conversion to a
    // number fails and the whole record is rejected.
    const auto bytes = engine::SaveEnvelope::Encode("TestRecord", {{"gold", "lots"}});
    PlayerPrefsEx::SetString("slot", engine::Base64::Encode(bytes));
    EXPECT_FALSE(PlayerPrefsEx::GetObject<TestRecord>("slot").value.has_value());
}

TEST_F(PlayerPrefsExTest, AnUnencodableObjectLeavesThePreviousValue) {
    PlayerPrefsEx::SetString("slot", "before");
    PlayerPrefsEx::SetObject("slot", Unencodable{});
    EXPECT_EQ(PlayerPrefsEx::GetString("slot"), "before");
    EXPECT_TRUE(LogContains("序列化失败：slot"));
    EXPECT_FALSE(PlayerPrefsEx::SetObjectToFile("slot", Unencodable{}).get());
}

TEST_F(PlayerPrefsExTest, FilesRoundTripAndKeysThatAreNotPlainNamesAreRefused) {
    WriteBackup(Record(4));
    EXPECT_EQ(PlayerPrefsEx::GetObjectFromFile<TestRecord>(kBackup), Record(4));
    // The first key would climb out of the data directory and the second would need a
    // subdirectory. Empty names and names with a leading dot are refused as well.
    for (const char* key : {"../escape", "a/b", "", ".hidden"}) {
        EXPECT_FALSE(PlayerPrefsEx::SetObjectToFile(key, Record(1)).get()) << key;
        EXPECT_FALSE(PlayerPrefsEx::GetObjectFromFile<TestRecord>(key).has_value()) << key;
    }
    EXPECT_FALSE(std::filesystem::exists(mDataDir + "/../escape.bat"));
}

TEST_F(PlayerPrefsExTest, LosingFocusFlushesTheStore) {
    engine::GameObject* managers = engine::World::Instance().GetActiveScene().CreateObject("Managers");
    managers->AddComponent<CommonEvent>();
    managers->AddComponent<SaveDataManager>();
    Step();
    // Leaves an unsaved change. Save is not called in this test, so the flush has to come from the
    // focus event.
    PlayerPrefsEx::SetInt("k", 1);
    engine::World::Instance().SendApplicationFocus(false);
    EXPECT_FALSE(engine::PreferenceStore::Instance().HasUnsavedChanges());
}

}  // namespace
