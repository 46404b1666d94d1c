/*
 * Finds the chapter that opens a feature by following the unlock row's Parameter, a chapter id
 * kept as text, and writes its name into the notice.
 */
#include "screens/hud/UnlockNotice.h"

#include "engine/ui/Text.h"
#include "framework/Utils.h"
#include "tables/StaticDataInterface.h"

void UnlockNotice::Show(const engine::Handle<engine::Text>& text, const std::string& unlockKey) {
    engine::Text* target = text.Get();
    const Static_Unlock_t* row = StaticDataInterface::Unlock.GetUnlockValue(unlockKey);
    if (!target || !row) return;
    const Static_Chapter_t* chapter =
        StaticDataInterface::Chapter.GetChapter(Utils::IntParseByString(row->Parameter));
    if (chapter) target->text = "通过" + chapter->Name + "解锁";
}
