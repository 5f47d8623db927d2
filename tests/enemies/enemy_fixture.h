/*
 * Builds the small running level that the enemy tests act on, so a test only lays ground, spawns a
 * monster, moves the hero and advances time. SetUp registers the templates first, then builds the
 * pool, manager, map, spawners and hero, and last subscribes to EnemyDie. Ground and monsters are
 * parented to the map, and nothing advances until Steps is called. A derived fixture that needs
 * more templates registers them before calling this SetUp.
 */
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "content/enemy_templates.h"
#include "content/hero_template.h"
#include "content/spawner_templates.h"
#include "enemies/enemy_base.h"
#include "framework/event_dispatcher.h"
#include "framework/event_listener.h"
#include "framework/pool_manager.h"
#include "level/in_game_manager.h"
#include "level/level_map.h"
#include "level/spawner_coin.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "player/player.h"
#include "tests/support/test_world.h"

namespace game {

// A fresh engine with a level manager playing a map of level 0 (enemies there have 50 heart and
// 10 damage), the pool, the spawners with a plain test coin, and the authored hero parked far
// away. Frames last one physics step (0.02 s).
class EnemyFixture : public ::testing::Test, public EventListener {
  protected:
    void SetUp() override {
        // This one template is both what the coin spawner drops and the key Coins() counts by, so
        // the two must stay the same object. With no gravity, a coin does not fall away when a
        // test has laid no ground.
        coin = &engine::Templates::Register("TestCoin", [] {
            engine::GameObject* go = engine::GameObject::Create("TestCoin");
            go->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
            return go;
        });
        content::RegisterSpawnerTemplates();
        content::RegisterEnemyTemplates();
        engine::BuildObjects([this] {
            engine::GameObject::Create("Pool")->AddComponent<PoolManager>();
            engine::GameObject* managerObject = engine::GameObject::Create("InGame");
            manager = managerObject->AddComponent<InGameManager>();
            manager->Edit = true;
            map = engine::GameObject::Create("Map", managerObject->transform())->AddComponent<LevelMap>();
            map->level = 0;
            // One counted kill is enough for the manager's KillAllEnemy() to hold.
            map->numberEnemy = 1;
            spawners = content::BuildSpawners(nullptr);
            hero = content::BuildHero({"", false});
            manager->player = hero->GetComponent<Player>();
        });
        spawners->GetComponent<SpawnerCoin>()->coinPref = coin;
        EventDispatcher::AddListener(this, &EnemyFixture::OnEnemyDie);
        Steps(1);
        PlaceHero({-100, 0});
    }

    // The listener is this fixture, which dies with its test, so it has to be unsubscribed here.
    void TearDown() override { EventDispatcher::RemoveListener(this, &EnemyFixture::OnEnemyDie); }

    // Counts events, not corpses: a monster that dies without sending EnemyDie leaves the number
    // unchanged.
    void OnEnemyDie(const EventKey::EnemyDie& /*e*/) { ++enemyDies; }

    // A static ground box from its lower-left to its upper-right corner.
    void Solid(engine::Vec2 min, engine::Vec2 max) {
        engine::BuildObjects([&] {
            engine::GameObject* go = engine::GameObject::Create("Solid", map->transform());
            go->SetLayer(content::kLayerGround);
            // The box is placed by its centre: corners {4, -4} and {20, -3} give centre (12, -3.5)
            // and size 16 by 1, so the walkable top is at max.y.
            go->transform()->SetPosition({(min.x + max.x) / 2, (min.y + max.y) / 2, 0});
            go->AddComponent<engine::BoxCollider2D>()->SetSize({max.x - min.x, max.y - min.y});
        });
    }

    // A monster of `kind` standing on the map at `feet`, facing right.
    EnemyBase* Spawn(const content::EnemyKind& kind, engine::Vec2 feet) {
        EnemyBase* enemy = nullptr;
        engine::BuildObjects([&] {
            engine::GameObject* go = content::BuildEnemy(kind);
            go->transform()->SetParent(map->transform(), false);
            // Set after parenting, so the final position is `feet` whatever the parent change did.
            go->transform()->SetPosition({feet.x, feet.y, 0});
            enemy = go->GetComponent<EnemyBase>();
        });
        return enemy;
    }

    void PlaceHero(engine::Vec2 feet) {
        auto* body = hero->GetComponent<engine::Rigidbody2D>();
        body->SetPosition(feet);
        // Without this, a fall or a knock-back from before the move would carry on at the new
        // place.
        body->SetVelocity({0, 0});
    }

    void Steps(int n) {
        // Fifty steps make one second, so Steps(100) covers 2 s.
        for (int i = 0; i < n; ++i)
            world.StepMicros(20000);
    }

    // A running total for the whole test; compare it with an earlier reading to count one
    // monster's drop.
    int Coins() const { return PoolManager::GetSpawnedCount(*coin); }

    engine::TestWorld world;
    const engine::Template* coin = nullptr;
    InGameManager* manager = nullptr;
    LevelMap* map = nullptr;
    engine::GameObject* spawners = nullptr;
    engine::GameObject* hero = nullptr;
    int enemyDies = 0;
};

}  // namespace game
