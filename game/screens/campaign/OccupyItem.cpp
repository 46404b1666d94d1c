/*
 * Turns one land ID into the look of a list cell. Init copies the land's table rows into the item,
 * CommonInit writes what every state shares, and then either LockInit or NoLockInit sets the
 * state's objects. Locking depends on the player's mChapterID, while next and taken depend on
 * mUnlcokLandID. Since a cell can be filled again for another land, both state methods set the
 * same objects, on or off, so nothing from the last land remains.
 */
#include "screens/campaign/OccupyItem.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/SetShown.h"
#include "model/GameFunction.h"
#include "model/UserModel.h"
#include "screens/campaign/MapItem.h"
#include "screens/kit/ScreenLook.h"
#include "tables/StaticDataInterface.h"

namespace {

void ShowAmount(const engine::Handle<engine::Text>& text,
                const engine::OrderedMap<std::string, int64_t>& output, const char* id) {
    const auto it = output.find(id);
    const int64_t amount = it == output.end() ? 0 : it->second;
    ScreenLook::SetText(text, OccupyItem::HourlyText(amount));
    // The text's parent is the box around it, and hiding that removes the whole entry when this
    // land yields none of the item. The box is switched on again for a positive amount, as the
    // cell may be refilled.
    if (engine::GameObject* box = text ? text->GetGameObject()->GetParent() : nullptr)
        box->SetActive(amount > 0);
}

}  // namespace

const engine::FieldTable& OccupyItem::Fields() {
    using engine::Field;
    using D = OccupyItem;
    static const engine::FieldTable table{
        Field("mChapterIcon", &D::mChapterIcon),     Field("mNameTxt", &D::mNameTxt),
        Field("mGoldEffectTxt", &D::mGoldEffectTxt), Field("mDiamondTxt", &D::mDiamondTxt),
        Field("mDiamonGodText", &D::mDiamonGodText), Field("mSkipTimePropTxt", &D::mSkipTimePropTxt),
        Field("mGetSignObj", &D::mGetSignObj),       Field("mLightObj", &D::mLightObj),
        Field("mUnlockObj", &D::mUnlockObj),         Field("mLockObj", &D::mLockObj),
        Field("mUnLockTxt", &D::mUnLockTxt),         Field("mRed", &D::mRed)};
    return table;
}

// Static because OccupyDialog formats its totals with it too, which keeps both displays in the
// same form.
std::string OccupyItem::HourlyText(int64_t amount) {
    return GameFunction::GetScienceNumberNormalFont(amount) + "/小时";
}

void OccupyItem::Init(int chapterLevelID) {
    mChapterLevelID = chapterLevelID;
    const Static_Chapter_t* land = StaticDataInterface::Chapter.GetAllDatas().contains(chapterLevelID)
                                       ? &StaticDataInterface::Chapter.GetAllDatas().at(chapterLevelID)
                                       : nullptr;
    // An ID without a table row hides the whole cell and leaves the earlier land's data in place.
    // Nothing here shows the cell again; OccupyMultItem does that before calling Init.
    if (!land) return GetGameObject()->SetActive(false);
    mStatic_Chapter_T = *land;
    const Static_ChapterParagraph_t* paragraph =
        StaticDataInterface::ChapterParagraph.GetChapter(land->Level);
    mChapterParagraphData = paragraph ? std::optional<Static_ChapterParagraph_t>(*paragraph) : std::nullopt;
    // Has to follow the copies above: CommonInit dereferences mStatic_Chapter_T, and SetIcon reads
    // the paragraph.
    CommonInit();
    // With a PrefaceLevel of 12, an mChapterID of 11 leaves the land locked and 12 opens it.
    if (UserModel::Instance().mChapterID < land->PrefaceLevel)
        LockInit(land->PrefaceLevel);
    else
        NoLockInit();
}

void OccupyItem::CommonInit() {
    ScreenLook::SetText(mNameTxt, mStatic_Chapter_T->Name);
    const engine::OrderedMap<std::string, int64_t> output =
        StaticDataInterface::Chapter.GetOnHookGoldRewardOne(mChapterLevelID);
    ShowAmount(mGoldEffectTxt, output, Constant::Gold_ID);
    ShowAmount(mDiamondTxt, output, Constant::Diamond_ID);
    ShowAmount(mDiamonGodText, output, Constant::Diamond_God);
    ShowAmount(mSkipTimePropTxt, output, Constant::SkipEggDownTime_ID);
}

void OccupyItem::LockInit(int prefaceLv) {
    SetShown(mGetSignObj, false);
    SetShown(mUnlockObj, false);
    SetShown(mLockObj, true);
    const auto& rows = StaticDataInterface::Chapter.GetAllDatas();
    // Without a row for the required chapter the unlock text keeps its previous content.
    if (rows.contains(prefaceLv))
        ScreenLook::SetText(mUnLockTxt, "通过" + rows.at(prefaceLv).Name + "后解锁");
    // The light marks the next land even while it is locked.
    SetShown(mLightObj, IsNext());
    SetShown(mRed, false);
    SetIcon(false);
}

void OccupyItem::NoLockInit() {
    SetShown(mUnlockObj, true);
    SetShown(mLockObj, false);
    SetIcon(true);
    const bool taken = GetIsFinished();
    SetShown(mGetSignObj, taken);
    const std::vector<int>& red = UserModel::Instance().mRedLandIDs;
    // A taken land never shows the red dot, even if its ID is still in mRedLandIDs.
    SetShown(mRed,
                              !taken && std::find(red.begin(), red.end(), mChapterLevelID) != red.end());
    SetShown(mLightObj, IsNext());
}

void OccupyItem::SetIcon(bool open) {
    // Without a paragraph row there is no icon number, so the current sprite stays.
    if (!mChapterParagraphData) return;
    const int icon = mChapterParagraphData->MapIcon;
    const bool shownOpen = open || icon == MapItem::kAlwaysOpenIcon;
    // The suffix is _2 for open and _1 for locked. Icon 3 on a locked land ends in "3_1.png",
    // unless 3 is the always-open icon.
    ScreenLook::SetSprite(mChapterIcon,
                              MapItem::kIcon + std::to_string(icon) + (shownOpen ? "_2.png" : "_1.png"));
}

// Together with GetIsFinished this splits the lands around mUnlcokLandID: at 7, land 6 is taken, 7
// is next and 8 is neither.
bool OccupyItem::IsNext() const {
    return mChapterLevelID == UserModel::Instance().mUnlcokLandID;
}

bool OccupyItem::GetIsFinished() const {
    return mChapterLevelID < UserModel::Instance().mUnlcokLandID;
}

// The answer comes from the player model and is the same for every cell, whichever land it shows.
int OccupyItem::GetNeedChallgeChapterLevel() const {
    return UserModel::Instance().mUnlcokLandID;
}
