#include "level/shack_particle.h"

#include "app/sound_manager.h"

namespace game {

void ShackParticle::OnEnable() {
    // Vibrate() itself honours the vibration setting.
    if (SoundManager::HasInstance()) SoundManager::Instance()->Vibrate();
}

}  // namespace game
