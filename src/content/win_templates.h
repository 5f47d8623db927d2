#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {
class FrameManager;
}

namespace game::content {

// The win and revive screens, the reward flight's controller and icon, and the routes by which
// the level opens its end screens.
void RegisterWinTemplates();
// Lets `manager` push the win and revive screens.
void AddWinFrames(FrameManager& manager);
// The reward flight's controller, built on top of the interface `canvas` unless one exists.
engine::GameObject* AddCollectionController(engine::Transform* canvas);

}  // namespace game::content
