/*
 * Draws one place of the automatic-breeding store and opens its egg on a tap. Init settles whether
 * the place is locked, by comparing a chapter from the unlock table with the player's chapter, and
 * hands an open place to Refresh. The place keeps its own copy of the egg, so a tap does not
 * depend on the caller's pointer.
 */
#include "screens/egg/AutoEggItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/SetShown.h"
#include "model/EggSourceType.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "screens/egg/CocoonBreakDialog.h"
#include "screens/kit/ScreenLook.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& AutoEggItem::Fields() {
    using engine::Field;
    static const engine::FieldTable table(
        {Field("mUnlockTxt", &AutoEggItem::mUnlockTxt), Field("mHaveObj", &AutoEggItem::mHaveObj),
         Field("mNoHaveObj", &AutoEggItem::mNoHaveObj), Field("mEggImg", &AutoEggItem::mEggImg),
         engine::Handler("ButtonClick", &AutoEggItem::ButtonClick)});
    return table;
}

// The lock graphics are the parent group of the text, so the group is switched and not just the
// label.
void AutoEggItem::SetLockShown(bool shown) {
    if (engine::Text* text = mUnlockTxt.Get())
        if (engine::GameObject* group = text->GetGameObject()->GetParent()) group->SetActive(shown);
}

void AutoEggItem::Init(const MantisEggInfo* egg, int index, std::function<void(int)> callBack) {
    mMantisEggInfo = egg ? std::optional<MantisEggInfo>(*egg) : std::nullopt;
    mIndex = index;
    mCallBack = std::move(callBack);
    // Table keys count from 1: index 0 looks up "AutoBreedSlot_1".
    const Static_Unlock_t* row =
        StaticDataInterface::Unlock.GetUnlockValue(kSlotKey + std::to_string(index + 1));
    const int chapter = row ? std::atoi(row->Parameter.c_str()) : 0;
    // The chapter has to be passed, not just reached: a parameter of 5 opens the place once
    // mChapterID is 6. A place without a table row is open from the start.
    if (!row || chapter < UserModel::Instance().mChapterID) {
        SetLockShown(false);
        return Refresh(egg);
    }
    SetLockShown(true);
    SetShown(mHaveObj, false);
    SetShown(mNoHaveObj, true);
    SetShown(mEggImg, false);
    if (const Static_Chapter_t* title = StaticDataInterface::Chapter.GetChapter(chapter))
        ScreenLook::SetText(mUnlockTxt, title->Name);
}

void AutoEggItem::Refresh(const MantisEggInfo* egg) {
    mMantisEggInfo = egg ? std::optional<MantisEggInfo>(*egg) : std::nullopt;
    SetShown(mHaveObj, true);
    SetShown(mNoHaveObj, false);
    SetShown(mEggImg, egg != nullptr);
    if (egg)
        ScreenLook::SetSprite(mEggImg,
                                  ScreenLook::Numbered(CocoonBreakDialog::kEggPicture, egg->quality));
}

void AutoEggItem::ButtonClick(const std::string& /*name*/) {
    ScreenLook::PlayClick();
    if (!mMantisEggInfo) return;
    // CocoonBreakDialog::Start reads these keys back by name and type, so both sides have to
    // change together.
    auto parameters = std::make_shared<DialogParameters>();
    (*parameters)["eggSourceType"] = EggSourceType::Warehouse;
    (*parameters)["slotIndex"] = mIndex;
    (*parameters)["eggInfo"] = *mMantisEggInfo;
    (*parameters)["callBack"] = mCallBack;
    GameUi::CreateDialog(Constant::CocoonBreakDialog, parameters);
}
