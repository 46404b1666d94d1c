/*
 * Feeds one owned mantis, the sub, to another, the main, which takes over talents and may molt.
 * Slot 0 of mChooseMantisUids holds the main and slot 1 the sub, with -1 for an empty slot; the
 * cards, the chooser dialog and the guide fill them. StartFeed checks the rules, records the
 * main's old state and makes the request, then Devoured times the animations, with PlayYuHua added
 * for a molt. OpenResult shows old against new, and closing that dialog leads to ReBack, which
 * readies the screen for another sub. Delayed steps go through handles and look the mantis up
 * again.
 */
#include "screens/collection/TalentCanteenDialog.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/anim/Skeleton.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/GameSettings.h"
#include "framework/Log.h"
#include "framework/MessageManager.h"
#include "framework/SetShown.h"
#include "model/ApiHelper.h"
#include "model/GameUi.h"
#include "model/RunningManager.h"
#include "model/SafeMath.h"
#include "model/UserModel.h"
#include "screens/collection/TalentCanteenMantisItem.h"
#include "screens/kit/MantisSpineRoot.h"
#include "screens/kit/ScreenLook.h"
#include "tables/StaticDataInterface.h"

using Look = ScreenLook;

namespace {

// One main, one sub and one more: with 3 owned, giving up the sub still leaves the 2 that the tip
// asks for.
constexpr size_t kMinMantisToDevour = 3;
// Counted over the distinct names that remain once the sub is left out.
constexpr size_t kMinSpeciesLeft = 2;
constexpr int kTrack = 0;

// Returns null for a uid that is not in the collection, such as the -1 of an empty slot. Delayed
// code calls this again instead of keeping the pointer.
MyMantisInfo* Owned(int64_t uid) {
    auto& owned = UserModel::Instance().mMyMantisInfos;
    const auto it = owned.find(uid);
    return it == owned.end() ? nullptr : &it->second;
}

// Levels 3, 2 and 1 give 6; a mantis without talents gives 0. Both the molt chance and IsPlayYu
// are based on this sum.
int LevelSum(const MantisBaseInfo& mantis) {
    int sum = 0;
    for (const auto& [id, talent] : mantis.talentInfos) sum += talent.level;
    return sum;
}

int SpeciesQuality(const MantisBaseInfo& mantis) {
    const Static_MantisType_t* species = StaticDataInterface::MantisType.GetMantisType(mantis.ID);
    return species ? species->Quality : 0;
}

// The grade row of a mantis: its species' quality plus its star offset; null when there is none.
const Static_Quality_t* QualityRow(const MantisBaseInfo& mantis) {
    // Species quality 3 with a star offset of 1 reads row 4. An unknown species counts as quality
    // 0, so the offset alone picks the row.
    return StaticDataInterface::Quality.GetQuality(SpeciesQuality(mantis) + mantis.starQuality);
}

int TalentMaxLevel() {
    return StaticDataInterface::Configs.GetIntDataById("TalentMaxLevel");
}

engine::SkeletonAnimation* SpineOf(const engine::Handle<engine::SkeletonGraphic>& graphic) {
    const engine::SkeletonGraphic* g = graphic.Get();
    return g ? g->Animation() : nullptr;
}

// The fade of a view: a group on its object or on the object holding it.
engine::CanvasGroup* GroupOf(const MantisSpineRoot& view) {
    engine::GameObject* object = view.GetGameObject();
    // The view's own group wins over the parent's. With neither the result is null, and callers
    // then skip the fade.
    if (auto* group = object->GetComponent<engine::CanvasGroup>()) return group;
    engine::GameObject* parent = object->GetParent();
    return parent ? parent->GetComponent<engine::CanvasGroup>() : nullptr;
}

engine::RectTransform* RectOf(engine::Component* component) {
    return component ? engine::RectTransform::Of(component->GetGameObject()) : nullptr;
}

}  // namespace

const engine::FieldTable& TalentCanteenDialog::Fields() {
    using engine::Field;
    using D = TalentCanteenDialog;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Field("mCertainInheritanceBtnImg", &D::mCertainInheritanceBtnImg),
         Field("mCertainInheritanceSprites", &D::mCertainInheritanceSprites),
         Field("mYuHuaGuaiLuTxt", &D::mYuHuaGuaiLuTxt), Field("mJumpEndTran", &D::mJumpEndTran),
         Field("mJumpStartTran", &D::mJumpStartTran),
         Field("mTalentCanteenMantisItems", &D::mTalentCanteenMantisItems), Field("mGoldTxt", &D::mGoldTxt),
         Field("mSkeletonG", &D::mSkeletonG), Field("mYuStartSkeletonG", &D::mYuStartSkeletonG),
         Field("mAllUIObj", &D::mAllUIObj), Field("mMainMantisSpineRoot", &D::mMainMantisSpineRoot),
         Field("mFuMantisSpineRoot", &D::mFuMantisSpineRoot),
         Field("mNewMantisSpineRoot", &D::mNewMantisSpineRoot),
         engine::Handler("ButtonClick", &D::ButtonClick),
         engine::Handler("StartGuideEvent", &D::StartGuideEvent),
         engine::Handler("GMButtonClick", &D::GMButtonClick)});
    return table;
}

void TalentCanteenDialog::Start() {
    ShowReadyEffect(false);
    if (!mCertainInheritanceSprites.empty())
        Look::SetSprite(mCertainInheritanceBtnImg, mCertainInheritanceSprites[0]);
    SetShown(mAllUIObj, true);
    *mChooseMantisUids = {-1, -1};
    if (const auto main = GetParameter<int64_t>("mainMantisUid")) (*mChooseMantisUids)[0] = *main;
    // Both calls read the slots, so they come after the slots have been reset and the optional
    // main filled in.
    HookCards();
    RefreshGold();
}

void TalentCanteenDialog::OnDestroy() {
    // Stops a running molt sequence before the base class tears the dialog down.
    if (mSequeue) mSequeue->Kill();
    BaseDialog::OnDestroy();
}

void TalentCanteenDialog::HookCards() {
    engine::Handle<TalentCanteenDialog> self(this);
    // Bounded by both sizes, so a layout with fewer or more cards than slots never indexes out of
    // range.
    for (size_t i = 0; i < mTalentCanteenMantisItems.size() && i < mChooseMantisUids->size(); ++i)
        if (TalentCanteenMantisItem* card = mTalentCanteenMantisItems[i].Get())
            card->Init((*mChooseMantisUids)[i], [self](int index) {
                if (TalentCanteenDialog* dialog = self.Get()) dialog->TalentCanteenMantisItemClick(index);
            });
}

// Updates the molt chance and the certain-inheritance button; mGoldTxt is not touched here.
void TalentCanteenDialog::RefreshGold() {
    engine::GameObject* chance = nullptr;
    // The text's parent is what gets toggled, so anything else placed under it appears and
    // disappears with the number.
    if (engine::Text* text = mYuHuaGuaiLuTxt.Get()) chance = text->GetGameObject()->GetParent();
    if (chance) chance->SetActive(BothChosen());
    SetShown(mCertainInheritanceBtnImg, BothChosen());
    const MyMantisInfo* main = Owned(Main());
    if (!main) return;
    const float ratio = StaticDataInterface::MantisGrows.GetMantisGrowRatio(
        LevelSum(*main), static_cast<QualityType>(SpeciesQuality(*main)));
    // Rounded down to whole percent: a ratio of 0.375 becomes 37.5 and shows "37%".
    Look::SetText(mYuHuaGuaiLuTxt, std::to_string(SafeMath::ToLong(std::floor(ratio * 100))) + "%");
    // A main that has already molted shows no chance. This has to follow the SetActive above,
    // which would otherwise switch the label back on.
    if (chance && main->moltTimes != 0) chance->SetActive(false);
}

void TalentCanteenDialog::ShowReadyEffect(bool show) {
    SetShown(mSkeletonG, show);
    engine::SkeletonAnimation* spine = SpineOf(mSkeletonG);
    if (!spine) return;
    if (show) {
        spine->GetState().SetAnimation(kTrack, "animation", true);
    } else {
        // Clears the looping animation from the track at once, with no mixing time.
        spine->GetState().SetEmptyAnimation(kTrack, 0);
    }
}

void TalentCanteenDialog::ButtonClick(const std::string& param) {
    Look::PlayClick();
    if (param == "Close") return Look::Close(this);
    if (param == "StartFeeds") return StartFeed(mIsAd);
    if (param == "Illustrate") return GameUi::CreateDialog(Constant::TalentCanteenMsgDialog);
    if (param == "CertainInheritance") CertainInheritance();
}

void TalentCanteenDialog::CertainInheritance() {
    engine::Handle<TalentCanteenDialog> self(this);
    // Typed as std::function<void()>, the form in which dialogs here read "callBack" back from
    // their parameters.
    const std::function<void()> afterAd = [self] {
        TalentCanteenDialog* dialog = self.Get();
        if (!dialog) return;
        // Set before the call because StartFeed saves the flag on entry. StartFeed then repeats
        // its own checks, so finishing the ad does not bypass them.
        dialog->mIsAd = true;
        dialog->StartFeed(true);
    };
    const std::function<bool()> judge = [self] {
        TalentCanteenDialog* dialog = self.Get();
        // Answers no when this dialog is already gone.
        return dialog && dialog->JudgeCanAd();
    };
    GameUi::CreateDialog(
        Constant::AdTipOpenDialog,
        std::make_shared<DialogParameters>(DialogParameters{
            {"adTipType", AdTipType::Surely}, {"callBack", afterAd}, {"JudgeCanAd", judge}}));
}

void TalentCanteenDialog::TalentCanteenMantisItemClick(int index) {
    if (!mIsCanClick) return;
    engine::Handle<TalentCanteenDialog> self(this);
    const std::function<void(int, int64_t)> chosen = [self](int slot, int64_t uid) {
        if (TalentCanteenDialog* dialog = self.Get()) dialog->TalentCanteenChooseCallBack(slot, uid);
    };
    // The slots are handed over by pointer, so the chooser works on the same pair as this dialog.
    // The choice returns through TalentCanteenChooseCallBack with the slot index.
    GameUi::CreateDialog(Constant::MyMantisDialog, std::make_shared<DialogParameters>(DialogParameters{
                                                       {"TalentCanteen", true},
                                                       {"talentCanteenIndex", index},
                                                       {"mantisUids", mChooseMantisUids},
                                                       {"talentCanteenChooseCallBack", chosen}}));
}

void TalentCanteenDialog::TalentCanteenChooseCallBack(int index, int64_t uid) {
    // Rejects a bad index before the casts below, where a negative value would turn into a huge
    // size_t.
    if (index < 0 || index >= static_cast<int>(mChooseMantisUids->size())) return;
    if (index < static_cast<int>(mTalentCanteenMantisItems.size()))
        if (TalentCanteenMantisItem* card = mTalentCanteenMantisItems[static_cast<size_t>(index)].Get())
            card->RefreshItem(uid);
    (*mChooseMantisUids)[static_cast<size_t>(index)] = uid;
    // Evaluated after the slot is written, since it reads both slots. The effect needs two
    // mantises that are really owned, not merely two filled slots.
    ShowReadyEffect(Owned(Main()) && Owned(Sub()));
    RefreshGold();
}

// Applies the collection rules in order and shows a tip for the first one broken. It does not
// check that a main is chosen; StartFeed does that beforehand.
bool TalentCanteenDialog::JudgeCanStartFeed() const {
    const auto& owned = UserModel::Instance().mMyMantisInfos;
    if (owned.size() < kMinMantisToDevour) {
        GameUi::AddTipDialog("持有螳螂不能少于2只");
        return false;
    }
    // The rules' order: highest power first, equal powers in collection order.
    const std::vector<MyMantisInfo*> strongest = GameFunction::SortMantisByFightPower();
    // Only the front entry is protected, so of two mantises tied for the highest power the later
    // one may be fed.
    if (!strongest.empty() && strongest.front()->uid == Sub()) {
        GameUi::AddTipDialog("不能吞噬最高战力的螳螂");
        return false;
    }
    // The set drops duplicates. Owning A, A and B, feeding B leaves only A and is refused, while
    // feeding one A leaves A and B and passes.
    std::set<std::string> names;
    for (auto& [uid, mantis] : UserModel::Instance().mMyMantisInfos)
        if (uid != Sub()) names.insert(mantis.GetRealData().name);
    if (names.size() < kMinSpeciesLeft) {
        GameUi::AddTipDialog("至少保留两种不同的螳螂");
        return false;
    }
    return true;
}

// A full main needs a talent below the top level that the sub holds higher; otherwise any talent of
// the sub it lacks or holds lower.
bool TalentCanteenDialog::HasInheritableTalent(bool mainIsFull) const {
    const MyMantisInfo* main = Owned(Main());
    const MyMantisInfo* sub = Owned(Sub());
    if (!main || !sub) return false;
    for (const auto& [id, talent] : sub->talentInfos) {
        const auto held = main->talentInfos.find(id);
        if (held == main->talentInfos.end()) {
            // A full main has no place for a talent it lacks, so only raising one it already holds
            // can count.
            if (!mainIsFull) return true;
            continue;
        }
        // The top level matters only for a full main. With a top level of 5, held level 5 against
        // 6 is no gain for a full main but is one for a main with room.
        if (held->second.level < talent.level && (!mainIsFull || held->second.level < TalentMaxLevel()))
            return true;
    }
    return false;
}

void TalentCanteenDialog::StartFeed(bool isAd) {
    // A devour that stops here never runs as a certain inheritance later for free.
    const bool wasAd = mIsAd;
    mIsAd = false;
    MyMantisInfo* main = Owned(Main());
    if (!main || !Owned(Sub())) return GameUi::AddTipDialog("请选择主副螳螂");
    if (!JudgeCanStartFeed()) return;
    // Refused only when the main has molted before, is full and can gain nothing. A main that has
    // not molted passes, as it still has a molt chance to gain from. Without a grade row the check
    // is skipped.
    if (const Static_Quality_t* row = QualityRow(*main);
        row && main->moltTimes != 0 && static_cast<int>(main->talentInfos.size()) >= row->MaxTalentNum &&
        !HasInheritableTalent(true))
        return GameUi::AddTipDialog("没有可继承天赋");
    if (engine::SkeletonAnimation* ready = SpineOf(mSkeletonG))
        ready->GetState().SetEmptyAnimation(kTrack, 0);
    // Talents, power and molt count are copied before the request, because main points at the live
    // entry. Afterwards they serve as the "before" side of the result and show whether a molt took
    // place.
    const TalentMap oldTalents = main->talentInfos;
    const float oldPower = main->GetRealData().fightPower;
    const int oldMolts = main->moltTimes;
    int code = -1;
    // The callback stores into a local that is read on the next line, so it has to run before this
    // call returns.
    ApiHelper::InheritMantisTalent(Main(), Sub(), isAd, mIsGuide, [&code](int c) { code = c; });
    if (code != ApiHelper::kDone) return;
    // Put back only after success; OpenResult clears it again once the result dialog has been
    // requested.
    mIsAd = wasAd;
    Devoured(oldTalents, oldPower, oldMolts);
}

// Decides whether the ad offer makes sense. It is stricter than StartFeed: it ignores earlier
// molts and also refuses a main with free places if the sub brings nothing new or higher.
bool TalentCanteenDialog::JudgeCanAd() {
    if (!JudgeCanStartFeed()) return false;
    const MyMantisInfo* main = Owned(Main());
    const Static_Quality_t* row = main ? QualityRow(*main) : nullptr;
    // Without a grade row there is no telling whether the main is full, so the ad is allowed.
    if (!row) return true;
    const bool full = static_cast<int>(main->talentInfos.size()) >= row->MaxTalentNum;
    if (HasInheritableTalent(full)) return true;
    GameUi::AddTipDialog("没有可继承天赋");
    return false;
}

// Reaching the configured level sum exactly is enough; without an owned main the answer is false.
bool TalentCanteenDialog::IsPlayYu() {
    const MyMantisInfo* main = Owned(Main());
    return main && LevelSum(*main) >= StaticDataInterface::Configs.GetIntDataById("MantisMoltTalentLevel");
}

void TalentCanteenDialog::Devoured(const TalentMap& oldTalents, float oldPower, int oldMolts) {
    // The guide flag covers one successful devour; a refused or failed attempt returns earlier and
    // keeps it.
    mIsGuide = false;
    SetShown(mAllUIObj, false);
    for (const auto& card : mTalentCanteenMantisItems)
        if (TalentCanteenMantisItem* c = card.Get()) c->CtrIsShowUI(false);
    const MyMantisInfo* main = Owned(Main());
    // The main is looked up after the request, so any change from the recorded count means that
    // this devour made it molt.
    const bool molted = main && main->moltTimes != oldMolts;
    for (const auto* view : {&mMainMantisSpineRoot, &mFuMantisSpineRoot})
        if (MantisSpineRoot* v = view->Get()) v->CancleIdle();
    if (MantisSpineRoot* v = mMainMantisSpineRoot.Get()) v->PlayEatAnim(nullptr);
    if (MantisSpineRoot* v = mFuMantisSpineRoot.Get()) v->PlayBeEatAnim();
    engine::Handle<TalentCanteenDialog> self(this);
    if (!molted) {
        // The old talents are captured by value, because the reference parameters may be gone when
        // the timer fires.
        StartSchedulerOnce(
            [self, oldTalents, oldPower] {
                if (TalentCanteenDialog* d = self.Get()) d->OpenResult(oldTalents, oldPower, false);
            },
            kEatTime);
        return;
    }
    // The two molt timers both count from now instead of one starting the other: the burst comes
    // at kEatTime, the molt itself at kMoltStartTime.
    StartSchedulerOnce(
        [self] {
            TalentCanteenDialog* d = self.Get();
            if (!d) return;
            SetShown(d->mYuStartSkeletonG, true);
            engine::SkeletonAnimation* burst = SpineOf(d->mYuStartSkeletonG);
            if (!burst) return;
            const engine::TrackEntryPtr entry = burst->GetState().SetAnimation(kTrack, "animation", false);
            if (!entry) return;
            engine::Handle<engine::SkeletonGraphic> effect = d->mYuStartSkeletonG;
            // The burst plays once and then hides itself. The lambda holds a handle to the graphic
            // alone, so it does not depend on the dialog.
            entry->onComplete = [effect](engine::TrackEntry&) { SetShown(effect, false); };
        },
        kEatTime);
    StartSchedulerOnce(
        [self, oldTalents, oldPower] {
            TalentCanteenDialog* d = self.Get();
            if (!d) return;
            d->PlayYuHua([self, oldTalents, oldPower] {
                if (TalentCanteenDialog* dialog = self.Get()) dialog->OpenResult(oldTalents, oldPower, true);
            });
        },
        kMoltStartTime);
}

// Builds the molt as one sequence: a delay, the jump, the swap to the new look, a pause to show
// it, then callBack. The steps run in the order they are appended.
void TalentCanteenDialog::PlayYuHua(std::function<void()> callBack) {
    const int64_t uid = Main();
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_UPDATE_MANTIS, uid);
    // Ends an earlier sequence, so that two never move the same view together.
    if (mSequeue) mSequeue->Kill();
    MyMantisInfo* main = Owned(uid);
    MantisSpineRoot* newView = mNewMantisSpineRoot.Get();
    // The new look is loaded before the jump, but its group is set to alpha 1 only in the landing
    // callback.
    if (newView && main) newView->SetMantis(main->ID, main);
    MantisSpineRoot* mainView = mMainMantisSpineRoot.Get();
    if (mainView) mainView->PlayAnim("tuipi_jump", nullptr);
    mSequeue = engine::Tweens::NewSequence();
    mSequeue->SetTarget(GetGameObject());
    mSequeue->AppendInterval(kJumpDelay);
    engine::RectTransform* from = RectOf(mainView);
    const engine::GameObject* end = mJumpEndTran.Get();
    if (from && end) {
        // Adds the distance between the two canvas centres to the current anchored position. With
        // x at 50 and centres at 200 and 320, the target is 50 + 320 - 200 = 170.
        const engine::Vector2 to = from->GetAnchoredPosition() +
                                   engine::RectTransform::Of(end)->GetCanvasCenter() -
                                   from->GetCanvasCenter();
        engine::Handle<engine::RectTransform> rect(from);
        mSequeue->Append(engine::Tweens::To<engine::Vector2>(
            [rect] { return rect ? rect->GetAnchoredPosition() : engine::Vector2{}; },
            [rect](engine::Vector2 p) {
                if (engine::RectTransform* r = rect.Get()) r->SetAnchoredPosition(p);
            },
            to, kJumpTime));
    } else {
        // Takes as long as the jump would, so the later steps keep their timing when there is
        // nothing to move.
        mSequeue->AppendInterval(kJumpTime);
    }
    engine::Handle<TalentCanteenDialog> self(this);
    // At landing the new view appears and starts its entrance while the old one plays its shed
    // animation, both in the same step.
    mSequeue->AppendCallback([self] {
        TalentCanteenDialog* d = self.Get();
        if (!d) return;
        if (MantisSpineRoot* fresh = d->mNewMantisSpineRoot.Get()) {
            if (engine::CanvasGroup* group = GroupOf(*fresh)) group->alpha = 1;
            fresh->PlayAnim("tuipi_newchu", nullptr);
        }
        if (MantisSpineRoot* old = d->mMainMantisSpineRoot.Get()) old->PlayAnim("tuipi_old", nullptr);
    });
    mSequeue->AppendInterval(kNewLookTime);
    mSequeue->AppendCallback(std::move(callBack));
}

void TalentCanteenDialog::OpenResult(const TalentMap& oldTalents, float oldPower, bool molted) {
    MyMantisInfo* main = Owned(Main());
    if (!main) return;
    engine::Handle<TalentCanteenDialog> self(this);
    const std::function<void()> back = [self] {
        if (TalentCanteenDialog* d = self.Get()) d->ReBack();
    };
    // The cast copies just the MantisBaseInfo part, so the result dialog gets a snapshot of the
    // main as it is now.
    DialogParameters parameters{{"mantisBaseInfo", static_cast<MantisBaseInfo>(*main)},
                                {"oldTalentInfo", oldTalents},
                                {"olderPower", oldPower},
                                {"callBack", back}};
    // "IsYu" is added only for a molt; otherwise the key is absent rather than false.
    if (molted) parameters.emplace("IsYu", true);
    GameUi::CreateDialog(Constant::TalentDevouringDialog,
                         std::make_shared<DialogParameters>(std::move(parameters)));
    mIsAd = false;
}

void TalentCanteenDialog::ReBack() {
    // Makes the new view transparent again, so the next molt can reveal it.
    if (MantisSpineRoot* fresh = mNewMantisSpineRoot.Get())
        if (engine::CanvasGroup* group = GroupOf(*fresh)) group->alpha = 0;
    ShowReadyEffect(false);
    if (!mCertainInheritanceSprites.empty())
        Look::SetSprite(mCertainInheritanceBtnImg, mCertainInheritanceSprites[0]);
    SetShown(mAllUIObj, true);
    for (const auto& card : mTalentCanteenMantisItems)
        if (TalentCanteenMantisItem* c = card.Get()) c->CtrIsShowUI(true);
    (*mChooseMantisUids)[1] = -1;
    // The main stays in slot 0 and only the sub was cleared, so the player can go on feeding the
    // same mantis. Both calls need the cleared slot to refresh the cards and hide the chance.
    HookCards();
    RefreshGold();
}

void TalentCanteenDialog::StartGuideEvent(const std::string& guideID) {
    if (guideID != "InheritGuide") return;
    // StartFeed passes this flag on with its request, and Devoured clears it.
    mIsGuide = true;
    const std::string species = StaticDataInterface::Configs.GetDataById("Guide_TunShi");
    const std::optional<GoodsInfo> added =
        ApiHelper::AddMyMantis(GameFunction::GetRewardMantisInfo(species, -1), MantisPlace::Breed);
    if (!added || !added->mantisInfo) {
        // Without the guide mantis the sub slot stays empty rather than naming a mantis nobody owns.
        Log::Error("引导螳螂添加失败：" + species);
        return;
    }
    // Uses the same path as a manual choice, so the card, the ready effect and the chance all
    // update. Slot 1 is the sub.
    TalentCanteenChooseCallBack(1, added->mantisInfo->uid);
}

void TalentCanteenDialog::GMButtonClick(const std::string& parameter) {
    // Needs both the GM setting and the exact parameter; otherwise the button does nothing.
    if (!GameSettings::Instance().GM_TOOL_ENBALE || parameter != "GMMolt") return;
    if (RunningManager* running = RunningManager::Instance()) running->GMNextMantisIsMolt = true;
    GameUi::AddTipDialog("GM: 必定羽化");
}
