#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/pager.h"
#include "tests/platform/ui/ui_fixture.h"

namespace engine {
namespace {

class PagerTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        pager = RectTransform::Create("pages", canvasRect)->gameObject()->AddComponent<Pager>();
        pager->onPageChanged.AddListener([this](int page) { changes.push_back(page); });
    }
    Pager* pager = nullptr;
    std::vector<int> changes;
};

TEST_F(PagerTest, PagesOfAListStayWithinIt) {
    struct Case {
        int count, size, request;
        int page, first, onPage, pages;
    };
    const Case cases[] = {
        {40, 10, 3, 3, 30, 10, 4},  // the last full page
        {40, 10, 4, 3, 30, 10, 4},  // past the end: stays on the last page
        {35, 10, 3, 3, 30, 5, 4},   // a short last page
        {35, 10, -1, 0, 0, 10, 4},  // before the start
        {0, 10, 2, 0, 0, 0, 1},     // an empty list still has its one page
        {7, 3, 2, 2, 6, 1, 3},
    };
    for (const Case& c : cases) {
        pager->SetPageSize(c.size);
        pager->SetItemCount(c.count);
        pager->SetPage(c.request);
        EXPECT_EQ(pager->page(), c.page) << c.count << " " << c.request;
        EXPECT_EQ(pager->FirstIndex(), c.first) << c.count << " " << c.request;
        EXPECT_EQ(pager->ItemsOnPage(), c.onPage) << c.count << " " << c.request;
        EXPECT_EQ(pager->PageCount(), c.pages) << c.count;
        pager->SetPageWithoutNotify(0);
    }
    pager->SetPageSize(10);
    pager->SetItemCount(40);
    EXPECT_EQ(pager->PageOf(23), 2);
    EXPECT_EQ(pager->PageOf(99), 3);

    // A list that shrinks takes the page back to its new end, and says so.
    pager->SetPage(3);
    changes.clear();
    pager->SetItemCount(15);
    EXPECT_EQ(pager->page(), 1);
    EXPECT_EQ(changes, std::vector<int>{1});
}

TEST_F(PagerTest, ButtonsStepThePagesAndAreOffAtTheEnds) {
    int clicks = 0;
    Button* previous = MakeButton(canvasRect, {100, 100, 150, 150}, &clicks);
    Button* next = MakeButton(canvasRect, {1600, 100, 150, 150}, &clicks);
    pager->SetItemCount(25);
    pager->SetButtons(previous, next);
    EXPECT_FALSE(previous->interactable());
    EXPECT_TRUE(next->interactable());

    Click({1650, 150});
    Click({1650, 150});
    EXPECT_EQ(pager->page(), 2);
    EXPECT_EQ(changes, (std::vector<int>{1, 2}));
    EXPECT_TRUE(previous->interactable());
    EXPECT_FALSE(next->interactable());

    // Pressed in code at the end, it changes nothing and tells no one.
    next->onClick.Invoke();
    EXPECT_EQ(pager->page(), 2);
    EXPECT_EQ(changes.size(), 2u);

    Click({150, 150});
    EXPECT_EQ(pager->page(), 1);
    EXPECT_TRUE(previous->interactable());
    EXPECT_TRUE(next->interactable());

    // A pager that dies first leaves its buttons harmless.
    Destroy(pager);
    Frame();
    next->onClick.Invoke();
}

}  // namespace
}  // namespace engine
