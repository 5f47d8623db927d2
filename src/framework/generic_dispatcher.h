#pragma once

#include <typeindex>
#include <unordered_map>

#include "framework/callback_list.h"
#include "framework/i_event_args.h"

namespace game {

// The typed channel: one table per event record type; a callback (object, method) is registered
// at most once per type.
class GenericDispatcher {
  public:
    using Listener = CallbackList<const IEventArgs&>;

    GenericDispatcher() { listeners.reserve(64); }

    // Stores the wrapper under the callback's identity; adding it again keeps one registration.
    void AddListener(std::type_index type, const CallbackId& id, Listener::Callback wrapper,
                     ListenerLife life = {}) {
        listeners[type].Add(id, std::move(wrapper), true, std::move(life));
    }
    // Removes the callback from the type's table; nothing if absent.
    void RemoveListener(std::type_index type, const CallbackId& id) {
        auto it = listeners.find(type);
        if (it != listeners.end()) it->second.Remove(id);
    }
    // Calls every callback of the type with the record; nothing (and nothing created) without a table.
    void Dispatch(std::type_index type, const IEventArgs& record) {
        auto it = listeners.find(type);
        if (it != listeners.end()) it->second.Invoke(record);
    }
    size_t Count(std::type_index type) const {
        auto it = listeners.find(type);
        return it == listeners.end() ? 0 : it->second.Count();
    }
    // Types that ever had a subscriber.
    size_t TypeCount() const { return listeners.size(); }
    // Forgets every type (a fresh process state); never from inside a dispatch.
    void Clear() { listeners.clear(); }

  private:
    std::unordered_map<std::type_index, Listener> listeners;
};

}  // namespace game
