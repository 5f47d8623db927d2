/*
 * Casts the beam anew each frame and draws it to where it ends. The active state of the line's
 * object is the on/off switch, so a beam without a line never runs. TurnOn stores direction and
 * damage; Update then checks keepOn, casts the ray, hits the hero if he is first in its way, and
 * places the line and end effect.
 */
#include "enemies/laser_base.h"

#include "enemies/detech_player.h"
#include "platform/core/game_object.h"
#include "platform/physics/physics2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "player/player.h"

namespace game {

bool LaserBase::OnLaser() const {
    return line && line->gameObject()->activeSelf();
}

void LaserBase::SetParts(bool on) {
    if (line) line->gameObject()->SetActive(on);
    for (engine::ParticleSystem* p : {particleStart, particleEnd}) {
        if (!p) continue;
        p->gameObject()->SetActive(on);
        if (on) p->Play();
    }
}

void LaserBase::TurnOn(engine::Vec3 dir, int32_t dameLaser) {
    direction = dir.xy();
    dame = dameLaser;
    SetParts(true);
    // Starts the end at the muzzle, so EndPoint does not report the previous beam before the first
    // update.
    endPoint = transform()->position().xy();
}

void LaserBase::TurnOff() {
    SetParts(false);
}

engine::Vec2 LaserBase::EndOnPlayer(engine::Vec2 hitPoint, engine::Vec2 /*fullPoint*/) const {
    return hitPoint;
}

void LaserBase::Update() {
    if (!OnLaser()) return;
    // Asked before the cast, so a beam whose attack was cut short deals no damage in that frame.
    if (keepOn && !keepOn()) {
        TurnOff();
        return;
    }
    const engine::Vec2 start = transform()->position().xy();
    const float length = direction.Length();
    // Box2D asserts on a zero-length ray: a beam with no direction or length draws nothing.
    if (length < 1e-6f || distance <= 0) {
        endPoint = start;
    } else {
        // TurnOn drops z, so the stored direction can be shorter than 1 and is normalised here:
        // (0.6, 0) from (2, 1) with distance 10 gives (1, 0) and a full end of (12, 1).
        const engine::Vec2 dir = direction / length;
        const engine::Vec2 full = start + dir * distance;
        const engine::RaycastHit2D hit = engine::Physics2D::Raycast(start, dir, distance, layerMask);
        if (!hit) {
            endPoint = full;
        } else if (Player* player = DetechPlayer::PlayerOf(hit.collider)) {
            endPoint = EndOnPlayer(hit.point, full);
            player->GetDameStun(dame, nullptr, true);
        } else {
            endPoint = hit.point;
        }
    }
    if (line) {
        line->SetPositionCount(2);
        line->SetPosition(0, {start.x, start.y, 0});
        line->SetPosition(1, {endPoint.x, endPoint.y, 0});
    }
    if (particleEnd) particleEnd->transform()->SetPosition({endPoint.x, endPoint.y, 0});
}

}  // namespace game
