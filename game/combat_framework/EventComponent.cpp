/*
 * Keeps a list of handlers for each event name and calls them synchronously when the event is
 * triggered. The EventTriggerType overloads convert to the name and share the same lists, so a
 * listener added by enum also hears a trigger by the equal string. Handlers are plain pointers
 * that are not owned, so each must be removed before it dies.
 */
#include "combat_framework/EventComponent.h"

#include <algorithm>

namespace Vorn::Combat {

void EventComponent::AddListener(std::string_view eventType, IEventHandler* handler) {
    auto it = mListen.find(eventType);
    if (it == mListen.end())
        it = mListen.emplace(std::string(eventType), std::vector<IEventHandler*>{}).first;
    auto& list = it->second;
    // Adding a handler again changes nothing: it keeps its place in the order and is called once.
    if (std::find(list.begin(), list.end(), handler) != list.end()) return;
    list.push_back(handler);
}

void EventComponent::AddListener(EventTriggerType eventType, IEventHandler* handler) {
    AddListener(EventTriggerTypeName(eventType), handler);
}

void EventComponent::RemoveListener(std::string_view eventType, IEventHandler* handler) {
    auto it = mListen.find(eventType);
    if (it == mListen.end()) return;
    auto& list = it->second;
    auto found = std::find(list.begin(), list.end(), handler);
    if (found != list.end()) list.erase(found);
}

void EventComponent::RemoveListener(EventTriggerType eventType, IEventHandler* handler) {
    RemoveListener(EventTriggerTypeName(eventType), handler);
}

void EventComponent::RemoveAllListener(IEventHandler* handler) {
    for (auto& [name, list] : mListen) {
        auto found = std::find(list.begin(), list.end(), handler);
        // One erase is enough, since AddListener admits a handler once per name.
        if (found != list.end()) list.erase(found);
    }
}

// Walks a copy, newest first, and calls a listener only while it is still registered, so a
// listener may remove any other during the dispatch.
void EventComponent::TriggerEvent(std::string_view eventType, TriggerDataBase* triggerData) {
    auto it = mListen.find(eventType);
    if (it == mListen.end() || it->second.empty()) return;
    const std::vector<IEventHandler*> snapshot = it->second;
    const std::string name(eventType);
    for (auto listener = snapshot.rbegin(); listener != snapshot.rend(); ++listener) {
        // Looked up afresh for each listener, because a handler may have changed the list.
        // Listeners added during the dispatch are not in the snapshot and wait for the next
        // trigger.
        const auto& live = mListen.find(name)->second;
        if (std::find(live.begin(), live.end(), *listener) == live.end()) continue;
        (*listener)->EventHandler(name, triggerData);
    }
}

void EventComponent::TriggerEvent(EventTriggerType eventType, TriggerDataBase* triggerData) {
    TriggerEvent(EventTriggerTypeName(eventType), triggerData);
}

}  // namespace Vorn::Combat
