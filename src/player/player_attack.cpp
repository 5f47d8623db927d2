#include "player/player_attack.h"

#include <algorithm>

#include "data/type_weapon.h"
#include "data/weapon_data.h"
#include "platform/input/input.h"
#include "player/player.h"

namespace game {

bool PlayerAttack::IsAttacking() const {
    if (!player) return false;
    const EnumPlayerStatus s = player->CurStatus().TypeStatus;
    return std::find(lstStatusIdle.begin(), lstStatusIdle.end(), s) != lstStatusIdle.end();
}

void PlayerAttack::SetUpNoneAttack() {
    TurnAttack.Defaul();
    if (player) player->SetIdleCheckStatus(lstStatusIdle);
}

void PlayerAttack::Update() {
    if (!player) return;
    const EnumPlayerStatus s = player->CurStatus().TypeStatus;
    if (s == EnumPlayerStatus::DIE || s == EnumPlayerStatus::WIN) return;
    if (engine::Input::GetButtonDown("Attack")) inputAttack = true;
    if (inputAttack) HandlePress();
}

void PlayerAttack::HandlePress() {
    inputAttack = false;
    if (TurnAttack.input > 2) return;
    const EnumPlayerStatus s = player->CurStatus().TypeStatus;
    if (TurnAttack.input > 0) {
        if (s == EnumPlayerStatus::ATTACK1 || s == EnumPlayerStatus::ATTACK2 ||
            s == EnumPlayerStatus::ATTACK3) {
            TurnAttack.input += 1;
        }
        return;
    }
    if (player->Weapon && player->Weapon->GetTypeWeapon() == TypeWeapon::LONG) {
        player->SetPlayerStatusCheckRank(EnumPlayerStatus::ATTACK3, [this] { SetUpNoneAttack(); });
        return;
    }
    // The counter is raised before the request so that an animation completing at once (no
    // skeleton) sees the press it belongs to; a refused request takes it back.
    TurnAttack.input = 1;
    if (!player->SetPlayerStatusCheckRank(EnumPlayerStatus::ATTACK1, [this] { DoAttack(); }))
        TurnAttack.input = 0;
}

void PlayerAttack::DoAttack() {
    if (!player) return;
    const EnumPlayerStatus s = player->CurStatus().TypeStatus;
    if (s == EnumPlayerStatus::ATTACK1 && TurnAttack.input > 1) {
        if (player->SetPlayerStatusCheckRank(EnumPlayerStatus::ATTACK2, [this] { DoAttack(); })) return;
    }
    if (player->CurStatus().TypeStatus == EnumPlayerStatus::ATTACK2 && TurnAttack.input > 2) {
        player->SetPlayerStatusCheckRank(EnumPlayerStatus::ATTACK3, [this] { SetUpNoneAttack(); });
        return;
    }
    SetUpNoneAttack();
}

}  // namespace game
