/*
 * Ties component classes to the string names under which the registry knows them, and adds the
 * gallery scene to the world. Everything happens in one static call that holds no state and
 * creates no component or scene itself. It has to run before templates using these components are
 * instantiated and before the gallery scene is asked for by name. The gallery depends on it too:
 * it instantiates templates and then looks for components such as MantisSpineRoot on their roots.
 */
#include "screens/mantis/MantisScreensRegistration.h"

#include "engine/core/World.h"
#include "engine/ui/ComponentRegistry.h"
#include "screens/mantis/BodyItem.h"
#include "screens/kit/HeroMantisSkillItem.h"
#include "screens/mantis/MainSkillMsgDialog.h"
#include "screens/mantis/MantisCarrerDialog.h"
#include "screens/mantis/MantisHandbookDialog.h"
#include "screens/mantis/MantisHandbookInfoDialog.h"
#include "screens/mantis/MantisHandbookItem.h"
#include "screens/mantis/MantisHandbookPartDialog.h"
#include "screens/mantis/MantisKitDemo.h"
#include "screens/mantis/MantisSampleMsgDialog.h"
#include "screens/mantis/MantisSepcimentMakeFinishedDialog.h"
#include "screens/mantis/MantisSpecimenDialog.h"
#include "screens/mantis/MantisSpecimenDoingDialog.h"
#include "screens/mantis/MantisSpecimenItem.h"
#include "screens/mantis/MantisSpecimentSuccessDialog.h"
#include "screens/kit/MantisSpineRoot.h"
#include "screens/mantis/MantisStatusMsgDialog.h"
#include "screens/kit/MantisUIRoot.h"
#include "screens/mantis/ProductionStageItem.h"
#include "screens/mantis/PropMsgDialog.h"
#include "screens/mantis/QualificationDescriptionDialog.h"
#include "screens/mantis/QuickSellDialog.h"
#include "screens/mantis/QulityTab.h"
#include "screens/mantis/RotationThisObj.h"
#include "screens/mantis/SellMantisTipDialog.h"
#include "screens/mantis/SepcimentLineItem.h"
#include "screens/kit/SkillItemUI.h"
#include "screens/mantis/SkillMsgDialog.h"
#include "screens/mantis/SpecimenQulityTab.h"
#include "screens/mantis/StableBreedMsgDialog.h"
#include "screens/mantis/StatusUiObj.h"
#include "screens/mantis/ZhiZiQualityWeight.h"

void MantisScreensRegistration::Register() {
    // Each string repeats its class name exactly, unusual spellings included. The compiler does
    // not compare the two, so a new or renamed class needs its string checked by hand against the
    // name its templates use.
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
    engine::ComponentRegistry::Register<BodyItem>("BodyItem");
    engine::ComponentRegistry::Register<MantisHandbookDialog>("MantisHandbookDialog");
    engine::ComponentRegistry::Register<MantisHandbookInfoDialog>("MantisHandbookInfoDialog");
    // The registered type is what supplies the handlers and fields: this cell, for example,
    // exposes its own through a static Fields table, so a new component needs both the table and a
    // line here.
    engine::ComponentRegistry::Register<MantisHandbookItem>("MantisHandbookItem");
    engine::ComponentRegistry::Register<MantisHandbookPartDialog>("MantisHandbookPartDialog");
    engine::ComponentRegistry::Register<MantisSampleMsgDialog>("MantisSampleMsgDialog");
    engine::ComponentRegistry::Register<MantisSepcimentMakeFinishedDialog>(
        "MantisSepcimentMakeFinishedDialog");
    engine::ComponentRegistry::Register<MantisSpecimenDialog>("MantisSpecimenDialog");
    engine::ComponentRegistry::Register<MantisSpecimenDoingDialog>("MantisSpecimenDoingDialog");
    engine::ComponentRegistry::Register<MantisSpecimenItem>("MantisSpecimenItem");
    engine::ComponentRegistry::Register<MantisSpecimentSuccessDialog>("MantisSpecimentSuccessDialog");
    engine::ComponentRegistry::Register<ProductionStageItem>("ProductionStageItem");
    engine::ComponentRegistry::Register<QulityTab>("QulityTab");
    engine::ComponentRegistry::Register<RotationThisObj>("RotationThisObj");
    engine::ComponentRegistry::Register<SepcimentLineItem>("SepcimentLineItem");
    engine::ComponentRegistry::Register<SpecimenQulityTab>("SpecimenQulityTab");
    engine::ComponentRegistry::Register<StatusUiObj>("StatusUiObj");
    // Build is passed as a function and not called here, so the gallery costs nothing until its
    // scene is built. MantisKitDemo has no component entry above because Build attaches it
    // directly with AddComponent. The name comes from the class constant, which keeps this
    // registration and any other user of that constant in step.
    engine::World::Instance().RegisterScene(MantisKitDemo::kSceneName, MantisKitDemo::Build);
}
