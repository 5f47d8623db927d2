#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "framework/callback_id.h"
#include "framework/listener_life.h"

namespace game {

// An ordered list of callbacks that tolerates changes made by its own callbacks while it is being
// invoked: a callback added during an invocation is first called by the next one; a callback
// removed during an invocation is not called any more, not even later in the same one (its target
// may be going away). A callback whose owner has died is skipped and dropped, as if removed.
// Removed entries are swept when the outermost invocation ends.
template <class... Args>
class CallbackList {
  public:
    using Callback = std::function<void(Args...)>;

    CallbackList() { entries_.reserve(8); }

    // Appends the callback; with `unique`, a callback already present stays registered once.
    // `life` tells whether the callback's owner still lives.
    void Add(const CallbackId& id, Callback fn, bool unique, ListenerLife life = {}) {
        if (depth_ == 0) Sweep();  // keeps the list from growing with forgotten dead owners
        if (unique && Find(id) != nullptr) return;
        entries_.push_back(std::make_unique<Entry>(Entry{id, std::move(fn), std::move(life), false}));
    }

    // Removes the first live entry with this identity; nothing when there is none.
    void Remove(const CallbackId& id) {
        Entry* e = Find(id);
        if (!e) return;
        e->removed = true;
        dirty_ = true;
        if (depth_ == 0) Sweep();
    }

    // Calls every live callback in order. An exception from a callback propagates; the callbacks
    // after it are not called.
    void Invoke(Args... args) {
        const size_t count = entries_.size();
        ++depth_;
        struct Guard {
            CallbackList* list;
            ~Guard() {
                if (--list->depth_ == 0 && list->dirty_) list->Sweep();
            }
        } guard{this};
        for (size_t i = 0; i < count; ++i) {
            Entry* e = entries_[i].get();  // entries are heap nodes: stable while the vector grows
            if (e->removed || !e->fn) continue;
            if (!e->life.Alive()) {
                e->removed = true;
                dirty_ = true;
                continue;
            }
            e->fn(args...);
        }
    }

    // Entries not removed whose owner lives.
    size_t Count() const {
        return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                 [](const std::unique_ptr<Entry>& e) { return Live(*e); }));
    }

  private:
    struct Entry {
        CallbackId id;
        Callback fn;
        ListenerLife life;
        bool removed;
    };

    static bool Live(const Entry& e) { return !e.removed && e.life.Alive(); }

    // A dead owner's entry never matches: a new object at the same address is another listener.
    Entry* Find(const CallbackId& id) const {
        for (const auto& e : entries_) {
            if (Live(*e) && e->id == id) return e.get();
        }
        return nullptr;
    }

    // Drops removed entries and those of dead owners.
    void Sweep() {
        std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return !Live(*e); });
        dirty_ = false;
    }

    std::vector<std::unique_ptr<Entry>> entries_;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace game
