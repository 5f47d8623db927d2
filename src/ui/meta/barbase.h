#pragma once

#include "platform/core/component.h"

namespace engine {
class Button;
class GameObject;
class Toggle;
}  // namespace engine

namespace game {

class NarbarManager;

// One tab of a tab bar: its click tells the bar which tab was chosen. The tab is a button, or a
// toggle in its bar's toggle group so that one tab reads as chosen at a time.
class Barbase final : public engine::Component {
  public:
    // This tab's index in its bar (authored).
    int index = 0;
    // The tab's button (may be null when it is a toggle).
    engine::Button* btn_Bar = nullptr;
    // The tab as a toggle (may be null): turning on chooses it; the bar's choice sets it.
    engine::Toggle* tgl_Bar = nullptr;
    // Shown while the tab is selected (may be null).
    engine::GameObject* objActive = nullptr;
    // The bar; may be null until the bar wakes.
    NarbarManager* manager = nullptr;

    int Index() const { return index; }
    void Init(NarbarManager* barManager) { manager = barManager; }
    // Tells the bar that this tab was chosen.
    void OnSelect();
    void Select(bool selected);

    void Awake() override;
};

}  // namespace game
