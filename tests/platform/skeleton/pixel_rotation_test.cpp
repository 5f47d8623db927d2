/*
 * Checks that sprites turned by an angle stay crisp pixel art, first on bare pixel arrays and then
 * through a whole skeleton. The plain tests feed one small hand-made limb to PixelRotation::Rotate
 * and inspect the returned pixels, size and centre, and also check how angles map to cached steps.
 * The fixture registers the same limb as a sprite, parses a two-bone skeleton that wears it, and
 * reads back the quad SkeletonMesh builds. Its sprite must be registered and prepared before a
 * mesh is built.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/render/null_render_device.h"
#include "platform/render/pixel_art.h"
#include "platform/render/sprite_library.h"
#include "platform/skeleton/pixel_rotation.h"
#include "platform/skeleton/rotated_sprite_cache.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_json.h"
#include "platform/skeleton/skeleton_mesh.h"

namespace engine {
namespace {

// The three colours differ once packed, so a test can classify a pixel by plain equality. That
// also means a blended in-between colour at the rim would fail the outline check.
const uint32_t kOutline = PackRGBA8(Color(0.1f, 0.1f, 0.2f, 1));
const uint32_t kFill = PackRGBA8(Color(0.6f, 0.7f, 0.8f, 1));
const uint32_t kHand = PackRGBA8(Color(1, 0.8f, 0.6f, 1));

// An outlined limb like the hero's arms: 4 x 10, two pixels of sleeve and a hand inside.
std::vector<uint32_t> Limb() {
    // Everything starts as outline and the loops overwrite columns 1 to 2 of rows 1 to 8. That
    // leaves a one-pixel border around 16 inner pixels: 12 of sleeve in rows 1 to 6 and 4 of hand
    // in rows 7 and 8.
    std::vector<uint32_t> px(40, kOutline);
    for (int y = 1; y < 9; ++y)
        for (int x = 1; x < 3; ++x)
            px[static_cast<size_t>(y * 4 + x)] = y >= 7 ? kHand : kFill;
    return px;
}

// Coordinates outside the image count as transparent, so callers may probe the neighbours of
// border pixels without a bounds check of their own.
bool Opaque(const PixelRotation::Image& img, int x, int y) {
    return x >= 0 && y >= 0 && x < img.width && y < img.height &&
           UnpackRGBA8(img.pixels[static_cast<size_t>(y * img.width + x)]).a > 0;
}

TEST(PixelRotationTest, QuarterTurnsAreExact) {
    const std::vector<uint32_t> limb = Limb();
    const PixelRotation::Image q = PixelRotation::Rotate(limb.data(), 4, 10, 90);
    ASSERT_EQ(q.width, 10);
    ASSERT_EQ(q.height, 4);
    // Counter-clockwise: the hand at the bottom ends on the right.
    EXPECT_EQ(q.pixels[static_cast<size_t>(1 * 10 + 8)], kHand);
    // Row 0 of the limb is its top, and a counter-clockwise quarter turn sends source (x, y) to
    // (y, 3 - x). Source (2, 8) is hand and lands on (8, 1); source (2, 1) is sleeve and lands on
    // (1, 1).
    EXPECT_EQ(q.pixels[static_cast<size_t>(1 * 10 + 1)], kFill);
    EXPECT_FLOAT_EQ(q.centreX, 5);
    EXPECT_FLOAT_EQ(q.centreY, 2);
    // A negative full turn must normalise to no turn and give back every pixel unchanged.
    const PixelRotation::Image same = PixelRotation::Rotate(limb.data(), 4, 10, -360);
    EXPECT_EQ(same.pixels, limb);
}

TEST(PixelRotationTest, EveryStepKeepsAClosedOneColourOutlineAndTheLimbsArea) {
    const std::vector<uint32_t> limb = Limb();
    for (int step = 0; step < RotatedSpriteCache::kSteps; ++step) {
        const float degrees = static_cast<float>(step) * RotatedSpriteCache::kStepDegrees;
        const PixelRotation::Image img = PixelRotation::Rotate(limb.data(), 4, 10, degrees);
        ASSERT_GT(img.width, 0) << degrees;
        int inside = 0, hand = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                if (!Opaque(img, x, y)) continue;
                const uint32_t p = img.pixels[static_cast<size_t>(y * img.width + x)];
                // Only the four direct neighbours count, so an inner pixel touching the outside at
                // a corner alone is not an edge. A pixel on the image border always is.
                const bool edge = !Opaque(img, x - 1, y) || !Opaque(img, x + 1, y) ||
                                  !Opaque(img, x, y - 1) || !Opaque(img, x, y + 1);
                // Nothing but the outline colour ever meets the transparent outside.
                if (edge) {
                    EXPECT_EQ(p, kOutline) << degrees << " at " << x << "," << y;
                }
                // Hand pixels differ from the outline too, so they are counted both here and in
                // hand.
                inside += p != kOutline;
                hand += p == kHand;
            }
        // 16 pixels of sleeve and hand before the turn; area sampling keeps about as many.
        EXPECT_NEAR(inside, 16, 4) << degrees;
        // The limb has 4 hand pixels; at least half must survive each angle, or the hand would
        // shrink to a speck in mid-swing.
        EXPECT_GE(hand, 2) << degrees;
        // The turn is about the picture's centre.
        EXPECT_NEAR(img.centreX, img.width * 0.5f, 1.5f) << degrees;
        EXPECT_NEAR(img.centreY, img.height * 0.5f, 1.5f) << degrees;
    }
}

TEST(PixelRotationTest, StepsRoundToTheNearestFifteenDegrees) {
    struct Case {
        float degrees;
        int step;
    };
    // Angles wrap in both directions. For example -10 becomes 350, and 350 / 15 = 23.3 gives step
    // 23, while 359 / 15 = 23.9 rounds up to 24, which wraps to 0. The pair 7.4 and 7.6 straddles
    // the 7.5 boundary between steps 0 and 1.
    for (const Case c : {Case{0, 0}, Case{7.4f, 0}, Case{7.6f, 1}, Case{-10, 23}, Case{90, 6}, Case{359, 0},
                         Case{-180, 12}, Case{725, 0}})
        EXPECT_EQ(RotatedSpriteCache::StepOf(c.degrees), c.step) << c.degrees;
}

// A skeleton whose arm bone carries the limb at its own size.
class TurnedMeshTest : public testing::Test {
  protected:
    void SetUp() override {
        PixelArt art;
        art.frames.push_back({4, 10, Limb()});
        SpriteLibrary::Add("test/turned_limb", art);
        RenderDevice::SetCurrent(&device);
        SpriteLibrary::Prepare(device);
        std::string error;
        // The arm sits at (0.03, 1.01), which is 0.48 and 16.16 in sixteenths, so an unsnapped
        // quad would miss the pixel grid. The attachment's -0.3 offset makes its centre swing
        // around the bone as the arm turns.
        data = SkeletonJson::Parse(R"({
          "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 0.03, "y": 1.01}],
          "slots": [{"name": "arm", "bone": "arm", "attachment": "arm"}],
          "skins": {"default": {"arm": {"arm": {"sprite": "test/turned_limb", "y": -0.3}}}},
          "animations": {}
        })",
                                   "turned.json", error);
        ASSERT_TRUE(data) << error;
    }
    void TearDown() override {
        // The cache is emptied while the device is still current, and the current device is unset
        // before the fixture's own device is destroyed.
        RotatedSpriteCache::Clear();
        RenderDevice::SetCurrent(nullptr);
    }
    NullRenderDevice device{320, 180};
    std::shared_ptr<const SkeletonData> data;
};

TEST_F(TurnedMeshTest, TurnedPartsAreDrawnUprightOnThePixelGrid) {
    for (float angle : {0.0f, 20.0f, 44.0f, 135.0f, -100.0f}) {
        for (float mirror : {1.0f, -1.0f}) {
            Skeleton s(data);
            s.scaleX = mirror;
            // The local rotation and the mirror have to be set before UpdateWorldTransform, which
            // carries them into the world values the mesh is built from.
            s.FindBone("arm")->rotation = angle;
            s.UpdateWorldTransform();
            SkeletonMesh mesh;
            mesh.Build(s);
            ASSERT_EQ(mesh.quadCount(), 1) << angle;
            const auto& v = mesh.vertices();
            // Axis-aligned, corners on sixteenths of a unit (the art's pixels).
            EXPECT_FLOAT_EQ(v[0].position.y, v[1].position.y) << angle;
            EXPECT_FLOAT_EQ(v[0].position.x, v[3].position.x) << angle;
            for (const Vertex& p : v) {
                EXPECT_NEAR(p.position.x * 16, std::round(p.position.x * 16), 1e-3) << angle;
                EXPECT_NEAR(p.position.y * 16, std::round(p.position.y * 16), 1e-3) << angle;
            }
            // Centred where the turned quad's centre would be, within a pixel.
            const float r = angle * kDeg2Rad;
            // Turning the offset (0, -0.3) by r gives (0.3 sin r, -0.3 cos r); the bone position
            // is added and the mirror then flips x. At 135 degrees mirrored this is about (-0.242,
            // 1.222). The exact angle is used even where it is no multiple of 15, such as 20.
            const Vec2 centre{mirror * (0.03f + 0.3f * std::sin(r)), 1.01f - 0.3f * std::cos(r)};
            EXPECT_NEAR((v[0].position.x + v[2].position.x) / 2, centre.x, 1.0f / 16)
                << angle << " " << mirror;
            EXPECT_NEAR((v[0].position.y + v[2].position.y) / 2, centre.y, 1.0f / 16)
                << angle << " " << mirror;
            // A mirrored figure reads its picture right to left.
            EXPECT_EQ(v[0].uv.x > v[1].uv.x, mirror < 0) << angle;
        }
    }
}

}  // namespace
}  // namespace engine
