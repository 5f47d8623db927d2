#pragma once

#include <functional>
#include <vector>

#include "platform/core/component.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace game {

class SkinItemData;
namespace EventKey {
struct IteamChange;
struct EventSkinChange;
}  // namespace EventKey

// One skin cell of the shop: its icon on a background that says worn, locked or owned.
class SkinView final : public engine::Component {
  public:
    engine::Button* btn_Select = nullptr;
    // Holds the cell's content; hidden for an empty place.
    engine::GameObject* main = nullptr;
    engine::Image* icon = nullptr;
    // Background pictures: 0 worn, 1 locked, 2 owned.
    std::vector<engine::GameObject*> bgDisplay;
    engine::Image* iconLock = nullptr;
    // Shown while this cell's skin is the one previewed (may be null).
    engine::GameObject* objSelected = nullptr;

    const SkinItemData* Model() const { return model; }
    // Shows the skin (null: an empty place).
    void Show(const SkinItemData* skinData);
    void SetUpUsing();
    void SetUpUnLock();
    void SetOnSelect(std::function<void(SkinView*)> onSelect) { _actionSelect = std::move(onSelect); }
    // Marks the cell as the one previewed.
    void SetSelected(bool selected);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void HalderIteamChange(const EventKey::IteamChange& e);
    void HalderSkinChange(const EventKey::EventSkinChange& e);

    const SkinItemData* model = nullptr;
    std::function<void(SkinView*)> _actionSelect;
};

}  // namespace game
