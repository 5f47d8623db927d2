/*
 * Turns an enemy's states into clips on track 0, so a new one takes over from the last. The hit,
 * attack and walk requests first ask EnemyBase whether it is dead; without an EnemyBase the enemy
 * counts as alive.
 */
#include "enemies/enemy_anim.h"

#include "app/sound_manager.h"
#include "enemies/enemy_base.h"
#include "platform/core/random.h"
#include "platform/skeleton/skeleton_animation.h"

namespace game {

void EnemyAnim::Awake() {
    if (animmation) {
        animmation->SetEnabled(true);
        // Loading the data replaces the animation state, and with it any listener: load it first.
        if (!animmation->valid() && !animmation->skeletonDataName.empty())
            animmation->Initialize(animmation->skeletonDataName);
    }
    enemyBase = GetComponent<EnemyBase>();
}

bool EnemyAnim::IsDead() const {
    return enemyBase && enemyBase->CurStatus() == EnemyStatus::DIE;
}

void EnemyAnim::PlayClip(const Clip& clip) {
    if (clip && SoundManager::HasInstance()) SoundManager::Instance()->PlaySound(clip, 1.0f);
}

// Has no death check, since EnemyBase sets DIE before calling it.
void EnemyAnim::SetAnimDie(Callback callBack) {
    SetAnim(0, anim_Die, false, std::move(callBack));
    PlayClip(die);
}

void EnemyAnim::SetAnimGetDame(Callback callBack) {
    if (IsDead()) return;
    SetAnim(0, anim_GetDame, false, std::move(callBack));
    PlayClip(getDame);
}

void EnemyAnim::SetAnimAttack(Callback callBack) {
    // The callback is dropped too, so a dead enemy's attack never reports its end.
    if (IsDead()) return;
    const std::string none;
    const std::string& name = lstStrAttack.empty() ? none
                                                   : lstStrAttack[static_cast<size_t>(engine::Random::Range(
                                                         0, static_cast<int>(lstStrAttack.size())))];
    SetAnim(0, name, false, std::move(callBack));
}

void EnemyAnim::SetAnimWalk(Callback callBack) {
    if (IsDead()) return;
    SetAnim(0, anim_Walk, true, std::move(callBack));
}

}  // namespace game
