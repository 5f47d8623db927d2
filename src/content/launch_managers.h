#pragma once

namespace game::content {

// A run started past the launch (--level, --map, --open) has no launch scene to build the game
// manager and its managers (data, sound, pools...): this builds them at once, so the first frame
// already has the save and the maps. Does nothing when a game manager exists.
void BuildLaunchManagers();

}  // namespace game::content
