#pragma once

namespace game {

// Turns the window's events into the engine's application notices: losing focus or being
// minimised pauses (so the record and the settings reach the disk), closing quits. A pause is
// sent once however many of those events come; it ends when the window is back and focused.
class ApplicationNotices {
  public:
    // The window gained (true) or lost (false) the keyboard focus.
    static void OnWindowFocus(bool focused);
    // The window was minimised (true) or restored (false).
    static void OnWindowMinimised(bool minimised);
    // The window closed, or the run reached its last frame.
    static void OnQuit();
    // Forgets the window state (a new run).
    static void Reset();
};

}  // namespace game
