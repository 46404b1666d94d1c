/*
 * Draws a grade tab's icon and reward mark from the tab's own fields and the species table. The
 * tab decides nothing about selection: the owner sets _IsChoose and mIsUnlock, then calls
 * RefreshIcon or RefreshRed, since changing a field redraws nothing.
 */
#include "screens/mantis/QulityTab.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/SetShown.h"
#include "screens/kit/ScreenLook.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& QulityTab::Fields() {
    using engine::Field;
    using S = QulityTab;
    static const engine::FieldTable table = {
        Field("_Qulity", &S::_Qulity),       Field("_TabIcon", &S::_TabIcon),
        Field("_Button", &S::_Button),       Field("mLockObj", &S::mLockObj),
        Field("RewardSign", &S::RewardSign), Field("_TabIconPath", &S::_TabIconPath),
        engine::Handler("Click", &S::Click)};
    return table;
}

void QulityTab::RefreshIcon() {
    ScreenLook::SetSpriteAtRectSize(_TabIcon, ScreenLook::TabIcon(_TabIconPath, _Qulity, _IsChoose));
}

void QulityTab::RefreshRed() {
    // A locked tab's mark keeps whatever state it had.
    if (!mIsUnlock) return;
    bool waiting = false;
    // One waiting species is enough; a grade with no species hides the mark.
    for (const Static_MantisType_t* species : StaticDataInterface::MantisType.GetMantisTypeByQulity(_Qulity))
        waiting = waiting ||
                  (ScreenLook::IsCollected(species->Id) && !ScreenLook::IsRewardClaimed(species->Id));
    SetShown(RewardSign, waiting);
}

void QulityTab::Click(const std::string& /*name*/) {
    if (mClickCallBack) mClickCallBack(*this);
}
