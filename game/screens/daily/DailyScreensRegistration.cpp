/*
 * Binds the component classes of the daily screens to string names in the engine's
 * ComponentRegistry. Register is the single entry point and keeps no state itself; dialogs and the
 * smaller items are entered side by side in the same way.
 */
#include "screens/daily/DailyScreensRegistration.h"

#include "engine/ui/ComponentRegistry.h"
#include "screens/daily/AchievementDialog.h"
#include "screens/daily/AchievementItem.h"
#include "screens/daily/DayTabItem.h"
#include "screens/daily/DrawCardDialog.h"
#include "screens/daily/DrawCardMsgDialog.h"
#include "screens/daily/EnvironmentalUPDialog.h"
#include "screens/daily/EnvironmentalUPItem.h"
#include "screens/daily/MarketDialog.h"
#include "screens/daily/SanYuanGuiDongDialog.h"
#include "screens/daily/SevenDayTaskDialog.h"
#include "screens/daily/SevenDayTaskItem.h"
#include "screens/daily/SevenRewardItem.h"
#include "screens/daily/SignInDialog.h"
#include "screens/daily/SignInItem.h"
#include "screens/daily/WanItem.h"

// Each name repeats its class name by hand, and the compiler does not compare the two: after a
// class is renamed, its string stays as it was until it is changed here. A new component needs its
// header above as well as a line here, since the template argument must be a declared type.
void DailyScreensRegistration::Register() {
    engine::ComponentRegistry::Register<SignInDialog>("SignInDialog");
    engine::ComponentRegistry::Register<SignInItem>("SignInItem");
    engine::ComponentRegistry::Register<AchievementDialog>("AchievementDialog");
    engine::ComponentRegistry::Register<AchievementItem>("AchievementItem");
    engine::ComponentRegistry::Register<SevenDayTaskDialog>("SevenDayTaskDialog");
    engine::ComponentRegistry::Register<DayTabItem>("DayTabItem");
    engine::ComponentRegistry::Register<SevenDayTaskItem>("SevenDayTaskItem");
    engine::ComponentRegistry::Register<SevenRewardItem>("SevenRewardItem");
    engine::ComponentRegistry::Register<EnvironmentalUPDialog>("EnvironmentalUPDialog");
    engine::ComponentRegistry::Register<EnvironmentalUPItem>("EnvironmentalUPItem");
    engine::ComponentRegistry::Register<SanYuanGuiDongDialog>("SanYuanGuiDongDialog");
    engine::ComponentRegistry::Register<WanItem>("WanItem");
    engine::ComponentRegistry::Register<DrawCardDialog>("DrawCardDialog");
    engine::ComponentRegistry::Register<DrawCardMsgDialog>("DrawCardMsgDialog");
    engine::ComponentRegistry::Register<MarketDialog>("MarketDialog");
}
