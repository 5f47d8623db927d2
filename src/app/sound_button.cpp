#include "app/sound_button.h"

#include "app/sound_manager.h"
#include "platform/ui/button.h"

namespace game {

void SoundButton::Awake() {
    if (!btn_Btn) btn_Btn = GetComponent<engine::Button>();
    if (!btn_Btn) btn_Btn = gameObject()->AddComponent<engine::Button>();
    // The action captures nothing, so it stays harmless whichever of the two goes first.
    btn_Btn->onClick.AddListener([] {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(sound->audio_PressButton, 1.0f);
    });
}

}  // namespace game
