#pragma once

#include "platform/core/component.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class BeamRayCast;
class EnemyBase;

// Walks an enemy along its platform each physics step while it patrols or chases: stops where
// the ground ends or a wall stands ahead, turning round there only while patrolling.
class EnemyMove : public engine::Component {
  public:
    EnemyBase* enemyBase = nullptr;
    engine::Rigidbody2D* rb2D = nullptr;
    // Patrol speed, units/s.
    float speed = 2;
    // Chase speed, units/s.
    float speedTarget = 8;
    // Hits a wall ahead.
    BeamRayCast* beamFace = nullptr;
    // Hits the ground ahead; nothing means an edge.
    BeamRayCast* beamDownward = nullptr;

    void FixedUpdate() override;

  protected:
    // No ground ahead or a wall ahead.
    virtual bool IsBlocked();
};

}  // namespace game
