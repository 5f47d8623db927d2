#pragma once

#include <functional>
#include <vector>

#include "app/frame_base.h"
#include "data/item_stack.h"
#include "platform/tween/ease_curve.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class Button;
class GameObject;
class Image;
class NavigationScope;
class Text;
class Transform;
}  // namespace engine

namespace game {

class ItemStackView;
class SpinArrow;
namespace EventKey {
struct IteamChange;
struct SpinChange;
}  // namespace EventKey

// The lucky wheel: a free spin every SpinSave::TIME_COUNT_DOWN seconds, otherwise a spin for a
// ticket (LUCKYWEEL) or, with none left, for a rewarded advert. The wheel stops on a uniformly
// chosen segment and pays it with the reward flight. A spin that is cut short (the frame closed,
// the scene gone, the application paused or quit) pays its chosen segment at once, exactly once.
class SpinFrame final : public FrameBase {
  public:
    enum class SpinStatus { IDLE, TURNING, FLASHING, FLYING };

    // The segments, by position, one every segmentAngle degrees counter-clockwise from the top
    // (authored).
    std::vector<ItemStackView*> lstView;
    // The reward of each segment, by position (authored).
    std::vector<ItemStack> lstReward;
    // Turned about z (authored).
    engine::Transform* wheel = nullptr;
    // Flashes over the segment under the pointer when the wheel stops (authored; may be null).
    engine::Image* lightCell = nullptr;
    // Easing of the spin (authored; empty: OutQuart).
    engine::EaseCurve spinCurve;
    SpinArrow* arrow = nullptr;
    // Panel 0: the free spin; panel 1: the countdown with the ticket and advert buttons.
    std::vector<engine::GameObject*> obj_FreeSpin;
    // The wait until the next free spin, "HH : MM : SS" (authored; may be null).
    engine::Text* countDown = nullptr;
    engine::Button* btn_FreeSpin = nullptr;
    engine::Button* btn_SpinItem = nullptr;
    engine::Button* btn_AdsSpin = nullptr;
    // The tickets held, on the ticket button (authored; may be null).
    engine::Text* txt_Tickets = nullptr;
    // The frame's navigation, focused on the spin button on show (authored; may be null).
    engine::NavigationScope* scope = nullptr;

    // Tuning, seconds and degrees.
    float segmentAngle = 45;
    float spinDuration = 5;
    float fullTurns = 4;
    float idleTurnDuration = 50;
    float flashDuration = 0.2f;
    int flashLoops = 6;

    void OnShow(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    void Hide(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    // Snaps the wheel to the multiple of segmentAngle at or below its angle.
    void TargetCell();

    void FreeSpin();
    void AdsSpin();
    void ItemSpin();

    bool IsWheel() const { return status == SpinStatus::TURNING || status == SpinStatus::FLASHING; }
    SpinStatus GetSpinStatus() const { return status; }
    // The segment the running (or last) spin chose; -1 before the first.
    int ChosenIndex() const { return chosen; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    void ButtonSetup();
    void Spin();
    void OnTurned();
    void OnFlashed();
    void StartIdleTurn();
    // Pays now what the spin under way owes, and stops its tweens.
    void PayUnfinished();
    bool RefuseWhileSpinning() const;
    void HalderSpinChange(const EventKey::SpinChange& e);
    void HalderIteamChange(const EventKey::IteamChange& e);
    // The reward of a segment, paid once by whichever copy runs first.
    static std::function<void()> Payment(const ItemStack& stack);

    SpinStatus status = SpinStatus::IDLE;
    bool canGetFree = false;
    int chosen = -1;
    std::function<void()> payment;  // pays the chosen segment; empty once paid or handed to a flight
    int flight = 0;
    int shownSeconds = -1;  // the countdown's text, to write it only when it changes
    engine::TweenHandle tween;
};

}  // namespace game
