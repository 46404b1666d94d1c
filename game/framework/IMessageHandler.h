#pragma once
#include <any>
#include <string>

// A listener of the message bus. A listener registered on several routes tells them apart by the
// route text. A listener leaves every route when it is destroyed.
class IMessageHandler {
  public:
    IMessageHandler() = default;
    IMessageHandler(const IMessageHandler&) = delete;
    IMessageHandler& operator=(const IMessageHandler&) = delete;
    virtual ~IMessageHandler();

    virtual void MessageCallbackHandler(const std::string& route, const std::any& msg) = 0;
};
