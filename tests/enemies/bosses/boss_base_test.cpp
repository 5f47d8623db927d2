#include <gtest/gtest.h>

#include <algorithm>

#include "enemies/bosses/boss_bar_heart.h"
#include "enemies/bosses/trigger_boss.h"
#include "platform/physics/box_collider2d.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/enemies/bosses/boss_fixture.h"

namespace game {
namespace {

using S = EnemyStatus;

// An arena from x = 0 to 40 (room 22 tall) entered through a trigger at x = 2, with its wall
// behind (displayBoss) and its wall ahead (disabe).
class BossAreaTest : public BossFixture {
  protected:
    void SetUp() override {
        BossFixture::SetUp();
        engine::BuildObjects([this] {
            engine::GameObject* go = engine::GameObject::Create("BossArea", map->transform());
            go->transform()->SetPosition({2, 0, 0});
            auto* box = go->AddComponent<engine::BoxCollider2D>();
            box->SetIsTrigger(true);
            box->SetSize({0.5f, 22});
            box->SetOffset({0, 11});
            trigger = go->AddComponent<TriggerBoss>();
            trigger->col2D = box;
            trigger->rect = {0, -1, 40, 22};
            trigger->displayBoss = engine::GameObject::Create("WallBehind", map->transform());
            trigger->disabe = engine::GameObject::Create("WallAhead", map->transform());
        });
        Steps(1);
    }

    // The hero steps from `from` to `to` (x, on the floor) over a few physics steps.
    void Walk(float from, float to) {
        PlaceHero({from, 0});
        Steps(2);
        PlaceHero({to, 0});
        Steps(2);
    }

    void ExpectDefaultCamera() {
        EXPECT_FALSE(camera->camRoom->enabled());
        EXPECT_TRUE(camera->camRoom->rooms().empty());
        EXPECT_FLOAT_EQ(camera->ViewSize(), camera->GetSizCameraByPercent(camera->ValueSetting()));
    }

    // The view (centre and half sizes at the camera's aspect) lies inside the arena's room.
    void ExpectViewInArena() {
        const engine::Vec2 c = camera->ViewCentre();
        const engine::Vec2 half = camera->proCamera->ViewHalfSize();
        const engine::Rect r = trigger->rect;
        EXPECT_GE(c.x - half.x, r.xMin() - 0.01f);
        EXPECT_LE(c.x + half.x, r.xMax() + 0.01f);
        EXPECT_GE(c.y - half.y, r.yMin() - 0.01f);
        EXPECT_LE(c.y + half.y, r.yMax() + 0.01f);
    }

    engine::Transform* HeroT() const { return hero->transform(); }

    TriggerBoss* trigger = nullptr;
};

// The area opens once, when the hero crosses the entrance to the right: stepping in and back out
// to the left does nothing. Opening shows the wall behind, sets the view to size 10 and locks it
// to the arena, wherever in the arena the hero runs.
TEST_F(BossAreaTest, CrossingToTheRightLocksTheCameraToTheArena) {
    Warrior* w = SpawnWarrior(30, true);
    Walk(1, 2);
    Walk(2, -1);
    EXPECT_TRUE(areaEvents.empty());
    EXPECT_FALSE(trigger->displayBoss->activeSelf());
    ExpectDefaultCamera();

    Walk(1.9f, 4);
    ASSERT_EQ(areaEvents, std::vector<bool>{true});
    EXPECT_TRUE(trigger->displayBoss->activeSelf());
    EXPECT_TRUE(trigger->disabe->activeSelf());
    EXPECT_FLOAT_EQ(camera->ViewSize(), TriggerBoss::kArenaSize);
    EXPECT_TRUE(camera->camRoom->enabled());
    // Once only.
    Walk(4, 1.9f);
    Walk(1.9f, 4);
    EXPECT_EQ(areaEvents.size(), 1u);

    Steps(110);  // the room's transition and the presentation
    EXPECT_EQ(CameraTargets(), std::vector<engine::Transform*>{HeroT()});
    w->gameObject()->SetActive(false);  // the hero alone, running from end to end
    for (const float x : {1.0f, 20.0f, 39.0f, 3.0f}) {
        SCOPED_TRACE(x);
        PlaceHero({x, 0});
        Steps(120);
        ExpectViewInArena();
    }
}

// The presentation: the camera shows the boss, which stands still with the hero in its reach
// for two seconds; any news of the area restarts them; then the camera follows the hero and the
// fight starts.
TEST_F(BossAreaTest, PresentationHoldsTheFightForTwoSeconds) {
    Warrior* w = SpawnWarrior(10, true);
    PlaceHero({5, 0});
    Steps(2);
    const float x = w->transform()->position().x;
    EventDispatcher::Dispatch(EventKey::BossArea(true));
    Steps(1);
    EXPECT_EQ(CameraTargets(), std::vector<engine::Transform*>{w->transform()});
    Steps(49);
    EventDispatcher::Dispatch(EventKey::BossArea(true));  // one second in: starts over
    Steps(97);
    EXPECT_FALSE(w->BossActive());
    EXPECT_EQ(w->CurStatus(), S::IDLE);
    EXPECT_FALSE(w->Attack()->Attacking());
    EXPECT_NEAR(w->transform()->position().x, x, 0.01f);
    EXPECT_EQ(CameraTargets(), std::vector<engine::Transform*>{w->transform()});
    Steps(5);
    EXPECT_TRUE(w->BossActive());
    EXPECT_EQ(CameraTargets(), std::vector<engine::Transform*>{HeroT()});
    EXPECT_TRUE(StepUntil([&] { return w->Attack()->Attacking(); }, 20));
}

// The killing hit shows the boss to the camera for its death; only when the death animation has
// ended does it vanish, shake the view and burst into 15 coins one after another; the last coin
// counts the kill once, and only then the way on opens, the camera returns to the hero and its
// default, and the area ends. Later hits do nothing.
TEST_F(BossAreaTest, DeathBurstsIntoFifteenCoinsThenEndsTheArea) {
    Warrior* w = SpawnWarrior(30, true);
    Walk(1.9f, 4);
    Steps(110);
    ASSERT_TRUE(w->BossActive());

    w->GetDame(w->curHeart + 5, nullptr);
    EXPECT_EQ(w->CurStatus(), S::DIE);
    EXPECT_EQ(CameraTargets(), std::vector<engine::Transform*>{w->transform()});
    Steps(80);  // inside the death animation
    EXPECT_TRUE(w->gameObject()->activeSelf());
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(shake->isShaking());

    ASSERT_TRUE(StepUntil([&] { return !w->gameObject()->activeSelf(); }, 100));
    EXPECT_TRUE(shake->isShaking());
    int previous = Coins();
    EXPECT_GE(previous, 1);
    EXPECT_LT(previous, 3);
    int most = 1;
    while (enemyDies == 0 && most < 1000) {
        Steps(1);
        ++most;
        const int now = Coins();
        EXPECT_LE(now - previous, 1);  // one after another
        previous = now;
        if (enemyDies == 0) {
            EXPECT_TRUE(trigger->disabe->activeSelf());
            EXPECT_EQ(areaEvents.size(), 1u);
        }
    }
    EXPECT_EQ(enemyDies, 1);
    EXPECT_EQ(Coins(), BossBase::kDeathCoins);
    EXPECT_FALSE(trigger->disabe->activeSelf());
    EXPECT_EQ(areaEvents, (std::vector<bool>{true, false}));
    EXPECT_EQ(CameraTargets(), std::vector<engine::Transform*>{HeroT()});
    ExpectDefaultCamera();

    w->GetDame(10, nullptr);
    Steps(300);
    EXPECT_EQ(enemyDies, 1);
    EXPECT_EQ(Coins(), BossBase::kDeathCoins);
}

// A restart in the middle of a fight (the arena's room on, size 10, the boss as the camera's
// subject) gives the default camera back: no room, the player's zoom, the hero followed.
TEST_F(BossAreaTest, RestartMidFightRestoresTheDefaultCamera) {
    camera->SetValueSetting(0.5f);
    SpawnWarrior(30, true);
    Walk(1.9f, 4);
    Steps(20);  // during the presentation: the boss is the subject
    ASSERT_NE(CameraTargets(), std::vector<engine::Transform*>{HeroT()});
    ASSERT_FLOAT_EQ(camera->ViewSize(), TriggerBoss::kArenaSize);

    EventDispatcher::Dispatch(EventKey::EventSetupNewGame());
    ExpectDefaultCamera();
    EXPECT_FLOAT_EQ(camera->ViewSize(), 6);
    EXPECT_EQ(CameraTargets(), std::vector<engine::Transform*>{HeroT()});
    Steps(10);
    EXPECT_EQ(CameraTargets(), std::vector<engine::Transform*>{HeroT()});
}

class BossBarTest : public BossFixture {
  protected:
    void SetUp() override {
        BossFixture::SetUp();
        engine::BuildObjects([this] {
            engine::RectTransform* rt = engine::RectTransform::Create("BossBar");
            fill = engine::RectTransform::Create("Fill", rt)->gameObject()->AddComponent<engine::Image>();
            fill->fillAmount = 1;
            bar = rt->gameObject()->AddComponent<BossBarHeart>();
            bar->rect = rt;
            bar->curBar = fill;
            bar->targetPosition = {0, -190};
            rt->SetAnchoredPosition({0, 190});
        });
        Steps(1);
    }
    float Y() const { return bar->rect->anchoredPosition().y; }

    BossBarHeart* bar = nullptr;
    engine::Image* fill = nullptr;
};

// Before an area opens no boss is set: a hit then shows nothing. The area opening finds the boss
// of the map and slides the bar in over two seconds with an overshoot; hits move the fill to the
// boss's heart; the area ending forgets the boss and puts the bar away at once, and hits after
// it show nothing; a new level also puts it away at once.
TEST_F(BossBarTest, SlidesInFollowsTheHeartAndForgetsTheBoss) {
    Warrior* w = SpawnWarrior(30, true);
    Steps(1);
    w->GetDame(10, nullptr);
    Steps(30);
    EXPECT_EQ(bar->Boss(), nullptr);
    EXPECT_FLOAT_EQ(fill->fillAmount, 1);

    EventDispatcher::Dispatch(EventKey::BossArea(true));
    EXPECT_EQ(bar->Boss(), w);
    float lowest = Y();
    for (int i = 0; i < 99; ++i) {
        Steps(1);
        lowest = std::min(lowest, Y());
    }
    EXPECT_NE(Y(), -190);
    Steps(2);
    EXPECT_FLOAT_EQ(Y(), -190);
    EXPECT_LT(lowest, -190.5f);  // the out-back ease overshoots, then settles
    EXPECT_NEAR(fill->fillAmount, w->PercentHeart(), 1e-4f);

    w->GetDame(w->OriginHeart() / 2, nullptr);
    Steps(30);
    EXPECT_NEAR(fill->fillAmount, w->PercentHeart(), 1e-4f);

    EventDispatcher::Dispatch(EventKey::BossArea(false));
    EXPECT_EQ(bar->Boss(), nullptr);
    EXPECT_FLOAT_EQ(Y(), 190);
    const float shown = fill->fillAmount;
    w->GetDame(10, nullptr);
    Steps(30);
    EXPECT_FLOAT_EQ(fill->fillAmount, shown);

    EventDispatcher::Dispatch(EventKey::BossArea(true));
    Steps(20);
    EventDispatcher::Dispatch(EventKey::EventSetupNewGame());
    EXPECT_FLOAT_EQ(Y(), 190);
    EXPECT_EQ(bar->Boss(), nullptr);
    // The map's boss destroyed (a replay): a hit report finds no boss to read.
    const float before = fill->fillAmount;
    engine::BuildObjects([&] { engine::Destroy(w->gameObject()); });
    Steps(1);
    EventDispatcher::Dispatch(EventKey::BossGetDame());
    Steps(30);
    EXPECT_FLOAT_EQ(fill->fillAmount, before);
}

}  // namespace
}  // namespace game
