#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

// Lays out the active children of its rectangle as a grid of equal cells, row by row from the
// top-left, wrapping after `columns` cells (0: as many as fit the width); each row is centred
// horizontally. Units are canvas units. Runs at wake-up and whenever the children or the width
// changed, so a screen can add cells and leave the placing to it.
class GridLayout final : public Component {
  public:
    Vec2 cellSize{200, 200};
    Vec2 spacing{20, 20};
    // Cells per row; 0 fits as many as the width holds (at least one).
    int columns = 0;

    // Cells per row with the current width.
    int ColumnCount() const;
    // Places every active child now.
    void Layout();

    void Start() override;
    void LateUpdate() override;

  private:
    int lastChildren = -1;
    float lastWidth = -1;
};

}  // namespace engine
