#include "screens/mantis/MantisScreensRegistration.h"

#include "engine/ui/ComponentRegistry.h"
#include "screens/mantis/HeroMantisSkillItem.h"
#include "screens/mantis/MainSkillMsgDialog.h"
#include "screens/mantis/MantisCarrerDialog.h"
#include "screens/mantis/MantisSpineRoot.h"
#include "screens/mantis/MantisUIRoot.h"
#include "screens/mantis/QualificationDescriptionDialog.h"
#include "screens/mantis/SkillItemUI.h"
#include "screens/mantis/SkillMsgDialog.h"
#include "screens/mantis/StableBreedMsgDialog.h"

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
}
