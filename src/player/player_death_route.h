#pragma once

#include <functional>

namespace engine {
class Transform;
}

namespace game {

class Player;

// Where the hero's death goes once the death animation has played. The level manager installs
// the plain death (a life item or the revive screen) and the stunning death (straight to the
// revive screen); until then, or outside a level, the test room installs its own. With nothing
// installed the hero is simply set up again, so a death never leaves the hero frozen.
class PlayerDeathRoute final {
  public:
    using Handler = std::function<void(Player&)>;

    PlayerDeathRoute() = delete;

    // After a death by a plain hit; an empty handler restores the default.
    static void SetDieHandler(Handler handler);
    // After a death by a stunning hit; an empty handler restores the default.
    static void SetReviveHandler(Handler handler);
    // Where the death effect goes (the level map); null puts it at the top of the scene.
    static void SetEffectParent(std::function<engine::Transform*()> provider);

    // Runs the installed plain-death handler.
    static void Die(Player& player);
    // Runs the installed stunning-death handler.
    static void Revive(Player& player);
    // The parent of the death effect, or null.
    static engine::Transform* EffectParent();
};

}  // namespace game
