#pragma once
#include <any>
#include <map>
#include <string>
#include <vector>

#include "framework/IMessageHandler.h"

// The synchronous message bus: a message is a route text and an untyped payload, delivered at once
// to every listener of the route in registration order. Main thread only.
class MessageManager {
  public:
    static MessageManager& Instance();

    // Appends the handler to the route's list unless it is already there.
    void AddListener(const std::string& route, IMessageHandler* handler);
    void RemoveListener(const std::string& route, IMessageHandler* handler);
    void RemoveListenerAll(IMessageHandler* handler);
    // Calls every listener registered when the emit begins; a listener's exception is logged and the
    // others still run. Emits from inside a listener nest.
    void EmitMessage(const std::string& route, const std::any& msg = {});

    // Route text to its listeners; a route's list, once created, stays (possibly empty).
    std::map<std::string, std::vector<IMessageHandler*>> handlerLists;

  private:
    friend class IMessageHandler;
    MessageManager() = default;
    void Deliver(IMessageHandler* handler, const std::string& route, const std::any& msg);
    // A listener destroyed during a delivery is left out of the rest of it.
    void Forget(IMessageHandler* handler);
    void Clear();

    int mDeliveryDepth = 0;
    std::vector<IMessageHandler*> mDestroyedDuringDelivery;
};
