/*
 * Checks how a text field takes focus, limits its text by characters and reports the final text.
 * The fixture builds a 400 x 80 field with its own text and placeholder objects; the tests drive
 * it by a simulated tap or by direct calls and read the text back.
 */
#include "engine/ui/InputField.h"

#include "UiTestBase.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/UiDriver.h"

using namespace engine;

namespace {

class InputFieldTest : public UiTestBase {
  protected:
    void SetUp() override {
        UiTestBase::SetUp();
        GameObject* o = Place(mCanvas, "Name", {0, 0}, {400, 80});
        o->AddComponent<Image>();
        mField = o->AddComponent<InputField>();
        mField->textComponent = Place(o, "Text", {0, 0}, {400, 80})->AddComponent<Text>();
        mPlaceholder = Place(o, "Placeholder", {0, 0}, {400, 80});
        mField->placeholder = mPlaceholder;
        mField->characterLimit = 4;
        mField->onEndEdit.AddListener([this](const std::string& t) { mEnded.push_back(t); });
        Step();
    }
    InputField* mField = nullptr;
    GameObject* mPlaceholder = nullptr;
    std::vector<std::string> mEnded;
    testing_support::UiDriver ui{[this] { Step(); }};
};

TEST_F(InputFieldTest, TypingNeedsTheFocusATapGives) {
    // Text that arrives before the field has focus is dropped, so the field is still empty when
    // the tap lands.
    mField->InsertText("x");
    EXPECT_EQ(mField->GetText(), "");
    ui.Tap({540, 960});
    ASSERT_TRUE(mField->IsFocused());
    mField->InsertText("螳螂");
    EXPECT_EQ(mField->textComponent->text, "螳螂");
    EXPECT_FALSE(mPlaceholder->IsActiveSelf());
    mField->Submit();
    EXPECT_FALSE(mField->IsFocused());
    EXPECT_EQ(mEnded, (std::vector<std::string>{"螳螂"}));
}

TEST_F(InputFieldTest, TheLimitAndBackspaceCountCharactersNotBytes) {
    mField->Focus();
    // These are 4 characters in 8 bytes, so the limit of 4 is just reached and the next letter is
    // dropped.
    mField->InsertText("螳螂ab");
    mField->InsertText("c");
    EXPECT_EQ(mField->GetText(), "螳螂ab");
    mField->Backspace();
    mField->Backspace();
    mField->Backspace();
    EXPECT_EQ(mField->GetText(), "螳");
    // SetText keeps to the limit as well: five characters go in and the first four stay.
    mField->SetText("一二三四五");
    EXPECT_EQ(mField->GetText(), "一二三四");
}

}  // namespace
