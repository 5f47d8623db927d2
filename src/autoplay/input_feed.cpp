/*
 * Passes axis, button, tap and key input to the engine's input layer and, while recording, appends
 * matching text lines to one buffer. The frame number only stamps those lines; it does not delay
 * the input. TakeRecord empties the buffer, so successive calls deliver consecutive pieces.
 */
#include "autoplay/input_feed.h"

#include <charconv>

#include "platform/input/input.h"
#include "platform/input/input_script.h"
#include "platform/input/key_code.h"

namespace game {

InputFeed::InputFeed() {
    record_.reserve(4096);
}

void InputFeed::SetAxis(std::string_view name, float value) {
    // Only -1, 0 and 1 are fed, which every text form writes and reads back exactly.
    value = value > 0.5f ? 1.f : value < -0.5f ? -1.f : 0.f;
    // Exact comparison works because the value is already snapped: 0.7 becomes 1 and equals a held
    // 1. Other axis names are not remembered, so each call feeds them.
    if (name == "Horizontal") {
        if (value == horizontal_) return;
        horizontal_ = value;
    }
    engine::Input::SetVirtualAxis(name, value);
    Line("axis", name, value > 0 ? " 1" : value < 0 ? " -1" : " 0");
}

void InputFeed::Press(std::string_view name) {
    // As a script's press: both go in now and the input layer holds the release a frame.
    engine::Input::SetVirtualButton(name, true);
    engine::Input::SetVirtualButton(name, false);
    Line("press", name, "");
}

void InputFeed::Tap(int x, int y) {
    const engine::Vec2 p =
        engine::InputScript::DefaultTapMapping({static_cast<float>(x), static_cast<float>(y)});
    engine::Input::QueuePointerDown(engine::InputScript::kTapFingerId, p);
    engine::Input::QueuePointerUp(engine::InputScript::kTapFingerId, p);
    // Tested here too, so no strings are built when recording is off.
    if (recording_) Line("tap", std::to_string(x) + " " + std::to_string(y), "");
}

void InputFeed::PressEscape() {
    engine::Input::QueueKey(engine::KeyCode::Escape, true);
    engine::Input::QueueKey(engine::KeyCode::Escape, false);
}

void InputFeed::TakeRecord(std::string& out) {
    out += record_;
    record_.clear();
}

void InputFeed::Line(std::string_view verb, std::string_view name, std::string_view suffix) {
    if (!recording_) return;
    char number[16];
    // A 32-bit frame number needs at most eleven characters, sign included, so the conversion
    // always fits.
    const auto end = std::to_chars(number, number + sizeof number, frame_);
    record_.append(number, end.ptr);
    record_ += ' ';
    record_ += verb;
    record_ += ' ';
    record_ += name;
    record_ += suffix;
    record_ += '\n';
}

}  // namespace game
