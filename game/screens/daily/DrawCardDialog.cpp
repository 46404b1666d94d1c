/*
 * Runs the hero draw: it shows price, ad charges and pity count, requests a paid or an ad draw and
 * plays the farm's chrysalis show before the goods appear. ButtonClick leads to Draw, whose reply
 * goes through ShowDraw and, kShowTime later, FinishDraw; mIsOpenEgg is set for that stretch and
 * makes ButtonClick refuse everything. The farm scene outlives the dialog, so it is put back by
 * Close on the normal way out, or by LeaveFarm when the dialog is destroyed without Close.
 */
#include "screens/daily/DrawCardDialog.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/BreedManager.h"
#include "farm/BreedScene.h"
#include "framework/Constant.h"
#include "framework/GameSettings.h"
#include "framework/Log.h"
#include "framework/MessageManager.h"
#include "framework/SetShown.h"
#include "framework/Utils.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "screens/kit/ScreenLook.h"
#include "services/DataConstant.h"
#include "tables/StaticDataInterface.h"

namespace {

constexpr int kCardPool = 1;
constexpr int kShardPropType = 301;
// The pity count shown is that of the second hero quality.
constexpr size_t kPityFloor = 1;
constexpr int kPityQuality = 2;

const Static_DrawCard_t* Pool() {
    return StaticDataInterface::DrawCard.GetDrawCardData(kCardPool);
}

BreedScene* Farm() {
    return BreedManager::Instance().mScene.Get();
}

// The hero a shard belongs to: the one of that id, else the one it raises the stars of.
const Static_MantisHero_t* HeroOfShard(const std::string& shardID) {
    if (const Static_MantisHero_t* hero = StaticDataInterface::MantisHero.GetMantisHero(shardID)) return hero;
    // Reached only for ids that are not hero ids themselves; the first hero with this star
    // material is taken.
    for (const auto& [id, hero] : StaticDataInterface::MantisHero.GetAllHeroMantisDatas())
        if (hero.StarUpMaterial == shardID) return &hero;
    return nullptr;
}

// Gives the show's quality after one more entry. A hero of quality 2, or a shard of that hero,
// gives 2 + 1 = 3; a plain mantis counts with its type's own quality and never lowers the result.
// Other props, other kinds of goods and ids missing from the tables leave the quality as it was.
int QualityAfter(int quality, const GoodsInfo& goods) {
    switch (goods.type) {
        case GoodsType::Props: {
            const Static_Prop_t* prop = StaticDataInterface::Props.GetProps(goods.ID);
            if (!prop || prop->Type != kShardPropType) return quality;
            const Static_MantisHero_t* hero = HeroOfShard(goods.ID);
            return hero ? hero->Quality + 1 : quality;
        }
        case GoodsType::Mantis: {
            const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(goods.ID);
            return type ? std::max(quality, type->Quality) : quality;
        }
        case GoodsType::HeroMantis: {
            const Static_MantisHero_t* hero = StaticDataInterface::MantisHero.GetMantisHero(goods.ID);
            return hero ? hero->Quality + 1 : quality;
        }
        default:
            return quality;
    }
}

void SetSpriteAt(const engine::Handle<engine::Image>& image, const std::vector<std::string>& sprites,
                 size_t i) {
    // A sprite list that is too short leaves the image unchanged instead of being read past its
    // end.
    if (i < sprites.size()) ScreenLook::SetSprite(image, sprites[i]);
}

}  // namespace

const engine::FieldTable& DrawCardDialog::Fields() {
    using engine::Field;
    using D = DrawCardDialog;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Field("mCanvasGroup", &D::mCanvasGroup), Field("mBgBtnImg", &D::mBgBtnImg),
         Field("mAdBtnImg", &D::mAdBtnImg), Field("mBgBtnSprites", &D::mBgBtnSprites),
         Field("mAdIconImg", &D::mAdIconImg), Field("mAdIconSprites", &D::mAdIconSprites),
         Field("mConsumeTxt", &D::mConsumeTxt), Field("mAdCountTxt", &D::mAdCountTxt),
         Field("mDownTimeTxt", &D::mDownTimeTxt), Field("mRemainRewardTxt", &D::mRemainRewardTxt),
         Field("mNormalOpenObjs", &D::mNormalOpenObjs), Field("mAdOpenObjs", &D::mAdOpenObjs),
         Field("mOpenAnimSpeed", &D::mOpenAnimSpeed), engine::Handler("ButtonClick", &D::ButtonClick),
         engine::Handler("GMButtonClick", &D::GMButtonClick)});
    return table;
}

int DrawCardDialog::AnimationQuality(const GoodsList& goods) {
    int quality = 1;
    for (const GoodsInfo& entry : goods) quality = QualityAfter(quality, entry);
    return quality;
}

int64_t DrawCardDialog::RemainDraws(const std::string& floors) {
    const std::vector<int64_t> values = Utils::ParseLongStrings(floors, ';');
    // With floors of 10;50 the second entry, 50, is used, and after 12 counted draws 38 remain. A
    // missing entry counts as 0, and once the count reaches the floor the result stays at 1.
    const int64_t floor = kPityFloor < values.size() ? values[kPityFloor] : 0;
    const auto& times = UserModel::Instance().mDrawCardHeroMantisTimes;
    const auto it = times.find(kPityQuality);
    return std::max<int64_t>(1, floor - (it == times.end() ? 0 : it->second));
}

void DrawCardDialog::Start() {
    if (engine::CanvasGroup* group = mCanvasGroup.Get()) group->alpha = 0;
    Fade(1, 0.2f);
    MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_REFRESH_DIAMONDGOD_DRAWCARD, this);
    if (const auto callBack = GetParameter<std::function<void(int64_t)>>("callBack")) mCallBack = *callBack;
    // The false sent here is answered by the true from Close or LeaveFarm, so a new way out of the
    // dialog has to send it too.
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_DOWNCARD_MARK, false);
    RefreshUI();
    // Called once directly so that the countdown is filled in before the first scheduler tick.
    UpdateDownTimeCD();
    engine::Handle<DrawCardDialog> self(this);
    StartScheduler(
        [self] {
            if (DrawCardDialog* dialog = self.Get()) dialog->UpdateDownTimeCD();
        },
        1.0f, -1);
}

void DrawCardDialog::OnDestroy() {
    MessageManager::Instance().RemoveListenerAll(this);
    if (mSequence) mSequence->Kill();
    // Close has already reset the camera and sent the mark message, so the farm is put back here
    // only when the dialog goes away without it.
    if (!mIsClosing) LeaveFarm();
    BaseDialog::OnDestroy();
}

// A camera jump of the caller stands: only the cover and the zoom are put back, never the position.
void DrawCardDialog::LeaveFarm() const {
    if (BreedScene* farm = Farm()) {
        if (engine::GameObject* cover = farm->mChrysalisBlackObject.Get()) cover->SetActive(false);
        farm->ResumeCameraScaleSize();
        // Needed only when the dialog goes away in the middle of a show; otherwise FinishDraw has
        // ended it or none was started.
        if (mIsOpenEgg) farm->EndChrysalisAni();
    }
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_DOWNCARD_MARK, true);
}

void DrawCardDialog::MessageCallbackHandler(const std::string& route, const std::any& /*msg*/) {
    if (route == Constant::MSG_NOTIFY_REFRESH_DIAMONDGOD_DRAWCARD) RefreshUI();
}

void DrawCardDialog::Fade(float alpha, float delay) {
    // A fade still running is killed first, so that two sequences do not write alpha against each
    // other.
    if (mSequence) mSequence->Kill();
    // Getter and setter hold a handle, as the group may be gone while the tween still runs.
    engine::Handle<engine::CanvasGroup> group = mCanvasGroup;
    mSequence = engine::Tweens::NewSequence();
    if (delay > 0) mSequence->AppendInterval(delay);
    mSequence->Append(engine::Tweens::To<float>([group] { return group ? group->alpha : 0.0f; },
                                                [group](float value) {
                                                    if (engine::CanvasGroup* g = group.Get())
                                                        g->alpha = value;
                                                },
                                                alpha, mOpenAnimSpeed));
    mSequence->SetTarget(GetGameObject());
}

void DrawCardDialog::RefreshUI() {
    for (const auto* objects : {&mNormalOpenObjs, &mAdOpenObjs})
        for (const auto& object : *objects) SetShown(object, true);
    const Static_DrawCard_t* pool = Pool();
    if (!pool) return;
    const int64_t price = Utils::LongParseByString(pool->Price);
    // The price goes in negated, as a change to the player's amount.
    const bool affordable = ApiHelper::PropsIsEnough(pool->MoneyProp, -price, false);
    SetSpriteAt(mBgBtnImg, mBgBtnSprites, affordable ? 0 : 1);
    ScreenLook::SetTextColor(mConsumeTxt, ScreenLook::CostColor(affordable));
    ScreenLook::SetText(mConsumeTxt, GameFunction::GetScienceNumber(price));
    const int64_t charges = UserModel::Instance().mDrawCardHeroMantisAdsTimes;
    ScreenLook::SetText(
        mAdCountTxt, std::to_string(charges) + "/" +
                         std::to_string(StaticDataInterface::Configs.GetIntDataById("CardDrawMaxCount")));
    // Both buttons share mBgBtnSprites: entry 0 is the usable look, entry 1 the one for too little
    // currency or no ad charge left.
    SetSpriteAt(mAdBtnImg, mBgBtnSprites, charges <= 0 ? 1 : 0);
    SetSpriteAt(mAdIconImg, mAdIconSprites, charges <= 0 ? 1 : 0);
    // An unknown currency is logged, and the pity text below then keeps its old value.
    if (!StaticDataInterface::Props.GetProps(pool->MoneyProp)) {
        Log::Error("不存在的" + pool->MoneyProp);
        return;
    }
    ScreenLook::SetText(mRemainRewardTxt, std::to_string(RemainDraws(pool->Floors)));
}

void DrawCardDialog::UpdateDownTimeCD() {
    const UserModel& model = UserModel::Instance();
    const bool refilling =
        model.mDrawCardHeroMantisAdsTimes < StaticDataInterface::Configs.GetIntDataById("CardDrawMaxCount");
    if (engine::Text* text = mDownTimeTxt.Get()) {
        // The text's parent is hidden once the charges are full, so with a maximum of 5 the
        // countdown shows at 4 and disappears at 5.
        if (engine::GameObject* holder = text->GetGameObject()->GetParent()) holder->SetActive(refilling);
        text->text = Utils::GetTimeHMS(model.mDrawCardHeroMantisAdsCD) + " 后次数+1";
    }
}

void DrawCardDialog::ButtonClick(const std::string& param) {
    ScreenLook::PlayClick();
    // Close is refused too while the show runs, which is why Close itself does not have to end the
    // animation.
    if (mIsOpenEgg) return GameUi::AddTipDialog("开启神茧中");
    if (param == "Close") return Close();
    if (param == "OpenDivineCocoon") return Draw(false);
    if (param == "MsgBtn") return GameUi::CreateDialog(Constant::DrawCardMsgDialog);
    if (param != "AdOpenDivineCocoon") return;
    // Charges are checked before the ad is requested, so that no ad is started when there is no
    // charge to spend on it.
    if (UserModel::Instance().mDrawCardHeroMantisAdsTimes <= 0) return GameUi::AddTipDialog("请等待次数恢复");
    engine::Handle<DrawCardDialog> self(this);
    GameFunction::ShowRewardAd(DataConstant::AdPosition_OpenDivineCocoon, [self] {
        if (DrawCardDialog* dialog = self.Get()) dialog->Draw(true);
    });
}

void DrawCardDialog::Draw(bool isAds) {
    engine::Handle<DrawCardDialog> self(this);
    ApiHelper::DrawCardByHeroMantis(isAds, [self](int code, const GoodsList* goods) {
        DrawCardDialog* dialog = self.Get();
        // A failed request, a reply without goods or a dialog already gone ends here, and no show
        // is started.
        if (dialog && code == ApiHelper::kDone && goods) dialog->ShowDraw(*goods);
    });
}

void DrawCardDialog::ShowDraw(const GoodsList& goods) {
    mIsOpenEgg = true;
    if (BreedScene* farm = Farm()) farm->StartChrysalisAni(AnimationQuality(goods));
    engine::Handle<DrawCardDialog> self(this);
    // The goods are captured by value, because the reply's list is only borrowed here and is
    // needed again after kShowTime.
    StartSchedulerOnce(
        [self, goods] {
            if (DrawCardDialog* dialog = self.Get()) dialog->FinishDraw(goods);
        },
        kShowTime);
}

void DrawCardDialog::FinishDraw(const GoodsList& goods) {
    GameFunction::OpenRewardDialog(&goods);
    mIsOpenEgg = false;
    // Only the first hero among the goods is looked at; without its info, or with a uid of -1, the
    // caller is not told.
    const auto hero = std::find_if(goods.begin(), goods.end(), [](const GoodsInfo& entry) {
        return entry.type == GoodsType::HeroMantis;
    });
    if (hero != goods.end() && hero->heroMantisInfo && hero->heroMantisInfo->uid != -1 && mCallBack)
        mCallBack(hero->heroMantisInfo->uid);
    RefreshUI();
    if (BreedScene* farm = Farm()) farm->EndChrysalisAni();
}

void DrawCardDialog::Close() {
    // Has to be set before the dialog is destroyed, because OnDestroy reads it to skip LeaveFarm.
    mIsClosing = true;
    Fade(0, 0);
    if (BreedScene* farm = Farm()) farm->ChangeCameraToDefault();
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_DOWNCARD_MARK, true);
    ScreenLook::Close(this);
}

void DrawCardDialog::GMButtonClick(const std::string& parameter) {
    if (!GameSettings::Instance().GM_TOOL_ENBALE || parameter != "addDiamondGod") return;
    const Static_DrawCard_t* pool = Pool();
    if (!pool) return;
    // Adds exactly the price of one draw, and only when the GM switch is on.
    ApiHelper::UpdateProps(pool->MoneyProp, Utils::LongParseByString(pool->Price), ShowRewardEffectType::Fly);
    GameUi::AddTipDialog("GM获得道具");
}
