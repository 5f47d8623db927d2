// libFuzzer target of input scripts (--input): any text gives a script or an error line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/input/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const engine::InputScript::Names names{{"Jump", "Attack", "Dash", "Bow"}, {"Horizontal"}};
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto any = engine::InputScript::Parse(text);
    const auto named = engine::InputScript::Parse(text, names);
    if (const auto* error = std::get_if<std::string>(&any))
        if (error->empty()) __builtin_trap();
    // Naming the allowed buttons only ever refuses more.
    if (std::holds_alternative<std::string>(any) && std::holds_alternative<engine::InputScript>(named))
        __builtin_trap();
    return 0;
}

// Applying a script feeds the input system, which this target leaves out: parsing never does.
#include "platform/input/input.h"
void engine::Input::QueueKey(KeyCode, bool) {
    __builtin_trap();
}
void engine::Input::QueuePointerDown(int, Vec2) {
    __builtin_trap();
}
void engine::Input::QueuePointerUp(int, Vec2) {
    __builtin_trap();
}
void engine::Input::SetVirtualButton(std::string_view, bool) {
    __builtin_trap();
}
void engine::Input::SetVirtualAxis(std::string_view, float) {
    __builtin_trap();
}
int engine::Input::ScreenWidth() {
    __builtin_trap();
}
int engine::Input::ScreenHeight() {
    __builtin_trap();
}
