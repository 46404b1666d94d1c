/*
 * Lets the player pick which of a hero's talents gives way to an offered one. Start reads the
 * parameters, fills one icon per talent and selects the first; each icon click goes to
 * ClickCallBack, which moves the highlight and the description. mCurChoosetTalentID holds the
 * selection throughout, and ThrowTalent sends it together with the offered talent when the player
 * confirms.
 */
#include "screens/collection/TalentAbandonmentDialog.h"

#include <functional>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Log.h"
#include "framework/SetShown.h"
#include "model/ApiHelper.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "screens/collection/MantisHeroUIRoot.h"
#include "screens/kit/ScreenLook.h"
#include "screens/kit/SkillItemUI.h"
#include "tables/StaticDataInterface.h"

using Look = ScreenLook;

const engine::FieldTable& TalentAbandonmentDialog::Fields() {
    using engine::Field;
    using D = TalentAbandonmentDialog;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Field("mUpChooseSkillUi", &D::mUpChooseSkillUi), Field("mTalentDesTxt", &D::mTalentDesTxt),
         Field("mMantisUiRoot", &D::mMantisUiRoot), Field("mQualityBgImg", &D::mQualityBgImg),
         Field("mSkillItemUis", &D::mSkillItemUis), engine::Handler("ButtonClick", &D::ButtonClick)});
    return table;
}

void TalentAbandonmentDialog::Start() {
    mMantisUid = GetParameter<int64_t>("mantisUid").value_or(-1);
    // Despite its name, this is the talent on offer, not one the hero holds; the held talent to be
    // replaced is mCurChoosetTalentID.
    mOldChooseTalentInfo = GetParameter<TalentInfo>("chooseTalentInfo").value_or(TalentInfo{});
    auto& heroes = UserModel::Instance().mMyHeroMantisInfos;
    const auto hero = heroes.find(mMantisUid);
    if (hero == heroes.end()) {
        Log::Error("不存在的" + std::to_string(mMantisUid));
        return;
    }
    if (SkillItemUI* icon = mUpChooseSkillUi.Get()) icon->Init(mOldChooseTalentInfo, true);
    if (MantisHeroUIRoot* picture = mMantisUiRoot.Get()) picture->InitMantisHero(hero->second.ID);
    // The icon callbacks hold a handle rather than this, so a click arriving after the dialog is
    // gone does nothing.
    engine::Handle<TalentAbandonmentDialog> self(this);
    auto talent = hero->second.talentInfos.begin();
    // Icons and talents advance in step: with six icons and four talents the last two icons are
    // hidden. The continue keeps the end iterator from being dereferenced.
    for (const engine::Handle<SkillItemUI>& handle : mSkillItemUis) {
        const bool shown = talent != hero->second.talentInfos.end();
        SetShown(handle, shown);
        if (!shown) continue;
        if (SkillItemUI* icon = handle.Get())
            icon->Init(talent->second, [self](const std::string& id, int level) {
                if (TalentAbandonmentDialog* dialog = self.Get()) dialog->ClickCallBack(id, level);
            });
        // Advances even when the icon handle is empty, which keeps later icons matched to their
        // talents.
        ++talent;
    }
    if (hero->second.talentInfos.empty()) return;
    // The first icon was filled from this same entry, so the lit icon, the stored id and the
    // description agree.
    const TalentInfo& first = hero->second.talentInfos.begin()->second;
    mCurChoosetTalentID = first.Id;
    if (!mSkillItemUis.empty())
        if (SkillItemUI* icon = mSkillItemUis.front().Get()) icon->SetLight(true);
    Look::SetText(mTalentDesTxt, StaticDataInterface::Talent.GetTalentDescription(first.Id, first.level));
}

void TalentAbandonmentDialog::ClickCallBack(const std::string& id, int level) {
    // The old icon has to be found before the id is overwritten. It is looked up by id alone, the
    // new one by id and level.
    if (SkillItemUI* previous = Look::ShownIcon(mSkillItemUis, mCurChoosetTalentID, nullptr))
        previous->SetLight(false);
    mCurChoosetTalentID = id;
    if (SkillItemUI* chosen = Look::ShownIcon(mSkillItemUis, id, &level)) chosen->SetLight(true);
    Look::SetText(mTalentDesTxt, StaticDataInterface::Talent.GetTalentDescription(id, level));
}

void TalentAbandonmentDialog::ButtonClick(const std::string& param) {
    Look::PlayClick();
    if (param == "Close") return Look::Close(this);
    if (param == "ThrowTalent") ThrowTalent();
}

void TalentAbandonmentDialog::ThrowTalent() {
    int code = -1;
    ApiHelper::HeroMantisReplaceTalent(mMantisUid, mOldChooseTalentInfo, mCurChoosetTalentID,
                                       [&code](int c) { code = c; });
    // On failure the dialog stays open and keeps the selection, so the player can try again.
    if (code != ApiHelper::kDone) return;
    GameUi::AddTipDialog("成功替换天赋");
    if (auto callBack = GetParameter<std::function<void()>>("callBack"); callBack && *callBack) (*callBack)();
    Look::Close(this);
}
