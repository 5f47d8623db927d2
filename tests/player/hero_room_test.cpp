/*
 * Loads the hero room by its scene name, runs it for four simulated seconds and checks where
 * everything ended up. The content is registered before the load, and the hero and the toys are
 * then looked up by type, since the test holds no pointers to them.
 */
#include <gtest/gtest.h>

#include "content/hero_room.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/physics/rigidbody2d.h"
#include "player/player.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

// The test room of --sandbox: the hero stands on the floor and the toys come to rest in the room.
TEST(HeroRoom, HeroStandsAndTheToysSettleOnTheFloor) {
    engine::TestWorld world;
    content::RegisterHeroContent();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(content::HeroRoom::kSceneName));
    world.StepSeconds(4);
    Player* hero = engine::FindObjectOfType<Player>();
    ASSERT_NE(hero, nullptr);
    EXPECT_NEAR(hero->transform()->position().y, 0, 0.05);
    int toys = 0;
    for (engine::Rigidbody2D* body : engine::FindObjectsOfType<engine::Rigidbody2D>()) {
        const std::string& name = body->gameObject()->name();
        // The search also returns other bodies, so toys are told apart by object name.
        if (name != "Crate" && name != "Ball") continue;
        ++toys;
        const engine::Vec3 p = body->transform()->position();
        EXPECT_GT(p.y, 0) << name << " fell through the floor";
        EXPECT_LT(p.y, 4) << name << " is still in the air";
        EXPECT_GT(p.x, 22) << name << " left the corner right of the shelf";
        EXPECT_LT(p.x, 44);
    }
    // Without this count, the checks above would pass in a room with no toys.
    EXPECT_EQ(toys, 6);
}

}  // namespace
}  // namespace game
