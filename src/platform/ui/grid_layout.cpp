/*
 * Places active children in centred rows, measuring the rectangle to choose the column count and
 * then writing each child's anchors, pivot, size and position. Layout remembers the child count
 * and width it used, and LateUpdate compares them with the current ones to decide whether to run
 * it again.
 */
#include "platform/ui/grid_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace engine {

namespace {
float Width(const Component& c) {
    const auto* rt = dynamic_cast<const RectTransform*>(c.transform());
    return rt ? rt->rect().width : 0;
}

int ActiveChildren(const GameObject& object) {
    int n = 0;
    for (const auto& child : object.children())
        if (child->activeSelf()) ++n;
    return n;
}
}  // namespace

int GridLayout::ColumnCount() const {
    if (columns > 0) return columns;
    const float step = cellSize.x + spacing.x;
    // A row of n cells has n - 1 gaps, so one extra gap is added to the width before dividing:
    // width 640, cells of 200 and gaps of 20 give 660 / 220 = 3. The result is at least 1 because
    // Layout divides by it.
    return std::max(1, static_cast<int>(std::floor((Width(*this) + spacing.x) / std::max(step, 1.0f))));
}

void GridLayout::Layout() {
    const int count = ActiveChildren(*gameObject());
    const int perRow = ColumnCount();
    const float width = Width(*this);
    int i = 0;
    for (const auto& child : gameObject()->children()) {
        if (!child->activeSelf()) continue;
        const int row = i / perRow, column = i % perRow;
        // The last row may be short and is centred by its own width: 5 children at 3 per row leave
        // 2, which take 420 of 640 units and start at x = 110.
        const int inRow = std::min(perRow, count - row * perRow);
        const float rowWidth =
            static_cast<float>(inRow) * cellSize.x + static_cast<float>(inRow - 1) * spacing.x;
        RectTransform* rt = RectTransform::Require(child.get());
        // Anchors and pivot all sit at the top-left corner, so the position below is the offset
        // between top-left corners, with negative y going down.
        rt->SetAnchors({0, 1}, {0, 1});
        rt->SetPivot({0, 1});
        rt->SetSizeDelta(cellSize);
        rt->SetAnchoredPosition(
            {(width - rowWidth) / 2 + static_cast<float>(column) * (cellSize.x + spacing.x),
             -static_cast<float>(row) * (cellSize.y + spacing.y)});
        ++i;
    }
    lastChildren = count;
    lastWidth = width;
}

void GridLayout::Start() {
    Layout();
}

void GridLayout::LateUpdate() {
    // Only the count and the width are watched; after changing cellSize, spacing, columns or the
    // order of children, call Layout directly.
    if (ActiveChildren(*gameObject()) != lastChildren || Width(*this) != lastWidth) Layout();
}

}  // namespace engine
