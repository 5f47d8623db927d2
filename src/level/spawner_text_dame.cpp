/*
 * Takes a text from the pool, parents it to this spawner and has it show the given content. Debug
 * builds also spawn a sample at the hero's position on a key press.
 */
#include "level/spawner_text_dame.h"

#include "framework/pool_extension.h"
#include "level/in_game_manager.h"
#include "platform/input/input.h"
#include "player/player.h"

namespace game {

TextDameInGame* SpawnerTextDame::Spawner(engine::Vec3 position, const std::string& content,
                                         TextDameInGame::TypeTextShow type) {
    // The result is null without a template or when the pool yields nothing, so callers must check
    // it.
    if (!textPref) return nullptr;
    auto* text = PoolExtension::Spawn<TextDameInGame>(*textPref, transform());
    if (text) text->Show(content, position, type);
    return text;
}

#ifndef NDEBUG
void SpawnerTextDame::Update() {
    const bool up = engine::Input::GetKeyDown(engine::KeyCode::K);
    const bool upDown = engine::Input::GetKeyDown(engine::KeyCode::L);
    if ((!up && !upDown) || !InGameManager::HasInstance()) return;
    Player* hero = InGameManager::Instance()->GetPlayer();
    if (!hero) return;
    // If both keys go down in the same frame, K wins and the text shows as UP.
    Spawner(hero->transform()->position(), "+3",
            up ? TextDameInGame::TypeTextShow::UP : TextDameInGame::TypeTextShow::UP_DOWN);
}
#endif

}  // namespace game
