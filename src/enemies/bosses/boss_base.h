#pragma once

#include <string>

#include "enemies/enemy_base.h"
#include "framework/event_key.h"
#include "platform/tween/tween_handle.h"

namespace game {

// A boss: an enemy that waits in its arena until the boss area opens, shows itself to the camera
// for two seconds, then fights. Its heart shows on the boss heart bar only; its death collapses
// it, bursts it into fifteen coins and only then counts the kill.
class BossBase : public EnemyBase {
  public:
    // Seconds (real time) between the boss area opening and the fight starting.
    static constexpr float TIME_DELAY_BOSS_ACTIVE = 2.0f;
    // Coins of the death burst, and how far above the boss they spring, units.
    static constexpr int kDeathCoins = 15;
    static constexpr float kDeathCoinsHeight = 2;

    // The kind named in the event log ("warrior"); authored.
    std::string kind;

    bool BossActive() const { return bossActive; }

    // Heart and damage from the boss rule of the level map above (authored values outside one).
    void Awake() override;
    // Lowers the heart and tells the heart bar; a boss staggers without a push, text or coin.
    void GetDame(int32_t dame, engine::Object* objMakeDame) override;

  protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void SetupStatus() override;
    void Die(engine::Object* objMakeDame) override;
    void OnDisable() override;
    // Any boss area news restarts the two-second presentation.
    virtual void HalderBossArea(const EventKey::BossArea& e);

    // The camera follows this boss alone, or the hero alone.
    void CameraOnBoss();
    void CameraOnPlayer();
    // The blood burst at the collider point nearest `objMakeDame` (nothing without one).
    void Bleed(engine::Object* objMakeDame);
    // After the death animation: hidden, death effect, shake, the coin burst, then the kill.
    virtual void Collapse();

    bool bossActive = false;
    // The pending end of the presentation.
    engine::TweenHandle tweenActive;
};

}  // namespace game
