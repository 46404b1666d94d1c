#pragma once
#include <any>
#include <string>

#include "framework/CustomBehaviour.h"
#include "framework/IMessageHandler.h"

// The main screen. For now it only answers a full breeding area: it offers selling while the
// breeding-area upgrade can still grow, and points at selling once it cannot.
class MainDialog : public CustomBehaviour, public IMessageHandler {
  public:
    void Awake() override;
    void OnDestroy() override;
    void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
};
