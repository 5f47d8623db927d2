// Palette files that cannot serve: one naming itself (directly or round a loop) and a folder in
// place of the file. Sprites that use them fail with the palette's own fault, never hang.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/core/assets.h"
#include "platform/render/palette.h"
#include "platform/render/pixel_art.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Gives each test its own asset root holding an empty sprites folder. The process id in the
// folder's name keeps test processes running at the same time apart.
class PaletteFilesTest : public ::testing::Test {
  protected:
    PaletteFilesTest() : saved_(Assets::Root()) {
        root_ = fs::temp_directory_path() / ("blockblade_palettes_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "sprites");
        // saved_ already holds the old root, since the initialiser list runs before this body.
        Assets::SetRoot(root_.string());
        Palette::ClearShared();
    }
    ~PaletteFilesTest() override {
        Assets::SetRoot(saved_);
        Palette::ClearShared();
        fs::remove_all(root_);
    }
    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // palette is loaded.
        std::ofstream(root_ / "sprites" / name) << text;
    }

    std::string saved_;
    fs::path root_;
};

TEST_F(PaletteFilesTest, PalettesNamingThemselvesAreRefused) {
    Write("palette.txt", "palette: game\npalette:\n  K #000000\n");
    Write("palette_a.txt", "palette: b\n");
    Write("palette_b.txt", "palette: a\n");
    // "game" is read from palette.txt and names itself; "a" comes back to itself through "b". The
    // colour in palette.txt does not save it from being refused.
    for (const char* name : {"game", "a"}) {
        std::string error;
        EXPECT_EQ(Palette::Shared(name, &error), nullptr) << name;
        EXPECT_NE(error.find("refers back to itself"), std::string::npos) << error;
    }
}

TEST_F(PaletteFilesTest, AFolderInPlaceOfThePaletteSaysThePaletteCannotBeRead) {
    // On Linux a folder can be opened for reading and fail only at the first read, so checking the
    // open alone would miss this case.
    fs::create_directory(root_ / "sprites" / "palette.txt");
    PixelArt art;
    std::string error;
    EXPECT_FALSE(PixelArt::Parse("palette: game\nframe:\nK\n", "hero.txt", art, error));
    EXPECT_NE(error.find("the palette 'game' cannot be read"), std::string::npos) << error;
    EXPECT_NE(error.find("folder"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
