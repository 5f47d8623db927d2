#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "content/boss_templates.h"
#include "enemies/bosses/boss_base.h"
#include "enemies/bosses/bullet_cs.h"
#include "enemies/bosses/warrior.h"
#include "enemies/bosses/warrior_attack.h"
#include "framework/pool_extension.h"
#include "level/procamera_controller.h"
#include "platform/camera/camera_controller.h"
#include "platform/camera/camera_numeric_boundaries.h"
#include "platform/camera/camera_rooms.h"
#include "platform/camera/camera_shake.h"
#include "platform/render/camera.h"
#include "tests/enemies/enemy_fixture.h"

namespace game {

// The enemy fixture with the level camera (zoom sizes 5 to 7, one shake preset), the boss
// templates, and counters of the boss events. A warrior stands on a long floor whose walls are
// far off, so bullets fly for seconds.
class BossFixture : public EnemyFixture {
  protected:
    void SetUp() override {
        content::RegisterBossTemplates();
        EnemyFixture::SetUp();
        engine::BuildObjects([this] {
            engine::GameObject* go = engine::GameObject::Create("Main Camera");
            auto* cam = go->AddComponent<engine::Camera>();
            auto* follow = go->AddComponent<engine::CameraController>();
            auto* bounds = go->AddComponent<engine::CameraNumericBoundaries>();
            auto* rooms = go->AddComponent<engine::CameraRooms>();
            rooms->SetEnabled(false);
            shake = go->AddComponent<engine::CameraShake>();
            shake->shakePresets.push_back({"BossDie", {0.5f, 0.4f}, 0.6f, 14});
            camera = go->AddComponent<ProcameraController>();
            camera->proCamera = follow;
            camera->camRoom = rooms;
            camera->camShake = shake;
            camera->camBounds = bounds;
            camera->camera = cam;
            camera->minSize = 5;
            camera->maxSize = 7;
            camera->focus = engine::GameObject::Create("Focus")->transform();
        });
        EventDispatcher::AddListener(this, &BossFixture::OnBossGetDame);
        EventDispatcher::AddListener(this, &BossFixture::OnBossArea);
        bullet = engine::Templates::Find("BossBullet");
        Solid({-60, -1}, {60, 0});
        Solid({-61, -1}, {-60, 30});
        Solid({60, -1}, {61, 30});
        // The hero waits on the floor, far from the fights, rather than falling out of the map.
        PlaceHero({-50, 0});
        Steps(1);
    }

    void TearDown() override {
        EventDispatcher::RemoveListener(this, &BossFixture::OnBossGetDame);
        EventDispatcher::RemoveListener(this, &BossFixture::OnBossArea);
        EnemyFixture::TearDown();
    }

    void OnBossGetDame(const EventKey::BossGetDame&) { ++bossGetDames; }
    void OnBossArea(const EventKey::BossArea& e) { areaEvents.push_back(e.Enter); }

    // The authored warrior on the floor at x, facing left when asked.
    Warrior* SpawnWarrior(float x, bool faceLeft = false) {
        Warrior* w = nullptr;
        engine::BuildObjects([&] {
            engine::GameObject* go =
                engine::Instantiate(*engine::Templates::Find("Boss_Warrior"), map->transform());
            go->transform()->SetPosition({x, 0, 0});
            w = go->GetComponent<Warrior>();
            if (faceLeft) w->display->SetLocalEulerAngles({0, 180, 0});
        });
        return w;
    }

    // Opens the boss area and lets the two-second presentation run out.
    void OpenArea() {
        EventDispatcher::Dispatch(EventKey::BossArea(true));
        Steps(101);
    }

    // Steps until `done` holds (at most `limit` steps of 0.02 s); false when it never did.
    template <class Done>
    bool StepUntil(Done done, int limit = 500) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Steps(1);
        }
        return done();
    }

    // Bullets out of the pool now.
    int Bullets() const { return bullet ? PoolManager::GetSpawnedCount(*bullet) : 0; }
    std::vector<BulletCS*> LiveBullets() const {
        std::vector<BulletCS*> out;
        if (!bullet) return out;
        for (engine::GameObject* go : PoolManager::GetAllSpawned(*bullet))
            if (auto* b = go->GetComponent<BulletCS>()) out.push_back(b);
        return out;
    }

    std::vector<engine::Transform*> CameraTargets() const { return camera->Targets(); }

    ProcameraController* camera = nullptr;
    engine::CameraShake* shake = nullptr;
    const engine::Template* bullet = nullptr;
    int bossGetDames = 0;
    std::vector<bool> areaEvents;
};

}  // namespace game
