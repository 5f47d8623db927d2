#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/frame_base.h"
#include "data/item_stack.h"

namespace engine {
class AudioClip;
class Button;
class Text;
}  // namespace engine

namespace game {

class ItemStackView;
class SpineBaseUI;
namespace EventKey {
struct IteamChange;
}

// The win screen: fireworks, the level's coins flying to the counter, a chest that pays those
// coins a second time for a rewarded advert, and home, replay and next-level buttons. Whatever
// cuts a payment short (a button, hiding, the scene going, the application pausing or quitting)
// pays it at once, so every coin earned here reaches the record exactly once.
class WinFrame final : public FrameBase {
  public:
    // Where the chest is in its one opening per showing.
    enum class ChestStatus { CLOSED, ASKING, OPENING, FLYING, PAID };

    // The level's coins; its stack is also what the chest pays (authored).
    ItemStackView* itemCoinView = nullptr;
    engine::Button* btn_Chest = nullptr;
    engine::Button* btn_Home = nullptr;
    engine::Button* btn_Replay = nullptr;
    engine::Button* Btn_NextLevel = nullptr;
    // The chest (authored; may be null: the opening then ends at once).
    SpineBaseUI* spineChest = nullptr;
    // The coins held in the record, shown where the flights land (authored; may be null).
    engine::Text* txt_CoinTotal = nullptr;
    // Played when the screen shows.
    std::shared_ptr<engine::AudioClip> win;
    // Chest animations: closed, opening, opened.
    std::string Idle = "idle";
    std::string Open = "open";
    std::string Open_Idle = "open_idle";
    // True when the device reaches the internet (wired by the scene; unset counts as reachable).
    std::function<bool()> isReachable;
    // Opens the no-connection popup (wired by the scene; may be empty).
    std::function<void()> showNoConnection;

    void OnShow(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    void Hide(std::function<void()> onCompleted = nullptr, bool instant = false) override;

    // The level's coins fly from the screen centre to the counter; `paid` runs once, when they
    // land or when the flight is cut short.
    void CollectLevelCoins(const ItemStack& coins, std::function<void()> paid);

    void ChestButton();
    void HomeButton();
    void ReplayButton();
    void NextLevelButton();

    ChestStatus GetChestStatus() const { return chest; }
    // A coin flight of this screen is under way.
    bool IsFlying() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    void HalderIteamChange(const EventKey::IteamChange& e);
    void ShowCoinTotal();
    void OnChestAdvert(bool earned);
    void OnChestOpened();
    // Pays now whatever is still on its way: the level's coins and the chest's.
    void PayUnfinished();
    // The map level played, for the buttons and the analytics.
    int32_t PlayedLevel() const;

    ChestStatus chest = ChestStatus::CLOSED;
    ItemStack chestStack;
    std::function<void()> chestPayment;  // pays chestStack once; empty once paid
    int levelFlight = 0;
    int chestFlight = 0;
};

}  // namespace game
