/*
 * Copies the origins into the current values at wake-up and subtracts hits from the heart while it
 * is above 0.
 */
#include "player/character_base.h"

namespace game {

void CharacterBase::Awake() {
    curHeart = originHeart;
    curDame = originDame;
}

void CharacterBase::GetDame(int32_t dame, engine::Object* /*objMakeDame*/) {
    if (curHeart > 0) curHeart -= dame;
}

}  // namespace game
