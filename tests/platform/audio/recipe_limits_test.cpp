// Recipes that are well formed but ask for too much, or hold numbers no double can: each costs
// its own sound only, with a clear error, and quickly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/audio/sound_library.h"
#include "platform/core/log.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

TEST(RecipeLimits, OversizedOrOutOfRangeRecipesAreThatFilesErrorAndTheRestLoad) {
    const fs::path root =
        fs::temp_directory_path() / ("blockblade_recipe_limits_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "sounds");
    fs::create_directories(root / "music");
    const std::string track = R"([{"instrument": {}, "notes": "C4 1"}])";
    const struct {
        const char* file;
        std::string text;
        const char* why;
    } bad[] = {
        // Inside each field's own limits, but about 10 GB of samples together.
        {"music/huge.json", R"({"tempo": 20, "bars": 256, "beatsPerBar": 16, "tracks": )" + track + "}",
         "longer than the 120 s"},
        {"music/far.json", R"({"tempo": 1e400, "bars": 1, "tracks": )" + track + "}", "out_of_range"},
        {"sounds/far.json", R"({"voices": [{"freq": 1e400, "duration": 0.1}]})", "out_of_range"},
    };
    for (const auto& b : bad)
        std::ofstream(root / b.file) << b.text;
    std::ofstream(root / "sounds" / "beep.json") << R"({"voices": [{"freq": 880, "duration": 0.05}]})";

    SoundLibrary library;
    LogCapture log;
    EXPECT_EQ(library.LoadAll(root.string()), 1);
    EXPECT_TRUE(library.Contains("beep"));
    for (const auto& b : bad) {
        EXPECT_EQ(log.CountContaining((root / b.file).string()), 1) << b.file;
        EXPECT_EQ(log.CountContaining(b.why), b.why == std::string("out_of_range") ? 2 : 1) << b.file;
    }
    fs::remove_all(root);
}

}  // namespace
}  // namespace engine::test
