/*
 * Checks that key names and key codes convert both ways: each code's name must parse back to it,
 * while aliases and letter case matter only when parsing.
 */
#include <gtest/gtest.h>

#include "platform/input/key_code.h"

namespace engine::test {
namespace {

TEST(KeyCode, EveryKeyHasANameThatParsesBack) {
    // None stays out of the round trip: its name is "None", yet parsing "None" gives nullopt.
    for (int i = 1; i < kKeyCodeCount; ++i) {
        const auto key = static_cast<KeyCode>(i);
        const std::string_view name = KeyName(key);
        ASSERT_FALSE(name.empty()) << i;
        EXPECT_EQ(KeyCodeFromName(name), key) << name;
    }
    EXPECT_EQ(KeyName(KeyCode::None), "None");
    // A value outside the enum's range must fall back to "None".
    EXPECT_EQ(KeyName(static_cast<KeyCode>(9999)), "None");
}

TEST(KeyCode, NamesAreCaseInsensitiveWithAliases) {
    struct Case {
        const char* name;
        std::optional<KeyCode> key;
    };
    // Matching is on the whole string, with no trimming: "Left" parses but "Left " gives nullopt.
    const Case cases[] = {
        {"Left", KeyCode::Left},
        {"LEFTARROW", KeyCode::Left},
        {"rightarrow", KeyCode::Right},
        {"space", KeyCode::Space},
        {"x", KeyCode::X},
        {"Enter", KeyCode::Return},
        {"Esc", KeyCode::Escape},
        {"f11", KeyCode::F11},
        {"7", KeyCode::Alpha7},
        {"Alpha7", KeyCode::Alpha7},
        {"Spc", std::nullopt},
        {"", std::nullopt},
        {"None", std::nullopt},
        {"F13", std::nullopt},
        {"Left ", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyCodeFromName(c.name), c.key) << "'" << c.name << "'";
    // Aliases work one way: "rightarrow" parses to Right, which is still named "Right".
    EXPECT_EQ(KeyName(KeyCode::Right), "Right");
    EXPECT_EQ(KeyName(KeyCode::Alpha0), "0");
}

}  // namespace
}  // namespace engine::test
