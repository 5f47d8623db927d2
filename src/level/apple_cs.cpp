/*
 * Turns the hero's touch into a heal, at once for a free apple or after a rewarded advert answers.
 * The trigger handler remembers the hero and passes a callback to the advert call. Both paths end
 * in Eat, which heals, logs the pickup and switches the apple off.
 */
#include "level/apple_cs.h"

#include <string>

#include "app/event_log.h"
#include "app/text_notify.h"
#include "data/data_manager.h"
#include "level/in_game_manager.h"
#include "level/level_adverts.h"
#include "platform/core/game_object.h"
#include "platform/core/weak_ref.h"
#include "platform/physics/collider2d.h"
#include "player/player.h"
#include "services/game_event.h"
#include "services/game_firebase.h"

namespace game {

namespace {

// The analytics event of a rewarded advert asked for here, with the player's level.
GameEvent RewardedEvent(const char* placement) {
    GameEvent e = GameEvent::Create("rewarded_video").Add("placement", placement);
    if (DataManager::HasInstance())
        e.Add("level", std::to_string(DataManager::Instance()->GetPlayerData().LevelMap));
    return e;
}

// The hero of the running level, looked up when an advert answers (the toucher may be gone).
Player* LevelHero() {
    return InGameManager::HasInstance() ? InGameManager::Instance()->GetPlayer() : nullptr;
}

}  // namespace

void AppleCS::Start() {
    if (icon) icon->SetActive(!noAds);
}

void AppleCS::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!Player::OnParentOf(other)) return;
    heroTouching = Player::OnParentOf(other);
    if (noAds) {
        Eat();
        return;
    }
    GameFirebase::LogEvent(RewardedEvent("appleCS"));
    // The answer may come after the apple is destroyed, so the callback holds a weak reference
    // rather than this.
    engine::WeakRef<AppleCS> self(this);
    LevelAdverts::ShowRewarded("", [self](bool earned) {
        AppleCS* apple = self.Get();
        // An eaten apple is inactive, so if two requests are open, the second answer cannot heal
        // again.
        if (!apple || !apple->gameObject()->activeInHierarchy()) return;
        if (earned) {
            apple->Eat();
        } else if (TextNotify::HasInstance()) {
            TextNotify::Instance()->Show("Ad is not available");
        }
    });
}

void AppleCS::Eat() {
    Player* hero = heroTouching.Get();
    // The toucher may have been destroyed while the advert ran; the level's current hero is healed
    // instead.
    if (!hero) hero = LevelHero();
    if (hero) hero->Healing(percent);
    if (itemBoost) itemBoost->SetActive(false);
    EventLog::Write("pickup", {{"kind", "Apple"}});
    gameObject()->SetActive(false);
}

}  // namespace game
