/*
 * Reports this tab's index to the bar when its button is clicked or its toggle turns on.
 */
#include "ui/meta/barbase.h"

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "ui/meta/narbar_manager.h"

namespace game {

void Barbase::Awake() {
    if (btn_Bar) btn_Bar->onClick.AddListener([this] { OnSelect(); });
    if (tgl_Bar)
        tgl_Bar->onValueChanged.AddListener([this](bool on) {
            if (on) OnSelect();
        });
}

void Barbase::OnSelect() {
    if (manager) manager->OnSelect(index);
}

void Barbase::Select(bool selected) {
    if (objActive) objActive->SetActive(selected);
    // Set without notifying, since the listener from Awake would report the choice to the bar
    // again.
    if (tgl_Bar) tgl_Bar->SetIsOnWithoutNotify(selected);
}

}  // namespace game
