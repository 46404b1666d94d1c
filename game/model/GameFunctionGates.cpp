#include <string>

#include "framework/Utils.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "tables/StaticDataInterface.h"

namespace {
constexpr int kChapterGate = 1;
constexpr int kWarehousePlaces = 8;

std::string Indexed(const char* prefix, int index) {
    return prefix + std::to_string(index);
}
}  // namespace

bool GameFunction::IsUnlockFunctionByChapterID(const std::string& key, bool isShow) {
    const Static_Unlock_t* row = StaticDataInterface::Unlock.GetUnlockValue(key);
    if (!row || row->Type != kChapterGate) return false;
    const int chapter = Utils::IntParseByString(row->Parameter);
    if (chapter < UserModel::Instance().mChapterID) return true;
    if (!isShow) return false;
    if (const Static_Chapter_t* passed = StaticDataInterface::Chapter.Find(chapter))
        GameUi::AddTipDialog("通过" + passed->Name + "解锁");
    return false;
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
    return IsUnlockFunctionByChapterID("OfflineRewardsUnlock", isShow);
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
    return IsUnlockFunctionByChapterID("FeedUnlock", isShow);
}
bool GameFunction::IsUnlockSnail(bool isShow) {
    return IsUnlockFunctionByChapterID("SnailUnlock", isShow);
}
bool GameFunction::IsUnlockIntrude(bool isShow) {
    return IsUnlockFunctionByChapterID("IntruderUnlock", isShow);
}
bool GameFunction::IsUnlockUnicornFairy(bool isShow) {
    return IsUnlockFunctionByChapterID("UnicornFairyUnlock", isShow);
}
bool GameFunction::IsUnlockTrainEvent(bool isShow) {
    return IsUnlockFunctionByChapterID("TrainEventUnlock", isShow);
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
bool GameFunction::GetIsUnlockWareIndex(int index) {
    return IsUnlockFunctionByChapterID(Indexed("AutoBreedSlot_", index));
}
bool GameFunction::IsShowBreedGuide() {
    return !IsUnlockFunctionByChapterID("BreedSoftBoot");
}

int GameFunction::GetUnlockAutoBreedCount() {
    return static_cast<int>(
        StaticDataInterface::Unlock
            .GetUnlockValues("AutoBreedSlot_", 1, kWarehousePlaces, UserModel::Instance().mChapterID)
            .size());
}

bool GameFunction::IsUnlcokCurreyNotEnoughAd(PropType propType, bool isShow) {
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
