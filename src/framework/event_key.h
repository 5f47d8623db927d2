#pragma once

#include <cstdint>
#include <string>

#include "framework/i_event_args.h"
#include "platform/core/weak_ref.h"

namespace game {

enum class ItemID : int32_t;
class EnemyBase;

// The game's typed events (dispatched through EventDispatcher by value).
namespace EventKey {

// The launch sequence has created every application-wide manager.
struct LoadFinal final : IEventArgs {
    LoadFinal() {}
};

// The requested scene is now the active scene.
struct SceneChange final : IEventArgs {
    explicit SceneChange(std::string nameScene_) : nameScene(std::move(nameScene_)) {}
    std::string nameScene;
};

// A holding changed: curAmount is the amount held after the change, changeAmount the amount the
// caller added or removed, as passed (a removal is not negated).
struct IteamChange final : IEventArgs {
    IteamChange(ItemID itemID_, int32_t curAmount_, int32_t changeAmount_)
        : itemID(itemID_), curAmount(curAmount_), changeAmount(changeAmount_) {}
    ItemID itemID;
    int32_t curAmount;
    int32_t changeAmount;
};

// An enemy has been counted as killed. The enemy may be destroyed before a listener that keeps the
// record looks at it: enemyDie.Get() is then null. Built from an EnemyBase* where EnemyBase is
// complete (the weak reference is taken at the dispatching call).
struct EnemyDie final : IEventArgs {
    explicit EnemyDie(engine::WeakRef<EnemyBase> enemyDie_) : enemyDie(enemyDie_) {}
    engine::WeakRef<EnemyBase> enemyDie;
};

// The hero's heart, damage, weapon or skin changed.
struct PlayerChange final : IEventArgs {
    PlayerChange() {}
};

// A boss took damage.
struct BossGetDame final : IEventArgs {
    BossGetDame() {}
};

// The free spin was taken.
struct SpinChange final : IEventArgs {
    explicit SpinChange(bool GetNew_) : GetNew(GetNew_) {}
    bool GetNew;
};

// The worn skin was set (also when it stays the same).
struct EventSkinChange final : IEventArgs {
    EventSkinChange(ItemID IDBefor_, ItemID IDAfter_) : IDBefor(IDBefor_), IDAfter(IDAfter_) {}
    ItemID IDBefor;
    ItemID IDAfter;
};

// The hero's power level was raised on the home screen.
struct EventUpdatePower final : IEventArgs {
    EventUpdatePower() {}
};

// A level map has been set up for play.
struct EventSetupNewGame final : IEventArgs {
    EventSetupNewGame() {}
};

// The sound-effects switch was set.
struct SoundChange final : IEventArgs {
    explicit SoundChange(bool Enable_) : Enable(Enable_) {}
    bool Enable;
};

// The hero entered a boss area (true) or the boss of the area died (false).
struct BossArea final : IEventArgs {
    explicit BossArea(bool Enter_) : Enter(Enter_) {}
    bool Enter;
};

}  // namespace EventKey
}  // namespace game
