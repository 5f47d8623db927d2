// Small pieces the content templates share.
#pragma once

#include <memory>
#include <string_view>

#include "platform/core/math.h"

namespace engine {
class AudioClip;
class Transform;
}  // namespace engine

namespace game {
class BeamRayCast;
}

namespace game::content {

// The named sound, or null when the game has none of that name (a template's optional sound).
std::shared_ptr<engine::AudioClip> Sound(std::string_view name);

// A fan of `rays` rays `space` apart, `distance` long, turned `angleZ` degrees, on a child of
// `parent` at `local`, hitting the layers of `mask`.
BeamRayCast* Beam(engine::Transform* parent, const char* name, engine::Vec3 local, float angleZ, int rays,
                  float space, float distance, int mask);

}  // namespace game::content
