/*
 * Supplies the hero side of the shared line-up list: uids, powers, cap, career bar and cell
 * binding, read mostly from the user's hero collection. Sorting, counting and placing stay in the
 * base class.
 */
#include "screens/campaign/HeroMantisScrollView.h"

#include "engine/core/GameObject.h"
#include "model/GameFunction.h"
#include "model/UserModel.h"
#include "screens/campaign/ChapterHeroMantisItem.h"

const engine::FieldTable& HeroMantisScrollView::Fields() {
    return MantisLineUpScrollView::Fields();
}

std::vector<int64_t> HeroMantisScrollView::CollectionUids() const {
    std::vector<int64_t> uids;
    for (const auto& [uid, info] : UserModel::Instance().mMyHeroMantisInfos) uids.push_back(uid);
    return uids;
}

float HeroMantisScrollView::CurrentPower(int64_t uid) const {
    auto& heroes = UserModel::Instance().mMyHeroMantisInfos;
    const auto found = heroes.find(uid);
    // A uid that has left the collection counts as power 0.
    return found == heroes.end() ? 0 : found->second.GetRealData().fightPower;
}

int HeroMantisScrollView::Cap() const {
    return GameFunction::GetHeroBattleSelfOnWarNumber();
}

// The uid must be in the collection, since the lookup result is used without a test. Career 3
// gives code 203 and is refused when mRestrictionTypes holds 203.
bool HeroMantisScrollView::Allowed(int64_t uid, const std::vector<int64_t>& /*chosen*/) const {
    auto& hero = UserModel::Instance().mMyHeroMantisInfos.find(uid)->second;
    return !Barred(hero.GetRealData().career + 200);
}

void HeroMantisScrollView::BindCell(engine::GameObject* cell, int64_t uid, int dataIndex, float power) {
    ChapterHeroMantisItem* item = cell->GetComponent<ChapterHeroMantisItem>();
    if (!item) return;
    auto& heroes = UserModel::Instance().mMyHeroMantisInfos;
    const auto found = uid ? heroes.find(uid) : heroes.end();
    MyHeroMantisInfo* info = found == heroes.end() ? nullptr : &found->second;
    item->Init(info, mRestrictionTypes, dataIndex, power,
               [self = engine::Handle<HeroMantisScrollView>(this)](int64_t id, int index) {
                   if (HeroMantisScrollView* list = self.Get()) list->MantisWidgetClick(id, index);
               });
}
