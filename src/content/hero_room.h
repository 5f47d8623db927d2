#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace game {
class Player;
}

namespace game::content {

// Registers what the hero needs: the input bindings, the template "Hero" and the scene "Sandbox"
// (the hero test room that `--sandbox` opens). Call once per run, before the first frame.
void RegisterHeroContent();

// The hero test room: a floor, walls to cling to, platforms at one and two jumps' height, a
// shelf to fall off, and the on-screen controls. It keeps the camera on the hero, revives the
// hero where it started after each death (until a level manager takes deaths over), and the Tab
// key dresses the hero in the next skin of the catalogue.
class HeroRoom final : public engine::Component {
  public:
    // Scene name.
    static constexpr const char* kSceneName = "Sandbox";
    // Registers the scene.
    static void Register();

    Player* player = nullptr;
    engine::Transform* cameraTransform = nullptr;
    engine::Vec2 start{0, 0};   // the hero's feet at a new life
    float cameraHeight = 2.5f;  // units above the feet
    engine::Rect cameraBounds;  // where the camera's centre may go

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

  private:
    // A new life at the start.
    void Revive(Player& hero);
    // The next skin of the catalogue.
    void NextSkin();

    int skinIndex = 0;
};

}  // namespace game::content
