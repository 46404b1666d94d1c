/*
 * Edits UTF-8 text by whole code points, with one focus slot shared by all fields. Typing and
 * deleting need the focus and go through SetText, which cuts the text, refreshes what is shown and
 * then raises onValueChanged.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resettable.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

Handle<InputField>& FocusSlot() {
    static auto* slot = [] {
        auto* s = new Handle<InputField>();
        // A reset empties the slot but keeps its allocation, so the static pointer stays valid.
        RegisterReset([s] { *s = {}; });
        return s;
    }();
    return *slot;
}

bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (char c : s)
        if (!IsContinuation(c)) ++n;
    return n;
}

// The longest prefix of s with at most limit code points.
std::string CutTo(const std::string& s, int limit) {
    if (limit <= 0) return s;
    size_t count = 0;
    // The cut falls on the first byte of the code point past the limit, so no character is split:
    // limit 2 turns "aéb" into the three bytes of "aé".
    for (size_t i = 0; i < s.size(); ++i)
        if (!IsContinuation(s[i]) && count++ == static_cast<size_t>(limit)) return s.substr(0, i);
    return s;
}

}  // namespace

InputField* InputField::Focused() {
    return FocusSlot().Get();
}

void InputField::SetText(const std::string& text) {
    const std::string cut = CutTo(text, characterLimit);
    // Text that is unchanged after the cut raises no event.
    if (cut == mText) return;
    mText = cut;
    Show();
    onValueChanged.Invoke(mText);
}

void InputField::Focus() {
    if (interactable && IsActiveAndEnabled()) FocusSlot() = Handle<InputField>(this);
}

void InputField::InsertText(const std::string& utf8) {
    if (!IsFocused()) return;
    if (characterLimit > 0 && CodePoints(mText) >= static_cast<size_t>(characterLimit)) return;
    SetText(mText + utf8);
}

void InputField::Backspace() {
    if (!IsFocused() || mText.empty()) return;
    size_t end = mText.size() - 1;
    while (end > 0 && IsContinuation(mText[end])) --end;
    SetText(mText.substr(0, end));
}

void InputField::Submit() {
    if (!IsFocused()) return;
    // Focus is released before the event, so a listener can focus this or another field without it
    // being undone here.
    FocusSlot() = {};
    onEndEdit.Invoke(mText);
}

void InputField::OnDisable() {
    if (IsFocused()) FocusSlot() = {};
}

void InputField::OnPointerClick(PointerEventData&) {
    Focus();
}

void InputField::Show() {
    if (textComponent) textComponent->text = mText;
    if (placeholder) placeholder->SetActive(mText.empty());
}

}  // namespace engine
