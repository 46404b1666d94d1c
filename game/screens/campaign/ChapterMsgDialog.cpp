/*
 * Shows the chapter lines as road pages side by side in one container that is dragged sideways,
 * with title, picture and unlock hint above the battle start. Awake builds the pages from the
 * table, Init moves to the wanted paragraph, and a drag passes through OnBeginDrag and OnEndDrag,
 * which settles on a page with a tween. Paragraph numbers start at 1 and page indexes at 0, so
 * paragraph 3 is page 2. The two callbacks given to Init lead back to the map and on to the
 * battle.
 */
#include "screens/campaign/ChapterMsgDialog.h"

#include <algorithm>
#include <cmath>

#include "battle/manager/BattleManager.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/DialogManager.h"
#include "framework/SetShown.h"
#include "model/ApiHelper.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "screens/campaign/RoadCtr.h"
#include "screens/kit/ScreenLook.h"
#include "tables/StaticDataInterface.h"

namespace {

constexpr const char* kPeiTu = "Dialog/ChapterMsgDialog/Res/img_guanqia_peitu";

void Run(const std::function<void()>& callBack) {
    if (callBack) callBack();
}

}  // namespace

const engine::FieldTable& ChapterMsgDialog::Fields() {
    using engine::Field;
    using D = ChapterMsgDialog;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Field("mDownObjCtr", &D::mDownObjCtr), Field("mPeiTuImg", &D::mPeiTuImg),
         Field("mTitleTxt", &D::mTitleTxt), Field("mUnlockTxt", &D::mUnlockTxt),
         Field("mScrollRoot", &D::mScrollRoot), Field("mRoadPrefabObj", &D::mRoadPrefabObj),
         Field("mMinSlideDiastance", &D::mMinSlideDiastance),
         engine::Handler("ButtonClick", &D::ButtonClick)});
    return table;
}

void ChapterMsgDialog::Awake() {
    BaseDialog::Awake();
    mSequeue = engine::Tweens::NewSequence();
    // The rows are copied in full before CreateUILines hands out pointers to them; growing the
    // vector later could move the elements and leave such pointers dangling.
    for (const Static_Chapter_t* first : StaticDataInterface::Chapter.GetChapterLines())
        mAllLintStartChapter.push_back(*first);
    mMaxPage = static_cast<int>(mAllLintStartChapter.size()) - 1;
    CreateUILines();
}

void ChapterMsgDialog::OnDestroy() {
    if (mSequeue) mSequeue->Kill();
    BaseDialog::OnDestroy();
}

void ChapterMsgDialog::CreateUILines() {
    engine::GameObject* root = mScrollRoot.Get();
    if (!root) return;
    for (size_t i = 0; i < mAllLintStartChapter.size(); ++i) {
        engine::GameObject* page = engine::Template::Instantiate(mRoadPrefabObj, root).root;
        if (!page) return;
        if (const engine::RectTransform* rect = engine::RectTransform::Of(page))
            mPrefabWidth = rect->sizeDelta.x;
        // Side by side, one page width apart, page 0 at the container's origin.
        page->GetTransform().localPosition = {mPrefabWidth * static_cast<float>(i), 0, 0};
        RoadCtr* road = page->GetComponent<RoadCtr>();
        if (road) road->Init(&mAllLintStartChapter[i], false);
        // A page without a RoadCtr still adds a null entry, so index i in the list stays page i.
        mRoadCtrs.emplace_back(road);
    }
}

void ChapterMsgDialog::Init(int chapterParagraphID, std::function<void()> entryBigMapCallBack,
                            std::function<void()> entryBattleCallBack) {
    // Only the first call counts; reopening the panel keeps its page and callbacks.
    if (mIsInit) return;
    mIsInit = true;
    mCurChapterParagraphID = chapterParagraphID;
    mEntryBigMapCallBack = std::move(entryBigMapCallBack);
    mEntryBattleCallBack = std::move(entryBattleCallBack);
    Positioning();
    UpdateUILines(mCurChapterParagraphID - 1);
    UpdateUI(mCurChapterParagraphID);
}

// The container moves left by one width per page: with pages 750 wide, paragraph 3 needs x -1500.
engine::Vector3 ChapterMsgDialog::PagePosition(float y) const {
    return {-mPrefabWidth * static_cast<float>(mCurChapterParagraphID - 1), y, 0};
}

void ChapterMsgDialog::Positioning() {
    engine::GameObject* root = mScrollRoot.Get();
    if (!root) return;
    const engine::Vector3 to = PagePosition(root->GetTransform().localPosition.y);
    const engine::Vector3 at = root->GetTransform().localPosition;
    if (std::abs(at.x - to.x) < 0.01f && std::abs(at.y - to.y) < 0.01f && std::abs(at.z) < 0.01f) return;
    root->GetTransform().localPosition = to;
}

void ChapterMsgDialog::UpdateUILines(int pageIndex) {
    if (pageIndex < 0 || pageIndex >= static_cast<int>(mRoadCtrs.size())) return;
    if (RoadCtr* road = mRoadCtrs[static_cast<size_t>(pageIndex)].Get())
        road->Init(&mAllLintStartChapter[static_cast<size_t>(pageIndex)], true);
}

void ChapterMsgDialog::RetryPage(int pageIndex) {
    if (pageIndex < 0 || pageIndex >= static_cast<int>(mRoadCtrs.size())) return;
    if (RoadCtr* road = mRoadCtrs[static_cast<size_t>(pageIndex)].Get()) road->RetryInit();
}

// The title and picture follow the paragraph asked for, while the unlock hint follows the player's
// current level. A paragraph with no row shows the cleared title and hides the hint box.
void ChapterMsgDialog::UpdateUI(int chapterParagraphID) {
    const Static_ChapterParagraph_t* paragraph =
        StaticDataInterface::ChapterParagraph.GetChapter(chapterParagraphID);
    engine::GameObject* unlockBox = mUnlockTxt ? mUnlockTxt->GetGameObject()->GetParent() : nullptr;
    if (!paragraph) {
        ScreenLook::SetText(mTitleTxt, "通关");
        if (unlockBox) unlockBox->SetActive(false);
        return;
    }
    ScreenLook::SetSprite(mPeiTuImg, ScreenLook::Numbered(kPeiTu, paragraph->LevelMapIcon));
    ScreenLook::SetText(mTitleTxt, paragraph->Name);
    const Static_Chapter_t* current =
        StaticDataInterface::Chapter.GetChapter(UserModel::Instance().mChapterID);
    const std::string prompt = current ? current->UnlockPrompt : "";
    ScreenLook::SetText(mUnlockTxt, prompt);
    if (unlockBox) unlockBox->SetActive(!prompt.empty());
}

void ChapterMsgDialog::OpenChapterMsgDialog() {
    // A page slide still running would go on moving the container, so it is stopped.
    if (mSequeue) mSequeue->Kill();
    GetGameObject()->SetActive(true);
    // The "Close2" button hides this part, so each opening has to show it again.
    SetShown(mDownObjCtr, true);
}

void ChapterMsgDialog::CloseChapterMsgDialog() {
    GetGameObject()->SetActive(false);
}

void ChapterMsgDialog::OnBeginDrag() {
    if (engine::GameObject* root = mScrollRoot.Get()) mOrginPosition = root->GetTransform().localPosition;
    if (!mIsRetryInit) return;
    // For paragraph 3, which is page 2, these are the neighbours, pages 1 and 3; RetryPage ignores
    // an index beyond either end. A page turn sets the flag again, so the retry runs once per
    // turn, at the next drag.
    RetryPage(mCurChapterParagraphID - 2);
    RetryPage(mCurChapterParagraphID);
    mIsRetryInit = false;
}

void ChapterMsgDialog::OnEndDrag() {
    engine::GameObject* root = mScrollRoot.Get();
    if (!root) return;
    mEndPosition = root->GetTransform().localPosition;
    const engine::Vector3 d = mEndPosition - mOrginPosition;
    // A drag shorter than the minimum, measured over all axes, slides back to where it began.
    if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) < mMinSlideDiastance)
        return MoveContainer(mOrginPosition);
    mIsRetryInit = true;
    // Dragging left lowers x and means the next page. The clamp keeps the paragraph between 1 and
    // the page count, so a left drag on the last page slides back to it.
    const int step = mEndPosition.x - mOrginPosition.x < 0 ? 1 : -1;
    mCurChapterParagraphID = std::clamp(mCurChapterParagraphID + step, 1, mMaxPage + 1);
    UpdateUI(mCurChapterParagraphID);
    MoveContainer(PagePosition(mEndPosition.y));
}

void ChapterMsgDialog::MoveContainer(engine::Vector3 to) {
    engine::GameObject* root = mScrollRoot.Get();
    if (!root) return;
    if (mSequeue) mSequeue->Kill();
    engine::Handle<engine::GameObject> container = mScrollRoot;
    mSequeue = engine::Tweens::NewSequence();
    mSequeue->Append(engine::Tweens::LocalMove(root, to, kPageTime)->SetEase(engine::Ease::Linear));
    // Writes the exact target once the slide ends. The callback keeps a handle to the container,
    // so it does not depend on the dialog.
    mSequeue->AppendCallback([container, to] {
        if (engine::GameObject* c = container.Get()) c->GetTransform().localPosition = to;
    });
    mSequeue->SetTarget(root);
}

void ChapterMsgDialog::ButtonClick(const std::string& param) {
    ScreenLook::PlayClick();
    if (param == "StartChapter") return StartChapter();
    if (param == "Close") return Run(mEntryBigMapCallBack);
    // Hides the lower part and runs the battle callback without starting a battle. The callback
    // comes last, as it can close the dialog around this panel.
    if (param == "Close2") {
        SetShown(mDownObjCtr, false);
        return Run(mEntryBattleCallBack);
    }
    if (param == "OpenBigMap") {
        GameUi::CreateDialog(Constant::ChapterMapDialog);
        if (DialogManager* dialogs = DialogManager::Instance()) dialogs->DestroyDialog(this);
    }
}

// The flag is set only by a successful reply, so after an error the button can be used again.
void ChapterMsgDialog::StartChapter() {
    if (mIsStarting) return;
    ApiHelper::StartBattle(
        UserModel::Instance().mChapterID,
        [self = engine::Handle<ChapterMsgDialog>(this)](int code, const BattleChapterData* battleData) {
            if (code != 0 || !battleData) return;
            // Copied before the entry callback runs, as that can close dialogs and battleData is
            // only a pointer. The battle scene opens even when this panel is already gone.
            const BattleChapterData setUp = *battleData;
            if (ChapterMsgDialog* panel = self.Get()) {
                panel->mIsStarting = true;
                Run(panel->mEntryBattleCallBack);
            }
            BattleManager::Instance().OpenBattleScene(setUp);
        });
}
