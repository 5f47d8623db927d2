#include <gtest/gtest.h>

#include "app/sound_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "tests/platform/input/virtual_pad.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

using engine::testing::SdlPads;
using engine::testing::VirtualPad;

// The game vibrates the device through the sound manager (hits, shakes, the settings switch);
// on a desktop that is the rumble of the pad used last, and only while vibration is on.
TEST(ControlsRumble, ThePadUsedLastRumblesOnlyWhileVibrationIsOn) {
    engine::TestWorld world;
    SdlPads sdl;
    ASSERT_TRUE(sdl.ok) << SDL_GetError();
    engine::sdl::SdlInputPump pump;
    pump.SetControllerDatabase({});
    SoundManager* sound = nullptr;
    engine::BuildObjects(
        [&] { sound = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>(); });
    world.Step();

    sound->Vibrate();  // no pad yet: nothing to shake, nothing breaks
    VirtualPad first("First Pad");
    VirtualPad second("Second Pad");
    SdlPads::Frame(pump);
    second.Set(SDL_CONTROLLER_BUTTON_X, true);
    SdlPads::Frame(pump);

    // SDL drops a request equal to the rumble still running: each step starts from still pads.
    const auto still = [&] {
        for (SDL_JoystickID id : {first.id, second.id})
            SDL_GameControllerRumble(SDL_GameControllerFromInstanceID(id), 0, 0, 0);
    };
    struct Step {
        bool vibrate;
        int first, second;  // rumbles so far
    };
    for (const Step& s : {Step{false, 0, 0}, Step{true, 0, 1}, Step{false, 0, 1}, Step{true, 0, 2}}) {
        sound->SetVibrateEnabled(s.vibrate);
        still();
        sound->Vibrate();
        EXPECT_EQ(first.rumbles, s.first) << "vibration " << s.vibrate;
        EXPECT_EQ(second.rumbles, s.second) << "vibration " << s.vibrate;
    }

    // The other pad takes over once it is used.
    first.Set(SDL_CONTROLLER_BUTTON_A, true);
    SdlPads::Frame(pump);
    still();
    sound->Vibrate();
    EXPECT_EQ(first.rumbles, 1);
    EXPECT_EQ(second.rumbles, 2);
}

}  // namespace
}  // namespace game
