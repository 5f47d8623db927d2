#pragma once

#include <string>
#include <type_traits>
#include <typeindex>

#include "framework/dispatcher.h"
#include "framework/generic_dispatcher.h"

namespace game {

// Process-wide publish/subscribe hub with three channels: integer keys, string keys and typed
// event records (EventKey). Subscribe in OnEnable and unsubscribe in OnDisable with the same
// object and method: a callback's identity is (object, method). A member callback's target is an
// engine object (checked by weak reference) or an EventListener: a target that dies without
// removing itself is skipped and dropped, never called.
//
// Changes made by a callback while its own type or key is being dispatched: an added callback is
// first called by the next dispatch; a removed one is not called again, not even later in the
// running dispatch. Other types and keys may be dispatched from a callback (nesting).
class EventDispatcher final {
  public:
    EventDispatcher() = delete;

    // Integer channel.
    template <class C>
    static void AddListener(int key, C* target, void (C::*method)()) {
        integerDispatcher().AddListener(
            key, CallbackId::Of(target, method), [target, method] { (target->*method)(); },
            ListenerLife::Of(target));
    }
    template <class C>
    static void RemoveListener(int key, C* target, void (C::*method)()) {
        integerDispatcher().RemoveListener(key, CallbackId::Of(target, method));
    }
    static void AddListener(int key, void (*function)());
    static void RemoveListener(int key, void (*function)());
    static void Dispatch(int key);

    // String channel (ordinal key equality).
    template <class C>
    static void AddListener(const std::string& key, C* target, void (C::*method)()) {
        stringDispatcher().AddListener(
            key, CallbackId::Of(target, method), [target, method] { (target->*method)(); },
            ListenerLife::Of(target));
    }
    template <class C>
    static void RemoveListener(const std::string& key, C* target, void (C::*method)()) {
        stringDispatcher().RemoveListener(key, CallbackId::Of(target, method));
    }
    static void AddListener(const std::string& key, void (*function)());
    static void RemoveListener(const std::string& key, void (*function)());
    static void Dispatch(const std::string& key);

    // Typed channel: the record type is the handler's parameter type (by value or const reference).
    template <class C, class Arg>
    static void AddListener(C* target, void (C::*method)(Arg)) {
        using T = std::remove_cvref_t<Arg>;
        static_assert(std::is_base_of_v<IEventArgs, T>, "typed events are EventKey records");
        genericDispatcher().AddListener(
            typeid(T), CallbackId::Of(target, method),
            [target, method](const IEventArgs& record) { (target->*method)(static_cast<const T&>(record)); },
            ListenerLife::Of(target));
    }
    template <class C, class Arg>
    static void RemoveListener(C* target, void (C::*method)(Arg)) {
        using T = std::remove_cvref_t<Arg>;
        genericDispatcher().RemoveListener(typeid(T), CallbackId::Of(target, method));
    }
    template <class T>
    static void Dispatch(const T& record) {
        static_assert(std::is_base_of_v<IEventArgs, T>, "typed events are EventKey records");
        genericDispatcher().Dispatch(typeid(T), record);
    }

    // Callbacks registered for a record type / key (for tests and diagnostics).
    template <class T>
    static size_t ListenerCount() {
        return genericDispatcher().Count(typeid(T));
    }
    static size_t ListenerCount(int key) { return integerDispatcher().Count(key); }
    static size_t ListenerCount(const std::string& key) { return stringDispatcher().Count(key); }

    // Empties all three channels, as at the start of the process; never from inside a dispatch.
    static void Reset();

    // The channels, created on first use and kept for the whole process.
    static Dispatcher<int>& integerDispatcher();
    static Dispatcher<std::string>& stringDispatcher();
    static GenericDispatcher& genericDispatcher();
};

}  // namespace game
