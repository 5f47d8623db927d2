#pragma once

#include "framework/singleton.h"
#include "platform/core/math.h"

namespace engine {
class Template;
}

namespace game {

// The hit effect at the point of impact, from the pool under this spawner.
class SpawnerEffect final : public Singleton<SpawnerEffect> {
  public:
    // A particle effect that returns itself to the pool when it stops; nothing shows without one.
    const engine::Template* effectDame = nullptr;

    void SpawnerEffectDame(engine::Vec3 position);
};

}  // namespace game
