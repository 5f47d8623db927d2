#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "player/enum_player_status.h"
#include "player/turn_attack.h"

namespace game {

class Player;
class PlayerAnim;
class PlayerMovement;

// The hero's attack presses and three-hit combo: each press while a hit plays queues the next
// hit, which starts when the current hit's animation completes; a bow shot is a one-hit combo.
// The strike itself (the impact event hitting enemies, the arrow) comes with the enemies.
class PlayerAttack final : public engine::Component {
  public:
    // Name of the impact event keyed in the attack animations (authored).
    std::string eventATK;
    Player* player = nullptr;
    PlayerAnim* playerAnim = nullptr;
    PlayerMovement* playerMovemenet = nullptr;
    // The attack statuses (authored; needs ATTACK1, ATTACK2 and ATTACK3).
    std::vector<EnumPlayerStatus> lstStatusIdle;

    game::TurnAttack TurnAttack;

    // True while the hero's status is one of the attack statuses.
    bool IsAttacking() const;
    // Ends the combo and returns to IDLE from an attack status.
    void SetUpNoneAttack();
    // The completion step of a hit: the next queued hit, or the end of the combo.
    void DoAttack();

    void Update() override;

  private:
    // Handles a press waiting in inputAttack.
    void HandlePress();

    bool inputAttack = false;
};

}  // namespace game
