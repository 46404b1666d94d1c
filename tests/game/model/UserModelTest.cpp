/*
 * Follows the UserModel singleton through its life: a new game built from the tables, saving,
 * loading with a backup to fall back on, repair against changed tables, adding mantises, and the
 * daily and seven-day resets. The first access to the instance after a Restart loads the save, or
 * builds a new game when there is none. Init then mends the loaded data, and the tests that send
 * messages to the model call it first. Saving depends on two pieces of state, the finished guide
 * groups and mDataIsChanged, so tests that need a save on disk set both. The daily resets also
 * depend on day flags held by ReflashDataManager when one is in the scene.
 */
#include "model/UserModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "ModelTestBase.h"
#include "engine/storage/PreferenceStore.h"
#include "farm/BattleMantisObjectData.h"
#include "farm/BreedManager.h"
#include "farm/BreedScene.h"
#include "framework/CommonEventType.h"
#include "framework/Constant.h"
#include "framework/PlayerPrefsEx.h"
#include "framework/ReflashDataManager.h"
#include "model/ModelHooks.h"

namespace {

// Adds save-file checks, guide rows and a save-and-reload step to the model test base. Tests reach
// the model through Model(), so the first call after a Restart is the one that loads.
class UserModelTest : public ModelTestBase {
  protected:
    UserModel& Model() { return UserModel::Instance(); }
    // Asks the whole preference store, not one key: any other unsaved preference would also make
    // this false.
    static bool MainSaveIsOnDisk() { return !engine::PreferenceStore::Instance().HasUnsavedChanges(); }
    // Looks at the file itself, so call WaitForFiles first, or a write still under way gives a
    // wrong answer.
    static bool BackupExists() {
        return std::filesystem::exists(PlayerPrefsEx::FilePathOf(Constant::KEY_USER_SAVE_DATA_BACKUP));
    }
    // Gives the group a single step. The group number goes into ID and decides whether the group
    // belongs to the start guide.
    static void GuideStep(const std::string& id, int group) {
        Static_Guide_t row;
        row.GuideID = id;
        row.ID = group;
        row.Index = 1;
        StaticDataInterface::Guide.mDatas.insert_or_assign(id, row);
    }
    // Writes the current model as the save and forgets it, so the next access loads it.
    void SaveAndForget() {
        // SaveData writes nothing until the start guide is finished and the data is marked as
        // changed. Without these two lines the next access could build a new game instead of
        // loading this one.
        if (Model().mFinishedGuideGroupList.empty()) FinishStartGuide(Model());
        Model().mDataIsChanged = true;
        Model().SaveData();
        Restart();
    }
};

// Checks the new game in two stages: what the first access alone builds, then what is there after
// Init.
TEST_F(UserModelTest, FirstStartBuildsTheNewGameFromTheTables) {
    UserModel& m = Model();
    // Stops the test if the count is wrong, since front() is read further down.
    ASSERT_EQ(m.mMyMantisInfos.size(), 2u);
    std::vector<std::string> species;
    std::vector<int64_t> indexes;
    for (const auto& [uid, mantis] : m.mMyMantisInfos) {
        species.push_back(mantis.ID);
        indexes.push_back(mantis.index);
        EXPECT_EQ(mantis.place, MantisPlace::Breed);
        EXPECT_EQ(mantis.uid, uid);
    }
    EXPECT_EQ(species, (std::vector<std::string>{"M1", "M2"}));
    EXPECT_EQ(indexes, (std::vector<int64_t>{1, 2}));
    // Holds the last index given out, not the next one, so the next mantis gets 3.
    EXPECT_EQ(m.mMyMantisIndex, 2);
    const MyMantisInfo& first = m.mMyMantisInfos.front().second;
    EXPECT_FLOAT_EQ(first.hunger, 100);
    EXPECT_FLOAT_EQ(first.extraZiZhi, 10);    // raised to the quality's floor
    ASSERT_EQ(first.talentInfos.size(), 1u);  // the talent missing from the table is dropped
    EXPECT_EQ(first.talentInfos.at("T1").level, 2);

    EXPECT_EQ(m.mProps.at("Gold"), 500);
    EXPECT_EQ(m.mProps.at("Shard_1_1"), 1);
    EXPECT_EQ(m.mProps.at("Shard_2_1"), 1);
    EXPECT_EQ(m.mChapterID, 1);
    EXPECT_EQ(m.mMainTaskID, "MainTask1");
    EXPECT_EQ(m.mMainTaskStatus, TaskStatus::Pending);
    EXPECT_EQ(m.mChallengeTaskRoundIndex, 1);
    EXPECT_EQ(m.mChallengeTaskDayIndex, 1);
    EXPECT_EQ(m.mAllChallengeTaskInfos.size(), 2u);
    EXPECT_EQ(m.mChallengeTaskRoundRewards.size(), 2u);
    EXPECT_EQ(m.mAchievementInfos.size(), 2u);
    EXPECT_EQ(m.mUnlcokLandID, 10001);
    EXPECT_EQ(m.mOneByOneLevelID, 20001);
    ASSERT_EQ(m.mSpecimentSlotInfos.size(), 3u);
    EXPECT_EQ(m.mSpecimentSlotInfos.at(1).statue, SpecimenSlotStatue::Free);
    EXPECT_EQ(m.mSpecimentSlotInfos.at(2).statue, SpecimenSlotStatue::Lock);
    EXPECT_EQ(m.mSpecimentSlotInfos.at(3).statue, SpecimenSlotStatue::Lock);
    EXPECT_EQ(m.mTrainEventPointCount, 5);
    EXPECT_EQ(m.mTrainEventTriggerDownTime, 300);
    EXPECT_EQ(m.mButterflyCD, 120);
    EXPECT_EQ(m.mDrawCardHeroMantisAdsTimes, 10);
    EXPECT_EQ(m.mSampleMantisTypeIDs, (std::vector<std::string>{"M1", "M2"}));
    EXPECT_EQ(m.mSampleMantisTypeShows, (std::vector<std::string>{"M1", "M2"}));
    // The time comes from the test clock, so it can be compared exactly.
    EXPECT_EQ(m.mLastReflashTime, mClock->NowMs());
    EXPECT_TRUE(m.mIsLoadFinish);
    EXPECT_TRUE(m.mDataIsChanged);

    m.Init();
    EXPECT_EQ(m.mFirstMantisQualitys, (std::vector<int>{100, 101, 107}));
    EXPECT_EQ(m.mStrengthInfos.size(), 17u);
    EXPECT_EQ(m.mStrengthPageGroups.size(), 5u);
}

TEST_F(UserModelTest, NewGameFiresNoTaskEventsButLaterMantisesDo) {
    int events = 0;
    // The hook has to be in place before the first Model() call, because that call builds the new
    // game and adds the two starting mantises.
    ModelHooks::Instance().execTaskEvent = [&](TaskType, int64_t, int) { ++events; };
    UserModel& m = Model();
    EXPECT_EQ(events, 0);
    MantisBaseInfo mantis;
    mantis.ID = "M3";
    m.AddMyMantis(mantis, MantisPlace::Breed);
    EXPECT_EQ(events, 2);  // a quality mantis and a new handbook species
}

// Walks through the conditions for saving one at a time: no group finished, then only group 2,
// then group 1 as well, then nothing changed. The backup waits for the start guide too.
TEST_F(UserModelTest, SavingWaitsForTheStartGuideAndAChange) {
    GuideStep("G1_1", 1);
    GuideStep("G2_1", 2);
    UserModel& m = Model();
    m.Init();
    MessageManager::Instance().EmitMessage(Constant::MSG_SAVE_DATA);
    EXPECT_FALSE(PlayerPrefsEx::HasKey(Constant::KEY_USER_SAVE_DATA));
    // A refused save has to keep the change mark, or the change would be lost for the next
    // attempt.
    EXPECT_TRUE(m.mDataIsChanged);
    MessageManager::Instance().EmitMessage(Constant::MSG_SAVE_DATA_BACKUP);
    // Waits before checking that no file exists, so that a late write can't slip past the check.
    WaitForFiles();
    EXPECT_FALSE(BackupExists());

    m.mFinishedGuideGroupList.push_back(2);
    MessageManager::Instance().EmitMessage(Constant::MSG_SAVE_DATA);
    EXPECT_FALSE(PlayerPrefsEx::HasKey(Constant::KEY_USER_SAVE_DATA)) << "a later group is not the start";
    m.mFinishedGuideGroupList.push_back(1);
    MessageManager::Instance().EmitMessage(Constant::MSG_SAVE_DATA);
    EXPECT_TRUE(PlayerPrefsEx::HasKey(Constant::KEY_USER_SAVE_DATA));
    EXPECT_TRUE(MainSaveIsOnDisk());
    EXPECT_FALSE(m.mDataIsChanged);
    EXPECT_TRUE(LogContains("用户信息保存成功"));

    // Plants a marker in place of the save. The previous save cleared the change mark, so another
    // save request must leave the marker as it is.
    PlayerPrefsEx::SetString(Constant::KEY_USER_SAVE_DATA, "untouched");
    MessageManager::Instance().EmitMessage(Constant::MSG_SAVE_DATA);
    EXPECT_EQ(PlayerPrefsEx::GetString(Constant::KEY_USER_SAVE_DATA), "untouched");

    // The change mark is still clear here, yet the backup is written: it needs the finished start
    // guide but no new change.
    MessageManager::Instance().EmitMessage(Constant::MSG_SAVE_DATA_BACKUP);
    WaitForFiles();
    EXPECT_TRUE(BackupExists());
    EXPECT_TRUE(LogContains("用户备份信息保存成功"));
}

// A start group that has no steps can never be played, so saving does not wait for it.
TEST_F(UserModelTest, AStartGuideGroupWithoutStepsCountsAsFinished) {
    struct Case {
        const char* what;
        std::vector<int> groups;
    };
    // Neither case has a step in a start group: one table is empty, the other holds just groups
    // above 999, which the start guide doesn't include.
    const std::vector<Case> cases = {{"no guide rows", {}}, {"only groups above 999", {1000, 1200}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StaticDataInterface::Guide.DeInit();
        for (int group : c.groups) GuideStep(std::to_string(group), group);
        UserModel& m = Model();
        // Clears the finished list so that the save can't go through because of a finished group,
        // and drops the key that the previous case left behind.
        m.mFinishedGuideGroupList.clear();
        m.mDataIsChanged = true;
        PlayerPrefsEx::DeleteKey(Constant::KEY_USER_SAVE_DATA);
        m.SaveData();
        EXPECT_TRUE(PlayerPrefsEx::HasKey(Constant::KEY_USER_SAVE_DATA));
        EXPECT_FALSE(m.mDataIsChanged);
    }
}

// The id generator starts afresh each run, so within the same second it gives the saved mantises'
// uids again; a new mantis draws again instead of replacing one.
TEST_F(UserModelTest, ARestartWithinTheSameSecondKeepsEverySavedMantis) {
    SaveAndForget();
    MantisBaseInfo info;
    info.ID = "M3";
    // The first pass loads the saved M1 and M2, then M3 is added four times. A uid used twice
    // would replace an entry and leave fewer than the six species expected below.
    for (int i = 0; i < 4; ++i) Model().AddMyMantis(info, MantisPlace::Breed);
    std::vector<std::string> species;
    for (const auto& [key, mantis] : Model().mMyMantisInfos) species.push_back(mantis.ID);
    EXPECT_EQ(species, (std::vector<std::string>{"M1", "M2", "M3", "M3", "M3", "M3"}));
}

TEST_F(UserModelTest, ASavedModelComesBackAsItWas) {
    Model().UpdateProps("Diamond", 7);
    Model().mBattleMantisPostions.push_back({1, 2, Model().mMyMantisInfos.front().first});
    // Done before the snapshot is taken. Otherwise SaveAndForget would finish the guide afterwards
    // and the loaded model would differ from the snapshot.
    FinishStartGuide(Model());
    // The cast picks the record part of the model, so the comparison covers the saved fields and
    // leaves out the rest.
    const nlohmann::json before = static_cast<const UserModelRecord&>(Model());
    SaveAndForget();
    nlohmann::json after = static_cast<const UserModelRecord&>(Model());
    // Saving clears the change mark, so this one field is taken over from the snapshot before
    // comparing.
    after["mDataIsChanged"] = before["mDataIsChanged"];
    EXPECT_EQ(after, before);
}

TEST_F(UserModelTest, DamagedSaveFallsBackToTheBackup) {
    Model().Init();
    Model().UpdateProps("Diamond", 7);
    SaveAndForget();
    // Loads the save that was just written and makes the backup from it. The file must be finished
    // before Restart, and the main save is damaged after it, so nothing in memory can write over
    // the damaged text.
    UserModel::Instance().SaveDataBackUp();
    WaitForFiles();
    Restart();
    PlayerPrefsEx::SetString(Constant::KEY_USER_SAVE_DATA, "bm90IGEgc2F2ZQ==");
    // The 7 diamonds can come from the backup alone, since the main save no longer holds them.
    EXPECT_EQ(Model().mProps.at("Diamond"), 7);
    EXPECT_TRUE(LogContains("读取备份存档成功"));
}

// A save that can't be read must not turn into a new game, which could later be saved over it. The
// second access throws as well, so the first failure leaves no usable instance behind, and the
// stored text stays as it was.
TEST_F(UserModelTest, DamagedSaveWithoutBackupStopsAndTouchesNeither) {
    PlayerPrefsEx::SetString(Constant::KEY_USER_SAVE_DATA, "bm90IGEgc2F2ZQ==");
    EXPECT_THROW(UserModel::Instance(), SaveDataLoadError);
    EXPECT_TRUE(LogContains("存档反序列化失败"));
    EXPECT_THROW(UserModel::Instance(), SaveDataLoadError);
    EXPECT_EQ(PlayerPrefsEx::GetString(Constant::KEY_USER_SAVE_DATA), "bm90IGEgc2F2ZQ==");
    WaitForFiles();
    EXPECT_FALSE(BackupExists());
}

// Init compares the loaded data with the tables. Mantises and eggs that refer to a missing species
// are dropped, upgrade levels are lowered to what the table has, and a mantis left in the tree
// hole goes back to the breeding area.
TEST_F(UserModelTest, RepairMendsWhatTheTablesNoLongerHold) {
    UserModel& m = Model();
    MyMantisInfo& hole = m.mMyMantisInfos.front().second;
    hole.place = MantisPlace::TreeHole;
    MyMantisInfo gone = hole;
    gone.uid = 77;
    gone.ID = "Removed";
    m.mMyMantisInfos[77] = gone;
    MantisEggInfo good;
    good.mantisInfo1.ID = good.mantisInfo2.ID = good.childMantisInfo.ID = "M1";
    MantisEggInfo badChild = good;
    // An egg names three mantises, and one missing species among them is enough to drop it. One
    // bad egg fails on the child and the other on a parent, so of the three only the egg in slot 0
    // stays.
    badChild.childMantisInfo.ID = "Removed";
    MantisEggInfo badParent = good;
    badParent.mantisInfo2.ID = "Removed";
    m.mMantisEggInfos[0] = good;
    m.mMantisEggInfos[1] = badChild;
    m.mMantisEggInfos[2] = badParent;
    m.mWareHouseEggInfos = {badParent, good};
    m.mStrengthInfos[StrengthType::Hp] = 9;      // the table's last level is 2
    m.mStrengthInfos[StrengthType::Attack] = 4;  // no rows: level 0
    // Group 3 is both the current and a finished group. Init resets the current step to 0 and 0
    // but keeps the group in the finished list.
    m.mGuideGroupID = 3;
    m.mGuideIndexID = 4;
    m.mFinishedGuideGroupList = {3};

    m.Init();
    EXPECT_EQ(m.mMyMantisInfos.size(), 2u);
    for (const auto& [uid, mantis] : m.mMyMantisInfos) EXPECT_EQ(mantis.place, MantisPlace::Breed);
    EXPECT_EQ(m.mMantisEggInfos.size(), 1u);
    EXPECT_TRUE(m.mMantisEggInfos.contains(0));
    EXPECT_EQ(m.mWareHouseEggInfos.size(), 1u);
    EXPECT_EQ(m.mStrengthInfos.at(StrengthType::Hp), 2);
    EXPECT_EQ(m.mStrengthInfos.at(StrengthType::Attack), 0);
    EXPECT_EQ(m.mGuideGroupID, 0);
    EXPECT_EQ(m.mGuideIndexID, 0);
    EXPECT_EQ(m.mFinishedGuideGroupList, (std::vector<int>{3}));
}

TEST_F(UserModelTest, AddingAMantisPlacesItOnTheFarmAndAnnouncesIt) {
    UserModel& m = Model();
    // Registered before the mantis is added, so that its announcement is recorded.
    Listen(Constant::MSG_NOTIFY_ADD_MANTIS_TO_BREED_AREA);
    // With a live farm scene the new mantis also gets a unit in BreedManager's list.
    engine::World::Instance().GetActiveScene().CreateObject("Farm")->AddComponent<BreedScene>();
    MantisBaseInfo given;
    given.ID = "M3";
    given.starQuality = 1;
    given.extraZiZhi = 50;
    // The molt count and the lock belong to the given mantis and aren't carried over: the added
    // one starts at 0 and unlocked. The talent that the table doesn't know is dropped, which
    // leaves one of two.
    given.moltTimes = 4;
    given.isLock = true;
    given.talentInfos["T1"] = {"T1", 3};
    given.talentInfos["Gone"] = {"Gone", 1};
    const int64_t uid = m.AddMyMantis(given, MantisPlace::TreeHole);

    const MyMantisInfo& added = m.mMyMantisInfos.at(uid);
    EXPECT_EQ(added.index, 3);
    EXPECT_EQ(added.place, MantisPlace::TreeHole);
    EXPECT_FLOAT_EQ(added.extraZiZhi, 50);  // no Quality row for 104: kept as given
    EXPECT_EQ(added.moltTimes, 0);
    EXPECT_FALSE(added.isLock);
    EXPECT_EQ(added.talentInfos.size(), 1u);
    ASSERT_EQ(BreedManager::Instance().GetBattleObjectList().size(), 1u);
    const auto* unit = dynamic_cast<BattleMantisObjectData*>(BreedManager::Instance().GetBattleObjectList()[0]);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->MantisUid(), uid);
    ASSERT_EQ(RouteCount(Constant::MSG_NOTIFY_ADD_MANTIS_TO_BREED_AREA), 1);
    EXPECT_EQ(std::any_cast<int64_t>(mRoutes.back().second), uid);
    EXPECT_NE(std::find(m.mFirstMantisQualitys.begin(), m.mFirstMantisQualitys.end(), 104),
              m.mFirstMantisQualitys.end());

    MantisBaseInfo unknown;
    unknown.ID = "Nobody";
    // An unknown species returns 0 in place of a uid and uses up no index, so the counter stays at
    // 3.
    EXPECT_EQ(m.AddMyMantis(unknown, MantisPlace::Breed), 0);
    EXPECT_EQ(m.mMyMantisIndex, 3);
}

// BreedManager must not hold on to a destroyed scene. After the Step its scene reference tests
// false, and adding a mantis still works and returns a uid.
TEST_F(UserModelTest, FarmIsNotCalledWhenItsSceneIsGone) {
    auto* farmObject = engine::World::Instance().GetActiveScene().CreateObject("Farm");
    farmObject->AddComponent<BreedScene>();
    engine::World::Instance().Destroy(farmObject);
    Step();
    EXPECT_FALSE(BreedManager::Instance().mScene);
    MantisBaseInfo given;
    given.ID = "M3";
    EXPECT_NE(Model().AddMyMantis(given, MantisPlace::Breed), 0);
}

TEST_F(UserModelTest, DailyResetZeroesTheDailyCounters) {
    UserModel& m = Model();
    m.mIsSignIn = true;
    m.mIsShowFiveStar = true;
    m.mGoldEnoughAdsTimes = m.mDiamondEnoughAdsTimes = m.mExpEnoughAdsTimes = m.mSkipBreedEggAdsTimes = 2;
    m.mSanXianGuiDongTimes = m.mSanXianGuiDongAdsTimes = m.mADRedeemMantisCount = 3;
    m.mBreedHelperUseTimes = m.mADSpecimenCount = 4;
    // Cleared so that the last check proves that the reset itself marks the data as changed. The
    // reset is reached through the message, which is why Init comes first.
    m.mDataIsChanged = false;
    m.Init();
    MessageManager::Instance().EmitMessage(CommonEventType::COMMON_EVENT_REFLASH_DATA);
    EXPECT_FALSE(m.mIsSignIn);
    EXPECT_FALSE(m.mIsShowFiveStar);
    for (int64_t counter :
         {m.mGoldEnoughAdsTimes, m.mDiamondEnoughAdsTimes, m.mExpEnoughAdsTimes, m.mSkipBreedEggAdsTimes})
        EXPECT_EQ(counter, 0);
    // A second loop because these counters are int: a braced list needs a single element type, and
    // the first list holds int64_t.
    for (int counter : {m.mSanXianGuiDongTimes, m.mSanXianGuiDongAdsTimes, m.mADRedeemMantisCount,
                        m.mBreedHelperUseTimes, m.mADSpecimenCount})
        EXPECT_EQ(counter, 0);
    EXPECT_TRUE(m.mDataIsChanged);
}

// A counter used today has its day flag set in the daily store; the reset leaves it alone.
TEST_F(UserModelTest, DailyResetKeepsTheCountersWhoseDayFlagIsSetToday) {
    struct Case {
        const char* flag;
        std::function<int64_t(const UserModel&)> counter;
    };
    const std::vector<Case> cases = {
        {Constant::KEY_SIGN_IN, [](const UserModel& m) { return int64_t{m.mIsSignIn}; }},
        {Constant::KEY_GOLD_ENOUGH_ADS_TIMES, [](const UserModel& m) { return m.mGoldEnoughAdsTimes; }},
        {Constant::KEY_SKIP_BREED_EGG_ADS_TIMES, [](const UserModel& m) { return m.mSkipBreedEggAdsTimes; }},
        {Constant::KEY_SMALL_GAME_TIMES,
         [](const UserModel& m) { return int64_t{m.mSanXianGuiDongTimes + m.mSanXianGuiDongAdsTimes}; }},
        {Constant::KEY_SPECIMENT_ADS_TIMES, [](const UserModel& m) { return int64_t{m.mADSpecimenCount}; }},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh start: a day flag left over from the case before would keep that
        // counter alive as well.
        Restart();
        engine::World::Instance()
            .GetActiveScene()
            .CreateObject("ReflashDataManager")
            ->AddComponent<ReflashDataManager>();
        UserModel& m = Model();
        m.mIsSignIn = true;
        m.mGoldEnoughAdsTimes = m.mSkipBreedEggAdsTimes = 2;
        m.mSanXianGuiDongTimes = m.mSanXianGuiDongAdsTimes = m.mADSpecimenCount = 1;
        ReflashDataManager::Instance()->SetBool(c.flag, true);
        m.RefreshNextDayData();
        for (const Case& other : cases)
            EXPECT_EQ(other.counter(m) != 0, other.flag == c.flag) << c.flag << " set, " << other.flag;
    }
}

// Advancing the challenge day sets its flag, so a second reset on the same day keeps the day.
TEST_F(UserModelTest, SevenDayChallengeAdvancesOncePerDay) {
    engine::World::Instance()
        .GetActiveScene()
        .CreateObject("ReflashDataManager")
        ->AddComponent<ReflashDataManager>();
    UserModel& m = Model();
    // Starts with the flag clear so that the first reset may advance the day from 3 to 4. The
    // second finds it set and stays at 4.
    ReflashDataManager::Instance()->SetBool(Constant::KEY_7_DAY_CHALLENGE_TASK, false);
    m.mChallengeTaskDayIndex = 3;
    m.RefreshNextDayData();
    EXPECT_EQ(m.mChallengeTaskDayIndex, 4);
    EXPECT_TRUE(ReflashDataManager::Instance()->GetBool(Constant::KEY_7_DAY_CHALLENGE_TASK));
    m.RefreshNextDayData();
    EXPECT_EQ(m.mChallengeTaskDayIndex, 4);
}

// The daily reset clears the shown mark only while the prompt isn't completed; once it is, the
// mark stays and the prompt doesn't come back the next day.
TEST_F(UserModelTest, CompletedRatingPromptStaysShown) {
    UserModel& m = Model();
    m.mIsCompleteFiveStar = true;
    m.mIsShowFiveStar = true;
    m.RefreshNextDayData();
    EXPECT_TRUE(m.mIsShowFiveStar);
}

TEST_F(UserModelTest, SevenDayChallengeAdvancesOnlyPastClaimedRounds) {
    struct Case {
        int day;
        bool allClaimed;
        int expectedDay;
        int expectedRound;
    };
    // Days 3 and 6 move on even with unclaimed rewards. Day 7 is held until the round's rewards
    // are claimed, then day 1 of round 2 begins.
    for (const Case& c :
         {Case{3, false, 4, 1}, Case{6, false, 7, 1}, Case{7, false, 7, 1}, Case{7, true, 1, 2}}) {
        Restart();
        UserModel& m = Model();
        m.mChallengeTaskDayIndex = c.day;
        // The reference writes straight into the model's reward map.
        for (auto& [id, claimed] : m.mChallengeTaskRoundRewards) claimed = c.allClaimed;
        m.RefreshChallengeDayIndex();
        EXPECT_EQ(m.mChallengeTaskDayIndex, c.expectedDay) << c.day;
        EXPECT_EQ(m.mChallengeTaskRoundIndex, c.expectedRound) << c.day;
        // A new round replaces the old rewards and tasks with its own, so just the round 2 entries
        // remain.
        if (c.expectedRound == 2) {
            EXPECT_EQ(m.mChallengeTaskRoundRewards.size(), 1u);
            EXPECT_TRUE(m.mChallengeTaskRoundRewards.contains("R3"));
            EXPECT_EQ(m.mAllChallengeTaskInfos.size(), 1u);
            EXPECT_TRUE(m.mAllChallengeTaskInfos.contains("Challenge_2_101"));
        }
    }
}

// Compares the whole record before and after the message, so a field that the handler changes
// shows up without being named here.
TEST_F(UserModelTest, FocusRegainedReachesTheModelAndChangesNothing) {
    UserModel& m = Model();
    m.Init();
    const nlohmann::json before = static_cast<const UserModelRecord&>(m);
    MessageManager::Instance().EmitMessage(CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW);
    EXPECT_EQ(nlohmann::json(static_cast<const UserModelRecord&>(m)), before);
}

}  // namespace
