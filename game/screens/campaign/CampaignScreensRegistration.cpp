#include "screens/campaign/CampaignScreensRegistration.h"

#include "engine/ui/ComponentRegistry.h"
#include "screens/campaign/BattleMantisMsgDialog.h"
#include "screens/campaign/BattleTextItem.h"
#include "screens/campaign/ChapterEndDialog.h"
#include "screens/campaign/NewListDialog.h"

void CampaignScreensRegistration::Register() {
    engine::ComponentRegistry::Register<ChapterEndDialog>("ChapterEndDialog");
    engine::ComponentRegistry::Register<BattleMantisMsgDialog>("BattleMantisMsgDialog");
    engine::ComponentRegistry::Register<NewListDialog>("NewListDialog");
    engine::ComponentRegistry::Register<BattleTextItem>("BattleTextItem");
}
