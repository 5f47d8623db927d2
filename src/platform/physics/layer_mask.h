#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A set of physics layers (bit i = layer i, 0..31). The engine knows only numbers; content names
// the layers with SetLayerName.
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}    // NOLINT: masks travel as plain ints too
    constexpr operator int() const { return value; }  // NOLINT
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && ((value >> layer) & 1) != 0;
    }

    static constexpr int kEverything = -1;

    // Names a layer (0..31) for NameToLayer and GetMask; an empty name removes it.
    static void SetLayerName(int layer, std::string name);
    // Layer number of a name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // Name of a layer, or "" when unnamed or out of range.
    static std::string LayerToName(int layer);
    // Mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Forgets every layer name (tests, content reload).
    static void ClearLayerNames();
};

}  // namespace engine
