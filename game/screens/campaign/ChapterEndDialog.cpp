/*
 * Shows the outcome of a battle and turns one button press into a claim and a return to the main
 * scene. Init reads the dialog parameters and fills the win or the lose side; a claim then goes
 * through GetRewardButtonClick, with an advert first for multiples other than 1, to
 * CommonRewardBtnClick, which picks the request by battle kind. The answer is handled by static
 * functions that work on copied values, so they don't depend on the dialog still existing.
 * mIsClosing is the shared lock: it is set before a request or a departure and cleared again only
 * when a claim doesn't go through.
 */
#include "screens/campaign/ChapterEndDialog.h"

#include <algorithm>
#include <memory>

#include "battle/manager/BattleManager.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/DialogManager.h"
#include "framework/SetShown.h"
#include "framework/Utils.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/RunningManager.h"
#include "model/UserModel.h"
#include "screens/collection/MantisHeroUIRoot.h"
#include "screens/kit/MantisUIRoot.h"
#include "screens/kit/ScreenLook.h"
#include "screens/main/GoodsItem.h"
#include "services/DataConstant.h"
#include "tables/StaticDataInterface.h"

namespace {

constexpr int kDelayPriority = 0;

// Plays a clip on track 0 without looping. With no graphic, skeleton or track entry the function
// simply ends, and the completed callback is then never run, so nothing essential may hang on it.
void PlayOnce(const engine::Handle<engine::SkeletonGraphic>& graphic, const std::string& anim,
              std::function<void()> completed = nullptr) {
    engine::SkeletonAnimation* skeleton = graphic ? graphic->Animation() : nullptr;
    if (!skeleton) return;
    engine::TrackEntryPtr entry = skeleton->GetState().SetAnimation(0, anim, false);
    if (entry && completed) entry->onComplete = [completed](engine::TrackEntry&) { completed(); };
}

void CloseEveryDialog() {
    if (DialogManager* dialogs = DialogManager::Instance()) dialogs->DestroyAllDialog();
}

// The parameters are taken by value and moved into a shared pointer, so the queued entry owns them
// after the caller has returned. Without a RunningManager the request is dropped.
void QueueDialog(const std::string& path, DialogParameters parameters) {
    if (RunningManager* running = RunningManager::Instance())
        running->AddDelayDialog(path, std::make_shared<DialogParameters>(std::move(parameters)),
                                kDelayPriority);
}

// The type is checked before the table lookup because the ID is read as a key of the Props table
// only for props; a prop without a row doesn't count as a statue.
bool IsStatue(const GoodsInfo& goods) {
    if (goods.type != GoodsType::Props) return false;
    const Static_Prop_t* prop = StaticDataInterface::Props.GetProps(goods.ID);
    return prop && prop->Type == static_cast<int>(PropType::StatuePart);
}

}  // namespace

const engine::FieldTable& ChapterEndDialog::Fields() {
    using engine::Field;
    using D = ChapterEndDialog;
    // The layout name "GetRewardButtonClick" is bound to RewardButton, which accepts the button's
    // string, and not to the method of the same name, which takes an int.
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Field("mToEnvironmentalObj", &D::mToEnvironmentalObj), Field("mMantisUiRoot", &D::mMantisUiRoot),
         Field("mMantisHeroUIRoot", &D::mMantisHeroUIRoot), Field("mNameTxt", &D::mNameTxt),
         Field("mLabelSkeletonG", &D::mLabelSkeletonG), Field("mCaiDaiSkeletonG", &D::mCaiDaiSkeletonG),
         Field("mWinObj", &D::mWinObj), Field("mRewardItems", &D::mRewardItems),
         Field("mLoseObj", &D::mLoseObj), Field("mAdsObj", &D::mAdsObj),
         engine::Handler("GetRewardButtonClick", &D::RewardButton),
         engine::Handler("ButtonClick", &D::ButtonClick)});
    return table;
}

void ChapterEndDialog::Start() {
    Init();
}

void ChapterEndDialog::Init() {
    // Absent parameters fall back to a lost Level battle with chapter 0.
    mIsWin = GetParameter<bool>("isWin").value_or(false);
    mChapterID = GetParameter<int>("chapterID").value_or(0);
    mBattleType = GetParameter<BattleType>("battleType").value_or(BattleType::Level);
    // Both portraits start hidden, since ShowPortrait only ever turns one of them on.
    SetShown(mMantisUiRoot, false);
    SetShown(mMantisHeroUIRoot, false);
    ShowPortrait(GetParameter<int64_t>("mantisUid").value_or(-1));
    SetShown(mWinObj, mIsWin);
    SetShown(mLoseObj, !mIsWin);
    mIsWin ? ShowWin() : ShowLose();
}

// The collection that contains the uid decides the portrait: ordinary mantises are searched first,
// and the hero portrait is used when the uid isn't among them.
void ChapterEndDialog::ShowPortrait(int64_t mantisUid) {
    const UserModel& model = UserModel::Instance();
    if (const auto mantis = model.mMyMantisInfos.find(mantisUid); mantis != model.mMyMantisInfos.end()) {
        SetShown(mMantisUiRoot, true);
        const std::string& id = mantis->second.ID;
        const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(id);
        if (!type) return;
        ScreenLook::SetText(mNameTxt, type->Name);
        if (MantisUIRoot* portrait = mMantisUiRoot.Get()) portrait->SetMantiParts(id, &mantis->second);
        return;
    }
    SetShown(mMantisHeroUIRoot, true);
    const auto hero = model.mMyHeroMantisInfos.find(mantisUid);
    if (hero == model.mMyHeroMantisInfos.end()) return;
    const std::string& id = hero->second.ID;
    if (const Static_MantisHero_t* row = StaticDataInterface::MantisHero.GetMantisHero(id))
        ScreenLook::SetText(mNameTxt, row->Name);
    if (MantisHeroUIRoot* picture = mMantisHeroUIRoot.Get()) picture->InitMantisHero(id);
}

void ChapterEndDialog::ShowWin() {
    SetLableSkeletong("shengli", "shengli2");
    GameUi::PlaySound(kWinSound, true, 1);
    SetShown(
        mAdsObj,
        GameFunction::IsUnlockFunctionByChapterID("LevelThriceReward", false) && GameFunction::AdsIsOpen());
    const GoodsList preview = GameFunction::GetEndChapterReward(mChapterID);
    // The loop runs over the cells, not the rewards, so leftover cells are hidden: with 4 cells
    // and 2 rewards, cells 0 and 1 are filled and 2 and 3 switched off. Rewards beyond the last
    // cell aren't shown.
    for (size_t i = 0; i < mRewardItems.size(); ++i) {
        GoodsItem* cell = mRewardItems[i].Get();
        if (!cell) continue;
        cell->GetGameObject()->SetActive(i < preview.size());
        if (i < preview.size()) cell->Init(preview[i], true);
    }
}

void ChapterEndDialog::ShowLose() {
    SetShown(mToEnvironmentalObj,
                              GameFunction::IsUnlockFunctionByChapterID("LevelUpUnlock", false));
    SetLableSkeletong("shibai", "shibai2");
    GameUi::PlaySound(kLoseSound, true, 1);
}

void ChapterEndDialog::SetLableSkeletong(const std::string& anim1, const std::string& anim2) {
    PlayOnce(mCaiDaiSkeletonG, anim1);
    // The callback captures a copy of the handle instead of this, and checks it again when the
    // first clip ends, because the label may be gone by then. Only the label goes on to loop
    // anim2; the other graphic plays anim1 once.
    engine::Handle<engine::SkeletonGraphic> label = mLabelSkeletonG;
    PlayOnce(mLabelSkeletonG, anim1, [label, anim2] {
        engine::SkeletonAnimation* skeleton = label ? label->Animation() : nullptr;
        if (skeleton) skeleton->GetState().SetAnimation(0, anim2, true);
    });
}

const char* ChapterEndDialog::AdPosition(BattleType battleType) {
    switch (battleType) {
        case BattleType::Occupy:
            return DataConstant::AdPosition_Occupy_MultGet;
        case BattleType::OneByOne:
            return DataConstant::AdPosition_OneByOne_MultGet;
        default:
            return DataConstant::AdPosition_MultGet_ChapterReward;
    }
}

void ChapterEndDialog::RewardButton(const std::string& multiple) {
    // The button carries its multiple; one that carries none claims once.
    GetRewardButtonClick(Utils::IsNumeric(multiple) ? Utils::IntParseByString(multiple) : 1);
}

// Despite its name, index is the reward multiple. A value of 1 claims at once, while 3, for
// example, shows the advert first and reaches CommonRewardBtnClick(3) through AdWatched.
void ChapterEndDialog::GetRewardButtonClick(int index) {
    if (mIsClosing) return;
    ScreenLook::PlayClick();
    if (index == 1) return CommonRewardBtnClick(1);
    // mIsClosing stays false while the advert runs, so another claim may finish first; AdWatched
    // therefore tests it again. The handle covers a dialog destroyed in the meantime.
    GameFunction::ShowRewardAd(AdPosition(mBattleType),
                               [self = engine::Handle<ChapterEndDialog>(this), index] {
                                   if (ChapterEndDialog* dialog = self.Get()) dialog->AdWatched(index);
                               });
}

void ChapterEndDialog::AdWatched(int index) {
    if (mIsClosing) return;
    CommonRewardBtnClick(index);
}

void ChapterEndDialog::CommonRewardBtnClick(int index) {
    if (mIsClosing) return;
    // Locked before the request is sent, so a second tap can't send another while the answer is
    // pending.
    mIsClosing = true;
    // A refusal reopens the buttons; an answer of 0 goes on with the values of this claim only.
    auto refused = [self = engine::Handle<ChapterEndDialog>(this)] {
        if (ChapterEndDialog* dialog = self.Get()) dialog->mIsClosing = false;
    };
    // Copied to locals because the answer may arrive after the dialog is destroyed; the callbacks
    // capture these values and never this.
    const int chapterID = mChapterID;
    const bool isWin = mIsWin;
    switch (mBattleType) {
        case BattleType::Level:
            return ApiHelper::EndBattle(isWin, index,
                                        [refused, chapterID, isWin](int code, const GoodsList* goods) {
                                            if (code != 0) return refused();
                                            AfterLevelClaim(chapterID, isWin, goods);
                                        });
        case BattleType::Occupy:
            return ApiHelper::EndOccupyLand(chapterID, isWin, index, [refused](int code, const GoodsList*) {
                if (code != 0) return refused();
                AfterOccupyClaim();
            });
        case BattleType::OneByOne:
            return ApiHelper::EndOneByOne(chapterID, isWin, index, [refused](int code, const GoodsList*) {
                if (code != 0) return refused();
                AfterOneByOneClaim();
            });
    }
    // Reached only when the battle kind matches none of the cases: no request was sent, so the
    // buttons are released.
    mIsClosing = false;
}

void ChapterEndDialog::AfterLevelClaim(int chapterID, bool isWin, const GoodsList* goods) {
    // Existing dialogs are destroyed first; done later, this would also take away the map dialog
    // created below.
    CloseEveryDialog();
    auto parameters = std::make_shared<DialogParameters>();
    if (isWin) {
        QueueFollowUps(goods ? *goods : GoodsList{});
        if (JudgeIsAutoSlide(chapterID)) (*parameters)["PassLevel"] = true;
    }
    GameUi::CreateDialog(Constant::ChapterMapDialog, parameters);
    LeaveForMainScene();
}

void ChapterEndDialog::QueueFollowUps(const GoodsList& goods) {
    // This is the chapter held by the user model when the answer is handled, not the chapter ID
    // the claim was made with.
    const int current = UserModel::Instance().mChapterID;
    const StaticChapter& chapters = StaticDataInterface::Chapter;
    const auto statue = std::find_if(goods.begin(), goods.end(), IsStatue);
    // Without a statue, a newly unlocked quality queues the handbook right away. With one, only
    // the statue dialog is queued and the quality is left in mNewUnlockQualityType. Only the first
    // statue in the list is used.
    if (statue == goods.end()) {
        if (chapters.IsNewUnlockQuailty(current))
            QueueDialog(Constant::MantisHandbookDialog, {{"isSpecail", true}});
        return;
    }
    QueueDialog(Constant::ObtainStatueDialog, {{"propID", statue->ID}});
    if (chapters.IsNewUnlockQuailty(current))
        if (RunningManager* running = RunningManager::Instance())
            running->mNewUnlockQualityType = chapters.GetNewUnlockQuality(current);
}

void ChapterEndDialog::AfterOccupyClaim() {
    CloseEveryDialog();
    GameUi::CreateDialog(Constant::ChapterMapDialog,
                         std::make_shared<DialogParameters>(DialogParameters{{"IsLand", true}}));
    LeaveForMainScene();
}

void ChapterEndDialog::AfterOneByOneClaim() {
    // Closing comes before the two creations, for the same reason as after a level claim.
    CloseEveryDialog();
    GameUi::CreateDialog(Constant::MarketDialog);
    GameUi::CreateDialog(Constant::OneByOneDialog);
    LeaveForMainScene();
}

void ChapterEndDialog::LeaveForMainScene() {
    BattleManager::Instance().mOutlets.loadScene(Constant::MainScene, std::nullopt, true, {});
}

bool ChapterEndDialog::JudgeIsAutoSlide() const {
    return JudgeIsAutoSlide(mChapterID);
}

// Compares the Chapter value of two neighbouring rows: if level 10 has Chapter 1 and level 11 has
// Chapter 2, passing level 10 gives true. The last level of the table has no next row and gives
// false.
bool ChapterEndDialog::JudgeIsAutoSlide(int chapterID) {
    const Static_Chapter_t* level = StaticDataInterface::Chapter.GetChapter(chapterID);
    const Static_Chapter_t* next = StaticDataInterface::Chapter.GetChapter(chapterID + 1);
    return level && next && level->Chapter != next->Chapter;
}

// Both exits leave without claiming and keep mIsClosing set, as the dialog is on its way out. Any
// other parameter only plays the click.
void ChapterEndDialog::ButtonClick(const std::string& param) {
    if (mIsClosing) return;
    ScreenLook::PlayClick();
    if (param == "CocoonBreak") {
        mIsClosing = true;
        CloseEveryDialog();
        return LeaveForMainScene();
    }
    if (param == "EnvironmentalUp") {
        mIsClosing = true;
        // The follow-up goes to RunningManager's delayed list, not to DialogManager, whose dialogs
        // are destroyed by the next call.
        QueueDialog(Constant::EnvironmentalUPDialog,
                    {{"page", GameFunction::IsUnlcokStrengthPage(2, false) ? 2 : 1}});
        CloseEveryDialog();
        LeaveForMainScene();
    }
}
