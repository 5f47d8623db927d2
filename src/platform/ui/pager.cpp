/*
 * Keeps a page number inside a list's bounds and mirrors it on two optional buttons. The number is
 * written only in SetPageWithoutNotify, which clamps it and refreshes the buttons; SetPage wraps
 * that and raises onPageChanged if the number moved. Button clicks come in through PreviousPage
 * and NextPage.
 */
#include "platform/ui/pager.h"

#include <algorithm>

#include "platform/ui/button.h"

namespace engine {

void Pager::SetPageSize(int size) {
    // Read before pageSize_ changes, because FirstIndex() multiplies by it: given enough items,
    // page 2 of size 10 starts at 20, and size 6 then selects page 3.
    const int first = FirstIndex();
    pageSize_ = std::max(1, size);
    SetPageWithoutNotify(first / pageSize_);
}

void Pager::SetItemCount(int count) {
    itemCount_ = std::max(0, count);
    SetPage(page_);
    UpdateButtons();
}

int Pager::PageCount() const {
    // Rounds up: 21 items at 10 a page give 30 / 10 = 3.
    return std::max(1, (itemCount_ + pageSize_ - 1) / pageSize_);
}

int Pager::ItemsOnPage() const {
    return std::clamp(itemCount_ - FirstIndex(), 0, pageSize_);
}

int Pager::PageOf(int index) const {
    return std::clamp(index, 0, std::max(0, itemCount_ - 1)) / pageSize_;
}

bool Pager::SetPage(int page) {
    const int before = page_;
    SetPageWithoutNotify(page);
    if (page_ == before) return false;
    onPageChanged.Invoke(page_);
    return true;
}

void Pager::SetPageWithoutNotify(int page) {
    page_ = std::clamp(page, 0, PageCount() - 1);
    UpdateButtons();
}

void Pager::SetButtons(Button* previous, Button* next) {
    previous_ = previous;
    next_ = next;
    // The buttons may outlive the pager (held by another part of the screen).
    const WeakRef<Pager> self = this;
    if (previous)
        previous->onClick.AddListener([self] {
            if (Pager* p = self.Get()) p->PreviousPage();
        });
    if (next)
        next->onClick.AddListener([self] {
            if (Pager* p = self.Get()) p->NextPage();
        });
    UpdateButtons();
}

void Pager::UpdateButtons() {
    if (!disableButtonsAtEnds) return;
    if (Button* b = previous_.Get()) b->SetInteractable(HasPrevious());
    if (Button* b = next_.Get()) b->SetInteractable(HasNext());
}

}  // namespace engine
