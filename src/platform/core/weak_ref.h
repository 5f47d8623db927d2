#pragma once

#include <cstdint>

#include "platform/core/object.h"

namespace engine {

// A reference to an object that may die first: Get() is null once the object is destroyed.
template <class T>
class WeakRef {
  public:
    WeakRef() = default;
    WeakRef(T* p) { Reset(p); }  // NOLINT: implicit from a raw pointer, like the engine we emulate
    WeakRef& operator=(T* p) {
        Reset(p);
        return *this;
    }
    void Reset(T* p = nullptr) {
        ptr_ = p;
        if (p) {
            const Object* o = p;
            slot_ = o->registrySlot();
            generation_ = o->registryGeneration();
        }
    }
    // The object, or null when it is gone (or was never set).
    T* Get() const { return ptr_ && Object::IsAlive(slot_, generation_) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const WeakRef& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

  private:
    T* ptr_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
