#pragma once

namespace game {
class FrameManager;
}

namespace game::content {

// The controls screen ("ControlsFrame", ControlsFrame::kFrameName) over the game's bindings table.
void RegisterControlsTemplates();
// Lets `manager` push the controls screen (by name too).
void AddControlsFrames(FrameManager& manager);

}  // namespace game::content
