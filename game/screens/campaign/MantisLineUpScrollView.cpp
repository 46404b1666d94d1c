/*
 * Keeps a power-sorted list of uids, shows it through a recycling scroll grid and moves mantises
 * in and out of the saved line-up and the running chapter battle. Init reads the cap, the
 * restrictions and the list; Start hands this object to the scroll control, which can then ask for
 * sizes, cells and data through the overrides. Init can run before Start, so mIsInit holds back
 * scroll refreshes until the control is set up. Clicks, the one-press line-up and the refresh
 * message end in the same counter and grid update.
 */
#include "screens/campaign/MantisLineUpScrollView.h"

#include <algorithm>

#include "battle/manager/BattleManager.h"
#include "battle/scenes/BattleScene.h"
#include "battle/units/BattleBaseObjectUnit.h"
#include "battle/units/BattleUnitObjectData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/Log.h"
#include "framework/MessageManager.h"
#include "framework/Utils.h"
#include "framework/widgets/ReuseScrollRectCtrl.h"
#include "model/ApiHelper.h"
#include "model/BattleChapterData.h"
#include "model/GameUi.h"
#include "model/MantisWarPositionInfo.h"
#include "model/UserModel.h"
#include "screens/kit/ScreenLook.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& MantisLineUpScrollView::Fields() {
    using engine::Field;
    using V = MantisLineUpScrollView;
    static const engine::FieldTable table{
        Field("mItemGap", &V::mItemGap), Field("mOnAttackTxt", &V::mOnAttackTxt),
        Field("mScrollCtrl", &V::mScrollCtrl), Field("mContentTran", &V::mContentTran),
        Field("mMantisPrefab", &V::mMantisPrefab)};
    return table;
}

void MantisLineUpScrollView::Start() {
    if (ReuseScrollRectCtrl* list = mScrollCtrl.Get()) list->InitComponent(this);
    mIsInit = true;
    SetOnAttackCount();
}

void MantisLineUpScrollView::OnDestroy() {
    MessageManager::Instance().RemoveListenerAll(this);
    CustomBehaviour::OnDestroy();
}

// Runs its body once, however often the list is shown. The cap and the restrictions are read here
// and nowhere else in this class, so later changes to them do not reach an initialised list.
void MantisLineUpScrollView::Init() {
    if (mListening) return;
    mListening = true;
    MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_REFRESH_CHAPTRTMANTIS, this);
    mMaxOnWarNumber = Cap();
    InitRestriction();
    InitMantisInfo();
}

void MantisLineUpScrollView::InitRestriction() {
    // Cleared first, so every early return below leaves a list that bars nothing.
    mRestrictionTypes.clear();
    const BattleChapterData* setUp = BattleScene::SceneBattleData();
    if (!setUp) return;
    const Static_Chapter_t* chapter = StaticDataInterface::Chapter.GetChapter(setUp->chapterID);
    if (!chapter) {
        Log::Error("不存在的" + std::to_string(setUp->chapterID));
        return;
    }
    const Static_Restrictions_t* row =
        StaticDataInterface::Restrictions.GetRestrictions(chapter->Restrictions);
    if (!row) return;
    // The codes already carry the offset of their kind: with "201;203" the hero list, which asks
    // for career + 200, refuses careers 1 and 3.
    for (int32_t code : Utils::ParseIntStrings(row->DisableCareerTendency, ';'))
        mRestrictionTypes.push_back(code);
}

// Powers are taken once, when the list is first built; equal powers keep collection order.
void MantisLineUpScrollView::InitMantisInfo() {
    mMantisInfos = CollectionUids();
    // On a refresh just the uids not seen before get a power. Known ones keep their old value, so
    // neither their cell nor their place in the order follows a change in strength.
    for (int64_t uid : mMantisInfos)
        if (mMantisPowerDic.find(uid) == mMantisPowerDic.end()) mMantisPowerDic[uid] = CurrentPower(uid);
    std::stable_sort(mMantisInfos.begin(), mMantisInfos.end(),
                     [this](int64_t a, int64_t b) { return mMantisPowerDic[a] > mMantisPowerDic[b]; });
}

void MantisLineUpScrollView::SetActive(bool isShow) {
    // The data is ready before the object is activated; hiding needs no set-up.
    if (isShow) Init();
    GetGameObject()->SetActive(isShow);
}

void MantisLineUpScrollView::SetOnAttackCount() {
    ScreenLook::SetText(mOnAttackTxt,
                            std::to_string(GetOnWarCount()) + "/" + std::to_string(mMaxOnWarNumber));
}

// The list and the counter are brought up to date even before Start; only the scroll control has
// to wait.
void MantisLineUpScrollView::RefreshScrollView() {
    InitMantisInfo();
    SetOnAttackCount();
    if (!mIsInit) return;
    if (ReuseScrollRectCtrl* list = mScrollCtrl.Get()) list->RefreshScroll(-1);
}

void MantisLineUpScrollView::MessageCallbackHandler(const std::string& route, const std::any&) {
    if (route == Constant::MSG_NOTIFY_REFRESH_CHAPTRTMANTIS) RefreshScrollView();
}

// The saved line-up can hold mantises of another kind too, so only uids from this collection
// count: five entries, two of them in this collection, give 2.
int MantisLineUpScrollView::GetOnWarCount() const {
    const std::vector<int64_t> mine = CollectionUids();
    int count = 0;
    for (const auto& entry : UserModel::Instance().mBattleMantisPostions)
        count += std::find(mine.begin(), mine.end(), entry.uid) != mine.end();
    return count;
}

bool MantisLineUpScrollView::Barred(int code) const {
    return std::find(mRestrictionTypes.begin(), mRestrictionTypes.end(), code) != mRestrictionTypes.end();
}

bool MantisLineUpScrollView::InLineUp(int64_t uid) {
    const auto& lineUp = UserModel::Instance().mBattleMantisPostions;
    return std::any_of(lineUp.begin(), lineUp.end(), [uid](const auto& e) { return e.uid == uid; });
}

void MantisLineUpScrollView::ShowPowerBox(const engine::Handle<engine::Text>& power, bool show) {
    if (engine::Text* text = power.Get())
        if (engine::GameObject* box = text->GetGameObject()->GetParent()) box->SetActive(show);
}

void MantisLineUpScrollView::OpenCareerDialog() {
    ScreenLook::PlayClick();
    GameUi::CreateDialog(Constant::MantisCarrerDialog);
}

BattleScene* MantisLineUpScrollView::ChapterBattleScene() {
    // The cast gives null for another kind of scene as well as for no scene, and callers use that
    // as their test for a chapter battle.
    return dynamic_cast<BattleScene*>(BattleManager::Instance().mScene.Get());
}

// The saved line-up always changes; the field only while a chapter battle scene is alive.
void MantisLineUpScrollView::TakeOff(int64_t uid) {
    ApiHelper::RemoveBattleMantisPosition(MantisWarPositionInfo{0, 0, uid});
    if (!ChapterBattleScene()) return;
    if (BattleUnitObjectData* unit = BattleManager::Instance().GetPlayerDataByUid(uid)) {
        unit->mIsActive = false;
        if (BattleBaseObjectUnit* view = unit->GetBattleBaseObjectUnit()) view->NeedDestroy(true);
    }
}

// The free-cell search answers (-1, -1) with no chapter battle scene alive (a duel, or no battle),
// so the placement is refused there like a full field.
bool MantisLineUpScrollView::PutOn(int64_t uid) {
    BattleManager& manager = BattleManager::Instance();
    const auto [px, py] = manager.GetFreeFormationPos();
    BattleScene* scene = ChapterBattleScene();
    // Tested before anything is saved, so a refused placement leaves both the line-up and the
    // field unchanged.
    if (px < 0 || py < 0 || !scene) return false;
    const MantisWarPositionInfo entry{px, py, uid};
    ApiHelper::AddBattleMantisPosition(entry);
    scene->AddPlayerUnitByMantisWarPositionInfo(entry);
    return true;
}

// Toggles the mantis. One already placed is taken off whatever the count; otherwise the cap is
// tested first and PutOn runs only below it. With cap 3 and 3 placed, a fourth click shows the tip
// and returns without touching the counter or the grid.
void MantisLineUpScrollView::MantisWidgetClick(int64_t uid, int /*dataIndex*/) {
    if (InLineUp(uid)) {
        TakeOff(uid);
    } else if (GetOnWarCount() >= mMaxOnWarNumber || !PutOn(uid)) {
        GameUi::AddTipDialog("达到最大上阵数量");
        return;
    }
    SetOnAttackCount();
    if (ReuseScrollRectCtrl* list = mScrollCtrl.Get()) list->RefreshScroll(-1);
}

// Reads the powers afresh instead of using mMantisPowerDic, so the choice can differ from the
// order on screen. A refused mantis is passed over without using up a place: cap 2 and powers 90
// (barred), 80, 70 choose 80 and 70. Needs Init first, as a cap of 0 chooses nothing.
std::vector<int64_t> MantisLineUpScrollView::GetCanOnBattle() {
    std::vector<std::pair<int64_t, float>> copy;
    for (int64_t uid : mMantisInfos) copy.emplace_back(uid, CurrentPower(uid));
    std::stable_sort(copy.begin(), copy.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<int64_t> chosen;
    for (const auto& [uid, power] : copy) {
        if (static_cast<int>(chosen.size()) >= mMaxOnWarNumber) break;
        if (Allowed(uid, chosen)) chosen.push_back(uid);
    }
    return chosen;
}

void MantisLineUpScrollView::OnWarByOne() {
    // Allows the call before the list was ever shown; without it the cap would be 0 and the list
    // empty.
    Init();
    std::vector<int64_t> chosen = GetCanOnBattle();
    const std::vector<int64_t> mine = CollectionUids();
    // A copy, because TakeOff changes the saved line-up during the walk.
    const std::vector<MantisWarPositionInfo> lineUp = UserModel::Instance().mBattleMantisPostions;
    for (auto it = lineUp.rbegin(); it != lineUp.rend(); ++it) {
        // Entries of another kind keep their places.
        if (std::find(mine.begin(), mine.end(), it->uid) == mine.end()) continue;
        const auto kept = std::find(chosen.begin(), chosen.end(), it->uid);
        // Erasing a kept uid leaves in chosen just those still to be placed. With A, B, C chosen
        // and B, D placed, B stays, D comes off, then A and C go on. Removals come first so that
        // their cells are free for the newcomers.
        if (kept != chosen.end())
            chosen.erase(kept);
        else
            TakeOff(it->uid);
    }
    for (int64_t uid : chosen)
        if (!InLineUp(uid) && !PutOn(uid)) break;
    SetOnAttackCount();
    if (!mIsInit) return;
    if (ReuseScrollRectCtrl* list = mScrollCtrl.Get()) list->RefreshScroll(-1);
}

// Measures a throwaway copy of the cell template, made without a parent and destroyed again. A
// template that cannot be made, or has no rect, gives size zero.
engine::Vector2 MantisLineUpScrollView::GetItemSize() {
    const engine::Template::Result cell = engine::Template::Instantiate(mMantisPrefab, nullptr, false);
    engine::Vector2 size{};
    if (const engine::RectTransform* rect = cell.root ? engine::RectTransform::Of(cell.root) : nullptr)
        size = rect->sizeDelta;
    if (cell.root) engine::World::Instance().Destroy(cell.root);
    return size;
}

int MantisLineUpScrollView::GetAllDataCount() {
    // Pads a short list with empty cells: 4 mantises still give 15 entries, and UpdateItem binds
    // indices 4 to 14 as empty.
    return std::max(static_cast<int>(mMantisInfos.size()), mMinCount);
}

std::vector<engine::GameObject*> MantisLineUpScrollView::CreateUIItems(int count) {
    std::vector<engine::GameObject*> made;
    // Without a content parent, or once a cell fails to be made, the result is shorter than count.
    for (int i = 0; i < count && mContentTran; ++i) {
        engine::GameObject* cell = engine::Template::Instantiate(mMantisPrefab, mContentTran.Get()).root;
        if (!cell) break;
        cell->GetTransform().localScale = {1, 1, 1};
        cell->GetTransform().localPosition = {0, 0, 0};
        // The position in this list is the itemIndex UpdateItem looks cells up by, so the order of
        // creation must be kept.
        mGoodItemWeight.emplace_back(cell);
        made.push_back(cell);
    }
    return made;
}

// itemIndex names the reused cell, dataIndex the mantis it is to show now.
void MantisLineUpScrollView::UpdateItem(int itemIndex, int dataIndex) {
    if (itemIndex < 0 || static_cast<size_t>(itemIndex) >= mGoodItemWeight.size()) return;
    engine::GameObject* cell = mGoodItemWeight[static_cast<size_t>(itemIndex)].Get();
    if (!cell) return;
    // A padding cell must be bound too, or a reused one would go on showing its former mantis.
    if (dataIndex < 0 || static_cast<size_t>(dataIndex) >= mMantisInfos.size())
        return BindCell(cell, 0, dataIndex, 0);
    const int64_t uid = mMantisInfos[static_cast<size_t>(dataIndex)];
    const auto power = mMantisPowerDic.find(uid);
    BindCell(cell, uid, dataIndex, power == mMantisPowerDic.end() ? 0 : power->second);
}
