/*
 * Gives the content templates an optional lookup in the main sound library and a builder for ray
 * sensors. Each sensor gets its own child object, so its offset and angle are local and the rays
 * follow the parent as it moves or turns.
 */
#include "content/template_parts.h"

#include "enemies/beam_ray_cast.h"
#include "platform/audio/sound_library.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace game::content {

std::shared_ptr<engine::AudioClip> Sound(std::string_view name) {
    return engine::SoundLibrary::Main().Find(name);
}

BeamRayCast* Beam(engine::Transform* parent, const char* name, engine::Vec3 local, float angleZ, int rays,
                  float space, float distance, int mask) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(local);
    go->transform()->SetLocalEulerAngles({0, 0, angleZ});
    auto* beam = go->AddComponent<BeamRayCast>();
    beam->amountRaycast = rays;
    beam->space = space;
    beam->distance = distance;
    beam->layer = mask;
    return beam;
}

}  // namespace game::content
