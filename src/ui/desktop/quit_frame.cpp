/*
 * Turns the popup's choice into one process-wide flag: OnQuit only raises it, and whoever polls
 * QuitRequested does the ending. Cancel counts as staying. Once raised, the flag stays up until
 * the process-state reset clears it.
 */
#include "ui/desktop/quit_frame.h"

#include "app/frame_manager.h"
#include "platform/core/process_state.h"
#include "platform/ui/button.h"
#include "platform/ui/navigation_scope.h"

namespace game {

namespace {
// Being local to the function, the flag is initialized on first use, whatever the start order of
// other statics.
bool& Requested() {
    static bool requested = false;
    return requested;
}
[[maybe_unused]] const bool kResetWithTheProcess =
    engine::ProcessState::RegisterReset([] { Requested() = false; });
}  // namespace

void QuitFrame::Ask(FrameManager* manager) {
    if (manager) manager->PushByName(kFrameName);
}

bool QuitFrame::QuitRequested() {
    return Requested();
}

void QuitFrame::Awake() {
    if (btn_Quit) btn_Quit->onClick.AddListener([this] { OnQuit(); });
    if (btn_Stay) btn_Stay->onClick.AddListener([this] { Hide(); });
    if (auto* scope = GetComponent<engine::NavigationScope>())
        scope->onCancel.AddListener([this] { Hide(); });
}

void QuitFrame::OnQuit() {
    Requested() = true;
}

}  // namespace game
