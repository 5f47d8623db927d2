/*
 * Checks the transform hierarchy by building small trees, changing local values and comparing the
 * world pose read from a node further down. Expected numbers come from applying a node's scale,
 * then its rotation, then its offset, one parent at a time. The last test interleaves reads and
 * writes on purpose, since a read fills the cached world pose that the next change above has to
 * invalidate.
 */
#include <gtest/gtest.h>

#include "tests/platform/core/probe.h"

namespace engine::test {
namespace {

// Compares with a tolerance because rotations leave small rounding errors, such as a cosine of 90
// degrees that is not quite 0.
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
    // The half turn takes the hand's offset (1,2,0) to (-1,2,0); adding the body's (10,0,0) gives
    // (9,2,0).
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
    // With true the world pose stays, so the local values have to be rewritten to cancel the
    // parent's offset, doubled scale and quarter turn.
    kept->transform()->SetParent(p->transform(), true);
    ExpectNear(kept->transform()->position(), {1, 0, 0});
    ExpectNear(kept->transform()->eulerAngles(), {0, 0, 0});
    ExpectNear(kept->transform()->lossyScale(), {1, 1, 1});

    GameObject* moved = GameObject::Create("moved");
    moved->transform()->SetLocalPosition({1, 0, 0});
    moved->transform()->SetParent(p->transform(), false);
    // Local (1,0) scaled by 2 and turned a quarter: (0,2) from the parent.
    ExpectNear(moved->transform()->position(), {5, 7, 0});
    // SetPosition takes a world point, so the local one must be solved back through the parent's
    // turn and scale.
    moved->transform()->SetPosition({0, 0, 0});
    ExpectNear(moved->transform()->position(), {0, 0, 0});
}

TEST(Transform, SiblingOrder) {
    Engine e;
    GameObject* p = GameObject::Create("p");
    GameObject* a = GameObject::Create("a", p->transform());
    GameObject* b = GameObject::Create("b", p->transform());
    GameObject* c = GameObject::Create("c", p->transform());
    // The order goes from a,b,c to b,c,a here, and moving c to index 0 then gives c,b,a.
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
    // Accepting this would close a loop, and a walk up the parents would never end. The refused
    // call leaves both links as they were.
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_EQ(b->transform()->parent(), a->transform());
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// Adds nothing to Transform; a distinct type is enough to replace a node's plain transform through
// AddComponent.
class OffsetTransform final : public Transform {};

// The world pose is cached: every change above a node, made after the node was read, must show.
TEST(Transform, CachedWorldPoseFollowsEveryChangeAbove) {
    Engine e;
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", root->transform());
    GameObject* leaf = GameObject::Create("leaf", mid->transform());
    leaf->transform()->SetLocalPosition({1, 0, 0});
    // This read matters: it fills the cache, so the checks that follow would catch a stale pose.
    ExpectNear(leaf->transform()->position(), {1, 0, 0});

    root->transform()->SetLocalPosition({10, 0, 0});
    ExpectNear(leaf->transform()->position(), {11, 0, 0});
    mid->transform()->SetLocalEulerAngles({0, 0, 90});
    // The quarter turn of mid takes the leaf's (1,0) to (0,1), and root adds 10 to x.
    ExpectNear(leaf->transform()->position(), {10, 1, 0});
    ExpectNear(leaf->transform()->eulerAngles(), {0, 0, 90});
    // Twice without a read between: the second change must not be lost to the first one's mark.
    root->transform()->SetLocalPosition({20, 0, 0});
    root->transform()->SetLocalScale({2, 2, 1});
    // Below root the leaf sits at (0,1); doubled that is (0,2), then moved by 20.
    ExpectNear(leaf->transform()->position(), {20, 2, 0});
    // A root's own angles are cached too.
    root->transform()->SetLocalEulerAngles({0, 0, 30});
    EXPECT_NEAR(root->transform()->eulerAngles().z, 30, 1e-4f);
    root->transform()->SetLocalEulerAngles({0, 0, 45});
    EXPECT_NEAR(root->transform()->eulerAngles().z, 45, 1e-4f);
    root->transform()->SetLocalEulerAngles({0, 0, 0});

    // Moved under another parent, then the old and the new parent move.
    GameObject* other = GameObject::Create("other");
    other->transform()->SetLocalPosition({0, 5, 0});
    // With false, mid keeps its local quarter turn, so the leaf is at (0,1) from mid and at (0,6)
    // under the new parent.
    mid->transform()->SetParent(other->transform(), false);
    ExpectNear(leaf->transform()->position(), {0, 6, 0});
    // The former parent moves far away; the leaf must no longer follow it.
    root->transform()->SetLocalPosition({-50, 0, 0});
    other->transform()->SetLocalPosition({0, 7, 0});
    ExpectNear(leaf->transform()->position(), {0, 8, 0});

    // A replaced transform keeps its values, and its children follow its later changes.
    const uint64_t stamp = leaf->transform()->WorldChangeStamp();
    // Asking for the stamp must not change it, or a caller comparing stamps would see changes that
    // never happened.
    EXPECT_EQ(leaf->transform()->WorldChangeStamp(), stamp);
    auto* replaced = mid->AddComponent<OffsetTransform>();
    ExpectNear(leaf->transform()->position(), {0, 8, 0});
    EXPECT_NE(leaf->transform()->WorldChangeStamp(), stamp);
    // Proves that the leaf now hangs on the new object: 3 from mid, 7 from other, and 1 from the
    // leaf's own turned offset.
    replaced->SetLocalPosition({3, 0, 0});
    ExpectNear(leaf->transform()->position(), {3, 8, 0});
}

}  // namespace
}  // namespace engine::test
