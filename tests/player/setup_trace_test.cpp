// A new life from the saved record, and the per-frame trace line.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "player/hero_trace.h"
#include "tests/player/hero_fixture.h"

namespace game {
namespace {

using S = EnumPlayerStatus;

class SetupTraceTest : public HeroFixture {};

TEST_F(SetupTraceTest, SetUpPlayerTakesHeartDamageAndSkinFromTheSavedRecord) {
    DataManager* data = nullptr;
    engine::BuildObjects([&] { data = engine::GameObject::Create("Data")->AddComponent<DataManager>(); });
    // The hero of the other tests starts with 150 heart and 20 damage; at level 5 both are half as
    // large again, 225 and 30.
    data->GetPlayerData().LevelPlayer = 5;
    data->GetPlayerData().SkinID = ItemID::SKIN_03;
    // The stun takes heart and switches protection on, so the checks below show that SetUpPlayer
    // replaces the state of the old life.
    player->GetDameStun(40, nullptr, true);
    ASSERT_TRUE(player->IsProtect());
    player->SetUpPlayer();
    EXPECT_EQ(player->OriginHeart(), 225);
    EXPECT_EQ(player->curHeart, 225);
    EXPECT_EQ(player->OriginDame(), 30);
    EXPECT_EQ(player->curDame, 30);
    EXPECT_EQ(player->skinID, ItemID::SKIN_03);
    EXPECT_EQ(Status(), S::IDLE);
    EXPECT_FALSE(player->IsProtect());  // a new life clears protection at once
}

TEST_F(SetupTraceTest, TraceLineHoldsTheStateByEnumerationNames) {
    Axis(1);
    Steps(5);
    // The ordered parser keeps the keys in the order they were written; the plain one sorts them,
    // and the key check below would fail.
    const auto line = nlohmann::ordered_json::parse(hero->GetComponent<HeroTrace>()->FrameLine());
    EXPECT_EQ(line["status"], "RUN");
    EXPECT_EQ(line["touch"], "GROUND");
    EXPECT_EQ(line["face"], "RIGHT");
    EXPECT_EQ(line["heart"], 150);
    EXPECT_DOUBLE_EQ(line["vx"].get<double>(), 9.0);
    EXPECT_NEAR(line["x"].get<double>(), Pos().x, 1e-4);
    EXPECT_TRUE(line["frame"].is_number_integer());
    std::vector<std::string> keys;
    for (const auto& item : line.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"frame", "x", "y", "vx", "vy", "status", "touch", "heart",
                                              "face", "dx", "skin"}));
}

// Builds a second hero beside the fixture's own, this one with a file path, and reads the file
// back while that hero still exists, so the lines must already have been written out.
TEST_F(SetupTraceTest, TraceFileGetsOneLinePerFrame) {
    const std::string path = world.dataFolder() + "/trace.jsonl";
    engine::GameObject* traced = nullptr;
    engine::BuildObjects([&] { traced = content::BuildHero({path, false}); });
    traced->GetComponent<Player>()->SetUpPlayer();
    world.Step(10);
    std::ifstream in(path);
    std::string text;
    int lines = 0;
    int lastFrame = -1;
    while (std::getline(in, text)) {
        const auto line = nlohmann::json::parse(text);
        // The first line is compared with itself, because the frame count may start anywhere; each
        // later line must be exactly one higher, so a skipped or doubled frame fails.
        EXPECT_EQ(line["frame"].get<int>(), lastFrame < 0 ? line["frame"].get<int>() : lastFrame + 1);
        lastFrame = line["frame"].get<int>();
        ++lines;
    }
    EXPECT_EQ(lines, 10);
}

}  // namespace
}  // namespace game
