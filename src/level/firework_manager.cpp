/*
 * Runs the fireworks as one coroutine at a time: FireWork replaces a running sequence, Run spawns
 * the bursts, and OnDisable stops it.
 */
#include "level/firework_manager.h"

#include "app/sound_manager.h"
#include "framework/pool_extension.h"
#include "platform/core/random.h"
#include "platform/render/particle_system.h"

namespace game {

void FireworkManager::FireWork() {
    StopCoroutine(corutine);
    corutine = StartCoroutine(Run());
}

engine::Coroutine FireworkManager::Run() {
    playing = true;
    if (soundFireWork && SoundManager::HasInstance())
        SoundManager::Instance()->PlaySound(soundFireWork, 1.0f);
    for (int i = 0; i < turnFireWork; ++i) {
        if (rect && !lstPar.empty()) {
            const engine::Template* pick =
                lstPar[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lstPar.size())))];
            if (engine::GameObject* burst = pick ? PoolExtension::Spawn(*pick, rect) : nullptr) {
                const engine::Vec3 c = rect->position();
                // With delta.x 3 and a centre at x 5, bursts land between x 2 and x 8.
                burst->transform()->SetPosition({c.x + engine::Random::Range(-delta.x, delta.x),
                                                 c.y + engine::Random::Range(-delta.y, delta.y), 0});
                if (auto* particles = burst->GetComponent<engine::ParticleSystem>()) particles->Play();
            }
        }
        // Waited even when nothing was spawned, so 10 turns at 0.2 s keep playing true for about 2
        // seconds.
        co_await engine::WaitForSeconds(delayTime);
    }
    co_await engine::NextFrame();
    playing = false;
}

void FireworkManager::OnDisable() {
    StopCoroutine(corutine);
    // A stopped Run does not reach its own last line, so the flag is cleared here.
    playing = false;
}

}  // namespace game
