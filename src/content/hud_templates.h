#pragma once

#include <string_view>

namespace game {
class FrameManager;
}

namespace game::content {

// The play screen (GameFrame with the hero's panel, the weapon drawer and the on-screen
// controls), the settings popup, the small shared popups, and the "Game" scene's interface
// canvas that holds them (replacing the shell's placeholder).
void RegisterHudTemplates();
// True for the frames of the "Game" scene: GameFrame, SettingFrame, WinFrame, ReviveFrame.
bool IsGameSceneFrame(std::string_view name);
// Lets `manager` push the settings popup and the no-connection popup.
void AddHudFrames(FrameManager& manager);

}  // namespace game::content
