/*
 * Spawns a pooled hit effect and checks that it returns to its pool by itself once it has stopped,
 * and that its audio source follows a sound query installed by the test. The effect comes from a
 * template with a short burst and no continuous emission. It is spawned first with sound off, left
 * to finish, then spawned again with sound on.
 */
#include "framework/enable_auto_recycle.h"

#include <gtest/gtest.h>

#include "framework/pool_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "platform/render/particle_system.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

// A short one-shot burst with a sound, as the game's hit effects are.
const engine::Template& EffectTemplate() {
    static const engine::Template& t = engine::Templates::Register("AutoRecycleTestEffect", [] {
        engine::GameObject* root = engine::GameObject::Create("AutoRecycleTestEffect");
        auto* particles = root->AddComponent<engine::ParticleSystem>();
        particles->duration = 0.1f;
        particles->emissionRate = 0;
        particles->startLifetimeMin = particles->startLifetimeMax = 0.1f;
        particles->bursts.push_back({});
        root->AddComponent<engine::AudioSource>();
        root->AddComponent<EnableAutoRecycle>();
        return root;
    });
    return t;
}

TEST(EnableAutoRecycle, StoppedEffectReturnsToItsPoolAndFollowsTheSoundSwitch) {
    engine::TestWorld world;
    engine::GameObject::Create("PoolManager")->AddComponent<PoolManager>();
    bool soundOn = false;
    EnableAutoRecycle::SetSoundEnabledQuery([&] { return soundOn; });

    engine::GameObject* effect = PoolManager::Spawned(EffectTemplate());
    ASSERT_NE(nullptr, effect);
    EXPECT_EQ(effect->GetComponent<engine::AudioSource>(), effect->GetComponent<EnableAutoRecycle>()->source);
    EXPECT_FALSE(effect->GetComponent<engine::AudioSource>()->enabled());
    // A duration of 0.1 s plus a lifetime of 0.1 s ends the effect after about 0.2 s, well within
    // this half second.
    world.StepSeconds(0.5);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_FALSE(PoolManager::IsPooling(effect));
    EXPECT_EQ(effect, PoolManager::GetAllRecycled(EffectTemplate()).back());

    // The query captured this flag by reference, so changing it is enough for the next spawn.
    soundOn = true;
    engine::GameObject* next = PoolManager::Spawned(EffectTemplate());
    ASSERT_NE(nullptr, next);
    EXPECT_TRUE(next->GetComponent<engine::AudioSource>()->enabled());
    // The query refers to a local variable, so it must be cleared before the test returns.
    EnableAutoRecycle::SetSoundEnabledQuery(nullptr);
}

}  // namespace
}  // namespace game
