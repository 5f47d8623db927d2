/*
 * Loops an object between its parent's origin and one box height below it with a tween sequence,
 * and turns trigger and collision contacts alike into one hit on the hero.
 */
#include "level/spike_cs.h"

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/collision2d.h"
#include "platform/tween/tween.h"
#include "player/player.h"

namespace game {

namespace {
// A fifth of the full heart, rounded half to even.
constexpr float kShareOfHeart = 0.2f;
}  // namespace

float SpikeCS::Height() const {
    // Without a box the height is 0, so both ends of the loop coincide and the spike stays raised.
    return boxCollider ? boxCollider->size().y : 0;
}

void SpikeCS::Start() {
    const float h = Height();
    engine::Transform* t = transform();
    t->SetLocalPosition({0, -h, 0});
    mySequence.Kill();
    mySequence = engine::Sequence::Create();
    engine::TweenHandle up = engine::TweenLocalPosition(t, {0, 0, 0}, timeUp);
    up.SetEase(engine::Ease::OutExpo);
    engine::TweenHandle down = engine::TweenLocalPosition(t, {0, -h, 0}, timeDown);
    down.SetEase(engine::Ease::Linear);
    // With the default times one cycle lasts 0.5 + 1 + 2 = 3.5 seconds.
    mySequence.Append(up).Append(down).AppendInterval(timeDelay);
    mySequence.SetLoops(-1);
    mySequence.SetTarget(this);
}

void SpikeCS::OnDisable() {
    mySequence.Kill();
}

void SpikeCS::OnTriggerEnter2D(engine::Collider2D* other) {
    Hit(other);
}

void SpikeCS::OnCollisionEnter2D(const engine::Collision2D& collision) {
    Hit(collision.collider);
}

void SpikeCS::Hit(engine::Collider2D* other) {
    Player* hero = Player::OnParentOf(other);
    if (!hero) return;
    // Taken from the full heart, not the current one: 12 gives 2.4, so 2; a full heart of 2 gives
    // 0.4, so 0.
    dame = engine::math::RoundToInt(kShareOfHeart * static_cast<float>(hero->OriginHeart()));
    hero->GetDameStun(dame, nullptr, false);
}

}  // namespace game
