#pragma once

#include "platform/core/component.h"

namespace game {
class InGameManager;
namespace EventKey {
struct LoadFinal;
}
}  // namespace game

namespace game::content {

// The "Game" scene's own glue: keeps the camera on the hero inside the map's extent, and holds
// the level chosen on the command line against the launch's choice from the save.
class GameScene final : public engine::Component {
  public:
    static constexpr const char* kSceneName = "Game";
    // Registers the scene (replacing the shell's placeholder).
    static void Register();

    InGameManager* manager = nullptr;
    engine::Transform* cameraTransform = nullptr;
    float cameraHeight = 2.5f;  // units above the hero's feet
    float halfHeight = 6;       // of the view, units
    float aspect = 16.0f / 9.0f;
    // 0-based level forced from the command line; -1: none.
    int forcedLevel = -1;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    void HalderLoadFinal(const EventKey::LoadFinal& e);
};

}  // namespace game::content
