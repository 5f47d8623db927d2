/*
 * Checks the arithmetic that turns anchors, pivot, anchored position and size delta into a screen
 * rectangle, then the same relation worked from offsets and positions, through the canvas scaler
 * and in hit tests. Each test builds its rectangles under the fixture's canvas, whose scale starts
 * at 1 so that canvas units and pixels agree. The layout tests read the world rectangle straight
 * after the setters with no frame in between, while the scaler test steps a frame after its
 * changes before it reads.
 */
#include <gtest/gtest.h>

#include "tests/platform/ui/ui_fixture.h"

namespace engine {
namespace {

class RectLayout : public UiFixture {};

// Uses EXPECT so that one call can report all four fields; `what` tells apart the calls that fail
// on these same lines.
void ExpectRect(Rect got, Rect want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.width, want.width, 1e-3f) << what;
    EXPECT_NEAR(got.height, want.height, 1e-3f) << what;
}

// A parent of the given size at screen (100, 50), and a child laid out in it.
TEST_F(RectLayout, AnchorsPivotOffsetsAndParentSizesGiveTheScreenRectangle) {
    struct Case {
        const char* name;
        // The cases fill these by position and all six share a type, so two swapped values still
        // compile.
        Vec2 parentSize, anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect screen;
    };
    // On each axis the size is parent * (anchorMax - anchorMin) + sizeDelta, and the lower edge is
    // the parent's edge + parent * (anchors blended by the pivot) + anchored - pivot * size. The
    // inset case across: 400 - 40 = 360 wide, from 100 + 200 - 180 = 120.
    const Case cases[] = {
        {"centred fixed size",
         {400, 200},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {100 + 150, 50 + 75, 100, 50}},
        {"corner pivot offset", {400, 200}, {0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}, {110, 70, 30, 40}},
        {"top-right anchored",
         {400, 200},
         {1, 1},
         {1, 1},
         {1, 1},
         {-5, -5},
         {50, 50},
         {100 + 345, 50 + 145, 50, 50}},
        {"stretched both ways",
         {400, 200},
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {100, 50, 400, 200}},
        {"stretched, inset by size delta",
         {400, 200},
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -20},
         {120, 60, 360, 180}},
        {"top strip", {400, 200}, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {100, 220, 400, 30}},
        {"anchor band with pivot",
         {800, 400},
         {0.25f, 0.5f},
         {0.75f, 0.5f},
         {0, 0},
         {0, 0},
         {0, 100},
         {300, 250, 400, 100}},
        {"banner-clear anchors",
         {1000, 1920},
         {0, 0.078125f},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {100, 50 + 150, 1000, 1770}},
    };
    for (const Case& c : cases) {
        RectTransform* parent = Box(canvasRect, {100, 50, c.parentSize.x, c.parentSize.y}, "parent");
        RectTransform* child = RectTransform::Create("child", parent);
        child->SetAnchors(c.anchorMin, c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetSizeDelta(c.sizeDelta);
        child->SetAnchoredPosition(c.anchored);
        ExpectRect(child->GetWorldRect(), c.screen, c.name);
        // The offsets name the same corners.
        const Vec2 min = child->offsetMin(), max = child->offsetMax();
        // Offsets are measured from the anchors, so the parent's size drops out: the inset case
        // gives min.x = 0 + 40 * 0.5 = 20 and max.y = 0 - 20 * 0.5 = -10.
        EXPECT_NEAR(min.x, c.anchored.x - c.sizeDelta.x * c.pivot.x, 1e-4f) << c.name;
        EXPECT_NEAR(max.y, c.anchored.y + c.sizeDelta.y * (1 - c.pivot.y), 1e-4f) << c.name;
        Destroy(parent->gameObject());
        Frame();
    }
}

TEST_F(RectLayout, OffsetsMoveOneCornerAndParentResizeReflowsStretchedChildren) {
    RectTransform* parent = Box(canvasRect, {0, 0, 400, 200}, "parent");
    RectTransform* child = RectTransform::Create("child", parent);
    child->SetAnchors({0, 0}, {1, 1});
    // Off centre, so moving one corner has to change the anchored position as well as the size:
    // the later SetOffsetMin takes the anchored x from 0 to -7.5.
    child->SetPivot({0.25f, 0.75f});
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    ExpectRect(child->GetWorldRect(), {10, 20, 360, 140}, "offsets");
    child->SetOffsetMin({0, 0});  // the upper-right corner stays
    ExpectRect(child->GetWorldRect(), {0, 0, 370, 160}, "offset min moved");

    // A grandchild pinned to the child's top-right corner follows the resize.
    RectTransform* pin = RectTransform::Create("pin", child);
    pin->SetAnchors({1, 1}, {1, 1});
    pin->SetSizeDelta({10, 10});
    // The parent's anchors coincide, so its size delta is its size. The child keeps its offsets:
    // 800 - 30 = 770 by 400 - 40 = 360.
    parent->SetSizeDelta({800, 400});
    ExpectRect(child->GetWorldRect(), {0, 0, 770, 360}, "stretched child after resize");
    ExpectRect(pin->GetWorldRect(), {765, 355, 10, 10}, "pinned grandchild after resize");

    // Placing the transform directly moves the anchored position to match.
    const Vec2 before = child->anchoredPosition();
    child->SetPosition({child->position().x + 5, child->position().y, 0});
    EXPECT_NEAR(child->anchoredPosition().x, before.x + 5, 1e-4f);
    ExpectRect(child->GetWorldRect(), {5, 0, 770, 360}, "moved directly");
}

TEST_F(RectLayout, ScalerFollowsTheScreenAndReferenceChanges) {
    RectTransform* full = RectTransform::Create("full", canvasRect);
    full->SetAnchors({0, 0}, {1, 1});
    full->SetSizeDelta({0, 0});
    RectTransform* button = RectTransform::Create("button", canvasRect);
    button->SetSizeDelta({120, 120});

    Input::SetScreenSize(960, 540);
    Frame();
    EXPECT_NEAR(canvas->scaleFactor(), 0.5f, 1e-5f);
    ExpectRect(full->GetWorldRect(), {0, 0, 960, 540}, "full screen at half size");
    ExpectRect(button->GetWorldRect(), {450, 240, 60, 60}, "centred button at half size");

    // Matching the height, a taller reference shrinks the interface to make room (a banner).
    Input::SetScreenSize(1920, 1080);
    scaler->matchWidthOrHeight = 1;
    // Matching the height gives 1080 / 1230, about 0.878. The canvas then measures 1230 of its own
    // units, which still come to 1080 pixels.
    scaler->referenceResolution = {1920, 1080 + 150};
    Frame();
    EXPECT_NEAR(canvas->scaleFactor(), 1080.0f / 1230.0f, 1e-5f);
    EXPECT_NEAR(canvasRect->rect().height, 1230, 1e-2f);
    ExpectRect(full->GetWorldRect(), {0, 0, 1920, 1080}, "full screen keeps covering the screen");
}

TEST_F(RectLayout, RotatedAndScaledRectanglesHitTestTheirOwnArea) {
    RectTransform* r = RectTransform::Create("r", canvasRect);
    r->SetSizeDelta({200, 20});
    r->SetLocalEulerAngles({0, 0, 90});
    // Turned by 90 degrees about its centre (960, 540), the rectangle covers x 950 to 970 and y
    // 440 to 640. Ignoring the rotation would swap these two answers.
    EXPECT_TRUE(r->ContainsScreenPoint({960, 540 + 90}));
    EXPECT_FALSE(r->ContainsScreenPoint({960 + 90, 540}));
    // A zero scale leaves no area and cannot be inverted, so even the centre must miss.
    r->SetLocalScale({0, 0, 0});
    EXPECT_FALSE(r->ContainsScreenPoint({960, 540}));
}

}  // namespace
}  // namespace engine
