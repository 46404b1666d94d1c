/*
 * Shows the species of one grade at a time and keeps the grade tabs in step with them. Start fills
 * the header, picks the first grade, prepares the tabs and hands over to ShowGrade; later tab
 * clicks reach the same method through OnTabClick. Cells are pooled: ShowGrade hides them and
 * FreeCell hands them out again. Delayed work and stored callbacks hold a Handle instead of a bare
 * pointer, since the dialog can be closed before they run.
 */
#include "screens/mantis/MantisHandbookDialog.h"

#include <functional>

#include "engine/anim/Skeleton.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Template.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "framework/SetShown.h"
#include "framework/Utils.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/RunningManager.h"
#include "model/UserModel.h"
#include "screens/kit/ScreenLook.h"
#include "screens/mantis/MantisHandbookItem.h"
#include "screens/mantis/QulityTab.h"
#include "screens/mantis/StatusUiObj.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& MantisHandbookDialog::Fields() {
    using engine::Field;
    using S = MantisHandbookDialog;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Field("_QulityTabs", &S::_QulityTabs), Field("_Prefab", &S::_Prefab),
         Field("_PrefabParent", &S::_PrefabParent), Field("statusUiObj", &S::statusUiObj),
         Field("mAttributyeTypes", &S::mAttributyeTypes), Field("mAttributyeValues", &S::mAttributyeValues),
         Field("mUnlockStarObj", &S::mUnlockStarObj), Field("mUnlockStarTxt", &S::mUnlockStarTxt),
         Field("lockAnimation", &S::lockAnimation), Field("skeletonGraphic", &S::skeletonGraphic),
         Field("mLockCanvasGroup", &S::mLockCanvasGroup), engine::Handler("ButtonClick", &S::ButtonClick)});
    return table;
}

std::string MantisHandbookDialog::HeaderValue(float total) {
    return ScreenLook::PercentText(ScreenLook::PercentUp(total));
}

void MantisHandbookDialog::Start() {
    if (StatusUiObj* shards = statusUiObj.Get()) shards->RefreshMantis();
    ShowHeader();
    MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_REFRESH_HANDBOOKITEMS, this);
    const bool isSpecail = GetParameter<bool>("isSpecail").value_or(false);
    SetShown(lockAnimation, isSpecail);
    RunningManager* running = RunningManager::Instance();
    // The grade is settled before the tab loop, which compares each tab with it. A special opening
    // takes the newly unlocked grade; without that flag or without a RunningManager it is 107.
    mChosenGrade = isSpecail && running ? static_cast<int>(running->mNewUnlockQualityType) : kDefaultGrade;
    if (isSpecail) PlayUnlock();
    ShowUnlockStar();
    engine::Handle<MantisHandbookDialog> self(this);
    for (const auto& handle : _QulityTabs) {
        QulityTab* tab = handle.Get();
        if (!tab) continue;
        tab->_IsChoose = tab->_Qulity == mChosenGrade;
        tab->RefreshIcon();
        tab->mIsUnlock = ScreenLook::IsGradeUnlocked(tab->_Qulity);
        SetShown(tab->mLockObj, !tab->mIsUnlock);
        tab->RefreshRed();
        tab->mClickCallBack = [self](QulityTab& clicked) {
            if (MantisHandbookDialog* dialog = self.Get()) dialog->OnTabClick(clicked);
        };
    }
    ShowGrade(mChosenGrade);
}

// The bonus types are those "Mantis1" lists; each total rounded up.
void MantisHandbookDialog::ShowHeader() {
    const Static_MantisType_t* first = StaticDataInterface::MantisType.GetMantisType("Mantis1");
    const std::vector<int32_t> types =
        first ? Utils::ParseIntStrings(first->SampleAddAttributyeType, ';') : std::vector<int32_t>{};
    // The loop runs over the labels, not the types, so a label past the end of the list is still
    // filled, with type 0. Types "3;5" and three labels give 3, 5 and 0.
    for (size_t i = 0; i < mAttributyeTypes.size(); ++i) {
        const int type = i < types.size() ? types[i] : 0;
        ScreenLook::SetText(mAttributyeTypes[i], ScreenLook::AttributeName(type));
        if (i < mAttributyeValues.size())
            ScreenLook::SetText(
                mAttributyeValues[i],
                HeaderValue(GameFunction::GetMantisAttributeBySample(static_cast<AttributeType>(type))));
    }
}

void MantisHandbookDialog::ShowUnlockStar() {
    SetShown(mUnlockStarObj, false);
    const std::vector<int32_t> unlocked =
        StaticDataInterface::Chapter.GetUnlockQuality(UserModel::Instance().mChapterID);
    // back() needs a non-empty list, so the size is tested first. With two or more entries the
    // label shows 100 minus the last one: 70 gives "30", while 100 or more keeps the object
    // hidden.
    if (unlocked.size() <= 1 || unlocked.back() >= 100) return;
    SetShown(mUnlockStarObj, true);
    ScreenLook::SetText(mUnlockStarTxt, std::to_string(100 - unlocked.back()));
}

void MantisHandbookDialog::PlayUnlock() {
    engine::Handle<MantisHandbookDialog> self(this);
    StartSchedulerOnce(
        [self] {
            // The skeleton is fetched inside the delayed call, so a dialog closed within the 0.21
            // seconds resolves to null and nothing plays. The clip then runs once without looping,
            // and its end starts FadeUnlock.
            MantisHandbookDialog* dialog = self.Get();
            engine::SkeletonGraphic* graphic = dialog ? dialog->skeletonGraphic.Get() : nullptr;
            engine::SkeletonAnimation* skeleton = graphic ? graphic->Animation() : nullptr;
            if (!skeleton) return;
            engine::TrackEntryPtr entry = skeleton->GetState().SetAnimation(0, "animation", false);
            if (!entry) return;
            entry->onComplete = [self](engine::TrackEntry&) {
                if (MantisHandbookDialog* d = self.Get()) d->FadeUnlock();
            };
        },
        kUnlockDelay);
}

void MantisHandbookDialog::FadeUnlock() {
    SetShown(skeletonGraphic, false);
    engine::Handle<engine::CanvasGroup> group = mLockCanvasGroup;
    engine::Handle<engine::GameObject> animation = lockAnimation;
    if (mFade) mFade->Kill();
    mFade = engine::Tweens::NewSequence();
    // Alpha falls evenly to 0 over 0.2 seconds, so from 1 it passes 0.5 after 0.1. The callback
    // appended behind it hides lockAnimation once the fade is over.
    mFade->Append(engine::Tweens::To<float>([group] { return group ? group->alpha : 0.0f; },
                                            [group](float alpha) {
                                                if (engine::CanvasGroup* g = group.Get()) g->alpha = alpha;
                                            },
                                            0.0f, kUnlockFadeTime)
                      ->SetEase(engine::Ease::Linear));
    mFade->AppendCallback([animation] { SetShown(animation, false); });
    mFade->SetTarget(GetGameObject());
}

void MantisHandbookDialog::OnDestroy() {
    // The manager was given a bare this in Start, so it must forget it before the object is gone.
    MessageManager::Instance().RemoveListenerAll(this);
    if (mFade) mFade->Kill();
    if (RunningManager* running = RunningManager::Instance())
        running->mNewUnlockQualityType = QualityType::None;
}

void MantisHandbookDialog::MessageCallbackHandler(const std::string& route, const std::any& /*msg*/) {
    if (route != Constant::MSG_NOTIFY_REFRESH_HANDBOOKITEMS) return;
    // Just the red marks are redrawn; the cells are not initialised again here.
    // MantisHandbookInfoDialog sends this message after a grant.
    for (const auto& tab : _QulityTabs)
        if (QulityTab* t = tab.Get()) t->RefreshRed();
}

void MantisHandbookDialog::ButtonClick(const std::string& /*name*/) {
    ScreenLook::PlayClick();
    // The callback runs while the dialog still exists, ahead of Close. Both tests are needed: the
    // parameter may be absent, and calling an empty std::function throws.
    if (const auto callBack = GetParameter<std::function<void()>>("callBack"); callBack && *callBack)
        (*callBack)();
    ScreenLook::Close(this);
}

void MantisHandbookDialog::OnTabClick(QulityTab& tab) {
    GameUi::PlaySound("Sound/UI_ClickTab.mp3", true, 1);
    if (!tab.mIsUnlock) return GameUi::AddTipDialog(ScreenLook::LockedGradeTip(tab._Qulity));
    if (tab._IsChoose) return;
    for (const auto& handle : _QulityTabs)
        if (QulityTab* other = handle.Get()) {
            other->_IsChoose = false;
            other->RefreshIcon();
        }
    tab._IsChoose = true;
    tab.RefreshIcon();
    ShowGrade(tab._Qulity);
}

void MantisHandbookDialog::ShowGrade(int grade) {
    mChosenGrade = grade;
    // Hiding comes first because FreeCell takes an inactive cell as free. With five cells and
    // three species, three are reused and two stay hidden.
    for (const auto& cell : _MantisLists) SetShown(cell, false);
    for (const Static_MantisType_t* species : StaticDataInterface::MantisType.GetMantisTypeByQulity(grade))
        if (MantisHandbookItem* cell = FreeCell()) {
            // Activating marks the cell as taken; otherwise the next FreeCell call would return it
            // again and its species would be overwritten.
            cell->GetGameObject()->SetActive(true);
            cell->Init(species->Id);
        }
}

MantisHandbookItem* MantisHandbookDialog::FreeCell() {
    for (const auto& handle : _MantisLists)
        if (MantisHandbookItem* cell = handle.Get(); cell && !cell->GetGameObject()->IsActiveSelf())
            return cell;
    // Reached when no existing cell is inactive. A new cell joins the list so that later grades
    // can reuse it; a prefab without the component yields null, and ShowGrade skips that species.
    const engine::Template::Result made = engine::Template::Instantiate(_Prefab, _PrefabParent.Get(), false);
    MantisHandbookItem* cell = made.root ? made.root->GetComponent<MantisHandbookItem>() : nullptr;
    if (cell) _MantisLists.emplace_back(cell);
    return cell;
}
