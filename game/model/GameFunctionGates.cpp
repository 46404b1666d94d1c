/*
 * Decides whether a game feature is open by comparing the player's chapter with the chapter in the
 * feature's row of the Unlock table. Named questions either pass a key to
 * IsUnlockFunctionByChapterID, which looks the row up on every call, or read a chapter held in a
 * KeptGate. Both ways end in IsPastGate, which holds the rule for open and raises the tip for a
 * locked feature. GetUnlockAutoBreedCount stands apart: it counts over a kept list of chapters and
 * repeats the same strict comparison itself.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "framework/Utils.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "tables/KeptTableValue.h"
#include "tables/StaticDataInterface.h"

namespace {
constexpr int kChapterGate = 1;
// Highest row number read into kWarehouseChapters. A ninth row could open through
// GetIsUnlockWareIndex, yet GetUnlockAutoBreedCount would leave it out until this number grows.
constexpr int kWarehousePlaces = 8;

// Joins a key prefix and a number, so "AutoBreedSlot_" with 3 gives "AutoBreedSlot_3".
std::string Indexed(const char* prefix, int index) {
    return prefix + std::to_string(index);
}

// The chapter a gate opens after; none when the gate has no row or is not a chapter gate.
std::optional<int> GateChapter(const std::string& key) {
    // A missing row and a row of another type both end as nullopt, which IsPastGate treats as
    // locked, so a mistyped key keeps its feature shut without any message.
    const Static_Unlock_t* row = StaticDataInterface::Unlock.GetUnlockValue(key);
    if (!row || row->Type != kChapterGate) return std::nullopt;
    return Utils::IntParseByString(row->Parameter);
}

bool IsPastGate(std::optional<int> chapter, bool isShow) {
    // No chapter means locked, and no tip appears even when isShow is set, since there is no
    // chapter to name.
    if (!chapter) return false;
    // The gate's chapter must be finished, not just reached: a gate of 5 is shut while mChapterID
    // is 5 and opens at 6.
    if (*chapter < UserModel::Instance().mChapterID) return true;
    if (!isShow) return false;
    // The tip needs the name from the chapter's row. Without that row the tip is skipped and the
    // answer is still false.
    if (const Static_Chapter_t* passed = StaticDataInterface::Chapter.Find(*chapter))
        GameUi::AddTipDialog("通过" + passed->Name + "解锁");
    return false;
}

using KeptGate = KeptTableValue<StaticUnlock, std::optional<int>>;

// The lambda keeps the bare pointer, so key must outlive the gate; the string literals passed
// below last for the whole run. What is kept is the row's chapter, not the yes or no, because the
// player's chapter moves on between calls.
KeptGate Kept(const char* key) {
    return KeptGate(StaticDataInterface::Unlock, [key](const StaticUnlock&) { return GateChapter(key); });
}

// Gates the farm asks every second.
const KeptGate kOnHookGate = Kept("OfflineRewardsUnlock");
const KeptGate kFeedGate = Kept("FeedUnlock");
const KeptGate kSnailGate = Kept("SnailUnlock");
const KeptGate kTrainEventGate = Kept("TrainEventUnlock");

// The chapters after which the warehouse places open, asked every second while an egg waits.
const KeptTableValue<StaticUnlock, std::vector<int>> kWarehouseChapters(
    StaticDataInterface::Unlock, [](const StaticUnlock& unlock) {
        std::vector<int> chapters;
        // Places are numbered from 1. One without a row is skipped, so the list can be shorter
        // than kWarehousePlaces and a position in it does not tell the place number.
        for (int n = 1; n <= kWarehousePlaces; ++n)
            if (const Static_Unlock_t* row = unlock.GetUnlockValue(Indexed("AutoBreedSlot_", n)))
                chapters.push_back(Utils::IntParseByString(row->Parameter));
        return chapters;
    });
}  // namespace

bool GameFunction::IsUnlockFunctionByChapterID(const std::string& key, bool isShow) {
    return IsPastGate(GateChapter(key), isShow);
}

bool GameFunction::IsUnlcokDrawCardHeroMantis(bool isShow) {
    return IsUnlockFunctionByChapterID("MysteryCocoonUnlock", isShow);
}
bool GameFunction::IsUnlcokHeroMantis(bool isShow) {
    return IsUnlockFunctionByChapterID("HeroMantisUnlock", isShow);
}
bool GameFunction::IsUnlcokSpecimen(bool isShow) {
    return IsUnlockFunctionByChapterID("HerbariumUnlock", isShow);
}
bool GameFunction::IsUnlockSanXianGuiDong(bool isShow) {
    return IsUnlockFunctionByChapterID("SanXianUnlock", isShow);
}
bool GameFunction::IsUnlcokOneByOne(bool isShow) {
    return IsUnlockFunctionByChapterID("DuelUnlock", isShow);
}
bool GameFunction::IsUnlockOccupyLand(bool isShow) {
    return IsUnlockFunctionByChapterID("OccupyUnlock", isShow);
}
bool GameFunction::IsUnlockBreedAds(bool isShow) {
    return IsUnlockFunctionByChapterID("BreedAssistantUnlock", isShow);
}
bool GameFunction::IsUnlockOnHook(bool isShow) {
    return IsPastGate(kOnHookGate.Get(), isShow);
}
bool GameFunction::IsUnlockToad(bool isShow) {
    return IsUnlockFunctionByChapterID("ToadUnlock", isShow);
}
bool GameFunction::IsUnlockSign(bool isShow) {
    return IsUnlockFunctionByChapterID("SignInUnlock", isShow);
}
bool GameFunction::IsUnlockDailyTask(bool isShow) {
    return IsUnlockFunctionByChapterID("DailyTaskUnlock", isShow);
}
bool GameFunction::IsUnlockTreeHoles(bool isShow) {
    return IsUnlockFunctionByChapterID("TreeHolesUnlock", isShow);
}
bool GameFunction::IsUnlockFeed(bool isShow) {
    return IsPastGate(kFeedGate.Get(), isShow);
}
bool GameFunction::IsUnlockSnail(bool isShow) {
    return IsPastGate(kSnailGate.Get(), isShow);
}
bool GameFunction::IsUnlockIntrude(bool isShow) {
    return IsUnlockFunctionByChapterID("IntruderUnlock", isShow);
}
bool GameFunction::IsUnlockUnicornFairy(bool isShow) {
    return IsUnlockFunctionByChapterID("UnicornFairyUnlock", isShow);
}
bool GameFunction::IsUnlockTrainEvent(bool isShow) {
    return IsPastGate(kTrainEventGate.Get(), isShow);
}
bool GameFunction::IsUnlockButterfly(bool isShow) {
    return IsUnlockFunctionByChapterID("ButterflyUnlock", isShow);
}
bool GameFunction::IsUnlockCave(bool isShow) {
    return IsUnlockFunctionByChapterID("EatTalentUnlock", isShow);
}
bool GameFunction::IsUnlcokStrengthPage(int pageIndex, bool isShow) {
    return IsUnlockFunctionByChapterID(Indexed("StrengthenLevelTab_", pageIndex), isShow);
}
bool GameFunction::IsUnlockBattleAccelerate(bool isShow) {
    return IsUnlockFunctionByChapterID("CombatSpeed", isShow);
}
// Shares the key of IsUnlcokHeroMantis, so a change to that row moves both features together.
bool GameFunction::IsUnlockBattleAuto(bool isShow) {
    return IsUnlockFunctionByChapterID("HeroMantisUnlock", isShow);
}
bool GameFunction::IsUnlockAutoBreed(bool isShow) {
    return IsUnlockFunctionByChapterID("AutoBreed", isShow);
}
bool GameFunction::IsUnlockMarket(bool isShow) {
    return IsUnlockFunctionByChapterID("JiShiUnlock", isShow);
}
bool GameFunction::IsUnlcokMantis(bool isShow) {
    return IsUnlockFunctionByChapterID("MantisListUnlock", isShow);
}
bool GameFunction::IsUnlcokStrengthUp(bool isShow) {
    return IsUnlockFunctionByChapterID("LevelUpUnlock", isShow);
}
bool GameFunction::IsUnlockAchievement(bool isShow) {
    return IsUnlockFunctionByChapterID("MilestoneUnlock", isShow);
}
bool GameFunction::IsUnlcokHandbookUnlock(bool isShow) {
    return IsUnlockFunctionByChapterID("HandbookUnlock", isShow);
}
bool GameFunction::IsUnlockQuickSell() {
    return IsUnlockFunctionByChapterID("QuickBatchSale");
}
// The index goes into the key unchanged, so it counts from 1 as the rows do.
bool GameFunction::GetIsUnlockWareIndex(int index) {
    return IsUnlockFunctionByChapterID(Indexed("AutoBreedSlot_", index));
}
// Turned round on purpose: the answer is true until the gate's chapter is passed, and it stays
// true if the row is missing.
bool GameFunction::IsShowBreedGuide() {
    return !IsUnlockFunctionByChapterID("BreedSoftBoot");
}

int GameFunction::GetUnlockAutoBreedCount() {
    const int chapter = UserModel::Instance().mChapterID;
    const std::vector<int>& chapters = kWarehouseChapters.Get();
    // Must stay a strict comparison to agree with IsPastGate. With chapters 2, 4 and 6, a player
    // in chapter 4 has one place and a player in chapter 5 has two.
    return static_cast<int>(
        std::count_if(chapters.begin(), chapters.end(), [&](int c) { return c < chapter; }));
}

bool GameFunction::IsUnlcokCurreyNotEnoughAd(PropType propType, bool isShow) {
    // Each listed currency has its own gate; any other type is answered false with no tip.
    switch (propType) {
        case PropType::Gold:
            return IsUnlockFunctionByChapterID("ADGoldInsufficient", isShow);
        case PropType::Diamond:
            return IsUnlockFunctionByChapterID("ADDiamondInsufficient", isShow);
        case PropType::Exp:
            return IsUnlockFunctionByChapterID("ADExpInsufficient", isShow);
        case PropType::SkipBreedEgg:
            return IsUnlockFunctionByChapterID("SkipBreedEggAds", isShow);
        default:
            return false;
    }
}
