#include <gtest/gtest.h>

#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "tests/platform/ui/ui_fixture.h"

namespace engine {
namespace {

class PointerRouting : public UiFixture {};

TEST_F(PointerRouting, ClickGoesToTheTopmostButtonOnlyAndNotThroughABlocker) {
    int below = 0, above = 0;
    MakeButton(canvasRect, {100, 100, 200, 200}, &below);
    MakeButton(canvasRect, {200, 200, 200, 200}, &above);  // later sibling: drawn on top

    Click({250, 250});  // the overlap
    EXPECT_EQ(below, 0);
    EXPECT_EQ(above, 1);
    Click({150, 150});  // only the lower one is there
    EXPECT_EQ(below, 1);

    // Pressed on one, released on the other: no click at all.
    PressRelease({150, 150}, {350, 350});
    EXPECT_EQ(below, 1);
    EXPECT_EQ(above, 1);

    // A full-screen raycast target on top swallows every click, even a transparent one.
    RectTransform* blocker = RectTransform::Create("blocker", canvasRect);
    blocker->SetAnchors({0, 0}, {1, 1});
    blocker->SetSizeDelta({0, 0});
    blocker->gameObject()->AddComponent<Image>()->color = Color::Clear();
    Click({250, 250});
    Click({150, 150});
    EXPECT_EQ(below + above, 2);

    // Not a raycast target: it is only a picture, clicks pass.
    blocker->gameObject()->GetComponent<Image>()->raycastTarget = false;
    Click({250, 250});
    EXPECT_EQ(above, 2);

    // A canvas with a higher order is above the whole first one.
    RectTransform* top = RectTransform::Create("top canvas");
    top->gameObject()->AddComponent<Canvas>()->SetSortingOrder(10);
    top->gameObject()->AddComponent<CanvasScaler>();
    int onTop = 0;
    Frame();
    MakeButton(top, {0, 0, 300, 300}, &onTop);
    Click({250, 250});
    EXPECT_EQ(onTop, 1);
    EXPECT_EQ(above, 2);
}

TEST_F(PointerRouting, EachTouchIsRoutedOnItsOwn) {
    int left = 0, right = 0;
    MakeButton(canvasRect, {0, 0, 300, 300}, &left);
    MakeButton(canvasRect, {1000, 0, 300, 300}, &right);
    Input::QueuePointerDown(0, {100, 100});
    Input::QueuePointerDown(1, {1100, 100});
    Frame();
    Input::QueuePointerUp(1, {1100, 100});
    Frame();
    EXPECT_EQ(right, 1);
    EXPECT_EQ(left, 0);
    // Finger 0 slid onto the other button before lifting: no click for either.
    Input::QueuePointerMove(0, {1100, 120});
    Frame();
    Input::QueuePointerUp(0, {1100, 120});
    Frame();
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 1);
}

TEST_F(PointerRouting, DisabledButtonsIgnoreClicksButStillBlock) {
    int below = 0, clicks = 0;
    MakeButton(canvasRect, {0, 0, 400, 400}, &below);
    Button* b = MakeButton(canvasRect, {100, 100, 200, 200}, &clicks);
    Image* img = b->GetComponent<Image>();

    b->SetInteractable(false);
    Frame();
    EXPECT_EQ(img->tint(), b->colors.disabledColor);
    Click({200, 200});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(below, 0);

    // A canvas group that is not interactable disables everything below it.
    b->SetInteractable(true);
    auto* group = b->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    Click({200, 200});
    EXPECT_EQ(clicks, 0);
    group->interactable = true;

    // Pressed tint while held, hovered while the cursor stays, normal once it leaves.
    Input::QueuePointerDown(-1, {200, 200});
    Frame();
    EXPECT_EQ(img->tint(), b->colors.pressedColor);
    Input::QueuePointerUp(-1, {200, 200});
    Frame();
    EXPECT_EQ(img->tint(), b->colors.highlightedColor);
    EXPECT_EQ(clicks, 1);
    Input::QueuePointerMove(-1, {1000, 1000});
    Frame();
    EXPECT_EQ(img->tint(), b->colors.normalColor);

    // A listener removed by id no longer hears clicks.
    int other = 0;
    const int id = b->onClick.AddListener([&other] { ++other; });
    b->onClick.RemoveListener(id);
    Click({200, 200});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(other, 0);

    // A group that does not block raycasts lets the pointer reach the button below.
    group->blocksRaycasts = false;
    Click({200, 200});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(below, 1);
}

TEST_F(PointerRouting, SliderFollowsPressAndDragAlongItsTrack) {
    RectTransform* track = Box(canvasRect, {460, 500, 1000, 40}, "slider");
    track->gameObject()->AddComponent<Image>();
    auto* slider = track->gameObject()->AddComponent<Slider>();
    RectTransform* fill = RectTransform::Create("fill", track);
    fill->SetSizeDelta({0, 0});
    slider->fillRect = fill;
    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&seen](float v) { seen.push_back(v); });

    Input::QueuePointerDown(-1, {460 + 310, 520});  // 31% of the track
    Frame();
    EXPECT_EQ(slider->value(), 3);
    Input::QueuePointerMove(-1, {460 + 790, 530});  // a small move: no threshold for a slider
    Frame();
    EXPECT_EQ(slider->value(), 8);
    EXPECT_NEAR(fill->GetWorldRect().width, 800, 1e-3f);
    Input::QueuePointerMove(-1, {1900, 700});  // past the end, off the track
    Frame();
    EXPECT_EQ(slider->value(), 10);
    Input::QueuePointerUp(-1, {1900, 700});
    Frame();
    EXPECT_EQ(seen, (std::vector<float>{3, 8, 10}));

    slider->SetValueWithoutNotify(-4);
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(PointerRouting, ToggleFlipsAndShowsItsCheckmark) {
    RectTransform* rt = Box(canvasRect, {0, 0, 120, 120}, "toggle");
    rt->gameObject()->AddComponent<Image>();
    auto* toggle = rt->gameObject()->AddComponent<Toggle>();
    RectTransform* mark = RectTransform::Create("check", rt);
    auto* check = mark->gameObject()->AddComponent<Image>();
    toggle->graphic = check;
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&seen](bool on) { seen.push_back(on); });
    Click({60, 60});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(check->crossFadeAlpha(), 0);
    Click({60, 60});  // the checkmark is no raycast obstacle for its own toggle
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(check->crossFadeAlpha(), 1);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace engine
