#pragma once

#include "platform/core/component.h"

namespace game {
class InGameManager;
namespace EventKey {
struct LoadFinal;
struct EventSetupNewGame;
}  // namespace EventKey
}  // namespace game

namespace game::content {

// The "Game" scene's own glue: holds the level chosen on the command line against the launch's
// choice from the save.
class GameScene final : public engine::Component {
  public:
    static constexpr const char* kSceneName = "Game";
    // Registers the scene (replacing the shell's placeholder).
    static void Register();

    InGameManager* manager = nullptr;
    // 0-based level forced from the command line; -1: none.
    int forcedLevel = -1;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void HalderLoadFinal(const EventKey::LoadFinal& e);
    void HalderSetupNewGame(const EventKey::EventSetupNewGame& e);
};

}  // namespace game::content
