/*
 * Ties each component of these screens to a name in the component registry, so that templates can
 * refer to it by that name. Nothing is created here; Register needs to run before such a template
 * is instantiated.
 */
#include "screens/collection/CollectionScreensRegistration.h"

#include "engine/ui/ComponentRegistry.h"
#include "screens/collection/HeroMantisUpStarDialog.h"
#include "screens/collection/HeroMantisWidget.h"
#include "screens/collection/MantisHeroDialog.h"
#include "screens/collection/MantisHeroMsgDialog.h"
#include "screens/collection/MantisHeroUIRoot.h"
#include "screens/collection/MantisMsg.h"
#include "screens/collection/MantisMsgDialog.h"
#include "screens/collection/MantisWidget.h"
#include "screens/collection/MyMantisDialog.h"
#include "screens/collection/NewGetMantisDialog.h"
#include "screens/collection/ObtainStatueDialog.h"
#include "screens/collection/ShowRewardMantisDialog.h"
#include "screens/collection/TalentAbandonmentDialog.h"
#include "screens/collection/TalentCanteenDialog.h"
#include "screens/collection/TalentCanteenMantisItem.h"
#include "screens/collection/TalentCanteenMsgDialog.h"
#include "screens/collection/TalentDevouringDialog.h"
#include "screens/collection/TalentEnhancementDialog.h"
#include "screens/collection/TalentTypeItem.h"

// The compiler does not compare the type with the string: a misspelt name still builds, and a
// swapped pair puts the wrong type under that name. A new component needs its own line here and
// its header included above.
void CollectionScreensRegistration::Register() {
    engine::ComponentRegistry::Register<MantisMsg>("MantisMsg");
    engine::ComponentRegistry::Register<MantisMsgDialog>("MantisMsgDialog");
    engine::ComponentRegistry::Register<MantisWidget>("MantisWidget");
    engine::ComponentRegistry::Register<MyMantisDialog>("MyMantisDialog");
    engine::ComponentRegistry::Register<TalentCanteenDialog>("TalentCanteenDialog");
    engine::ComponentRegistry::Register<TalentCanteenMantisItem>("TalentCanteenMantisItem");
    engine::ComponentRegistry::Register<TalentCanteenMsgDialog>("TalentCanteenMsgDialog");
    engine::ComponentRegistry::Register<TalentDevouringDialog>("TalentDevouringDialog");
    engine::ComponentRegistry::Register<MantisHeroUIRoot>("MantisHeroUIRoot");
    // Some of these work as a chain: MantisHeroDialog looks for a HeroMantisWidget on each cell, a
    // click on that widget asks for MantisHeroMsgDialog, and that card in turn asks for
    // HeroMantisUpStarDialog after a star-up and TalentEnhancementDialog for talents.
    engine::ComponentRegistry::Register<MantisHeroDialog>("MantisHeroDialog");
    engine::ComponentRegistry::Register<HeroMantisWidget>("HeroMantisWidget");
    engine::ComponentRegistry::Register<MantisHeroMsgDialog>("MantisHeroMsgDialog");
    engine::ComponentRegistry::Register<HeroMantisUpStarDialog>("HeroMantisUpStarDialog");
    engine::ComponentRegistry::Register<TalentEnhancementDialog>("TalentEnhancementDialog");
    engine::ComponentRegistry::Register<TalentTypeItem>("TalentTypeItem");
    engine::ComponentRegistry::Register<TalentAbandonmentDialog>("TalentAbandonmentDialog");
    engine::ComponentRegistry::Register<ShowRewardMantisDialog>("ShowRewardMantisDialog");
    engine::ComponentRegistry::Register<NewGetMantisDialog>("NewGetMantisDialog");
    engine::ComponentRegistry::Register<ObtainStatueDialog>("ObtainStatueDialog");
}
