/*
 * Compares the saved line-up with the best one the player's collection allows and shows a mark
 * when it falls short. Start gathers the chapter's restrictions and schedules Init, which has a
 * best list built per kind of fighter and handed to IsBelowBest. The restrictions must be loaded
 * before Init, since both list builders filter by them. The refresh message only hides the mark;
 * nothing here evaluates it again.
 */
#include "battle/scenes/ButtonFormationCtr.h"

#include <algorithm>

#include "battle/scenes/BattleScene.h"

#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "framework/Utils.h"
#include "model/BattleChapterData.h"
#include "model/GameFunction.h"
#include "model/UserModel.h"
#include "tables/StaticDataInterface.h"

namespace {

// Passed to IsBelowBest to pick the normal fighters out of a line-up that mixes both kinds.
bool IsOwnedMantis(int64_t uid) {
    const auto& owned = UserModel::Instance().mMyMantisInfos;
    return owned.find(uid) != owned.end();
}

bool IsOwnedHero(int64_t uid) {
    const auto& owned = UserModel::Instance().mMyHeroMantisInfos;
    return owned.find(uid) != owned.end();
}

template <typename Info>
void SortByPower(std::vector<Info*>& list) {
    std::stable_sort(list.begin(), list.end(), [](Info* a, Info* b) {
        return a->GetRealData().fightPower > b->GetRealData().fightPower;
    });
}

}  // namespace

const engine::FieldTable& ButtonFormationCtr::Fields() {
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {engine::Field("mRemainObj", &ButtonFormationCtr::mRemainObj)});
    return table;
}

void ButtonFormationCtr::Start() {
    MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_REFRESH_REMAIN_BATTLESCNE, this);
    const BattleChapterData* battleData = BattleScene::SceneBattleData();
    const Static_Chapter_t* chapter =
        battleData ? StaticDataInterface::Chapter.GetChapter(battleData->chapterID) : nullptr;
    // Without a set-up, chapter or restriction row the list stays empty and nothing is barred.
    if (chapter)
        if (const Static_Restrictions_t* row =
                StaticDataInterface::Restrictions.GetRestrictions(chapter->Restrictions))
            for (const int32_t value : Utils::ParseIntStrings(row->DisableCareerTendency, ';'))
                mRestrictionTypes.push_back(value);
    if (mRemainObj) mRemainObj->SetActive(false);
    StartSchedulerOnce([this] { Init(); }, kInitDelay);
}

void ButtonFormationCtr::OnDestroy() {
    MessageManager::Instance().RemoveListener(Constant::MSG_NOTIFY_REFRESH_REMAIN_BATTLESCNE, this);
    BaseDialog::OnDestroy();
}

void ButtonFormationCtr::MessageCallbackHandler(const std::string& route, const std::any& /*msg*/) {
    if (route == Constant::MSG_NOTIFY_REFRESH_REMAIN_BATTLESCNE && mRemainObj) mRemainObj->SetActive(false);
}

void ButtonFormationCtr::Init() {
    // Heroes are looked at only when the normal fighters are already at their best, as || stops at
    // the first true.
    if (mRemainObj) mRemainObj->SetActive(IsNormalMantis() || IsHeroMantis());
}

bool ButtonFormationCtr::IsRestricted(int value) const {
    return std::find(mRestrictionTypes.begin(), mRestrictionTypes.end(), value) != mRestrictionTypes.end();
}

std::vector<int64_t> ButtonFormationCtr::GetCanOnBattleMantis() {
    // Clamped before the cast, because a negative number would turn into a huge size_t and lift
    // the cap.
    const size_t cap = static_cast<size_t>(std::max(0, GameFunction::GetNormalBattleSelfOnWarNumber()));
    mMyMantisInfo.clear();
    for (auto& [uid, info] : UserModel::Instance().mMyMantisInfos) mMyMantisInfo.push_back(&info);
    std::vector<MyMantisInfo*> sorted = mMyMantisInfo;
    SortByPower(sorted);
    std::vector<int64_t> best;
    std::vector<std::string> names;
    for (MyMantisInfo* info : sorted) {
        if (best.size() >= cap) break;
        const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(info->ID);
        // Restriction values carry the kind in the hundreds: career 2 is 102 for a normal fighter
        // and 202 for a hero.
        if (!type || IsRestricted(type->CareerTendency + 100)) continue;
        // One per type name, and a skipped double uses up no place: with a cap of 2 and powers A
        // 90, A 80, B 70 the list is A 90, B 70.
        if (std::find(names.begin(), names.end(), type->Name) != names.end()) continue;
        names.push_back(type->Name);
        best.push_back(info->uid);
    }
    return best;
}

std::vector<int64_t> ButtonFormationCtr::GetCanOnBattle() {
    mMyHeroMantisInfo.clear();
    for (auto& [uid, info] : UserModel::Instance().mMyHeroMantisInfos) mMyHeroMantisInfo.push_back(&info);
    const size_t cap = static_cast<size_t>(std::max(0, GameFunction::GetHeroBattleSelfOnWarNumber()));
    std::vector<MyHeroMantisInfo*> sorted = mMyHeroMantisInfo;
    SortByPower(sorted);
    std::vector<int64_t> best;
    for (MyHeroMantisInfo* info : sorted) {
        if (best.size() >= cap) break;
        const Static_MantisHero_t* row = StaticDataInterface::MantisHero.GetMantisHero(info->ID);
        // Unlike the normal list, a missing row does not drop the fighter: its career counts as 0
        // and the value 200 is tested. Doubles are not filtered either.
        if (IsRestricted((row ? row->CareerTendency : 0) + 200)) continue;
        best.push_back(info->uid);
    }
    return best;
}

// With best {7, 9}, a line-up of 7 alone is short (1 < 2), one of 7 and 5 fails at 5, and one of 9
// and 7 passes, since order does not matter. Entries the owned test rejects are not counted.
bool ButtonFormationCtr::IsBelowBest(const std::vector<int64_t>& best, bool (*owned)(int64_t)) {
    size_t placed = 0;
    for (const auto& entry : UserModel::Instance().mBattleMantisPostions) {
        if (!owned(entry.uid)) continue;
        if (std::find(best.begin(), best.end(), entry.uid) == best.end()) return true;
        ++placed;
    }
    return placed < best.size();
}

bool ButtonFormationCtr::IsNormalMantis() {
    return IsBelowBest(GetCanOnBattleMantis(), IsOwnedMantis);
}

bool ButtonFormationCtr::IsHeroMantis() {
    // While heroes are locked, their part of the line-up never raises the mark.
    if (!GameFunction::IsUnlcokHeroMantis(false)) return false;
    return IsBelowBest(GetCanOnBattle(), IsOwnedHero);
}
