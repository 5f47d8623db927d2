#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"

namespace engine {
class AudioClip;
class GameObject;
class ParticleSystem;
class SpriteAnimator;
}  // namespace engine

namespace game {

// A wall laser: two emitters open, the beam burns for `timeOn`, they close, and after
// `timeDelay` the cycle starts again. The laser only switches the beam object; whatever the
// beam does to a fighter belongs to that object.
class LaserCS final : public engine::Component {
  public:
    // The lower and upper emitters' animations (either may be null).
    engine::SpriteAnimator* animator = nullptr;
    engine::SpriteAnimator* animatorTop = nullptr;
    // The emitters' clips: shut (the first state), opening, closing. The opening and closing
    // waits last as long as the second and third clips of the lower emitter.
    std::vector<std::string> lstClip;
    // The beam object, off between bursts.
    engine::GameObject* laser = nullptr;
    // Seconds, game time: the beam burns, then the emitters stay shut.
    float timeOn = 1;
    float timeDelay = 2;
    // Sparks at the two ends while the beam burns (either may be null).
    engine::ParticleSystem* parTop = nullptr;
    engine::ParticleSystem* parBot = nullptr;
    // Played when the beam comes on; may be null.
    std::shared_ptr<engine::AudioClip> soundOn;

    // Seconds of the opening and closing animations (known after Start).
    float OpeningTime() const { return waitOpen; }
    float ClosingTime() const { return waitClose; }
    bool IsBeamOn() const;

    void Start() override;

  private:
    engine::Coroutine Cycle();
    void SetTurnOn(bool on);
    void SetBeam(bool on);
    float ClipSeconds(size_t index) const;

    float waitOpen = 0;
    float waitClose = 0;
    float waitActive = 0;
    float waitDelay = 0;
};

}  // namespace game
