#include "ui/meta/shop_frame.h"

#include "ui/meta/narbar_manager.h"
#include "ui/meta/show_only.h"

namespace game {

void ShopFrame::Awake() {
    if (narManager)
        narManager->CallbackChange.AddListener([this](int index) { ShowOnly(displayShop, index); });
}

}  // namespace game
