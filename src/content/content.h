#pragma once

#include <string>

namespace game::content {

// Registers every scene and template of the game (once per run, before the first frame).
void RegisterContent();

// The scene a run starts in: "Sandbox" for the test room, else the launch scene.
std::string FirstScene(bool sandbox);

}  // namespace game::content
