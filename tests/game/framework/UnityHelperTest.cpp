#include "framework/UnityHelper.h"

#include <gtest/gtest.h>

#include "engine/anim/Tweens.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

class UnityHelperTest : public testing_support::EngineTest {
  protected:
    engine::GameObject* Node(engine::GameObject* parent, const std::string& name, bool image, bool text) {
        engine::GameObject* o = parent ? parent->CreateChild(name)
                                       : engine::World::Instance().GetActiveScene().CreateObject(name);
        o->AddComponent<engine::RectTransform>();
        if (image) o->AddComponent<engine::Image>();
        if (text) o->AddComponent<engine::Text>();
        return o;
    }
};

// Root with image and text, a child with image and text that has a child of its own (image and
// text), a child with text only. Everything fades but the root's own text; the first child's image
// fades twice (as a child and as the root of its own subtree).
TEST_F(UnityHelperTest, FadeOutFadesTheSubtreeAndCallsBackOncePerFade) {
    engine::GameObject* root = Node(nullptr, "Root", true, true);
    engine::GameObject* first = Node(root, "First", true, true);
    engine::GameObject* grandchild = Node(first, "Grand", true, true);
    Node(root, "Second", false, true);
    int callbacks = 0;
    UnityHelper::SetObjectFadeOut(root, 0.5f, [&callbacks] { ++callbacks; });
    Advance(0.6f);
    EXPECT_EQ(callbacks, 7);
    EXPECT_EQ(root->GetComponent<engine::Image>()->color.a, 0);
    EXPECT_EQ(first->GetComponent<engine::Text>()->color.a, 0);
    EXPECT_EQ(grandchild->GetComponent<engine::Image>()->color.a, 0);
    EXPECT_EQ(grandchild->GetComponent<engine::Text>()->color.a, 0);
    EXPECT_EQ(root->GetComponent<engine::Text>()->color.a, 1);
}

TEST_F(UnityHelperTest, WaitingForATweenEndsWhenItCompletes) {
    engine::GameObject* holder = Node(nullptr, "Holder", false, false);
    auto* owner = holder->AddComponent<engine::RectTransform>();
    engine::TweenPtr tween = engine::Tweens::Scale(holder, 2.0f, 0.5f);
    engine::RoutineHandle wait = owner->StartRoutine(UnityHelper::WaitUntilTweenCompeletd(tween));
    Advance(0.3f);
    EXPECT_FALSE(wait.IsDone());
    Advance(0.3f);
    EXPECT_TRUE(wait.IsDone());
}

TEST_F(UnityHelperTest, AssetConfigsComeFromTheResourcesFolderByThePathAsGiven) {
    ASSERT_TRUE(engine::AssetCatalogue::Instance().Open(MANTIS_ASSET_DIR));
    auto config = UnityHelper::GetAssetConfig<engine::TextAsset>("CSV/Prop");
    ASSERT_NE(config, nullptr);
    EXPECT_NE(config->text.find("Icon_Gold"), std::string::npos);
    EXPECT_EQ(UnityHelper::GetAssetConfig<engine::TextAsset>("CSV/Missing"), nullptr);
}

}  // namespace
