#include "framework/TranslationTextComponent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"

const engine::FieldTable& TranslationTextComponent::Fields() {
    static const engine::FieldTable table{engine::Field("TextID", &TranslationTextComponent::TextID)};
    return table;
}

void TranslationTextComponent::Start() {
    UpdateText();
    MessageManager::Instance().AddListener(Constant::MSG_CHANGE_LANGUAGE, this);
}

void TranslationTextComponent::OnDestroy() {
    MessageManager::Instance().RemoveListener(Constant::MSG_CHANGE_LANGUAGE, this);
}

void TranslationTextComponent::MessageCallbackHandler(const std::string& /*route*/, const std::any& /*msg*/) {
    UpdateText();
}

// What a TextID would select is defined nowhere, so the text is left as it is.
void TranslationTextComponent::UpdateText() {
    GetGameObject()->GetComponent<engine::Text>();
}
