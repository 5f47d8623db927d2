/*
 * Runs the win screen: it shows the coins earned, offers the same amount again for a rewarded
 * advert, and leads on to home, replay or the next level. The chest goes from CLOSED through
 * ASKING, OPENING and FLYING to PAID, and each callback checks that state before acting, since
 * adverts and animations can end after the screen has moved on. Coins travel as flights in
 * CollectionController, known here by ids where 0 means none. The ways out call PayUnfinished
 * before they leave, so that running flights are completed first.
 */
#include "ui/ingame/win_frame.h"

#include <algorithm>
#include <utility>

#include "app/game_manager.h"
#include "app/scene_manager_load.h"
#include "app/sound_manager.h"
#include "app/text_notify.h"
#include "data/data_manager.h"
#include "data/item_id.h"
#include "framework/event_dispatcher.h"
#include "framework/event_key.h"
#include "level/firework_manager.h"
#include "level/in_game_manager.h"
#include "level/level_adverts.h"
#include "level/level_map.h"
#include "platform/core/game_object.h"
#include "platform/core/weak_ref.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "player/spine_base_ui.h"
#include "services/game_event.h"
#include "services/game_firebase.h"
#include "ui/meta/collection_controller.h"
#include "ui/meta/item_stack_view.h"

namespace game {

namespace {

PlayerData* Record() {
    return DataManager::HasInstance() ? &DataManager::Instance()->GetPlayerData() : nullptr;
}

// The chest's second payment of the level's coins: runs once, whichever copy is called first.
std::function<void()> ChestPayment(ItemStack stack) {
    // Copying a std::function copies its captures, but the copies share this one flag. The
    // flight's callback and PayUnfinished can therefore both hold the payment, and only the first
    // call adds the coins and logs the event.
    auto pending = std::make_shared<bool>(true);
    return [pending, stack] {
        if (!*pending) return;
        *pending = false;
        if (PlayerData* record = Record()) record->AddItem(stack);
        GameFirebase::LogEvent(GameEvent::Create("coin_earn")
                                   .Add("value", std::to_string(stack.Amount()))
                                   .Add("position", "openchest"));
    };
}

void ShowAdNotAvailable() {
    if (TextNotify::HasInstance() || engine::FindObjectOfType<TextNotify>())
        TextNotify::Instance()->Show("Ad is not available");
}

}  // namespace

void WinFrame::Awake() {
    if (btn_Chest) btn_Chest->onClick.AddListener([this] { ChestButton(); });
    if (btn_Home) btn_Home->onClick.AddListener([this] { HomeButton(); });
    if (btn_Replay) btn_Replay->onClick.AddListener([this] { ReplayButton(); });
    if (Btn_NextLevel) Btn_NextLevel->onClick.AddListener([this] { NextLevelButton(); });
}

void WinFrame::OnEnable() {
    EventDispatcher::AddListener(this, &WinFrame::HalderIteamChange);
    ShowCoinTotal();
}

void WinFrame::OnDisable() {
    EventDispatcher::RemoveListener(this, &WinFrame::HalderIteamChange);
    // Deactivated without Hide: the scene is going.
    PayUnfinished();
}

void WinFrame::OnApplicationPause(bool paused) {
    // A paused application may be ended by the system without coming back, so running flights are
    // settled now.
    if (paused) PayUnfinished();
}

void WinFrame::OnApplicationQuit() {
    PayUnfinished();
}

void WinFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    if (win && SoundManager::HasInstance()) SoundManager::Instance()->PlaySound(win, 1.0f);
    if (FireworkManager::HasInstance() || engine::FindObjectOfType<FireworkManager>())
        FireworkManager::Instance()->FireWork();
    const int32_t coins = InGameManager::HasInstance() ? InGameManager::Instance()->CoinInGame : 0;
    if (itemCoinView) itemCoinView->Show(ItemStack(ItemID::COIN, coins));
    // A new win starts with a closed chest and no payment from the last one. `levelFlight` is left
    // alone, so a flight already started by CollectLevelCoins can still be completed.
    chest = ChestStatus::CLOSED;
    chestPayment = nullptr;
    chestFlight = 0;
    if (btn_Chest) btn_Chest->gameObject()->SetActive(true);
    if (spineChest) spineChest->SetAnim(0, Idle, true);
    ShowCoinTotal();
}

void WinFrame::Hide(std::function<void()> onCompleted, bool instant) {
    // Settled before the base class starts hiding, while the frame is still active.
    PayUnfinished();
    FrameBase::Hide(std::move(onCompleted), instant);
}

void WinFrame::CollectLevelCoins(const ItemStack& coins, std::function<void()> paid) {
    levelFlight = CollectionController::Collect(coins, {0, 0}, std::move(paid));
}

bool WinFrame::IsFlying() const {
    if (!CollectionController::HasInstance()) return false;
    const CollectionController* c = CollectionController::Instance();
    // An id of 0 is skipped, so the controller is asked only about flights that were started.
    return (levelFlight && c->IsFlying(levelFlight)) || (chestFlight && c->IsFlying(chestFlight));
}

void WinFrame::ChestButton() {
    // Ignores presses while an advert is pending or after the chest was opened. A failed advert
    // sets CLOSED again, so the player can retry.
    if (chest != ChestStatus::CLOSED) return;
    chest = ChestStatus::ASKING;
    // The amount is fixed at the press. The advert's callback carries its own copy, because the
    // frame may be gone when it runs.
    chestStack = itemCoinView ? itemCoinView->Model() : ItemStack(ItemID::COIN, 0);
    GameEvent e = GameEvent::Create("rewarded_video").Add("placement", "onchest");
    if (PlayerData* record = Record()) e.Add("level", std::to_string(record->LevelMap));
    GameFirebase::LogEvent(e);
    // The advert can outlast this frame, so the callback holds a weak reference and looks the
    // frame up when it runs.
    engine::WeakRef<WinFrame> self(this);
    const ItemStack stack = chestStack;
    LevelAdverts::ShowRewarded("OpenChest", [self, stack](bool earned) {
        WinFrame* frame = self.Get();
        // A frame shown afresh during the advert is CLOSED again, not ASKING. The old reward must
        // not open its new chest, so it is paid directly below.
        if (frame && frame->chest == ChestStatus::ASKING) {
            frame->OnChestAdvert(earned);
        } else if (earned) {
            // The screen went while the advert played: the reward it earned is still owed.
            ChestPayment(stack)();
        }
    });
}

void WinFrame::OnChestAdvert(bool earned) {
    if (!earned) {
        chest = ChestStatus::CLOSED;
        ShowAdNotAvailable();
        return;
    }
    chestPayment = ChestPayment(chestStack);
    if (!gameObject()->activeInHierarchy()) {
        PayUnfinished();
        return;
    }
    // Set before the animation starts, because OnChestOpened returns at once in any other state,
    // and without a figure it is called right here.
    chest = ChestStatus::OPENING;
    if (btn_Chest) btn_Chest->gameObject()->SetActive(false);
    if (spineChest) {
        spineChest->SetAnim(0, Open, false, [this] { OnChestOpened(); });
    } else {
        OnChestOpened();
    }
}

void WinFrame::OnChestOpened() {
    // If the screen was left during the opening, PayUnfinished has already paid and set PAID. A
    // late end of the animation then starts no second flight.
    if (chest != ChestStatus::OPENING) return;
    chest = ChestStatus::FLYING;
    if (spineChest) spineChest->SetAnim(0, Open_Idle, true);
    engine::Vec2 from{0, 0};
    if (btn_Chest) {
        const engine::Vec3 p = btn_Chest->transform()->position();
        from = {p.x, p.y};
    }
    engine::WeakRef<WinFrame> self(this);
    // The flight gets its own copy, so it can still pay after the member was reset or the frame
    // destroyed.
    std::function<void()> pay = chestPayment;
    chestFlight = CollectionController::Collect(chestStack, from, [self, pay] {
        // Pays first and without the frame; only the state change needs it to be alive.
        pay();
        if (WinFrame* frame = self.Get()) frame->chest = ChestStatus::PAID;
    });
}

void WinFrame::PayUnfinished() {
    if (CollectionController::HasInstance()) {
        CollectionController* c = CollectionController::Instance();
        // Completing a flight may run its callback, which pays and sets PAID; the chest block
        // below is then skipped.
        if (levelFlight) c->Complete(levelFlight);
        if (chestFlight) c->Complete(chestFlight);
    }
    // With the ids cleared, a second call has no flight left to complete. That matters because the
    // buttons call this and then Hide calls it again.
    levelFlight = 0;
    chestFlight = 0;
    if (chest == ChestStatus::OPENING || chest == ChestStatus::FLYING) {
        // An opening cut short pays at once, as a cut-short flight does.
        if (chestPayment) chestPayment();
        chest = ChestStatus::PAID;
    }
}

int32_t WinFrame::PlayedLevel() const {
    if (InGameManager::HasInstance()) {
        // The map being played decides; GameManager's current level is used only when there is no
        // map, and 0 when there is neither.
        if (const LevelMap* map = InGameManager::Instance()->GetLevelMap()) return map->Level();
    }
    return GameManager::HasInstance() ? GameManager::Instance()->CurLevel() : 0;
}

void WinFrame::HomeButton() {
    // Coins still in flight are settled before the advert and the scene change can interrupt them.
    PayUnfinished();
    LevelAdverts::ShowInterstitial("GoHome");
    if (SceneManagerLoad::HasInstance() || engine::FindObjectOfType<SceneManagerLoad>())
        SceneManagerLoad::Instance()->LoadSceneAsyn("Home");
}

void WinFrame::ReplayButton() {
    PayUnfinished();
    // The level number is read from the finished map before SetupNewGame sets up the next game.
    if (GameManager::HasInstance()) GameManager::Instance()->SetCurLevel(PlayedLevel());
    if (InGameManager::HasInstance()) InGameManager::Instance()->SetupNewGame();
    Hide();
}

void WinFrame::NextLevelButton() {
    // Checked before anything is settled, so a refusal leaves the screen and its flights running.
    // With no check set, the way is open.
    if (isReachable && !isReachable()) {
        if (showNoConnection) showNoConnection();
        return;
    }
    PayUnfinished();
    // The last level leads to itself: if the highest is 50, then 50 + 1 = 51 is cut back to 50.
    const int32_t next = std::min(PlayedLevel() + 1, DataManager::LevelMapMax());
    if (GameManager::HasInstance()) GameManager::Instance()->SetCurLevel(next);
    if (InGameManager::HasInstance()) InGameManager::Instance()->SetupNewGame();
    Hide();
}

void WinFrame::HalderIteamChange(const EventKey::IteamChange& e) {
    // Changes of other items are ignored; a coin change rewrites the total from the stored amount,
    // not by adding to the text.
    if (e.itemID == ItemID::COIN) ShowCoinTotal();
}

void WinFrame::ShowCoinTotal() {
    if (!txt_CoinTotal) return;
    PlayerData* record = Record();
    txt_CoinTotal->text = std::to_string(record ? record->GetItemSaveByItemId(ItemID::COIN).Amount() : 0);
}

}  // namespace game
