/*
 * Loads folders of JSON recipes into a SoundLibrary and checks which names it then offers. The
 * first test writes its own small folder, with one recipe that must be refused, and captures the
 * log to check the messages. The second loads the game's real assets and checks that the listed
 * sounds are there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/audio/audio_clip.h"
#include "platform/audio/sound_library.h"
#include "platform/core/log.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

TEST(SoundLibrary, LoadsEveryGoodRecipeByNameAndSkipsBadOnes) {
    const fs::path root = fs::temp_directory_path() / "blockblade_sound_library";
    // Files left by a run that stopped early would change the count and the list of names.
    fs::remove_all(root);
    fs::create_directories(root / "sounds");
    fs::create_directories(root / "music");
    std::ofstream(root / "sounds" / "beep.json") << R"({"voices": [{"freq": 880, "duration": 0.05}]})";
    // Valid JSON with an unknown wave, so it is the recipe check that refuses it and not the
    // parser.
    std::ofstream(root / "sounds" / "broken.json") << R"({"voices": [{"wave": "kazoo"}]})";
    std::ofstream(root / "music" / "tune.json")
        << R"({"tempo": 240, "bars": 1, "tracks": [{"instrument": {}, "notes": "C4 4, E4, G4, C5"}]})";

    SoundLibrary library;
    // Must exist before LoadAll, or the message about the broken recipe would be missed.
    LogCapture log;
    EXPECT_EQ(library.LoadAll(root.string()), 2);
    // The bad file is named, with what is wrong in it.
    EXPECT_TRUE(log.Contains(
        "[Audio] Bad sound recipe\n <path>: " + (root / "sounds" / "broken.json").string() +
        "\n <error>: voices[0].wave: \"kazoo\" is not a wave (sine, square, triangle, saw, noise, "
        "metal)"));
    // The whole list is compared, so a refused recipe that still left its name behind would fail
    // here. Names are file names without the extension.
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"beep", "tune"}));
    ASSERT_NE(library.Get("beep"), nullptr);
    EXPECT_EQ(library.Get("beep")->name(), "beep");
    // A recipe from the music folder gives a stereo clip, even with an empty instrument.
    EXPECT_EQ(library.Get("tune")->channels(), 2);
    EXPECT_EQ(library.Get("broken"), nullptr);
    EXPECT_EQ(library.Get("missing"), nullptr);
    // Counts one line for the single request above. An unknown name gives null and a log entry, so
    // callers have to check the result.
    EXPECT_EQ(log.CountContaining("No sound named missing"), 1);
    fs::remove_all(root);
}

TEST(SoundLibrary, TheGameAssetsHoldEveryNamedSound) {
    SoundLibrary library;
    // The build must define this macro as the path of the folder that holds the recipes.
    library.LoadAll(BLOCKBLADE_ASSET_DIR);
    // A recipe that is deleted, renamed or refused by LoadAll fails here under its own name.
    // Sounds beyond this list are allowed.
    for (const char* name : {"button_click",
                             "coin",
                             "enemy_die_1",
                             "enemy_die_2",
                             "enemy_die_3",
                             "jump",
                             "double_jump",
                             "land",
                             "dash",
                             "footstep",
                             "hit",
                             "die",
                             "win",
                             "stun",
                             "attack_swing_1",
                             "attack_swing_2",
                             "attack_swing_3",
                             "bow_shot",
                             "arrow_hit",
                             "sword_hit",
                             "heal",
                             "checkpoint",
                             "door_open",
                             "chest_open",
                             "power_up",
                             "explosion",
                             "laser",
                             "boss_roar",
                             "spin_tick",
                             "reward",
                             "error",
                             "pop",
                             "music_menu",
                             "music_game",
                             "music_boss"}) {
        // Shows only that the recipe loaded. Rendering is put off until a clip is heard, so one
        // that renders silence would still pass.
        EXPECT_TRUE(library.Contains(name)) << name;
    }
}

}  // namespace
}  // namespace engine::test
