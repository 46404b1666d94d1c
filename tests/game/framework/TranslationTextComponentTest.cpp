/*
 * Checks that the component listens for the language-change message from the step after it is
 * added until its object is destroyed, and that the message leaves the text alone. The tests drive
 * this life cycle through Step(), and the first one counts handlers in the message manager's list.
 */
#include "framework/TranslationTextComponent.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "support/EngineTest.h"

namespace {

class TranslationTextComponentTest : public testing_support::EngineTest {
  protected:
    size_t Listeners() {
        return MessageManager::Instance().handlerLists[Constant::MSG_CHANGE_LANGUAGE].size();
    }
};

TEST_F(TranslationTextComponentTest, ListensToTheLanguageRouteWhileItLivesAndLeavesItsTextAsItIs) {
    engine::GameObject* label = engine::World::Instance().GetActiveScene().CreateObject("Label");
    label->AddComponent<engine::RectTransform>();
    label->AddComponent<engine::Text>()->text = "金币";
    auto* hook = label->AddComponent<TranslationTextComponent>();
    hook->TextID = "gold";
    // Adding the component registers nothing yet; the handler appears during the next step, so the
    // count is read on both sides of Step().
    EXPECT_EQ(Listeners(), 0u);
    Step();
    EXPECT_EQ(Listeners(), 1u);
    MessageManager::Instance().EmitMessage(Constant::MSG_CHANGE_LANGUAGE);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text, "金币");
    engine::World::Instance().Destroy(label);
    Step();
    EXPECT_EQ(Listeners(), 0u);
    // With the list empty, this emit must not reach the destroyed component.
    MessageManager::Instance().EmitMessage(Constant::MSG_CHANGE_LANGUAGE);
}

TEST_F(TranslationTextComponentTest, AnObjectWithoutTextIsNoFault) {
    engine::World::Instance()
        .GetActiveScene()
        .CreateObject("Empty")
        ->AddComponent<TranslationTextComponent>();
    Step();
    EXPECT_NO_THROW(MessageManager::Instance().EmitMessage(Constant::MSG_CHANGE_LANGUAGE));
}

}  // namespace
