#include <cmath>

#include "physics_fixture.h"

namespace engine::test {
namespace {

struct CornerCase {
    Vec2 probe;  // centre of a tiny probe box
    bool overlaps;
};

// A 2x2 query box turned 45 degrees has its corners at distance sqrt(2) on the axes: probes
// just inside a corner are found, probes just outside (inside its bounding box) are not.
TEST_F(PhysicsTest, RotatedOverlapBoxIsExactAtCorners) {
    const float r = std::sqrt(2.0f);
    const CornerCase cases[] = {
        {{r - 0.03f, 0}, true},   {{r + 0.03f, 0}, false}, {{0, -r + 0.03f}, true},
        {{0, -r - 0.03f}, false}, {{0.9f, 0.9f}, false},    // bounding-box corner
        {{0.65f, 0.65f}, true},   {{0.73f, 0.73f}, false},  // either side of an edge
    };
    for (const CornerCase& c : cases) {
        GameObject* probe = MakeStatic("probe", c.probe, {0.02f, 0.02f});
        Collider2D* found = Physics2D::OverlapBox({0, 0}, {2, 2}, 45, LayerMask::kEverything);
        EXPECT_EQ(found != nullptr, c.overlaps) << c.probe.x << "," << c.probe.y;
        if (found) {
            EXPECT_EQ(found->gameObject(), probe);
        }
        Destroy(probe);
        StepFixed();
    }
}

// Names, masks and the circle query: every overlapping collider on the mask, exact for circles.
TEST_F(PhysicsTest, OverlapCircleAllFiltersByMask) {
    LayerMask::SetLayerName(8, "Enemy");
    LayerMask::SetLayerName(9, "Ground");
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Nobody"), -1);
    EXPECT_EQ(LayerMask::GetMask({"Enemy", "Ground", "Nobody"}), (1 << 8) | (1 << 9));

    MakeStatic("e1", {1, 0}, {1, 1})->SetLayer(8);
    MakeStatic("e2", {-1.5f, 0}, {1, 1})->SetLayer(8);
    MakeStatic("far", {2.1f, 2.1f}, {1, 1})->SetLayer(8);  // its corner (1.6, 1.6) is 2.26 away
    MakeStatic("wall", {0, 1}, {1, 1})->SetLayer(9);
    const auto hits = Physics2D::OverlapCircleAll({0, 0}, 2.0f, LayerMask::GetMask({"Enemy"}));
    std::vector<std::string> names;
    for (Collider2D* c : hits)
        names.push_back(c->gameObject()->name());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"e1", "e2"}));
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 2.0f, 0).size(), 0u);
}

// The form that fills a caller's list empties it first and finds what the returning form finds.
TEST_F(PhysicsTest, OverlapCircleAllIntoAListReplacesItsContents) {
    MakeStatic("near", {1, 0}, {1, 1});
    MakeStatic("far", {5, 0}, {1, 1});
    std::vector<Collider2D*> hits(3, nullptr);  // stale entries from a previous strike
    Physics2D::OverlapCircleAll({0, 0}, 1.0f, LayerMask::kEverything, hits);
    EXPECT_EQ(hits, Physics2D::OverlapCircleAll({0, 0}, 1.0f));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0]->gameObject()->name(), "near");
    Physics2D::OverlapCircleAll({10, 0}, 1.0f, LayerMask::kEverything, hits);
    EXPECT_TRUE(hits.empty());
}

struct RayCase {
    const char* name;
    Vec2 origin, direction;
    float distance;
    int mask;
    const char* expected;  // object hit, or "" for none
    float expectedDistance;
};

// Rays hit the closest collider on their mask within their length; a ray starting inside a
// collider hits it at distance 0; a zero direction or length never asserts.
TEST_F(PhysicsTest, RaycastTable) {
    MakeStatic("wallA", {3, 0}, {1, 4})->SetLayer(1);  // faces at x = 2.5
    MakeStatic("wallB", {6, 0}, {1, 4})->SetLayer(2);  // faces at x = 5.5
    MakeStatic("sensor", {1, 0}, {0.5f, 0.5f}, true)->SetLayer(3);
    const RayCase cases[] = {
        {"closest of all", {0, 0}, {1, 0}, 10, LayerMask::kEverything, "sensor", 0.75f},
        {"mask skips a layer", {0, 0}, {1, 0}, 10, 1 << 2, "wallB", 5.5f},
        {"mask picks the near wall", {0, 0}, {1, 0}, 10, (1 << 1) | (1 << 2), "wallA", 2.5f},
        {"too short", {0, 1}, {1, 0}, 2, 1 << 1, "", 0},
        {"unnormalised direction", {0, 1}, {0.5f, 0}, 10, 1 << 1, "wallA", 2.5f},
        {"starts inside", {3, 0}, {1, 0}, 10, 1 << 1, "wallA", 0},
        {"zero direction outside", {0, 1}, {0, 0}, 10, LayerMask::kEverything, "", 0},
        {"zero length outside", {0, 1}, {1, 0}, 0, LayerMask::kEverything, "", 0},
        {"infinite length", {0, 1}, {1, 0}, std::numeric_limits<float>::infinity(), 1 << 2, "wallB", 5.5f},
        {"pointing away", {0, 1}, {-1, 0}, 10, LayerMask::kEverything, "", 0},
    };
    for (const RayCase& c : cases) {
        const RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance, c.mask);
        if (std::string(c.expected).empty()) {
            EXPECT_FALSE(hit) << c.name;
            continue;
        }
        ASSERT_TRUE(hit) << c.name;
        EXPECT_EQ(hit.collider->gameObject()->name(), c.expected) << c.name;
        EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-3f) << c.name;
    }
    const RaycastHit2D hit = Physics2D::Raycast({0, 1}, {1, 0}, 10, 1 << 1);
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10).collider->gameObject()->name(), "wallA");
}

// The closest point of a box or circle; a point inside is its own closest point; a collider out
// of the world has none.
TEST_F(PhysicsTest, ClosestPoint) {
    GameObject* box = MakeStatic("box", {0, 0}, {2, 2});
    box->transform()->SetEulerAngles({0, 0, 45});
    GameObject* ball = GameObject::Create("ball");
    ball->transform()->SetPosition({10, 0, 0});
    auto* circle = ball->AddComponent<CircleCollider2D>();
    circle->SetRadius(1);
    auto* boxCollider = box->GetComponent<BoxCollider2D>();
    StepFixed();  // pushes the rotation to the box's static body

    auto p = boxCollider->ClosestPoint({5, 0});
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->x, std::sqrt(2.0f), 1e-3f);
    EXPECT_NEAR(p->y, 0, 1e-3f);
    EXPECT_EQ(*boxCollider->ClosestPoint({0.3f, 0.2f}), Vec2(0.3f, 0.2f));
    auto q = circle->ClosestPoint({10, 5});
    ASSERT_TRUE(q);
    EXPECT_NEAR(q->y, 1.0f, 1e-4f);
    EXPECT_EQ(*circle->ClosestPoint({10.2f, 0.1f}), Vec2(10.2f, 0.1f));

    ball->SetActive(false);
    EXPECT_FALSE(circle->ClosestPoint({0, 0}));
    EXPECT_EQ(Physics2D::OverlapPoint({10, 0}), nullptr);
}

}  // namespace
}  // namespace engine::test
