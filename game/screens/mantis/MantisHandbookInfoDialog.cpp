/*
 * Presents one species in detail and lets the player claim its collection reward or gain the
 * species by watching an ad. Start stores the id and Fill draws the dialog, ending with
 * ShowPortrait and CheckLight, the two steps that ShowGranted repeats after a grant. On the way
 * Fill stores the grade, the reward count and the source ids, which later steps and click handlers
 * read. Grant results arrive through callbacks, which find the dialog through a Handle and leave
 * the screen alone if it is gone.
 */
#include "screens/mantis/MantisHandbookInfoDialog.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Template.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/GameSettings.h"
#include "framework/MessageManager.h"
#include "framework/SetShown.h"
#include "framework/Utils.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/RunningManager.h"
#include "model/UserModel.h"
#include "screens/kit/MantisUIRoot.h"
#include "screens/kit/ScreenLook.h"
#include "screens/kit/SkillItemUI.h"
#include "screens/main/GoodsItem.h"
#include "services/DataConstant.h"
#include "tables/StaticDataInterface.h"

namespace {
constexpr const char* kTitleCollected = "Dialog/MantisHandbook/Res/txt_tujian_tujianshuxing2.png";
constexpr const char* kTitleNotCollected = "Dialog/MantisHandbook/Res/txt_tujian_tujianshuxing3.png";
// Redeem looks: button, ad mark, label; bright, then grey.
constexpr const char* kRedeemBright[] = {"Common/ImageBest/btn_tongyong_anniu.png",
                                         "Common/ImageBest/btn_tongyong_guanggaoniu.png",
                                         "Dialog/MantisHandbook/Image/txt_tujian_huodetanglang.png"};
// Same order as the bright list, because ShowRedeem picks one of the two arrays and reads entries
// 0, 1 and 2 from it.
constexpr const char* kRedeemGrey[] = {"Common/ImageBest/btn_tongyong_anniu5.png",
                                       "Common/ImageBest/btn_tongyong_guanggaoniu2.png",
                                       "Dialog/MantisHandbook/Image/txt_tujian_huodetanglang2.png"};

// The label, the choice of looks and the click handler all take the limit from here, so they agree
// on it.
int RedeemLimit() {
    return StaticDataInterface::Configs.GetIntDataById("ADRedeemMantisCount");
}

// Switches the object around the text, so what sits beside the text under the same parent goes
// with it. A missing text or parent is skipped.
void SetParentActive(const engine::Handle<engine::Text>& text, bool active) {
    if (engine::Text* t = text.Get())
        if (engine::GameObject* parent = t->GetGameObject()->GetParent()) parent->SetActive(active);
}
}  // namespace

const engine::FieldTable& MantisHandbookInfoDialog::Fields() {
    using engine::Field;
    using S = MantisHandbookInfoDialog;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {Field("_MantiName", &S::_MantiName),
                               Field("_MantiCareer", &S::_MantiCareer),
                               Field("_MantiKind", &S::_MantiKind),
                               Field("_MantiQulity", &S::_MantiQulity),
                               Field("_MantiQulityBG", &S::_MantiQulityBG),
                               Field("_DiZuo", &S::_DiZuo),
                               Field("mMantisSpine", &S::mMantisSpine),
                               Field("mNormalToGetText", &S::mNormalToGetText),
                               Field("mSpecimentObj", &S::mSpecimentObj),
                               Field("mManitsUiRootYuan1", &S::mManitsUiRootYuan1),
                               Field("mMantisUiRootYuan2", &S::mMantisUiRootYuan2),
                               Field("mYuanMantisNameTxt1", &S::mYuanMantisNameTxt1),
                               Field("mYuanMantisNameTxt2", &S::mYuanMantisNameTxt2),
                               Field("mGetTitleImg", &S::mGetTitleImg),
                               Field("mAttributeTitleTxt1", &S::mAttributeTitleTxt1),
                               Field("mAttributeTitleTxt2", &S::mAttributeTitleTxt2),
                               Field("mTwoAttrObjs", &S::mTwoAttrObjs),
                               Field("mFourAttrObjs", &S::mFourAttrObjs),
                               Field("mAttributyeTypes", &S::mAttributyeTypes),
                               Field("mAttributyeValues", &S::mAttributyeValues),
                               Field("mActiveColors", &S::mActiveColors),
                               Field("_MantiBG", &S::_MantiBG),
                               Field("_NoSkillObj", &S::_NoSkillObj),
                               Field("_MantiSkillPrefab", &S::_MantiSkillPrefab),
                               Field("_PrefabParent", &S::_PrefabParent),
                               Field("goodsItem", &S::goodsItem),
                               Field("_Complete", &S::_Complete),
                               Field("_GoodsLight", &S::_GoodsLight),
                               Field("CanReward", &S::CanReward),
                               Field("_GoodsCompleteMask", &S::_GoodsCompleteMask),
                               Field("_GetMantisImage", &S::_GetMantisImage),
                               Field("_AdGetMantisImage", &S::_AdGetMantisImage),
                               Field("_GetMantisFontImage", &S::_GetMantisFontImage),
                               Field("_GetMantisTipText", &S::_GetMantisTipText),
                               Field("_RemainYuCountTxt", &S::_RemainYuCountTxt),
                               Field("_GMButton", &S::_GMButton),
                               engine::Handler("ButtonClick", &S::ButtonClick),
                               engine::Handler("CarrerBtnClick", &S::CarrerBtnClick),
                               engine::Handler("MantisClick", &S::MantisClick),
                               engine::Handler("GetGoodSButtonClick", &S::GetGoodSButtonClick),
                               engine::Handler("GetMantisButtonClick", &S::GetMantisButtonClick),
                               engine::Handler("GMButtonClick", &S::GMButtonClick)});
    return table;
}

std::string MantisHandbookInfoDialog::BonusValue(float fraction) {
    return ScreenLook::PercentText(ScreenLook::PercentDown(fraction));
}

void MantisHandbookInfoDialog::Start() {
    const auto id = GetParameter<std::string>("MantisHandbookInfo");
    // Without the id the dialog keeps its template content. An id missing from the table is still
    // stored and the GM button is set, but Fill does not run.
    if (!id) return;
    _MantiID = *id;
    SetShown(_GMButton, GameSettings::Instance().GM_TOOL_ENBALE);
    if (const Static_MantisType_t* species = StaticDataInterface::MantisType.GetMantisType(_MantiID))
        Fill(*species);
}

void MantisHandbookInfoDialog::Fill(const Static_MantisType_t& species) {
    ScreenLook::SetText(_MantiName, species.Name);
    ShowSources(species);
    // Kept in a member because ShowRedeem compares it with the unlocked grades, also after a
    // grant, when the species row is no longer at hand.
    mQualityType = species.Quality;
    ShowBonus(species);
    ScreenLook::SetSpriteAtRectSize(_MantiCareer,
                            ScreenLook::Numbered(_MantisCareerPath.c_str(), species.CareerTendency));
    ScreenLook::SetSpriteAtRectSize(
        _MantiQulity,
        ScreenLook::Numbered((_MantisPath + "txt_tongyong_pinzhi").c_str(), species.Quality));
    ScreenLook::SetSpriteAtRectSize(
        _MantiQulityBG,
        ScreenLook::Numbered((_MantisPath + "img_xiaoban_pinzhi").c_str(), species.Quality));
    ShowRewards(species);
    ScreenLook::SetKind(_DiZuo, _MantiKind, species.SpecialUnits, true);
    ShowTalents(species);
    ShowPortrait();
    // CheckLight has to follow ShowRewards, which sets the reward count that limits the marks;
    // before that the count is 0 and all the marks would be hidden.
    CheckLight();
}

void MantisHandbookInfoDialog::ShowSources(const Static_MantisType_t& species) {
    const bool evolution = species.ReleaseMethod == kEvolution;
    SetParentActive(mNormalToGetText, !evolution);
    SetShown(mSpecimentObj, evolution);
    // An ordinary species shows its instruction text and leaves the source list empty, which makes
    // MantisClick do nothing.
    if (!evolution) return ScreenLook::SetText(mNormalToGetText, species.GetInstruction);
    mYuanMantisTypeIDs = Utils::ParseStrings(species.EvolveSourceMantis, ';');
    const std::pair<engine::Handle<MantisUIRoot>, engine::Handle<engine::Text>> views[] = {
        {mManitsUiRootYuan1, mYuanMantisNameTxt1}, {mMantisUiRootYuan2, mYuanMantisNameTxt2}};
    // There are two views, so at most two sources are drawn; further ids stay in the list undrawn.
    // With one source the second view is left as it is.
    for (size_t i = 0; i < 2 && i < mYuanMantisTypeIDs.size(); ++i) {
        const std::string& source = mYuanMantisTypeIDs[i];
        if (MantisUIRoot* root = views[i].first.Get()) {
            root->SetMantiParts(source, nullptr);
            root->SetHandBookSpecimentLightOrMark(GameFunction::IsHasSampleMantis(source));
        }
        ScreenLook::SetText(views[i].second, StaticDataInterface::MantisType.GetMantisName(source));
    }
}

void MantisHandbookInfoDialog::ShowBonus(const Static_MantisType_t& species) {
    const bool collected = ScreenLook::IsCollected(species.Id);
    ScreenLook::SetSpriteAtRectSize(mGetTitleImg, collected ? kTitleCollected : kTitleNotCollected);
    const size_t tone = collected ? 0 : 1;
    const bool tinted = tone < mActiveColors.size();
    for (const auto* title : {&mAttributeTitleTxt1, &mAttributeTitleTxt2})
        if (tinted) ScreenLook::SetTextColor(*title, mActiveColors[tone]);
    const std::vector<int32_t> types = Utils::ParseIntStrings(species.SampleAddAttributyeType, ';');
    const std::vector<float> values = Utils::ParseFloatStrings(species.SampleAddAttributyeValue, ';');
    // Types and values pair up by position, so the shorter list sets the count. Three types with
    // two values give 2: the first two lines are filled, the first group shows and the second,
    // which needs 3, stays hidden.
    const size_t count = std::min(types.size(), values.size());
    SetShown(mTwoAttrObjs, count > 0);
    SetShown(mFourAttrObjs, count >= 3);
    for (size_t i = 0; i < mAttributyeTypes.size(); ++i) {
        const bool shown = i < count;
        SetShown(mAttributyeTypes[i], shown);
        if (i < mAttributyeValues.size()) SetShown(mAttributyeValues[i], shown);
        if (!shown) continue;
        ScreenLook::SetText(mAttributyeTypes[i], ScreenLook::AttributeName(types[i]));
        if (i < mAttributyeValues.size())
            ScreenLook::SetText(mAttributyeValues[i], BonusValue(values[i]));
        if (!tinted) continue;
        ScreenLook::SetTextColor(mAttributyeTypes[i], mActiveColors[tone]);
        if (i < mAttributyeValues.size())
            ScreenLook::SetTextColor(mAttributyeValues[i], mActiveColors[tone]);
    }
}

void MantisHandbookInfoDialog::ShowRewards(const Static_MantisType_t& species) {
    const std::vector<std::string> ids = Utils::ParseStrings(species.RewardIDs, ';');
    const std::vector<int64_t> counts = Utils::ParseLongStrings(species.RewardCount, ';');
    // Counts the ids in the table, not the cells, for use in ShowRewardMarks. An id without a
    // matching count is shown with 0, so two ids with the single count "5" give 5 and 0.
    mRewardTypeCount = static_cast<int>(ids.size());
    for (size_t i = 0; i < goodsItem.size(); ++i) {
        SetShown(goodsItem[i], i < ids.size());
        if (GoodsItem* cell = goodsItem[i].Get(); cell && i < ids.size())
            cell->InitProp(ids[i], i < counts.size() ? counts[i] : 0, false);
    }
}

void MantisHandbookInfoDialog::ShowTalents(const Static_MantisType_t& species) {
    const std::vector<std::string> talents = Utils::ParseStrings(species.UniqueTalent, ';');
    const std::vector<int32_t> levels = Utils::ParseIntStrings(species.UniqueTalentLevel, ';');
    SetShown(_NoSkillObj, talents.empty());
    SetShown(_MantiBG, !talents.empty());
    // Icons are added to the parent and none is removed, so running this twice would show the
    // talents twice; Fill, its one caller, runs once from Start. A talent without a listed level
    // gets level 1.
    for (size_t i = 0; i < talents.size(); ++i) {
        const engine::Template::Result made =
            engine::Template::Instantiate(_MantiSkillPrefab, _PrefabParent.Get());
        if (SkillItemUI* icon = made.root ? made.root->GetComponent<SkillItemUI>() : nullptr)
            icon->Init(talents[i], i < levels.size() ? levels[i] : 1, true);
    }
}

// Uses the stored id instead of the species row, so ShowGranted can call it again to bring the
// portrait up to date.
void MantisHandbookInfoDialog::ShowPortrait() {
    if (MantisUIRoot* root = mMantisSpine.Get()) {
        root->SetMantiParts(_MantiID, nullptr);
        root->SetMantisLight(_MantiID);
    }
}

void MantisHandbookInfoDialog::CheckLight() {
    ShowRedeem();
    ShowRewardMarks();
}

// Only a species of a grade beyond the newest unlocked one (with at least two unlocked) can be
// redeemed; the looks are bright while a redeem would be granted.
void MantisHandbookInfoDialog::ShowRedeem() {
    const std::vector<int32_t> unlocked =
        StaticDataInterface::Chapter.GetUnlockQuality(UserModel::Instance().mChapterID);
    const bool offered = unlocked.size() >= 2 && mQualityType > unlocked.back();
    SetShown(_GetMantisImage, offered);
    if (!offered) return;
    SetParentActive(_GetMantisTipText, true);
    const int used = UserModel::Instance().mADRedeemMantisCount;
    // Shows what is left out of the limit: 2 used of 5 reads "3/5".
    ScreenLook::SetText(_RemainYuCountTxt,
                            std::to_string(RedeemLimit() - used) + "/" + std::to_string(RedeemLimit()));
    // The same three conditions guard GetMantisButtonClick; change them together, or a bright
    // button would answer with a tip.
    const bool bright = !GameFunction::IsHasSampleMantis(_MantiID) && ScreenLook::IsCollected(_MantiID) &&
                        used < RedeemLimit();
    const char* const* looks = bright ? kRedeemBright : kRedeemGrey;
    ScreenLook::SetSpriteAtRectSize(_GetMantisImage, looks[0]);
    ScreenLook::SetSpriteAtRectSize(_AdGetMantisImage, looks[1]);
    ScreenLook::SetSpriteAtRectSize(_GetMantisFontImage, looks[2]);
}

void MantisHandbookInfoDialog::ShowRewardMarks() {
    const bool collected = ScreenLook::IsCollected(_MantiID);
    const bool claimed = ScreenLook::IsRewardClaimed(_MantiID);
    SetShown(_Complete, collected);
    // Walks the whole list so that marks beyond the reward count are switched off as well: with 2
    // rewards and 4 marks, indexes 0 and 1 follow show, while 2 and 3 are hidden.
    const auto showFirst = [this](const std::vector<engine::Handle<engine::GameObject>>& marks, bool show) {
        for (size_t i = 0; i < marks.size(); ++i)
            SetShown(marks[i], show && static_cast<int>(i) < mRewardTypeCount);
    };
    // The two kinds of mark exclude each other: an uncollected species shows neither, an unclaimed
    // reward shows the light and CanReward, a claimed one the mask.
    showFirst(_GoodsLight, collected && !claimed);
    showFirst(CanReward, collected && !claimed);
    showFirst(_GoodsCompleteMask, collected && claimed);
}

void MantisHandbookInfoDialog::ButtonClick(const std::string& /*name*/) {
    ScreenLook::PlayClick();
    ScreenLook::Close(this);
}

void MantisHandbookInfoDialog::CarrerBtnClick(const std::string& /*name*/) {
    ScreenLook::PlayClick();
    GameUi::CreateDialog(Constant::MantisCarrerDialog);
}

void MantisHandbookInfoDialog::MantisClick(const std::string& name) {
    if (mYuanMantisTypeIDs.empty()) return;
    ScreenLook::PlayClick();
    // A name other than "1" or "2" maps to the list's size, which the range check below rejects.
    // The same check stops "2" when there is a single source, since index 1 is not below size 1.
    const size_t index = name == "1" ? 0 : name == "2" ? 1 : mYuanMantisTypeIDs.size();
    if (index >= mYuanMantisTypeIDs.size()) return;
    const std::optional<MantisBaseInfo> source =
        GameFunction::GetRewardMantisInfo(mYuanMantisTypeIDs[index], -1);
    if (!source) return;
    GameUi::CreateDialog(Constant::MantisMsgDialog,
                         std::make_shared<DialogParameters>(DialogParameters{{"MantisBaseInfo", *source}}));
}

// Common end of the three grant paths: the claim, the ad redeem and the GM grant. Null goods skip
// the reward dialog, but the rest still runs. The message makes an open handbook redraw its tabs'
// red marks, which this dialog has no handle to.
void MantisHandbookInfoDialog::ShowGranted(const GoodsList* goods) {
    if (goods) GameFunction::OpenRewardDialog(goods);
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_HANDBOOKITEMS);
    ShowPortrait();
    CheckLight();
}

void MantisHandbookInfoDialog::GetGoodSButtonClick(const std::string& /*name*/) {
    engine::Handle<MantisHandbookInfoDialog> self(this);
    ApiHelper::ReceiveSampleReward(_MantiID, [self](int code, const GoodsList* goods) {
        // The answer may come after the dialog is closed, so the handle is resolved first; a code
        // other than kDone changes nothing here.
        MantisHandbookInfoDialog* dialog = self.Get();
        if (dialog && code == ApiHelper::kDone) dialog->ShowGranted(goods);
    });
}

void MantisHandbookInfoDialog::GetMantisButtonClick(const std::string& /*name*/) {
    ScreenLook::PlayClick();
    // Each refusal returns before the ad starts, so no ad is watched for a grant that these checks
    // would turn down. The tips say, in order, that the species is already owned, that it must be
    // unlocked first, and that today's attempts are used up.
    if (GameFunction::IsHasSampleMantis(_MantiID)) return GameUi::AddTipDialog("已经拥有该螳螂");
    if (!ScreenLook::IsCollected(_MantiID)) return GameUi::AddTipDialog("请先解锁该螳螂");
    if (UserModel::Instance().mADRedeemMantisCount >= RedeemLimit())
        return GameUi::AddTipDialog("今日次数已达上限");
    engine::Handle<MantisHandbookInfoDialog> self(this);
    // The id is copied into the ad callback, so the grant is requested even if the dialog is
    // closed during the ad; just the update on screen needs the dialog.
    const std::string species = _MantiID;
    GameFunction::ShowRewardAd(DataConstant::AdPosition_GetMantis_GetMantis, [self, species] {
        ApiHelper::AddSampleMantis(species, [self](int code, const GoodsList* goods) {
            MantisHandbookInfoDialog* dialog = self.Get();
            if (dialog && code == ApiHelper::kDone) dialog->ShowGranted(goods);
        });
    });
}

void MantisHandbookInfoDialog::GMButtonClick(const std::string& name) {
    // The setting is tested again here, so the handler does nothing while it is off, whatever
    // state the button is in.
    if (!GameSettings::Instance().GM_TOOL_ENBALE) return;
    if (name == "addMantis") {
        engine::Handle<MantisHandbookInfoDialog> self(this);
        return ApiHelper::AddSampleMantis(
            _MantiID,
            [self](int code, const GoodsList* goods) {
                MantisHandbookInfoDialog* dialog = self.Get();
                if (dialog && code == ApiHelper::kDone) dialog->ShowGranted(goods);
            },
            true);
    }
    // Names other than the two handled ones end here. The id goes into RunningManager rather than
    // to ApiHelper, so nothing is granted at this moment and ShowGranted is not involved.
    if (name != "nextMantis") return;
    if (RunningManager* running = RunningManager::Instance()) running->GMNextBreedMantisID = _MantiID;
    GameUi::AddTipDialog("下次孵化必定获得该螳螂");
}
