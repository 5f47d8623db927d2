// The drawn hero stays out of the walls it stands or clings against.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "platform/render/render_device.h"
#include "platform/skeleton/skeleton_animation.h"
#include "player/player_figure_fit.h"
#include "tests/player/hero_fixture.h"

namespace game {
namespace {

using S = EnumPlayerStatus;

class FigureFitTest : public HeroFixture {
  protected:
    // A device holds the skeleton's textures, so the pose has quads to measure.
    void SetUp() override {
        engine::RenderDevice::SetCurrent(device.get());
        HeroFixture::SetUp();
        fit = hero->GetComponent<PlayerFigureFit>();
        ASSERT_NE(fit, nullptr);
        ASSERT_NE(fit->skeleton, nullptr);
    }
    void TearDown() override {
        HeroFixture::TearDown();
        engine::RenderDevice::SetCurrent(nullptr);
    }

    // The drawn figure's extent in world x.
    std::pair<float, float> DrawnX() {
        float lo = std::numeric_limits<float>::infinity(), hi = -lo;
        for (const engine::Vertex& v : fit->skeleton->BuildWorldMesh().vertices()) {
            lo = std::min(lo, v.position.x);
            hi = std::max(hi, v.position.x);
        }
        return {lo, hi};
    }

    std::unique_ptr<engine::RenderDevice> device = engine::CreateNullDevice();
    PlayerFigureFit* fit = nullptr;
};

TEST_F(FigureFitTest, TheFigureStopsAtTheWallFaceWhileTheStatusesStayAsSensed) {
    constexpr float kGap = 0.015f;  // how far the contact skin keeps the body off a wall
    struct Case {
        const char* label;
        engine::Vec2 feet;
        bool faceLeft;
        float wallFace;  // world x of the face, on the side the hero faces
        PlayerTourch touch;
        S status;
    };
    for (const Case c : {
             Case{"standing at a wall",
                  {kWallFace - kHalfWidth - kGap, 0},
                  false,
                  kWallFace,
                  PlayerTourch::GROUND,
                  S::IDLE},
             Case{"clinging to a wall",
                  {kWallFace - kHalfWidth - kGap, 6},
                  false,
                  kWallFace,
                  PlayerTourch::WALL,
                  S::CLIMB},
             Case{"standing at a wall on the left",
                  {-14 + kHalfWidth + kGap, 4},
                  true,
                  -14,
                  PlayerTourch::GROUND,
                  S::IDLE},
         }) {
        SCOPED_TRACE(c.label);
        horizontal->Flip(c.faceLeft ? DirHorizontal::LEFT : DirHorizontal::RIGHT);
        Place(c.feet);
        body->SetGravityScale(0);
        Steps(1);
        EXPECT_EQ(Touch(), c.touch);
        EXPECT_EQ(Status(), c.status);
        EXPECT_NE(fit->Shift(), 0);  // unshifted, the figure would reach into the wall
        const auto [lo, hi] = DrawnX();
        if (c.faceLeft) {
            EXPECT_GE(lo, c.wallFace - 1e-3f);
        } else {
            EXPECT_LE(hi, c.wallFace + 1e-3f);
        }
    }
    // In the open nothing is shifted.
    horizontal->Flip(DirHorizontal::RIGHT);
    Place({0, 0});
    Steps(1);
    EXPECT_EQ(fit->Shift(), 0);
}

}  // namespace
}  // namespace game
