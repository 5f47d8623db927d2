#pragma once

namespace game::content {

// Builds the physics test room into the scene being built: ground, walls and platforms merged
// into one static body, a dozen boxes and balls that fall and bounce, and a camera on the room.
void BuildSandboxScene();

}  // namespace game::content
