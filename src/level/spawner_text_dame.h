#pragma once

#include <string>

#include "framework/singleton.h"
#include "level/text_dame_in_game.h"
#include "platform/core/math.h"

namespace engine {
class Template;
}

namespace game {

// Floating texts (damage numbers, coin amounts) from the pool, under this spawner.
class SpawnerTextDame final : public Singleton<SpawnerTextDame> {
  public:
    // The developer's text keys exist only in debug builds.
#ifdef NDEBUG
    static constexpr bool kDeveloperKeys = false;
#else
    static constexpr bool kDeveloperKeys = true;
#endif

    // A TextDameInGame; nothing shows without one.
    const engine::Template* textPref = nullptr;

    // Shows `content` at `position` moving by `type`; the shown text, or null.
    TextDameInGame* Spawner(engine::Vec3 position, const std::string& content,
                            TextDameInGame::TypeTextShow type);

#ifndef NDEBUG
    void Update() override;
#endif
};

}  // namespace game
