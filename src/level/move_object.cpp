/*
 * Shuttles an object along a straight track with tweens. Start puts it at the near end and
 * schedules BuildLoop, which measures the track and creates the endless sequence.
 */
#include "level/move_object.h"

#include "platform/core/game_object.h"
#include "platform/tween/tween.h"

namespace game {

float MoveObject::TripSeconds() const {
    if (!pointEnd || speed <= 0) return 0;
    const engine::Vec3 a = transform()->position();
    const engine::Vec3 b = pointEnd->position();
    // Depth is left out: only x and y count towards the length.
    const engine::Vec2 d{b.x - a.x, b.y - a.y};
    return d.Length() / speed;
}

void MoveObject::Start() {
    if (!obj) return;
    obj->SetPosition(transform()->position());
    tween.Kill();
    tween = engine::DelayedCall(timeDelayStart, [this] { BuildLoop(); });
    tween.SetRealtime().SetTarget(this);
}

void MoveObject::BuildLoop() {
    if (!obj || !pointEnd) return;
    const engine::Vec3 start = transform()->position();
    const engine::Vec3 end = pointEnd->position();
    const float t = TripSeconds();
    // No length or no speed: nothing to travel (and a loop of no duration would never yield).
    if (t <= 0) return;
    sequence.Kill();
    sequence = engine::Sequence::Create();
    engine::TweenHandle out = engine::TweenPosition(obj, end, t);
    out.SetEase(engine::Ease::Linear);
    engine::TweenHandle back = engine::TweenPosition(obj, start, t);
    back.SetEase(engine::Ease::Linear);
    // With a 6 unit track, a speed of 2 and a rest of 1, one cycle lasts 3 + 1 + 3 + 1 = 8
    // seconds.
    sequence.Append(out).AppendInterval(timeDelayLoop).Append(back).AppendInterval(timeDelayLoop);
    sequence.SetLoops(-1);
    sequence.SetTarget(this);
}

void MoveObject::OnDisable() {
    // The delayed call has to go too, or it could still build the loop after the disable.
    tween.Kill();
    sequence.Kill();
}

}  // namespace game
