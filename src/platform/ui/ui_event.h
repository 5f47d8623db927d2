#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of callbacks an interface widget invokes (a click, a new value). Listeners are removed
// by the id AddListener returned; adding or removing during Invoke affects the next Invoke only.
template <class... Args>
class UiEvent {
  public:
    using ListenerId = int;

    // Adds a callback; returns its id for RemoveListener.
    ListenerId AddListener(std::function<void(Args...)> callback) {
        listeners_.push_back({nextId_, std::move(callback)});
        return nextId_++;
    }
    // Removes one callback; unknown ids are ignored.
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }
    // Calls every callback in the order they were added.
    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot)
            if (e.callback) e.callback(args...);
    }

  private:
    struct Entry {
        ListenerId id;
        std::function<void(Args...)> callback;
    };
    std::vector<Entry> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace engine
