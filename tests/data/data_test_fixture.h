#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/data_manager.h"
#include "platform/core/game_object.h"
#include "tests/support/test_world.h"

namespace game {

// A fresh engine with the data manager awake (authored catalogues loaded, new record when the data
// folder holds no save file).
class DataTest : public ::testing::Test {
  protected:
    DataManager* CreateManager() {
        return engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    }
    PlayerData& Record() { return manager->GetPlayerData(); }

    engine::TestWorld world;
    DataManager* manager = CreateManager();
};

}  // namespace game
