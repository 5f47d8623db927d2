#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/hero_template.h"
#include "content/input_bindings.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "player/player.h"
#include "player/player_death_route.h"
#include "player/player_horizontal.h"
#include "player/player_movement.h"
#include "player/player_vertical.h"
#include "tests/support/test_world.h"

namespace game {

// A fresh engine with the authored hero in a small room: a floor whose top is y = 0 from
// x = -20 to 20, a wall whose left face is x = 6 (y 0 to 12), a ledge (top y = 4) from x = -20 to
// x = -10, and a wall whose right face is x = -14 above the ledge. Frames last one physics step
// (0.02 s) so that every Steps(n) runs exactly n steps.
class HeroFixture : public ::testing::Test {
  protected:
    static constexpr float kWallFace = 6;
    static constexpr float kHalfWidth = 0.3f;  // the hero's body

    void SetUp() override {
        content::RegisterInputBindings();
        PlayerDeathRoute::SetDieHandler([this](Player&) { ++deaths; });
        PlayerDeathRoute::SetReviveHandler([this](Player&) { ++revives; });
        engine::BuildObjects([this] {
            Solid("Floor", {-20, -1}, {20, 0});
            Solid("Wall", {kWallFace, 0}, {kWallFace + 1, 12});
            Solid("Ledge", {-20, 3}, {-10, 4});
            Solid("LedgeWall", {-15, 4}, {-14, 12});
            hero = content::BuildHero({"", true});
        });
        player = hero->GetComponent<Player>();
        movement = hero->GetComponent<PlayerMovement>();
        horizontal = hero->GetComponent<PlayerHorizontal>();
        vertical = hero->GetComponent<PlayerVertical>();
        body = hero->GetComponent<engine::Rigidbody2D>();
        player->SetUpPlayer();
        Place({0, 0});
        Steps(3);
    }

    void TearDown() override {
        PlayerDeathRoute::SetDieHandler(nullptr);
        PlayerDeathRoute::SetReviveHandler(nullptr);
    }

    // A static box from its lower-left to its upper-right corner, on the ground layer.
    void Solid(const char* name, engine::Vec2 min, engine::Vec2 max) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetLayer(content::kLayerGround);
        go->transform()->SetPosition({(min.x + max.x) / 2, (min.y + max.y) / 2, 0});
        go->AddComponent<engine::BoxCollider2D>()->SetSize({max.x - min.x, max.y - min.y});
    }

    // Teleports the hero's feet to `feet`, at rest, and senses the contact there.
    void Place(engine::Vec2 feet) {
        body->SetPosition(feet);
        body->SetVelocity({0, 0});
        movement->SenseContact();
    }

    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            world.StepMicros(20000);
    }
    // The button is down for one frame (its press is seen in that frame's Update).
    void Tap(const char* button) {
        engine::Input::SetVirtualButton(button, true);
        Steps(1);
        engine::Input::SetVirtualButton(button, false);
    }
    void Axis(float value) { engine::Input::SetVirtualAxis("Horizontal", value); }
    // Sets a status through the direct path (no rank check), from any status.
    void Force(EnumPlayerStatus s) {
        std::vector<EnumPlayerStatus> all;
        for (int i = 1; i <= 14; ++i)
            all.push_back(static_cast<EnumPlayerStatus>(i));
        player->SetAnimCheckStatus(s, all);
        ASSERT_EQ(player->CurStatus().TypeStatus, s);
    }
    void FaceLeft() { horizontal->Flip(DirHorizontal::LEFT); }

    EnumPlayerStatus Status() const { return player->CurStatus().TypeStatus; }
    engine::Vec2 Pos() const { return body->position(); }
    engine::Vec2 Vel() const { return body->velocity(); }
    PlayerTourch Touch() const { return movement->PlayerTourch(); }

    engine::TestWorld world;
    engine::GameObject* hero = nullptr;
    Player* player = nullptr;
    PlayerMovement* movement = nullptr;
    PlayerHorizontal* horizontal = nullptr;
    PlayerVertical* vertical = nullptr;
    engine::Rigidbody2D* body = nullptr;
    int deaths = 0;
    int revives = 0;
};

}  // namespace game
