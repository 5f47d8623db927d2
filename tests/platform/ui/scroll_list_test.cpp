#include <gtest/gtest.h>

#include <string>

#include "platform/ui/event_system.h"
#include "platform/ui/navigation_scope.h"
#include "platform/ui/rect_mask2d.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/scroll_list_source.h"
#include "tests/platform/ui/ui_fixture.h"

namespace engine {
namespace {

// 40 cells of 100 units, each view a button named after the cell it shows.
class Cells final : public IScrollListSource {
  public:
    int count = 40;
    int fills = 0;
    int* clicks = nullptr;
    int GetNumberOfCells(ScrollList&) override { return count; }
    float GetCellViewSize(ScrollList&, int) override { return 100; }
    void FillCellView(ScrollList&, GameObject& view, int index) override {
        view.SetName("cell " + std::to_string(index));
        ++fills;
    }
    GameObject* CreateCellView(ScrollList&, RectTransform* parent) override {
        RectTransform* rt = RectTransform::Create("cell", parent);
        rt->gameObject()->AddComponent<Image>();
        int* c = clicks;
        rt->gameObject()->AddComponent<Button>()->onClick.AddListener([c] { ++*c; });
        return rt->gameObject();
    }
};

class ScrollListTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        // A viewport five cells high at screen (100, 100).
        RectTransform* viewport = Box(canvasRect, {100, 100, 400, 500}, "list");
        viewport->gameObject()->AddComponent<Image>()->color = Color::Clear();
        viewport->gameObject()->AddComponent<RectMask2D>();
        list = viewport->gameObject()->AddComponent<ScrollList>();
        cells.clicks = &clicks;
        list->SetSource(&cells);
    }

    // Every shown view sits where its cell is: its top at the viewport top minus its offset.
    void ExpectViewsInPlace() {
        int shown = 0;
        for (int i = 0; i < cells.count; ++i) {
            GameObject* v = list->GetViewAt(i);
            if (!v) continue;
            ++shown;
            EXPECT_EQ(v->name(), "cell " + std::to_string(i));
            const Rect r = static_cast<RectTransform*>(v->transform())->GetWorldRect();
            EXPECT_NEAR(r.yMax(), 600 - (i * 100.0f - list->scrollPosition()), 1e-2f) << i;
        }
        EXPECT_GE(shown, 5);
        EXPECT_LE(shown, 6);
    }

    Cells cells;
    int clicks = 0;
    ScrollList* list = nullptr;
};

TEST_F(ScrollListTest, FortyCellsInAViewOfFiveMakeNoMoreViewsThanFitPlusOne) {
    EXPECT_EQ(list->createdViewCount(), 5);
    EXPECT_EQ(list->contentHeight(), 4000);
    ExpectViewsInPlace();
    for (float pos = 0; pos <= 3600; pos += 37) {
        list->SetScrollPosition(pos);
        ExpectViewsInPlace();
        ASSERT_LE(list->createdViewCount(), 6);
    }
    // Clamped to the content; ScrollTo puts a cell at the top as far as it can.
    list->SetScrollPosition(1e6f);
    EXPECT_EQ(list->scrollPosition(), 3500);
    list->ScrollTo(10);
    EXPECT_EQ(list->scrollPosition(), 1000);
    ExpectViewsInPlace();
    list->SetScrollPosition(-50);
    EXPECT_EQ(list->scrollPosition(), 0);

    // Fewer cells: reloading recycles the views and shows what is there.
    cells.count = 3;
    list->ReloadData();
    EXPECT_EQ(list->activeViewCount(), 3);
    EXPECT_EQ(list->ScrollSize(), 0);
    EXPECT_LE(list->createdViewCount(), 6);
    const int fills = cells.fills;
    list->Refresh();
    EXPECT_EQ(cells.fills, fills + 3);
}

TEST_F(ScrollListTest, DraggingScrollsWithoutClickingTheCellUnderThePointer) {
    Input::QueuePointerDown(-1, {300, 150});
    Frame();
    Input::QueuePointerMove(-1, {300, 300});
    Frame();
    Input::QueuePointerMove(-1, {300, 450});
    Frame();
    Input::QueuePointerUp(-1, {300, 450});
    Frame();
    EXPECT_NEAR(list->scrollPosition(), 300, 1e-3f);
    EXPECT_EQ(clicks, 0);
    ExpectViewsInPlace();

    // A tap on a cell still clicks it.
    Click({300, 550});
    EXPECT_EQ(clicks, 1);

    // The wheel scrolls towards the top when turned up.
    EventSystem::Current().QueueScroll({300, 300}, {0, 2});
    Frame();
    EXPECT_NEAR(list->scrollPosition(), 300 - 2 * list->scrollSensitivity, 1e-3f);

    // The part of a cell hanging below the viewport is masked: it takes no pointer.
    list->SetScrollPosition(50);
    ASSERT_NE(list->GetViewAt(5), nullptr);
    Click({300, 75});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollListTest, KeysAndThePadWalkTheWholeListCellByCell) {
    // The focus on the last cell in view brings a part of the next one in, so it can be reached.
    canvasRect->gameObject()->AddComponent<NavigationScope>();
    EventSystem::Current().SetSelected(list->GetViewAt(4)->GetComponent<Button>());
    Frame();
    EXPECT_NEAR(list->scrollPosition(), 25, 1e-3f);
    ASSERT_NE(list->GetViewAt(5), nullptr);
    for (int i = 5; i < 40; ++i) {
        ASSERT_TRUE(EventSystem::Current().MoveFocus({0, -1})) << i;
        Frame();
        EXPECT_EQ(list->IndexOfViewHolding(EventSystem::Current().selected()->gameObject()), i);
        ExpectViewsInPlace();
    }
    EXPECT_EQ(list->scrollPosition(), list->ScrollSize());
    // And back up: the cell above shows in part before the focus gets there.
    EXPECT_TRUE(EventSystem::Current().MoveFocus({0, 1}));
    Frame();
    EXPECT_NEAR(list->scrollPosition(), 3500, 1e-3f);
    for (int i = 0; i < 5; ++i) {
        EventSystem::Current().MoveFocus({0, 1});
        Frame();
    }
    EXPECT_NEAR(list->scrollPosition(), 3300 - 25, 1e-3f);
    EXPECT_LE(list->createdViewCount(), 6);
}

// The same cells running to the right in a viewport five cells wide at screen (100, 100).
class HorizontalScrollListTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        RectTransform* viewport = Box(canvasRect, {100, 100, 500, 300}, "row");
        viewport->gameObject()->AddComponent<Image>()->color = Color::Clear();
        viewport->gameObject()->AddComponent<RectMask2D>();
        list = viewport->gameObject()->AddComponent<ScrollList>();
        cells.clicks = &clicks;
        list->SetSource(&cells);
        list->SetAxis(ScrollList::Axis::Horizontal);
    }

    // Every shown view starts where its cell does and spans the viewport's height.
    void ExpectViewsInPlace() {
        int shown = 0;
        for (int i = 0; i < cells.count; ++i) {
            GameObject* v = list->GetViewAt(i);
            if (!v) continue;
            ++shown;
            EXPECT_EQ(v->name(), "cell " + std::to_string(i));
            const Rect r = static_cast<RectTransform*>(v->transform())->GetWorldRect();
            EXPECT_NEAR(r.x, 100 + i * 100.0f - list->scrollPosition(), 1e-2f) << i;
            EXPECT_NEAR(r.width, 100, 1e-2f) << i;
            EXPECT_NEAR(r.y, 100, 1e-2f) << i;
            EXPECT_NEAR(r.height, 300, 1e-2f) << i;
        }
        EXPECT_GE(shown, 5);
        EXPECT_LE(shown, 6);
    }

    Cells cells;
    int clicks = 0;
    ScrollList* list = nullptr;
};

TEST_F(HorizontalScrollListTest, CellsRunToTheRightRecycledAsInAColumn) {
    EXPECT_EQ(list->contentLength(), 4000);
    EXPECT_EQ(list->ScrollSize(), 3500);
    ExpectViewsInPlace();
    for (float pos = 0; pos <= 3600; pos += 37) {
        list->SetScrollPosition(pos);
        ExpectViewsInPlace();
        ASSERT_LE(list->createdViewCount(), 6);
    }
    list->ScrollTo(10);
    EXPECT_EQ(list->scrollPosition(), 1000);
    ExpectViewsInPlace();
}

TEST_F(HorizontalScrollListTest, DraggingLeftAndTheWheelScrollIt) {
    // Dragging to the left brings the later cells in from the right, and clicks nothing.
    Input::QueuePointerDown(-1, {550, 200});
    Frame();
    Input::QueuePointerMove(-1, {400, 200});
    Frame();
    Input::QueuePointerMove(-1, {250, 200});
    Frame();
    Input::QueuePointerUp(-1, {250, 200});
    Frame();
    EXPECT_NEAR(list->scrollPosition(), 300, 1e-3f);
    EXPECT_EQ(clicks, 0);
    ExpectViewsInPlace();

    // The wheel turned down goes right; a sideways wheel goes its own way.
    EventSystem::Current().QueueScroll({300, 200}, {0, -1});
    Frame();
    EXPECT_NEAR(list->scrollPosition(), 300 + list->scrollSensitivity, 1e-3f);
    EventSystem::Current().QueueScroll({300, 200}, {-2, 0});
    Frame();
    EXPECT_NEAR(list->scrollPosition(), 300 - list->scrollSensitivity, 1e-3f);

    // Vertical drags do not move a horizontal list.
    const float before = list->scrollPosition();
    PressRelease({300, 150}, {300, 350});
    EXPECT_NEAR(list->scrollPosition(), before, 1e-3f);
}

}  // namespace
}  // namespace engine
