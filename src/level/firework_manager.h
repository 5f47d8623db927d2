#pragma once

#include <memory>
#include <vector>

#include "framework/singleton.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"

namespace engine {
class AudioClip;
class Template;
class Transform;
}  // namespace engine

namespace game {

// The fireworks of the win screen: a sound, then bursts of pooled effects scattered over an
// area one after another.
class FireworkManager final : public Singleton<FireworkManager> {
  public:
    // The area the bursts are scattered over (their parent); nothing shows without one.
    engine::Transform* rect = nullptr;
    // The effects a burst picks from (at least one).
    std::vector<const engine::Template*> lstPar;
    // Seconds of game time between bursts.
    float delayTime = 0.2f;
    // Largest offset of a burst from the area's centre, world units.
    engine::Vec2 delta{3, 2};
    int turnFireWork = 10;
    std::shared_ptr<engine::AudioClip> soundFireWork;
    // Kept with the fireworks; no operation plays it.
    std::shared_ptr<engine::AudioClip> musicWin;

    // Restarts the fireworks (a running sequence stops first).
    void FireWork();
    void TestFireWork() { FireWork(); }
    bool IsPlaying() const { return playing; }

    void OnDisable() override;

  private:
    engine::Coroutine Run();

    engine::CoroutineHandle corutine;
    bool playing = false;
};

}  // namespace game
