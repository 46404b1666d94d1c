#include "screens/mantis/MantisScreensRegistration.h"

#include "engine/core/World.h"
#include "engine/ui/ComponentRegistry.h"
#include "screens/mantis/HeroMantisSkillItem.h"
#include "screens/mantis/MainSkillMsgDialog.h"
#include "screens/mantis/MantisCarrerDialog.h"
#include "screens/mantis/MantisKitDemo.h"
#include "screens/mantis/MantisSpineRoot.h"
#include "screens/mantis/MantisStatusMsgDialog.h"
#include "screens/mantis/MantisUIRoot.h"
#include "screens/mantis/PropMsgDialog.h"
#include "screens/mantis/QualificationDescriptionDialog.h"
#include "screens/mantis/QuickSellDialog.h"
#include "screens/mantis/SellMantisTipDialog.h"
#include "screens/mantis/SkillItemUI.h"
#include "screens/mantis/SkillMsgDialog.h"
#include "screens/mantis/StableBreedMsgDialog.h"
#include "screens/mantis/ZhiZiQualityWeight.h"

void MantisScreensRegistration::Register() {
    engine::ComponentRegistry::Register<MantisSpineRoot>("MantisSpineRoot");
    engine::ComponentRegistry::Register<MantisUIRoot>("MantisUIRoot");
    engine::ComponentRegistry::Register<SkillItemUI>("SkillItemUI");
    engine::ComponentRegistry::Register<HeroMantisSkillItem>("HeroMantisSkillItem");
    engine::ComponentRegistry::Register<SkillMsgDialog>("SkillMsgDialog");
    engine::ComponentRegistry::Register<MainSkillMsgDialog>("MainSkillMsgDialog");
    engine::ComponentRegistry::Register<MantisCarrerDialog>("MantisCarrerDialog");
    engine::ComponentRegistry::Register<QualificationDescriptionDialog>("QualificationDescriptionDialog");
    engine::ComponentRegistry::Register<StableBreedMsgDialog>("StableBreedMsgDialog");
    engine::ComponentRegistry::Register<MantisStatusMsgDialog>("MantisStatusMsgDialog");
    engine::ComponentRegistry::Register<PropMsgDialog>("PropMsgDialog");
    engine::ComponentRegistry::Register<QuickSellDialog>("QuickSellDialog");
    engine::ComponentRegistry::Register<SellMantisTipDialog>("SellMantisTipDialog");
    engine::ComponentRegistry::Register<ZhiZiQualityWeight>("ZhiZiQualityWeight");
    engine::World::Instance().RegisterScene(MantisKitDemo::kSceneName, MantisKitDemo::Build);
}
