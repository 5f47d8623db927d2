/*
 * Keeps one table of 32 layer names and translates between names, layer numbers and bit masks. An
 * empty string marks an unnamed layer, and the table is cleared through the process reset.
 */
#include "platform/physics/layer_mask.h"

#include <array>

#include "platform/core/process_state.h"

namespace engine {

namespace {
// Process-wide, like the rest of the project's settings: content fills it once per run.
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names;
    return names;
}
}  // namespace

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= 32) return;
    Names()[static_cast<size_t>(layer)] = std::move(name);
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    // If two layers share a name, the lower number wins.
    for (size_t i = 0; i < 32; ++i)
        if (Names()[i] == name) return static_cast<int>(i);
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return Names()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view n : names) {
        const int layer = NameToLayer(n);
        // Names on layers 3 and 5 give 8 | 32 = 40.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

void LayerMask::ClearLayerNames() {
    for (auto& n : Names())
        n.clear();
}

[[maybe_unused]] const bool kResetWithTheProcess = ProcessState::RegisterReset(&LayerMask::ClearLayerNames);

}  // namespace engine
