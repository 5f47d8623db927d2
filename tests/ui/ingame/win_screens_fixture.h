/*
 * Builds a small world for the end-screen tests and lets them steer rewarded adverts and read what
 * was logged and paid. A screen's advert request lands in the backend set here, which notes the
 * position, keeps the callback and, unless the answer is Later, replies before the request
 * returns. Events go to a real log file in the test world's data folder, which Events reads back.
 * Tests choose the answer before pressing a button.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/event_log.h"
#include "app/frame_manager.h"
#include "content/win_templates.h"
#include "data/data_manager.h"
#include "data/item_id.h"
#include "framework/pool_manager.h"
#include "level/in_game_manager.h"
#include "level/level_adverts.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/test_world.h"

namespace game {

// The end screens as the game builds them, over a level manager with no map or hero: a canvas
// with its frame manager, the record, the pool, and rewarded adverts answered by the test.
class WinScreensFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Input::SetScreenSize(1920, 1080);
        content::RegisterWinTemplates();
        LevelAdverts::SetBackend(nullptr,
                                 [this](std::string_view position, LevelAdverts::RewardCallback done) {
                                     // Each position is followed by a space, so one request reads
                                     // "OpenChest " and a second would show up behind it.
                                     positions += std::string(position) + " ";
                                     // Kept before the reply, because Reply takes the callback
                                     // from this member.
                                     advert = std::move(done);
                                     if (answer != Answer::Later) Reply(answer == Answer::Earned);
                                 });
        std::string error;
        eventsPath = world.dataFolder() + "/events.jsonl";
        // Opened before the objects are built, so that anything they log from their first frame on
        // has a file to go to.
        ASSERT_TRUE(EventLog::Open(eventsPath, error)) << error;
        engine::BuildObjects([this] {
            engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
            engine::GameObject::Create("PoolManager")->AddComponent<PoolManager>();
            auto* levelObject = engine::GameObject::Create("InGameManager");
            manager = levelObject->AddComponent<InGameManager>();
            manager->Edit = true;
            engine::RectTransform* canvas = engine::RectTransform::Create("GameInterface");
            canvas->gameObject()->AddComponent<engine::Canvas>();
            frames = engine::RectTransform::Create("FrameManager", canvas)
                         ->gameObject()
                         ->AddComponent<FrameManager>();
        });
        world.Step(2);
    }
    // Runs before the members are destroyed, so the log is closed while the world that owns its
    // folder still exists.
    void TearDown() override { EventLog::Close(); }

    enum class Answer { Earned, Refused, Later };
    // Answers the advert that is showing, once.
    void Reply(bool earned) {
        // The member is emptied before the callback runs, so a callback that asks for another
        // advert can store it without losing it, and a second Reply does nothing.
        auto done = std::move(advert);
        advert = nullptr;
        if (done) done(earned);
    }
    int Coins() {
        return DataManager::Instance()->GetPlayerData().GetItemSaveByItemId(ItemID::COIN).Amount();
    }
    // Lines of the event log with this event name.
    int Events(const std::string& name, const std::string& with = {}) {
        // Writes out buffered lines first; otherwise the newest events could be absent from the
        // file read below.
        EventLog::Flush();
        std::ifstream in(eventsPath);
        std::string line;
        int n = 0;
        while (std::getline(in, line))
            if (line.find("\"event\":\"" + name + "\"") != std::string::npos &&
                line.find(with) != std::string::npos)
                ++n;
        return n;
    }

    engine::TestWorld world;
    InGameManager* manager = nullptr;
    FrameManager* frames = nullptr;
    Answer answer = Answer::Earned;
    LevelAdverts::RewardCallback advert;
    std::string positions;
    std::string eventsPath;
};

}  // namespace game
