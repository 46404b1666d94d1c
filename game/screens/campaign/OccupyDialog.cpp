/*
 * Drives the land list and the two ways of attacking the chosen land. Awake loads the lands, and
 * Init then copies the model's mUnlcokLandID into mChooseLandID, fills the totals and connects the
 * reusable scroll list, which gets its rows and their data through CreateUIItems and UpdateItem.
 * Awake has to come before Init, because the totals view and the scroll position both read the
 * loaded lands. ButtonClick and GM_ZHANLING share Attack for the start request and differ in what
 * follows: the first opens the battle scene, the second ends the attack at once as a success.
 */
#include "screens/campaign/OccupyDialog.h"

#include <algorithm>

#include "battle/manager/BattleManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/GameSettings.h"
#include "framework/UnityHelper.h"
#include "framework/widgets/ReuseScrollRectCtrl.h"
#include "model/ApiHelper.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "screens/campaign/OccupyItem.h"
#include "screens/campaign/OccupyMultItem.h"
#include "screens/kit/ScreenLook.h"
#include "tables/StaticDataInterface.h"

namespace {

// An ID absent from the output is written as zero, so the four totals always show a figure.
void ShowTotal(const engine::Handle<engine::Text>& text,
               const engine::OrderedMap<std::string, int64_t>& output, const char* id) {
    const auto it = output.find(id);
    ScreenLook::SetText(text, OccupyItem::HourlyText(it == output.end() ? 0 : it->second));
}

}  // namespace

const engine::FieldTable& OccupyDialog::Fields() {
    using engine::Field;
    using D = OccupyDialog;
    static const engine::FieldTable table{Field("mItemGrap", &D::mItemGrap),
                                          Field("mStartChallengeBgImg", &D::mStartChallengeBgImg),
                                          Field("mBgBtnSprites", &D::mBgBtnSprites),
                                          Field("mGMBtn", &D::mGMBtn),
                                          Field("mPrefabObj", &D::mPrefabObj),
                                          Field("mContentTran", &D::mContentTran),
                                          Field("mGoldEffectTxt", &D::mGoldEffectTxt),
                                          Field("mDiamondEffectTxt", &D::mDiamondEffectTxt),
                                          Field("mDiamondGodEffectTxt", &D::mDiamondGodEffectTxt),
                                          Field("mSkipTimePropTxt", &D::mSkipTimePropTxt),
                                          Field("mReuseScrollRectCtr", &D::mReuseScrollRectCtr),
                                          engine::Handler("ButtonClick", &D::ButtonClick)};
    return table;
}

void OccupyDialog::Awake() {
    for (const Static_Chapter_t* land : StaticDataInterface::Chapter.GetAllOccupyChapter())
        mStatic_Chapter_Ts.push_back(*land);
    // After this the front element is the table's last land; ShowFirstLook and the fallback in
    // Position rely on that.
    std::reverse(mStatic_Chapter_Ts.begin(), mStatic_Chapter_Ts.end());
}

// Enabling before Init has no effect, since Position returns until mIsInit is set. Later enables
// scroll back to the chosen land.
void OccupyDialog::OnEnable() {
    Position();
}

void OccupyDialog::Init(std::function<void()> entryGameCallBack) {
    // A second call is ignored entirely, so the callback given first stays in use.
    if (mIsInit) return;
    mEntryGameCallBack = std::move(entryGameCallBack);
    mChooseLandID = UserModel::Instance().mUnlcokLandID;
    ShowFirstLook();
    if (ReuseScrollRectCtrl* list = mReuseScrollRectCtr.Get()) list->InitComponent(this);
    // The flag must be set before Position, which would otherwise return without scrolling. The
    // list is connected first for the same reason: it has to know its rows before it can scroll to
    // one.
    mIsInit = true;
    Position();
}

void OccupyDialog::ShowFirstLook() {
    const engine::OrderedMap<std::string, int64_t> total =
        StaticDataInterface::Chapter.GetOnHookGoldReward(UserModel::Instance().mUnlcokLandID);
    ShowTotal(mGoldEffectTxt, total, Constant::Gold_ID);
    ShowTotal(mDiamondEffectTxt, total, Constant::Diamond_ID);
    ShowTotal(mDiamondGodEffectTxt, total, Constant::Diamond_God);
    ShowTotal(mSkipTimePropTxt, total, Constant::SkipEggDownTime_ID);
    // The front is the last land, so all are taken once mUnlcokLandID has moved past it. With a
    // last LevelId of 50, a value of 51 picks sprite 0, while 50 still picks sprite 1. An empty
    // list counts as not all taken.
    const bool allTaken = !mStatic_Chapter_Ts.empty() &&
                          mStatic_Chapter_Ts.front().LevelId < UserModel::Instance().mUnlcokLandID;
    const size_t look = allTaken ? 0 : 1;
    if (mStartChallengeBgImg.Get() && look < mBgBtnSprites.size())
        UnityHelper::UpdateSprite(mBgBtnSprites[look], mStartChallengeBgImg, false);
    if (engine::Button* gm = mGMBtn.Get()) gm->interactable = GameSettings::Instance().GM_TOOL_ENBALE;
}

void OccupyDialog::Position() {
    if (!mIsInit) return;
    const auto it =
        std::find_if(mStatic_Chapter_Ts.begin(), mStatic_Chapter_Ts.end(),
                     [this](const Static_Chapter_t& land) { return land.LevelId == mChooseLandID; });
    // When no land matches, as after the last one is taken, index 0 selects the front row, which
    // is the last land.
    const int index = it == mStatic_Chapter_Ts.end() ? 0 : static_cast<int>(it - mStatic_Chapter_Ts.begin());
    const float line = GetItemSize().y + mItemGrap.y;
    // The distance counts lines from the far end of the list, plus one line and the bottom margin.
    // With 10 lands, index 3, a row height of 100 and a gap of 10, it is 110 * (10 - 3 + 1) + 100
    // = 980.
    if (ReuseScrollRectCtrl* list = mReuseScrollRectCtr.Get())
        list->ScrollToView(line * static_cast<float>(GetAllDataCount() - index + 1) + kBottom);
}

engine::Vector2 OccupyDialog::GetItemSize() {
    if (mItemSize) return *mItemSize;
    // The size is measured on a throwaway row made without a parent. It is destroyed right after
    // reading sizeDelta, and the result is cached, so the template is instantiated for measuring
    // just once.
    const engine::Template::Result row = engine::Template::Instantiate(mPrefabObj, nullptr, false);
    engine::Vector2 size{};
    if (const engine::RectTransform* rect = row.root ? engine::RectTransform::Of(row.root) : nullptr)
        size = rect->sizeDelta;
    if (row.root) engine::World::Instance().Destroy(row.root);
    mItemSize = size;
    return size;
}

std::vector<engine::GameObject*> OccupyDialog::CreateUIItems(int count) {
    std::vector<engine::GameObject*> made;
    // Stops early when the content object is gone or the template yields no row, so fewer rows
    // than asked for may be returned.
    for (int i = 0; i < count && mContentTran; ++i) {
        engine::GameObject* row = engine::Template::Instantiate(mPrefabObj, mContentTran.Get()).root;
        if (!row) break;
        row->GetTransform().localScale = {1, 1, 1};
        // One handle is stored per row, even if the component is missing, so that positions here
        // stay in step with the returned rows. UpdateItem looks rows up by that position.
        mOccupyMultItems.emplace_back(row->GetComponent<OccupyMultItem>());
        made.push_back(row);
    }
    return made;
}

void OccupyDialog::UpdateItem(int itemIndex, int dataIndex) {
    if (itemIndex < 0 || static_cast<size_t>(itemIndex) >= mOccupyMultItems.size()) return;
    OccupyMultItem* row = mOccupyMultItems[static_cast<size_t>(itemIndex)].Get();
    if (!row) return;
    // A data index outside the list still reaches the row as -1, which makes it hide both of its
    // cells. Skipping the call would leave the previous land on show in a reused row.
    if (dataIndex >= 0 && dataIndex < GetAllDataCount())
        row->Init(mStatic_Chapter_Ts[static_cast<size_t>(dataIndex)].LevelId, dataIndex);
    else
        row->Init(-1, -1);
}

void OccupyDialog::ButtonClick(const std::string& param) {
    if (param == "GM_ZHANLING") return GM_ZHANLING();
    if (param != "entryGame") return;
    ScreenLook::PlayClick();
    // The answer may come after the tab is gone, hence the handle. The tab's flag and callback are
    // then skipped, but the battle scene still opens. When the tab is alive, its callback runs
    // before the scene is opened.
    Attack([self = engine::Handle<OccupyDialog>(this)](const BattleChapterData& setUp) {
        if (OccupyDialog* tab = self.Get()) {
            tab->mIsStarting = true;
            if (tab->mEntryGameCallBack) tab->mEntryGameCallBack();
        }
        BattleManager::Instance().OpenBattleScene(setUp);
    });
}

// Calls started only when the server answers 0 and supplies battle data. On any other answer
// nothing is called and mIsStarting stays unset, so the player can press again.
void OccupyDialog::Attack(std::function<void(const BattleChapterData&)> started) {
    if (mIsStarting) return;
    ApiHelper::StartOccupyLand(mChooseLandID, [started](int code, const BattleChapterData* battleData) {
        if (code == 0 && battleData) started(*battleData);
    });
}

void OccupyDialog::GM_ZHANLING() {
    if (!GameSettings::Instance().GM_TOOL_ENBALE) return;
    // Copied so that the end request and the tip name the land that was attacked, even if
    // mChooseLandID changes in between.
    const int target = mChooseLandID;
    Attack([self = engine::Handle<OccupyDialog>(this), target](const BattleChapterData&) {
        ApiHelper::EndOccupyLand(target, true, 1, [self, target](int code, const GoodsList*) {
            if (code != 0) return;
            // The tip comes before the handle check, so it appears even when the tab has been
            // closed meanwhile.
            GameUi::AddTipDialog("GM_占领成功" + std::to_string(target));
            OccupyDialog* tab = self.Get();
            if (!tab) return;
            tab->mChooseLandID = UserModel::Instance().mUnlcokLandID;
            if (ReuseScrollRectCtrl* list = tab->mReuseScrollRectCtr.Get()) list->RefreshScroll(-1);
        });
    });
}
