/*
 * Forwards enabling and coroutine calls to the current Engine, checking in most places that one
 * exists.
 */
#include "platform/core/component.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

void Component::SetEnabled(bool value) {
    // Setting the same value again stops here, so the engine isn't notified twice.
    if (enabled_ == value) return;
    enabled_ = value;
    // Without an object or engine only the flag changes.
    if (gameObject_ && Engine::Exists()) Engine::Current().ComponentSetEnabled(this, value);
}

CoroutineHandle Component::StartCoroutine(Coroutine routine) {
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" +
                   (gameObject_ ? gameObject_->name() : std::string("?")) + "' is inactive!");
        // The empty handle is harmless to pass on, as StopCoroutine ignores it.
        return {};
    }
    return Engine::Current().coroutines_.Start(this, std::move(routine));
}

void Component::StopCoroutine(CoroutineHandle handle) {
    if (handle && Engine::Exists()) Engine::Current().coroutines_.Stop(handle.id);
}

void Component::StopAllCoroutines() {
    // Only routines started with this component as owner are stopped.
    if (Engine::Exists()) Engine::Current().coroutines_.StopAllOf(this);
}

}  // namespace engine
