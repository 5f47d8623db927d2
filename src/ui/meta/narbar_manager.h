#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/ui/ui_event.h"

namespace game {

class Barbase;

// A row of tabs of which one is selected; owners hear of every change of tab.
class NarbarManager final : public engine::Component {
  public:
    // The tabs (authored).
    std::vector<Barbase*> lstBarbase;
    // The tab selected at start (authored; 0 by default).
    int curIndex = 0;
    // Receives the new index after each change (never at start, never for the same tab).
    engine::UiEvent<int> CallbackChange;

    int CurIndex() const { return curIndex; }
    // Selects tab `index`; nothing when it is already selected.
    void OnSelect(int index);

    void Awake() override;
    void Start() override;

  private:
    void MarkSelected();
};

}  // namespace game
