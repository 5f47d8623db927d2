/*
 * Opens the shop page whose index equals the newly selected tab, passing it to displayShop as a
 * list of one.
 */
#include "ui/meta/shop_frame.h"

#include "ui/meta/narbar_manager.h"
#include "ui/widgets/display_objects.h"

namespace game {

void ShopFrame::Awake() {
    if (narManager)
        narManager->CallbackChange.AddListener([this](int index) {
            if (!displayShop) return;
            const int page[] = {index};
            displayShop->Active(page);
        });
}

}  // namespace game
