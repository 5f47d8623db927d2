#pragma once

#include "platform/core/component.h"
#include "platform/core/weak_ref.h"
#include "platform/ui/ui_event.h"

namespace engine {

class Button;

// Horizontal paging of a list: the items go `pageSize` to a page and one page shows at a time,
// stepped by a previous and a next button. It keeps the page within the list (the last page may
// be short, an empty list still has one page) and tells its owner of every change; the owner
// shows the items from FirstIndex(). At either end the button that would leave the list is made
// non-interactable, so the player sees there is nothing further that way.
class Pager final : public Component {
  public:
    // Receives the new page after each change (never for a request that leaves it unchanged).
    UiEvent<int> onPageChanged;
    // Whether the end buttons are disabled at the ends (otherwise they press to no effect).
    bool disableButtonsAtEnds = true;

    int pageSize() const { return pageSize_; }
    // Items per page, at least 1; keeps the page holding the current first item.
    void SetPageSize(int size);
    int itemCount() const { return itemCount_; }
    // The list's length, at least 0; the page is clamped to the new last page.
    void SetItemCount(int count);

    // Pages in the list, at least 1.
    int PageCount() const;
    int page() const { return page_; }
    // Index of the first item on the current page.
    int FirstIndex() const { return page_ * pageSize_; }
    // Items on the current page (the last one may hold fewer).
    int ItemsOnPage() const;
    // The page that holds item `index` (clamped to the list).
    int PageOf(int index) const;
    bool HasPrevious() const { return page_ > 0; }
    bool HasNext() const { return page_ + 1 < PageCount(); }

    // Goes to `page`, clamped; returns whether the page changed (then notifies).
    bool SetPage(int page);
    void SetPageWithoutNotify(int page);
    bool NextPage() { return SetPage(page_ + 1); }
    bool PreviousPage() { return SetPage(page_ - 1); }

    // The buttons that step the pages (either may be null); clicks on them page.
    void SetButtons(Button* previous, Button* next);

  private:
    void UpdateButtons();

    int pageSize_ = 10;
    int itemCount_ = 0;
    int page_ = 0;
    WeakRef<Button> previous_;
    WeakRef<Button> next_;
};

}  // namespace engine
