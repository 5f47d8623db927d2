/*
 * Runs a group of transitions side by side and reports one completion for the group, taken from
 * the first in the list. Sorting at wake-up puts the longest there, so the report comes when the
 * others are due to be over.
 */
#include "app/ui_animation.h"

#include <algorithm>
#include <utility>

#include "app/ui_transition.h"

namespace game {

const UITransitionComparer& UIAnimation::Comparer() {
    static const UITransitionComparer comparer;
    return comparer;
}

void UIAnimation::Awake() {
    Initialize();
}

void UIAnimation::Initialize() {
    // A stable sort keeps the authored order among equal totals, so which transition reports stays
    // predictable.
    std::stable_sort(transitions.begin(), transitions.end(), Comparer());
}

void UIAnimation::ResetState() {
    for (UITransition* t : transitions) {
        if (!t) continue;
        t->Stop();
        t->ResetState();
    }
}

void UIAnimation::Stop() {
    for (UITransition* t : transitions) {
        if (t) t->Stop();
    }
}

void UIAnimation::Play(std::function<void()> onCompleted) {
    Stop();
    if (transitions.empty() || !transitions.front()) {
        if (onCompleted) onCompleted();
        return;
    }
    UITransition* first = transitions.front();
    const bool reportsCompletion = first->HasTarget();
    // The callback is moved only when this transition can run it; otherwise it stays intact for
    // the call at the end.
    first->DoTransition(reportsCompletion ? std::move(onCompleted) : nullptr);
    for (size_t i = 1; i < transitions.size(); ++i) {
        if (transitions[i]) transitions[i]->DoTransition(nullptr);
    }
    // A first transition without a target never completes: report at once, after the others started.
    if (!reportsCompletion && onCompleted) onCompleted();
}

}  // namespace game
