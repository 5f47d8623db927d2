#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/weak_ref.h"
#include "platform/ui/begin_drag_handler.h"
#include "platform/ui/drag_handler.h"
#include "platform/ui/end_drag_handler.h"
#include "platform/ui/scroll_handler.h"

namespace engine {

class GameObject;
class IScrollListSource;
class RectTransform;
class Template;

// A virtualised list on a viewport rectangle, running down (vertical, the default) or to the
// right (horizontal). It asks its source for the number of cells, each cell's length along the
// axis and to fill a view; it keeps only the views that the viewport shows (at most those that
// fit plus one) and recycles the ones that scroll out. Cells span the viewport across the axis.
// Dragging and the mouse wheel scroll it, clamped to the content. Scroll positions are canvas
// units from the start (the top, or the left). Keys and the pad reach the cells too: a widget in
// a cell that takes the focus is scrolled whole into view, which brings the next cell in beside
// it. Give the viewport a RectMask2D to clip the cells and a raycast-target Image to catch drags.
class ScrollList final : public Component,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
  public:
    enum class Axis { Vertical, Horizontal };

    // Built under the viewport on wake-up when not set; the cells go under it.
    RectTransform* content = nullptr;
    // Builds a cell view (null: the source's CreateCellView).
    const Template* cellTemplate = nullptr;
    float spacing = 0;
    // Before the first cell and after the last: above and below, or left and right.
    float paddingTop = 0;
    float paddingBottom = 0;
    // Canvas units per wheel step.
    float scrollSensitivity = 60;

    Axis axis() const { return axis_; }
    // Lays the content and the cells out along `axis`, at the start.
    void SetAxis(Axis axis);

    IScrollListSource* source() const { return source_; }
    // The source must outlive the list or be replaced first (null empties the list).
    void SetSource(IScrollListSource* source);

    // Asks the source again for everything and refills the views, at the normalised position
    // (0 start, 1 end).
    void ReloadData(float normalizedPosition = 0);
    // Fills the shown views again (same count and sizes).
    void Refresh();
    // Scrolls so that cell `index` is at the start (as far as the clamp allows).
    void ScrollTo(int index);
    // Scrolls the least that shows cell `index` whole with a quarter of each neighbour (only the
    // cell, from its start, when that does not fit); nothing when it already shows so.
    void ScrollIntoView(int index);
    // The shown cell whose view holds `object` (or is it), or -1.
    int IndexOfViewHolding(const GameObject* object) const;

    float scrollPosition() const { return scrollPosition_; }
    void SetScrollPosition(float position);
    // Largest scroll position: content length minus viewport length, at least 0.
    float ScrollSize() const;
    // Length of the content along the axis (cells, spacing and padding).
    float contentHeight() const { return contentHeight_; }
    float contentLength() const { return contentHeight_; }
    // Length of the viewport along the axis.
    float viewportHeight() const;
    int cellCount() const { return static_cast<int>(sizes_.size()); }

    // The view showing cell `index`, or null when it is not shown.
    GameObject* GetViewAt(int index) const;
    // Views made so far (shown and recycled).
    int createdViewCount() const { return created_; }
    int activeViewCount() const { return static_cast<int>(active_.size()); }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void Awake() override;
    void LateUpdate() override;

  private:
    struct ActiveView {
        int index;
        WeakRef<GameObject> view;
    };
    void AnchorContent();
    void Layout();
    void UpdateVisible(bool refill);
    GameObject* TakeView();
    void PlaceView(GameObject* view, int index);
    // Canvas units per screen pixel along the axis.
    float UnitsPerScreenPixel() const;
    bool Horizontal() const { return axis_ == Axis::Horizontal; }

    Axis axis_ = Axis::Vertical;
    IScrollListSource* source_ = nullptr;
    std::vector<float> sizes_;
    std::vector<float> tops_;  // start of each cell from the content's start
    float contentHeight_ = 0;
    float scrollPosition_ = 0;
    float lastViewport_ = -1;
    WeakRef<GameObject> lastFocus_;
    std::vector<ActiveView> active_;
    std::vector<WeakRef<GameObject>> recycled_;
    int created_ = 0;
};

}  // namespace engine
