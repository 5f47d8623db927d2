#include <random>

#include "physics_fixture.h"
#include "platform/physics/tile_merger.h"

namespace engine::test {
namespace {

using Block = TileMerger::Block;

// Rows are written top first, as maps are; '#' is solid.
std::vector<Block> MergeRows(const std::vector<std::string>& rows) {
    const int h = static_cast<int>(rows.size());
    const int w = static_cast<int>(rows[0].size());
    return TileMerger::Merge(w, h, [&](int x, int y) {
        return rows[static_cast<size_t>(h - 1 - y)][static_cast<size_t>(x)] == '#';
    });
}

TEST(TileMerger, MergesRunsThenEqualRuns) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<Block> expected;
    };
    const Case cases[] = {
        {"flat floor", {"........", "########"}, {{0, 0, 8, 1}}},
        {"thick floor", {"####", "####", "####"}, {{0, 0, 4, 3}}},
        {"step", {"..##", "####"}, {{0, 0, 4, 1}, {2, 1, 2, 1}}},
        {"pillars", {"#..#", "#..#"}, {{0, 0, 1, 2}, {3, 0, 1, 2}}},
        {"wide top over narrow", {"####", ".##.", ".##."}, {{1, 0, 2, 2}, {0, 2, 4, 1}}},
        {"empty", {"....", "...."}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MergeRows(c.rows), c.expected) << c.name;
}

// On random grids the blocks cover every solid cell exactly once and nothing else.
TEST(TileMerger, CoversSolidCellsExactly) {
    std::mt19937 rng(7);
    for (int round = 0; round < 50; ++round) {
        const int w = 1 + static_cast<int>(rng() % 20), h = 1 + static_cast<int>(rng() % 12);
        std::vector<int> grid(static_cast<size_t>(w * h));
        for (int& cell : grid)
            cell = rng() % 3 != 0;
        const auto blocks =
            TileMerger::Merge(w, h, [&](int x, int y) { return grid[static_cast<size_t>(y * w + x)] != 0; });
        std::vector<int> covered(grid.size(), 0);
        for (const Block& b : blocks)
            for (int y = b.y; y < b.y + b.height; ++y)
                for (int x = b.x; x < b.x + b.width; ++x)
                    ++covered[static_cast<size_t>(y * w + x)];
        ASSERT_EQ(covered, grid) << "round " << round;
    }
}

// A flat floor becomes one body with one box; a whole level is still one body.
TEST_F(PhysicsTest, BuiltLevelIsOneBody) {
    const auto floor = MergeRows({"........................................", std::string(40, '#')});
    ASSERT_EQ(floor.size(), 1u);
    GameObject* level =
        TileMerger::Build(MergeRows({"#......#", "#..##..#", "########"}), "tiles", nullptr, {-4, 0});
    auto* rb = level->GetComponent<Rigidbody2D>();
    EXPECT_EQ(rb->bodyType(), RigidbodyType2D::Static);
    EXPECT_EQ(rb->attachedColliders().size(), 4u);  // floor, two wall stubs, the step
    EXPECT_EQ(Physics2D::OverlapPoint({-3.5f, 2.5f}), level->GetComponents<BoxCollider2D>()[1]);  // left wall
    EXPECT_EQ(Physics2D::OverlapPoint({-2.5f, 2.5f}), nullptr);
}

// Slides a box along a 40-tile floor at speed and reports how far it got and its slowest speed.
struct Slide {
    float x;
    float minSpeed;
};
Slide SlideAcross(bool merged) {
    Engine engine;
    const std::string row(40, '#');
    if (merged) {
        TileMerger::Build(MergeRows({row}), "floor", nullptr);
    } else {
        for (int i = 0; i < 40; ++i)
            TileMerger::Build({{i, 0, 1, 1}}, "tile", nullptr);
    }
    GameObject* box = GameObject::Create("box");
    box->transform()->SetPosition({1, 1.5f, 0});
    auto* rb = box->AddComponent<Rigidbody2D>();
    rb->SetFixedRotation(true);
    box->AddComponent<BoxCollider2D>()->SetSharedMaterial({0, 0});
    for (int i = 0; i < 10; ++i)
        engine.Step(Time::kFixedStepMicros);  // settle
    rb->SetVelocity({10, 0});
    Slide s{0, 1e9f};
    for (int i = 0; i < 250 && box->transform()->position().x < 38; ++i) {
        engine.Step(Time::kFixedStepMicros);
        s.minSpeed = std::min(s.minSpeed, rb->velocity().x);
    }
    s.x = box->transform()->position().x;
    return s;
}

// The merged floor has no seams to catch on: a frictionless box keeps its speed all the way.
TEST(TileMergerSlide, NoSnagOnMergedFloor) {
    const Slide merged = SlideAcross(true);
    EXPECT_GE(merged.x, 38.0f);
    EXPECT_NEAR(merged.minSpeed, 10.0f, 0.01f);
    // For comparison only: Box2D 2.4.1's polygon skin lets this box cross separate tiles too,
    // so the figure is recorded rather than asserted.
    const Slide separate = SlideAcross(false);
    RecordProperty("separate_tiles_min_speed", std::to_string(separate.minSpeed));
}

}  // namespace
}  // namespace engine::test
