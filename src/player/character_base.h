#pragma once

#include <cstdint>

#include "platform/core/component.h"

namespace engine {
class Object;
}

namespace game {

// Shared base of every fighter (the hero, enemies, bosses): a heart (hit points) and a damage
// per hit. Templates set the origins before the object wakes; Awake copies them into the
// current values.
class CharacterBase : public engine::Component {
  public:
    // Current heart; may fall below 0.
    int32_t curHeart = 0;
    // Current damage per hit.
    int32_t curDame = 0;

    // Full heart.
    int32_t OriginHeart() const { return originHeart; }
    // Base damage per hit.
    int32_t OriginDame() const { return originDame; }
    // Authored values (templates and subclasses); read by Awake.
    void SetOriginHeart(int32_t value) { originHeart = value; }
    void SetOriginDame(int32_t value) { originDame = value; }

    // Creation hook: the current values start at the origins. Subclasses call it first.
    void Awake() override;
    // Lowers the heart by `dame` while some is left; the base ignores `objMakeDame` (may be null).
    virtual void GetDame(int32_t dame, engine::Object* objMakeDame);

  protected:
    int32_t originHeart = 0;
    int32_t originDame = 0;
};

}  // namespace game
