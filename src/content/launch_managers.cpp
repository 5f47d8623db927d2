/*
 * Builds the game manager from its registered template and then its listed managers as children of
 * it, unless a game manager already exists in the instance slot or the scene.
 */
#include "content/launch_managers.h"

#include "app/game_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"

namespace game::content {

void BuildLaunchManagers() {
    if (GameManager::HasInstance() || engine::FindObjectOfType<GameManager>()) return;
    const engine::Template* t = engine::Templates::Find("GameManager");
    engine::GameObject* go = t ? engine::Instantiate(*t) : nullptr;
    GameManager* gm = go ? go->GetComponent<GameManager>() : nullptr;
    if (!gm) return;
    for (const engine::Template* manager : gm->managers)
        if (manager) engine::Instantiate(*manager, gm->transform());
    // Leaves nothing in the list for later code to build twice.
    gm->managers.clear();
}

}  // namespace game::content
