#include "enemies/bosses/dragon_fire.h"

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics2d.h"
#include "platform/render/particle_system.h"
#include "player/player.h"

namespace game {

namespace {
// The first collider on `mask` a particle meets moving from `from` to `to`: a ray between the two
// points, or, for a particle already inside a body (where a ray reports nothing), that body.
bool Meet(engine::Vec2 from, engine::Vec2 to, uint32_t mask, engine::ParticleHit& hit) {
    const engine::Vec2 step = to - from;
    const float length = step.Length();
    const int layers = static_cast<int>(mask);
    if (length > 1e-6f) {
        if (const engine::RaycastHit2D ray =
                engine::Physics2D::Raycast(from, step / length, length, layers)) {
            hit.point = ray.point;
            hit.normal = ray.normal;
            hit.object = ray.collider->gameObject();
            return true;
        }
    }
    if (engine::Collider2D* inside = engine::Physics2D::OverlapPoint(to, layers)) {
        hit.point = to;
        hit.normal = length > 1e-6f ? step / -length : engine::Vec2{0, 1};
        hit.object = inside->gameObject();
        return true;
    }
    return false;
}
}  // namespace

void DragonFire::Awake() {
    if (!render) return;
    render->collisionEnabled = true;
    render->collisionMask = static_cast<uint32_t>(layerMask);
    render->killOnCollision = true;
    render->collisionQuery = Meet;
    render->onParticleCollision = [this](const engine::ParticleHit& hit) { Burn(hit); };
}

void DragonFire::TurnOn(bool on) {
    if (!render) return;
    if (on)
        render->Play();
    else
        render->Stop(false);
}

void DragonFire::Quench() {
    if (render) render->Stop(true);
}

bool DragonFire::IsOn() const {
    return render && render->isEmitting();
}

void DragonFire::Burn(const engine::ParticleHit& hit) {
    // The hero's colliders sit on children of the hero.
    engine::GameObject* parent = hit.object ? hit.object->parent() : nullptr;
    Player* player = parent ? parent->GetComponent<Player>() : nullptr;
    if (!player) return;
    dame = engine::math::RoundToInt(kShareOfHeart * static_cast<float>(player->OriginHeart()));
    player->GetDameStun(dame, nullptr, false);
}

}  // namespace game
