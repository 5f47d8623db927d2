// A minimised window pauses the game and holds its sound; restoring gives back what was.
#include <gtest/gtest.h>

#include "app/pause_stack.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "tests/player/anim/anim_test_support.h"
#include "tests/support/test_world.h"
#include "ui/desktop/window_pause.h"

namespace game {
namespace {

TEST(WindowPause, MinimisingPausesAndMutesAndRestoringResumesAsItWas) {
    engine::TestWorld world;
    auto* music = engine::GameObject::Create("music")->AddComponent<engine::AudioSource>();
    music->SetClip(testing_anim::Clip("theme"));
    music->SetLoop(true);
    music->Play();
    world.Step();
    ASSERT_TRUE(music->isPlaying());

    for (const bool popupOpen : {false, true}) {
        SCOPED_TRACE(popupOpen ? "over the pause popup" : "during play");
        const int popup = popupOpen ? PauseStack::Push(true) : 0;
        WindowPause::SetMinimised(true);
        WindowPause::SetMinimised(true);  // a repeated notice changes nothing
        world.Step();
        EXPECT_TRUE(WindowPause::IsMinimised());
        EXPECT_TRUE(PauseStack::IsPaused());
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_FALSE(music->isPlaying());

        WindowPause::SetMinimised(false);
        world.Step();
        EXPECT_FALSE(WindowPause::IsMinimised());
        EXPECT_TRUE(music->isPlaying());
        // The popup's own pause stands; without it the game runs again.
        EXPECT_EQ(PauseStack::IsPaused(), popupOpen);
        EXPECT_EQ(engine::Time::timeScale(), popupOpen ? 0.0f : 1.0f);
        PauseStack::Release(popup);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    }
}

}  // namespace
}  // namespace game
