/*
 * Holds the three process-wide channels and forwards free-function subscriptions to the integer
 * and string ones. Every access goes through the channel accessors, and a reset hook registered at
 * start-up empties them with the rest of the process state.
 */
#include "framework/event_dispatcher.h"

#include "platform/core/process_state.h"

namespace game {

// A function-local static is built on first call, so code running during static initialisation can
// already subscribe.
Dispatcher<int>& EventDispatcher::integerDispatcher() {
    static Dispatcher<int> channel;
    return channel;
}

Dispatcher<std::string>& EventDispatcher::stringDispatcher() {
    static Dispatcher<std::string> channel;
    return channel;
}

GenericDispatcher& EventDispatcher::genericDispatcher() {
    static GenericDispatcher channel;
    return channel;
}

// Empties the channels in place, so references to them stay valid.
void EventDispatcher::Reset() {
    integerDispatcher().Clear();
    stringDispatcher().Clear();
    genericDispatcher().Clear();
}

void EventDispatcher::AddListener(int key, void (*function)()) {
    // A free function has no owner that could die, so no life is passed. Adding it twice calls it
    // twice and needs two removals.
    integerDispatcher().AddListener(key, CallbackId::OfFunction(function), function);
}

void EventDispatcher::RemoveListener(int key, void (*function)()) {
    integerDispatcher().RemoveListener(key, CallbackId::OfFunction(function));
}

void EventDispatcher::Dispatch(int key) {
    integerDispatcher().Dispatch(key);
}

void EventDispatcher::AddListener(const std::string& key, void (*function)()) {
    stringDispatcher().AddListener(key, CallbackId::OfFunction(function), function);
}

void EventDispatcher::RemoveListener(const std::string& key, void (*function)()) {
    stringDispatcher().RemoveListener(key, CallbackId::OfFunction(function));
}

void EventDispatcher::Dispatch(const std::string& key) {
    stringDispatcher().Dispatch(key);
}

// The constant exists for its initialiser, which registers the reset as a side effect.
[[maybe_unused]] const bool kResetWithTheProcess =
    engine::ProcessState::RegisterReset(&EventDispatcher::Reset);

}  // namespace game
