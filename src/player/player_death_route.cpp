/*
 * Keeps three process-wide callbacks, each in a function-local static reached through its
 * accessor, and routes a death to one of them. Die and Revive both go through Run, which differs
 * only in the handler it receives and falls back to setting the hero up again. The setters simply
 * overwrite, so the last handler installed wins.
 */
#include "player/player_death_route.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "player/player.h"

namespace game {

namespace {

PlayerDeathRoute::Handler& DieHandler() {
    static PlayerDeathRoute::Handler handler;
    return handler;
}

PlayerDeathRoute::Handler& ReviveHandler() {
    static PlayerDeathRoute::Handler handler;
    return handler;
}

std::function<engine::Transform*()>& EffectParentProvider() {
    static std::function<engine::Transform*()> provider;
    return provider;
}

// An empty handler is a normal state here, and the early return keeps SetUpPlayer from also
// running after an installed handler.
void Run(const PlayerDeathRoute::Handler& handler, Player& player) {
    if (handler) {
        handler(player);
        return;
    }
    engine::Log::Debug("Player die");
    player.SetUpPlayer();
}

}  // namespace

void PlayerDeathRoute::SetDieHandler(Handler handler) {
    DieHandler() = std::move(handler);
}

void PlayerDeathRoute::SetReviveHandler(Handler handler) {
    ReviveHandler() = std::move(handler);
}

void PlayerDeathRoute::SetEffectParent(std::function<engine::Transform*()> provider) {
    EffectParentProvider() = std::move(provider);
}

void PlayerDeathRoute::Die(Player& player) {
    Run(DieHandler(), player);
}

void PlayerDeathRoute::Revive(Player& player) {
    Run(ReviveHandler(), player);
}

engine::Transform* PlayerDeathRoute::EffectParent() {
    // The provider is tested first because calling an empty std::function throws
    // std::bad_function_call.
    return EffectParentProvider() ? EffectParentProvider()() : nullptr;
}

// Assigning empty functions also destroys whatever the old handlers had captured.
[[maybe_unused]] const bool kResetWithTheProcess = engine::ProcessState::RegisterReset([] {
    PlayerDeathRoute::SetDieHandler({});
    PlayerDeathRoute::SetReviveHandler({});
    PlayerDeathRoute::SetEffectParent({});
});

}  // namespace game
