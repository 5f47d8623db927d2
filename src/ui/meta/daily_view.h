#pragma once

#include <cstdint>

#include "data/item_stack.h"
#include "platform/core/component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class DailyFrame;
class ItemStackView;

// One cell of the daily calendar: shows its day's reward and claims it while claimable. The
// claim is recorded together with the payment, when the reward's flight lands or is cut short.
class DailyView : public engine::Component {
  public:
    enum class Status : int32_t { NONE = 0, NOACTIVE = 1, ACTIVE = 2, RECEIVED = 3 };

    // The whole cell (authored).
    engine::Button* btn_Buy = nullptr;
    // Position in the cycle, 0-based (set by the frame).
    int32_t Index = 0;
    // Shows the reward (authored; may be null).
    ItemStackView* itemStackV = nullptr;
    // Highlight of a claimable or claimed cell, and the tick of a claimed one (authored; may be null).
    engine::GameObject* imgActive = nullptr;
    engine::GameObject* tickV = nullptr;
    // Dims a cell whose day has not come (authored; may be null).
    engine::GameObject* imgLock = nullptr;
    DailyFrame* dailyFrame = nullptr;

    void Init(DailyFrame* frame, int32_t index);
    // Takes `itemStack` as the reward, shows it and the status of the day.
    virtual void Show(const ItemStack& itemStack);
    Status GetStatus() const;
    // Shows `value` as the cell's status.
    void Show(Status value);
    // The claim button: starts the reward's flight when the day is claimable.
    void Claim();
    // Ends a flight of this cell under way, paying it now.
    void FinishClaim();

    Status CurrentStatus() const { return status; }
    const ItemStack& Reward() const { return reward; }
    bool IsClaiming() const { return flight != 0 || claiming; }

    void Awake() override;

  protected:
    Status status = Status::NONE;
    ItemStack reward;

  private:
    int flight = 0;
    bool claiming = false;
};

}  // namespace game
