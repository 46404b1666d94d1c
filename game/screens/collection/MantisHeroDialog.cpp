/*
 * Builds the hero roster once, in Start: a walk over the hero table sorts the rows into owned and
 * other heroes, the two lists are joined, and each entry gets a cell. Later changes are left to
 * each cell's widget, which refreshes itself.
 */
#include "screens/collection/MantisHeroDialog.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Template.h"
#include "model/GameFunction.h"
#include "screens/collection/HeroMantisWidget.h"
#include "screens/kit/ScreenLook.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& MantisHeroDialog::Fields() {
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {engine::Field("mPrefabObj", &MantisHeroDialog::mPrefabObj),
                               engine::Field("mContentTran", &MantisHeroDialog::mContentTran),
                               engine::Handler("CloseBtnClick", &MantisHeroDialog::CloseBtnClick)});
    return table;
}

void MantisHeroDialog::Start() {
    std::vector<HeroMantisBaseInfo> owned, others;
    for (const auto& [id, row] : StaticDataInterface::MantisHero.GetAllHeroMantisDatas()) {
        if (const MyHeroMantisInfo* hero = GameFunction::GetHaveHeroMantisInfoByID(id)) {
            // The list keeps just the base part of the owned record; its uid is enough for the
            // widget to find the full record again.
            owned.push_back(*hero);
        } else {
            others.push_back(GameFunction::CreateHeroMantaisBaseInfo(id));
        }
    }
    // With table order A, B, C and only B owned, the cells come out as B, A, C.
    owned.insert(owned.end(), others.begin(), others.end());
    for (HeroMantisBaseInfo& hero : owned) {
        engine::GameObject* cell = engine::Template::Instantiate(mPrefabObj, mContentTran.Get()).root;
        if (!cell) continue;
        cell->GetTransform().localScale = {1, 1, 1};
        if (HeroMantisWidget* widget = cell->GetComponent<HeroMantisWidget>()) widget->Init(hero);
    }
}

void MantisHeroDialog::CloseBtnClick(const std::string& /*name*/) {
    ScreenLook::PlayClick();
    ScreenLook::Close(this);
}
