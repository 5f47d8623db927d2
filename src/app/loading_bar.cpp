/*
 * Feeds the fill image each frame from two equal halves, managers created and minimum time
 * elapsed, read from the launch singletons; a missing singleton counts as 0.
 */
#include "app/loading_bar.h"

#include <algorithm>

#include "app/game_manager.h"
#include "app/loading_manager.h"
#include "platform/ui/image.h"

namespace game {

float LoadingBar::Progress() {
    float managers = 0;
    if (GameManager::HasInstance()) {
        const GameManager* gm = GameManager::Instance();
        // Started counts as full even with an empty manager list, which the branch below excludes
        // to avoid dividing by zero.
        if (gm->State() == GameManager::States::Started) {
            managers = 1;
        } else if (!gm->managers.empty()) {
            managers =
                static_cast<float>(gm->CreatedManagerCount()) / static_cast<float>(gm->managers.size());
        }
    }
    const float time = LoadingManager::HasInstance() ? LoadingManager::Instance()->ElapsedShare() : 0.0f;
    // With 3 of 6 managers created and a time share of 0.4 this gives 0.25 + 0.2 = 0.45.
    return std::clamp(0.5f * managers + 0.5f * time, 0.0f, 1.0f);
}

void LoadingBar::Start() {
    Update();
}

void LoadingBar::Update() {
    if (fill) fill->fillAmount = Progress();
}

}  // namespace game
