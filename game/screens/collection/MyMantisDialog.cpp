/*
 * Keeps a list of pointers to the owned mantises, orders it by place, key and direction, and
 * serves it to a recycling grid that asks back for counts, new cells and cell contents. Start
 * fills the list before handing the dialog to the grid, then sets the first direction, place and
 * key. A change of any of the three ends in SortCommon, which puts matching entries first, selects
 * the first of them, scrolls home and refreshes the grid. The selection is an index into that
 * list, so code that reorders or shrinks it must select anew. UserModel owns the records.
 */
#include "screens/collection/MyMantisDialog.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Template.h"
#include "engine/ui/Text.h"
#include "framework/AudioManager.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "framework/SetShown.h"
#include "framework/widgets/ReuseScrollRectCtrl.h"
#include "framework/widgets/TabWidgetController.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "screens/collection/MantisMsg.h"
#include "screens/collection/MantisWidget.h"
#include "screens/kit/ScreenLook.h"

namespace {

constexpr const char* kOrderSprite = "Dialog/MyMantis/Res/btn_liebiao_zhengxu";
// Content this close to y = 0 counts as home: y = 3 stays put, y = 120 is tweened back.
constexpr float kHomingTolerance = 5;
constexpr float kHomingTime = 0.2f;
constexpr float kScaleInTime = 0.15f;
constexpr float kScaleInPause = 0.15f;
// Equals kEachLineCount, so the pause in PlayAnimRoutine falls between grid rows. Changing only
// one of the two moves the pauses into the middle of a row.
constexpr int kScaleInGroup = 3;

// The three-way result can be multiplied by a sort sign. A tie stays 0 under either sign, so equal
// entries never compare as less, which std::stable_sort requires.
int Compare(float a, float b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace

// The table is built on the first call and shared afterwards. Renaming a member does not change
// its quoted name, so lookups by name depend on the strings kept here.
const engine::FieldTable& MyMantisDialog::Fields() {
    using engine::Field;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {Field("mTalentCanteenBtnObj", &MyMantisDialog::mTalentCanteenBtnObj),
                               Field("mChooseBtnObj", &MyMantisDialog::mChooseBtnObj),
                               Field("mInTreeBtnObj", &MyMantisDialog::mInTreeBtnObj),
                               Field("mAllCountTxt", &MyMantisDialog::mAllCountTxt),
                               Field("mPostionImgs", &MyMantisDialog::mPostionImgs),
                               Field("mNormalSprite", &MyMantisDialog::mNormalSprite),
                               Field("mLightSprite", &MyMantisDialog::mLightSprite),
                               Field("mMantisMsg", &MyMantisDialog::mMantisMsg),
                               Field("mPositiveFlashbackImg", &MyMantisDialog::mPositiveFlashbackImg),
                               Field("widgetControllerAttr", &MyMantisDialog::widgetControllerAttr),
                               Field("mScrollCtrl", &MyMantisDialog::mScrollCtrl),
                               Field("mMantisPrefab", &MyMantisDialog::mMantisPrefab),
                               Field("mScrollRoot", &MyMantisDialog::mScrollRoot),
                               Field("mSellButton", &MyMantisDialog::mSellButton),
                               engine::Handler("ButtonClick", &MyMantisDialog::ButtonClick)});
    return table;
}

void MyMantisDialog::Start() {
    MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_REFRESH_MANTISLISTS, this);
    MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_REMOVE_MANTIS, this);
    SetShown(mSellButton, GameFunction::IsUnlockToad(false));
    mSequeue1 = engine::Tweens::NewSequence();
    if (ReuseScrollRectCtrl* ctrl = mScrollCtrl.Get()) {
        mScrollRect =
            engine::Handle<engine::ScrollRect>(ctrl->GetGameObject()->GetComponent<engine::ScrollRect>());
        if (engine::ScrollRect* scroll = mScrollRect.Get()) {
            mContentRect = scroll->content;
            // Saved before ResetHoming can set the live rate to 0. Reading it at homing time could
            // pick up that 0 when one homing interrupts another, and the normal rate would be
            // lost.
            mDecelerationRate = scroll->decelerationRate;
        }
    }
    SetShown(mTalentCanteenBtnObj, true);
    SetShown(mChooseBtnObj, false);
    if (IsCanteenChooser()) {
        // Has to follow the unlock check above, whose result it overrides.
        SetShown(mSellButton, false);
        ReadCanteenParameters();
        SetShown(mChooseBtnObj, true);
        SetShown(mTalentCanteenBtnObj, false);
    }
    // The same key holds one uid for the duel entry and a uid list for the canteen, so this value
    // counts only together with IsDuelChooser.
    const std::optional<int64_t> leftOut = GetParameter<int64_t>("mantisUids");
    for (auto& [uid, mantis] : UserModel::Instance().mMyMantisInfos) {
        if (IsDuelChooser() && leftOut && uid == *leftOut) continue;
        // Stores the address of the record inside the model, so the loop variable has to stay a
        // reference; a copy would leave the pointer dangling.
        mMantisInfos.push_back(&mantis);
    }
    if (IsDuelChooser()) SetShown(mChooseBtnObj, true);
    // Callbacks capture a handle instead of the raw pointer, so a call that arrives after the
    // dialog is gone finds null and does nothing.
    engine::Handle<MyMantisDialog> self(this);
    if (TabWidgetController* tabs = widgetControllerAttr.Get())
        tabs->Init([self](int index) {
            if (MyMantisDialog* dialog = self.Get()) dialog->TabWeightCallBackAttr(index);
        });
    // The grid takes its counts and contents from this dialog, so the list must be filled by now.
    if (ReuseScrollRectCtrl* ctrl = mScrollCtrl.Get()) ctrl->InitComponent(this);
    // Flips the initial 1 to -1, so the first power sort puts the highest value on top.
    SetPositiveFlashback();
    // The stored place is still None here, so this call passes the unchanged-place check, writes
    // the total and sorts.
    TabWeightCallBackPosition(static_cast<int>(PositionSortType::All));
    if (TabWidgetController* tabs = widgetControllerAttr.Get()) {
        tabs->RefreshButton(0);
    } else {
        // Index 0 becomes Power; with no tab widget to report it, the key is applied directly.
        TabWeightCallBackAttr(0);
    }
    SetShowDefaultMantis();
}

// Accepts the chosen uids either as a shared list, which is then used in place, or as a plain
// vector, which is copied into the dialog's own list. A null shared pointer is not taken over, so
// mTalentCanteenMantisUids can be dereferenced elsewhere without a check.
void MyMantisDialog::ReadCanteenParameters() {
    mTalentCanteenIndex = GetParameter<int>("talentCanteenIndex").value_or(-1);
    if (auto shared = GetParameter<CanteenUids>("mantisUids"); shared && *shared) {
        mTalentCanteenMantisUids = *shared;
    } else if (auto copied = GetParameter<std::vector<int64_t>>("mantisUids")) {
        *mTalentCanteenMantisUids = *copied;
    }
    mTalentCanteenCallBack = GetParameter<CanteenCallBack>("talentCanteenChooseCallBack").value_or(nullptr);
}

// Stops both animations and the message subscription before the base class tears down, so neither
// keeps working on a dialog that is going away.
void MyMantisDialog::OnDestroy() {
    if (mSequeue) mSequeue->Kill();
    if (mSequeue1) mSequeue1->Kill();
    MessageManager::Instance().RemoveListenerAll(this);
    BaseDialog::OnDestroy();
}

// Does nothing when DropRemoved finds no stale entry. Otherwise the grid is refreshed against the
// shortened list first, and the selection, whose old index may now mean another mantis, restarts
// at the first entry.
void MyMantisDialog::MessageCallbackHandler(const std::string& route, const std::any& /*msg*/) {
    if (route != Constant::MSG_NOTIFY_REMOVE_MANTIS || !DropRemoved()) return;
    if (ReuseScrollRectCtrl* ctrl = mScrollCtrl.Get()) ctrl->RefreshScroll(-1);
    RefreshCount();
    SetShowDefaultMantis();
}

// Compares addresses only. The pointer of a removed mantis may no longer refer to a live record,
// so nothing here may read through it.
bool MyMantisDialog::DropRemoved() {
    std::set<const MyMantisInfo*> live;
    for (const auto& [uid, mantis] : UserModel::Instance().mMyMantisInfos) live.insert(&mantis);
    return std::erase_if(mMantisInfos, [&live](const MyMantisInfo* m) { return !live.contains(m); }) > 0;
}

// Place and direction changes replay the cell animation here, because their own methods do not;
// TabWeightCallBackAttr does it itself.
void MyMantisDialog::ButtonClick(const std::string& parameter) {
    if (parameter == "close") {
        ScreenLook::PlayClick();
        if (auto callBack = GetParameter<std::function<void()>>("callBack"); callBack && *callBack)
            (*callBack)();
        return ScreenLook::Close(this);
    }
    if (parameter == "TalentCanteen") return OpenTalentCanteen();
    const std::pair<const char*, PositionSortType> places[] = {{"InTree", PositionSortType::TreeHole},
                                                               {"InBreed", PositionSortType::Breed},
                                                               {"InAll", PositionSortType::All}};
    for (const auto& [name, place] : places) {
        if (parameter != name) continue;
        GameUi::PlaySound("Sound/UI_ClickTab.mp3", true, 1);
        // Returns early when the place is already active, yet the animation below still plays.
        TabWeightCallBackPosition(static_cast<int>(place));
        return PlayAnim();
    }
    if (parameter == "Choose") return ChooseMantisTo();
    if (parameter == "positiveFlashback") {
        ScreenLook::PlayClick();
        SetPositiveFlashback();
        PlayAnim();
    }
}

// The uid is read before this dialog closes and travels to the next one as a parameter. With
// nothing selected the dialog simply stays open.
void MyMantisDialog::OpenTalentCanteen() {
    if (!GameFunction::IsUnlockCave(true)) return;
    const int64_t uid = SelectedUid();
    if (uid == -1) return;
    GameUi::CreateDialog(Constant::TalentCanteenDialog,
                         std::make_shared<DialogParameters>(DialogParameters{{"mainMantisUid", uid}}));
    ScreenLook::Close(this);
}

// Answers -1 for no selection. The upper bound is checked too, because the list can shrink while
// the index is still the old one.
int64_t MyMantisDialog::SelectedUid() const {
    if (mSelectDataIndex < 0 || mSelectDataIndex >= static_cast<int>(mMantisInfos.size())) return -1;
    return mMantisInfos[static_cast<size_t>(mSelectDataIndex)]->uid;
}

// ---- the recycling grid's data source -----------------------------------------------------------

engine::Vector2 MyMantisDialog::GetItemSize() {
    // The size is measured once on a temporary, parentless cell that is destroyed again. The
    // result is cached even if it is zero because no cell or rect was available.
    if (mItemSize) return *mItemSize;
    const engine::Template::Result cell = engine::Template::Instantiate(mMantisPrefab, nullptr, false);
    engine::Vector2 size{};
    if (const engine::RectTransform* rect = cell.root ? engine::RectTransform::Of(cell.root) : nullptr)
        size = rect->sizeDelta;
    if (cell.root) engine::World::Instance().Destroy(cell.root);
    mItemSize = size;
    return size;
}

// Pads short lists to mSmallCount so the grid still shows full rows. With 4 mantises it reports 9,
// and UpdateItem draws indices 4 to 8 as empty cells.
int MyMantisDialog::GetAllDataCount() {
    return std::max(static_cast<int>(mMantisInfos.size()), mSmallCount);
}

// Makes up to count cells and stops at the first failure, so the result can be shorter than asked
// for.
std::vector<engine::GameObject*> MyMantisDialog::CreateUIItems(int count) {
    std::vector<engine::GameObject*> made;
    for (int i = 0; i < count && mScrollRoot; ++i) {
        engine::GameObject* cell = engine::Template::Instantiate(mMantisPrefab, mScrollRoot.Get()).root;
        if (!cell) break;
        cell->GetTransform().localScale = {1, 1, 1};
        if (engine::RectTransform* rect = engine::RectTransform::Of(cell)) rect->SetAnchoredPosition({0, 0});
        // Added even if the component is missing, so positions in mMantisWidgets stay in step with
        // the cells returned and UpdateItem's itemIndex finds the right one.
        mMantisWidgets.emplace_back(cell->GetComponent<MantisWidget>());
        made.push_back(cell);
    }
    return made;
}

// Binds one recycled cell to one list entry. itemIndex names the physical cell, dataIndex the
// position in mMantisInfos, and the same cell serves many data indices while scrolling.
void MyMantisDialog::UpdateItem(int itemIndex, int dataIndex) {
    if (itemIndex < 0 || itemIndex >= static_cast<int>(mMantisWidgets.size())) return;
    MantisWidget* cell = mMantisWidgets[static_cast<size_t>(itemIndex)].Get();
    if (!cell) return;
    if (dataIndex >= static_cast<int>(mMantisInfos.size())) {
        // Without the new index, CellOf could still find this recycled cell under the mantis it
        // showed before.
        cell->mDataIndex = dataIndex;
        cell->SetNoDataState(false);
        cell->ShowLight(false);
        return;
    }
    MyMantisInfo& mantis = *mMantisInfos[static_cast<size_t>(dataIndex)];
    engine::Handle<MyMantisDialog> self(this);
    cell->Init(mantis, dataIndex, mCurAttrSortType != AttrSortType::ZhiZi, [self](int64_t uid, int index) {
        if (MyMantisDialog* dialog = self.Get()) dialog->MantisWidgetClick(uid, index);
    });
    // A mantis outside the current place keeps its cell behind the matching ones, but gets the
    // same state as a padding cell.
    cell->SetNoDataState(IsPresent(mantis));
    cell->RefreshLight(mSelectDataIndex);
    cell->ShowTalentCanteen(*mTalentCanteenMantisUids);
}

// ---- sorting and filtering ----------------------------------------------------------------------

bool MyMantisDialog::IsPresent(const MyMantisInfo& mantis) const {
    // The cast relies on PositionSortType and MantisPlace using the same numbers for the same
    // place. All has no place to test and matches every mantis.
    return mCurPostionState == PositionSortType::All ||
           GameFunction::JudgeMantisPosition(mantis.uid, static_cast<MantisPlace>(mCurPostionState));
}

int MyMantisDialog::PresentCount() const {
    return static_cast<int>(std::count_if(mMantisInfos.begin(), mMantisInfos.end(),
                                          [this](const MyMantisInfo* m) { return IsPresent(*m); }));
}

// Reorders the list in place: entries outside the place go to the end unsorted, the rest are
// sorted by key. This keeps the matching entries in the first PresentCount() positions, which the
// click and default selection rely on. The place passed must equal mCurPostionState, because those
// methods read the member.
void MyMantisDialog::SortCommon(int sign, AttrSortType key, PositionSortType place) {
    // The work list starts empty each time, so a later sort never appends earlier entries again.
    mMantisInfosTemp.clear();
    if (place != PositionSortType::All) {
        // Runs backwards so that erasing entry i leaves the unvisited indices unchanged. The moved
        // entries end up reversed: with B and D outside the place, A B C D becomes A C D B.
        for (size_t i = mMantisInfos.size(); i-- > 0;) {
            MyMantisInfo* mantis = mMantisInfos[i];
            if (GameFunction::JudgeMantisPosition(mantis->uid, static_cast<MantisPlace>(place))) continue;
            mMantisInfosTemp.push_back(mantis);
            mMantisInfos.erase(mMantisInfos.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (key != AttrSortType::None) {
        // Stable: equal keys keep their order in the data list.
        std::stable_sort(
            mMantisInfos.begin(), mMantisInfos.end(), [sign, key](MyMantisInfo* a, MyMantisInfo* b) {
                const MantisProperty& pa = a->GetRealData();
                const MantisProperty& pb = b->GetRealData();
                switch (key) {
                    case AttrSortType::Power:
                        // With sign -1, powers 300 and 200 give -1 * 1 = -1, so 300 comes first.
                        return sign * Compare(pa.fightPower, pb.fightPower) < 0;
                    case AttrSortType::ZhiZi:
                        return sign * Compare(pa.finialZiZhi, pb.finialZiZhi) < 0;
                    default:
                        // Quality runs against the other keys. With sign -1, qualities 1 and 3
                        // give 1 * -1 = -1, so the lower number comes first.
                        return -sign *
                                   Compare(static_cast<float>(pa.quality), static_cast<float>(pb.quality)) <
                               0;
                }
            });
    }
    mMantisInfos.insert(mMantisInfos.end(), mMantisInfosTemp.begin(), mMantisInfosTemp.end());
    mMantisInfosTemp.clear();
    // The selection is set before the refresh because UpdateItem lights each cell by comparing it
    // with mSelectDataIndex.
    SetShowDefaultMantis();
    ResetHoming();
    if (ReuseScrollRectCtrl* ctrl = mScrollCtrl.Get()) ctrl->RefreshScroll(-1);
}

// The sign is either 1 or -1; it picks the button sprite and is also the factor used in the
// comparison.
void MyMantisDialog::SetPositiveFlashback() {
    mIsPositiveFlashback = -mIsPositiveFlashback;
    ScreenLook::SetSprite(mPositiveFlashbackImg,
                              ScreenLook::Numbered(kOrderSprite, mIsPositiveFlashback));
    SortCommon(mIsPositiveFlashback, mCurAttrSortType, mCurPostionState);
}

// Tab numbers start at 1 while the images start at 0, so tab 1 (TreeHole) lights image 0. The
// images are updated even if the place is unchanged.
void MyMantisDialog::TabWeightCallBackPosition(int tabIndex) {
    for (size_t i = 0; i < mPostionImgs.size(); ++i) {
        const std::vector<std::string>& sprites =
            static_cast<int>(i) + 1 == tabIndex ? mLightSprite : mNormalSprite;
        if (engine::Image* image = mPostionImgs[i].Get(); image && i < sprites.size())
            image->sprite = sprites[i];
    }
    const auto place = static_cast<PositionSortType>(tabIndex);
    if (place == mCurPostionState) return;
    // Stored first because RefreshCount and the selection inside SortCommon read the member.
    mCurPostionState = place;
    RefreshCount();
    SortCommon(mIsPositiveFlashback, mCurAttrSortType, mCurPostionState);
}

// Tab indices start at 0 and None takes 0 in the enum, so index 2 becomes ZhiZi. Choosing the
// active key again neither sorts nor animates.
void MyMantisDialog::TabWeightCallBackAttr(int clickIndex) {
    const auto key = static_cast<AttrSortType>(clickIndex + 1);
    if (key == mCurAttrSortType) return;
    mCurAttrSortType = key;
    SortCommon(mIsPositiveFlashback, mCurAttrSortType, mCurPostionState);
    PlayAnim();
}

// Writes the total of the model, not of the list, so a mantis left out for the duel entry is still
// counted. Under another place the label keeps its last text.
void MyMantisDialog::RefreshCount() {
    if (mCurPostionState != PositionSortType::All) return;
    ScreenLook::SetText(mAllCountTxt, std::to_string(UserModel::Instance().mMyMantisInfos.size()));
}

// ---- selection ----------------------------------------------------------------------------------

MantisWidget* MyMantisDialog::CellOf(int dataIndex) const {
    // Only cells currently bound to an index can match, so an entry scrolled out of the grid gives
    // null and callers must check.
    for (const engine::Handle<MantisWidget>& cell : mMantisWidgets)
        if (MantisWidget* widget = cell.Get(); widget && widget->mDataIndex == dataIndex) return widget;
    return nullptr;
}

// Ignores indices outside the list, which lets callers pass the -1 of an empty selection.
void MyMantisDialog::SwitchLight(int dataIndex, bool on) const {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(mMantisInfos.size())) return;
    if (MantisWidget* cell = CellOf(dataIndex)) cell->ShowLight(on);
}

void MyMantisDialog::ShowInPanel(MyMantisInfo* mantis) {
    MantisMsg* panel = mMantisMsg.Get();
    if (!panel) return;
    engine::Handle<MyMantisDialog> self(this);
    panel->Init(
        mantis, false,
        [self](int64_t uid) {
            if (MyMantisDialog* dialog = self.Get()) dialog->ReleaseFree(uid);
        },
        [self](int64_t uid) {
            if (MyMantisDialog* dialog = self.Get()) dialog->RefreshUnlockState(uid);
        });
}

// Moves the selection to a cell and shows its mantis in the panel. An unknown uid, such as the -1
// sent for an empty list, leads to a null mantis for the panel.
void MyMantisDialog::MantisWidgetClick(int64_t uid, int dataIndex) {
    // Must run while mSelectDataIndex still names the old cell.
    SwitchLight(mSelectDataIndex, false);
    mSelectDataIndex = dataIndex;
    if (!UserModel::Instance().mMyMantisInfos.contains(uid)) return ShowInPanel(nullptr);
    SwitchLight(dataIndex, true);
    // Matching entries come first in the list, so a count is enough: with 2 of 5 in the tree hole,
    // index 1 is shown and index 3 passes null.
    const bool present = dataIndex >= 0 && dataIndex < PresentCount();
    ShowInPanel(present ? mMantisInfos[static_cast<size_t>(dataIndex)] : nullptr);
}

// Selects the first matching entry, or nothing if there is none. Every light is cleared directly
// because after a reorder the old index may no longer lead to the cell that was lit.
void MyMantisDialog::SetShowDefaultMantis() {
    const bool any = PresentCount() > 0;
    for (const engine::Handle<MantisWidget>& cell : mMantisWidgets)
        if (MantisWidget* widget = cell.Get()) widget->ShowLight(false);
    mSelectDataIndex = -1;
    MantisWidgetClick(any ? mMantisInfos.front()->uid : -1, any ? 0 : -1);
}

// Runs when the panel reports a release. The panel is emptied before the default selection, so it
// does not hold on to the record that was just let go.
void MyMantisDialog::ReleaseFree(int64_t /*uid*/) {
    const int index = mSelectDataIndex;
    // The model's removal report has usually dropped the entry already.
    DropRemoved();
    if (ReuseScrollRectCtrl* ctrl = mScrollCtrl.Get()) ctrl->RefreshScroll(index);
    if (MantisWidget* cell = CellOf(index)) cell->ShowLight(false);
    mSelectDataIndex = -1;
    ShowInPanel(nullptr);
    RefreshCount();
    SetShowDefaultMantis();
}

// Uses the selection instead of the uid, since the panel shows the selected mantis. If its cell is
// off the grid there is nothing to redraw.
void MyMantisDialog::RefreshUnlockState(int64_t /*uid*/) {
    if (MantisWidget* cell = CellOf(mSelectDataIndex)) cell->RefreshLockState();
}

// Hands the selected uid to whichever opener asked for it, then closes. A missing or repeated
// choice shows a tip and leaves the dialog open. If both chooser parameters are present, the
// canteen wins.
void MyMantisDialog::ChooseMantisTo() {
    const int64_t uid = SelectedUid();
    if (uid == -1) return GameUi::AddTipDialog("未选择螳螂");
    if (IsCanteenChooser()) {
        const std::vector<int64_t>& chosen = *mTalentCanteenMantisUids;
        if (std::find(chosen.begin(), chosen.end(), uid) != chosen.end())
            return GameUi::AddTipDialog("已经选过的螳螂");
        if (mTalentCanteenCallBack) mTalentCanteenCallBack(mTalentCanteenIndex, uid);
        return ScreenLook::Close(this);
    }
    if (!IsDuelChooser()) return;
    // An absent parameter gives an empty optional, which never equals a uid.
    if (GetParameter<int64_t>("mantisUids") == uid) return GameUi::AddTipDialog("已经选过的螳螂");
    if (auto callBack = GetParameter<std::function<void(int64_t)>>("OneByOneCallBack"); callBack && *callBack)
        (*callBack)(uid);
    ScreenLook::Close(this);
}

// ---- motion -------------------------------------------------------------------------------------

void MyMantisDialog::ResetHoming() {
    // Tweens the content back to y = 0 and keeps its x. A homing already under way is replaced, so
    // two tweens never write the position at once.
    engine::RectTransform* content = mContentRect.Get();
    if (!content) return;
    const engine::Vector2 at = content->GetAnchoredPosition();
    if (std::abs(at.y) <= kHomingTolerance) return;
    if (mSequeue) mSequeue->Kill();
    // Held at 0 while the tween moves the content; the completion handler puts the saved rate
    // back.
    if (engine::ScrollRect* scroll = mScrollRect.Get()) scroll->decelerationRate = 0;
    engine::Handle<engine::RectTransform> rect = mContentRect;
    engine::Handle<MyMantisDialog> self(this);
    mSequeue = engine::Tweens::To<engine::Vector2>(
        [rect] { return rect ? rect->GetAnchoredPosition() : engine::Vector2{}; },
        [rect](engine::Vector2 p) {
            if (engine::RectTransform* r = rect.Get()) r->SetAnchoredPosition(p);
        },
        {at.x, 0}, kHomingTime);
    mSequeue->SetEase(engine::Ease::Linear)->SetTarget(GetGameObject())->OnComplete([self] {
        MyMantisDialog* dialog = self.Get();
        if (!dialog) return;
        if (engine::ScrollRect* scroll = dialog->mScrollRect.Get())
            scroll->decelerationRate = dialog->mDecelerationRate;
    });
}

void MyMantisDialog::PlayAnim() {
    StartRoutine(PlayAnimRoutine());
}

// Shrinks every cell to nothing, waits a frame, then scales them up one after another.
engine::Routine MyMantisDialog::PlayAnimRoutine() {
    // The old sequence has to stop before the scales are zeroed, or it could go on writing to the
    // same cells.
    if (mSequeue1) mSequeue1->Kill();
    for (const engine::Handle<MantisWidget>& cell : mMantisWidgets)
        if (MantisWidget* widget = cell.Get()) widget->GetGameObject()->GetTransform().localScale = {0, 0, 0};
    co_await engine::NextFrame();
    mSequeue1 = engine::Tweens::NewSequence();
    mSequeue1->SetTarget(GetGameObject());
    const size_t count = mMantisWidgets.size();
    for (size_t i = 0; i < count; ++i) {
        MantisWidget* widget = mMantisWidgets[i].Get();
        if (!widget) continue;
        mSequeue1->Append(engine::Tweens::Scale(widget->GetGameObject(), 1.0f, kScaleInTime)
                              ->SetEase(engine::Ease::OutBack));
        // No pause follows the last cell. Nine cells take 9 * 0.15 + 2 * 0.15 = 1.65 seconds.
        if ((i + 1) % kScaleInGroup == 0 && i + 1 < count) mSequeue1->AppendInterval(kScaleInPause);
    }
}
