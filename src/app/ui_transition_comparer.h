#pragma once

namespace game {

class UITransition;

// Orders transitions by total duration (delay + duration), longest first.
class UITransitionComparer {
  public:
    // Negative when x comes first (x lasts longer), positive when y does, 0 for equal totals.
    int Compare(const UITransition* x, const UITransition* y) const;
    // Strict weak order for sorting: x lasts longer than y.
    bool operator()(const UITransition* x, const UITransition* y) const { return Compare(x, y) < 0; }
};

}  // namespace game
