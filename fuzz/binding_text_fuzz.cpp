// libFuzzer target of the stored bindings text: any text parses or is refused, and what parses
// writes back to a text that parses to the same entries.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/input/binding_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto entries = engine::BindingText::Parse(text);
    if (!entries) return 0;
    const auto again = engine::BindingText::Parse(engine::BindingText::Write(*entries));
    if (!again || *again != *entries) __builtin_trap();
    return 0;
}
