#pragma once

#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace game {

// Root component of a built level map: its 0-based level number and how many enemies must die
// before the exit door opens. Short-lived objects of the level are parented to its object, so
// replacing the map removes them.
class LevelMap final : public engine::Component {
  public:
    // Authored: the level of this map (analytics, progress, enemy strength).
    int32_t level = 0;
    // Authored: the art set ("meadow", "desert", "snow", "fire"); empty when the map names none.
    std::string theme;
    // Enemies to kill to open the door; filled by SetUpInFoMap.
    int32_t numberEnemy = 0;
    // The map's extent in world units (for the camera and for recycling strays).
    engine::Rect bounds;

    int32_t Level() const { return level; }
    int32_t NumberEnemy() const { return numberEnemy; }

    // numberEnemy = the number of active counted things (enemies) placed below the map.
    void SetUpInFoMap();
    // Sets the z of every descendant's world position to 0.
    void SetupZeroz();

    // Hides the direct child "Decor" when there is one.
    void Awake() override;
};

}  // namespace game
