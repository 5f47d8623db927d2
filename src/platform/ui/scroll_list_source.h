#pragma once

namespace engine {

class GameObject;
class RectTransform;
class ScrollList;

// What a ScrollList asks of the screen that owns its data.
class IScrollListSource {
  public:
    virtual ~IScrollListSource() = default;
    // Number of cells.
    virtual int GetNumberOfCells(ScrollList& list) = 0;
    // Height of cell `index` in canvas units.
    virtual float GetCellViewSize(ScrollList& list, int index) = 0;
    // Shows cell `index` in `view` (a new or recycled view).
    virtual void FillCellView(ScrollList& list, GameObject& view, int index) = 0;
    // Builds a new view under `parent` when the list has no cell template; null makes none.
    virtual GameObject* CreateCellView(ScrollList& /*list*/, RectTransform* /*parent*/) { return nullptr; }
};

}  // namespace engine
