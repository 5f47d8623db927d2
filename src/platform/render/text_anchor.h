#pragma once

namespace engine {

// Which point of a text block sits at its position (world texts) or in its rectangle (interface
// texts).
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

}  // namespace engine
