#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/key_code.h"

namespace engine {

// Scripted input for a run (`--input FILE`): what to press on which frame. One action a line,
// "<frame> <action> <arguments>", `#` starts a comment, blank lines are ignored:
//   press B, hold B, release B   virtual button B: pressed for one frame, held, released
//   axis A V                     virtual axis A at V (-1..1) from that frame on
//   key K, keydown K, keyup K    key K tapped (down one frame), held, released
//   tap X Y                      a finger taps a point of the 1920x1080 reference screen (y down)
//   quit                         the run ends
// Frames count like the engine's frameCount: 0 is the first frame run.
class InputScript final {
  public:
    // Reference screen of tap coordinates, in pixels.
    static constexpr float kReferenceWidth = 1920;
    static constexpr float kReferenceHeight = 1080;
    // Finger id that taps use, clear of real fingers (which count up from 0).
    static constexpr int kTapFingerId = 1000;

    // The button and axis names a script may use (the game's bindings). Empty lists accept any.
    struct Names {
        std::vector<std::string> buttons;
        std::vector<std::string> axes;
    };

    // The script, or the first error as "input script line N: what is wrong". Unknown buttons or
    // axes (when `names` lists them) and taps off the reference screen are errors.
    static std::variant<InputScript, std::string> Parse(std::string_view text, const Names& names = {});
    // Parse of a file's contents; the error names the file when it cannot be read.
    static std::variant<InputScript, std::string> LoadFile(const std::string& path, const Names& names = {});

    // Feeds the frame's actions to Input; call it before Input::BeginFrame of that frame.
    void ApplyFrame(int frame) const;
    // Appends the frame's button, axis and tap actions as script lines (keys and quit left out:
    // a recorder takes keys from the input state, which also holds the keyboard's).
    void AppendVirtualActions(int frame, std::string& out) const;
    // True from the first frame that holds a quit on.
    bool QuitRequested(int frame) const;
    // The last frame with an action; -1 for an empty script.
    int LastFrame() const;

    // How a tap's reference point becomes a screen position (pixels, origin bottom-left, y up).
    // Default: scaled to Input::ScreenWidth/ScreenHeight with y flipped.
    void SetTapMapping(std::function<Vec2(Vec2 referencePoint)> mapping);
    // The default mapping, against the current screen size.
    static Vec2 DefaultTapMapping(Vec2 referencePoint);

  private:
    enum class Verb { Press, Hold, Release, Axis, Key, KeyDown, KeyUp, Tap, Quit };
    struct Action {
        Verb verb;
        std::string name;  // button or axis
        KeyCode key = KeyCode::None;
        float value = 0;
        Vec2 point;  // reference screen, y down
    };

    std::map<int, std::vector<Action>> actions_;  // by frame, in file order within a frame
    std::optional<int> quitFrame_;
    std::function<Vec2(Vec2)> tapMapping_ = &InputScript::DefaultTapMapping;
};

}  // namespace engine
