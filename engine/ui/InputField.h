#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;
class Text;

// A one-line text entry. A tap focuses it; the back end (or a test) then types into the focused
// field. Its text shows in textComponent, the placeholder while it is empty.
class InputField : public Component, public IPointerClickHandler {
  public:
    Handle<Text> textComponent;
    Handle<GameObject> placeholder;
    int characterLimit = 0;  // in characters (UTF-8 code points); 0: no limit
    bool interactable = true;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    // The field with the focus, or none.
    static InputField* Focused();
    const std::string& GetText() const { return mText; }
    // Replaces the text (cut to the limit).
    void SetText(const std::string& text);
    bool IsFocused() const { return Focused() == this; }
    void Focus();
    // Appends typed text to the focused field, within the limit.
    void InsertText(const std::string& utf8);
    // Deletes the last character.
    void Backspace();
    // Ends the editing: onEndEdit, focus released.
    void Submit();

    void Start() override { Show(); }
    void OnDisable() override;
    void OnPointerClick(PointerEventData& data) override;

  private:
    void Show();
    std::string mText;
};

}  // namespace engine
