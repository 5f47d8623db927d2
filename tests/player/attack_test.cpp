#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "content/enemy_templates.h"
#include "content/spawner_templates.h"
#include "content/weapon_templates.h"
#include "data/weapon_data.h"
#include "enemies/enemy_base.h"
#include "framework/event_dispatcher.h"
#include "framework/event_key.h"
#include "framework/pool_manager.h"
#include "platform/skeleton/event.h"
#include "player/character_base.h"
#include "player/player_attack.h"
#include "player/weapon_arrow.h"
#include "tests/player/hero_fixture.h"

namespace game {
namespace {

using S = EnumPlayerStatus;

// A fighter that only records the strikes it takes.
class Dummy final : public CharacterBase {
  public:
    void GetDame(int32_t dame, engine::Object* objMakeDame) override {
        hits.push_back(dame);
        from = objMakeDame;
    }
    std::vector<int32_t> hits;
    engine::Object* from = nullptr;
};

WeaponData Weapon(WeaponID id, TypeWeapon type, int dame) {
    WeaponData::Fields f;
    f.id = id;
    f.type = type;
    f.dame = dame;
    if (type == TypeWeapon::LONG) {
        f.arrowPref = "WeaponArrow";
        f.speed = 12;
    }
    return WeaponData(f);
}

// The hero's room with the pool, the level's spawners and the hero's weapon objects; a tap of
// "Attack" starts a hit whose impact event comes from the hero's skeleton.
class AttackTest : public HeroFixture {
  protected:
    void SetUp() override {
        HeroFixture::SetUp();
        content::RegisterSpawnerTemplates();
        content::RegisterWeaponTemplates();
        engine::BuildObjects([] {
            engine::GameObject::Create("Pool")->AddComponent<PoolManager>();
            content::BuildSpawners(nullptr);
        });
        attack = hero->GetComponent<PlayerAttack>();
        attack->spawnEffectDame = [this](engine::Vec3 p) { effects.push_back(p); };
        arrowPrefab = engine::Templates::Find("WeaponArrow");
        ASSERT_NE(arrowPrefab, nullptr);
        hitEvent.name = attack->eventATK;
    }

    // A fighter's box on the enemy layer, from x0 to x1 and two tiles up from `feetY`.
    Dummy* Target(float x0, float x1, float feetY = 0) {
        Dummy* dummy = nullptr;
        engine::BuildObjects([&] {
            engine::GameObject* go = engine::GameObject::Create("Dummy");
            go->SetLayer(content::kLayerEnemy);
            go->transform()->SetPosition({(x0 + x1) / 2, feetY + 0.9f, 0});
            go->AddComponent<engine::BoxCollider2D>()->SetSize({x1 - x0, 1.8f});
            dummy = go->AddComponent<Dummy>();
        });
        return dummy;
    }

    // Statuses in the order they showed over `frames` steps, pressing at the listed steps.
    std::vector<S> Run(int frames, const std::vector<int>& presses) {
        std::vector<S> seen{Status()};
        for (int i = 0; i < frames; ++i) {
            if (std::find(presses.begin(), presses.end(), i) != presses.end()) {
                Tap("Attack");
            } else {
                Steps(1);
            }
            if (seen.back() != Status()) seen.push_back(Status());
        }
        return seen;
    }

    std::vector<engine::GameObject*> Arrows() const { return PoolManager::GetAllSpawned(*arrowPrefab); }

    PlayerAttack* attack = nullptr;
    const engine::Template* arrowPrefab = nullptr;
    std::vector<engine::Vec3> effects;
    engine::Event hitEvent;
};

TEST_F(AttackTest, ACombosHitsStrikeOncePerImpactEventWhereTheHeroFaces) {
    for (const bool left : {false, true}) {
        SCOPED_TRACE(left ? "facing left" : "facing right");
        const float ahead = left ? -1.0f : 1.0f;
        Dummy* front = Target(left ? -1.3f : 0.7f, left ? -0.7f : 1.3f);
        Dummy* back = Target(left ? 0.7f : -1.3f, left ? 1.3f : -0.7f);
        if (left) FaceLeft();
        effects.clear();

        EXPECT_EQ(Run(80, {0, 3, 6}), (std::vector<S>{S::IDLE, S::ATTACK1, S::ATTACK2, S::ATTACK3, S::IDLE}));
        EXPECT_EQ(front->hits, (std::vector<int32_t>{20, 20, 20}));
        EXPECT_EQ(front->from, hero);
        EXPECT_TRUE(back->hits.empty());
        // Each effect shows where the box is nearest the fist: its face towards the hero.
        ASSERT_EQ(effects.size(), 3u);
        for (const engine::Vec3& p : effects) {
            EXPECT_NEAR(p.x, 0.7f * ahead, 1e-3f);
            EXPECT_NEAR(p.y, 1.0f, 0.03f);  // the hero rests a contact skin above the floor
        }
        engine::Destroy(front->gameObject());
        engine::Destroy(back->gameObject());
        Steps(1);
    }
}

// Which area strikes with which damage, by weapon and contact; a near box lies in every area's
// reach, a far one only in a sword's.
TEST_F(AttackTest, TheImpactUsesTheAreaAndDamageOfWeaponAndContact) {
    const WeaponData sword = Weapon(WeaponID::SWORD_NORMAL, TypeWeapon::SORT, 10);
    const WeaponData bow = Weapon(WeaponID::BOW_NORMAL, TypeWeapon::LONG, 10);
    const WeaponData typeless = Weapon(WeaponID::NONE, TypeWeapon::NONE, 10);
    struct Case {
        const char* name;
        const WeaponData* weapon;
        bool wall;
        int32_t base;
        std::vector<int32_t> near, far;
    };
    const std::vector<Case> cases{
        {"bare hand", nullptr, false, 20, {20}, {}},
        {"sword: 25 + 2.5 rounds to 27", &sword, false, 25, {27}, {27}},
        {"sword: 35 + 3.5 rounds to 39", &sword, false, 35, {39}, {39}},
        {"bare hand on a wall", nullptr, true, 20, {20}, {}},
        {"sword on a wall keeps its bonus", &sword, true, 25, {27}, {27}},
        {"bow on a wall strikes by hand at base damage", &bow, true, 25, {25}, {}},
        {"a weapon of no type strikes nothing", &typeless, false, 25, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // On a wall the hero faces it (right) and strikes behind; on the ground it strikes ahead.
        const engine::Vec2 feet =
            c.wall ? engine::Vec2{kWallFace - kHalfWidth - 0.005f, 3} : engine::Vec2{0, 0};
        const float d = c.wall ? -1.0f : 1.0f;
        Dummy* near = Target(std::min(feet.x + 0.7f * d, feet.x + 1.3f * d),
                             std::max(feet.x + 0.7f * d, feet.x + 1.3f * d), feet.y);
        Dummy* far = Target(std::min(feet.x + 1.5f * d, feet.x + 2.1f * d),
                            std::max(feet.x + 1.5f * d, feet.x + 2.1f * d), feet.y);
        player->SetUpPlayer();
        player->Weapon = c.weapon;
        player->curDame = c.base;
        Place(feet);
        ASSERT_EQ(Touch(), c.wall ? PlayerTourch::WALL : PlayerTourch::GROUND);

        attack->EventDamage(nullptr, hitEvent);
        EXPECT_EQ(near->hits, c.near);
        EXPECT_EQ(far->hits, c.far);
        EXPECT_TRUE(Arrows().empty());
        engine::Destroy(near->gameObject());
        engine::Destroy(far->gameObject());
        Steps(1);
    }
}

TEST_F(AttackTest, AnotherAnimationEventStrikesNothing) {
    Dummy* near = Target(0.7f, 1.3f);
    engine::Event step;
    step.name = "footstep";
    attack->EventDamage(nullptr, step);
    EXPECT_TRUE(near->hits.empty());
}

TEST_F(AttackTest, ARefusedThirdHitEndsTheCombo) {
    // The third hit has no entry in the rank table, so its request is refused.
    std::erase_if(player->lstSortStatus, [](const SortStatus& s) { return s.TypeStatus == S::ATTACK3; });
    EXPECT_EQ(Run(80, {0, 3, 6}), (std::vector<S>{S::IDLE, S::ATTACK1, S::ATTACK2, S::IDLE}));
    EXPECT_EQ(attack->TurnAttack.input, 0);
    Tap("Attack");
    EXPECT_EQ(Status(), S::ATTACK1);

    // A count left over with no hit playing (its completion can never come) starts afresh too.
    Steps(40);
    ASSERT_EQ(Status(), S::IDLE);
    attack->TurnAttack.input = 3;
    Tap("Attack");
    EXPECT_EQ(Status(), S::ATTACK1);
    EXPECT_EQ(attack->TurnAttack.input, 1);
}

TEST_F(AttackTest, ANewLifeStartsWithNoCombo) {
    Tap("Attack");
    Steps(1);
    Tap("Attack");
    ASSERT_EQ(attack->TurnAttack.input, 2);
    player->SetUpPlayer();
    EXPECT_EQ(attack->TurnAttack.input, 0);
    EXPECT_EQ(Status(), S::IDLE);
    EXPECT_EQ(Run(40, {0}), (std::vector<S>{S::IDLE, S::ATTACK1, S::IDLE}));
}

TEST_F(AttackTest, AnArrowPiercesFightersAndEndsAtTheWall) {
    const WeaponData bow = Weapon(WeaponID::BOW_NORMAL, TypeWeapon::LONG, 10);
    player->SetWeapon(&bow);
    Dummy* first = Target(2, 2.4f);
    Dummy* second = Target(4, 4.4f);
    Tap("Attack");
    EXPECT_EQ(Status(), S::ATTACK3);
    Tap("Attack");  // refused while the shot plays: one arrow per shot
    for (int i = 0; i < 15 && Arrows().empty(); ++i)
        Steps(1);
    ASSERT_EQ(Arrows().size(), 1u);
    auto* arrow = Arrows().front()->GetComponent<WeaponArrow>();
    EXPECT_EQ(arrow->dame, 22);
    EXPECT_GT(arrow->rg2D->velocity().x, 11.9f);

    Steps(50);
    EXPECT_EQ(first->hits, (std::vector<int32_t>{22}));
    EXPECT_EQ(second->hits, (std::vector<int32_t>{22}));
    EXPECT_EQ(first->from, arrow->gameObject());
    EXPECT_TRUE(Arrows().empty());
    EXPECT_EQ(PoolManager::GetRecycledCount(*arrowPrefab), PoolManager::GetTotalCount(*arrowPrefab));
    EXPECT_EQ(Status(), S::IDLE);
}

// Facing left over open floor: the arrow flies on until it leaves the level's extent (2 units
// of margin), or without a level until it has flown its range (40 units at 12 units/s).
TEST_F(AttackTest, AStrayArrowIsRecycledOffTheLevel) {
    const WeaponData bow = Weapon(WeaponID::BOW_NORMAL, TypeWeapon::LONG, 10);
    struct Case {
        const char* name;
        std::optional<engine::Rect> bounds;
        float endX;  // the arrow flies while x > endX and ends soon after
    };
    const std::vector<Case> cases{
        {"level extent", engine::Rect{-8, -2, 16, 20}, -10},
        {"no level", std::nullopt, -40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        attack->levelBounds = [&c](engine::Rect& b) {
            if (c.bounds) b = *c.bounds;
            return c.bounds.has_value();
        };
        player->SetUpPlayer();
        player->SetWeapon(&bow);
        Place({0, 0});
        FaceLeft();
        Tap("Attack");
        for (int i = 0; i < 15 && Arrows().empty(); ++i)
            Steps(1);
        ASSERT_EQ(Arrows().size(), 1u);
        engine::Transform* flying = Arrows().front()->transform();
        EXPECT_LT(flying->right().x, -0.99f);
        int steps = 0;
        while (!Arrows().empty() && flying->position().x > c.endX && steps < 400) {
            Steps(1);
            ++steps;
        }
        EXPECT_FALSE(Arrows().empty()) << "ended before x " << c.endX;
        Steps(3);
        EXPECT_TRUE(Arrows().empty()) << "still flying at x " << flying->position().x;
    }
}

TEST_F(AttackTest, ArrowsBelongToTheLevelAndEndWithIt) {
    const WeaponData bow = Weapon(WeaponID::BOW_NORMAL, TypeWeapon::LONG, 10);
    engine::GameObject* map = nullptr;
    engine::BuildObjects([&] { map = engine::GameObject::Create("Map"); });
    attack->levelParent = [&map] { return map ? map->transform() : nullptr; };
    auto shoot = [&] {
        player->SetUpPlayer();
        player->SetWeapon(&bow);
        Place({0, 0});
        FaceLeft();
        Tap("Attack");
        for (int i = 0; i < 15 && Arrows().empty(); ++i)
            Steps(1);
        ASSERT_EQ(Arrows().size(), 1u);
        EXPECT_EQ(Arrows().front()->transform()->parent(), map->transform());
    };

    // A new game ends every arrow still in flight.
    shoot();
    EventDispatcher::Dispatch(EventKey::EventSetupNewGame());
    EXPECT_TRUE(Arrows().empty());

    // Replacing the map takes its arrows along.
    shoot();
    engine::Destroy(map);
    map = nullptr;
    Steps(1);
    EXPECT_TRUE(Arrows().empty());
    EXPECT_EQ(PoolManager::GetTotalCount(*arrowPrefab), PoolManager::GetRecycledCount(*arrowPrefab));
}

TEST_F(AttackTest, AMonsterTakesOneStrikePerHitOfTheCombo) {
    content::RegisterEnemyTemplates();
    EnemyBase* enemy = nullptr;
    engine::BuildObjects([&] {
        engine::GameObject* go = content::BuildEnemy(content::WalkerKind());
        go->transform()->SetPosition({1.0f, 0, 0});
        enemy = go->GetComponent<EnemyBase>();
    });
    // Standing still and never striking back, so that nothing cuts the combo short.
    enemy->SetEnabled(false);
    enemy->curHeart = 1000;
    Steps(2);
    EXPECT_EQ(Run(80, {0, 3, 6}), (std::vector<S>{S::IDLE, S::ATTACK1, S::ATTACK2, S::ATTACK3, S::IDLE}));
    EXPECT_EQ(enemy->curHeart, 1000 - 3 * 20);
    EXPECT_EQ(effects.size(), 3u);
}

}  // namespace
}  // namespace game
