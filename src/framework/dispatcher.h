#pragma once

#include <unordered_map>

#include "framework/callback_list.h"

namespace game {

// A keyed channel of parameterless callbacks. A key's list keeps duplicates, in order of addition.
template <class K>
class Dispatcher {
  public:
    using Listener = CallbackList<>;

    Dispatcher() { listeners.reserve(64); }

    // Appends the callback to the key's list (created on first use, never removed).
    void AddListener(const K& key, const CallbackId& id, Listener::Callback fn, ListenerLife life = {}) {
        listeners[key].Add(id, std::move(fn), false, std::move(life));
    }
    // Removes the first equal callback of the key's list; nothing if absent.
    void RemoveListener(const K& key, const CallbackId& id) {
        auto it = listeners.find(key);
        if (it != listeners.end()) it->second.Remove(id);
    }
    // Calls the key's callbacks in order; nothing (and nothing created) for an unknown key.
    void Dispatch(const K& key) {
        auto it = listeners.find(key);
        if (it != listeners.end()) it->second.Invoke();
    }
    // Callbacks registered under the key.
    size_t Count(const K& key) const {
        auto it = listeners.find(key);
        return it == listeners.end() ? 0 : it->second.Count();
    }
    // Keys that ever had a subscriber.
    size_t KeyCount() const { return listeners.size(); }
    // Forgets every key (a fresh process state); never from inside a dispatch.
    void Clear() { listeners.clear(); }

  private:
    std::unordered_map<K, Listener> listeners;
};

}  // namespace game
