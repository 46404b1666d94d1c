/*
 * Shows the automatic-breeding store and lets the player turn automatic breeding on or off. Start
 * pairs each place with the store entry at the same position and gives it a callback that redraws
 * the whole dialog. The eggs are read from the user model on every refresh, so the dialog keeps no
 * list of its own. Closing slides the content out first and destroys the dialog when the slide
 * ends.
 */
#include "screens/egg/AutoBreedEggDialog.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "framework/SetShown.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/UserModel.h"
#include "screens/egg/AutoEggItem.h"
#include "screens/egg/EggDialogSlide.h"
#include "screens/kit/ScreenLook.h"

namespace {

// Null stands for an empty place. The pointer leads into the model's own list, so use it at once
// and do not keep it across a change to the store.
const MantisEggInfo* StoreEntry(size_t index) {
    const auto& store = UserModel::Instance().mWareHouseEggInfos;
    return index < store.size() ? &store[index] : nullptr;
}

}  // namespace

const engine::FieldTable& AutoBreedEggDialog::Fields() {
    using engine::Field;
    using D = AutoBreedEggDialog;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Field("mMaxRemainObj", &D::mMaxRemainObj), Field("mOpenAutoEggObj", &D::mOpenAutoEggObj),
         Field("mCloseAutoEggObj", &D::mCloseAutoEggObj), Field("mContentTran", &D::mContentTran),
         Field("mAutoEggItems", &D::mAutoEggItems), engine::Handler("ButtonClick", &D::ButtonClick)});
    return table;
}

void AutoBreedEggDialog::Start() {
    EggDialogSlide::In(mSequeue, mContentTran.Get());
    engine::Handle<AutoBreedEggDialog> self(this);
    // The places keep this callback and pass it on to the egg screen, so it holds a handle and
    // does nothing once this dialog is gone.
    auto refresh = [self](int index) {
        if (AutoBreedEggDialog* dialog = self.Get()) dialog->RefreshAllEggItems(index);
    };
    for (size_t i = 0; i < mAutoEggItems.size(); ++i)
        if (AutoEggItem* item = mAutoEggItems[i].Get())
            item->Init(StoreEntry(i), static_cast<int>(i), refresh);
    SetShown(mMaxRemainObj,
                              UserModel::Instance().mWareHouseEggInfos.size() >= mAutoEggItems.size());
    ShowSwitch(UserModel::Instance().mIsOpenAutoBreed);
}

void AutoBreedEggDialog::OnDestroy() {
    EggDialogSlide::Kill(mSequeue);
    BaseDialog::OnDestroy();
}

// The index is ignored: places match entries by position, so one removed egg can change what
// several places show.
void AutoBreedEggDialog::RefreshAllEggItems(int /*index*/) {
    for (size_t i = 0; i < mAutoEggItems.size(); ++i)
        if (AutoEggItem* item = mAutoEggItems[i].Get()) item->Refresh(StoreEntry(i));
    const int open = GameFunction::GetUnlockAutoBreedCount();
    SetShown(mMaxRemainObj,
                              static_cast<int64_t>(UserModel::Instance().mWareHouseEggInfos.size()) >= open);
}

void AutoBreedEggDialog::ShowSwitch(bool isOpen) {
    SetShown(mOpenAutoEggObj, !isOpen);
    SetShown(mCloseAutoEggObj, isOpen);
}

// The switch changes at once without waiting for a reply, and the opener's callback, if one was
// given, runs last.
void AutoBreedEggDialog::SetAutoBreed(bool isOpen) {
    ApiHelper::OpenAutoBreed(isOpen);
    ShowSwitch(isOpen);
    if (const auto callBack = GetParameter<std::function<void()>>("callBack"); callBack && *callBack)
        (*callBack)();
}

void AutoBreedEggDialog::ButtonClick(const std::string& name) {
    ScreenLook::PlayClick();
    if (name == "OpenAuto") return SetAutoBreed(true);
    if (name == "CloseAuto") return SetAutoBreed(false);
    if (name != "Close" || mIsSlidingOut) return;
    mIsSlidingOut = true;
    engine::Handle<AutoBreedEggDialog> self(this);
    EggDialogSlide::Out(mSequeue, mContentTran.Get(), [self] {
        if (AutoBreedEggDialog* dialog = self.Get()) ScreenLook::Close(dialog);
    });
}
