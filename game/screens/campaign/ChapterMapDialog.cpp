/*
 * Runs the campaign map: two tabs, a pool of paragraph points laid on the seats of the current
 * page, and a route panel opened over them. After a passed level Start lays the points with
 * HandleOpen and lets PlayAnim walk on from the old seat; otherwise it selects a tab and fills the
 * route panel or the land list. HandleOpen sets newTran and oldTran, which PlayAnim and MoveAnim
 * read, so it has to run first. Callbacks given to panels, points and timers hold a handle to the
 * dialog and do nothing once it is gone.
 */
#include "screens/campaign/ChapterMapDialog.h"

#include <functional>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Template.h"
#include "framework/DialogManager.h"
#include "framework/SetShown.h"
#include "framework/UnityHelper.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/UserModel.h"
#include "screens/campaign/ChapterMsgDialog.h"
#include "screens/campaign/MapItem.h"
#include "screens/campaign/OccupyDialog.h"
#include "screens/kit/ScreenLook.h"
#include "tables/StaticDataInterface.h"

namespace {

constexpr float kPointScale = 0.8f;

// Entry 0 is the unselected look and entry 1 the selected one, as SelectMainLine and SelectLand
// use them. A list too short for the entry leaves the image as it is.
void SetLook(const engine::Handle<engine::Image>& image, const std::vector<std::string>& sprites,
             size_t entry) {
    if (image.Get() && entry < sprites.size()) UnityHelper::UpdateSprite(sprites[entry], image, false);
}

// Turns a SeatPoint into the child at that index. A negative or too large number, or a missing
// root, gives null, which callers must allow for.
engine::GameObject* Seat(const engine::Handle<engine::GameObject>& root, int seatPoint) {
    engine::GameObject* r = root.Get();
    if (!r || seatPoint < 0 || static_cast<size_t>(seatPoint) >= r->GetChildCount()) return nullptr;
    return r->GetChild(static_cast<size_t>(seatPoint));
}

}  // namespace

const engine::FieldTable& ChapterMapDialog::Fields() {
    using engine::Field;
    using D = ChapterMapDialog;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Field("mMainChapterAllObj", &D::mMainChapterAllObj), Field("mLandChapterObj", &D::mLandChapterObj),
         Field("mZhuXianImg", &D::mZhuXianImg), Field("mToLandImg", &D::mToLandImg),
         Field("mZhuXianSprites", &D::mZhuXianSprites), Field("mToLandSprites", &D::mToLandSprites),
         Field("mGuoGuanZhanJiangObj", &D::mGuoGuanZhanJiangObj), Field("mRoleObj", &D::mRoleObj),
         Field("mChapterPointObj", &D::mChapterPointObj), Field("mMapPointRoot", &D::mMapPointRoot),
         Field("mCurContentRect", &D::mCurContentRect), Field("mOccupyLandLockFlag", &D::mOccupyLandLockFlag),
         Field("mChapterMsgDialog", &D::mChapterMsgDialog), Field("mOccupyDialog", &D::mOccupyDialog),
         engine::Handler("MainChapterOrLandClick", &D::MainChapterOrLandClick),
         engine::Handler("ButtonClick", &D::ButtonClick)});
    return table;
}

const Static_Chapter_t* ChapterMapDialog::CurrentLevel() {
    return StaticDataInterface::Chapter.GetChapter(UserModel::Instance().mChapterID);
}

int ChapterMapDialog::CurrentParagraph() {
    if (const Static_Chapter_t* level = CurrentLevel()) return level->Chapter;
    const Static_ChapterParagraph_t* last = StaticDataInterface::ChapterParagraph.GetLastChapterParagraph();
    return last ? last->Chapter : 0;
}

void ChapterMapDialog::Start() {
    mChapterPointTrans.clear();
    if (HasParameter("PassLevel")) {
        if (ChapterMsgDialog* panel = mChapterMsgDialog.Get()) panel->CloseChapterMsgDialog();
        SetShown(mLandChapterObj, false);
        HandleOpen(true);
        PlayAnim();
    } else {
        // The main line is selected before the land request is checked, so a refused request still
        // leaves a tab on screen, though without the route panel.
        SelectMainLine();
        if (!HasParameter("IsLand")) {
            OpenRoutePanel();
        } else if (GameFunction::IsUnlockOccupyLand(true)) {
            SelectLand();
            InitLand();
        }
    }
    SetShown(mOccupyLandLockFlag, !GameFunction::IsUnlockOccupyLand(false));
}

void ChapterMapDialog::OnDestroy() {
    if (sequence1) sequence1->Kill();
    BaseDialog::OnDestroy();
}

void ChapterMapDialog::SelectMainLine() {
    SetLook(mZhuXianImg, mZhuXianSprites, 1);
    SetLook(mToLandImg, mToLandSprites, 0);
    SetShown(mMainChapterAllObj, true);
    SetShown(mLandChapterObj, false);
}

void ChapterMapDialog::SelectLand() {
    SetLook(mZhuXianImg, mZhuXianSprites, 0);
    SetLook(mToLandImg, mToLandSprites, 1);
    SetShown(mMainChapterAllObj, false);
    SetShown(mLandChapterObj, true);
}

void ChapterMapDialog::InitLand() {
    if (OccupyDialog* lands = mOccupyDialog.Get())
        lands->Init([self = engine::Handle<ChapterMapDialog>(this)] {
            if (ChapterMapDialog* map = self.Get()) map->CloseCallBack();
        });
}

// Without a current level the panel opens on the last level's paragraph, or on 1 when there is no
// last level either.
void ChapterMapDialog::OpenRoutePanel() {
    const Static_Chapter_t* level = CurrentLevel();
    const Static_Chapter_t* last = StaticDataInterface::Chapter.GetLastChapter(0);
    HanldeClick(level ? level->Chapter : (last ? last->Chapter : 1), true);
}

void ChapterMapDialog::MainChapterOrLandClick(const std::string& index) {
    ScreenLook::PlayClick();
    // Only "0" means the main line; every other index is taken as the land tab, and a locked land
    // leaves the current tab as it was.
    if (index == "0") {
        SelectMainLine();
        return OpenRoutePanel();
    }
    if (!GameFunction::IsUnlockOccupyLand(true)) return;
    SelectLand();
    InitLand();
    ApiHelper::RemoveOccupyLandRed();
}

void ChapterMapDialog::ButtonClick(const std::string& /*param*/) {
    ScreenLook::PlayClick();
    CloseCallBack();
}

void ChapterMapDialog::RunCallBack() const {
    if (const std::optional<std::function<void()>> callBack = GetParameter<std::function<void()>>("callBack"))
        if (*callBack) (*callBack)();
}

void ChapterMapDialog::CloseCallBack() {
    RunCallBack();
    if (DialogManager* dialogs = DialogManager::Instance()) dialogs->DestroyDialog(this);
}

// The first callback closes the panel and returns to the map, the second closes the whole map. The
// panel takes them only on its first Init, so a later click reopens it with what it already holds.
void ChapterMapDialog::HanldeClick(int chapterParagraphID, bool /*isPlay*/) {
    ChapterMsgDialog* panel = mChapterMsgDialog.Get();
    if (!panel) return;
    engine::Handle<ChapterMapDialog> self(this);
    panel->OpenChapterMsgDialog();
    panel->Init(
        chapterParagraphID,
        [self] {
            if (ChapterMapDialog* map = self.Get()) map->ChapterMsgClose();
        },
        [self] {
            if (ChapterMapDialog* map = self.Get()) map->CloseCallBack();
        });
}

void ChapterMapDialog::ChapterMsgClose() {
    if (ChapterMsgDialog* panel = mChapterMsgDialog.Get()) panel->CloseChapterMsgDialog();
    // Only the first close centres the map on the current seat; later ones leave the content where
    // it is.
    HandleOpen(mIsFirstClose);
    mIsFirstClose = false;
}

void ChapterMapDialog::HandleOpen(bool isPosition) {
    // An inactive point counts as free for GetChapterPointObj, so hiding them all returns the
    // whole set to the pool before the rows claim theirs.
    for (const auto& point : mChapterPointTrans)
        if (engine::GameObject* p = point.Get()) p->SetActive(false);
    const int current = CurrentParagraph();
    bool found = false;
    engine::Handle<ChapterMapDialog> self(this);
    const auto click = [self](int id, bool isPlay) {
        if (ChapterMapDialog* map = self.Get()) map->HanldeClick(id, isPlay);
    };
    const StaticChapterParagraph& paragraphs = StaticDataInterface::ChapterParagraph;
    for (const auto& [id, row] : paragraphs.GetAllChapterInCommonPage(current)) {
        engine::GameObject* seat = Seat(mMapPointRoot, row->SeatPoint);
        engine::GameObject* point = GetChapterPointObj(seat);
        if (MapItem* item = point ? point->GetComponent<MapItem>() : nullptr)
            item->Init(row->Chapter, mRoleObj, click);
        if (row->Chapter != current) continue;
        found = true;
        newTran = engine::Handle<engine::GameObject>(seat);
        const Static_ChapterParagraph_t* before = paragraphs.GetChapter(current - 1);
        // Seat 0 has no earlier seat on this page, so old and new are the same and PlayAnim skips
        // the walk. With the current row on seat 3 and the previous paragraph on seat 2, the walk
        // goes from 2 to 3.
        if (row->SeatPoint == 0)
            oldTran = newTran;
        else
            oldTran =
                engine::Handle<engine::GameObject>(before ? Seat(mMapPointRoot, before->SeatPoint) : nullptr);
    }
    engine::GameObject* root = mMapPointRoot.Get();
    // When no row matches the current paragraph, the last seat stands in as the target.
    if (!found && root && root->GetChildCount() > 0)
        newTran = engine::Handle<engine::GameObject>(root->GetChild(root->GetChildCount() - 1));
    if (!oldTran) oldTran = newTran;
    if (isPosition) PlaceContentOn(newTran);
}

// Shifts the content opposite to the seat, so a seat at x 300 puts the content at x -300. Its y
// and z stay.
void ChapterMapDialog::PlaceContentOn(const engine::Handle<engine::GameObject>& seat) {
    engine::GameObject* content = mCurContentRect.Get();
    if (content && seat) content->GetTransform().localPosition.x = -seat->GetTransform().localPosition.x;
}

// Reuses the first inactive point before building one. A reused point is not moved to another
// parent here; parentTran matters only for a new one.
engine::GameObject* ChapterMapDialog::GetChapterPointObj(engine::GameObject* parentTran) {
    for (const auto& point : mChapterPointTrans) {
        engine::GameObject* p = point.Get();
        if (p && !p->IsActiveSelf()) {
            p->SetActive(true);
            return p;
        }
    }
    if (!parentTran) return nullptr;
    engine::GameObject* point = engine::Template::Instantiate(mChapterPointObj, parentTran).root;
    if (!point) return nullptr;
    point->GetTransform().localScale = {kPointScale, kPointScale, kPointScale};
    mChapterPointTrans.emplace_back(point);
    return point;
}

MapItem* ChapterMapDialog::PointAt(const engine::Handle<engine::GameObject>& seat) {
    return seat ? seat->GetComponentInChildren<MapItem>() : nullptr;
}

// Shows the old seat first, then times the walk: the pass effect stays until 2.5 s, MoveAnim
// slides for 0.25 s, the old point's sign goes off at 2.7 s, 0.2 s into the slide, and the new
// point gets SetFight at about 2.75 s.
void ChapterMapDialog::PlayAnim() {
    PlaceContentOn(oldTran);
    if (MapItem* point = PointAt(newTran)) point->ColseAnim();
    if (MapItem* point = PointAt(oldTran)) point->SignCtr(true);
    // With one and the same seat there is nothing to walk, and returning here leaves that point's
    // sign on.
    if (oldTran.Get() == newTran.Get()) return;
    SetShown(mGuoGuanZhanJiangObj, true);
    if (MapItem* point = PointAt(newTran)) point->SetMask();
    engine::Handle<ChapterMapDialog> self(this);
    StartSchedulerOnce(
        [self] {
            if (ChapterMapDialog* map = self.Get()) map->MoveAnim();
        },
        kPassEffectTime);
    StartSchedulerOnce(
        [self] {
            ChapterMapDialog* map = self.Get();
            if (MapItem* point = map ? PointAt(map->oldTran) : nullptr) point->SignCtr(false);
        },
        kOldSignTime);
}

void ChapterMapDialog::MoveAnim() {
    SetShown(mGuoGuanZhanJiangObj, false);
    engine::GameObject* content = mCurContentRect.Get();
    if (!content || !newTran) return;
    if (sequence1) sequence1->Kill();
    engine::Vector3 to = content->GetTransform().localPosition;
    to.x = -newTran->GetTransform().localPosition.x;
    to.z = 0;
    // The callback holds its own copy of the seat handle, so it needs neither the dialog nor
    // newTran, which HandleOpen can change during the slide.
    engine::Handle<engine::GameObject> seat = newTran;
    sequence1 = engine::Tweens::NewSequence();
    sequence1->Append(engine::Tweens::LocalMove(content, to, kSlideTime));
    sequence1->AppendCallback([seat] {
        if (MapItem* point = PointAt(seat)) point->SetFight();
    });
    sequence1->SetTarget(content);
}
