/*
 * Owns the one player model: loads or creates it, repairs it against the current tables, settles
 * elapsed time and writes it back. Instance builds it on first use; Init then subscribes to the
 * save and daily routes, runs the checks, applies the daily reset and pays the time since the last
 * settlement. Time moves through two sets of steps over the same countdown fields: the offline
 * ones take a span in seconds, the others move one second per call. Changes are recorded through
 * MarkChanged, whose flag decides whether SaveData writes.
 */
#include "model/UserModel.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resettable.h"
#include "framework/CommonEventType.h"
#include "framework/Constant.h"
#include "framework/GameSettings.h"
#include "framework/IdGenerater.h"
#include "framework/MessageManager.h"
#include "framework/PlayerPrefsEx.h"
#include "framework/ReflashDataManager.h"
#include "framework/SerializeHelper.h"
#include "model/FarmHooks.h"
#include "model/GameFunction.h"
#include "model/ModelHooks.h"
#include "model/RunningManager.h"
#include "model/SafeMath.h"
#include "model/StatInputs.h"
#include "model/TrustedTime.h"
#include "services/DataAnalyticsManager.h"
#include "tables/KeptTableValue.h"
#include "tables/StaticDataInterface.h"

namespace {

// CheckSafeData puts this quality into mFirstMantisQualitys when it is absent, so after Init
// AddMyMantis no longer appends it as a first.
constexpr int kAlwaysKnownQuality = 107;
constexpr const char* kSevenDayPoint = "7DayPoint";

// The holder is allocated once and never freed, so it stays usable during static destruction. The
// registered reset destroys only the model, and the next Instance call loads it again.
std::unique_ptr<UserModel>& Slot() {
    static auto* slot = [] {
        auto* s = new std::unique_ptr<UserModel>();
        engine::RegisterReset([s] { s->reset(); });
        return s;
    }();
    return *slot;
}

// The day flags live in the daily store; while there is none (outside the start scene) no flag is set.
bool IsDayFlagSet(const std::string& key) {
    const ReflashDataManager* store = ReflashDataManager::Instance();
    return store && store->GetBool(key);
}

bool IsKnownSpecies(const std::string& id) {
    return StaticDataInterface::MantisType.GetMantisType(id) != nullptr;
}

// Both parents and the child must have a species row; one missing row is enough for the load
// checks to drop the egg.
bool EggIsKnown(const MantisEggInfo& egg) {
    return IsKnownSpecies(egg.mantisInfo1.ID) && IsKnownSpecies(egg.mantisInfo2.ID) &&
           IsKnownSpecies(egg.childMantisInfo.ID);
}

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Without an installed hook the event is dropped, not queued.
void ExecTaskEvent(TaskType type, int64_t times, int condition) {
    if (const auto& hook = ModelHooks::Instance().execTaskEvent) hook(type, times, condition);
}

using IntSetting = KeptTableValue<StaticConfig, int32_t>;
using LongSetting = KeptTableValue<StaticConfig, int64_t>;

// The reader keeps the bare pointer after this call returns, so key must outlive it; pass string
// literals.
IntSetting KeptInt(const char* key) {
    return IntSetting(StaticDataInterface::Configs,
                      [key](const StaticConfig& c) { return c.GetIntDataById(key); });
}

// Settings read by the per-second steps.
const IntSetting kEventPointMax = KeptInt("EventPointMax");
const IntSetting kEventPointCD = KeptInt("EventPointCD");
const IntSetting kEventMaxCount = KeptInt("EventMaxCount");
const IntSetting kEventTriggerCD = KeptInt("EventTriggerCD");
const IntSetting kCardDrawMaxCount = KeptInt("CardDrawMaxCount");
const LongSetting kCardDrawCDTime(StaticDataInterface::Configs,
                                  [](const StaticConfig& c) { return c.GetLongDataById("CardDrawCDTime"); });

int64_t ConfigLong(const char* key) {
    return StaticDataInterface::Configs.GetLongDataById(key);
}

// Charges that refill one per interval up to a cap, caught up over t seconds away: the running
// countdown is paid first, then every whole interval; at the cap the countdown restarts full.
void CatchUpCharges(int64_t& count, int64_t& downTime, int64_t cap, int64_t interval, int64_t t) {
    const int64_t d = downTime;
    // The running countdown isn't used up yet, so no charge is due and only the remainder shrinks.
    if (t < d) {
        downTime = d - t;
        return;
    }
    // With count 2, countdown 30, interval 60 and t 100, 70 seconds remain after the first charge,
    // so n is 1, the count becomes 4 and the new countdown is 60 - (70 - 60) = 50. The zero check
    // prevents a division by zero.
    const int64_t n = interval == 0 ? 0 : (t - d) / interval;
    count += n + 1;
    // Reaching the cap discards leftover time, so the next countdown begins whole once a charge is
    // spent.
    if (count >= cap) {
        count = cap;
        downTime = interval;
    } else {
        downTime = interval - ((t - d) - n * interval);
    }
}

void CountDown(int64_t& value) {
    if (value > 0) --value;
}

// Stops at zero however long the span is: 40 left and 100 seconds away gives 0, not -60.
void CountDown(int64_t& value, int64_t t) {
    value = std::max<int64_t>(0, value - t);
}

// Saves of builds that numbered hero qualities 103 to 106 keep the draw counters under those keys;
// they move to the qualities 1 to 4 (order kept). Answers whether anything moved.
bool MoveOldHeroQualityCounters(engine::OrderedMap<int, int64_t>& times) {
    constexpr int kOldFirst = 103;
    constexpr int kOldLast = 106;
    // The shift is 102, so 103 becomes 1 and 106 becomes 4.
    constexpr int kShift = kOldFirst - 1;
    engine::OrderedMap<int, int64_t> moved;
    bool any = false;
    for (const auto& [quality, count] : times) {
        const bool old = quality >= kOldFirst && quality <= kOldLast;
        any = any || old;
        // An old and a new key can land on the same quality, and then the larger count wins: 103
        // with 12 and 1 with 5 leave 1 with 12.
        int64_t& into = moved[old ? quality - kShift : quality];
        into = std::max(into, count);
    }
    if (any) times = std::move(moved);
    return any;
}

}  // namespace

// Whatever changed may be an input of the statistics.
void UserModel::MarkChanged() {
    // SaveData skips a model without this flag, so a change that doesn't end here may never reach
    // the disk.
    mDataIsChanged = true;
    StatInputs::Drop();
}

void UserModel::SetDayFlag(const std::string& key) {
    if (ReflashDataManager* store = ReflashDataManager::Instance()) store->SetBool(key, true);
}

UserModel& UserModel::Instance() {
    std::unique_ptr<UserModel>& slot = Slot();
    // The slot is filled only after Load returns, so a load that throws leaves it empty and the
    // next call tries again.
    if (!slot) slot = Load();
    return *slot;
}

std::unique_ptr<UserModel> UserModel::Load() {
    ObjectLoadResult<UserModelRecord> saved =
        PlayerPrefsEx::GetObject<UserModelRecord>(Constant::KEY_USER_SAVE_DATA);
    // An unreadable save throws instead of falling through to the new-game branch, where fresh
    // start data could later be saved over it.
    if (saved.Failed()) {
        engine::Log::Error(saved.failure);
        throw SaveDataLoadError(saved.failure);
    }
    if (saved.value) {
        const bool moved = MoveOldHeroQualityCounters(saved.value->mDrawCardHeroMantisTimes);
        auto model = std::make_unique<UserModel>(std::move(*saved.value));
        // Marks the moved counters for saving, so the stored record takes the new keys too.
        if (moved) model->MarkChanged();
        return model;
    }
    // No save exists, so the model is filled with the start values of the tables.
    auto model = std::make_unique<UserModel>();
    model->LoadInitData();
    return model;
}

UserModel::UserModel(UserModelRecord record) : UserModelRecord(std::move(record)) {
    // The unlock table reads the chapter from this object through a plain pointer, which the
    // destructor must clear.
    StaticDataInterface::Unlock.SetChapterProvider(this);
}

UserModel::~UserModel() {
    StaticDataInterface::Unlock.SetChapterProvider(nullptr);
}

// Sets up a new player. mIsLoadFinish is set near the end, after the start mantises are added, so
// AddMyMantis and the handbook step raise no task events for them.
void UserModel::LoadInitData() {
    const StaticConfig& config = StaticDataInterface::Configs;
    UpdateProps(Constant::Gold_ID, config.GetLongDataById("StartGold"));
    for (const std::string& statue : config.GetStringArrayDataById("StartStatueIDs")) UpdateProps(statue, 1);
    mChapterID = config.GetIntDataById("StartGameLevelID");
    InitStrengthInfo();
    InitMainTaskInfo();
    for (const char* key : {"StartMantis1", "StartMantis2"}) {
        const std::string species = config.GetDataById(key);
        if (auto mantis = GameFunction::GetRewardMantisInfo(species, -1))
            AddMyMantis(*mantis, MantisPlace::Breed);
        // The species is shown in the handbook even when no reward mantis could be made from it.
        AddSampleMantisShow(species);
    }
    mIsFirstBuWenDingBreed = true;
    // Round and day must be set before InitChallengeTaskData, which picks its task and reward rows
    // by the round.
    mChallengeTaskRoundIndex = 1;
    mChallengeTaskDayIndex = 1;
    InitChallengeTaskData();
    // Event points start at their cap, while the trigger below starts with a full wait.
    mTrainEventPointCount = kEventPointMax.Get();
    mTrainEventPointDownTime = kEventPointCD.Get();
    mTrainEventTriggerDownTime = kEventTriggerCD.Get();
    InitAchievementInfo();
    InitSpeimentInfo();
    mUnlcokLandID = 10001;
    mOneByOneLevelID = 20001;
    mButterflyCD = ConfigLong("ButterflyOutputTime");
    mDrawCardHeroMantisAdsTimes = kCardDrawMaxCount.Get();
    mDrawCardHeroMantisAdsCD = kCardDrawCDTime.Get();
    // Gives Init a starting point, so a new player isn't paid for time before the game began.
    mLastReflashTime = TrustedTime::TimestampNow();
    mIsLoadFinish = true;
    MarkChanged();
}

// The order matters: the checks remove entries without table rows and fill in missing levels
// first, so the daily reset and the offline catch-up work on complete data.
void UserModel::Init() {
    MessageManager& bus = MessageManager::Instance();
    for (const char* route :
         {Constant::MSG_SAVE_DATA, Constant::MSG_SAVE_DATA_BACKUP, CommonEventType::COMMON_EVENT_REFLASH_DATA,
          CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW})
        bus.AddListener(route, this);
    mGuideGroupID = 0;
    mGuideIndexID = 0;
    CheckSafeData();
    RefreshNextDayData();
    const int64_t gap = TrustedTime::TimestampNow() - mLastReflashTime;
    // The gap is in milliseconds and is paid in whole seconds: 2500 gives 2. A gap under a second,
    // or a negative one after the clock moved back, pays nothing.
    if (gap >= 1000) UpdateOffLineData(gap / 1000);
    // Comes last so that the backup holds the repaired and settled state.
    SaveDataBackUp();
}

void UserModel::MessageCallbackHandler(const std::string& route, const std::any& /*msg*/) {
    if (route == Constant::MSG_SAVE_DATA) {
        SaveData();
    } else if (route == Constant::MSG_SAVE_DATA_BACKUP) {
        SaveDataBackUp();
    } else if (route == CommonEventType::COMMON_EVENT_REFLASH_DATA) {
        RefreshNextDayData();
    }
}

// Saving waits for the start guide group unless guides are switched off. A start group without
// steps (a guide table without rows, or without a group below 999) can never be played, so it
// counts as finished.
bool UserModel::IsSaveAllowed() const {
    if (GameSettings::Instance().GAME_GUIDE_OFF) return true;
    const StaticGuide& guide = StaticDataInterface::Guide;
    const int startGroup = guide.GetStartGuideGroupID();
    return guide.GetGuideGroup(startGroup).empty() || Contains(mFinishedGuideGroupList, startGroup);
}

// The model is written and the store flushed at once, so a written save is on disk; a flush that
// fails leaves the model marked changed, to be written again on the next save route.
void UserModel::SaveData() {
    if (!mDataIsChanged || !IsSaveAllowed()) return;
    // The cast picks the record base, the same type that Load reads back, so members of the model
    // class itself stay out of the save.
    const std::string text =
        SerializeHelper::BinarySerilizeToString(static_cast<const UserModelRecord&>(*this));
    mDataIsChanged = false;
    if (text.empty()) {
        engine::Log::Error(std::string("序列化失败：") + Constant::KEY_USER_SAVE_DATA);
        return;
    }
    PlayerPrefsEx::SetString(Constant::KEY_USER_SAVE_DATA, text);
    if (!PlayerPrefsEx::Save()) {
        MarkChanged();
        return;
    }
    engine::Log::Info("用户信息保存成功");
}

// Waits for a first regular save, so no backup appears while the start guide still blocks saving.
// It writes the model as it is in memory, whether or not it is marked changed.
void UserModel::SaveDataBackUp() {
    if (!PlayerPrefsEx::HasKey(Constant::KEY_USER_SAVE_DATA)) return;
    PlayerPrefsEx::SetObjectToFile(Constant::KEY_USER_SAVE_DATA_BACKUP,
                                   static_cast<const UserModelRecord&>(*this));
    engine::Log::Info("用户备份信息保存成功");
}

// Brings a loaded save in line with the current tables. The steps add what is missing and drop
// what has no row, so running them again on a repaired model changes nothing more.
void UserModel::CheckSafeData() {
    if (!Contains(mFirstMantisQualitys, kAlwaysKnownQuality))
        mFirstMantisQualitys.push_back(kAlwaysKnownQuality);
    InitStrengthInfo();
    InitStrengthPageGroup();
    InitAchievementInfo();
    CheckMyMantisData();
    CheckMantisEggData();
    CheckBreedEggByHouse();
    MarkChanged();
}

void UserModel::InitStrengthInfo() {
    // try_emplace adds absent types at level 0 and leaves existing levels alone; the loop relies
    // on the enumeration values being contiguous.
    for (int v = static_cast<int>(StrengthType::Hp); v <= static_cast<int>(StrengthType::Cicada); ++v)
        mStrengthInfos.try_emplace(static_cast<StrengthType>(v), 0);
    // A level above the table's maximum is cut back, for example 12 to 10 when the table ends at
    // 10; lower levels stay.
    for (auto& [type, level] : mStrengthInfos)
        level = std::min(level, StaticDataInterface::StrengthenLevel.GetMAxLevel(type));
    MarkChanged();
}

void UserModel::InitStrengthPageGroup() {
    for (int v = static_cast<int>(StrengthPageGroupType::None);
         v <= static_cast<int>(StrengthPageGroupType::Other); ++v)
        mStrengthPageGroups.try_emplace(static_cast<StrengthPageGroupType>(v), true);
    MarkChanged();
}

void UserModel::InitAchievementInfo() {
    // Only achievements without an entry are added as pending, so recorded progress survives a
    // table that gained rows.
    for (const Static_Task_t* task : StaticDataInterface::Task.GetTasksByKind(TaskKind::Achievement))
        mAchievementInfos.try_emplace(task->ID, TaskInfo{task->ID, 0, TaskStatus::Pending});
    MarkChanged();
}

void UserModel::CheckMyMantisData() {
    // The uids are collected first because erasing inside the loop would disturb the map being
    // walked.
    std::vector<int64_t> unknown;
    for (auto& [uid, mantis] : mMyMantisInfos) {
        // Whatever place was saved, each mantis starts the session in the breeding area.
        mantis.place = MantisPlace::Breed;
        if (!IsKnownSpecies(mantis.ID)) unknown.push_back(uid);
    }
    for (int64_t uid : unknown) mMyMantisInfos.erase(uid);
    MarkChanged();
}

void UserModel::CheckMantisEggData() {
    // erase hands back the entry after the removed one, so the loop must not advance a second
    // time.
    for (auto it = mMantisEggInfos.begin(); it != mMantisEggInfos.end();)
        it = EggIsKnown(it->second) ? std::next(it) : mMantisEggInfos.erase(it);
    MarkChanged();
}

void UserModel::CheckBreedEggByHouse() {
    std::erase_if(mWareHouseEggInfos, [](const MantisEggInfo& egg) { return !EggIsKnown(egg); });
    MarkChanged();
}

void UserModel::InitSpeimentInfo() {
    // Existing benches are kept, which protects their state and countdowns from being overwritten.
    if (!mSpecimentSlotInfos.empty()) return;
    // Three benches numbered from 1, with only the first one free at the start.
    for (int slot = 1; slot <= 3; ++slot)
        mSpecimentSlotInfos[slot] = {slot, slot == 1 ? SpecimenSlotStatue::Free : SpecimenSlotStatue::Lock,
                                     "", 0};
    MarkChanged();
}

void UserModel::InitMainTaskInfo() {
    mMainTaskID = "MainTask1";
    mMainTaskTimes = 0;
    mMainTaskStatus = TaskStatus::Pending;
    MarkChanged();
}

void UserModel::InitChallengeTaskData() {
    // The points of the previous round are cleared, but no zero entry is created for a player who
    // never had any.
    if (mProps.contains(kSevenDayPoint)) mProps[kSevenDayPoint] = 0;
    // Assigning instead of only inserting resets progress, so call this when a round begins, not
    // to top up missing tasks.
    for (const Static_Task_t* task :
         StaticDataInterface::Task.GetChallengeTaskByRound(mChallengeTaskRoundIndex, -1))
        mAllChallengeTaskInfos.insert_or_assign(task->ID, TaskInfo{task->ID, 0, TaskStatus::Pending});
    for (const Static_SevenDayTaskReward_t* reward :
         StaticDataInterface::SevenDayTaskReward.GetTaskRewardByRound(mChallengeTaskRoundIndex))
        mChallengeTaskRoundRewards.insert_or_assign(reward->Id, false);
    // Marks today as counted, so RefreshNextDayData doesn't move a freshly started round to its
    // second day at once.
    SetDayFlag(Constant::KEY_7_DAY_CHALLENGE_TASK);
    MarkChanged();
}

void UserModel::UpdateProps(const std::string& propsID, int64_t count) {
    // An unknown id starts from 0. A negative count takes goods away, and the sum isn't floored at
    // zero, so callers that spend must check the holding first.
    int64_t& held = mProps[propsID];
    held = SafeMath::Add(held, count);
    MarkChanged();
}

// Turns a description into an owned mantis and returns its uid. A species without a table row
// returns 0 and changes nothing, so 0 means that nothing was added.
int64_t UserModel::AddMyMantis(const MantisBaseInfo& mantisInfo, MantisPlace place) {
    const Static_MantisType_t* species = StaticDataInterface::MantisType.GetMantisType(mantisInfo.ID);
    if (!species) return 0;
    // Stars raise the quality: a species of quality 3 with 2 stars is looked up as quality 5.
    const int qualityNumber = species->Quality + mantisInfo.starQuality;
    const Static_Quality_t* quality = StaticDataInterface::Quality.GetQuality(qualityNumber);
    ++mMyMantisIndex;

    MyMantisInfo mantis;
    mantis.uid = FreshUid();
    mantis.ID = mantisInfo.ID;
    mantis.hunger = mantisInfo.hunger;
    mantis.starQuality = mantisInfo.starQuality;
    mantis.place = place;
    mantis.index = mMyMantisIndex;
    mantis.extraZiZhi = mantisInfo.extraZiZhi;
    // The quality row sets a floor: with a minimum of 40, a given 25 becomes 40 and a given 60
    // stays. Without a row the given value is kept.
    if (quality)
        mantis.extraZiZhi = std::max(mantis.extraZiZhi, static_cast<float>(quality->LastAptitudeMin));
    // Talents without a table row are left out, so the mantis holds only talents that can be
    // looked up.
    for (const auto& [id, talent] : mantisInfo.talentInfos)
        if (StaticDataInterface::Talent.GetTalentByID(talent.Id))
            mantis.talentInfos[id] = {talent.Id, talent.level};
    const int64_t uid = mantis.uid;
    // Storing comes before the hooks and the message below, because listeners receive only the uid
    // and have to find the mantis by it.
    MyMantisInfo& stored = mMyMantisInfos.insert_or_assign(uid, std::move(mantis)).first->second;

    UpdateSampleByMantisTypeID(stored.ID);
    if (mIsLoadFinish) ExecTaskEvent(TaskType::HasQualityMantisCount, 1, -1);
    if (const auto& addMantisUnit = FarmHooks::Instance().addMantisUnit) addMantisUnit(stored);
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_ADD_MANTIS_TO_BREED_AREA, uid);
    if (!Contains(mFirstMantisQualitys, qualityNumber)) mFirstMantisQualitys.push_back(qualityNumber);
    MarkChanged();
    return uid;
}

int64_t UserModel::FreshUid() const {
    int64_t uid = IdGenerater::GenerateId();
    // Draws again until the id is free among mantises, heroes and training events, so one uid
    // never names two of them.
    while (mMyMantisInfos.contains(uid) || mMyHeroMantisInfos.contains(uid) || mTrainEventInfos.contains(uid))
        uid = IdGenerater::GenerateId();
    return uid;
}

void UserModel::AddSampleMantisShow(const std::string& mantisTypeID) {
    if (!Contains(mSampleMantisTypeShows, mantisTypeID)) mSampleMantisTypeShows.push_back(mantisTypeID);
    MarkChanged();
}

// A species collected for the first time changes the handbook bonus of every mantis and hero.
void UserModel::UpdateSampleByMantisTypeID(const std::string& mantisTypeID) {
    // A species already collected stops here, so the task event, the cache clearing and the
    // analytics record happen once per species.
    if (mantisTypeID.empty() || Contains(mSampleMantisTypeIDs, mantisTypeID)) return;
    mSampleMantisTypeIDs.push_back(mantisTypeID);
    if (mIsLoadFinish) ExecTaskEvent(TaskType::SampleCount, 1, -1);
    // The bonus is part of cached statistics, so both collections must recompute theirs.
    ClearMyMantisCacheData();
    ClearMyHeroMantisCacheData();
    DataAnalyticsManager::SampleCollectionFinished(mantisTypeID,
                                                   static_cast<int>(mSampleMantisTypeIDs.size()));
    MarkChanged();
}

// The egg is copied into the list, yet the argument is read again for the second message. It must
// therefore not refer into mWareHouseEggInfos, whose storage may move on push_back.
void UserModel::AddWareHorseEgg(const MantisEggInfo& egg) {
    mWareHouseEggInfos.push_back(egg);
    MessageManager& bus = MessageManager::Instance();
    // The message carries the index of the new last egg: with three eggs stored it sends 2.
    bus.EmitMessage(Constant::MSG_NOTIFY_EGG_ENTRY_WAREHORSE,
                    static_cast<int>(mWareHouseEggInfos.size()) - 1);
    bus.EmitMessage(Constant::MSG_NOTIFY_PLAY_EGG_FLY_WAREHORSE, egg);
    MarkChanged();
}

void UserModel::BreakGenerateEgg(int slotIndex) {
    // An empty slot is left as it is and doesn't mark the model changed.
    if (mMantisEggInfos.erase(slotIndex) > 0) MarkChanged();
}

// ---- offline catch-up --------------------------------------------------------------------------

void UserModel::UpdateOffLineData(int64_t offTime) {
    // While network time is untrusted nothing is paid and the settlement time stays put, so the
    // span is still owed at a later attempt.
    if (!TrustedTime::IsWorldTimeSafe()) return;
    UpdateOffLineOnHookCumulativeTime(offTime);
    UpdateOffLineFoodCount(offTime);
    UpdateOffLineTrainEventDownTime(offTime);
    UpdateOffLineEggDownTime(offTime);
    UpdateOffLineSpecimenDownTime(offTime);
    UpdateOffLineButterflyCDDownTime(offTime);
    UpdateOffLineBreedHelperDownTime(offTime);
    UpdateOffLineDrawCardHeroMantisAdsTimesCD(offTime);
    UpdateOffLineDoubleEggMantisFormulaCD(offTime);
    UpdateOffLineDoubleEggMantisZiZhiCD(offTime);
    OffLineAdsDownTime(offTime);
    // Must follow the steps above: it closes the span they have just paid, and the next gap is
    // measured from here.
    UpdateReflashTime();
}

void UserModel::UpdateOffLineOnHookCumulativeTime(int64_t offTime) {
    if (!GameFunction::IsUnlockOnHook()) return;
    mOnHookCumulativeTime += offTime;
    const float cap = GameFunction::GetOnHookMaxOffLineTime();
    // Hook time beyond the cap is lost; the cap is truncated to whole seconds.
    if (static_cast<float>(mOnHookCumulativeTime) >= cap) mOnHookCumulativeTime = SafeMath::ToLong(cap);
    MarkChanged();
}

void UserModel::UpdateOffLineFoodCount(int64_t offTime) {
    if (!GameFunction::IsUnlockFeed()) return;
    const std::optional<float> limit = GameFunction::GetStrengthValue(StrengthType::FoodLimit);
    // With no limit value or with food already at the limit, the countdown stands still, as it
    // does in the per-second step.
    if (!limit || static_cast<float>(mFoodCount) >= *limit) return;
    if (offTime < mFoodDownTime) {
        mFoodDownTime -= offTime;
    } else {
        const std::optional<float> recovery = GameFunction::GetStrengthValue(StrengthType::FoodRecovery);
        if (!recovery) return;
        CatchUpCharges(mFoodCount, mFoodDownTime, SafeMath::ToLong(*limit), SafeMath::ToLong(*recovery),
                       offTime);
    }
    MarkChanged();
}

void UserModel::UpdateOffLineTrainEventDownTime(int64_t offTime) {
    if (!GameFunction::IsUnlockTrainEvent()) return;
    const int64_t pointMax = kEventPointMax.Get();
    // Points and triggered events are separate: full points skip only this part, and the trigger
    // below still runs.
    if (mTrainEventPointCount < pointMax)
        CatchUpCharges(mTrainEventPointCount, mTrainEventPointDownTime, pointMax, kEventPointCD.Get(),
                       offTime);

    // Counts the places left before the limit of pending events; with none left the trigger
    // countdown doesn't move.
    const int64_t free = kEventMaxCount.Get() - static_cast<int64_t>(mTrainEventInfos.size());
    if (free > 0) {
        const int64_t interval = kEventTriggerCD.Get();
        const int64_t d = mTrainEventTriggerDownTime;
        int64_t events = 0;
        if (offTime < d) {
            mTrainEventTriggerDownTime = d - offTime;
        } else {
            // With 100 seconds left, an interval of 300 and 500 seconds away, (500 - 100) / 300 +
            // 1 gives 2 events, and the next wait is 300 - (400 - 300) = 200.
            events = interval == 0 ? 1 : (offTime - d) / interval + 1;
            if (events > free) {
                // More events than free places are cut off, and their time is lost with a full
                // restart of the wait.
                events = free;
                mTrainEventTriggerDownTime = interval;
            } else {
                mTrainEventTriggerDownTime = interval - ((offTime - d) - (events - 1) * interval);
            }
        }
        const auto& addTrainEvent = ModelHooks::Instance().addTrainEvent;
        for (int64_t i = 0; i < events && addTrainEvent; ++i) addTrainEvent();
    }
    MarkChanged();
}

void UserModel::UpdateOffLineEggDownTime(int64_t offTime) {
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // capacity.
    const size_t capacity = static_cast<size_t>(std::max(0, GameFunction::GetUnlockAutoBreedCount()));
    std::vector<int> finished;
    for (auto& [slot, egg] : mMantisEggInfos) {
        // Eggs that had finished earlier are passed over here and left to the per-second step.
        if (egg.downTime <= 0) continue;
        if (offTime < egg.downTime) {
            // The narrowing is lossless, since offTime is below a 32-bit countdown in this branch.
            egg.downTime -= static_cast<int32_t>(offTime);
            continue;
        }
        egg.downTime = 0;
        if (mIsOpenAutoBreed) finished.push_back(slot);
    }
    // Moving eggs erases map entries, so it waits until the walk above is over. Unlike the
    // per-second step, this can move several eggs at once and lays no replacements.
    for (int slot : finished) {
        // Eggs that no longer fit stay finished in their slots.
        if (mWareHouseEggInfos.size() >= capacity) break;
        // The egg must be copied to the warehouse before its slot is erased.
        AddWareHorseEgg(mMantisEggInfos.at(slot));
        BreakGenerateEgg(slot);
    }
    MarkChanged();
}

void UserModel::UpdateOffLineSpecimenDownTime(int64_t offTime) {
    // A bench that reaches zero keeps its Use state; only the countdown changes here.
    for (auto& [slot, bench] : mSpecimentSlotInfos)
        if (bench.statue == SpecimenSlotStatue::Use && bench.downTime > 0) CountDown(bench.downTime, offTime);
    MarkChanged();
}

void UserModel::UpdateOffLineButterflyCDDownTime(int64_t offTime) {
    CountDown(mButterflyCD, offTime);
    MarkChanged();
}

void UserModel::UpdateOffLineBreedHelperDownTime(int64_t offTime) {
    CountDown(mBreedHelperTime, offTime);
    MarkChanged();
}

void UserModel::UpdateOffLineDrawCardHeroMantisAdsTimesCD(int64_t offTime) {
    const int64_t cap = kCardDrawMaxCount.Get();
    // At the cap the countdown is frozen, so time away isn't credited towards a later draw.
    if (mDrawCardHeroMantisAdsTimes >= cap) return;
    CatchUpCharges(mDrawCardHeroMantisAdsTimes, mDrawCardHeroMantisAdsCD, cap, kCardDrawCDTime.Get(),
                   offTime);
    MarkChanged();
}

void UserModel::UpdateOffLineDoubleEggMantisFormulaCD(int64_t offTime) {
    CountDown(mDoubleEggFormula, offTime);
    MarkChanged();
}

void UserModel::UpdateOffLineDoubleEggMantisZiZhiCD(int64_t offTime) {
    CountDown(mDoubleEggZiZhiCD, offTime);
    MarkChanged();
}

// ---- per-second steps --------------------------------------------------------------------------

void UserModel::UpdateOnHookCumulativeTime() {
    if (!GameFunction::IsUnlockOnHook()) return;
    // At the cap nothing changes, so a full player doesn't mark the model changed every second.
    if (static_cast<float>(mOnHookCumulativeTime) >= GameFunction::GetOnHookMaxOffLineTime()) return;
    ++mOnHookCumulativeTime;
    MarkChanged();
}

// At most one finished egg moves to the warehouse per second; the eggs after it wait this second.
// The warehouse capacity is a table lookup, so it is read only once an egg is ready to move.
void UserModel::UpdateMantisEggDownTime() {
    std::optional<size_t> capacity;
    for (auto& [slot, egg] : mMantisEggInfos) {
        if (egg.downTime > 0) {
            --egg.downTime;
            MarkChanged();
            continue;
        }
        // Without automatic breeding a finished egg stays in its slot at zero.
        if (!mIsOpenAutoBreed) continue;
        if (!capacity) capacity = static_cast<size_t>(std::max(0, GameFunction::GetUnlockAutoBreedCount()));
        // Goes on instead of stopping, so that eggs in later slots still lose their second while
        // the warehouse is full.
        if (mWareHouseEggInfos.size() >= *capacity) continue;
        // slot refers into the entry that BreakGenerateEgg erases, so its value is copied for the
        // call after that.
        const int movedSlot = slot;
        AddWareHorseEgg(egg);
        BreakGenerateEgg(movedSlot);
        if (RunningManager* running = RunningManager::Instance())
            running->GenerateEggNotOnBreedScene(movedSlot);
        // The walk can't continue, since the erase has removed the entry it stands on.
        return;
    }
}

void UserModel::UpdateBreedBianYiDownTime() {
    if (mBreedHelperTime <= 0) return;
    --mBreedHelperTime;
    MarkChanged();
}

// Food stands still at its cap and resumes from where it stood once some is eaten.
void UserModel::UpdateFoodDownTime() {
    if (!GameFunction::IsUnlockFeed() || GameFunction::FoodCountIsMax()) return;
    --mFoodDownTime;
    // The second that brings the countdown to zero also pays the food and loads the next wait, so
    // a recovery of 60 gives one food every 60 calls.
    if (mFoodDownTime <= 0) {
        ++mFoodCount;
        if (auto recovery = GameFunction::GetStrengthValue(StrengthType::FoodRecovery))
            mFoodDownTime = SafeMath::ToLong(*recovery);
    }
    MarkChanged();
}

void UserModel::TrainEventPointDownTime() {
    // At the cap the countdown keeps its value and goes on from there after a point is spent.
    if (!GameFunction::IsUnlockTrainEvent() || mTrainEventPointCount >= kEventPointMax.Get()) return;
    if (--mTrainEventPointDownTime <= 0) {
        ++mTrainEventPointCount;
        mTrainEventPointDownTime = kEventPointCD.Get();
    }
    MarkChanged();
}

void UserModel::TrainEventTriggerDownTime() {
    if (!GameFunction::IsUnlockTrainEvent()) return;
    // A full list of pending events pauses the trigger instead of letting events pile up.
    if (static_cast<int64_t>(mTrainEventInfos.size()) >= kEventMaxCount.Get()) return;
    if (--mTrainEventTriggerDownTime <= 0) {
        // The wait restarts before the hook runs, so the hook already sees the new countdown.
        mTrainEventTriggerDownTime = kEventTriggerCD.Get();
        if (const auto& addTrainEvent = ModelHooks::Instance().addTrainEvent) addTrainEvent();
    }
    MarkChanged();
}

void UserModel::SpecimenDownTime() {
    for (auto& [slot, bench] : mSpecimentSlotInfos) {
        // Free, locked and finished benches are skipped and cause no save.
        if (bench.statue != SpecimenSlotStatue::Use || bench.downTime <= 0) continue;
        --bench.downTime;
        MarkChanged();
    }
}

void UserModel::AdsBoxDownTime() {
    if (mAdsBoxDownTime <= 0) return;
    CountDown(mAdsBoxDownTime);
    MarkChanged();
}

void UserModel::OffLineAdsDownTime(int64_t offTime) {
    if (mAdsBoxDownTime <= 0) return;
    CountDown(mAdsBoxDownTime, offTime);
    MarkChanged();
}

void UserModel::ButterflyDownTime() {
    if (mButterflyCD <= 0) return;
    CountDown(mButterflyCD);
    MarkChanged();
}

// Time spent in the battle and duel scenes, paid out as gold when the main screen starts.
void UserModel::UpdateMantisFallGoldTime() {
    static const std::string kNoScene;
    RunningManager* running = RunningManager::Instance();
    // Both arms name existing strings, so this binds a reference without copying the scene name
    // every second.
    const std::string& scene = running ? running->CurScene : kNoScene;
    if (scene == Constant::StartScene || scene == Constant::MainScene || !GameFunction::IsUnlockSnail())
        return;
    ++mMantisFallGoldOffLineTime;
    MarkChanged();
}

void UserModel::DeawCardHeroMantisAdsCD() {
    if (mDrawCardHeroMantisAdsTimes >= kCardDrawMaxCount.Get()) return;
    // The draw is granted in the same second the wait ends, and the next wait starts at once even
    // if the cap has just been reached.
    if (--mDrawCardHeroMantisAdsCD <= 0) {
        ++mDrawCardHeroMantisAdsTimes;
        mDrawCardHeroMantisAdsCD = kCardDrawCDTime.Get();
    }
    MarkChanged();
}

void UserModel::UpdateDoubleEggZiZhiCD() {
    if (mDoubleEggZiZhiCD <= 0) return;
    --mDoubleEggZiZhiCD;
    MarkChanged();
}

void UserModel::UpdateDoubleEggFormulaCD() {
    if (mDoubleEggFormula <= 0) return;
    --mDoubleEggFormula;
    MarkChanged();
}

void UserModel::UpdateReflashTime() {
    // Calling this without settling the elapsed time first would forfeit it, because Init measures
    // its gap from this value.
    mLastReflashTime = TrustedTime::TimestampNow();
    MarkChanged();
}

// ---- daily reset ----------------------------------------------------------------------------------

void UserModel::RefreshNextDayData() {
    // Each counter is cleared only while its own day flag is unset, so a restart on the same day
    // keeps the counts of features already used. A completed five-star request is never reopened.
    if (!IsDayFlagSet(Constant::KEY_SHOW_FIVE_STAR) && !mIsCompleteFiveStar) mIsShowFiveStar = false;
    if (!IsDayFlagSet(Constant::KEY_SIGN_IN)) mIsSignIn = false;
    if (!IsDayFlagSet(Constant::KEY_7_DAY_CHALLENGE_TASK)) RefreshChallengeDayIndex();
    if (!IsDayFlagSet(Constant::KEY_GOLD_ENOUGH_ADS_TIMES)) mGoldEnoughAdsTimes = 0;
    if (!IsDayFlagSet(Constant::KEY_DIAMOND_ENOUGH_ADS_TIMES)) mDiamondEnoughAdsTimes = 0;
    if (!IsDayFlagSet(Constant::KEY_EXP_ENOUGH_ADS_TIMES)) mExpEnoughAdsTimes = 0;
    if (!IsDayFlagSet(Constant::KEY_SKIP_BREED_EGG_ADS_TIMES)) mSkipBreedEggAdsTimes = 0;
    // One flag covers both counters of the shell game, so they reset together.
    if (!IsDayFlagSet(Constant::KEY_SMALL_GAME_TIMES)) {
        mSanXianGuiDongAdsTimes = 0;
        mSanXianGuiDongTimes = 0;
    }
    if (!IsDayFlagSet(Constant::KEY_MANTIS_HANDBOOK_ADMANTIS_ADS_TIMES)) mADRedeemMantisCount = 0;
    if (!IsDayFlagSet(Constant::KEY_BREED_HELPER_ADS_TIMES)) mBreedHelperUseTimes = 0;
    if (!IsDayFlagSet(Constant::KEY_SPECIMENT_ADS_TIMES)) mADSpecimenCount = 0;
    MarkChanged();
}

// The last day of a round waits until every round reward is claimed.
void UserModel::RefreshChallengeDayIndex() {
    // False in the stored map means not yet claimed; an empty map leaves nothing open and doesn't
    // hold the round back.
    const bool rewardOpen = std::any_of(mChallengeTaskRoundRewards.begin(), mChallengeTaskRoundRewards.end(),
                                        [](const auto& entry) { return !entry.second; });
    if (!(mChallengeTaskDayIndex % 7 == 0 && rewardOpen)) {
        // Days run from 1 to 7: 3 becomes 4, 6 gives 0 and is written as 7, and 7 gives 1, which
        // starts the next round.
        mChallengeTaskDayIndex = (mChallengeTaskDayIndex + 1) % 7;
        if (mChallengeTaskDayIndex == 0) mChallengeTaskDayIndex = 7;
        if (mChallengeTaskDayIndex == 1) {
            ++mChallengeTaskRoundIndex;
            // InitChallengeTaskData only writes the rows of the new round, so entries of the old
            // one have to be removed first.
            mAllChallengeTaskInfos.clear();
            mChallengeTaskRoundRewards.clear();
            InitChallengeTaskData();
        }
        MarkChanged();
    }
    // Set even when the day was held back, so the index is considered at most once a day.
    SetDayFlag(Constant::KEY_7_DAY_CHALLENGE_TASK);
}

void UserModel::ClearSignInData() {
    mIsSignIn = false;
    MarkChanged();
}
