/*
 * Links a particle effect's end to the pool and sets its audio source each time the object is
 * enabled. The sound setting is reached through one query shared by all effects, installed from
 * outside.
 */
#include "framework/enable_auto_recycle.h"

#include "framework/pool_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/weak_ref.h"
#include "platform/render/particle_system.h"

namespace game {
namespace {
std::function<bool()>& soundEnabledQuery() {
    static std::function<bool()> query;
    return query;
}
}  // namespace

void EnableAutoRecycle::SetSoundEnabledQuery(std::function<bool()> query) {
    soundEnabledQuery() = std::move(query);
}

void EnableAutoRecycle::Awake() {
    if (!source) source = GetComponent<engine::AudioSource>();
    if (auto* particles = GetComponent<engine::ParticleSystem>()) {
        // The stop callback holds only a weak reference, so it does nothing if the object is
        // already destroyed.
        engine::WeakRef<engine::GameObject> self(gameObject());
        particles->onStopped = [self] {
            if (engine::GameObject* obj = self.Get()) PoolManager::Recycle(obj);
        };
    }
}

void EnableAutoRecycle::OnEnable() {
    // With no query installed, sound counts as on. The setting is read only here, so a change
    // reaches a playing effect at its next enable.
    if (source) source->SetEnabled(!soundEnabledQuery() || soundEnabledQuery()());
}

}  // namespace game
