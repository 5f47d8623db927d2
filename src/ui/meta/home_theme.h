#pragma once

#include <vector>

#include "platform/core/component.h"
#include "ui/meta/home_theme_data.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

// Puts the home screen's backdrop of the player's progress behind its buttons.
class HomeTheme final : public engine::Component {
  public:
    // Where the background goes (it fills this rectangle).
    engine::RectTransform* parent = nullptr;
    // Authored rows; the first whose level is at least the next level wins.
    std::vector<HomeThemeData> lstHomeData;

    // The row for 0-based level `levelMap`, or null when none qualifies.
    const HomeThemeData* RowFor(int levelMap) const;
    // The background spawned at start; may be null.
    engine::GameObject* Background() const { return background; }

    void Start() override;

  private:
    engine::GameObject* background = nullptr;
};

}  // namespace game
