// The stored settings text as the player (or anyone) may have edited it.
#include <gtest/gtest.h>

#include <string>

#include "app/setting_save.h"

namespace game {
namespace {

TEST(SettingSaveTest, VolumesAreClampedToZeroToOneAndAlwaysSaveAsNumbers) {
    const struct {
        const char* value;
        float want;
    } cases[] = {{"1e300", 1.0f}, {"-1e300", 0.0f}, {"2.5", 1.0f},
                 {"-0.5", 0.0f},  {"0.25", 0.25f},  {"7", 1.0f}};
    for (const auto& c : cases) {
        const auto save = SettingSave::FromJson(std::string(R"({"MusicVolume":)") + c.value +
                                                R"(,"SoundVolume":)" + c.value + "}");
        ASSERT_TRUE(save) << c.value;
        EXPECT_EQ(save->MusicVolume, c.want) << c.value;
        EXPECT_EQ(save->SoundVolume, c.want) << c.value;
        EXPECT_EQ(save->ToJson().find("null"), std::string::npos) << save->ToJson();
    }
    // Beyond double range, or nested like no settings text: not a settings record.
    EXPECT_FALSE(SettingSave::FromJson(R"({"MusicVolume":1e400})"));
    EXPECT_FALSE(SettingSave::FromJson(R"({"MusicVolume":[[[[[1]]]]]})"));
}

}  // namespace
}  // namespace game
