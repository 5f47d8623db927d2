#pragma once

#include <memory>

namespace game {

// Base of a listener that is not an engine object (a test fixture, a plain helper): its
// registrations with EventDispatcher die with it, so one that forgets to remove itself is skipped
// instead of called on freed memory. Engine objects need no base: the dispatcher checks them by
// weak reference.
class EventListener {
  public:
    // Expires when this listener is destroyed.
    std::weak_ptr<const void> ListenerToken() const { return token_; }

  protected:
    EventListener() : token_(std::make_shared<char>(0)) {}
    // A copy is another listener with a life of its own; it inherits no registration.
    EventListener(const EventListener&) : EventListener() {}
    EventListener& operator=(const EventListener&) { return *this; }
    ~EventListener() = default;

  private:
    std::shared_ptr<const void> token_;
};

}  // namespace game
