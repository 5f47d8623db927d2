#pragma once

#include "ui/meta/daily_view.h"

namespace engine {
class SkeletonGraphic;
}

namespace game {

// A daily cell that can pay a skin: a skin not yet owned is shown on the hero; one already owned
// pays SKIN_OWNED_COINS coins instead.
class DailyViewPlus final : public DailyView {
  public:
    static constexpr int32_t SKIN_OWNED_COINS = 300;

    // The skin display (authored; may be null).
    engine::GameObject* disPlaySkin = nullptr;
    // The hero that wears the skin (authored; may be null).
    engine::SkeletonGraphic* skeletonGraphic = nullptr;

    void Show(const ItemStack& itemStack) override;
};

}  // namespace game
