#pragma once

#include "enemies/enemy_base.h"

namespace game {

// The plain golem: a slow, heavy fighter with exactly the common enemy behaviour.
class Golem final : public EnemyBase {};

}  // namespace game
