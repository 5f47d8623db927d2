/*
 * Feeds sprite text to PixelArt::Parse and checks both outcomes: malformed input must fail with a
 * message that starts with the file name and line, and good input must give the expected pixels,
 * frames and pivot. The parser cases use inline strings, while the palette and library tests read
 * the shared game palette and the loaded sprites. The library is static, so its test reloads it
 * before looking at errors or sprites.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/render/pixel_art.h"
#include "platform/render/render_device.h"
#include "platform/render/sprite_library.h"

namespace engine {
namespace {

// One bad input: `what` becomes the test's name, `line` is the 1-based line the message must give,
// and `fragment` must occur somewhere in the message.
struct Malformed {
    const char* what;
    const char* text;
    int line;
    const char* fragment;
};

class MalformedSprite : public testing::TestWithParam<Malformed> {};

TEST_P(MalformedSprite, IsReportedWithFileAndLine) {
    const Malformed& m = GetParam();
    PixelArt art;
    std::string error;
    EXPECT_FALSE(PixelArt::Parse(m.text, "sprites/bad.txt", art, error));
    EXPECT_EQ(error.rfind("sprites/bad.txt:" + std::to_string(m.line) + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(m.fragment), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedSprite,
    testing::Values(
        Malformed{"unknown colour", "palette:\n  K #000000\nframe:\nKK\nKZ\n", 5,
                  "unknown colour character 'Z'"},
        Malformed{"ragged row", "palette:\n  K #000000\nframe:\nKKK\nKK\nKKK\n", 5, "ragged row"},
        Malformed{"bad hex", "# a comment\npalette:\n  K #00zz00\nframe:\nK\n", 3, "bad colour '#00zz00'"},
        Malformed{"short hex", "palette:\n  K #fff\nframe:\nK\n", 2, "bad colour"},
        Malformed{"entry without colour", "palette:\n  K\nframe:\nK\n", 2, "palette entry"},
        Malformed{"two-letter name", "palette:\n  KK #000000\nframe:\nK\n", 2, "palette entry"},
        Malformed{"unknown shared palette", "palette: nosuchpalette\nframe:\nK\n", 1, "unknown palette"},
        Malformed{"bad pivot", "palette:\n  K #000000\npivot: half 0\nframe:\nK\n", 3, "pivot"},
        Malformed{"empty frame", "palette:\n  K #000000\nframe:\nK\nframe:\n", 5, "no rows"},
        Malformed{"no frame at all", "palette:\n  K #000000\n", 2, "no frame"},
        Malformed{"misspelt setting", "pivto: 0.5 0\nframe:\nK\n", 1, "unknown setting 'pivto'"},
        Malformed{"second frame wrong", "palette:\n  K #000000\nframe:\nK\nframe:\nK.\n", 6, "'.'"}),
    [](const testing::TestParamInfo<Malformed>& info) {
        std::string name = info.param.what;
        // GoogleTest accepts only letters, digits and underscores here, so "two-letter name"
        // becomes two_letter_name. Names must also stay unique after this replacement. The cast is
        // needed because isalnum is undefined for negative char values.
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST(PixelArt, PixelsFramesPivotAndSharedPaletteComeOutRight) {
    const char* text =
        "# two frames, local colours over the game's\n"
        "palette: game\n"
        "palette:\n"
        "  x #ff000080 half-transparent red\n"
        "pivot: 0.5 0\n"
        "frame:\n"
        "K.x\n"
        "WKx\n"
        "frame:\n"
        "...\n"
        "..K\n";
    PixelArt art;
    std::string error;
    ASSERT_TRUE(PixelArt::Parse(text, "t.txt", art, error)) << error;
    ASSERT_EQ(art.frames.size(), 2u);
    // At takes x then y, with row 0 being the first text row: "K.x" gives K at (0, 0), and the W
    // of "WKx" is at (0, 1).
    const PixelFrame& f = art.frames[0];
    EXPECT_EQ(f.width, 3);
    EXPECT_EQ(f.height, 2);
    EXPECT_EQ(f.At(0, 0), PackRGBA8(Color::FromRGBA8(0x1a, 0x1c, 0x2c)));  // K from the game palette
    EXPECT_EQ(f.At(1, 0), 0u);                                             // transparent
    EXPECT_EQ(f.At(2, 0), PackRGBA8(Color::FromRGBA8(255, 0, 0, 0x80)));
    EXPECT_EQ(f.At(0, 1), PackRGBA8(Color::FromRGBA8(0xf4, 0xf4, 0xf4)));
    EXPECT_EQ(art.frames[1].At(2, 1), f.At(0, 0));
    EXPECT_EQ(art.pivot, Vec2(0.5f, 0));
}

TEST(PixelArt, GamePaletteHasAboutThirtyTwoColours) {
    const Palette* game = Palette::Shared("game");
    ASSERT_NE(game, nullptr);
    EXPECT_GE(game->size(), 28);
    EXPECT_LE(game->size(), 34);
    EXPECT_TRUE(game->Find('K').has_value());
    // '.' is a real entry whose value is 0, which differs from a character that is not in the
    // palette.
    EXPECT_EQ(*game->Find('.'), 0u);
}

TEST(SpriteLibrary, EveryAssetSpriteLoadsAndTheSandboxSetExists) {
    SpriteLibrary::Reload();
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(SpriteLibrary::Errors().empty()) << SpriteLibrary::Errors().front();
    for (const char* name : {"tiles/meadow", "tiles/meadow_fill", "tiles/desert", "tiles/desert_fill",
                             "tiles/snow", "tiles/snow_fill", "tiles/fire", "tiles/fire_fill", "tiles/stone",
                             "props/crate", "props/platform", "backgrounds/meadow", "builtin/white"}) {
        const Sprite* s = SpriteLibrary::Get(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->pixels.size(), static_cast<size_t>(s->width * s->height)) << name;
    }
    EXPECT_EQ(SpriteLibrary::Get("tiles/meadow")->width, 16);
    EXPECT_EQ(SpriteLibrary::FrameCount("props/torch"), 3);
    // Frame indices start at 0, so three frames are 0 to 2, and index 3 gives null instead of
    // wrapping round.
    EXPECT_EQ(SpriteLibrary::Get("props/torch", 3), nullptr);
    EXPECT_EQ(SpriteLibrary::Get("no/such/sprite"), nullptr);
    EXPECT_EQ(SpriteLibrary::Get("palette"), nullptr);  // the palette is not a sprite
}

}  // namespace
}  // namespace engine
