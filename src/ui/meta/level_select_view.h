#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

struct LevelMapRef;

// One level button of the level list: its number, the boss mark, and passed, current or locked.
class LevelSelectView final : public engine::Component {
  public:
    engine::Text* txt_Level = nullptr;
    engine::GameObject* iconBoss = nullptr;
    // Status pictures: 0 passed, 1 current; locked shows neither.
    std::vector<engine::GameObject*> objStatus;
    // Shown while the level is locked (may be null).
    engine::GameObject* iconLock = nullptr;
    engine::Button* btn_Select = nullptr;
    // The counted enemies of a level map (wired by the scene; unset: no boss mark).
    std::function<int32_t(const LevelMapRef&)> numberEnemy;
    // True when the device reaches the internet (unset counts as reachable).
    std::function<bool()> isReachable;

    int CurLevel() const { return curLevel; }
    const LevelMapRef* LevelMapPref() const { return levelMapPref; }
    // Fills the button for 0-based level `level`; hides it when the level has no map.
    void Show(int level);
    // The button's press: starts a passed or the current level, refuses a locked one.
    void Select();

    void Awake() override;

  private:
    int curLevel = 0;
    const LevelMapRef* levelMapPref = nullptr;
};

}  // namespace game
