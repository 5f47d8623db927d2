#pragma once

#include <string>

#include "framework/type_name.h"
#include "platform/core/component.h"
#include "platform/core/log.h"
#include "platform/core/weak_ref.h"

namespace game {

// Base of the game's single-instance managers: T::Instance() reaches the one T from anywhere.
// The slot is filled by the first wake-up or by a lookup in the loaded scenes; a second T that
// wakes is removed with its object. T is the concrete manager class itself. Managers wake before
// the other objects built with them, so a lookup from another object's Awake finds T awake.
template <class T>
class Singleton : public engine::Component {
  public:
    Singleton() { wakesFirst_ = true; }

    // The registered T; when the slot is empty, the first active T in the loaded scenes (then
    // registered). Null, with an error line on every such call, when there is none.
    static T* Instance() {
        if (!instance_.Get()) {
            if (T* found = engine::FindObjectOfType<T>()) {
                instance_ = found;
                // Its wake-up will find itself registered and skip OnAwake: an ordering fault.
                if (!found->isAwake()) {
                    engine::Log::Error("[SINGLETON] The class " + ShortTypeName(typeid(T)) +
                                       " was looked up before its own wake-up; its OnAwake will not run!");
                }
            }
        }
        T* current = instance_.Get();
        if (!current) {
            engine::Log::Error("[SINGLETON] The class " + ShortTypeName(typeid(T)) +
                               " could not be found in the scene!");
        }
        return current;
    }

    // True when the slot holds a live T. Never searches.
    static bool HasInstance() { return instance_.Get() != nullptr; }

    // Does nothing: `T::Instance()->Preload()` only forces the lookup.
    void Preload() {}

  protected:
    // Wake-up step: registers this object, or removes it when another T is registered.
    // Subclasses that override it call the base first.
    void Awake() override {
        T* current = instance_.Get();
        if (!current) {
            instance_ = static_cast<T*>(this);
            OnAwake();
        } else if (current != this) {
            engine::Log::Warning("[SINGLETON] There is more than one instance of class " +
                                 ShortTypeName(typeid(T)) + " in the scene!");
            engine::Destroy(gameObject());
        }
        // Else an earlier lookup already registered this object: OnAwake is skipped.
    }

    // Called once, from the wake-up step, when this object becomes the registered T.
    virtual void OnAwake() {}

    // Destroy step: empties the slot, whichever T is destroyed. Overrides call the base.
    void OnDestroy() override { instance_.Reset(); }

  private:
    static inline engine::WeakRef<T> instance_;
};

}  // namespace game
