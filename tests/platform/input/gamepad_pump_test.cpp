/*
 * Feeds virtual SDL controllers through the real input pump and reads the result from Input. A
 * pad's state is set, a frame is run so that SDL's events reach the pump, and then Input is asked
 * what the game would see. Pads may come and go between frames. The second test deals with button
 * mappings from a database file and from the environment. Input and SDL keep state for the whole
 * process, so the tests reset what they touch.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/input/input.h"
#include "tests/platform/input/virtual_pad.h"

namespace engine {
namespace {

using testing::SdlPads;
using testing::VirtualPad;

TEST(GamepadPump, PadsPluggedInMidRunWorkAndAnUnpluggedPadLetsGoOfItsButtons) {
    Input::Reset();
    SdlPads sdl;
    ASSERT_TRUE(sdl.ok) << SDL_GetError();
    sdl::SdlInputPump pump;
    pump.SetControllerDatabase({});
    SdlPads::Frame(pump);
    EXPECT_FALSE(Input::GamepadConnected());

    VirtualPad first("First Pad");
    SdlPads::Frame(pump);
    ASSERT_TRUE(Input::GamepadConnected()) << "no restart needed";
    first.Set(SDL_CONTROLLER_BUTTON_A, true);
    SdlPads::Frame(pump);
    EXPECT_TRUE(Input::GetGamepadButton(GamepadButton::South));
    EXPECT_EQ(Input::LastDevice(), InputDevice::Gamepad);

    // A second pad joins; both hold the south button, the second also the north one.
    VirtualPad second("Second Pad");
    SdlPads::Frame(pump);
    EXPECT_EQ(pump.PadCount(), 2);
    second.Set(SDL_CONTROLLER_BUTTON_A, true);
    second.Set(SDL_CONTROLLER_BUTTON_Y, true);
    SdlPads::Frame(pump);
    // The pad that gave input most recently counts as the last one; once it is gone, the role
    // falls back to the first pad.
    EXPECT_EQ(pump.LastPad(), second.id);
    EXPECT_TRUE(Input::GetGamepadButton(GamepadButton::North));

    second.Unplug();
    // Two frames run before the checks, so the release need not show on the first frame after the
    // unplug.
    SdlPads::Frame(pump);
    SdlPads::Frame(pump);
    EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::North)) << "released with its pad";
    // Input has one south button for both pads, so losing one pad may release it only if no other
    // pad still holds it.
    EXPECT_TRUE(Input::GetGamepadButton(GamepadButton::South)) << "still held by the first pad";
    EXPECT_TRUE(Input::GamepadConnected());
    EXPECT_EQ(pump.LastPad(), first.id);

    first.Unplug();
    SdlPads::Frame(pump);
    SdlPads::Frame(pump);
    EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::South));
    EXPECT_FALSE(Input::GamepadConnected());
    Input::Reset();
}

// SDL's standard layout as a mapping line, with the south and east buttons traded.
std::string TradedMapping(SDL_JoystickGUID guid, const char* name) {
    // SDL writes 32 hex digits and a terminator, so 64 bytes leave room to spare.
    char text[64];
    SDL_JoystickGetGUIDString(guid, text, sizeof text);
    return std::string(text) + "," + name +
           ",a:b1,b:b0,x:b2,y:b3,back:b4,guide:b5,start:b6,leftstick:b7,rightstick:b8,leftshoulder:b9,"
           "rightshoulder:b10,dpup:b11,dpdown:b12,dpleft:b13,dpright:b14,leftx:a0,lefty:a1,rightx:a2,righty:"
           "a3,"
           "lefttrigger:a4,righttrigger:a5,platform:Linux,";
}

TEST(GamepadPump, TheDatabaseAddsMappingsAndTheEnvironmentsStayFirst) {
    Input::Reset();
    // Two USB pads that SDL's own database does not know (vendor 0xcafe).
    const SDL_JoystickGUID fromFile = SDL_JoystickGetGUIDFromString("03000000feca0000adde000001000000");
    const SDL_JoystickGUID fromEnv = SDL_JoystickGetGUIDFromString("03000000feca0000efbe000001000000");
    const std::filesystem::path db = std::filesystem::temp_directory_path() / "blockblade_pad_db.txt";
    {
        // The inner scope closes the stream, so the file is complete on disk before SDL reads it.
        std::ofstream out(db);
        out << "# two pads\n"
            << TradedMapping(fromFile, "Mapped By Database") << "\n"
            << TradedMapping(fromEnv, "Mapped By Database") << "\n";
    }
    // The player's own line for the second pad, read by SDL at start.
    const std::string env = TradedMapping(fromEnv, "Mapped By Player");
    // Must come before SdlPads starts SDL, or the line would be missed. The final 1 replaces a
    // value already set in the environment.
    setenv("SDL_GAMECONTROLLERCONFIG", env.c_str(), 1);
    {
        SdlPads sdl;
        ASSERT_TRUE(sdl.ok);
        // SDL counts only the lines it took: the player's pad keeps its own mapping.
        EXPECT_GE(sdl::SdlInputPump::LoadControllerDatabase(db.string()), 1);
        // A missing file adds nothing and is not an error, so a game can run without a database.
        EXPECT_EQ(sdl::SdlInputPump::LoadControllerDatabase((db.string() + ".missing")), 0);
        const auto mappingOf = [](SDL_JoystickGUID guid) {
            // SDL returns null for an unknown pad, and a std::string must not be built from null.
            // A returned text belongs to the caller and is freed with SDL_free.
            char* m = SDL_GameControllerMappingForGUID(guid);
            const std::string text = m ? m : "";
            SDL_free(m);
            return text;
        };
        EXPECT_NE(mappingOf(fromFile).find("Mapped By Database,a:b1,b:b0"), std::string::npos)
            << mappingOf(fromFile);
        EXPECT_NE(mappingOf(fromEnv).find("Mapped By Player"), std::string::npos) << mappingOf(fromEnv);
    }
    // Left in place, the variable would reach later tests that start SDL in this process.
    unsetenv("SDL_GAMECONTROLLERCONFIG");
    std::filesystem::remove(db);
    Input::Reset();
}

}  // namespace
}  // namespace engine
