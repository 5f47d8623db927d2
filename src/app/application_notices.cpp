/*
 * Folds window focus and minimise events into one paused flag, kept in a function-local state, and
 * passes changes on to the engine. Each handler records its value first, then UpdatePause compares
 * the outcome with what was last sent.
 */
#include "app/application_notices.h"

#include "platform/core/engine.h"
#include "platform/core/process_state.h"
#include "platform/storage/prefs.h"

namespace game {

namespace {

struct WindowState {
    bool focused = true;
    bool minimised = false;
    bool paused = false;
};

WindowState& State() {
    static WindowState state;
    return state;
}

// Sends the pause notice when the paused state changes; a pause flushes the preference store.
void UpdatePause() {
    WindowState& s = State();
    const bool paused = !s.focused || s.minimised;
    // Without an engine the stored flag stays as it was, so the notice is still owed and goes out
    // at the next window event once an engine exists.
    if (paused == s.paused || !engine::Engine::Exists()) return;
    s.paused = paused;
    engine::Engine::Current().SendApplicationPause(paused);
    if (paused) engine::Prefs::Save();
}

}  // namespace

void ApplicationNotices::OnWindowFocus(bool focused) {
    State().focused = focused;
    if (engine::Engine::Exists()) engine::Engine::Current().SendApplicationFocus(focused);
    UpdatePause();
}

void ApplicationNotices::OnWindowMinimised(bool minimised) {
    State().minimised = minimised;
    UpdatePause();
}

void ApplicationNotices::OnQuit() {
    if (engine::Engine::Exists()) engine::Engine::Current().SendApplicationQuit();
    // Saving last also writes preferences set while the quit notice is handled.
    engine::Prefs::Save();
}

void ApplicationNotices::Reset() {
    State() = WindowState{};
}

[[maybe_unused]] const bool kResetWithTheProcess =
    engine::ProcessState::RegisterReset(&ApplicationNotices::Reset);

}  // namespace game
