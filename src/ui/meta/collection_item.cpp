/*
 * Moves one icon with real-time tweens: an optional burst to a scatter point, a straight flight,
 * then Arrive, which recycles the icon and runs the callback. One handle holds the current
 * movement, so a new move, an abort or disabling the icon kills what was running. Abort does not
 * run the callback; the controller pays for a flight it cuts short.
 */
#include "ui/meta/collection_item.h"

#include "app/sound_manager.h"
#include "framework/pool_extension.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui/meta/collection_controller.h"

namespace game {

namespace {
constexpr float kBurstSeconds = 0.5f;
}

void CollectionItem::Show(const engine::Sprite* sprite) {
    if (icon) icon->sprite = sprite;
}

void CollectionItem::Place(engine::Vec2 screen) {
    transform()->SetPosition({screen.x, screen.y, 0});
}

void CollectionItem::Move(engine::Vec2 startPos, engine::Vec2 endPos, Callback callback, float timeDelay) {
    tween.Kill();
    Place(startPos);
    // The duration follows the distance: 3000 pixels at a speed of 1500 take 2 s. A speed of zero
    // or less gives 0 s instead of a division by zero.
    const float seconds = speed > 0 ? engine::Vec2::Distance(startPos, endPos) / speed : 0;
    tween = engine::TweenPosition(transform(), {endPos.x, endPos.y, 0}, seconds)
                .SetEase(engine::Ease::Linear)
                .SetDelay(timeDelay)
                .SetRealtime()
                .SetTarget(this)
                .OnComplete([this, endPos, callback = std::move(callback)] { Arrive(endPos, callback); });
}

void CollectionItem::Move(engine::Vec2 root, engine::Vec2 startPos, engine::Vec2 endPos, Callback callback,
                          float timeDelay) {
    tween.Kill();
    Place(root);
    tween = engine::TweenPosition(transform(), {startPos.x, startPos.y, 0}, kBurstSeconds)
                .SetRealtime()
                .SetTarget(this)
                .OnComplete([this, startPos, endPos, callback = std::move(callback), timeDelay] {
                    // The delay applies to this second leg only, so the burst itself starts
                    // without waiting.
                    Move(startPos, endPos, callback, timeDelay);
                });
}

void CollectionItem::Arrive(engine::Vec2 endPos, const Callback& callback) {
    if (m_sound && SoundManager::HasInstance()) SoundManager::Instance()->PlaySound(m_sound, 1.0f);
    const Callback done = callback;  // the icon goes back to its pool below
    // Cleared before recycling, so the controller counts the icon as returned and AbortIcons
    // passes it by.
    flight = 0;
    PoolExtension::Recycle(gameObject());
    if (parPref && CollectionController::HasInstance()) {
        engine::Transform* parent = CollectionController::Instance()->defaulTarget;
        if (engine::GameObject* effect = PoolExtension::Spawn(*parPref, parent))
            effect->transform()->SetPosition({endPos.x, endPos.y, 0});
    }
    // Runs last, when the icon has left its flight, because it may finish that flight and start
    // others.
    if (done) done();
}

void CollectionItem::Abort() {
    tween.Kill();
    flight = 0;
    PoolExtension::Recycle(gameObject());
}

void CollectionItem::OnDisable() {
    tween.Kill();
}

}  // namespace game
