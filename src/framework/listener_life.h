#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

#include "framework/event_listener.h"
#include "platform/core/object.h"
#include "platform/core/weak_ref.h"

namespace game {

// Whether the owner of a registered callback still lives: an engine object by weak reference, an
// EventListener by its token, a free function for ever. The dispatcher skips and drops callbacks
// whose owner is gone.
class ListenerLife {
  public:
    // A free function: never ends.
    ListenerLife() = default;

    // The life of the object a member callback is called on. Targets are engine objects or derive
    // from EventListener; anything else could be called after its death, so it does not compile.
    template <class C>
    static ListenerLife Of(const C* target) {
        ListenerLife life;
        if constexpr (std::is_base_of_v<engine::Object, C>) {
            life.kind_ = Kind::Object;
            life.object_ = static_cast<const engine::Object*>(target);
        } else {
            static_assert(std::is_base_of_v<EventListener, C>,
                          "a listener is an engine object or derives from game::EventListener");
            life.kind_ = Kind::Token;
            life.token_ = target->ListenerToken();
        }
        return life;
    }

    bool Alive() const {
        switch (kind_) {
            case Kind::Object:
                return object_.Get() != nullptr;
            case Kind::Token:
                return !token_.expired();
            case Kind::Forever:
                break;
        }
        return true;
    }

  private:
    enum class Kind : uint8_t { Forever, Object, Token };

    engine::WeakRef<const engine::Object> object_;
    std::weak_ptr<const void> token_;
    Kind kind_ = Kind::Forever;
};

}  // namespace game
