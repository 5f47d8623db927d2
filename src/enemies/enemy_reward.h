#pragma once

#include "platform/core/component.h"

namespace game {

// Marks an enemy object as one that pays a reward; it carries no data and does nothing.
class EnemyReward final : public engine::Component {
  public:
    EnemyReward() { receivesUpdates_ = false; }
};

}  // namespace game
