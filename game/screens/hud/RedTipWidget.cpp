/*
 * Decides once per interval whether the dot of one button is lit. Messages only raise
 * mIsRefreshRed; CheckRed does the work, recomputing event-driven kinds when the flag is up and
 * polled kinds on each pass. IsRed maps the kind to its condition, and most conditions first ask
 * GameFunction whether the feature is unlocked. Start must run before the checks mean anything,
 * since it reads the offline cap, registers the listeners and starts the schedule.
 */
#include "screens/hud/RedTipWidget.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "framework/Utils.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/UserModel.h"
#include "screens/hud/HeldProps.h"
#include "tables/StaticDataInterface.h"

namespace {

constexpr float kCheckInterval = 1.0f;

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// One entry with status Completed is enough; an empty map gives false.
bool AnyCompleted(const engine::OrderedMap<std::string, TaskInfo>& tasks) {
    return std::any_of(tasks.begin(), tasks.end(),
                       [](const auto& entry) { return entry.second.taskStatus == TaskStatus::Completed; });
}

// Every prop of the ";"-list affordable at its matching amount (a missing amount costs nothing).
bool CostIsAffordable(const std::string& props, const std::string& amounts) {
    const std::vector<std::string> ids = Utils::ParseStrings(props, ';');
    const std::vector<int64_t> counts = Utils::ParseLongStrings(amounts, ';');
    for (size_t i = 0; i < ids.size(); ++i) {
        const int64_t count = i < counts.size() ? counts[i] : 0;
        // The amount is passed as a negative number, the form used for a cost. llabs makes the
        // table's sign irrelevant: both 5 and -5 ask for -5.
        if (!ApiHelper::PropsIsEnough(ids[i], -std::llabs(count), false)) return false;
    }
    return true;
}

// The page was never opened (a missing flag counts as seen).
bool PageIsNew(int pageType) {
    const auto& pages = UserModel::Instance().mStrengthPageGroups;
    const auto it = pages.find(static_cast<StrengthPageGroupType>(pageType));
    return it != pages.end() && it->second;
}

// The next level of the upgrade is open to this chapter and its whole cost is held.
bool NextLevelIsAffordable(StrengthType type, int level) {
    const auto& table = StaticDataInterface::StrengthenLevel;
    // The top level has no next row to pay for, so it is ruled out before level + 1 is looked up.
    if (level >= table.GetMAxLevel(type)) return false;
    const Static_StrengthenLevel_t* next = table.GetStrength(type, level + 1);
    // The comparison is strict: a row with ChapterUnlock 5 counts from chapter 6 on, not during
    // chapter 5.
    if (!next || next->ChapterUnlock >= UserModel::Instance().mChapterID) return false;
    // A row that names no cost does not light the dot; the cost loop would otherwise have nothing
    // to refuse.
    if (next->ConsumeProp.empty()) return false;
    return CostIsAffordable(next->ConsumeProp, next->ConsumeNum);
}

// The page comes from the row of the current level, while the cost comes from the row after it. An
// unopened page lights the dot even when the upgrade is at its top level or too expensive, because
// PageIsNew is asked first.
bool UpgradeQualifies(StrengthType type, int level) {
    const Static_StrengthenLevel_t* row = StaticDataInterface::StrengthenLevel.GetStrength(type, level);
    if (!row || !GameFunction::IsUnlcokStrengthPage(row->PageType, false)) return false;
    if (row->PageType == static_cast<int>(StrengthPageGroupType::Other)) return false;
    return PageIsNew(row->PageType) || NextLevelIsAffordable(type, level);
}

// A bench waits when it is free, or when it is in use, its downTime has reached 0 and its mantis
// kind has a table row. Any other state gives false.
bool BenchWaits(const SpecimenSlotInfo& bench) {
    if (bench.statue == SpecimenSlotStatue::Free) return true;
    return bench.statue == SpecimenSlotStatue::Use && bench.downTime == 0 &&
           StaticDataInterface::MantisType.GetMantisType(bench.mantisID) != nullptr;
}

}  // namespace

const engine::FieldTable& RedTipWidget::Fields() {
    using engine::Field;
    static const engine::FieldTable table{
        Field("mRedTip", &RedTipWidget::mRedTip),
        Field("mRedType", &RedTipWidget::mRedType),
    };
    return table;
}

void RedTipWidget::Start() {
    // Read before the first CheckRed, because HangUpIsRed compares against it; the initial 0 would
    // light the dot for any accumulated time.
    mMaxOffLineTime = GameFunction::GetOnHookMaxOffLineTime();
    auto& bus = MessageManager::Instance();
    bus.AddListener(Constant::MSG_NOTIFY_EXEC_TASK, this);
    bus.AddListener(Constant::MSG_UPDATE_PROPS, this);
    bus.AddListener(Constant::MSG_UPDATE_HANDBOOK, this);
    ShowRed(false);
    // The flag makes the direct call below compute event-driven kinds too. Without it they would
    // stay dark until the first message.
    mIsRefreshRed = true;
    CheckRed();
    StartScheduler([this] { CheckRed(); }, kCheckInterval, -1);
}

// The bus holds this pointer and the scheduled lambda captures it, so both must be released before
// the widget goes away.
void RedTipWidget::OnDestroy() {
    MessageManager::Instance().RemoveListenerAll(this);
    RemoveAllScheduler();
}

void RedTipWidget::MessageCallbackHandler(const std::string& /*route*/, const std::any& /*msg*/) {
    // The route is ignored: each of the three messages marks the dot for a recompute. A burst of
    // them costs one evaluation at the next check.
    mIsRefreshRed = true;
}

void RedTipWidget::CheckRed() {
    if (mIsRefreshRed) {
        if (IsEventDriven(mRedType)) ShowRed(IsRed());
        // Cleared for every kind, though only event-driven ones act on it.
        mIsRefreshRed = false;
    }
    if (IsPolled(mRedType)) ShowRed(IsRed());
}

bool RedTipWidget::IsEventDriven(RedType type) {
    switch (type) {
        case RedType::MainTask:
        case RedType::SevenTask:
        case RedType::HandBook:
        case RedType::EquipmentUp:
        case RedType::Achievement:
        case RedType::Speciment:
            return true;
        default:
            return false;
    }
}

bool RedTipWidget::IsPolled(RedType type) {
    // None is neither polled nor event-driven, so CheckRed never touches such a dot and it stays
    // hidden as Start left it.
    return type != RedType::None && !IsEventDriven(type);
}

bool RedTipWidget::IsRed() const {
    switch (mRedType) {
        case RedType::None:
            return false;
        case RedType::MainTask:
            return MainTaskIsRed();
        case RedType::SevenTask:
            return SevenTaskIsRed();
        case RedType::HangUp:
            return HangUpIsRed();
        case RedType::SignIn:
            return SignInIsRed();
        case RedType::HandBook:
            return HandBookIsRed();
        case RedType::EquipmentUp:
            return EquipmentUpIsRed();
        case RedType::Achievement:
            return AchievementIsRed();
        case RedType::Speciment:
            return MantisSpecimentIsRed();
        case RedType::GoOut:
            return GoOutIsRed();
        case RedType::SanXian:
            return SanXianIsRed();
        case RedType::Occupy:
            return OccupyIsRed();
        case RedType::HeroMantis:
            return HeroMantisIsRed();
        case RedType::MysteriousCocoon:
            return MysteriousCocoonIsRed();
    }
    // Reached only by a value outside the enumeration, since each kind has its own case.
    return false;
}

void RedTipWidget::ShowRed(bool isShow) const {
    if (engine::GameObject* dot = mRedTip.Get()) dot->SetActive(isShow);
}

bool RedTipWidget::MainTaskIsRed() const {
    return UserModel::Instance().mMainTaskStatus == TaskStatus::Completed;
}

// Two separate reasons light this dot: a completed challenge task, or an uncollected round reward
// whose points are reached. With 50 points held, a reward requiring 50 counts and one requiring 60
// does not. Rewards already received, or without a row, are skipped.
bool RedTipWidget::SevenTaskIsRed() const {
    if (!GameFunction::IsUnlockDailyTask(false)) return false;
    const UserModel& model = UserModel::Instance();
    if (AnyCompleted(model.mAllChallengeTaskInfos)) return true;
    const int64_t points = HeldProps(Constant::ChallengeTaskRewardPoint);
    for (const auto& [rewardID, received] : model.mChallengeTaskRoundRewards) {
        if (received) continue;
        const Static_SevenDayTaskReward_t* row =
            StaticDataInterface::SevenDayTaskReward.GetSevenTaskReward(rewardID);
        if (row && points >= row->RequirePoint) return true;
    }
    return false;
}

// Looks through the kinds of the grades open to the current chapter for one that is in the sample
// list but not yet in the reward list. A kind of a grade that is not open does not light the dot,
// even if it was collected.
bool RedTipWidget::HandBookIsRed() const {
    if (!GameFunction::IsUnlcokHandbookUnlock(false)) return false;
    const UserModel& model = UserModel::Instance();
    for (const int32_t quality : StaticDataInterface::Chapter.GetUnlockQuality(model.mChapterID)) {
        for (const Static_MantisType_t* type :
             StaticDataInterface::MantisType.GetMantisTypeByQulity(quality)) {
            if (Contains(model.mSampleMantisTypeIDs, type->Id) &&
                !Contains(model.mSampleMantisTypeRewards, type->Id))
                return true;
        }
    }
    return false;
}

bool RedTipWidget::EquipmentUpIsRed() const {
    if (!GameFunction::IsUnlcokStrengthUp(false)) return false;
    const auto& levels = UserModel::Instance().mStrengthInfos;
    // The map holds upgrade type and current level; one qualifying upgrade is enough.
    return std::any_of(levels.begin(), levels.end(),
                       [](const auto& entry) { return UpgradeQualifies(entry.first, entry.second); });
}

bool RedTipWidget::AchievementIsRed() const {
    return AnyCompleted(UserModel::Instance().mAchievementInfos);
}

bool RedTipWidget::MantisSpecimentIsRed() const {
    if (!GameFunction::IsUnlcokSpecimen(false)) return false;
    const auto& benches = UserModel::Instance().mSpecimentSlotInfos;
    return std::any_of(benches.begin(), benches.end(),
                       [](const auto& entry) { return BenchWaits(entry.second); });
}

bool RedTipWidget::HangUpIsRed() const {
    // Lights once the accumulated time reaches the cap, equality included. The cap is the value
    // stored by Start, so both must be in the same unit.
    return GameFunction::IsUnlockOnHook(false) &&
           static_cast<float>(UserModel::Instance().mOnHookCumulativeTime) >= mMaxOffLineTime;
}

bool RedTipWidget::SignInIsRed() const {
    return GameFunction::IsUnlockSign(false) && !UserModel::Instance().mIsSignIn;
}

bool RedTipWidget::SanXianIsRed() const {
    // With a configured count of 3, the dot is lit at 0, 1 and 2 times and goes dark at 3.
    return GameFunction::IsUnlockSanXianGuiDong(false) &&
           UserModel::Instance().mSanXianGuiDongTimes <
               StaticDataInterface::Configs.GetIntDataById("SanXianCount");
}

// Combines two other conditions behind the market's own unlock; each of them still checks its own
// feature. As a polled kind it re-evaluates the specimen benches on each check, whereas the
// Speciment dot waits for a message.
bool RedTipWidget::GoOutIsRed() const {
    return GameFunction::IsUnlockMarket(false) && (SanXianIsRed() || MantisSpecimentIsRed());
}

bool RedTipWidget::OccupyIsRed() const {
    return GameFunction::IsUnlockOccupyLand(false) && !UserModel::Instance().mRedLandIDs.empty();
}

bool RedTipWidget::HeroMantisIsRed() const {
    if (!GameFunction::IsUnlcokDrawCardHeroMantis(false)) return false;
    // Only card row 1 is considered. Its price is stored as text, so it is parsed and then negated
    // to be asked as a cost; a missing row keeps the dot dark.
    const Static_DrawCard_t* card = StaticDataInterface::DrawCard.GetDrawCardData(1);
    return card && ApiHelper::PropsIsEnough(card->MoneyProp, -Utils::LongParseByString(card->Price), false);
}

// Shares the hero draw's condition, so the two dots light and go dark under the same rule.
bool RedTipWidget::MysteriousCocoonIsRed() const {
    return HeroMantisIsRed();
}
