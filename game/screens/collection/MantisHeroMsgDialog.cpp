/*
 * Shows one hero's card and runs its level, star and talent upgrades. Start takes the hero from
 * the parameters, draws the fixed part once and then calls RefreshData, which redraws what
 * upgrades can change; a props message triggers the same redraw. Each upgrade calls ApiHelper,
 * stops unless the result is kDone, and then updates the card or opens the follow-up dialog. The
 * methods go through Record for the hero, so an owned hero is read from the player's data and not
 * from the copy taken at opening.
 */
#include "screens/collection/MantisHeroMsgDialog.h"

#include <cmath>

#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Template.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/GameSettings.h"
#include "framework/Log.h"
#include "framework/MessageManager.h"
#include "framework/SetShown.h"
#include "model/ApiHelper.h"
#include "model/GameUi.h"
#include "model/MantisAttributes.h"
#include "model/RunningManager.h"
#include "model/SafeMath.h"
#include "model/UserModel.h"
#include "screens/collection/MantisHeroUIRoot.h"
#include "screens/kit/HeroMantisSkillItem.h"
#include "screens/kit/ScreenLook.h"
#include "screens/kit/SkillItemUI.h"
#include "tables/StaticDataInterface.h"

using Look = ScreenLook;

namespace {

// An item with no entry in the player's props counts as 0, so the cost texts can show it like any
// other amount.
int64_t Held(const std::string& id) {
    const auto& props = UserModel::Instance().mProps;
    const auto it = props.find(id);
    return it == props.end() ? 0 : it->second;
}

std::string Amount(int64_t n) {
    return GameFunction::GetScienceNumber(n);
}

GameUi::ParametersPtr Params(DialogParameters values) {
    return std::make_shared<DialogParameters>(std::move(values));
}

}  // namespace

const engine::FieldTable& MantisHeroMsgDialog::Fields() {
    using engine::Field;
    using D = MantisHeroMsgDialog;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {Field("mUpLvSkeletonGTran", &D::mUpLvSkeletonGTran),
                               Field("mUpLvSkeletonG", &D::mUpLvSkeletonG),
                               Field("mLvTxt", &D::mLvTxt),
                               Field("mSuiPianTxt", &D::mSuiPianTxt),
                               Field("mStarImgs", &D::mStarImgs),
                               Field("mManitsUiRoot", &D::mManitsUiRoot),
                               Field("mNameTxt", &D::mNameTxt),
                               Field("mMantisSignImg", &D::mMantisSignImg),
                               Field("mNameBgImg", &D::mNameBgImg),
                               Field("mPowerTxt", &D::mPowerTxt),
                               Field("mCarrerImg", &D::mCarrerImg),
                               Field("mAreaBgImg", &D::mAreaBgImg),
                               Field("mAttrsTxt", &D::mAttrsTxt),
                               Field("mTalentItemUis", &D::mTalentItemUis),
                               Field("mNoSkillItemSignObj", &D::mNoSkillItemSignObj),
                               Field("mHeroMantisSkillItem", &D::mHeroMantisSkillItem),
                               Field("mUpLvCosumeTxt", &D::mUpLvCosumeTxt),
                               Field("mUpTalentCosumeTxt", &D::mUpTalentCosumeTxt),
                               Field("mHaveSpecaileObj", &D::mHaveSpecaileObj),
                               Field("mGMButtonDrawCard", &D::mGMButtonDrawCard),
                               Field("mGMButtonAddMyMantis", &D::mGMButtonAddMyMantis),
                               engine::Handler("ButtonClick", &D::ButtonClick),
                               engine::Handler("GMButtonClick", &D::GMButtonClick)});
    return table;
}

// Searches by uid each time and returns a reference into the player's data, or to the dialog's own
// copy for a hero not owned. Fetch it anew after an upgrade instead of keeping an earlier
// reference.
HeroMantisBaseInfo& MantisHeroMsgDialog::Record() {
    auto& owned = UserModel::Instance().mMyHeroMantisInfos;
    const auto it = owned.find(mHeroMantisBaseInfo.uid);
    return it == owned.end() ? mHeroMantisBaseInfo : static_cast<HeroMantisBaseInfo&>(it->second);
}

void MantisHeroMsgDialog::Start() {
    // Registered before the hero is known, so a props message can arrive while there is nothing to
    // show; mShown holds such messages back.
    MessageManager::Instance().AddListener(Constant::MSG_UPDATE_PROPS, this);
    const bool gm = GameSettings::Instance().GM_TOOL_ENBALE;
    SetShown(mGMButtonDrawCard, gm);
    SetShown(mGMButtonAddMyMantis, gm);
    // The parameter is looked up by exact type, and the hero may arrive as either the base record
    // or the owned one. From an owned record just the base part is copied, uid included.
    if (auto hero = GetParameter<HeroMantisBaseInfo>("heroMantisBaseInfo")) {
        mHeroMantisBaseInfo = *hero;
    } else if (auto mine = GetParameter<MyHeroMantisInfo>("heroMantisBaseInfo")) {
        mHeroMantisBaseInfo = *mine;
    }
    mHeroMantisBaseInfo.ClearCacheData();
    const bool owned = UserModel::Instance().mMyHeroMantisInfos.contains(mHeroMantisBaseInfo.uid);
    SetShown(mHaveSpecaileObj, owned);
    const Static_MantisHero_t* row = StaticDataInterface::MantisHero.GetMantisHero(Record().ID);
    // Returning here leaves mShown false, so later props messages do not try to refresh a hero
    // that has no table row.
    if (!row) {
        Log::Error("不存在的" + Record().ID);
        return;
    }
    ShowFixedPart(*row);
    mShown = true;
    RefreshData();
}

// Everything here comes from the table row, which level, star and talent upgrades do not alter, so
// it is drawn once and left out of RefreshData.
void MantisHeroMsgDialog::ShowFixedPart(const Static_MantisHero_t& row) {
    if (HeroMantisSkillItem* skill = mHeroMantisSkillItem.Get()) skill->Init(row.SuperSkill, true);
    if (MantisHeroUIRoot* picture = mManitsUiRoot.Get()) picture->InitMantisHero(row.Id);
    Look::SetText(mNameTxt, row.Name);
    Look::SetSprite(mAreaBgImg, Look::Numbered(Look::kQualityPlate, Look::kHeroPlateBase - row.Quality));
    Look::SetSprite(mCarrerImg, Look::Numbered(Look::kCareer, row.CareerTendency));
    Look::SetSprite(mMantisSignImg, Look::Numbered(Look::kHeroQualityLabel, row.Quality));
    Look::SetSprite(mNameBgImg, Look::Numbered(Look::kHeroNameBg, row.Quality));
}

// The message manager was given this dialog as a listener, so it has to be removed before the
// object goes away.
void MantisHeroMsgDialog::OnDestroy() {
    MessageManager::Instance().RemoveListenerAll(this);
    BaseDialog::OnDestroy();
}

void MantisHeroMsgDialog::MessageCallbackHandler(const std::string& route, const std::any& /*msg*/) {
    if (route == Constant::MSG_UPDATE_PROPS && mShown) RefreshData();
}

void MantisHeroMsgDialog::RefreshData() {
    HeroMantisBaseInfo& hero = Record();
    const HeroMantisProperty& view = hero.GetRealData();
    // The order is the layout: the first text shows life, then attack, attack speed and move
    // speed. The loop ends at the shorter of the two lists, so a template with three texts simply
    // drops move speed.
    const AttributeType order[] = {MantisAttributes::MaxHp, MantisAttributes::Attack,
                                   MantisAttributes::AttackSpeed, MantisAttributes::MoveSpeed};
    for (size_t i = 0; i < mAttrsTxt.size() && i < std::size(order); ++i) {
        Look::SetText(mAttrsTxt[i], Look::RoundedUp(ScreenLook::Attribute(view.attributes, order[i])));
    }
    Look::SetText(mPowerTxt, Look::Whole(view.fightPower));
    Look::SetText(mLvTxt, "lv." + std::to_string(hero.level));
    Look::ShowStars(mStarImgs, hero.star, false);
    Look::ShowTalents(mTalentItemUis, hero.talentInfos, mNoSkillItemSignObj);
    RefreshCosts(hero);
}

// Writes the three prices as held over needed, such as "120/200", and colours each by whether the
// player can pay. Level and star have a last step, where just the held amount remains in the
// "enough" colour; the talent price has no such case.
void MantisHeroMsgDialog::RefreshCosts(HeroMantisBaseInfo& hero) {
    const HeroMantisProperty& view = hero.GetRealData();
    const int64_t exp = Held(Constant::Exp_ID);
    const Static_MantisHeroLevel_t* level =
        StaticDataInterface::MantisHeroLevel.GetMantisHeroLevelData(hero.level);
    // A level without a table row is treated like the last level, which also keeps the null row
    // from being read below.
    if (StaticDataInterface::MantisHeroLevel.HeroMantisIsMaxLevel(hero.level) || !level) {
        Look::SetText(mUpLvCosumeTxt, Amount(exp));
        Look::SetTextColor(mUpLvCosumeTxt, Look::kEnoughColor);
    } else {
        Look::SetText(mUpLvCosumeTxt, Amount(exp) + "/" + Amount(level->BasicsExp));
        // Costs go to PropsIsEnough as negative amounts, hence the minus sign before BasicsExp
        // and, further down, PropValue.
        Look::SetTextColor(mUpLvCosumeTxt, Look::CostColor(ApiHelper::PropsIsEnough(
                                               Constant::Exp_ID, -level->BasicsExp, false)));
    }
    const int64_t shards = Held(view.starUpMaterialID);
    const Static_MantisHeroStar_t* star = StaticDataInterface::MantisHeroStar.GetMantisHeroStar(hero.star);
    if (StaticDataInterface::MantisHeroStar.HeroMantisIsMaxStar(hero.star) || !star) {
        Look::SetText(mSuiPianTxt, Amount(shards));
        Look::SetTextColor(mSuiPianTxt, Look::kEnoughColor);
    } else {
        Look::SetText(mSuiPianTxt, Amount(shards) + "/" + Amount(star->PropValue));
        Look::SetTextColor(mSuiPianTxt, Look::CostColor(ApiHelper::PropsIsEnough(view.starUpMaterialID,
                                                                                 -star->PropValue, false)));
    }
    const int64_t material = Held(view.skillUpMaterialID);
    Look::SetText(mUpTalentCosumeTxt, Amount(material) + "/" + Amount(view.skillUpMaterialValue));
    // The talent material is compared directly, and holding exactly the needed amount counts as
    // enough.
    Look::SetTextColor(mUpTalentCosumeTxt, Look::CostColor(material >= view.skillUpMaterialValue));
}

// The param string from the template selects the action. A string that matches no branch just
// plays the click sound.
void MantisHeroMsgDialog::ButtonClick(const std::string& param) {
    Look::PlayClick();
    if (param == "Close") return Look::Close(this);
    if (param == "UpLv") return UpLevel();
    if (param == "UpStar") return UpStar();
    if (param == "UpTalent") return UpTalent();
    if (param == "CarrerBtn") GameUi::CreateDialog(Constant::MantisCarrerDialog);
}

// Lets the opener refresh itself, as the roster cell does. The parameter is optional, and an empty
// std::function is skipped because calling one would throw.
void MantisHeroMsgDialog::RunCallBack() const {
    if (auto callBack = GetParameter<std::function<void()>>("callBack"); callBack && *callBack) (*callBack)();
}

// The order matters: power is read before the request, since the record may hold the new level
// afterwards, and the gain is the difference to a fresh reading. On success come the tip, the
// effect, the opener's callback and the card's own redraw.
void MantisHeroMsgDialog::UpLevel() {
    const float oldPower = Record().GetRealData().fightPower;
    // Starts at -1 so that a callback that has not run counts as failure. The result is read right
    // after the call, so the callback must run before ApiHelper returns; it also refers to this
    // local variable.
    int code = -1;
    ApiHelper::HeroMantisUpLevel(Record().uid, [&code](int c) { code = c; });
    if (code != ApiHelper::kDone) return;
    // The gain is rounded down, so a rise of 10.7 is announced as +10.
    const float gain = std::floor(Record().GetRealData().fightPower - oldPower);
    GameUi::AddTipDialog("战力 <color=green>+" + std::to_string(SafeMath::ToLong(gain)) + "</color>");
    PlayUpLvEffect();
    RunCallBack();
    RefreshData();
}

// Reuses effect objects: the first inactive one in mUpLvSkeletons is returned, and a new one is
// made and added just when all are busy. Quick repeated level-ups can thus overlap, and the pool
// grows to the largest number playing at once.
engine::GameObject* MantisHeroMsgDialog::FreeUpLvEffect() {
    for (const engine::Handle<engine::GameObject>& effect : mUpLvSkeletons)
        if (engine::GameObject* e = effect.Get(); e && !e->IsActiveSelf()) return e;
    engine::GameObject* made =
        engine::Template::Instantiate(mUpLvSkeletonG, mUpLvSkeletonGTran.Get(), false).root;
    if (!made) return nullptr;
    made->GetTransform().localScale = {1, 1, 1};
    made->GetTransform().localPosition = {0, 0, 0};
    // Switched off so that a new object is returned in the same state as a reused one;
    // PlayUpLvEffect turns it on.
    made->SetActive(false);
    mUpLvSkeletons.emplace_back(made);
    return made;
}

void MantisHeroMsgDialog::PlayUpLvEffect() {
    engine::GameObject* effect = FreeUpLvEffect();
    if (!effect) return;
    effect->SetActive(true);
    // Plays the animation once on track 0, without looping. The object is still shown and later
    // hidden if it has no skeleton graphic.
    if (engine::SkeletonGraphic* graphic = effect->GetComponent<engine::SkeletonGraphic>())
        if (engine::SkeletonAnimation* spine = graphic->Animation())
            spine->GetState().SetAnimation(0, "animation", false);
    // The delayed step captures a handle, as the effect may be destroyed before the time is up.
    // Hiding the object is also what returns it to the pool.
    engine::Handle<engine::GameObject> handle(effect);
    StartSchedulerOnce(
        [handle] {
            if (engine::GameObject* e = handle.Get()) e->SetActive(false);
        },
        kUpLvEffectTime);
}

void MantisHeroMsgDialog::UpStar() {
    HeroMantisBaseInfo& before = Record();
    // A real copy, not a reference: the star-up can change the record behind it, and the result
    // dialog needs the attributes from before.
    const engine::OrderedMap<AttributeType, float> oldAttr = before.GetRealData().attributes;
    const float oldPower = before.GetRealData().fightPower;
    int code = -1;
    ApiHelper::HeroMantisUpStar(before.uid, [&code](int c) { code = c; });
    if (code != ApiHelper::kDone) return;
    // Read again after the request and copied, because the result dialog takes its own record with
    // the new star and works out the old star from it.
    HeroMantisBaseInfo after = Record();
    GameUi::CreateDialog(Constant::HeroMantisUpStarDialog,
                         Params({{"oldPower", oldPower}, {"oldAttr", oldAttr}, {"mantisBaseInfo", after}}));
    RunCallBack();
    RefreshData();
}

// Takes two steps: the request returns the talents on offer, and the enhancement dialog then
// receives them with the hero's uid. The card is redrawn through the callback passed along, not
// here, since no talent has been chosen yet.
void MantisHeroMsgDialog::UpTalent() {
    const int64_t uid = Record().uid;
    std::vector<TalentInfo> candidates;
    int code = -1;
    ApiHelper::HeroMantisStartUpTalent(uid, false, [&](int c, const std::vector<TalentInfo>* talents) {
        code = c;
        // The list is copied inside the callback, as the pointer may not stay valid after it; a
        // null list leaves the candidates empty.
        if (talents) candidates = *talents;
    });
    if (code != ApiHelper::kDone) return;
    // The other dialog may call back after this card has closed, so the callback checks a handle
    // first.
    engine::Handle<MantisHeroMsgDialog> self(this);
    const std::function<void()> refresh = [self] {
        if (MantisHeroMsgDialog* card = self.Get()) card->RefreshData();
    };
    GameUi::CreateDialog(Constant::TalentEnhancementDialog,
                         Params({{"mantisUid", uid}, {"talentInfos", candidates}, {"callBack", refresh}}));
}

void MantisHeroMsgDialog::GMButtonClick(const std::string& parameter) {
    // Start merely hides the two buttons when the setting is off; this test also stops the action
    // itself if the handler is reached another way.
    if (!GameSettings::Instance().GM_TOOL_ENBALE) return;
    const std::string id = Record().ID;
    if (parameter == "nextDrawCard") {
        // This choice just stores the hero's ID for a later draw, whereas "addHeroMantis" below
        // requests the hero at once.
        if (RunningManager* running = RunningManager::Instance()) running->GMNextDrawCardHeroMantisID = id;
        return GameUi::AddTipDialog("GM:下次开蛋必定获得");
    }
    if (parameter != "addHeroMantis") return;
    ApiHelper::AddHeroMantis(id);
    GameUi::AddTipDialog("GM:立即获得");
}
