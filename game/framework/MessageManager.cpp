/*
 * Keeps a list of listeners per route and calls them synchronously on each emit. Listeners may
 * register, leave, emit again or be destroyed while being called, so an emit works on a copy of
 * the list and consults a record of those destroyed meanwhile. That record lives as long as the
 * outermost delivery, tracked by a depth counter.
 */
#include "framework/MessageManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Resettable.h"

IMessageHandler::~IMessageHandler() {
    MessageManager::Instance().Forget(this);
}

MessageManager& MessageManager::Instance() {
    // Never destroyed, so listeners that outlive static destruction can still leave it.
    static MessageManager* instance = [] {
        auto* m = new MessageManager();
        engine::RegisterReset([m] { m->Clear(); });
        return m;
    }();
    return *instance;
}

void MessageManager::AddListener(const std::string& route, IMessageHandler* handler) {
    auto& list = handlerLists[route];
    if (std::find(list.begin(), list.end(), handler) != list.end()) return;
    list.push_back(handler);
    // A new listener can get the address of one destroyed earlier in this delivery; left in the
    // record, it would be skipped.
    std::erase(mDestroyedDuringDelivery, handler);
}

void MessageManager::RemoveListener(const std::string& route, IMessageHandler* handler) {
    auto it = handlerLists.find(route);
    if (it != handlerLists.end()) std::erase(it->second, handler);
}

void MessageManager::RemoveListenerAll(IMessageHandler* handler) {
    for (auto& [route, list] : handlerLists) std::erase(list, handler);
}

void MessageManager::EmitMessage(const std::string& route, const std::any& msg) {
    auto it = handlerLists.find(route);
    if (it == handlerLists.end()) return;
    // Callbacks may change the list and invalidate its iterators, hence the copy. A listener
    // merely removed meanwhile still gets this message; one added meanwhile does not.
    const std::vector<IMessageHandler*> snapshot = it->second;
    ++mDeliveryDepth;
    for (IMessageHandler* handler : snapshot) {
        const bool destroyed = std::find(mDestroyedDuringDelivery.begin(), mDestroyedDuringDelivery.end(),
                                         handler) != mDestroyedDuringDelivery.end();
        if (!destroyed) Deliver(handler, route, msg);
    }
    // An outer emit's copy may still hold destroyed pointers, so a nested emit must not clear the
    // record.
    if (--mDeliveryDepth == 0) mDestroyedDuringDelivery.clear();
}

// No exception leaves here, so the depth counter in EmitMessage is lowered again.
void MessageManager::Deliver(IMessageHandler* handler, const std::string& route, const std::any& msg) {
    try {
        handler->MessageCallbackHandler(route, msg);
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    } catch (...) {
        engine::Log::Error("unknown exception");
    }
}

void MessageManager::Forget(IMessageHandler* handler) {
    RemoveListenerAll(handler);
    // Outside a delivery no copy of a list exists, so removal from the lists is enough.
    if (mDeliveryDepth > 0) mDestroyedDuringDelivery.push_back(handler);
}

void MessageManager::Clear() {
    handlerLists.clear();
    mDestroyedDuringDelivery.clear();
    mDeliveryDepth = 0;
}
