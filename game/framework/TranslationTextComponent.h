#pragma once
#include <any>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/FieldTable.h"
#include "framework/IMessageHandler.h"

// A text's hook for a language change: it re-reads its text when it starts and on every
// "MSG_CHANGE_LANGUAGE". No text table exists, so the text stays as the template has it.
class TranslationTextComponent : public engine::Component, public IMessageHandler {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void OnDestroy() override;
    void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

    void UpdateText();

    std::string TextID;
};
