#pragma once

#include <string>

#include "data/item_stack.h"
#include "platform/core/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// An item's icon with its amount: rewards, prices, wheel segments.
class ItemStackView final : public engine::Component {
  public:
    // The item's catalogue icon goes here (authored; may be null).
    engine::Image* icon = nullptr;
    // The amount goes here (authored; may be null).
    engine::Text* txt_Amount = nullptr;
    // Put before the amount ("x", "+"...; authored, may be empty).
    std::string txtBefor;

    // Stores the stack and shows its icon and `txtBefor` followed by its amount.
    void Show(const ItemStack& stack);
    // The stack last shown.
    const ItemStack& Model() const { return itemStack; }

  private:
    // Writes `content` into `text`; does nothing but a debug line when either is missing.
    static void SetText(engine::Text* text, const std::string& content);

    ItemStack itemStack;
};

}  // namespace game
