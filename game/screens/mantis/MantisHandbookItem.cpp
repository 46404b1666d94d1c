/*
 * Fills and redraws a single handbook cell from the static species table and opens dialogs about
 * that species. Init looks the species up and keeps a pointer to its table row in _Data, which the
 * click handlers and the redraw message then work from. The cell listens for the refresh message
 * from Start until OnDestroy, and each such message runs Init again with the stored id. Until an
 * Init has succeeded, refreshes are ignored and the main click opens nothing.
 */
#include "screens/mantis/MantisHandbookItem.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "framework/SetShown.h"
#include "framework/Utils.h"
#include "model/GameUi.h"
#include "screens/kit/MantisUIRoot.h"
#include "screens/kit/ScreenLook.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& MantisHandbookItem::Fields() {
    using engine::Field;
    using S = MantisHandbookItem;
    // Built on the first call and shared by all cells afterwards. The strings are independent of
    // the member names, so renaming a member in C++ leaves its key as it was.
    static const engine::FieldTable table = {Field("_MantiName", &S::_MantiName),
                                             Field("_MantiCareer", &S::_MantiCareer),
                                             Field("_MantiQulity", &S::_MantiQulity),
                                             Field("_DiZuo", &S::_DiZuo),
                                             Field("mYiOrZhenImg", &S::mYiOrZhenImg),
                                             Field("spineRoot", &S::spineRoot),
                                             Field("mHaveFinishedObj", &S::mHaveFinishedObj),
                                             Field("mRewardGetObj", &S::mRewardGetObj),
                                             engine::Handler("ButtonClick", &S::ButtonClick),
                                             engine::Handler("CarrerBtnClick", &S::CarrerBtnClick),
                                             engine::Handler("PartButtonCilck", &S::PartButtonCilck)};
    return table;
}

void MantisHandbookItem::Start() {
    MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_REFRESH_HANDBOOKITEMS, this);
}

void MantisHandbookItem::OnDestroy() {
    // Mirrors the registration in Start: the same route and the same object.
    MessageManager::Instance().RemoveListener(Constant::MSG_NOTIFY_REFRESH_HANDBOOKITEMS, this);
}

void MantisHandbookItem::MessageCallbackHandler(const std::string& route, const std::any& /*msg*/) {
    // The message body is ignored, so a claim for one species redraws this cell whatever species
    // it shows.
    if (route == Constant::MSG_NOTIFY_REFRESH_HANDBOOKITEMS && _Data) Init(_Data->Id);
}

void MantisHandbookItem::Init(const std::string& mantisTypeID) {
    const Static_MantisType_t* species = StaticDataInterface::MantisType.GetMantisType(mantisTypeID);
    // Returning before _Data is assigned keeps the cell's earlier species both on screen and for
    // later clicks.
    if (!species) return;
    _Data = species;
    ScreenLook::SetText(_MantiName, species->Name);
    if (MantisUIRoot* root = spineRoot.Get()) root->SetMantiParts(species->Id, nullptr);
    ScreenLook::SetSpriteAtRectSize(_MantiCareer,
                            ScreenLook::Numbered(_MantisCareerPath.c_str(), species->CareerTendency));
    ScreenLook::SetSpriteAtRectSize(_MantiQulity,
                            ScreenLook::Numbered(_MantisQulityPath.c_str(), species->Quality));
    ScreenLook::SetKind(_DiZuo, mYiOrZhenImg, species->SpecialUnits, true);
    // Comes last because it reads _Data without a null check and lights the portrait whose parts
    // were set above.
    RefreshMarks();
}

void MantisHandbookItem::RefreshMarks() {
    if (MantisUIRoot* root = spineRoot.Get()) root->SetMantisLight(_Data->Id);
    const bool collected = ScreenLook::IsCollected(_Data->Id);
    SetShown(mHaveFinishedObj, collected);
    // The reward mark needs both conditions: a collected species with an unclaimed reward shows
    // both marks, a claimed one only the finished mark, an uncollected one neither.
    SetShown(mRewardGetObj, collected && !ScreenLook::IsRewardClaimed(_Data->Id));
}

void MantisHandbookItem::ButtonClick(const std::string& /*name*/) {
    ScreenLook::PlayClick();
    if (!_Data) return;
    GameUi::CreateDialog(
        Constant::MantisHandbookInfoDialog,
        std::make_shared<DialogParameters>(DialogParameters{{"MantisHandbookInfo", _Data->Id}}));
}

void MantisHandbookItem::CarrerBtnClick(const std::string& /*name*/) {
    GameUi::CreateDialog(Constant::MantisCarrerDialog);
}

// Nothing fills the part list, so the shipped cell has no part buttons; an index outside the list
// (any index, then) opens nothing.
void MantisHandbookItem::PartButtonCilck(const std::string& index) {
    const int i = Utils::IntParseByString(index);
    // The sign is tested before the cast, so a negative index is never turned into a large
    // unsigned one. With two entries, 0 and 1 would pass and 2 would stop here.
    if (i < 0 || static_cast<size_t>(i) >= _MantisPositionsID.size()) return;
    GameUi::CreateDialog(Constant::MantisHandbookPartDialog,
                         std::make_shared<DialogParameters>(
                             DialogParameters{{"MantisPartID", _MantisPositionsID[static_cast<size_t>(i)]}}));
}
