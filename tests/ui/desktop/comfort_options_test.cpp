// The comfort options calm the camera shakes and the hurt blink, at once and after a restart.
#include <gtest/gtest.h>

#include "platform/camera/camera_shake.h"
#include "platform/core/game_object.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/storage/prefs.h"
#include "player/spine_base.h"
#include "tests/player/anim/anim_test_support.h"
#include "tests/support/test_world.h"
#include "ui/desktop/comfort_options.h"

namespace game {
namespace {

using Level = ComfortOptions::Level;

// The largest swing of a first shake over its whole course, units.
float PeakSwing() {
    engine::CameraShake shake;
    shake.Shake({"hit", {1, 1}, 0.5f, 12});
    float peak = 0;
    for (int i = 0; i < 40; ++i) {
        const engine::Vec2 d = shake.Advance(1.0f / 60);
        peak = std::max({peak, std::abs(d.x), std::abs(d.y)});
    }
    return peak;
}

TEST(ComfortOptions, ScaleTheShakeAndTheBlinkAndAreKeptInThePreferenceStore) {
    engine::TestWorld world;
    engine::GameObject* go = engine::GameObject::Create("fighter");
    auto* anim = go->AddComponent<engine::SkeletonAnimation>();
    anim->Initialize(testing_anim::TinySkeleton());
    auto* spine = go->AddComponent<SpineBase>();
    spine->animmation = anim;
    const float full = PeakSwing();
    ASSERT_GT(full, 0.5f);

    struct Case {
        Level level;
        float strength;  // of the shake's swing and of the blink's depth
    };
    for (const Case c : {Case{Level::Reduced, 0.4f}, Case{Level::Off, 0.0f}, Case{Level::On, 1.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.level));
        ComfortOptions::SetShake(c.level);
        ComfortOptions::SetFlash(c.level);
        EXPECT_NEAR(PeakSwing(), full * c.strength, 1e-4f);
        spine->Flash(1.0f);
        EXPECT_NEAR(anim->skeleton().color.a, 1.0f - 0.5f * c.strength, 1e-5f);
        world.StepSeconds(1.2);
        EXPECT_EQ(anim->skeleton().color.a, 1.0f);  // the blink always ends at full opacity
    }

    // Stored under their own keys, and applied again at the next start.
    ComfortOptions::SetShake(Level::Off);
    ComfortOptions::SetFlash(Level::Reduced);
    engine::Prefs::Save();
    engine::Prefs::Reload();
    engine::CameraShake::SetStrengthScale(1);
    SpineBase::flashStrength = 1;
    ComfortOptions::Apply();
    EXPECT_EQ(engine::Prefs::GetInt(ComfortOptions::SHAKE_SAVE), 2);
    EXPECT_EQ(engine::Prefs::GetInt(ComfortOptions::FLASH_SAVE), 1);
    EXPECT_EQ(engine::CameraShake::StrengthScale(), 0.0f);
    EXPECT_FLOAT_EQ(SpineBase::flashStrength, 0.4f);
    // A stored value out of range reads as on.
    engine::Prefs::SetInt(ComfortOptions::SHAKE_SAVE, 7);
    EXPECT_EQ(ComfortOptions::Shake(), Level::On);
    EXPECT_EQ(ComfortOptions::Next(Level::Off), Level::On);
}

}  // namespace
}  // namespace game
