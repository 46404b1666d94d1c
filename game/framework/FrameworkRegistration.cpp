/*
 * Binds the framework's component classes to the text names by which templates refer to them, then
 * adds the widgets and one demonstration scene. Registration has to come before a template naming
 * one of these classes is built. The strings are the link between template data and code: renaming
 * a class leaves templates working as long as its string stays the same, while changing a string
 * means changing the templates that use it.
 */
#include "framework/FrameworkRegistration.h"

#include "engine/core/World.h"
#include "engine/ui/ComponentRegistry.h"
#include "framework/BaseDialog.h"
#include "framework/DialogActionComponent.h"
#include "framework/DialogManager.h"
#include "framework/HideRender.h"
#include "framework/LoadingComponent.h"
#include "framework/LoadingCricleComponent.h"
#include "framework/PopComponent.h"
#include "framework/ProgressBarComponent.h"
#include "framework/TipComponent.h"
#include "framework/TransitionScene.h"
#include "framework/TranslationTextComponent.h"
#include "framework/widgets/WidgetComponents.h"
#include "framework/widgets/WidgetDemo.h"

void FrameworkRegistration::Register() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<BaseDialog>("BaseDialog");
    ComponentRegistry::Register<DialogManager>("DialogManager");
    ComponentRegistry::Register<DialogActionComponent>("DialogActionComponent");
    ComponentRegistry::Register<PopComponent>("PopComponent");
    ComponentRegistry::Register<TipComponent>("TipComponent");
    ComponentRegistry::Register<LoadingCricleComponent>("LoadingCricleComponent");
    ComponentRegistry::Register<LoadingComponent>("LoadingComponent");
    ComponentRegistry::Register<ProgressBarComponent>("ProgressBarComponent");
    ComponentRegistry::Register<TransitionScene>("TransitionScene");
    ComponentRegistry::Register<HideRender>("HideRender");
    ComponentRegistry::Register<TranslationTextComponent>("TranslationTextComponent");
    WidgetComponents::Register();
    // Build is handed over as a function, not called here.
    engine::World::Instance().RegisterScene(WidgetDemo::kSceneName, WidgetDemo::Build);
}
