#include <gtest/gtest.h>

#include <memory>

#include "platform/render/null_render_device.h"
#include "platform/render/sprite_library.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_mesh.h"
#include "tests/platform/skeleton/test_skeleton_data.h"

namespace engine {
namespace {

class SkeletonTest : public testing::Test {
  protected:
    void SetUp() override {
        data = TestSkeletonData();
        ASSERT_TRUE(data);
        SpriteLibrary::Prepare(device);  // textures, so meshes have something to draw
    }

    // Number of quads the mesh of the skeleton's current look holds.
    int DrawnQuads(const Skeleton& s) {
        SkeletonMesh mesh;
        mesh.Build(s);
        return mesh.quadCount();
    }

    NullRenderDevice device{320, 180};
    std::shared_ptr<const SkeletonData> data;
};

TEST_F(SkeletonTest, WorldTransformsFollowTheParents) {
    Skeleton s(data);
    s.FindBone("arm")->rotation = 90;
    s.FindBone("hand")->scaleX = 2;
    s.UpdateWorldTransform();
    const Bone& hand = *s.FindBone("hand");
    // arm at (1, 0) turned a quarter: the hand's (1, 0) offset points up.
    EXPECT_NEAR(hand.worldX, 1, 1e-5);
    EXPECT_NEAR(hand.worldY, 1, 1e-5);
    EXPECT_NEAR(hand.WorldRotation(), 90, 1e-4);
    const Vec2 p = hand.LocalToSkeleton({1, 0});  // scaled by 2 along the hand's x, which is up
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 3, 1e-5);
    // The figure's own mirror flips x.
    s.scaleX = -1;
    s.UpdateWorldTransform();
    EXPECT_NEAR(s.FindBone("hand")->worldX, -1, 1e-5);
}

TEST_F(SkeletonTest, CompositeSkinDrawsBothSkinsAndUnknownNamesAddNothing) {
    Skeleton s(data);
    s.SetSlotsToSetupPose();
    EXPECT_EQ(DrawnQuads(s), 1);  // only the default skin's body
    Skin composite("Skin");
    composite.AddSkin(data->FindSkin("a"));
    composite.AddSkin(data->FindSkin("b"));
    const size_t before = composite.size();
    composite.AddSkin(data->FindSkin("not in the data"));
    EXPECT_EQ(composite.size(), before);
    s.SetSkin(composite);
    s.SetSlotsToSetupPose();
    EXPECT_EQ(DrawnQuads(s), 3);  // body, hat from "b", glove from "a"
    ASSERT_TRUE(s.FindSlot("hand")->attachment);
    ASSERT_TRUE(s.FindSlot("hat")->attachment);
    // A named skin the data lacks changes nothing.
    EXPECT_FALSE(s.SetSkin("not in the data"));
    EXPECT_EQ(DrawnQuads(s), 3);
    // Wearing one skin alone drops the other's attachments (the names stay, unresolved).
    EXPECT_TRUE(s.SetSkin("a"));
    EXPECT_EQ(s.FindSlot("hat")->attachment, nullptr);
    EXPECT_EQ(DrawnQuads(s), 2);
    // Adding into the worn skin and wearing it again (the pickup path).
    Skin more = *s.skin();
    more.AddSkin(data->FindSkin("b"));
    s.SetSkin(more);
    EXPECT_EQ(DrawnQuads(s), 3);
    s.SetSkin(*s.skin());  // wearing the worn skin again is harmless
    EXPECT_EQ(DrawnQuads(s), 3);
}

TEST_F(SkeletonTest, SetupPoseResetsAttachmentsAndColours) {
    Skeleton s(data);
    s.SetSkin("b");
    s.SetSlotsToSetupPose();
    Slot& hat = *s.FindSlot("hat");
    EXPECT_TRUE(s.SetAttachment("hat", "cap"));
    s.SetAttachment(0, "");
    hat.color = Color::Red();
    EXPECT_EQ(hat.attachment->offset.y, 2);
    EXPECT_EQ(s.slots()[0].attachment, nullptr);
    s.SetSlotsToSetupPose();
    EXPECT_EQ(hat.attachmentName, "hat");
    EXPECT_EQ(hat.attachment->offset.y, 1);
    EXPECT_EQ(hat.color, Color(0, 1, 0, 1));
    EXPECT_NE(s.slots()[0].attachment, nullptr);
    EXPECT_FALSE(s.SetAttachment("no slot", "hat"));
}

TEST_F(SkeletonTest, MeshCarriesSkeletonSlotAndTintColoursAndPlacesQuadsOnBones) {
    Skeleton s(data);
    s.SetSkin("a");
    s.SetSlotsToSetupPose();
    s.color = {1, 0.5f, 1, 0.5f};
    s.UpdateWorldTransform();
    SkeletonMesh mesh;
    mesh.Build(s, Color(1, 1, 0.5f, 1));
    ASSERT_EQ(mesh.quadCount(), 2);
    ASSERT_EQ(mesh.runs().size(), 1u);  // one texture: one run
    const Color body = mesh.vertices()[0].color;
    const Color glove = mesh.vertices()[4].color;
    EXPECT_EQ(body, Color(1, 0.5f, 0.5f, 0.5f));
    EXPECT_NEAR(glove.r, 1, 1e-6);
    EXPECT_NEAR(glove.g, 0, 1e-6);
    EXPECT_NEAR(glove.a, 0.5f * 128 / 255.0f, 1e-6);
    // The glove (0.5 units) is centred on the hand at (2, 0): top-left corner first.
    EXPECT_NEAR(mesh.vertices()[4].position.x, 1.75f, 1e-6);
    EXPECT_NEAR(mesh.vertices()[4].position.y, 0.25f, 1e-6);
    // Fully transparent: nothing to draw.
    s.color.a = 0;
    mesh.Build(s);
    EXPECT_EQ(mesh.quadCount(), 0);
}

}  // namespace
}  // namespace engine
