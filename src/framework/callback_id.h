#pragma once

#include <array>
#include <cstring>
#include <typeindex>
#include <typeinfo>

namespace game {

// Identity of a callback: the target object and the method (or the free function). Two callbacks
// built separately from the same object and method compare equal, which is what lets an
// unsubscription find the entry the subscription made.
struct CallbackId {
    const void* target = nullptr;
    std::type_index owner = typeid(void);  // class of the method, or void for a free function
    std::array<unsigned char, 16> method{};

    template <class C, class M>
    static CallbackId Of(const C* target, M C::*member) {
        static_assert(sizeof(member) <= sizeof(std::array<unsigned char, 16>), "member pointer too large");
        CallbackId id;
        id.target = target;
        id.owner = typeid(C);
        std::memcpy(id.method.data(), &member, sizeof(member));
        return id;
    }

    template <class F>
    static CallbackId OfFunction(F* function) {
        static_assert(sizeof(function) <= sizeof(std::array<unsigned char, 16>),
                      "function pointer too large");
        CallbackId id;
        std::memcpy(id.method.data(), &function, sizeof(function));
        return id;
    }

    bool operator==(const CallbackId& other) const {
        return target == other.target && owner == other.owner && method == other.method;
    }
};

}  // namespace game
