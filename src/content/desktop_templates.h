#pragma once

namespace game {
class FrameManager;
}

namespace game::content {

// The quit question of Home ("QuitFrame") and the touch layout editor ("TouchLayoutFrame"), and
// the game's own touch layout.
void RegisterDesktopTemplates();
// Lets `manager` push those frames (by name too).
void AddDesktopFrames(FrameManager& manager);

}  // namespace game::content
