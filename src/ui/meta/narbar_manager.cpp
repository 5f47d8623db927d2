/*
 * Keeps one bar selected: a new index is stored and shown on the bars before CallbackChange runs,
 * so a listener that reads CurIndex() already gets the new tab.
 */
#include "ui/meta/narbar_manager.h"

#include "ui/meta/barbase.h"

namespace game {

void NarbarManager::Awake() {
    for (Barbase* bar : lstBarbase)
        if (bar) bar->manager = this;
}

void NarbarManager::Start() {
    // This returns at once, because the index equals curIndex, so the MarkSelected below is what
    // paints the first tab.
    OnSelect(curIndex);
    MarkSelected();
}

void NarbarManager::OnSelect(int index) {
    if (index == curIndex) return;
    curIndex = index;
    MarkSelected();
    CallbackChange.Invoke(curIndex);
}

void NarbarManager::MarkSelected() {
    for (Barbase* bar : lstBarbase)
        if (bar) bar->Select(bar->Index() == curIndex);
}

}  // namespace game
