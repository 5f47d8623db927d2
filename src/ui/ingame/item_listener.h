#pragma once

#include <cstdint>

#include "data/item_id.h"
#include "platform/core/component.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

namespace EventKey {
struct IteamChange;
}

// A label that shows the saved amount of one item and counts through the values in between
// whenever the inventory changes.
class ItemListener final : public engine::Component {
  public:
    ItemID itemID = ItemID::COIN;  // authored
    engine::Text* txt_Amount = nullptr;
    // The shop's button beside the amount (may be null; the menus wire it to their shop).
    engine::Button* btn_Shop = nullptr;
    // Seconds of a count to the new amount.
    float countSeconds = 0.5f;

    // The amount shown now.
    int32_t CurInt() const { return cur_int; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void HalderIteamChange(const EventKey::IteamChange& e);
    void ShowAmount(int32_t amount);
    static int32_t SavedAmount(ItemID id);

    int32_t cur_int = 0;
    engine::TweenHandle tween;
};

}  // namespace game
