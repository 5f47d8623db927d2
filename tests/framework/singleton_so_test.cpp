/*
 * Checks how a singleton asset is read from a file named after its type, kept once loaded and
 * dropped by Unload. The loaded asset belongs to the type and outlives a single test, so the
 * fixture unloads it on both sides of each test and points the assets root at a folder of its own
 * process.
 */
#include "framework/singleton_so.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/assets.h"
#include "platform/core/log.h"

namespace game {
namespace {

class TuningAsset final : public SingletonSO<TuningAsset> {
  public:
    std::string text;
    bool LoadAsset(const std::string& t) override {
        text = t;
        // Empty text counts as a failed load, so a file can exist and still be unusable.
        return !t.empty();
    }
};

// Points the assets folder at a temporary one for the test.
class SingletonSOTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savedRoot = engine::Assets::Root();
        dir = std::filesystem::temp_directory_path() / ("blockblade-so-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        engine::Assets::SetRoot(dir.string());
        TuningAsset::Unload();
    }
    void TearDown() override {
        TuningAsset::Unload();
        engine::Assets::SetRoot(savedRoot);
        std::filesystem::remove_all(dir);
    }
    std::string savedRoot;
    std::filesystem::path dir;
};

TEST_F(SingletonSOTest, MissingOrUnusableAssetIsReportedEachTime) {
    engine::LogCapture logs;
    EXPECT_EQ(nullptr, TuningAsset::Instance());
    std::ofstream(dir / "TuningAsset.json") << "";
    // The first lookup had no file and this one has a file that LoadAsset rejects. Both log the
    // same message, hence the count of 2.
    EXPECT_EQ(nullptr, TuningAsset::Instance());
    EXPECT_FALSE(TuningAsset::HasInstance());
    EXPECT_EQ(2, logs.Count("[SINGLETON] The asset TuningAsset could not be found in resource folder!"));
}

TEST_F(SingletonSOTest, AssetIsLoadedOnceByTypeNameAndKept) {
    std::ofstream(dir / "TuningAsset.json") << R"({"speed":3})";
    TuningAsset* asset = TuningAsset::Instance();
    ASSERT_NE(nullptr, asset);
    EXPECT_EQ(R"({"speed":3})", asset->text);
    EXPECT_TRUE(asset->keepLoaded());
    // With the file gone a second load would fail, so the same pointer below must be the kept
    // asset.
    std::filesystem::remove(dir / "TuningAsset.json");
    EXPECT_EQ(asset, TuningAsset::Instance());
    TuningAsset::Unload();
    EXPECT_FALSE(TuningAsset::HasInstance());
}

}  // namespace
}  // namespace game
