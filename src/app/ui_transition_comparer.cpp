/*
 * Compares two transitions by total time, longest first; null counts as 0 s, so 0.7 s precedes
 * null.
 */
#include "app/ui_transition_comparer.h"

#include "app/ui_transition.h"

namespace game {

int UITransitionComparer::Compare(const UITransition* x, const UITransition* y) const {
    const float a = x ? x->TotalDuration() : 0.0f;
    const float b = y ? y->TotalDuration() : 0.0f;
    if (a > b) return -1;
    if (a < b) return 1;
    return 0;
}

}  // namespace game
