#include <gtest/gtest.h>

#include "tests/platform/core/probe.h"

namespace engine::test {
namespace {

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, TurnOfHalfAboutYMirrorsX) {
    Engine e;
    GameObject* body = GameObject::Create("body");
    GameObject* hand = GameObject::Create("hand", body->transform());
    hand->transform()->SetLocalPosition({1, 2, 0});
    body->transform()->SetLocalPosition({10, 0, 0});
    body->transform()->SetLocalEulerAngles({0, 180, 0});
    ExpectNear(hand->transform()->position(), {9, 2, 0});
    ExpectNear(body->transform()->right(), {-1, 0, 0});
    ExpectNear(body->transform()->up(), {0, 1, 0});
    EXPECT_EQ(hand->transform()->eulerAngles().y, 180);
}

TEST(Transform, SetParentKeepsOrResetsTheWorldPose) {
    Engine e;
    GameObject* p = GameObject::Create("p");
    p->transform()->SetLocalPosition({5, 5, 0});
    p->transform()->SetLocalScale({2, 2, 1});
    p->transform()->SetLocalEulerAngles({0, 0, 90});
    GameObject* kept = GameObject::Create("kept");
    kept->transform()->SetLocalPosition({1, 0, 0});
    kept->transform()->SetParent(p->transform(), true);
    ExpectNear(kept->transform()->position(), {1, 0, 0});
    ExpectNear(kept->transform()->eulerAngles(), {0, 0, 0});
    ExpectNear(kept->transform()->lossyScale(), {1, 1, 1});

    GameObject* moved = GameObject::Create("moved");
    moved->transform()->SetLocalPosition({1, 0, 0});
    moved->transform()->SetParent(p->transform(), false);
    // Local (1,0) scaled by 2 and turned a quarter: (0,2) from the parent.
    ExpectNear(moved->transform()->position(), {5, 7, 0});
    moved->transform()->SetPosition({0, 0, 0});
    ExpectNear(moved->transform()->position(), {0, 0, 0});
}

TEST(Transform, SiblingOrder) {
    Engine e;
    GameObject* p = GameObject::Create("p");
    GameObject* a = GameObject::Create("a", p->transform());
    GameObject* b = GameObject::Create("b", p->transform());
    GameObject* c = GameObject::Create("c", p->transform());
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(p->transform()->GetChild(0), b->transform());
    EXPECT_EQ(p->transform()->GetChild(2), a->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 2);
    c->transform()->SetSiblingIndex(0);
    EXPECT_EQ(p->transform()->GetChild(0), c->transform());
    EXPECT_EQ(p->transform()->Find("b"), b->transform());
}

TEST(Transform, RefusesToParentUnderItsOwnDescendant) {
    Engine e;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a->transform());
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_EQ(b->transform()->parent(), a->transform());
}

}  // namespace
}  // namespace engine::test
