/*
 * Ties component names to C++ types for the campaign screens, so that the registry can be asked
 * for a component by its string. A single call to Register hands over dialogs, list cells, scroll
 * views and map parts alike, each under a name equal to its class name. The function keeps no
 * state of its own; everything it does ends up in ComponentRegistry.
 */
#include "screens/campaign/CampaignScreensRegistration.h"

#include "engine/ui/ComponentRegistry.h"
#include "screens/campaign/BattleMantisMsgDialog.h"
#include "screens/campaign/BattleTextItem.h"
#include "screens/campaign/ChapterEndDialog.h"
#include "screens/campaign/ChapterHeroMantisItem.h"
#include "screens/campaign/ChapterMantisDialog.h"
#include "screens/campaign/ChapterMantisItem.h"
#include "screens/campaign/ChapterMapDialog.h"
#include "screens/campaign/ChapterMsgDialog.h"
#include "screens/campaign/ChapterPageDrag.h"
#include "screens/campaign/HeroMantisScrollView.h"
#include "screens/campaign/LineCtr.h"
#include "screens/campaign/MapItem.h"
#include "screens/campaign/NewListDialog.h"
#include "screens/campaign/NormalMantisScrollView.h"
#include "screens/campaign/OccupyDialog.h"
#include "screens/campaign/OccupyItem.h"
#include "screens/campaign/OccupyMultItem.h"
#include "screens/campaign/OneByOneDialog.h"
#include "screens/campaign/Point.h"
#include "screens/campaign/RoadCtr.h"

// The type is a template argument and the name a separate literal, so the compiler can't notice
// when the two differ. Renaming a class leaves its string as it was, and a new component needs
// both its header above and its own line here. Each name appears once in this list; keep it so,
// since the string is what tells the entries apart.
void CampaignScreensRegistration::Register() {
    engine::ComponentRegistry::Register<ChapterEndDialog>("ChapterEndDialog");
    engine::ComponentRegistry::Register<BattleMantisMsgDialog>("BattleMantisMsgDialog");
    engine::ComponentRegistry::Register<NewListDialog>("NewListDialog");
    engine::ComponentRegistry::Register<BattleTextItem>("BattleTextItem");
    engine::ComponentRegistry::Register<ChapterMapDialog>("ChapterMapDialog");
    engine::ComponentRegistry::Register<MapItem>("MapItem");
    engine::ComponentRegistry::Register<ChapterMsgDialog>("ChapterMsgDialog");
    engine::ComponentRegistry::Register<ChapterPageDrag>("ChapterPageDrag");
    engine::ComponentRegistry::Register<RoadCtr>("RoadCtr");
    engine::ComponentRegistry::Register<LineCtr>("LineCtr");
    engine::ComponentRegistry::Register<Point>("Point");
    engine::ComponentRegistry::Register<OccupyDialog>("OccupyDialog");
    engine::ComponentRegistry::Register<OccupyMultItem>("OccupyMultItem");
    engine::ComponentRegistry::Register<OccupyItem>("OccupyItem");
    engine::ComponentRegistry::Register<ChapterMantisDialog>("ChapterMantisDialog");
    engine::ComponentRegistry::Register<NormalMantisScrollView>("NormalMantisScrollView");
    engine::ComponentRegistry::Register<HeroMantisScrollView>("HeroMantisScrollView");
    engine::ComponentRegistry::Register<ChapterMantisItem>("ChapterMantisItem");
    engine::ComponentRegistry::Register<ChapterHeroMantisItem>("ChapterHeroMantisItem");
    engine::ComponentRegistry::Register<OneByOneDialog>("OneByOneDialog");
}
