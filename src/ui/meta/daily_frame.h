#pragma once

#include <functional>
#include <vector>

#include "app/frame_base.h"
#include "data/item_stack.h"

namespace engine {
class Text;
}

namespace game {

class DailyView;

// The seven-day calendar of daily rewards. Which cell is claimable comes from the record's
// DailySave; every show recomputes the cells.
class DailyFrame final : public FrameBase {
  public:
    // The cells; cell i is day i of the cycle (authored).
    std::vector<DailyView*> lstDailyView;
    // The reward of each cell, by position; at least one per cell (authored).
    std::vector<ItemStack> lstReward;
    // "COME BACK TOMORROW" and the like under the calendar (authored; may be null).
    engine::Text* txt_Hint = nullptr;

    void OnShow(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    // A claim still flying is paid first.
    void Hide(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    // Writes the hint for the calendar as it stands.
    void ShowHint();

    void Awake() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    void FinishClaims();
};

}  // namespace game
