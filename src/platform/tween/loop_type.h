#pragma once

namespace engine {

// How a looping tween starts its next cycle.
enum class LoopType {
    Restart,      // jumps back to the start value
    Yoyo,         // plays backwards on every second cycle
    Incremental,  // each cycle continues from where the last one ended
};

}  // namespace engine
