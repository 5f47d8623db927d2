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

// A virtualised vertical list on a viewport rectangle. It asks its source for the number of
// cells, each cell's height and to fill a view; it keeps only the views that the viewport shows
// (at most those that fit plus one) and recycles the ones that scroll out. Dragging and the mouse
// wheel scroll it, clamped to the content. Scroll positions are canvas units from the top.
// Give the viewport a RectMask2D to clip the cells and a raycast-target Image to catch drags.
class ScrollList final : public Component,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
  public:
    // Built under the viewport on wake-up when not set; the cells go under it.
    RectTransform* content = nullptr;
    // Builds a cell view (null: the source's CreateCellView).
    const Template* cellTemplate = nullptr;
    float spacing = 0;
    float paddingTop = 0;
    float paddingBottom = 0;
    // Canvas units per wheel step.
    float scrollSensitivity = 60;

    IScrollListSource* source() const { return source_; }
    // The source must outlive the list or be replaced first (null empties the list).
    void SetSource(IScrollListSource* source);

    // Asks the source again for everything and refills the views, at the normalised position
    // (0 top, 1 bottom).
    void ReloadData(float normalizedPosition = 0);
    // Fills the shown views again (same count and sizes).
    void Refresh();
    // Scrolls so that cell `index` is at the top (as far as the clamp allows).
    void ScrollTo(int index);

    float scrollPosition() const { return scrollPosition_; }
    void SetScrollPosition(float position);
    // Largest scroll position: content height minus viewport height, at least 0.
    float ScrollSize() const;
    float contentHeight() const { return contentHeight_; }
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
    void Layout();
    void UpdateVisible(bool refill);
    GameObject* TakeView();
    void PlaceView(GameObject* view, int index);
    // Canvas units per screen pixel along y.
    float UnitsPerScreenPixel() const;

    IScrollListSource* source_ = nullptr;
    std::vector<float> sizes_;
    std::vector<float> tops_;  // top of each cell from the content's top
    float contentHeight_ = 0;
    float scrollPosition_ = 0;
    float lastViewport_ = -1;
    std::vector<ActiveView> active_;
    std::vector<WeakRef<GameObject>> recycled_;
    int created_ = 0;
};

}  // namespace engine
