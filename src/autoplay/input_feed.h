#pragma once

#include <string>
#include <string_view>

namespace game {

// The built-in player's hands: sets the named buttons, the axis and taps exactly as an input
// script's "press", "axis" and "tap" lines do, and (when recording) writes those lines, so a
// recorded run replayed with --input gets the same input on the same frames.
//
// Everything fed between the end of frame F and the start of frame F+1 applies at F+1: call
// Begin(F + 1) first.
class InputFeed final {
  public:
    InputFeed();

    // The frame the next calls apply to.
    void Begin(int frame) { frame_ = frame; }
    // Keeps the script lines of what is fed from now on (none are kept otherwise).
    void SetRecording(bool on) { recording_ = on; }
    // The virtual axis at `value` from this frame on; nothing is fed when it already is.
    void SetAxis(std::string_view name, float value);
    // The virtual button down for this frame only.
    void Press(std::string_view name);
    // A finger taps a point of the 1920x1080 reference screen (whole pixels, y down).
    void Tap(int x, int y);
    // The Escape key tapped; the recorder takes keys from the input state, so no line is kept.
    void PressEscape();
    // Last value fed to the axis "Horizontal" (0 before any).
    float Horizontal() const { return horizontal_; }
    // Moves the kept lines to the end of `out`.
    void TakeRecord(std::string& out);

  private:
    void Line(std::string_view verb, std::string_view name, std::string_view suffix);

    int frame_ = 0;
    bool recording_ = false;
    float horizontal_ = 0;
    std::string record_;
};

}  // namespace game
