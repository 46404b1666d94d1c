/*
 * Runs the line-up panel: it slides three parts into place, switches between the normal and the
 * hero list, and passes the panel-wide buttons on to both lists. The scroll views do the filling,
 * refreshing and counting themselves; the dialog only decides which one is active and when they
 * update. Opening and closing share mSequeue, so each animation kills the one before it. Close
 * sets mIsClosing, which blocks further buttons, and the dialog itself is closed only when the
 * slide down has ended.
 */
#include "screens/campaign/ChapterMantisDialog.h"

#include "battle/manager/BattleManager.h"
#include "battle/scenes/BattleScene.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "framework/SetShown.h"
#include "framework/widgets/TabWidgetController.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/MantisWarPositionInfo.h"
#include "screens/campaign/HeroMantisScrollView.h"
#include "screens/campaign/MantisLineUpScrollView.h"
#include "screens/campaign/NormalMantisScrollView.h"
#include "screens/kit/ScreenLook.h"

namespace {

// A missing marker gives a default vector instead of failing, so callers needn't check the handle.
engine::Vector3 ChapterMantisPositionOf(const engine::Handle<engine::GameObject>& object) {
    const engine::GameObject* o = object.Get();
    return o ? o->GetWorldPosition() : engine::Vector3{};
}

}  // namespace

const engine::FieldTable& ChapterMantisDialog::Fields() {
    using engine::Field;
    using D = ChapterMantisDialog;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Field("mShenTab", &D::mShenTab), Field("mShenOnWarCountTxt", &D::mShenOnWarCountTxt),
         Field("mOffsetY", &D::mOffsetY), Field("mMoveUpTimer", &D::mMoveUpTimer),
         Field("mMoveDownTimer", &D::mMoveDownTimer), Field("mBgTranform", &D::mBgTranform),
         Field("mBgStartTran", &D::mBgStartTran), Field("mBgEndTran", &D::mBgEndTran),
         Field("mDownTranform", &D::mDownTranform), Field("mDownTranStart", &D::mDownTranStart),
         Field("mDownTranEnd", &D::mDownTranEnd), Field("mScrollViewTran", &D::mScrollViewTran),
         Field("mScrollViewStartTran", &D::mScrollViewStartTran),
         Field("mScrollViewEndTran", &D::mScrollViewEndTran), Field("widgetController", &D::widgetController),
         Field("mNormalMantisScrollView", &D::mNormalMantisScrollView),
         Field("mHeroMantisScrollView", &D::mHeroMantisScrollView),
         engine::Handler("ButtonClick", &D::ButtonClick)});
    return table;
}

void ChapterMantisDialog::Start() {
    Init();
}

void ChapterMantisDialog::OnDestroy() {
    // Killed before the base cleanup so that no running move or closing callback outlives the
    // dialog.
    if (mSequeue) mSequeue->Kill();
    BaseDialog::OnDestroy();
}

void ChapterMantisDialog::Init() {
    OpenDialogAnim();
    if (TabWidgetController* tabs = widgetController.Get()) {
        // The tab controller keeps this callback, so it holds a handle and not a bare this.
        tabs->Init([self = engine::Handle<ChapterMantisDialog>(this)](int index) {
            if (ChapterMantisDialog* dialog = self.Get()) dialog->TabWidgeClickCallBack(index);
        });
        tabs->RefreshButton(0);
    } else {
        // With no tab controller there is nothing to report a selection, so the first list is
        // chosen directly.
        TabWidgeClickCallBack(0);
    }
    const bool heroes = GameFunction::IsUnlcokHeroMantis(false);
    SetShown(mShenTab, heroes);
    // The parent of the counter is switched, which hides the surrounding box together with the
    // number while heroes are locked.
    if (engine::Text* counter = mShenOnWarCountTxt.Get())
        if (engine::GameObject* box = counter->GetGameObject()->GetParent()) box->SetActive(heroes);
}

// Index 0 selects the normal list and any other index the hero list. Both counters are rewritten
// on every switch, including that of the list just hidden.
void ChapterMantisDialog::TabWidgeClickCallBack(int clickIndex) {
    mCurClickIndex = clickIndex;
    if (NormalMantisScrollView* normal = mNormalMantisScrollView.Get()) normal->SetActive(clickIndex == 0);
    if (HeroMantisScrollView* hero = mHeroMantisScrollView.Get()) hero->SetActive(clickIndex != 0);
    WriteCounters();
}

void ChapterMantisDialog::WriteCounters() {
    if (NormalMantisScrollView* normal = mNormalMantisScrollView.Get()) normal->SetOnAttackCount();
    if (HeroMantisScrollView* hero = mHeroMantisScrollView.Get()) hero->SetOnAttackCount();
}

void ChapterMantisDialog::RefreshScrollView() {
    if (NormalMantisScrollView* normal = mNormalMantisScrollView.Get()) normal->RefreshScrollView();
    if (HeroMantisScrollView* hero = mHeroMantisScrollView.Get()) hero->RefreshScrollView();
}

void ChapterMantisDialog::ButtonClick(const std::string& param) {
    if (mIsClosing) return;
    ScreenLook::PlayClick();
    if (param == "OneClickBattle") return OneClickBattle();
    if (param == "CallBackAll") return CallBackAll();
    if (param == "Close") return Close();
}

// Each list places its own fighters. The tip follows at once and doesn't depend on a result, as
// neither call returns one here.
void ChapterMantisDialog::OneClickBattle() {
    if (NormalMantisScrollView* normal = mNormalMantisScrollView.Get()) normal->NormalMantisOnWarByOne();
    if (HeroMantisScrollView* hero = mHeroMantisScrollView.Get()) hero->HeroMantisOnWarByOne();
    GameUi::AddTipDialog("已上阵最强阵容");
}

void ChapterMantisDialog::CallBackAll() {
    // An empty line-up is sent to take everyone back, and nothing changes on screen unless the
    // answer is 0.
    ApiHelper::UpdateBattleWar({}, [self = engine::Handle<ChapterMantisDialog>(this)](int code) {
        if (code != 0) return;
        // Stands outside the handle test on purpose of effect: the fighters are cleared from a
        // running chapter battle even if the dialog was closed before the answer came. Only the
        // list refresh needs the dialog.
        if (MantisLineUpScrollView::ChapterBattleScene()) BattleManager::Instance().ClearAllPlayer();
        if (ChapterMantisDialog* dialog = self.Get()) dialog->RefreshScrollView();
    });
}

void ChapterMantisDialog::Close() {
    // Set before the animation starts and never cleared, so taps during the slide down do nothing
    // and Close can't run twice from a button.
    mIsClosing = true;
    if (BattleScene* scene = MantisLineUpScrollView::ChapterBattleScene()) scene->ResetCameraPos();
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_REMAIN_BATTLESCNE);
    CloseAnim();
}

void ChapterMantisDialog::OpenDialogAnim() {
    // Stops an unfinished animation first; otherwise two sequences could move the same parts
    // towards different places.
    if (mSequeue) mSequeue->Kill();
    mSequeue = engine::Tweens::NewSequence();
    // The offset is added only to the starting point. With a hidden marker at y -900 and an offset
    // of 100, a part starts at -800 and still ends exactly on its shown marker.
    const engine::Vector3 raise{0, mOffsetY, 0};
    const auto slide = [this, raise](const engine::Handle<engine::GameObject>& part,
                                     const engine::Handle<engine::GameObject>& hidden,
                                     const engine::Handle<engine::GameObject>& shown) {
        engine::GameObject* object = part.Get();
        // A part that isn't set is skipped, and the others still slide.
        if (!object) return;
        // The part is put at its start immediately, so the move doesn't begin from wherever the
        // layout had placed it.
        object->SetWorldPosition(ChapterMantisPositionOf(hidden) + raise);
        mSequeue->Join(engine::Tweens::Move(object, ChapterMantisPositionOf(shown), mMoveUpTimer)
                           ->SetEase(engine::Ease::OutCirc));
    };
    slide(mBgTranform, mBgStartTran, mBgEndTran);
    slide(mDownTranform, mDownTranStart, mDownTranEnd);
    slide(mScrollViewTran, mScrollViewStartTran, mScrollViewEndTran);
}

// Sends the parts to their hidden markers without the opening offset. No start position is set, so
// closing during the opening slide continues from where the parts stand.
void ChapterMantisDialog::CloseAnim() {
    if (mSequeue) mSequeue->Kill();
    mSequeue = engine::Tweens::NewSequence();
    const auto slide = [this](const engine::Handle<engine::GameObject>& part,
                              const engine::Handle<engine::GameObject>& hidden) {
        if (engine::GameObject* object = part.Get())
            mSequeue->Join(engine::Tweens::Move(object, ChapterMantisPositionOf(hidden), mMoveDownTimer));
    };
    slide(mBgTranform, mBgStartTran);
    slide(mDownTranform, mDownTranStart);
    slide(mScrollViewTran, mScrollViewStartTran);
    // Appended after the joined moves, so the dialog closes once they are done and not while the
    // parts are still visible. If no part is set, this callback is the only step of the sequence
    // and the dialog still closes.
    mSequeue->AppendCallback([self = engine::Handle<ChapterMantisDialog>(this)] {
        if (ChapterMantisDialog* dialog = self.Get()) ScreenLook::Close(dialog);
    });
}
